#!/usr/bin/env bash
# Runs a command under a private X server: a 24-bit Xvfb screen, Mesa's software OpenGL and
# no sound device. Every window test gets one of its own.
set -uo pipefail

dir=$(mktemp -d)
Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp -noreset 5>"$dir/pantalla" 2>"$dir/xvfb.log" &
xvfb=$!
# Xvfb sometimes outlives its TERM; after a few seconds it is killed outright, so the test's
# own exit never waits on it.
para_xvfb() {
  kill "$xvfb" 2>/dev/null
  for _ in $(seq 50); do
    kill -0 "$xvfb" 2>/dev/null || break
    sleep 0.1
  done
  kill -KILL "$xvfb" 2>/dev/null
  wait "$xvfb" 2>/dev/null
  rm -rf "$dir"
}
trap para_xvfb EXIT

for _ in $(seq 200); do
  [ -s "$dir/pantalla" ] && break
  kill -0 "$xvfb" 2>/dev/null || break
  sleep 0.05
done
if [ ! -s "$dir/pantalla" ]; then
  echo "Xvfb no arrancó:" >&2
  cat "$dir/xvfb.log" >&2
  exit 1
fi

export DISPLAY=":$(head -n 1 "$dir/pantalla")"
export LIBGL_ALWAYS_SOFTWARE=1 GALLIUM_DRIVER=llvmpipe ALSOFT_DRIVERS=null
"$@"

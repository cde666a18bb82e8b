#!/usr/bin/env bash
# Runs a command under a private X server: a 24-bit Xvfb screen, Mesa's software OpenGL and
# no sound device. Every window test gets one of its own.
set -uo pipefail

dir=$(mktemp -d)
Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp -noreset 5>"$dir/pantalla" 2>"$dir/xvfb.log" &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; rm -rf "$dir"' EXIT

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

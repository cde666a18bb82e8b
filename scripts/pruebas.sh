#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: first in an ordinary build, then
# again under AddressSanitizer and UndefinedBehaviorSanitizer. Window tests start their own
# Xvfb with Mesa's software renderer and no sound device.
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
"$raiz/scripts/dependencias.sh"
trabajos=$(nproc)

"$raiz/scripts/compila.sh" "$raiz/build"
ctest --test-dir "$raiz/build" --output-on-failure -j "$trabajos"

# Mesa and the X libraries keep caches until exit, which LeakSanitizer would report.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
"$raiz/scripts/compila.sh" "$raiz/build-san" -DBROL587_SANITIZADORES=ON -DCMAKE_BUILD_TYPE=Debug
ctest --test-dir "$raiz/build-san" --output-on-failure -j "$trabajos"

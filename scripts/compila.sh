#!/usr/bin/env bash
# Builds the game, its tools, its resource pack and its tests into a build folder.
#   compila.sh [carpeta] [opciones de cmake...]
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-$raiz/build}
shift || true
cmake -S "$raiz" -B "$dir" -G Ninja "$@" >/dev/null
ninja -C "$dir"

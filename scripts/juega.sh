#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
"$raiz/scripts/dependencias.sh"
"$raiz/scripts/compila.sh" "$raiz/build"
exec "$raiz/build/brol587/bin/brol587"

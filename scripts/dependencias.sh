#!/usr/bin/env bash
# Installs, from Debian's packages, whatever the game, its tools and its tests need and this
# machine lacks. Run as root (or with sudo available).
set -euo pipefail

PAQUETES=(
  build-essential cmake ninja-build pkg-config
  libsfml-dev libssl-dev zlib1g-dev libx11-dev libxcursor-dev libxtst-dev
  googletest libgtest-dev
  xvfb xauth libgl1-mesa-dri x11-utils xdg-utils
)

faltan=()
for p in "${PAQUETES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || faltan+=("$p")
done
[ ${#faltan[@]} -eq 0 ] && exit 0

echo "Instalando: ${faltan[*]}"
sudo_si_hace_falta=()
[ "$(id -u)" -ne 0 ] && sudo_si_hace_falta=(sudo)
"${sudo_si_hace_falta[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_si_hace_falta[@]}" apt-get install -y -qq --no-install-recommends "${faltan[@]}"

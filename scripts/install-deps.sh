#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing (as root or via sudo).
set -euo pipefail
packages=(
  g++ cmake make ninja-build pkg-config git
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libpng-dev libjpeg-dev libwebp-dev libmp3lame-dev libvorbis-dev libtinyxml2-dev zlib1g-dev
  fonts-quicksand fonts-bebas-neue fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev
  libbox2d-dev
)
if [ "${1:-}" = "--with-test-tools" ]; then
  packages+=(clang libclang-rt-14-dev)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"

#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing (as root or via sudo).
# Prints one line per package set it installs; the package manager's own output goes to a log
# that is shown only when an install fails.
set -euo pipefail
sets=(
  "build tools:g++ cmake make ninja-build pkg-config git"
  "SDL2:libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev"
  "image, sound and data libraries:libpng-dev libjpeg-dev libwebp-dev libmp3lame-dev libmpg123-dev libvorbis-dev libtinyxml2-dev zlib1g-dev"
  "fonts:fonts-quicksand fonts-bebas-neue fonts-dejavu-core"
  "test and benchmark libraries:libgtest-dev libgmock-dev libbenchmark-dev"
  "physics:libbox2d-dev"
)
if [ "${1:-}" = "--with-test-tools" ]; then
  sets+=("fuzzing compiler:clang libclang-rt-14-dev")
fi

missing_of() {
  local p
  for p in $1; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || echo "$p"
  done
}

if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
log="$(mktemp)"
trap 'rm -f "$log"' EXIT
updated=0
for entry in "${sets[@]}"; do
  name="${entry%%:*}"
  missing=($(missing_of "${entry#*:}"))
  [ ${#missing[@]} -eq 0 ] && continue
  echo "Installing ${name}: ${missing[*]}"
  if [ $updated -eq 0 ]; then
    "${sudo[@]}" apt-get update -qq >"$log" 2>&1 || { cat "$log" >&2; exit 1; }
    updated=1
  fi
  "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >"$log" 2>&1 ||
    { cat "$log" >&2; exit 1; }
done

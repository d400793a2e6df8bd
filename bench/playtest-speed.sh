#!/usr/bin/env bash
# How fast a headless bot game runs against real time: the playtest driver boots the whole game
# (release build, software renderer, recorded sound), the bot plays an Arcade game, and the
# engine steps run are compared with the wall time taken.
#   bench/playtest-speed.sh [swap|slider] [minutes of game time, default 10]
set -euo pipefail
cd "$(dirname "$0")/.."
game="${1:-swap}" minutes="${2:-10}"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVANTOR_TESTS=OFF \
  -DVANTOR_BENCH=OFF "${launcher[@]}" >/dev/null
cmake --build build-release -j 6 --target playtest >/dev/null
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
steps=$((minutes * 60 * 60))
script="$(mktemp)"
trap 'rm -f "$script"' EXIT
# Arcade from the menu once it takes clicks; the bot plays from then on (the first-game tutorial
# and the rock-phase message included).
cat >"$script" <<SCRIPT
150 tap-prop ARCADE-BUTTON.png
160 bot on
SCRIPT
start="$(date +%s%N)"
build-release/tools/playtest --game "$game" --script "$script" --steps "$steps" > "$script.log"
grep -c ' state level ' "$script.log" | awk '{ printf "level changes: %d\n", $1 }'
rm -f "$script.log"
end="$(date +%s%N)"
awk -v s="$steps" -v ns="$((end - start))" 'BEGIN {
  wall = ns / 1e9; game = s / 60;
  printf "%d steps (%.0f s of game time) in %.2f s: %.0fx real time\n", s, game, wall, game / wall }'

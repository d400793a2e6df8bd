#!/usr/bin/env bash
# How often a headless bot game stands still: seeded bot games of each game and mode from a fresh
# install (the first-game tutorial included), each for a number of engine steps, counting the games
# whose run log says that nothing in the game changed for 60 s of game time, and among them those
# where the board showed why: a hint whose swap makes no line. The logs of those games are kept,
# with the command that repeats each one.
#   bench/bot-standstills.sh [games per game and mode, default 200] [steps, default 40000]
# JOBS sets the games run at once (default 4); BUILD_DIR the release build (default build-release).
set -euo pipefail
cd "$(dirname "$0")/.."
games="${1:-200}" steps="${2:-40000}" jobs="${JOBS:-4}" build="${BUILD_DIR:-build-release}"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVANTOR_TESTS=OFF \
  -DVANTOR_BENCH=OFF "${launcher[@]}" >/dev/null
cmake --build "$build" -j "$jobs" --target playtest >/dev/null
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
out="$(mktemp -d /tmp/bot-standstills.XXXXXX)"
playtest="$PWD/$build/tools/playtest"

# The mode's button on the menu once it takes clicks; the bot plays from then on.
for mode in arcade zen score-panic; do
  case "$mode" in
    arcade) button=ARCADE-BUTTON.png ;;
    zen) button=zen-text-1.png ;;
    score-panic) button=SCORE-PANIC-BUTTON.png ;;
  esac
  printf '150 tap-prop %s\n160 bot on\n' "$button" >"$out/$mode.script"
done

# One game: its log is kept only when it stood still.
play() {
  local game="$1" mode="$2" seed="$3" log="$out/$1-$2-$3.log"
  "$playtest" --game "$game" --seed "$seed" --script "$out/$mode.script" --steps "$steps" \
    >"$log" 2>/dev/null || echo "$game $mode $seed: exit $?" >>"$out/failures"
  if grep -q ' standstill: ' "$log"; then
    echo "$playtest --game $game --seed $seed --script $out/$mode.script --steps $steps" >>"$log"
  else
    rm -f "$log"
  fi
}
export -f play
export out playtest steps

start="$(date +%s)"
for game in swap slider; do
  for mode in arcade zen score-panic; do
    for seed in $(seq 1 "$games"); do echo "$game $mode $seed"; done
  done
done | xargs -P "$jobs" -L 1 bash -c 'play "$@"' _
end="$(date +%s)"

total=0 hinted=0
for game in swap slider; do
  for mode in arcade zen score-panic; do
    n="$(find "$out" -name "$game-$mode-*.log" | wc -l)"
    h="$( (grep -l ' standstill: .*makes no line' "$out/$game-$mode-"*.log 2>/dev/null || true) | wc -l)"
    total=$((total + n)) hinted=$((hinted + h))
    printf '%-6s %-11s %d of %d games stood still (%d at a hint that makes no line)\n' \
      "$game" "$mode" "$n" "$games" "$h"
  done
done
printf 'in all: %d of %d games stood still, %d of them at a hint that makes no line' "$total" \
  "$((6 * games))" "$hinted"
printf ' (%d steps each, %d s)\n' "$steps" "$((end - start))"
if [ -s "$out/failures" ]; then
  echo "runs that failed:"
  cat "$out/failures"
fi
echo "logs of the games that stood still: $out"

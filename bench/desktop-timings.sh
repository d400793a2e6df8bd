#!/usr/bin/env bash
# The desktop game's start and frame figures, in a release build under a virtual X display:
# exec to the first presented frame, to the menu's first frame, main-thread CPU per frame by top
# scene and the peak resident memory. With --play the script clicks into an Arcade game after the
# menu and lets the game run there (the busiest scene).
#   bench/desktop-timings.sh [tilmora|drivona] [--play] [--runs N]
#
# Measured on the 15-core build machine (Xvfb, OpenGL on llvmpipe, load 12-19, tilmora --play):
#   first presented frame   189-308 ms. A bare SDL program here: video init 20-35 ms, renderer
#                           120-180 ms, first present 13-40 ms; the game's own code before it
#                           ~20 ms (entry and file check 3 ms, start-up after the window 15 ms).
#   peak RSS in play        181 MiB keeping every texture's pixel copy; 176-177 dropping them once
#                           uploaded; 168 when the freed pages also go back (steady play 182 ->
#                           154-162). A bare SDL window with a renderer is 87 MiB here, 54 MiB of it
#                           llvmpipe's LLVM; decoded sounds hold 11 MiB.
#   main-thread CPU/frame   play 2.0-2.4 ms, steady menu 1.6 ms (its 2.7-3.5 ms average in this
#                           run is the opening's first texture uploads). Our code is ~1 % of the
#                           main thread's samples (perf); a bare SDL frame with the RGBA target and
#                           a full-window picture costs 1.0 ms, and each texture switch ~12 us.
#                           With each font face's glyphs on shared pages (one texture per text
#                           in place of one per glyph), on a quiet machine over 3 runs: play
#                           2.28-2.44 -> 1.95-2.21 ms, dialog 2.70-3.50 -> 2.38-2.72 ms, menu
#                           unchanged at ~2.6 ms.
set -euo pipefail
cd "$(dirname "$0")/.."
game=tilmora play=0 runs=5
while [ $# -gt 0 ]; do
  case "$1" in
    tilmora|drivona) game="$1" ;;
    --play) play=1 ;;
    --runs) runs="$2"; shift ;;
    *) echo "usage: $0 [tilmora|drivona] [--play] [--runs N]" >&2; exit 2 ;;
  esac
  shift
done
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "needs $tool (apt-get install xvfb xdotool)" >&2; exit 1; }
done
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVANTOR_TESTS=OFF \
  -DVANTOR_BENCH=OFF "${launcher[@]}" >/dev/null
cmake --build build-release -j 6 --target "$game" >/dev/null

# The first free display number from 93 (another run may hold one).
n=93
while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
display=":$n"
Xvfb "$display" -screen 0 1280x1024x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
sleep 1
export DISPLAY="$display" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
unset SDL_VIDEODRIVER

for run in $(seq "$runs"); do
  log="$(mktemp)"
  # Each run is a first start: saved games and settings go to a fresh folder.
  data="$(mktemp -d)"
  XDG_DATA_HOME="$data" VANTOR_TIMINGS="$(date +%s%N)" "build-release/apps/$game/$game" 2>"$log" &
  pid=$!
  sleep 4  # splash, then the menu's opening
  window="$(xdotool search --sync --name Willowleap | head -n 1)"
  if [ "$play" = 1 ]; then
    # Window pixels of a point of the 768x1024 layout.
    read -r w h < <(xdotool getwindowgeometry "$window" | awk '/Geometry/ {split($2, s, "x"); print s[1], s[2]}')
    at() { echo $(($1 * w / 768)) $(($2 * h / 1024)); }
    xdotool mousemove --window "$window" $(at 180 450) click 1  # the Arcade button
    sleep 6  # the deal and "Get Ready!"
    # Drags between neighbouring cells (left to right), two a second: swaps, matches, misses.
    for i in $(seq 40); do
      r=$((RANDOM % 8)) c=$((RANDOM % 7))
      xdotool mousemove --window "$window" $(at $((103 + 80 * c)) $((358 + 80 * r))) mousedown 1 \
        mousemove --window "$window" $(at $((183 + 80 * c)) $((358 + 80 * r))) mouseup 1
      sleep 0.5
    done
  fi
  xdotool key --window "$window" Escape
  [ "$play" = 1 ] && { sleep 1; xdotool key --window "$window" Escape; sleep 1; xdotool key --window "$window" Escape; }
  sleep 1
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  echo "run $run:"; grep '^timing' "$log" | sed 's/^/  /'
  rm -rf "$log" "$data"
done

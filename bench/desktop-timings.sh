#!/usr/bin/env bash
# The desktop game's figures beside a bare SDL program's (bench/bare: a 768x1024 window, a vsync
# renderer, one full-window texture), both in a release build under a virtual X display, taking
# turns in one run: on a shared machine absolute times mean little, ratios taken side by side do.
# Each program starts with the machine to itself (the other stopped), for its start-up figures and
# the game's menu; then the two take turns a second at a time, one stopped (SIGSTOP) while the
# other runs, for as long as the game plays: a drift in the machine's load meets both alike. (The
# bare program against itself: 0.97-1.03 taking turns so, 0.92-1.10 one run after the other.)
# Per run, and then min and median over the runs: all-thread CPU per frame (menu, play), main-thread
# CPU per frame (play), the menu's frame rate, the peak resident memory and exec to the first
# presented frame, each as a ratio to the bare program (memory and start also as a difference).
# With --play the script clicks into an Arcade game after the menu and lets the game run there, as
# a returning player (the first game's tutorial seen, so play is plain play).
# Then the bare program runs once more as the floor, taking turns with another bare program:
# drawing over its picture as many sprites, in as many batches from textures of their own, as the
# game's play frame did (the game reports both). The floor's ratio to the bare program is what
# those draws alone cost any program here; the game's ratio to the floor, what the game adds to
# them.
#   bench/desktop-timings.sh [tilmora|drivona] [--play] [--runs N]
#
# Measured on the 15-core build machine (Xvfb, OpenGL on llvmpipe, load 1-7, --play, 5 runs):
#   first presented frame   124-230 ms, within 25 ms of the bare program's at the median. A bare
#                           SDL program here: video init 20-35 ms, renderer 95-130 ms, first
#                           present 13-40 ms. The game's own: its libraries' loading ~10 ms before
#                           main (the bare program's ~8), start-up 5 ms; the splash decodes while
#                           the renderer opens.
#   peak RSS in play        125.1-125.7 MiB against the bare program's 104.8-105.2. The peak is
#                           the first frame of the mode's message, while its atlas decodes (a
#                           lossless WebP needs libwebp's whole-image buffer beside ours).
#   main-thread CPU/frame   play 0.78-0.98 times the bare program's for Tilmora, 0.91-1.22 for
#                           Drivona (taking turns; the menu's frame rate 0.95-0.99 times the
#                           bare program's 63 fps, as a frame left standing keeps to the display's
#                           60 Hz). A frame that would draw just what the window
#                           shows is left standing till the next refresh: 29-41 % of Tilmora's
#                           play frames, 16-38 % of Drivona's (its special pieces sparkle all the
#                           while), each costing the main thread 0.1-0.25 ms (its sleep and wake,
#                           the event poll) against 0.8-0.95 ms for a frame drawn. The frames
#                           drawn cost 1.18-1.28 and 1.30-1.41 times the bare program's. The
#                           steps, the walk over the scene and the batching of its draws into the
#                           renderer's calls run on a thread of their own, beside the present of
#                           the frame before: the main thread uploads new pictures, hands the
#                           finished calls to the renderer, polls the events and presents. The
#                           floor (the bare program drawing the play frame's ~70-85 sprites in 5-9
#                           batches) is 1.17-1.23 times the bare program for Tilmora's frame,
#                           1.26-1.30 for Drivona's, and the frames the game draws 0.99-1.10 times
#                           the floor: on llvmpipe each sprite costs the main thread ~0.8 us (its
#                           triangles' setup and binning) and each change of texture ~12 us,
#                           whoever draws them. What the game adds to the floor is the wake of the
#                           other thread and the uploads' bookkeeping. (One run after the other
#                           rather than by turns, the floor alone ranged 0.88-1.70.) Batching on
#                           the other thread took 3-11 % off the
#                           main thread (against the build before it, taking turns); the steps
#                           and the walk leaving it before that took 8-14 % (split in one
#                           process, taking turns every second). Before that, sampled by perf,
#                           about half of what the game added to the bare program was its own code,
#                           spread thin (the walk's cache misses on the props, the step), a quarter
#                           llvmpipe's own (its memory copies grow with the calls). A draw joining
#                           the last call of its picture past calls whose pixels it misses (comets,
#                           a sprite laid after the labels) took 0.5-7 % off the whole run's main
#                           thread; the batches of a play frame went from 6.5-10 to 5-9. Shared
#                           texture pages made as needed took ~0.01 ms off this play for 6-8 MiB
#                           more (the atlas fills a page of its own), so they are not used. Costs
#                           the game once paid on top are gone: a depth buffer it never used kept
#                           llvmpipe from binning quads as rectangles, drawing from a render target
#                           made llvmpipe run its frame twice (a second wake of all its threads),
#                           glibc gave the driver's frame memory back to the system each frame, to
#                           fault it in again the next, a sprite over the window's edge sent its
#                           whole batch down llvmpipe's clipping path, each scissor split a batch,
#                           every prop drawn took a shared count (an atomic add and subtract), and
#                           a second walk over every prop asked whether the frame reads the
#                           target's alpha.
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
build="${VANTOR_TIMINGS_BUILD:-build-release}"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVANTOR_TESTS=OFF -DVANTOR_BENCH=ON "${launcher[@]}" >/dev/null
cmake --build "$build" -j 4 --target "$game" bare_sdl_window >/dev/null

# The first free display number from 93 (another run may hold one).
n=93
while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
display=":$n"
Xvfb "$display" -screen 0 1280x1024x24 >/dev/null 2>&1 &
xvfb=$!
results="$(mktemp)"
trap 'kill "$xvfb" 2>/dev/null || true; rm -f "$results"' EXIT
sleep 1
export DISPLAY="$display" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
unset SDL_VIDEODRIVER

# Starts a program with the launch time, its standard error going to the file $1 and its saved
# games and settings to the fresh folder $2, and sets `pid`.
launch() {
  local log="$1" data="$2"
  shift 2
  if [ "$play" = 1 ]; then
    mkdir -p "$data/Willowleap/${game^}"
    echo 'return { firstRun = false, showedTutorial = true, autoHint = true, animatedComets = true }' \
      >"$data/Willowleap/${game^}/state-data.sav"
  fi
  XDG_DATA_HOME="$data" VANTOR_TIMINGS="$(date +%s%N)" "$@" 2>"$log" &
  pid=$!
}
# Closes a program (resumed first, so it can end) and prints its timing lines, named $3.
finish() {
  local pid="$1" log="$2" name="$3"
  kill -CONT "$pid" 2>/dev/null || true
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  grep '^timing' "$log" | sed "s/^timing /$name /" || true
}
# The bare program and the one measured take turns: $runner runs while $stopped is stopped.
runner="" stopped=""
turn() {
  kill -STOP "$runner" 2>/dev/null || true
  kill -CONT "$stopped" 2>/dev/null || true
  local was="$runner"
  runner="$stopped" stopped="$was"
}
# Lets the measured program run for $1 seconds and the bare program as long after it, a second at
# a time, and gives the measured one its turn back.
taking_turns() {
  local left="$1"
  while [ "$left" -gt 0 ]; do
    sleep 1
    turn
    sleep 1
    turn
    left=$((left - 1))
  done
}
game() {
  local window="$1" w h
  sleep 3  # splash, then the menu's opening, the game alone: the menu's figures are its own
  if [ "$play" = 1 ]; then
    # Window pixels of a point of the 768x1024 layout.
    read -r w h < <(xdotool getwindowgeometry "$window" | awk '/Geometry/ {split($2, s, "x"); print s[1], s[2]}')
    at() { echo $(($1 * w / 768)) $(($2 * h / 1024)); }
    xdotool mousemove --window "$window" $(at 180 450) click 1  # the Arcade button
    taking_turns 6  # the deal and "Get Ready!"
    # The mode's message stands over the board at every game's start: closed, as a player does.
    xdotool mousemove --window "$window" $(at 653 323) click 1
    taking_turns 1
    # Drags between neighbouring cells (left to right), two a second: swaps, matches, misses.
    for i in $(seq 20); do
      for j in 1 2; do
        r=$((RANDOM % 8)) c=$((RANDOM % 7))
        xdotool mousemove --window "$window" $(at $((103 + 80 * c)) $((358 + 80 * r))) mousedown 1 \
          mousemove --window "$window" $(at $((183 + 80 * c)) $((358 + 80 * r))) mouseup 1
        sleep 0.5
      done
      turn
      sleep 1
      turn
    done
  else
    taking_turns 5
  fi
}
floor() { taking_turns 10; }
# Runs the bare program and then the measured one (started alone, each measures its first frame
# with the machine to itself), lets `drive` act on the measured one's window while the two take
# turns, closes both and prints their timing lines, named $1 and $2.
side_by_side() {
  local bare_name="$1" name="$2" drive="$3" scratch bare_pid window
  shift 3
  scratch="$(mktemp -d)"
  mkdir "$scratch/bare" "$scratch/measured"
  launch "$scratch/bare.log" "$scratch/bare" "$build/bench/bare_sdl_window"
  bare_pid=$pid
  # Not searched for at once: SDL opens and closes a window of its own while it starts, and a
  # search that meets it as it goes fails.
  sleep 1
  xdotool search --sync --onlyvisible --pid "$bare_pid" >/dev/null
  sleep 1
  kill -STOP "$bare_pid"
  launch "$scratch/measured.log" "$scratch/measured" "$@"
  runner=$pid stopped=$bare_pid
  sleep 1
  window="$(xdotool search --sync --onlyvisible --pid "$pid" | head -n 1)"
  "$drive" "$window"
  finish "$bare_pid" "$scratch/bare.log" "$bare_name"
  finish "$pid" "$scratch/measured.log" "$name"
  rm -rf "$scratch"
}

for run in $(seq "$runs"); do
  {
    lines="$(side_by_side bare game game "$build/apps/$game/$game")"
    echo "$lines"
    # The floor: the bare program drawing as many sprites in as many batches as the game's play
    # frame did, beyond its own picture, taking turns with the bare program itself.
    read -r batches triangles < <(echo "$lines" |
      awk '$1 == "game" && $2 == "draws-per-frame" && $3 == "scripts/game-scene" { printf "%.0f %.0f\n", $4, $6 }')
    if [ -n "${batches:-}" ] && [ "$batches" -gt 1 ]; then
      side_by_side floorbare floor floor "$build/bench/bare_sdl_window" \
        --sprites $(((triangles - 2) / 2)) --batches $((batches - 1))
    fi
  } | awk -v run="$run" '
    # Figures by the names the script prints: bare.<line>, game.<line>[.<scene>].
    $2 == "first-frame-ms" || $2 == "peak-rss-mib" { v[$1 "." $2] = $3 }
    $2 == "draws-per-frame" && $3 == "scripts/game-scene" { v[$1 ".batches.play"] = $4; v[$1 ".triangles.play"] = $6 }
    $2 == "repeated-frames" && $3 == "scripts/game-scene" && $6 > 0 { v[$1 ".repeated-share.play"] = $4 / $6 }
    $2 == "cpu-per-frame-ms" || $2 == "all-cpu-per-frame-ms" || $2 == "fps" || $2 == "cpu-per-drawn-frame-ms" {
      scene = $3 == "scripts/menu-scene" ? "menu" : $3 == "scripts/game-scene" ? "play" : $3
      v[$1 "." $2 "." scene] = $4
    }
    function ratio(name, a, b) {
      if ((a in v) && (b in v) && v[b] > 0) printf "%s %d %.2f\n", name, run, v[a] / v[b]
    }
    function diff(name, a, b) {
      if ((a in v) && (b in v)) printf "%s %d %.1f\n", name, run, v[a] - v[b]
    }
    END {
      ratio("all-thread-cpu/frame-menu-x", "game.all-cpu-per-frame-ms.menu", "bare.all-cpu-per-frame-ms.bare")
      ratio("all-thread-cpu/frame-play-x", "game.all-cpu-per-frame-ms.play", "bare.all-cpu-per-frame-ms.bare")
      ratio("main-thread-cpu/frame-play-x", "game.cpu-per-frame-ms.play", "bare.cpu-per-frame-ms.bare")
      # Of the frames in play, the share that repeated the one on screen and was left standing;
      # and what the main thread spent on the frames drawn, alone.
      if ("game.repeated-share.play" in v) printf "repeated-frames-play-share %d %.2f\n", run, v["game.repeated-share.play"]
      ratio("main-thread-cpu/drawn-frame-play-x", "game.cpu-per-drawn-frame-ms.play", "bare.cpu-per-frame-ms.bare")
      ratio("floor-main-thread-cpu/frame-x", "floor.cpu-per-frame-ms.bare", "floorbare.cpu-per-frame-ms.bare")
      # The game over the floor, each against the bare program it took turns with: the frames the
      # game drew, as the floor draws every frame.
      g = "game.cpu-per-drawn-frame-ms.play"; f = "floor.cpu-per-frame-ms.bare"
      gb = "bare.cpu-per-frame-ms.bare"; fb = "floorbare.cpu-per-frame-ms.bare"
      if ((g in v) && (f in v) && v[gb] > 0 && v[fb] > 0 && v[f] > 0)
        printf "main-thread-cpu/drawn-frame-play-over-floor-x %d %.2f\n", run, (v[g] / v[gb]) / (v[f] / v[fb])
      ratio("fps-menu-x", "game.fps.menu", "bare.fps.bare")
      ratio("peak-rss-x", "game.peak-rss-mib", "bare.peak-rss-mib")
      diff("peak-rss-over-bare-mib", "game.peak-rss-mib", "bare.peak-rss-mib")
      ratio("first-frame-x", "game.first-frame-ms", "bare.first-frame-ms")
      diff("first-frame-over-bare-ms", "game.first-frame-ms", "bare.first-frame-ms")
      for (k in v) printf "abs:%s %d %s\n", k, run, v[k]
    }' >>"$results"
  echo "run $run:"
  grep " $run " "$results" | grep -v '^abs:' | awk '{ printf "  %-28s %s\n", $1, $3 }'
done

# Min and median over the runs, ratios first, then the absolute figures they came from.
echo "over $runs runs (min / median):"
sort -k1,1 -k3,3g "$results" | awk '
  function flush() {
    if (name != "") printf "  %-40s %10s %10s\n", name, vals[1], (n % 2 ? vals[(n + 1) / 2] : (vals[n / 2] + vals[n / 2 + 1]) / 2)
  }
  $1 != name { flush(); name = $1; n = 0 }
  { vals[++n] = $3 }
  END { flush() }'

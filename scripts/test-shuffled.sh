#!/usr/bin/env bash
# Runs every test program once in one process with its tests in shuffled order, one program per
# core at a time, so state that one test leaves behind for another fails the run (ctest runs each
# test in a process of its own and cannot see that). The seed is printed; set VANTOR_TEST_SEED to
# repeat an order. Usage: scripts/test-shuffled.sh [build folder, default build-test]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build-test}"
# The day of the year unless given: a new order each day, the same all day.
seed="${VANTOR_TEST_SEED:-$((10#$(date -u +%j)))}"
VANTOR_ASSET_DIR="$(cd "$build" && pwd)/assets"
export VANTOR_ASSET_DIR
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-dummy}" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"

# The largest first: they link the most layers and run whole games, so they take the longest.
mapfile -t programs < <(find "$build/tests" -maxdepth 2 -type f -name 'test_*' -perm -u+x \
  -printf '%s %p\n' | sort -rn | cut -d' ' -f2-)
if [ "${#programs[@]}" -eq 0 ]; then
  echo "no test programs under $build/tests" >&2
  exit 1
fi
echo "shuffled in one process, seed $seed (repeat: VANTOR_TEST_SEED=$seed $0 $build)"

logs="$(mktemp -d)"
trap 'rm -rf "$logs"' EXIT
cores="$(nproc)"
for program in "${programs[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$cores" ]; do wait -n || true; done
  name="$(basename "$program")"
  (
    status=0
    # A hang fails the run instead of stopping it (ctest's own limit does not apply here).
    timeout 900 "$program" --gtest_shuffle --gtest_random_seed="$seed" >"$logs/$name.log" 2>&1 ||
      status=$?
    echo "$status" >"$logs/$name.status"
  ) &
done
wait

failed=0
for program in "${programs[@]}"; do
  name="$(basename "$program")"
  if [ "$(cat "$logs/$name.status")" = 0 ]; then
    echo "  $name: passed"
  else
    failed=1
    echo "  $name: FAILED with status $(cat "$logs/$name.status") (repeat: VANTOR_ASSET_DIR=$VANTOR_ASSET_DIR" \
      "$program --gtest_shuffle --gtest_random_seed=$seed)"
    grep -E '^\[  FAILED  \]|Failure|ERROR|Sanitizer' "$logs/$name.log" | head -n 20 || true
    tail -n 5 "$logs/$name.log"
  fi
done
echo "shuffled run: ${SECONDS}s"
exit "$failed"

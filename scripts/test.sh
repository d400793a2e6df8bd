#!/usr/bin/env bash
# Installs what is missing, builds everything with sanitizers and runs the tests headless.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --with-test-tools
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-dummy}" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"

# ccache, where installed, makes rebuilds after a clean checkout cheap; nothing needs it.
launcher=()
if command -v ccache >/dev/null 2>&1; then
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
# Warnings are errors here, so a change that brings one fails.
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVANTOR_SANITIZE=ON -DVANTOR_WERROR=ON \
  "${launcher[@]}" >/dev/null
cmake --build build-test -j "$(nproc)"

# The optimised build of the games, tools and benchmarks, warnings as errors too: the optimiser
# finds faults (and false alarms) a Debug build never shows.
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVANTOR_TESTS=OFF -DVANTOR_WERROR=ON \
  "${launcher[@]}" >/dev/null
cmake --build build-bench -j "$(nproc)"

# Fuzz targets (clang only): a separate build of just the targets, each run briefly on its corpus.
if command -v clang++ >/dev/null 2>&1; then
  CC=clang CXX=clang++ cmake -S fuzz -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVANTOR_WERROR=ON >/dev/null
  cmake --build build-fuzz -j "$(nproc)"
  for corpus in fuzz/corpus/*/; do
    target="build-fuzz/fuzz_$(basename "$corpus")"
    scratch="$(mktemp -d)"  # new inputs go here, so the seed corpus stays as committed
    "$target" -runs=20000 -max_total_time=10 "$scratch" "$corpus" 2>&1 | tail -n 2
    rm -rf "$scratch"
  done
fi

# Every test program once in one process, shuffled: a test that leaks state into another fails.
scripts/test-shuffled.sh build-test

# The test runner last, so its summary closes the output.
ctest --test-dir build-test --output-on-failure -j "$(nproc)"

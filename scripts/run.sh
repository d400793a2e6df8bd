#!/usr/bin/env bash
# Installs what is missing, builds the games and runs one: scripts/run.sh [tilmora|drivona]
set -euo pipefail
cd "$(dirname "$0")/.."
game="${1:-tilmora}"
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DVANTOR_TESTS=OFF -DVANTOR_BENCH=OFF >/dev/null
cmake --build build --target "$game"
exec "build/apps/$game/$game"

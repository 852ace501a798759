#!/usr/bin/env bash
# Configures and builds the game in build/ (Release).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DZELTA_BUILD_TESTS=OFF >/dev/null
cmake --build build --parallel "$(nproc)"

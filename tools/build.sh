#!/usr/bin/env bash
# Installs what the build needs, then configures and builds the game in build/ (Release).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh build
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DZELTA_BUILD_PROGRAM=ON -DZELTA_BUILD_TESTS=OFF >/dev/null
cmake --build build --parallel "$(nproc)"

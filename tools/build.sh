#!/usr/bin/env bash
# Installs what the build needs, then configures and builds the game in build/ (Release).
set -euo pipefail
source "$(dirname "$0")/usage.sh"
zelta_no_arguments "$@"
cd "$(dirname "$0")/.."
tools/install-deps.sh build
cmake --preset release >/dev/null
cmake --build --preset release --parallel "$(nproc)"

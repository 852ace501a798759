#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh build
tools/build.sh
if [[ -x build/app/ktr-zelta ]]; then
    exec build/app/ktr-zelta
fi
echo "Built the core; the game's window is not part of this build yet."

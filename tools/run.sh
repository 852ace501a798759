#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
source "$(dirname "$0")/usage.sh"
zelta_no_arguments "$@"
cd "$(dirname "$0")/.."
tools/build.sh
exec build/app/ktr-zelta

#!/usr/bin/env bash
# Serves the web build (out/web/, made by tools/build-web.sh) on localhost and prints the address to open in a
# browser. The port is the first argument (default 8080); Ctrl+C stops the server.
set -euo pipefail
source "$(dirname "$0")/usage.sh"
zelta_at_most 1 "$@"
zelta_whole_numbers PORT="${1:-}"
cd "$(dirname "$0")/.."
if [[ ! -f out/web/index.html ]]; then
    echo "out/web/ holds no page yet: run tools/build-web.sh first" >&2
    exit 1
fi
exec node tools/serve-web.js out/web "${1:-8080}"

#!/usr/bin/env bash
# A long run of the seeded monkey on the web page (tests/web/monkey.js), on a desktop's viewport and on a phone's:
#   tools/monkey-web.sh [STEPS [SEED]]    (default: 3000 steps, the seed from the clock; the seed is printed, and the
#                                         same seed plays the same steps again)
# Builds the web test folder first (build-web-test/, as tools/test-web.sh does).
set -euo pipefail
source "$(dirname "$0")/usage.sh"
zelta_at_most 2 "$@"
zelta_whole_numbers STEPS="${1:-}" SEED="${2:-}"
cd "$(dirname "$0")/.."
steps=${1:-3000}
seed=${2:-$(date +%s)}
tools/install-deps.sh web
cmake --preset web-test >/dev/null
cmake --build --preset web-test --parallel "$(nproc)" >/dev/null
echo "monkey: $steps steps, seed $seed"
ZELTA_MONKEY_STEPS=$steps ZELTA_MONKEY_SEED=$seed NODE_PATH=/usr/share/nodejs \
    node tests/web/run_scenarios.js build-web-test/app monkey monkey_phone

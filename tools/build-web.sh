#!/usr/bin/env bash
# Builds the game for a web page with Debian's emscripten (build-web/, Release) and puts the page in out/web/:
# index.html, ktr-zelta.js, ktr-zelta.wasm and what the page loads. Any static web server serves that folder;
# tools/run-web.sh serves it on this machine.
set -euo pipefail
source "$(dirname "$0")/usage.sh"
zelta_no_arguments "$@"
cd "$(dirname "$0")/.."
tools/install-deps.sh web
cmake --preset web >/dev/null
cmake --build --preset web --parallel "$(nproc)"
rm -rf out/web
mkdir -p out/web
for file in index.html page.js page.css ktr-zelta.js ktr-zelta.wasm \
    fonts-notice.txt LGPL-2.1.txt build-web/app/ZeltaDialog-*.woff2 build-web/app/LiberationSans-*.woff2 \
    build-web/app/ZeltaSansWhole-*.woff2 ZeltaLabelGlyphs.bin; do
    cp "build-web/app/${file#build-web/app/}" out/web/
done
echo "out/web/: $(du -sh out/web | cut -f1), ktr-zelta.wasm $(stat -c %s out/web/ktr-zelta.wasm) bytes"

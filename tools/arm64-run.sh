#!/usr/bin/env bash
# Runs a 64-bit ARM Linux program of the cross build on this machine under Debian's qemu-user, with the arm64 C
# library root of the cross toolchain (libc6:arm64 and the multiarch libraries are found there and in the system's
# /usr/lib/aarch64-linux-gnu).
#   tools/arm64-run.sh PROGRAM [ARGUMENTS...]
set -euo pipefail
source "$(dirname "$0")/usage.sh"
zelta_help "$@"
[[ $# -gt 0 ]] || zelta_refuse "needs the program to run"
exec qemu-aarch64-static -L /usr/aarch64-linux-gnu "$@"

#!/usr/bin/env bash
# Installs what is missing, builds everything, and runs the tests. Arguments go to ctest.
set -euo pipefail
source "$(dirname "$0")/setup.sh"

build release all
cd "$root"
ctest --preset release --parallel "$(nproc)" "$@"

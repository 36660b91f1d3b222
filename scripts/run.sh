#!/usr/bin/env bash
# Installs what is missing, builds the reader, and shows what a file holds: scripts/run.sh [OPTION]... FILE
set -euo pipefail
source "$(dirname "$0")/setup.sh"

build release tovan-inspect >&2
exec "$root/build/bin/tovan-inspect" "$@"

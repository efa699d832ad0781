#!/usr/bin/env bash
# Sets up and builds Quenlow, then starts it.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh"
exec "${QUENLOW_BUILD_DIR:-$root/build}/src/shell/quenlow" "$@"

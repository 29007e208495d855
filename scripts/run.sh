#!/bin/bash
# Fresh machine to a running program: packages, build, then start it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
build=${BUILD_DIR:-$root/build}
exec "$build/tools/zelctl/zelctl" list

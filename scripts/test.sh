#!/bin/bash
# Fresh machine to green tests: packages, build, then every test. The tests
# start and stop the private cupsd they need themselves.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
cd "${BUILD_DIR:-$root/build}"
ctest --output-on-failure -j"$(nproc)" --timeout 120

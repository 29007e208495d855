#!/bin/bash
# Fresh machine to a running program: packages, build, then the window; on a
# machine without a display, the command-line job against the virtual printer.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
build=${BUILD_DIR:-$root/build}
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found: running the command-line job against the virtual printer instead."
    exec "$root/scripts/demo.sh" "$build"
fi
exec "$build/bin/ZelIpSetting"

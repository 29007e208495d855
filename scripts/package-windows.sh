#!/bin/bash
# Builds the Windows installer ZelIpSetting-<version>-setup.exe in one
# command: cross-builds the programs (scripts/build-windows.sh, which
# installs what it needs, NSIS among it), packs them with makensis and
# leaves the installer in the source folder (PACKAGE_DIR overrides).
# Arguments go to CMake, as with scripts/build-windows.sh.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${PACKAGE_DIR:-$root}
build=${BUILD_WINDOWS_DIR:-$root/build-windows}
BUILD_WINDOWS_DIR=$build "$root/scripts/build-windows.sh" "$@"
cmake --build "$build" --target installer
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
setup=ZelIpSetting-$version-setup.exe
mkdir -p "$out"
cp "$build/$setup" "$out/"
echo "$out/$setup"

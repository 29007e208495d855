#!/bin/bash
# Cross-builds the Windows programs and their tests into build-windows/
# (BUILD_WINDOWS_DIR overrides) with mingw-w64; the programs land in
# build-windows/bin/. Installs the packages it needs: the cross compiler,
# Wine to run the tests, GoogleTest's sources, Python to make the window's
# texts from the .ts files, ImageMagick and icoutils to make the icon, NSIS
# for the installer.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_WINDOWS_DIR:-$root/build-windows}
"$root/scripts/install-deps.sh" g++-mingw-w64-x86-64-posix wine wine64 googletest python3 nsis \
    imagemagick icoutils
# ccache where it is installed: the cross build compiles the same files again.
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Release ${launcher[@]+"${launcher[@]}"} "$@" >/dev/null
cmake --build "$build" -j"$(nproc)"

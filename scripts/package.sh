#!/bin/bash
# Builds the Debian packages zelipsetting and zel-virtual-printer in one
# command: installs what the build needs, builds from a clean copy of the
# sources in build-deb/, checks the result with lintian and leaves the two
# packages in the source folder (PACKAGE_DIR overrides).
# The tests are not built or run unless DEB_BUILD_OPTIONS is set without
# nocheck: scripts/test.sh runs them.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${PACKAGE_DIR:-$root}
work=$root/build-deb
export DEB_BUILD_OPTIONS=${DEB_BUILD_OPTIONS-nocheck}
profiles=()
[[ " $DEB_BUILD_OPTIONS " == *" nocheck "* ]] && profiles=(-Pnocheck)

"$root/scripts/install-deps.sh" debhelper dpkg-dev lintian
(cd "$root" && dpkg-checkbuilddeps "${profiles[@]}") ||
    { echo "Install the build dependencies above, or add them to scripts/install-deps.sh." >&2; exit 1; }

# A fresh copy, so that nothing of an earlier build or of the developer's
# build folders gets in.
rm -rf "$work"
mkdir -p "$work/src"
tar -C "$root" --exclude=./.git --exclude='./build*' --exclude='./*.deb' -cf - . | tar -C "$work/src" -xf -
# ccache reuses the compilations of an earlier package build, also one made
# in another checkout: paths below the base folder are hashed as relative.
# Its folder is named here, as debhelper gives the build a HOME of its own.
if command -v ccache >/dev/null; then
    CCACHE_DIR=${CCACHE_DIR:-$(ccache -k cache_dir)}
    export CMAKE_CXX_COMPILER_LAUNCHER=ccache CCACHE_BASEDIR=$work/src CCACHE_DIR
fi
(cd "$work/src" && dpkg-buildpackage -us -uc -b -jauto "${profiles[@]}")

changes=("$work"/zelipsetting_*.changes)
lintian --fail-on error "${changes[0]}"

mkdir -p "$out"
rm -f "$out"/zelipsetting_*.deb "$out"/zel-virtual-printer_*.deb
mv "$work"/zelipsetting_*.deb "$work"/zel-virtual-printer_*.deb "$out"/
echo "Built:"
ls -1 "$out"/zelipsetting_*.deb "$out"/zel-virtual-printer_*.deb

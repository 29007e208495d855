#!/bin/bash
# Fresh machine to green tests: packages, shellcheck on every shell file,
# the Windows programs cross-built and their platform-neutral tests run
# under Wine (build-windows/, see scripts/build-windows.sh), one build with
# AddressSanitizer and UBSan (RelWithDebInfo, in build-asan/; ASAN_BUILD_DIR
# overrides), a short timed fuzzing run (FUZZ_SECONDS each target, see
# scripts/fuzz.sh), then every test. The tests start and stop the private
# cupsd they need themselves.
# --with-package (what CI runs): the Debian packages too, built alongside
# and then installed, used and removed (scripts/check-package.sh).
# --linux-only (while working on Linux code): no Windows build, so neither
# its tests nor the Wine tests run; CI runs them all.
# Warnings are errors here (ZEL_WERROR), unlike in a user's own build.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
with_package=false
linux_only=false
case ${1:-} in
--with-package) with_package=true ;;
--linux-only) linux_only=true ;;
"") ;;
*) echo "Usage: $0 [--with-package | --linux-only]" >&2; exit 2 ;;
esac
"$root/scripts/install-deps.sh"
"$root/scripts/shellcheck.sh"

windows_log=$(mktemp)
windows_tests=
packages=
package_build=
trap '[ -z "$windows_tests" ] || kill "$windows_tests" 2>/dev/null || true; [ -z "$package_build" ] || kill -- -"$package_build" 2>/dev/null || true
      rm -rf "$windows_log" "$packages"' EXIT

# The Windows build first: the Linux build's Wine tests run its programs.
# Its tests run while the Linux build compiles (most of their time is Wine
# starting), and report when it is done.
# Empty, not left out: a build tree that had a Windows build must drop its
# Wine tests.
windows_build=(-DZEL_WINDOWS_BUILD_DIR=)
if ! $linux_only; then
    windows=$root/build-windows
    BUILD_WINDOWS_DIR=$windows "$root/scripts/build-windows.sh" -DZEL_WERROR=ON
    (cd "$windows" && ctest --output-on-failure -j"$(nproc)" --timeout 300) >"$windows_log" 2>&1 &
    windows_tests=$!
    windows_build=(-DZEL_WINDOWS_BUILD_DIR="$windows")
fi

# Set before the build as well: test discovery runs the test programs.
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$root/tests/lsan.supp:print_suppressions=0
build=${ASAN_BUILD_DIR:-$root/build-asan}
BUILD_DIR=$build "$root/scripts/build.sh" -DZEL_WERROR=ON -DZEL_SANITIZE=ON "${windows_build[@]}"

if [ -n "$windows_tests" ]; then
    windows_status=0
    wait "$windows_tests" || windows_status=$?
    cat "$windows_log"
    [ "$windows_status" -eq 0 ] || exit "$windows_status"
fi

# Bounded for CI; scripts/fuzz.sh alone runs longer.
FUZZ_SECONDS=${FUZZ_SECONDS:-10} "$root/scripts/fuzz.sh" -DZEL_WERROR=ON

# The tests wait for Wine, windows and the print server more than they
# compute: the packages are built meanwhile, at the lowest priority. A
# process group of their own, so that a failed test run stops the whole
# build; not a session of their own, where the scheduler would give them
# as much time as the tests (autogroups), whatever their niceness.
if $with_package; then
    packages=$(mktemp -d)
    package_log=$packages/build.log
    set -m
    PACKAGE_DIR=$packages nice -n 19 bash "$root/scripts/package.sh" >"$package_log" 2>&1 &
    package_build=$!
    set +m
fi

(cd "$build" && ctest --output-on-failure -j"$(nproc)" --timeout 120)

if $with_package; then
    package_status=0
    wait "$package_build" || package_status=$?
    [ "$package_status" -eq 0 ] || { cat "$package_log"; echo "building the packages failed" >&2; exit "$package_status"; }
    PACKAGES_FROM=$packages "$root/scripts/check-package.sh"
fi

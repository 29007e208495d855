#!/bin/bash
# Fresh machine to green tests: packages, shellcheck on every shell file,
# the Windows programs cross-built and their platform-neutral tests run
# under Wine (build-windows/, see scripts/build-windows.sh), one build with
# AddressSanitizer and UBSan (RelWithDebInfo, in build-asan/; ASAN_BUILD_DIR
# overrides), a short timed fuzzing run (FUZZ_SECONDS each target, see
# scripts/fuzz.sh), then every test. The tests start and stop the private
# cupsd they need themselves. CTest's summary is the last thing printed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/shellcheck.sh"

# The Windows build first: the Linux build's Wine tests run its programs.
# Its tests run while the Linux build compiles (most of their time is Wine
# starting), and report when it is done.
windows=$root/build-windows
BUILD_WINDOWS_DIR=$windows "$root/scripts/build-windows.sh"
windows_log=$(mktemp)
(cd "$windows" && ctest --output-on-failure -j"$(nproc)" --timeout 300) >"$windows_log" 2>&1 &
windows_tests=$!
trap 'kill "$windows_tests" 2>/dev/null || true; rm -f "$windows_log"' EXIT

# Set before the build as well: test discovery runs the test programs.
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$root/tests/lsan.supp:print_suppressions=0
build=${ASAN_BUILD_DIR:-$root/build-asan}
BUILD_DIR=$build "$root/scripts/build.sh" -DZEL_SANITIZE=ON -DZEL_WINDOWS_BUILD_DIR="$windows"

windows_status=0
wait "$windows_tests" || windows_status=$?
cat "$windows_log"
[ "$windows_status" -eq 0 ] || exit "$windows_status"

# Bounded for CI; scripts/fuzz.sh alone runs longer.
FUZZ_SECONDS=${FUZZ_SECONDS:-10} "$root/scripts/fuzz.sh"

cd "$build"
ctest --output-on-failure -j"$(nproc)" --timeout 120

#!/bin/bash
# Fresh machine to green tests: packages, build, then every test; then the
# whole suite again built with AddressSanitizer and UBSan in build-asan/
# (ASAN_BUILD_DIR overrides); last the fuzz targets for a bounded time
# (FUZZ_SECONDS each, see scripts/fuzz.sh). The tests start and stop the
# private cupsd they need themselves.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"

total=0
run_suite() {
    local log
    log=$(mktemp)
    (cd "$1" && ctest --output-on-failure -j"$(nproc)" --timeout 120) | tee "$log"
    total=$((total + $(sed -n 's/.* tests failed out of \([0-9]*\)$/\1/p' "$log")))
    rm -f "$log"
}

"$root/scripts/build.sh"
run_suite "${BUILD_DIR:-$root/build}"

# Set before the build as well: test discovery runs the test programs.
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$root/tests/lsan.supp:print_suppressions=0
asan=${ASAN_BUILD_DIR:-$root/build-asan}
# Unoptimised: it builds in less time, and the reports name every frame.
BUILD_DIR=$asan "$root/scripts/build.sh" -DZEL_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
run_suite "$asan"

# Bounded for CI; scripts/fuzz.sh alone runs longer.
FUZZ_SECONDS=${FUZZ_SECONDS:-30} "$root/scripts/fuzz.sh"

# Both suites passed (a failure stops the script before this line).
echo "all: $total passed, 0 failed"

#!/bin/bash
# Runs the window, screen reader and virtual-printer tests five times over
# while two CPU hogs keep the machine as busy as a loaded CI runner, and
# stops at the first failure. Usage: flake-check.sh [BUILD_DIR] (default build-asan/,
# as scripts/test.sh builds it).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-asan}
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$root/tests/lsan.supp:print_suppressions=0

hogs=()
stop_hogs() { [ ${#hogs[@]} -eq 0 ] || kill "${hogs[@]}" 2>/dev/null || true; }
trap stop_hogs EXIT
for _ in 1 2; do
    yes >/dev/null &
    hogs+=($!)
done

cd "$build"
ctest -L 'ui|a11y|virtual-printer' --repeat until-fail:5 --output-on-failure -j"$(nproc)" --timeout 300

#!/bin/bash
# Builds the libFuzzer targets with clang into build-fuzz/ (FUZZ_BUILD_DIR
# overrides) and runs each for FUZZ_SECONDS seconds (60 by default) on a
# copy of its seed corpus, so that nothing new is written into the repo.
# A finding aborts with a reproducer under the build folder. Arguments go
# to CMake.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${FUZZ_BUILD_DIR:-$root/build-fuzz}
seconds=${FUZZ_SECONDS:-60}

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DZEL_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$build" -j"$(nproc)"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
targets=(fuzz_network_frame fuzz_frame_decoder)
# Each target runs on one core: both at once, then their reports in order.
pids=()
for target in "${targets[@]}"; do
    cp -r "$root/tests/fuzz/corpus/$target" "$work/$target"
    "$build/tests/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="$build/$target-" "$work/$target" 2>"$work/$target.log" &
    pids+=($!)
done
failed=0
for i in "${!targets[@]}"; do
    target=${targets[$i]}
    echo "== $target, ${seconds} s"
    if ! wait "${pids[$i]}"; then
        tail -n 60 "$work/$target.log" >&2
        failed=1
        continue
    fi
    grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$work/$target.log" || true
done
exit $failed

#!/bin/bash
# Times zelctl against the tools a user would reach for instead, each pair
# alternating under hyperfine, on a private cupsd with many raw queues and a
# pseudo-terminal printer. Not a test: it prints medians and ratios and
# asserts nothing. Usage: bench.sh [BUILD_DIR] (default build/, built as
# scripts/build.sh builds it). QUEUES sets the number of queues (300).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" hyperfine
build=${1:-}
if [ -z "$build" ]; then
    build=$root/build
    BUILD_DIR=$build "$root/scripts/build.sh"
fi
zelctl=$build/bin/zelctl
printer=$build/bin/zel-virtual-printer

work=$(mktemp -d)
cleanup() {
    [ -z "${printer_pid:-}" ] || kill "$printer_pid" 2>/dev/null || true
    "$root/tests/fixtures/cupsd-stop.sh" "$work/cups" >/dev/null 2>&1 || true
    rm -rf "$work"
}
trap cleanup EXIT

# The queues: raw, each capturing its jobs to a file, as the tests' are.
mkdir -p "$work/home"
"$root/tests/fixtures/start-private-cupsd.sh" "$work/cups" >/dev/null
export CUPS_SERVER=$work/cups/cups.sock HOME=$work/home
for i in $(seq -w 1 "${QUEUES:-300}"); do
    lpadmin -p "Bench$i" -v "capture:$work/cups/bench$i.bin" -E
done

# The printer on a pseudo-terminal, taking every frame for as long as it runs.
"$printer" --link "$work/port" >/dev/null &
printer_pid=$!
for _ in $(seq 100); do [ -e "$work/port" ] && break; sleep 0.05; done
[ -e "$work/port" ] || { echo "bench: the virtual printer made no port" >&2; exit 1; }

# What a shell user would send: the display frame's bytes, from zelctl
# itself, as octal escapes that any sh's printf reads.
frame=$(for byte in $("$zelctl" frame display); do printf '\\%03o' "0x$byte"; done)
printf "$frame" > "$work/display.bin"

bench() {
    hyperfine --style basic --warmup 3 --min-runs 20 --export-markdown "$work/$1.md" \
        --command-name "$2" "$3" --command-name "$4" "$5" >/dev/null
    cat "$work/$1.md"
    echo
}
bench list "zelctl list" "$zelctl list" "lpstat -e" "lpstat -e"
bench port "zelctl --port" "$zelctl --port $work/port display" \
    "stty and printf" "stty -F $work/port 9600 cs8 -parenb -cstopb ixon raw -echo && printf '$frame' > $work/port"
bench printer "zelctl --printer" "$zelctl --printer Bench001 display" \
    "lp -o raw" "lp -d Bench001 -o raw -t 'Firmware Data' $work/display.bin"

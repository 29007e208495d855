#!/bin/bash
# Times ZelIpSetting and zelctl against what a user would run instead, on a
# private cupsd with many raw queues, a pseudo-terminal printer and a display
# of their own (Xvfb without a window manager), and prints the medians and
# ratios as a table. Each pair runs in alternating rounds (A B, then B A) so
# that a drift of the machine's speed touches both alike. Not a test: it
# asserts nothing. Usage: run.sh [BUILD_DIR] (default build/, built as
# scripts/build.sh builds it). The Windows rows take zelctl.exe from
# WINDOWS_BUILD_DIR (default build-windows/, built by
# scripts/build-windows.sh when it has no zelctl.exe) and run under Wine
# through tests/wine/safe-wine.sh, WINE_ROUNDS rounds (3). QUEUES sets the number of queues (300),
# ROUNDS the rounds per pair (10), RUNS the runs of each side per round (3).
# Then, on servers of LIST_QUEUES queues each (10 300 10000): zelctl list
# against lpstat -e, the same under Wine up to WINE_LIST_QUEUES queues
# (300; Wine copies every queue into its registry at each start), and the
# Port settings dialog's open time, the time until its lists are shown and
# the longest stall of its user-interface thread, DIALOG_ROUNDS runs (5);
# the same for the Win32 dialog under Wine up to WINE_DIALOG_QUEUES queues
# (1000), WINE_ROUNDS runs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" hyperfine time libxcb1-dev python3
build=${1:-}
if [ -z "$build" ]; then
    build=$root/build
    BUILD_DIR=$build "$root/scripts/build.sh"
fi
build=$(realpath "$build")
cmake -S "$root/bench" -B "$build/bench" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build/bench" -j"$(nproc)" >/dev/null
cmake --build "$build" --target port-settings-open -j"$(nproc)" >/dev/null
zelctl=$build/bin/zelctl
printer=$build/bin/zel-virtual-printer
window=$build/bin/ZelIpSetting
bare=$build/bench/bare-dialog
first_map=$build/bench/first-map
port_settings_open=$build/bench-window/port-settings-open
windows=$(realpath -m "${WINDOWS_BUILD_DIR:-$root/build-windows}")
[ -x "$windows/bin/zelctl.exe" ] || BUILD_WINDOWS_DIR=$windows "$root/scripts/build-windows.sh"
cmake --build "$windows" --target port-settings-open-exe -j"$(nproc)" >/dev/null
zelctl_exe=$windows/bin/zelctl.exe
port_settings_open_exe=$windows/bench-window/port-settings-open.exe
safe_wine=$root/tests/wine/safe-wine.sh
export WINE_TEMPLATE=$windows/wine-prefix
rounds=${ROUNDS:-10}
runs=${RUNS:-3}

work=$(mktemp -d)
pids=()
cleanup() {
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
        wait "${pids[i]}" 2>/dev/null || true
    done
    "$root/tests/fixtures/cupsd-stop.sh" "$work/cups" >/dev/null 2>&1 || true
    rm -rf "$work"
}
trap cleanup EXIT

# Starts a server in the background that names itself (a display, a bus
# address, a port's path) on its standard output's first line, and sets
# $started to that line. Its later output is read and dropped.
start_named() {
    local name=$1
    shift
    local fifo=$work/$name.out reader line
    mkfifo "$fifo"
    exec {reader}<>"$fifo"
    "$@" >"$fifo" 2>"$work/$name.log" &
    pids+=($!)
    if ! read -r -t 30 -u "$reader" line; then
        echo "bench: $name did not start within 30 s:" >&2
        cat "$work/$name.log" >&2
        exit 1
    fi
    cat <&"$reader" >/dev/null &
    pids+=($!)
    exec {reader}<&-
    started=$line
}

# The queues: raw, each capturing its jobs to a file, as the tests' are.
mkdir -p "$work/home"
"$root/tests/fixtures/start-private-cupsd.sh" "$work/cups" >/dev/null
export CUPS_SERVER=$work/cups/cups.sock HOME=$work/home
for i in $(seq "${QUEUES:-300}"); do
    printf -v queue 'Bench%03d' "$i"
    lpadmin -p "$queue" -v "capture:$work/cups/$queue.bin" -E
done

# The printer on a pseudo-terminal, taking every frame for as long as it runs.
start_named printer "$printer"
port=$started

# A display of our own with no window manager, so that the window's own map
# is the one seen, and a session bus of our own, so that neither Qt nor
# libdbus starts one per run. Without -noreset the server resets whenever
# its last client leaves, and the next window waits for that.
start_named display Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp -noreset
display=$started
start_named bus dbus-daemon --session --nofork --print-address=1
export DISPLAY=":$display" DBUS_SESSION_BUS_ADDRESS=$started QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR=$work/runtime LANG=C.UTF-8
unset LC_ALL LC_MESSAGES
mkdir -m 0700 "$XDG_RUNTIME_DIR"

# What a shell user would send: the display frame's bytes, from zelctl
# itself, as octal escapes that any sh's printf reads.
frame=$(for byte in $("$zelctl" frame display); do printf '\\%03o' "0x$byte"; done)
# shellcheck disable=SC2059 # the escapes are the format, as in the user's line
printf "$frame" > "$work/display.bin"

rows=$work/rows
# compare ROW WHAT OURS ALTERNATIVE_NAME ALTERNATIVE: times both commands
# in alternating rounds under hyperfine.
compare() {
    local row=$1 ours=$3 name=$4 theirs=$5 round
    for ((round = 0; round < rounds; round++)); do
        local pair=(--command-name ours "$ours" --command-name "$name" "$theirs")
        ((round % 2 == 0)) || pair=(--command-name "$name" "$theirs" --command-name ours "$ours")
        hyperfine --style none --warmup 1 --runs "$runs" --export-json "$work/$row.$round.json" "${pair[@]}" \
            >/dev/null || { echo "bench: the $row row failed" >&2; exit 1; }
    done
    printf '%s\t%s\t%s\ttime\n' "$row" "$2" "$name" >>"$rows"
}

# The file size of zelctl.exe against the bare console program's, both
# linked statically.
compare_size() {
    stat -c %s "$zelctl_exe" >"$work/size.ours"
    stat -c %s "$bare_console" >"$work/size.bare"
    printf 'size\tsize of zelctl.exe (static)\tthe bare console program\tsize\n' >>"$rows"
}

# Peak memory (kB) of a window up to its first map, in alternating rounds.
compare_memory() {
    local round
    for ((round = 0; round < rounds; round++)); do
        /usr/bin/time -f %M -o "$work/memory.ours.$round" "$first_map" "$window"
        /usr/bin/time -f %M -o "$work/memory.bare.$round" "$first_map" "$bare"
    done
    printf 'memory\tpeak memory of the window up to its first map\tthe bare dialog\tmemory\n' >>"$rows"
}

echo "bench: $rounds rounds of $runs runs per side; ${QUEUES:-300} queues; Xvfb without a window manager" >&2
compare list "list ports and printers (\`zelctl list\`)" "$zelctl list" "\`lpstat -e\`" "lpstat -e"
compare port "send the display frame to a pty (\`zelctl --port\`)" "$zelctl --port $port display" \
    "\`stty\` and \`printf\`" "stty -F $port 9600 cs8 -parenb -cstopb ixon raw -echo && printf '$frame' > $port"
compare printer "send it as a raw job (\`zelctl --printer\`)" "$zelctl --printer Bench001 display" \
    "\`lp -o raw\`" "lp -d Bench001 -o raw -t 'Firmware Data' $work/display.bin"
compare window "window start to first map" "$first_map $window" "the bare dialog" "$first_map $bare"
compare_memory
# Wine's own start is most of a run, and seconds long: fewer rounds.
bare_console=$work/bare-console.exe
x86_64-w64-mingw32-g++-posix -O2 -static -o "$bare_console" "$root/bench/BareConsole.cpp"
(
    rounds=${WINE_ROUNDS:-3}
    compare wine "\`zelctl.exe frame dhcp\` under Wine" "$safe_wine $zelctl_exe frame dhcp" \
        "a bare Win32 console program" "$safe_wine $bare_console"
)
compare_size

# A server of $1 raw queues, written as cupsd keeps them before it starts:
# ten thousand lpadmin calls would take longer than the benchmark.
start_server_of() {
    local queues=$1 dir=$work/cups-$1 i
    mkdir -p "$dir/etc"
    for ((i = 1; i <= queues; i++)); do
        printf '<Printer Bench%05d>\nState Idle\nAccepting Yes\nDeviceURI capture:%s/Bench%05d.bin\n</Printer>\n' \
            "$i" "$dir" "$i"
    done >"$dir/etc/printers.conf"
    "$root/tests/fixtures/start-private-cupsd.sh" "$dir" >/dev/null
    export CUPS_SERVER=$dir/cups.sock
}

for queues in ${LIST_QUEUES:-10 300 10000}; do
    echo "bench: $queues queues" >&2
    start_server_of "$queues"
    compare "list$queues" "\`zelctl list\`, $queues queues" "$zelctl list" "\`lpstat -e\`" "lpstat -e"
    if ((queues <= ${WINE_LIST_QUEUES:-300})); then
        (
            rounds=${WINE_ROUNDS:-3}
            compare "winelist$queues" "\`zelctl.exe list\` under Wine, $queues queues" "$safe_wine $zelctl_exe list" \
                "\`lpstat -e\`" "lpstat -e"
        )
    fi
    for ((round = 0; round < ${DIALOG_ROUNDS:-5}; round++)); do
        "$port_settings_open" >"$work/dialog.$queues.$round"
    done
    if ((queues <= ${WINE_DIALOG_QUEUES:-1000})); then
        for ((round = 0; round < ${WINE_ROUNDS:-3}; round++)); do
            "$safe_wine" "$port_settings_open_exe" "$queues" >"$work/winedialog.$queues.$round"
        done
    fi
    "$root/tests/fixtures/cupsd-stop.sh" "$work/cups-$queues" >/dev/null 2>&1 || true
done

python3 - "$work" <<'EOF'
import glob, json, statistics, sys
work = sys.argv[1]
print("| what | ours | the alternative | ratio |")
print("|---|---|---|---|")
for line in open(f"{work}/rows"):
    row, what, name, kind = line.rstrip("\n").split("\t")
    if kind == "time":
        times = {"ours": [], name: []}
        for path in glob.glob(f"{work}/{row}.*.json"):
            for result in json.load(open(path))["results"]:
                times[result["command"]] += result["times"]
        ours, theirs = (statistics.median(times[key]) * 1000 for key in ("ours", name))
        cells = f"{ours:.1f} ms", f"{name} {theirs:.1f} ms"
    elif kind == "size":
        ours, theirs = (int(open(f"{work}/size.{side}").read()) / 1024 for side in ("ours", "bare"))
        cells = f"{ours:.0f} KiB", f"{name} {theirs:.0f} KiB"
    else:
        ours, theirs = (statistics.median(int(open(p).read().split()[-1]) for p in glob.glob(f"{work}/memory.{side}.*"))
                        / 1024 for side in ("ours", "bare"))
        cells = f"{ours:.1f} MiB", f"{name} {theirs:.1f} MiB"
    print(f"| {what} | {cells[0]} | {cells[1]} | {ours / theirs:.2f}× |")

# The dialogs: medians of their runs at each number of queues, the open
# time set against the one with the fewest queues (-1: never listed).
for kind, title in (("dialog", "Port settings"), ("winedialog", "Port settings (Win32, under Wine)")):
    counts = sorted({int(path.split(".")[-2]) for path in glob.glob(f"{work}/{kind}.*.*")})
    if not counts:
        continue
    print()
    print(f"| {title}, queues | open | lists shown | longest stall of the window | open against the fewest |")
    print("|---|---|---|---|---|")
    base = None
    for count in counts:
        runs = [list(map(float, open(p).read().split())) for p in glob.glob(f"{work}/{kind}.{count}.*")]
        opened, listed, stall = (statistics.median(run[i] for run in runs) for i in range(3))
        base = base or opened
        print(f"| {count} | {opened:.1f} ms | {listed:.1f} ms | {stall:.1f} ms | {opened / base:.2f}× |")
EOF

# What the window has mapped at its first map that the bare dialog has not:
# libraries, plugins, fonts.
"$first_map" --maps "$work/window.maps" "$window"
"$first_map" --maps "$work/bare.maps" "$bare"
mapped_files() { awk '$6 ~ /^\// { print $6 }' "$1" | grep -v -e "^$window\$" -e "^$bare\$" | sort -u; }
echo
echo "Mapped by the window at its first map, not by the bare dialog:"
comm -13 <(mapped_files "$work/bare.maps") <(mapped_files "$work/window.maps") | sed 's/^/  /'

#!/bin/bash
# The whole job without a printer: starts the virtual printer on a
# pseudo-terminal, sends it each of the four commands with zelctl, and shows
# what it understood. Usage: demo.sh BUILD_DIR
set -euo pipefail
build=$1
zelctl="$build/bin/zelctl"
printer="$build/bin/zel-virtual-printer"

workdir=$(mktemp -d)
printer_pid=
stop() {
    if [ -n "$printer_pid" ]; then kill "$printer_pid" 2>/dev/null || true; fi
    rm -rf "$workdir"
}
trap stop EXIT
port="$workdir/zel-port"

"$printer" --link "$port" --count 4 >"$workdir/printer.out" 2>&1 &
printer_pid=$!
for _ in $(seq 100); do [ -L "$port" ] && break; sleep 0.05; done
[ -L "$port" ] || { echo "the virtual printer did not start:" >&2; cat "$workdir/printer.out" >&2; exit 1; }

for command in "static 192.168.0.10 255.255.255.0 192.168.0.1" "dhcp" "buzzer" "display"; do
    # shellcheck disable=SC2086 # the command's words are separate arguments
    "$zelctl" --port "$port" $command
done
wait "$printer_pid"
echo "The virtual printer understood:"
tail -n +2 "$workdir/printer.out"

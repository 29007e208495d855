#!/bin/bash
# Usage: run-on-display.sh COMMAND [ARG...]
# Runs COMMAND on a display of its own, as a desktop session has it: an
# Xvfb server, the openbox window manager (without one, windows are never
# activated and keys go nowhere) and a D-Bus session bus with the
# accessibility bus that screen readers use. Everything started here is
# stopped again when COMMAND ends.
set -euo pipefail
here=$(mktemp -d)
pids=()
stop() {
    # The window manager first, so that it does not see its display go.
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
        wait "${pids[i]}" 2>/dev/null || true
    done
    rm -rf "$here"
}
trap stop EXIT

# Xvfb names its display on the descriptor once it takes connections.
mkfifo "$here/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$here/display" 2>"$here/xvfb.log" &
pids+=($!)
if ! read -r -t 30 number <"$here/display"; then
    echo "Xvfb did not start within 30 s:" >&2
    cat "$here/xvfb.log" >&2
    exit 1
fi
export DISPLAY=":$number"
openbox --sm-disable 2>"$here/openbox.log" &
pids+=($!)
dbus-run-session -- "$@"

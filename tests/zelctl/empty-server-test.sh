#!/bin/bash
# zelctl list against a print server of its own that has no queues: no
# printer lines and success, for a server without queues is no failure.
# Usage: empty-server-test.sh ZELCTL FIXTURES_DIR
set -uo pipefail
zelctl=$1
fixtures=$2
dir=$(mktemp -d)
trap '"$fixtures/cupsd-stop.sh" "$dir"; rm -rf "$dir"' EXIT
"$fixtures/start-private-cupsd.sh" "$dir" >/dev/null || { echo "cannot start a cupsd in $dir"; exit 1; }
out=$(CUPS_SERVER=$dir/cups.sock HOME=$dir "$zelctl" list 2>&1)
status=$?
echo "$out"
[ $status -eq 0 ] || { echo "zelctl list exited $status"; exit 1; }
! grep -q '^printer' <<<"$out" || { echo "printers listed by a server without queues"; exit 1; }
echo "no printers, exit 0"

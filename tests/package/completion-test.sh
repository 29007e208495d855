#!/bin/bash
# Completes zelctl command lines with the completion script and compares
# what it offers with the expected words, a row per case.
# Usage: completion-test.sh COMPLETION_SCRIPT ZELCTL
# The printers are those of the print server CUPS_SERVER names.
set -uo pipefail
script=$1
zelctl=$2

# shellcheck source=/dev/null
source "$script" || { echo "$script does not load"; exit 1; }
[[ $(complete -p zelctl) == "complete -F _zelctl zelctl" ]] || { echo "$script registers no completion for zelctl"; exit 1; }

listed() { "$zelctl" list | awk -F'\t' -v kind="$1" '$1 == kind { print $2 }' | sort; }
ports=$(listed port)
printers=$(listed printer)
[ -n "$printers" ] || { echo "the print server at ${CUPS_SERVER:-(default)} lists no printers"; exit 1; }
commands=$'buzzer\ndhcp\ndisplay\nsound\nstatic'

failures=0
# Completes the words (the last one the word under the cursor) and compares.
expect() {
    local expected=$1
    shift
    COMP_WORDS=("$zelctl" "$@")
    COMP_CWORD=$#
    COMPREPLY=()
    _zelctl
    local offered
    offered=$(printf '%s\n' "${COMPREPLY[@]}" | sed '/^$/d' | sort)
    if [ "$offered" != "$expected" ]; then
        printf 'zelctl %s|\n  expected: %s\n  offered:  %s\n' "$*" "${expected//$'\n'/ }" "${offered//$'\n'/ }"
        failures=$((failures + 1))
    fi
}

expect $'--force\n--help\n--port\n--printer\n--version\ndecode\nframe\nlist' ""
expect $'--port\n--printer' "--p"
expect "--printer" "--pr"
expect "frame" "fr"
expect "$commands" frame ""
expect $'dhcp\ndisplay' frame "d"
expect "$printers" --printer ""
expect "$(grep '^Z' <<<"$printers")" --printer "Z"
expect "$ports" --port ""
expect "$commands" --printer Zel ""
expect "static" --port /dev/ttyUSB0 "st"
expect "" frame dhcp ""
expect "" decode ""
expect "" --printer Zel static ""
# --force before COMMAND, wherever it stands, leaves the rest as it was.
expect $'--port\n--printer\nframe' --force ""
expect "$printers" --force --printer ""
expect "$commands" --force --port /dev/ttyUSB0 ""
expect "$commands" --port /dev/ttyUSB0 --force ""
expect "$commands" frame --force ""
expect "" --force frame dhcp ""

# A port's line may name its device in a third column: the port alone is
# offered, from a zelctl that lists such lines.
stub=$(mktemp -d)
trap 'rm -rf "$stub"' EXIT
printf '#!/bin/sh\nprintf "port\\t/dev/ttyUSB0\\tFTDI FT232 Serial (UART) IC\\nport\\t/dev/ttyS0\\nprinter\\tZel\\n"\n' >"$stub/zelctl"
chmod +x "$stub/zelctl"
real_zelctl=$zelctl
zelctl=$stub/zelctl
expect $'/dev/ttyS0\n/dev/ttyUSB0' --port ""
expect "/dev/ttyUSB0" --port "/dev/ttyU"
zelctl=$real_zelctl

echo "$failures failed"
[ $failures -eq 0 ]

#!/bin/bash
# The run command's path without a display: the four commands sent by
# zelctl come out of the virtual printer decoded.
set -euo pipefail
output=$("$1/scripts/demo.sh" "$2")
echo "$output"
for expected in \
    "network: static 192.168.0.10 netmask 255.255.255.0 gateway 192.168.0.1" \
    "network: DHCP" \
    "output type: buzzer" \
    "display: network information"; do
    grep -qxF "$expected" <<<"$output" || { echo "missing: $expected" >&2; exit 1; }
done

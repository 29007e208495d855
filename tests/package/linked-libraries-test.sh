#!/bin/bash
# Checks the shared libraries that the loader maps when FILE starts: every
# "needs" pattern must match one of them, no "never" pattern any.
# Usage: linked-libraries-test.sh FILE (needs|never) PATTERN [(needs|never) PATTERN ...]
set -uo pipefail
command -v readelf >/dev/null || { echo "SKIPPED: readelf is not installed; apt-get install binutils to run this test"; exit 77; }
file=$1
shift
needed=$(readelf -d "$file" | sed -n 's/.*(NEEDED).*\[\(.*\)\]$/\1/p')
[ -n "$needed" ] || { echo "$file: readelf lists no libraries"; exit 1; }
status=0
while [ $# -ge 2 ]; do
    matches=$(grep -E "$2" <<<"$needed")
    case $1 in
    needs) [ -n "$matches" ] || { echo "$file links no library matching $2"; status=1; } ;;
    never) [ -z "$matches" ] || { echo "$file links ${matches//$'\n'/ }"; status=1; } ;;
    *) echo "unknown rule $1"; exit 2 ;;
    esac
    shift 2
done
[ $status -eq 0 ] && echo "$file links: ${needed//$'\n'/ }"
exit $status

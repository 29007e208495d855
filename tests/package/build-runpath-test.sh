#!/bin/bash
# Checks that programs in the build tree look for libraries nowhere but in
# the system's folders and, at most, beside themselves: an empty entry in
# RUNPATH makes the loader search the current directory.
# Usage: build-runpath-test.sh PROGRAM...
set -uo pipefail
command -v readelf >/dev/null || { echo "SKIPPED: readelf is not installed; apt-get install binutils to run this test"; exit 77; }
status=0
for program in "$@"; do
    while IFS= read -r paths; do
        IFS=: read -r -a entries <<<"$paths:"
        [ "${paths}" = "" ] && entries=("")
        for entry in "${entries[@]}"; do
            # shellcheck disable=SC2016 # the literal $ORIGIN, as the linker writes it
            case $entry in
            '$ORIGIN'*) ;;
            *) echo "$program: library search path \"$paths\" has the entry \"$entry\""; status=1 ;;
            esac
        done
    done < <(readelf -d "$program" | sed -n 's/.*(R[UN]*PATH).*\[\(.*\)\]$/\1/p')
done
[ $status -eq 0 ] && echo "no program searches a folder other than its own: $*"
exit $status

#!/bin/bash
# Checks that every command and option that "zelctl --help" shows is set in
# bold in zelctl's man page, and that every option the man page sets in bold
# is one that --help shows. Usage: man-covers-help.sh ZELCTL MAN_PAGE
set -euo pipefail
zelctl=$1
page=$2
command -v groff >/dev/null || { echo "groff is not installed (apt-get install groff-base)"; exit 77; }

help=$("$zelctl" --help)

# Options anywhere; commands after "zelctl " and in the COMMAND: alternatives.
help_words=$(
    {
        grep -oE '(^|[ (|[])--?[a-z][a-z-]*' <<<"$help" | sed 's/^[ (|[]//'
        grep -oE 'zelctl [a-z]+' <<<"$help" | cut -d' ' -f2
        sed -n 's/^COMMAND: //p' <<<"$help" | tr '|' '\n' | awk '{ print $1 }'
    } | sort -u
)
[ -n "$help_words" ] || { echo "zelctl --help showed no commands or options"; exit 1; }

# Bold spans of the rendered page, a word a line; long lines and no
# hyphenation keep each span whole.
bold_words=$(
    GROFF_SGR=1 groff -man -Tutf8 -rLL=500n -rHY=0 "$page" 2>/dev/null |
        grep -oP '\e\[1m.*?\e\[(0|22)m' | sed 's/\x1b\[[0-9;]*m//g' |
        tr -s ' ,()[]|' '\n' | sed '/^$/d' | sort -u
)

missing=$(comm -23 <(echo "$help_words") <(echo "$bold_words"))
extra=$(comm -13 <(echo "$help_words") <(grep -- '^-' <<<"$bold_words" || true))
status=0
if [ -n "$missing" ]; then
    echo "in zelctl --help but not in bold in $page: ${missing//$'\n'/ }"
    status=1
fi
if [ -n "$extra" ]; then
    echo "in bold in $page but not in zelctl --help: ${extra//$'\n'/ }"
    status=1
fi
[ $status -eq 0 ] && echo "$page covers ${help_words//$'\n'/ }"
exit $status

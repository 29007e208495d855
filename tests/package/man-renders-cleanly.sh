#!/bin/bash
# Renders a man page with every groff warning on; any message fails.
# Usage: man-renders-cleanly.sh PAGE
set -uo pipefail
messages=$(LC_ALL=C.UTF-8 groff -man -Tutf8 -ww -z "$1" 2>&1)
[ -z "$messages" ] || { echo "$messages"; exit 1; }
echo "$1 renders without warnings"

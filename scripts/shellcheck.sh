#!/bin/bash
# Runs shellcheck on every shell file of the project: the scripts with a shell's
# first line (CI's .ci/ among them), and the bash completion, which names its
# shell itself.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
mapfile -t files < <(grep -rlE '^#!(/usr)?/bin/(env )?(ba|da)?sh' scripts .ci tests bench completion res | sort)
files+=(completion/zelctl)
shellcheck "${files[@]}"
echo "shellcheck: ${#files[@]} files clean"

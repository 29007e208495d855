#!/bin/bash
# Runs a validator on a file, or skips (exit 77) when the validator is not
# installed. Usage: run-validator.sh PACKAGE COMMAND [ARGUMENT...]
set -uo pipefail
package=$1
shift
command -v "$1" >/dev/null || { echo "SKIPPED: $1 is not installed; apt-get install $package to run this test"; exit 77; }
exec "$@"

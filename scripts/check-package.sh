#!/bin/bash
# Builds the Debian packages, installs them with apt-get as a user would,
# uses the installed programs (never the build tree) and removes the
# packages again, also when a check fails. PACKAGES_FROM names a folder
# that holds the packages built already (scripts/package.sh).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
start=$SECONDS
packages=(zelipsetting zel-virtual-printer)
sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)

installed=$(dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' "${packages[@]}" 2>/dev/null | awk '/^ii/ { print $2 }' || true)
if [ -n "$installed" ] && [ -z "${CI:-}" ]; then
    echo "Already installed: $installed. This check removes the packages at its end; remove them first" \
        "(sudo apt-get remove $installed), then run it again." >&2
    exit 1
fi

"$root/scripts/install-deps.sh" man-db
work=$(mktemp -d)
printer_pid=
cleanup() {
    if [ -n "$printer_pid" ]; then kill "$printer_pid" 2>/dev/null || true; fi
    "${sudo[@]}" apt-get remove --purge -y -qq "${packages[@]}" >/dev/null 2>&1 || true
    rm -rf "$work"
}
trap cleanup EXIT

built=${PACKAGES_FROM:-$work}
[ -n "${PACKAGES_FROM:-}" ] || PACKAGE_DIR=$work bash "$root/scripts/package.sh"
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "$built"/zelipsetting_*.deb \
    "$built"/zel-virtual-printer_*.deb

passed=0
check() {
    echo "== $1"
    passed=$((passed + 1))
}

check "zelctl --version names the package's version"
version=$(dpkg-query -W -f='${Version}' zelipsetting)
[ "$(/usr/bin/zelctl --version)" = "zelctl $version" ] ||
    { echo "zelctl --version says \"$(/usr/bin/zelctl --version)\", the package is $version" >&2; exit 1; }

check "zelctl frame dhcp"
[ "$(/usr/bin/zelctl frame dhcp)" = "01 04 00 1B 1B 4E 01" ] ||
    { echo "zelctl frame dhcp says \"$(/usr/bin/zelctl frame dhcp)\"" >&2; exit 1; }

check "a static address sent with zelctl reaches zel-virtual-printer on a pty"
port=$work/port
timeout 20 /usr/bin/zel-virtual-printer --link "$port" --count 1 >"$work/printer.out" 2>&1 &
printer_pid=$!
for _ in $(seq 200); do [ -L "$port" ] && break; sleep 0.05; done
[ -L "$port" ] || { echo "zel-virtual-printer made no port:" >&2; cat "$work/printer.out" >&2; exit 1; }
/usr/bin/zelctl --port "$port" static 192.168.0.10 255.255.255.0 192.168.0.1
wait "$printer_pid" || { echo "zel-virtual-printer failed:" >&2; cat "$work/printer.out" >&2; exit 1; }
printer_pid=
grep -qx "network: static 192.168.0.10 netmask 255.255.255.0 gateway 192.168.0.1" "$work/printer.out" ||
    { echo "zel-virtual-printer understood:" >&2; cat "$work/printer.out" >&2; exit 1; }

check "the CUPS backend: root's, mode 0755, decodes a job"
[ "$(stat -c '%U %G %a' /usr/lib/cups/backend/zel-virtual)" = "root root 755" ] ||
    { stat /usr/lib/cups/backend/zel-virtual >&2; exit 1; }
job=$(printf '\x01\x04\x00\x1b\x1b\x4e\x01' | DEVICE_URI=zel-virtual:/ /usr/lib/cups/backend/zel-virtual 1 user t 1 '' 2>&1)
[ "$job" = "INFO: network: DHCP" ] || { echo "the backend logged: $job" >&2; exit 1; }

check "zelctl loads the installed printing module"
# No server at this address: the module is loaded and says so itself.
failed=$(CUPS_SERVER=$work/no-server.sock /usr/bin/zelctl --printer Zel display 2>&1) &&
    { echo "zelctl sent to a server that is not there" >&2; exit 1; }
case $failed in
*"print server at $work/no-server.sock is not running"*) ;;
*) echo "zelctl --printer said: $failed" >&2; exit 1 ;;
esac

check "man pages"
for page in zelctl ZelIpSetting zel-virtual-printer; do
    man -w "$page" | grep -q "^/usr/share/man/man1/$page.1" || { echo "no man page for $page" >&2; exit 1; }
done

check "the completion loads in bash and completes"
completed=$(bash -c 'source /usr/share/bash-completion/completions/zelctl &&
    COMP_WORDS=(zelctl fr) COMP_CWORD=1 && _zelctl && echo "${COMPREPLY[*]}"')
[ "$completed" = "frame" ] || { echo "\"zelctl fr\" completed to \"$completed\"" >&2; exit 1; }

check "the installed programs find all their libraries and no build tree"
for program in /usr/bin/ZelIpSetting /usr/bin/zelctl /usr/bin/zel-virtual-printer /usr/lib/cups/backend/zel-virtual \
    /usr/lib/*/zelipsetting/spooler.so; do
    ! ldd "$program" | grep "not found" || { echo "$program misses libraries" >&2; exit 1; }
    ! readelf -d "$program" | grep -E 'RUNPATH|RPATH' || { echo "$program keeps a library search path" >&2; exit 1; }
done

check "removing the packages removes the programs"
"${sudo[@]}" apt-get remove --purge -y -qq "${packages[@]}" >/dev/null
for program in /usr/bin/zelctl /usr/bin/ZelIpSetting /usr/lib/cups/backend/zel-virtual /usr/lib/*/zelipsetting; do
    [ ! -e "$program" ] || { echo "$program is still there" >&2; exit 1; }
done

# Not in a test runner's closing form, so that it is not taken for the
# count of the test suite that CI ran before.
echo "package: all $passed checks passed in $((SECONDS - start)) s"

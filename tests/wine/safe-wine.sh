#!/bin/bash
# Usage: safe-wine.sh [--pty | --lpt-pty /dev/pts/N] PROGRAM.exe [ARGS...]
#        safe-wine.sh [--pty | --lpt-pty /dev/pts/N] --session
#
# --session runs the shell commands read from standard input instead of one
# program, all in the same namespace with the same wineserver and prefix:
# a window started there ("wine X.exe &") and the programs that look at it
# meet, and Wine starts once for all of them.
#
# Runs a Windows program under Wine so that it cannot reach a real serial or
# parallel port. Wine gives COMn to the machine's /dev/ttyS*, ttyUSB* and
# ttyACM* (and LPTn to /dev/lp*), and neither a link nor the registry hides a
# real device from it. So Wine, wineserver included, runs in a mount
# namespace of its own with a /dev of its own that holds no port at all,
# except, with --pty, the caller's pseudo-terminal bound over /dev/ttyS0,
# which Wine then names COM1, or with --lpt-pty over /dev/lp0, which Wine
# names LPT1. Wine's server folder is private to the namespace, so the
# program cannot reach a wineserver started outside.
#
# Before the program runs, the script checks what the prefix's ports lead
# to: the pty's port must link to its device node and be the pty's device,
# every other port /dev/null or nothing. Otherwise it refuses (exit 125) and
# runs nothing.
#
# The prefix: a template made once in WINE_TEMPLATE (default:
# build-windows/wine-prefix beside this checkout), 5 to 20 s, under a lock so
# that parallel callers wait for one another; each run sees it through an
# overlay of its own, so runs neither share nor change it.
# Exit: the program's status; 125 when the script refuses or fails.
set -euo pipefail

refuse() {
    echo "safe-wine: $*; nothing was run" >&2
    exit 125
}

# What a Windows program may see in /dev: no port, no disk.
readonly kept_devices=(null zero full random urandom tty)

make_private_dev() {
    local real=$run/real-dev name
    mkdir "$real"
    mount --rbind /dev "$real"
    mount -t tmpfs -o mode=755,nosuid tmpfs /dev
    for name in "${kept_devices[@]}"; do
        touch "/dev/$name"
        mount --bind "$real/$name" "/dev/$name"
    done
    mkdir /dev/pts /dev/shm
    mount --rbind "$real/pts" /dev/pts
    ln -s pts/ptmx /dev/ptmx
    mount -t tmpfs -o nosuid,nodev tmpfs /dev/shm
    ln -s /proc/self/fd /dev/fd
    if [ -n "$pty" ]; then
        touch "/dev/$pty_node"
        mount --bind "$pty" "/dev/$pty_node"
    fi
    # The real /dev must not stay reachable under another path.
    umount -l "$real"
}

device_of() {
    stat -L -c '%t:%T' "$1"
}

# /dev holds what make_private_dev put there and nothing else.
check_private_dev() {
    local entry name
    for entry in /dev/*; do
        name=${entry#/dev/}
        case " ${kept_devices[*]} pts shm ptmx fd " in
        *" $name "*) continue ;;
        esac
        [ "$name" = "$pty_node" ] && [ -n "$pty" ] && continue
        refuse "the private /dev holds $entry"
    done
    if [ -n "$pty" ] && [ "$(device_of "/dev/$pty_node")" != "$pty_device" ]; then
        refuse "/dev/$pty_node is not the pseudo-terminal $pty"
    fi
}

# Wine maps its ports when its services start: start them, then wait for
# the port a pty stands in for.
start_wine() {
    wineserver -p
    wine cmd /c exit >/dev/null
    local waited=0
    while [ -n "$pty" ] && [ ! -L "$WINEPREFIX/dosdevices/$pty_port" ]; do
        waited=$((waited + 1))
        [ $waited -gt 200 ] && refuse "Wine did not map ${pty_port^^} within 10 s"
        sleep 0.05
    done
}

check_ports() {
    local link name target null_device
    null_device=$(device_of /dev/null)
    for link in "$WINEPREFIX"/dosdevices/*; do
        name=${link##*/}
        case "$name" in
        com* | lpt* | aux | prn) ;;
        *) continue ;;
        esac
        target=$(readlink "$link" || true)
        if [ "$name" = "$pty_port" ] && [ -n "$pty" ]; then
            [ "$target" = "/dev/$pty_node" ] || refuse "${name^^} links to \"$target\", not /dev/$pty_node"
            [ "$(device_of "$link")" = "$pty_device" ] || refuse "${name^^} is not the pseudo-terminal $pty"
            continue
        fi
        # A link to nothing opens nothing.
        [ -e "$link" ] || continue
        [ "$(device_of "$link")" = "$null_device" ] || refuse "${name^^} leads to $target, which is not /dev/null"
    done
    if [ -n "$pty" ] && [ ! -L "$WINEPREFIX/dosdevices/$pty_port" ]; then
        refuse "${pty_port^^} is not mapped"
    fi
}

make_template() {
    local new=$template.new
    rm -rf "$new"
    mkdir -p "$new"
    WINEPREFIX=$new wineboot -u >/dev/null 2>&1 || refuse "wineboot could not make a prefix in $new"
    WINEPREFIX=$new wineserver -w
    # Ports are mapped afresh by every run.
    rm -f "$new"/dosdevices/com* "$new"/dosdevices/lpt*
    mv "$new" "$template"
}

# Inside the namespace: a /dev and a server folder of our own, the prefix
# through an overlay, the checks, then the program.
inside() {
    make_private_dev
    check_private_dev
    mount -t tmpfs -o mode=700 tmpfs "$server_dir"
    mount -t tmpfs tmpfs "$run/mnt"
    mkdir "$run/mnt/upper" "$run/mnt/work" "$run/mnt/prefix" "$run/mnt/home"
    export HOME=$run/mnt/home
    {
        flock 9
        [ -f "$template/system.reg" ] || make_template
    } 9>"$template.lock"
    mount -t overlay overlay -o "lowerdir=$template,upperdir=$run/mnt/upper,workdir=$run/mnt/work" "$run/mnt/prefix"
    export WINEPREFIX=$run/mnt/prefix
    trap 'wineserver -k 2>/dev/null || true' EXIT
    start_wine
    check_ports
    local status=0
    if [ -n "$session" ]; then
        bash -s || status=$?
    else
        wine "$@" || status=$?
    fi
    return $status
}

# The pty's option, the device node it is bound over and Wine's port for it.
pty='' pty_option='' pty_node='' pty_port=''
case "${1:-}" in
--pty) pty_node=ttyS0 pty_port=com1 ;;
--lpt-pty) pty_node=lp0 pty_port=lpt1 ;;
esac
if [ -n "$pty_node" ]; then
    pty_option=$1 pty=$2
    shift 2
fi
session=
if [ "${1:-}" = --session ]; then
    session=yes
    shift
fi
[ $# -ge 1 ] || [ -n "$session" ] || refuse "usage: safe-wine.sh [--pty | --lpt-pty /dev/pts/N] PROGRAM.exe [ARGS...] | --session"

root=$(cd "$(dirname "$0")/../.." && pwd)
template=$(realpath -m "${WINE_TEMPLATE:-$root/build-windows/wine-prefix}")
export WINEDEBUG=-all WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=;mshtml="

# Inside the user namespace this process is root, so Wine's server folder
# is the one of uid 0 whoever runs the script.
readonly server_dir=/tmp/.wine-0

if [ -n "${SAFE_WINE_RUN:-}" ]; then
    run=$SAFE_WINE_RUN
    pty_device=$SAFE_WINE_PTY_DEVICE
    unset SAFE_WINE_RUN SAFE_WINE_PTY_DEVICE
    inside "$@"
    exit
fi

# Only a pseudo-terminal's slave may stand in for a port.
pty_device=
if [ -n "$pty" ]; then
    [[ "$pty" =~ ^/dev/pts/[0-9]+$ ]] || refuse "$pty_option takes a pseudo-terminal such as /dev/pts/3, not \"$pty\""
    [ -c "$pty" ] || refuse "$pty is no character device"
    pty_device=$(device_of "$pty")
    major=$((16#${pty_device%%:*}))
    if [ "$major" -lt 136 ] || [ "$major" -gt 143 ]; then
        refuse "$pty is not a pseudo-terminal (major $major)"
    fi
fi

mkdir -p "$(dirname "$template")"
# Only a mount point for the namespace's own tmpfs; -p, as many runs may
# make it at once.
# /tmp is its only parent, so -m applies to it.
# shellcheck disable=SC2174
mkdir -p -m 700 "$server_dir"
if [ -L "$server_dir" ] || [ ! -d "$server_dir" ]; then
    refuse "$server_dir is not a folder"
fi
run=$(mktemp -d)
trap 'rm -rf "$run"' EXIT
mkdir "$run/mnt"
# A user namespace even for root: there a pty claimed with TIOCEXCL stays
# claimed, as a port held by another program does.
args=("$@")
[ -n "$session" ] && args=(--session "${args[@]}")
[ -n "$pty" ] && args=("$pty_option" "$pty" "${args[@]}")
status=0
SAFE_WINE_RUN=$run SAFE_WINE_PTY_DEVICE=$pty_device \
    unshare -Urm --propagation private bash "$0" "${args[@]}" || status=$?
exit $status

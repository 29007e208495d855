#!/bin/bash
# Installs the build into a temporary root, as a package build does, and
# checks where everything lands, the modes, and that no installed program
# searches the build tree for libraries.
# Usage: install-layout-test.sh BUILD_DIR ICON_SIZE...
set -uo pipefail
build=$1
shift
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null || { echo "cmake --install failed"; exit 1; }

failures=0
fail() { echo "$1"; failures=$((failures + 1)); }

# path, mode
while read -r path mode; do
    if [ ! -f "$root$path" ] || [ -L "$root$path" ]; then
        fail "missing: $path"
    elif [ "$(stat -c %a "$root$path")" != "$mode" ]; then
        fail "$path has mode $(stat -c %a "$root$path"), not $mode"
    fi
done <<LAYOUT
/usr/bin/ZelIpSetting 755
/usr/bin/zelctl 755
/usr/bin/zel-virtual-printer 755
/usr/lib/cups/backend/zel-virtual 755
/usr/share/applications/com.velmaro.ZelIpSetting.desktop 644
/usr/share/metainfo/com.velmaro.ZelIpSetting.metainfo.xml 644
/usr/share/bash-completion/completions/zelctl 644
/usr/share/man/man1/ZelIpSetting.1 644
/usr/share/man/man1/zelctl.1 644
/usr/share/man/man1/zel-virtual-printer.1 644
/usr/share/icons/hicolor/scalable/apps/zelipsetting.svg 644
$(for size in "$@"; do echo "/usr/share/icons/hicolor/${size}x${size}/apps/zelipsetting.png 644"; done)
LAYOUT

# Each PNG in the folder of its size.
for png in "$root"/usr/share/icons/hicolor/*x*/apps/zelipsetting.png; do
    [ -f "$png" ] || continue
    folder=$(basename "$(dirname "$(dirname "$png")")")
    size=$(file -b "$png" | grep -oE '[0-9]+ x [0-9]+' | tr -d ' ')
    [ "$size" = "$folder" ] || fail "$png is $size, not $folder"
done

# The printing module, in a folder of its own under the library folder,
# found by the installed program beside itself: with no server at this
# address the module is loaded and says so itself.
module=$(find "$root/usr/lib" -path '*/zelipsetting/spooler.so')
[ -n "$module" ] || fail "missing: the printing module .../zelipsetting/spooler.so"
said=$(CUPS_SERVER=$root/no-server.sock "$root/usr/bin/zelctl" --printer Zel display 2>&1)
case $said in
*"print server at $root/no-server.sock is not running"*) ;;
*) fail "the installed zelctl --printer said: $said" ;;
esac

for program in "$root"/usr/bin/* "$root"/usr/lib/cups/backend/* $module; do
    if readelf -d "$program" | grep -qE '\((RUNPATH|RPATH)\)'; then
        fail "$program keeps a library search path: $(readelf -d "$program" | grep -E 'RUNPATH|RPATH')"
    fi
done

unexpected=$(cd "$root" && find . -type f | sed 's/^\.//' | grep -vE '^/usr/(bin|lib/cups/backend|lib/([^/]+/)?zelipsetting|share/(applications|metainfo|bash-completion/completions|man/man1|icons/hicolor))/')
[ -z "$unexpected" ] || fail "installed where nothing belongs: $unexpected"

echo "$failures failed"
[ $failures -eq 0 ]

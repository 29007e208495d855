#!/bin/bash
# Installs the Debian packages needed to build, run and test ZelIpSetting,
# and those named as arguments.
set -euo pipefail

packages=(
    cmake g++ make pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins
    # the translations: lupdate, lrelease and their CMake functions; Qt's own texts
    qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
    libcups2-dev cups-daemon cups-client
    # CUPS's socket backend, which makes a raw job's copies itself
    cups
    # the port lists; the tests give libudev device trees of their own
    libudev-dev libumockdev-dev umockdev
    libgtest-dev libgmock-dev
    # scripts/shellcheck.sh, which the test command runs
    shellcheck
    # the windows are laid out in dialog units of a real font
    fontconfig fonts-dejavu-core
    # the Japanese window
    fonts-ipafont-gothic
    # scripts/fuzz.sh: libFuzzer and the sanitizer runtimes come with clang's runtime library
    clang libclang-rt-dev
    # the tests of the desktop entry, metainfo, man pages and install layout
    appstream desktop-file-utils groff-base file
    # the end-to-end test of the keyboard and screen reader tasks: a display
    # with a window manager, the accessibility bus, real key events
    xvfb xauth openbox dbus dbus-x11 at-spi2-core python3-pyatspi xdotool
    # what the real screen reader says of the window (its dummy speech module)
    orca speech-dispatcher
    # the Windows window in Japanese and German: Wine takes the user's
    # language from a locale, which the test makes from these sources
    locales
    "$@"
)

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"

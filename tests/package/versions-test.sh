#!/bin/bash
# Checks that the Debian changelog and the AppStream releases name the
# project's version as their newest.
# Usage: versions-test.sh VERSION CHANGELOG METAINFO
set -uo pipefail
version=$1
status=0
changelog=$(sed -n '1s/^[^ ]* (\([^)]*\)).*/\1/p' "$2")
metainfo=$(grep -m1 -oP '<release version="\K[^"]+' "$3")
for found in "debian/changelog:$changelog" "metainfo release:$metainfo"; do
    if [ "${found#*:}" != "$version" ]; then
        echo "${found%%:*} names version \"${found#*:}\", the project is $version"
        status=1
    fi
done
[ $status -eq 0 ] && echo "debian/changelog and metainfo name $version"
exit $status

#!/usr/bin/env bash
# Builds the native configuration and makes the Debian package of zorvik-cal from its install
# rules: dist/zorvik-cal_<version>_amd64.deb.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${ZORVIK_BUILD:-$top/build}
"$top/scripts/build.sh" native
mkdir -p "$top/dist"
cpack -G DEB --config "$build/native/CPackConfig.cmake" -B "$top/dist" >/dev/null
rm -rf "$top/dist/_CPack_Packages"
ls "$top"/dist/zorvik-cal_*.deb

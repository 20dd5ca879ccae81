#!/usr/bin/env bash
# The release for Windows users: builds the 32-bit program as shipped and writes
#   dist/zorvik-<version>-win32.zip   zorvik.exe, zorvik.chm, README.txt, LICENSE.txt
#   dist/SHA256SUMS                   the zip's SHA-256
# The zip is made by CPack from the shipped build's install rules; the same commit gives the same
# bytes, from a clone or from an archive of it, with the commit's time on every entry (or
# SOURCE_DATE_EPOCH's, where it is set): see scripts/source-time.sh.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${ZORVIK_BUILD:-$top/build}
dist=$top/dist

"$top/scripts/setup.sh"
"$top/scripts/build.sh" windows
# Where the 32-bit program is built: see scripts/build.sh.
if [ "$("$top/scripts/windows-arch.sh")" = i686 ]; then
  shipped=$build/windows
else
  shipped=$build/windows-i686
fi

name=$(sed -n 's/^set(CPACK_PACKAGE_FILE_NAME "\(.*\)")$/\1/p' "$shipped/CPackConfig.cmake")
if [ -z "$name" ]; then
  echo "release: no package name in $shipped/CPackConfig.cmake" >&2
  exit 1
fi
rm -rf "$shipped/package"
cpack --config "$shipped/CPackConfig.cmake" -B "$shipped/package" >/dev/null
mkdir -p "$dist"
cp "$shipped/package/$name.zip" "$dist/"
(cd "$dist" && sha256sum "$name.zip" > SHA256SUMS)
echo "$dist/$name.zip"
cat "$dist/SHA256SUMS"

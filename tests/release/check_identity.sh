#!/usr/bin/env bash
# The version information, the manifest and the shared resources of each given zorvik.exe, read
# under Wine by version_info_test; the manifest is then parsed as XML here.
#   check_identity.sh WINE_RUN VERSION_INFO_TEST VERSION SCRATCH_FOLDER ZORVIK_EXE...
set -euo pipefail
wineRun=$1
test=$2
version=$3
scratch=$4
shift 4

mkdir -p "$scratch"
failed=0
for exe in "$@"; do
  echo "== $exe"
  manifest=$scratch/manifest.xml
  rm -f "$manifest"
  ZORVIK_CHECKED_EXE="Z:$exe" ZORVIK_MANIFEST_OUT="Z:$manifest" "$wineRun" "$test" || failed=1
  if [ -f "$manifest" ]; then
    python3 "$(dirname "$0")/check_manifest.py" "$manifest" "$version" || failed=1
  else
    echo "no manifest read from $exe" >&2
    failed=1
  fi
done
exit $failed

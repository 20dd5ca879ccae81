#!/usr/bin/env bash
# Packs this build's release zip with its CPack configuration, unpacks it as a user would into
# "C:\Program Files\Zorvik 1.0" of a fresh Wine prefix, and runs installed_test there.
#   install_test.sh BUILD_FOLDER WINE_RUN INSTALLED_TEST FAKE_HELP_LIBRARY SCRATCH_FOLDER
set -euo pipefail
build=$1
wineRun=$2
test=$3
fakeHelp=$4
scratch=$5

rm -rf "$scratch"
mkdir -p "$scratch"
cpack --config "$build/CPackConfig.cmake" -B "$scratch/package" >/dev/null
zips=("$scratch"/package/zorvik-*.zip)
if [ "${#zips[@]}" != 1 ] || [ ! -f "${zips[0]}" ]; then
  echo "expected one zip from CPack, found: ${zips[*]}" >&2
  exit 1
fi

export ZORVIK_WINEPREFIX=$scratch/prefix
trap 'WINEPREFIX="$ZORVIK_WINEPREFIX" wineserver -k 2>/dev/null || true' EXIT
# The first run creates the prefix.
"$wineRun" cmd /c exit 0
folder="$ZORVIK_WINEPREFIX/drive_c/Program Files/Zorvik 1.0"
mkdir -p "$folder"
unzip -q "${zips[0]}" -d "$folder"
for file in zorvik.exe zorvik.chm zorvik-cal.exe README.txt LICENSE.txt; do
  if [ ! -f "$folder/$file" ]; then
    echo "$file is not in the zip" >&2
    exit 1
  fi
done
# The texts for Windows readers: every line ends in CR LF.
for text in README.txt LICENSE.txt; do
  if [ "$(grep -c -v $'\r$' "$folder/$text")" != 0 ]; then
    echo "$text has lines without CR LF" >&2
    exit 1
  fi
done

ZORVIK_INSTALLED='C:\Program Files\Zorvik 1.0' ZORVIK_FAKE_HELP="Z:${fakeHelp//\//\\}" \
  "$wineRun" "$test"

#!/usr/bin/env bash
# The Windows console program under Wine and the Linux program make the same SVG sheet, byte for
# byte, for the same year and options: every paper and orientation, years at the ends of the
# calendar and of each width of its numbers, with days ringed; to a file and to standard output.
# Usage: same_bytes_test.sh LINUX_PROGRAM WINDOWS_PROGRAM WINE_RUN LEAP_LIST
set -uo pipefail
linux=$1
windows=$2
wineRun=$3
list=$4
if [ ! -x "$linux" ]; then
  echo "FAIL: no Linux zorvik-cal at $linux to compare with (scripts/build.sh native makes it)"
  exit 1
fi
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# The clock stands at 2026-12-12 12:00 UTC, for "today" among the marks.
export ZORVIK_CAL_NOW=1797076800 TZ=UTC0
failures=0
runs=0

compare() {  # name, then the options after YEAR --sheet FILE
  local name=$1; shift
  "$linux" "$@" --sheet "$tmp/linux.svg" --leap-seconds "$list" 2>"$tmp/linux.err"
  local linuxStatus=$?
  "$wineRun" "$windows" "$@" --sheet "Z:$tmp/windows.svg" --leap-seconds "Z:$list" 2>"$tmp/windows.err"
  local windowsStatus=$?
  runs=$((runs + 1))
  if [ "$linuxStatus" != 0 ] || [ "$windowsStatus" != 0 ]; then
    echo "FAIL: $name: exit status $linuxStatus (Linux), $windowsStatus (Windows)"
    cat "$tmp/linux.err" "$tmp/windows.err"
    failures=$((failures + 1))
  elif ! cmp "$tmp/linux.svg" "$tmp/windows.svg"; then
    echo "FAIL: $name: the SVG differs"
    diff "$tmp/linux.svg" "$tmp/windows.svg" | head -n 6
    failures=$((failures + 1))
  fi
  rm -f "$tmp/linux.svg" "$tmp/windows.svg"
}

for year in 1 1857 1979 1980 2026 2132 3897 4596 9999; do
  for paper in a4 letter; do
    compare "$year $paper" "$year" --paper "$paper"
    compare "$year $paper landscape" "$year" --paper "$paper" --landscape
  done
done
compare "marks" 2024 --mark 2024-01-01 --mark 2024-02-29 --mark 2024-12-31 --paper letter --landscape
compare "today" --mark today

# Standard output: the same bytes, with no CR before each LF on Windows.
"$linux" 2026 --sheet - --sheet-format svg --leap-seconds "$list" >"$tmp/linux.svg"
"$wineRun" "$windows" 2026 --sheet - --sheet-format svg --leap-seconds "Z:$list" >"$tmp/windows.svg"
runs=$((runs + 1))
cmp "$tmp/linux.svg" "$tmp/windows.svg" || { echo "FAIL: standard output: the SVG differs"; failures=$((failures + 1)); }

echo "$runs sheets compared"
if [ "$failures" != 0 ]; then
  echo "$failures failure(s)"
  exit 1
fi
echo "the same bytes from both programs"

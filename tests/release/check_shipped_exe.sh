#!/usr/bin/env bash
# The shipped 32-bit zorvik.exe: at most 64 KiB, a 32-bit GUI program, no time stamp in its
# header, and imports from the system's KERNEL32, USER32, GDI32, ADVAPI32 and msvcrt only.
#   check_shipped_exe.sh OBJDUMP ZORVIK_EXE
set -euo pipefail
objdump=$1
exe=$2
limit=65536
allowed="ADVAPI32.DLL GDI32.DLL KERNEL32.DLL MSVCRT.DLL USER32.DLL"

if [ ! -f "$exe" ]; then
  echo "no $exe: build the 32-bit program first (scripts/build.sh windows)" >&2
  exit 1
fi
headers=$("$objdump" -p "$exe")
failed=0
size=$(stat -c %s "$exe")
echo "size: $size bytes (at most $limit)"
if [ "$size" -gt "$limit" ]; then
  echo "TOO BIG: $exe is $size bytes" >&2
  failed=1
fi
if ! grep -q "file format pei-i386" <<<"$headers"; then
  echo "NOT 32-BIT: $exe" >&2
  failed=1
fi
if ! grep -qE "^Subsystem[[:space:]]+0*2[[:space:]]" <<<"$headers"; then
  echo "NOT A GUI PROGRAM: $exe" >&2
  failed=1
fi
stamp=$(awk -F'\t+' '/^Time\/Date/ {print $2}' <<<"$headers")
if [ "$stamp" != "Thu Jan  1 00:00:00 1970" ]; then
  echo "TIME STAMP in the header: $stamp" >&2
  failed=1
fi
imports=$(awk '/DLL Name:/ {print toupper($3)}' <<<"$headers" | LC_ALL=C sort | tr '\n' ' ')
echo "imports: $imports"
if [ "$imports" != "$allowed " ]; then
  echo "IMPORTS: expected exactly $allowed" >&2
  failed=1
fi
exit $failed

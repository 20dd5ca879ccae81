#!/usr/bin/env bash
# Builds what the release zip holds twice, in two fresh folders one after the other, and checks
# that zorvik.exe, zorvik-cal.exe, zorvik.chm and the zip come out byte for byte the same, with neither folder's
# path in them, and that every entry of the zip bears the sources' time (scripts/source-time.sh).
#   reproducible.sh SOURCE_FOLDER SCRATCH_FOLDER
set -euo pipefail
top=$1
scratch=$2

rm -rf "$scratch"
mkdir -p "$scratch"
# Different lengths, so that a path in a file would also shift what follows it.
builds=("$scratch/first" "$scratch/the-second-build")
for dir in "${builds[@]}"; do
  cmake -S "$top" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw.cmake" -DZORVIK_WINDOWS_ARCH=i686 \
        -DZORVIK_TESTS=OFF >/dev/null
  cmake --build "$dir" >/dev/null
  cpack --config "$dir/CPackConfig.cmake" -B "$dir/package" >/dev/null
done

failed=0
first=${builds[0]}
second=${builds[1]}
zip=$(cd "$first/package" && ls zorvik-*-win32.zip)
pairs=("$first/zorvik.exe" "$second/zorvik.exe"
       "$first/zorvik-cal/zorvik-cal.exe" "$second/zorvik-cal/zorvik-cal.exe"
       "$first/zorvik.chm" "$second/zorvik.chm"
       "$first/package/$zip" "$second/package/$zip")
for ((i = 0; i < ${#pairs[@]}; i += 2)); do
  a=${pairs[i]}
  b=${pairs[i + 1]}
  if cmp -s "$a" "$b"; then
    echo "same: $(sha256sum "$a" | cut -d' ' -f1)  ${a#"$first"/}"
  else
    echo "DIFFERENT: $a and $b differ in $(cmp -l "$a" "$b" | wc -l) bytes" >&2
    failed=1
  fi
  for path in "$first" "$second" "$top"; do
    if grep -q -a -F "$path" "$a" "$b"; then
      echo "BUILD PATH: $path is written in ${a##*/}" >&2
      failed=1
    fi
  done
done
# Where the time comes from (git, or an archive's sources without it) is source_time_test's.
epoch=$(bash "$top/scripts/source-time.sh" "$top")
expected=$(date -u -d "@$epoch" +%Y%m%d.%H%M%S)
times=$(TZ=UTC unzip -Z -T "$first/package/$zip" | awk '$1 ~ /^[-d]r/ {print $7}' | sort -u)
if [ "$times" != "$expected" ]; then
  echo "ENTRY TIMES: $(echo $times), not the sources' $expected" >&2
  failed=1
fi
exit $failed

#!/usr/bin/env bash
# Runs the fuzz targets for as long as one asks, one after the other, each from the corpus kept
# from earlier runs together with its seeds.
# Usage: scripts/fuzz.sh SECONDS [TARGET...]
#   TARGET: line, template, leap_list, command_line, parse (default: all five, SECONDS each)
# Under $ZORVIK_BUILD (default ./build), outside the repository:
#   fuzz-corpus/TARGET/   the corpus it grows; the seeds in tests/fuzz/TARGET/ are read beside it
#   fuzz-crashes/TARGET/  each input that crashed, hung or failed a check (crash-*, timeout-*, ...)
#   fuzz-logs/TARGET.log  libFuzzer's log of the last run, its figures at the end
# Exit status 1 when a target found something: replay it with
#   build/sanitize/tests/fuzz/TARGET_fuzz build/fuzz-crashes/TARGET/crash-...
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${ZORVIK_BUILD:-$top/build}
all=(line template leap_list command_line parse)

usage() {
  echo "usage: scripts/fuzz.sh SECONDS [TARGET...]   (targets: ${all[*]})" >&2
  exit 2
}
[ $# -ge 1 ] && [[ $1 =~ ^[1-9][0-9]*$ ]] || usage
seconds=$1
shift
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=("${all[@]}")
for t in "${targets[@]}"; do
  [[ " ${all[*]} " == *" $t "* ]] || usage
done

"$top/scripts/setup.sh"
"$top/scripts/build.sh" sanitize >/dev/null

mkdir -p "$build/fuzz-logs"
status=0
for t in "${targets[@]}"; do
  log=$build/fuzz-logs/$t.log
  echo "== $t for $seconds s (log: $log)"
  if ! bash "$top/tests/fuzz/run_target.sh" "$build/sanitize/tests/fuzz/${t}_fuzz" "$seconds" \
      "$top/tests/fuzz/$t" "$build/fuzz-crashes/$t" "$build/fuzz-corpus/$t" >"$log" 2>&1; then
    status=1
    grep -E "^SUMMARY|Test unit written" "$log" || tail -5 "$log"
  fi
  grep -E "DONE|^stat::number_of_executed_units|^stat::peak_rss_mb" "$log" || true
  echo "corpus: $(find "$build/fuzz-corpus/$t" -type f | wc -l) inputs kept"
done
exit $status

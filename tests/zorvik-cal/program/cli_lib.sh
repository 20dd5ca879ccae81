#!/usr/bin/env bash
# What the scripts that drive the real zorvik-cal from outside share; sourced after
#   fixtures=FIXTURE_DIR program=PROGRAM emulator=EMULATOR (empty natively)
set -uo pipefail
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0

# The clock stands at 2026-12-12 12:00 UTC: the same date in every time zone the host may have.
export ZORVIK_CAL_NOW=1797076800 TZ=UTC0
unset NO_COLOR

# Windows sees the host's files on drive Z:.
host_file() {
  case $program in
    *.exe) echo "Z:$1" ;;
    *) echo "$1" ;;
  esac
}
fixture() { host_file "$fixtures/$1"; }

# cal ARGS...: runs the program with stdin from $tmp/in (if any); $tmp/out, $tmp/err, $status.
cal() {
  local input=/dev/null
  [ -f "$tmp/in" ] && input=$tmp/in
  ${emulator:+"$emulator"} "$program" "$@" <"$input" >"$tmp/out.raw" 2>"$tmp/err.raw"
  status=$?
  tr -d '\r' <"$tmp/out.raw" >"$tmp/out"
  tr -d '\r' <"$tmp/err.raw" >"$tmp/err"
}

fail() {
  echo "FAIL: $*"
  echo "--- stdout"; cat "$tmp/out"; echo "--- stderr"; cat "$tmp/err"
  failures=$((failures + 1))
}

expect_status() { [ "$status" = "$1" ] || fail "$2: exit status $status, expected $1"; }
expect_out() { diff -u <(printf '%s' "$1") "$tmp/out" >/dev/null || { diff -u <(printf '%s' "$1") "$tmp/out"; fail "$2: stdout"; }; }
expect_err_line() { grep -qxF -- "$1" "$tmp/err" || fail "$2: stderr lacks: $1"; }
expect_err_count() {
  local n; n=$(grep -cF -- "$1" "$tmp/err")
  [ "$n" = "$2" ] || fail "$3: '$1' on stderr $n times, expected $2"
}

# Ends the script: its status says whether every check passed.
finish() {
  if [ "$failures" != 0 ]; then
    echo "$failures failure(s)"
    exit 1
  fi
  echo "all passed"
}

#!/usr/bin/env bash
# Drives the real zorvik-cal from outside on FROM..TO ranges: their lines against the oracle, the
# errors (each names its range, the other inputs are still converted), ranges on standard input,
# JSON and the block, and a range far too long to keep that streams out at once.
# Usage: cli_ranges_test.sh FIXTURE_DIR PROGRAM [EMULATOR]   (EMULATOR: the Windows build's wine-run.sh)
set -uo pipefail
fixtures=$1
program=$2
emulator=${3:-}
# shellcheck source=cli_lib.sh
source "$(dirname "$0")/cli_lib.sh"
list=$(fixture leap-expired.list)

echo "== ranges of dates and instants against the oracle"
python3 "$fixtures/range_oracle_check.py" "$program" $emulator || fail "range oracle"

echo "== bad ranges name themselves; the other inputs are still converted"
cal 2026-001..2026-002 2026-005..2026-001 2026-12-12T01:00Z..2026-12-12T00:00Z 2026-001..2026-13-01 2026-001.. \
    2026-001..2026-002 2026-12-12 --step 12h --format '{doy}' --leap-seconds "$list"
expect_status 1 "bad ranges"
expect_out $'\n\n\n\n\n\n346\n' "bad ranges"
expect_err_line "zorvik-cal: 2026-001..2026-002: --step 12h does not divide a range of dates into whole days" "bad ranges"
expect_err_line "zorvik-cal: 2026-12-12T01:00Z..2026-12-12T00:00Z: the end lies before the start" "bad ranges"
expect_err_line "zorvik-cal: 2026-001..2026-13-01: 2026-13-01: month must be 01 to 12" "bad ranges"
expect_err_line "zorvik-cal: 2026-001..: a range is FROM..TO, with both ends" "bad ranges"
cal 2026-005..2026-001 --format '{doy}'
expect_err_line "zorvik-cal: 2026-005..2026-001: the end lies before the start" "dates backwards"
cal '1971-12-31..1972-01-01T00:00Z' --scale TAI --format '{iso}' --leap-seconds "$list"
expect_status 1 "a date before 1972 in TAI"
expect_err_line "zorvik-cal: 1971-12-31..1972-01-01T00:00Z: no TAI before 1972: TAI-UTC begins on 1972-01-01" "a date before 1972 in TAI"
# The first day's 00:00:00 GLONASST is 0000-12-31T21:00:00Z: no instant of the calendar.
cal 0001-01-01..0001-01-01T05:00Z 0001-01-02..0001-01-02T01:00 --scale GLONASST --step 1h --format '{iso} {year}' \
    --leap-seconds "$list"
expect_status 1 "the first day in GLONASST"
expect_out $'\n0001-01-02T00:00:00 1\n0001-01-02T01:00:00 1\n0001-01-02T02:00:00 1\n0001-01-02T03:00:00 1\n0001-01-02T04:00:00 1\n' \
  "the first day in GLONASST"
expect_err_line "zorvik-cal: 0001-01-01..0001-01-01T05:00Z: 0001-01-01T00:00:00 GLONASST: before 0001-01-01" \
  "the first day in GLONASST"

for step in 0d 0s 0.0000001s 5x 15 1.5h -1d d ''; do
  cal 2026-001..2026-003 2026-12-12 --step "$step" --format '{doy}'
  expect_status 1 "--step '$step'"
  expect_out $'\n346\n' "--step '$step'"
  [ "$(grep -c "^zorvik-cal: 2026-001..2026-003: --step $step: " "$tmp/err")" = 1 ] || fail "--step '$step': the message"
done
cal 2026-001..2026-003 --step 0d --format '{doy}'
expect_err_line "zorvik-cal: 2026-001..2026-003: --step 0d: the step must not be zero" "zero step"
# A step as long as a line is cut in the range's message, which still says what is wrong with it.
huge=$(printf '1%0600d' 0)
cal 2026-001..2026-003 --step "${huge}s" --format '{doy}'
expect_err_line "zorvik-cal: 2026-001..2026-003: --step ${huge:0:100}... (602 bytes): the step is longer than 10000 years" \
  "a long step"
second=$(printf '%0600d' 1)
cal 2026-001..2026-003 --step "${second}s" --format '{doy}'
expect_err_line "zorvik-cal: 2026-001..2026-003: --step ${second:0:100}... (601 bytes) does not divide a range of dates into whole days" \
  "a long step of one second"
cal 2026-12-12 --step "${huge}s" --format '{doy}'
expect_err_line "zorvik-cal: --step ${huge:0:100}... (602 bytes): the step is longer than 10000 years" \
  "a long step without a range"
cal 2026-12-12 --step 5x --format '{doy}'
expect_status 1 "a bad step without a range"
expect_out $'346\n' "a bad step without a range"
expect_err_line "zorvik-cal: --step 5x: not a step: a whole number and a unit s, m, h, d or w (seconds may have a fraction), like 15m or 1d" "a bad step without a range"

echo "== ranges on standard input, among other lines"
printf '2026-12-12\n2026-001..2026-003\n2026-003..2026-001\n 2026-12-12T00:00Z .. 2026-12-12T00:02Z \n' >"$tmp/in"
cal - --step 1m --format '{doy} {hour:02}{minute:02}' --leap-seconds "$list"
rm -f "$tmp/in"
expect_status 1 "stdin"
expect_out $'346 0000\n\n\n346 0000\n346 0001\n346 0002\n' "stdin"
expect_err_line "zorvik-cal: line 2: 2026-001..2026-003: --step 1m does not divide a range of dates into whole days" "stdin"
expect_err_line "zorvik-cal: line 3: 2026-003..2026-001: --step 1m does not divide a range of dates into whole days" "stdin"
printf '2026-001..2026-003\n' >"$tmp/in"
cal - --format '{doy}'
rm -f "$tmp/in"
expect_out $'1\n2\n3\n' "stdin: the default step is a day"

echo "== JSON and the block name each element as an input would"
cal 2026-12-12T00:00Z..2026-12-12T00:30Z --step 15m --scale GPST --json --leap-seconds "$list"
python3 - "$tmp/out" <<'PY' || fail "json range"
import json, sys
lines = [json.loads(l) for l in open(sys.argv[1])]
assert [l["input"] for l in lines] == ["2026-12-12T00:00:18 GPST", "2026-12-12T00:15:18 GPST",
                                       "2026-12-12T00:30:18 GPST"], lines
assert [l["utc"] for l in lines] == ["2026-12-12T00:00:00Z", "2026-12-12T00:15:00Z", "2026-12-12T00:30:00Z"], lines
PY
cal 2026-001..2026-002 --json
expect_out '{"input":"2026-01-01","date":"2026-01-01","weekday":"Thursday","doy":1,"mjd":61041,"jd":2461041.5,"gps_week":2399,"gps_week10":351,"gps_day":4,"iso_week":"2026-W01-4","gal_week":1375,"bds_week":1043}
{"input":"2026-01-02","date":"2026-01-02","weekday":"Friday","doy":2,"mjd":61042,"jd":2461042.5,"gps_week":2399,"gps_week10":351,"gps_day":5,"iso_week":"2026-W01-5","gal_week":1375,"bds_week":1043}
' "json dates"
cal 2026-12-12T00:00Z..2026-12-12T00:00:01Z --step 1s --leap-seconds "$list"
[ "$(grep -c '^2026-12-12T00:00:0[01]Z$' "$tmp/out")" = 2 ] || fail "block range: a block per second, named by it"

echo "== a range of 315 billion seconds starts printing at once and stops when the reader does"
timeout 120 ${emulator:+"$emulator"} "$program" 0001-01-01T00:00Z..9999-12-31T23:59:59Z --step 1s \
  --format '{year:04}-{doy:03} {hour:02}:{minute:02}:{second:02}' 2>"$tmp/err" | head -n 3 | tr -d '\r' >"$tmp/out"
status=${PIPESTATUS[0]}
expect_out $'0001-001 00:00:00\n0001-001 00:00:01\n0001-001 00:00:02\n' "endless range"
[ "$status" != 124 ] || fail "endless range: still running when its reader had gone"

if [ -z "$emulator" ]; then
  echo "== resident memory does not grow with the range"
  # GNU time starts the program from its own small process and reports the program's peak.
  peak() {
    /usr/bin/time -f %M "$program" "2026-001T00:00Z..2026-$1T23:59:59Z" --step 1s \
      --format '{year}{doy:03}{hour:02}{minute:02}{second:02}' 2>&1 >/dev/null | tail -n 1
  }
  day=$(peak 001)
  month=$(peak 030)
  [ "$((month - day))" -lt 1024 ] || fail "flat memory: $day KiB for a day, $month KiB for 30 days"
fi

finish

#!/usr/bin/env bash
# Drives the real zorvik-cal from outside on times of day and time scales: the date-time forms,
# --scale, the JSON keys of instants against the oracle, the block, the new template fields, and
# the errors, which name their input while the others are still converted.
# Usage: cli_times_test.sh FIXTURE_DIR PROGRAM [EMULATOR]   (EMULATOR: the Windows build's wine-run.sh)
set -uo pipefail
fixtures=$1
program=$2
emulator=${3:-}
# shellcheck source=cli_lib.sh
source "$(dirname "$0")/cli_lib.sh"
list=$(fixture leap-expired.list)

echo "== JSON of instants in four scales, from the arguments and from standard input, against the oracle"
python3 "$fixtures/json_oracle_check.py" "$program" $emulator || fail "json oracle"

echo "== an MJD with six decimals never names the next day"
cal --json gpst:1930:16.999999 --leap-seconds "$list"
python3 - "$tmp/out" <<'PY' || fail "mjd cut"
import json, sys
line = json.loads(open(sys.argv[1]).read())
assert line["date"] == "2016-12-31" and line["mjd"] == 57753.999999 and line["jd"] == 2457754.499999, line
PY
cal 2026-12-12T23:59:59.999999Z --format '{mjd} {jd} {decyear}' --leap-seconds "$list"
expect_out $'61386.999999 2461387.499999 2026.947945\n' "mjd cut: the last microsecond of a day"

echo "== file names from date-times, in the scale of the run"
cal '2026-12-12 13:45:00.125' --format '{year}{doy:03}{hour:02}{minute:02} {session}{quarter} {sec:02} {sod} {sinex} {iso}' --leap-seconds "$list"
expect_status 0 "utc fields"
expect_out $'20263461345 n45 00.125 49500.125 2026:346:49500 2026-12-12T13:45:00.125Z\n' "utc fields"
cal 2026-12-12T13:45:00Z --scale GPST --format '{year}{doy:03}{hour:02}{minute:02}{second:02} {iso} {tai_utc}' --leap-seconds "$list"
expect_out $'2026346134518 2026-12-12T13:45:18 37\n' "gpst fields"
cal '2026 12 12 13 45  0.0000000' --scale GPST --format '{iso} {sec}' --leap-seconds "$list"
expect_out $'2026-12-12T13:45:00.000000 0.000000\n' "a RINEX epoch is read in --scale"
cal '2026 12 12 13 45  0.0000000' --format '{iso} {unix}' --leap-seconds "$list"
expect_out $'2026-12-12T13:45:00.000000Z 1797083100\n' "a RINEX epoch is UTC by default"

echo "== the labelled block shows the scale of the run"
cal 2026-12-12T13:45Z --scale TT --leap-seconds "$list"
expect_status 0 "block"
expect_out "2026-12-12T13:45Z
  Date          2026-12-12 Saturday
  UTC           2026-12-12T13:45:00Z
  TT            2026-12-12T13:46:09.184
  Unix time     1797083100
  GPS-UTC       18 s
  Leap seconds  expired on 2026-06-28
  Day of year   346
  MJD           61386.573717
  JD            2461387.073717
  GPS week      2448 (10-bit 400), day 6, 567918 s of week
  ISO week      2026-W50-6
  Galileo week  1424
  BeiDou week   1092
" "block in TT"

echo "== bad date-times name their input; the others are still converted"
cal 2026-12-12T13:45Z 2026-12-31T23:59:60Z 2026-12-12T24:00Z '1970-01-01T00:00 TAI' 1970-01-01T00:00Z \
    2026-W50-6 --scale GPST --format '{iso}' --leap-seconds "$list"
expect_status 1 "bad date-times"
expect_out $'2026-12-12T13:45:18\n\n\n\n\n2026-12-12T00:00:00\n' "bad date-times"
expect_err_line "zorvik-cal: 2026-12-31T23:59:60Z: no leap second ends 2026-12-31 UTC in the leap-second list in use" "bad date-times"
expect_err_line "zorvik-cal: 2026-12-12T24:00Z: hour must be 00 to 23 (24:00 is 00:00 of the next day)" "bad date-times"
expect_err_line "zorvik-cal: 1970-01-01T00:00 TAI: no TAI before 1972: TAI-UTC begins on 1972-01-01" "bad date-times"
expect_err_line "zorvik-cal: 1970-01-01T00:00Z: no GPST before 1972: TAI-UTC begins on 1972-01-01" "bad date-times"
[ "$(grep -c '^zorvik-cal: [^w]' "$tmp/err")" = 4 ] || fail "bad date-times: one message each"
cal --json '2016-12-31T23:59:60 TAI' --leap-seconds "$list"
expect_status 1 "json error"
expect_out $'{"input":"2016-12-31T23:59:60 TAI","error":"TAI has no leap seconds: second must be 00 to 59"}\n' "json error"

echo "== the list in use decides where 23:59:60 is"
cal 2026-06-30T23:59:60Z --format '{iso} {tai_utc}' --leap-seconds "$(fixture leap-2036.list)"
expect_out $'2026-06-30T23:59:60Z 37\n' "a leap second of the list read"
cal 2026-06-30T23:59:60Z --format '{iso}' --leap-seconds "$list"
expect_status 1 "not in the built-in list"

echo "== {tai_utc} asks the list for dates too; other dates never do"
cal 2026-07-01 2026-06-30 --format '{tai_utc}' --leap-seconds "$(fixture leap-2036.list)"
expect_out $'38\n37\n' "dates' TAI-UTC from the list read"
cal 2026-07-01 --format '{iso} {session}{quarter}' --leap-seconds "$(fixture leap-broken.list)"
expect_out $'2026-07-01T00:00:00Z 000\n' "dates without {tai_utc}"
[ ! -s "$tmp/err" ] || fail "dates without {tai_utc} never read the list"

echo "== usage errors"
for args in "--scale gpsx now" "--scale GPS now" "--scale"; do
  # shellcheck disable=SC2086
  cal $args
  expect_status 2 "usage error: $args"
done

finish

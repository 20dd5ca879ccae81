#!/usr/bin/env bash
# Drives the real zorvik-cal from outside on the astronomers' scales, inputs and fields: published
# values, decimals as far as a microsecond goes, UT1 from an IERS file and the warning without
# one, the astronomers' JSON keys only where the run asks for them, and every key against astropy.
# Usage: cli_astro_test.sh FIXTURE_DIR PROGRAM [EMULATOR]   (EMULATOR: the Windows build's wine-run.sh)
set -uo pipefail
fixtures=$1
program=$2
emulator=${3:-}
# shellcheck source=cli_lib.sh
source "$(dirname "$0")/cli_lib.sh"
list=$(fixture leap-2026-06-28.list)   # the whole history, expired on 2026-06-28
iers=$(cd "$fixtures/../../calendar/iers" && pwd)
finals=$(host_file "$iers/finals2000A.all")
c04=$(host_file "$iers/eopc04_14.62-now")
warning="zorvik-cal: warning: UT1-UTC (up to 0.9 s) is not applied: UT1 is taken as UTC (give --iers FILE)"

echo "== published values: J2000.0 is JD 2451545.0 TT and 2000-01-01T11:58:55.816 UTC"
cal J2000.0 'jd:2451545.0 TT' 'mjd:51544.5 TT' J2000 --format '{iso} {jepoch}' --leap-seconds "$list"
expect_status 0 "J2000.0"
expect_out $'2000-01-01T11:58:55.816Z J2000.000000\n2000-01-01T11:58:55.816Z J2000.000000
2000-01-01T11:58:55.816Z J2000.000000\n2000-01-01T11:58:55.816Z J2000.000000\n' "J2000.0 in UTC"
cal J2000.0 --scale TT --format '{iso} {jd:.9} {mjd:.10}' --leap-seconds "$list"
expect_out $'2000-01-01T12:00:00 2451545.000000000 51544.5000000000\n' "J2000.0 in TT"
cal 'J2000.0' --scale TAI --format '{iso}' --leap-seconds "$list"
expect_out $'2000-01-01T11:59:27.816\n' "TT - TAI = 32.184 s"
# The issue's example, and B1900.0 (JD 2415020.31352 TT) before TT has labels here.
cal 2026-12-12T13:45Z --format '{jepoch} {bepoch}' --leap-seconds "$list"
expect_out $'J2026.946129 B2026.947982\n' "epochs of 2026-12-12T13:45Z"
cal B1950.0 --format '{iso}' --leap-seconds "$list"
expect_status 1 "B1950.0"
expect_err_line "zorvik-cal: B1950.0: no TT before 1972: TAI-UTC begins on 1972-01-01" "B1950.0"

echo "== decimals: exact digits from the microseconds, cut; none past what a microsecond holds"
# 13:45:00.000864 TT is 49500000864/86400000000 = 0.5729166766666... of the day.
cal '2026-12-12T13:45:00.000864 TT' --scale TT --format '{mjd:.10} {jd:.10} {mjd:.3} {sec:.3} {unix:.1}' \
    --leap-seconds "$list"
expect_out $'61386.5729166766 2461387.0729166766 61386.572 0.000 1797083030.8\n' "day counts to ten decimals"
cal 2026-12-31T23:59:59.999999Z --format '{jd:.10} {decyear:.13}' --leap-seconds "$list"
# 86399999999/86400000000 of a day and 31535999999999/31536000000000 of the year, both cut.
expect_out $'2461406.4999999999 2026.9999999999999\n' "never the next day or year"
for spec in 'jd:.11' 'mjd:.11' 'sec:.7' 'decyear:.14' 'era:.9' 'gmst_h:.10' 'gmst:.7' 'jepoch:.14'; do
  cal now --format "{$spec}" --leap-seconds "$list"
  expect_status 2 "{$spec}"
  grep -q "as far as a microsecond goes" "$tmp/err" || fail "{$spec}: the refusal says why"
  [ ! -s "$tmp/out" ] || fail "{$spec}: nothing on stdout"
done
cal now --format '{doy:.2}' --leap-seconds "$list"
expect_status 2 "{doy:.2}"
expect_err_line "zorvik-cal: --format: {doy:.2}: doy takes no decimals (see --help)" "{doy:.2}"

echo "== scales: words after instants and day counts, --scale, the same instant every way"
cal '2026-12-12T06:00 TDB' 'mjd:61386.25 TDB' 'jd:2461386.75 TDB' '2026-12-12T06:00:00.0000' --scale TDB \
    --format '{iso} {unix:.6}' --leap-seconds "$list"
expect_status 0 "TDB inputs"
first=$(sed -n 1p "$tmp/out")
[ "$(sed -n 2p "$tmp/out")" = "$first" ] && [ "$(sed -n 3p "$tmp/out")" = "$first" ] ||
  fail "TDB: a date-time, an MJD and a JD with the scale word name one instant"
# astropy: 2026-12-12T06:00:00 TDB is 05:58:50.816629 UTC.
[ "$first" = "2026-12-12T06:00:00 1797055130.816629" ] || fail "TDB: 06:00 TDB is 05:58:50.816629 UTC"
cal 2026-12-12T13:45Z --scale TCB --format '{iso}' --leap-seconds "$list"
expect_out $'2026-12-12T13:46:33.622092\n' "TCB"
cal '2016-12-31T23:59:60 TDB' '1971-12-31T23:00 TCG' 'mjd:61386 XYZ' --format '{iso}' --leap-seconds "$list"
expect_status 1 "bad scale inputs"
expect_err_line "zorvik-cal: 2016-12-31T23:59:60 TDB: TDB has no leap seconds: second must be 00 to 59" "TDB :60"
expect_err_line "zorvik-cal: 1971-12-31T23:00 TCG: no TCG before 1972: TAI-UTC begins on 1972-01-01" "TCG 1971"
expect_err_line "zorvik-cal: mjd:61386 XYZ: XYZ is not a time scale (scales: UTC TAI TT GPST GST BDT GLONASST TDB TCG TCB UT1)" "XYZ"

echo "== UT1: taken as UTC with one warning, or from an IERS file; across its leap second"
cal 2026-12-12T13:45Z 2026-12-13T13:45Z --format '{gmst} {gast} {era}' --leap-seconds "$list"
expect_status 0 "gmst without --iers"
expect_err_count "UT1-UTC (up to 0.9 s) is not applied" 1 "one warning for two instants"
expect_err_line "$warning" "the warning"
cal 2026-12-12T13:45Z --format '{iso} {jd:.9}' --leap-seconds "$list"
expect_err_count "UT1-UTC" 0 "no warning where nothing uses UT1"
cal '2016-12-31T12:00 UT1' --format '{iso}' --leap-seconds "$list"
expect_err_count "UT1-UTC (up to 0.9 s) is not applied" 1 "a UT1 input without --iers"
cal --scale UT1 --iers "$c04" 2016-12-31T23:59:59.5Z..2017-01-01T00:00:01.5Z --step 1s --format '{iso}' \
    --leap-seconds "$list"
expect_status 0 "UT1 range"
expect_out $'2016-12-31T23:59:59.091298\n2017-01-01T00:00:00.091298\n2017-01-01T00:00:01.091298
2017-01-01T00:00:02.091298\n' "UT1 goes on through UTC's leap second"
expect_err_count "UT1-UTC" 0 "no warning within the file's days"
cal 2016-12-31T23:59:60.5Z 2030-01-01T00:00Z --iers "$finals" --json --leap-seconds "$list"
expect_status 0 "--iers json"
python3 - "$tmp/out" <<'PY' || fail "dut1"
import json, sys
inside, outside = [json.loads(line) for line in open(sys.argv[1])]
assert inside["dut1"] == -0.408719 and inside["ut1"] == "2017-01-01T00:00:00.091281", inside
assert outside["dut1"] is None and outside["ut1"] == "2030-01-01T00:00:00", outside
PY
expect_err_line "zorvik-cal: warning: UT1-UTC (up to 0.9 s) is not applied outside the days of $finals (2016-12-28 to 2017-01-04): UT1 is taken as UTC there" "outside the file's days"

echo "== a bad --iers file is named, exit 2, and nothing else is written"
for bad in "$(host_file "$tmp/none.all")" "$list" "$(fixture leap-broken.list)" "$(fixture december-2026.txt)"; do
  cal now 2026-12-12 --iers "$bad" --leap-seconds "$list"
  expect_status 2 "--iers $bad"
  grep -q "^zorvik-cal: --iers $bad: " "$tmp/err" || fail "--iers $bad: named in the message"
  [ ! -s "$tmp/out" ] || fail "--iers $bad: nothing on stdout"
done
printf '%s\n' '161231 57753.00 I  0.081226 0.000089  0.263058 0.000086  I-0.4077642 0.0000097' \
              '17 1 2 57755.00 I  0.080351 0.000089  0.263152 0.000088  I 0.5912813 0.0000098' >"$tmp/gap.all"
cal now --iers "$(host_file "$tmp/gap.all")" --leap-seconds "$list"
expect_err_line "zorvik-cal: --iers $(host_file "$tmp/gap.all"): line 2: not the day after the line before" "a day missing"

echo "== sidereal times at a longitude; the local fields need one"
cal 2026-12-12T13:45Z --longitude -70.4048 --format '{gmst} {lmst} {gmst_h:.9} {lmst_h:.9}' --leap-seconds "$list"
# astropy: GMST 19.168258598 h; LMST = GMST + longitude / 15.
expect_out $'19:10:05.7310 14:28:28.5790 19.168258598 14.474605264\n' "LMST = GMST + longitude / 15"
cal 2026-12-12T13:45Z --format '{lmst}' --leap-seconds "$list"
expect_status 2 "{lmst} without --longitude"
expect_err_line "zorvik-cal: --format: {lmst} needs --longitude DEG (see --help)" "{lmst}"
cal now --longitude 400
expect_status 2 "--longitude 400"

echo "== TDB, TCG and TCB in every instant's JSON; UT1, rotation and epochs when the run asks for them"
cal 2026-12-12T13:45Z --json --leap-seconds "$list"
python3 - "$tmp/out" <<'PY' || fail "plain --json: TDB, TCG and TCB, and no UT1"
import json, sys
instant = json.loads(open(sys.argv[1]).read())
keys = list(instant)
assert keys[keys.index("glonasst") + 1:keys.index("glonasst") + 4] == ["tdb", "tcg", "tcb"], keys
assert instant["tdb"] == "2026-12-12T13:46:09.18338" and instant["tcb"] == "2026-12-12T13:46:33.622092", instant
assert not {"ut1", "dut1", "era_deg", "gmst_h", "jyear"} & set(keys), keys
PY
expect_err_count "UT1" 0 "plain --json: no UT1 warning"
cal 2026-12-12T13:45Z 2026-12-12 --json --scale TDB --leap-seconds "$list"
python3 - "$tmp/out" <<'PY' || fail "astronomers' keys"
import json, sys
instant, date = [json.loads(line) for line in open(sys.argv[1])]
keys = list(instant)
assert keys[keys.index("glonasst") + 1:keys.index("glonasst") + 4] == ["tdb", "tcg", "tcb"], keys
assert keys[keys.index("tai_utc") + 1:] == ["ut1", "dut1", "era_deg", "gmst_h", "gast_h", "jyear", "byear"], keys
assert instant["tdb"] == "2026-12-12T13:46:09.18338" and instant["dut1"] is None, instant
assert "tdb" not in date and "jyear" not in date, date
PY
# The scales, angles and epochs as astropy has them (TDB 13:46:09.183380, TCG 13:46:10.282470,
# TCB 13:46:33.622092, ERA 287.178625, GMST 19:10:05.7310, GAST 19:10:06.3203 ...).
cal 2026-12-12T13:45Z --scale TDB --longitude -70.4048 --leap-seconds "$list"
expect_out "2026-12-12T13:45Z
  Date          2026-12-12 Saturday
  UTC           2026-12-12T13:45:00Z
  TDB           2026-12-12T13:46:09.18338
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
  TCG           2026-12-12T13:46:10.28247
  TCB           2026-12-12T13:46:33.622092
  UT1           2026-12-12T13:45:00
  UT1-UTC       not applied: UT1 taken as UTC
  ERA           287.178625 deg
  GMST          19:10:05.7310
  GAST          19:10:06.3203
  LMST          14:28:28.5790
  LAST          14:28:29.1683
  Epochs        J2026.946129 B2026.947982
" "block with the astronomers' lines"

echo "== every astronomers' key against astropy"
/usr/bin/python3 "$fixtures/astro_json_oracle_check.py" "$program" "$iers/finals2000A.all" $emulator ||
  fail "astropy oracle"

finish

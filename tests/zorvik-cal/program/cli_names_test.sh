#!/usr/bin/env bash
# Drives the real zorvik-cal from outside on what users have: GNSS file names (against the oracle,
# and the conventions' messages), templates read back with --parse, the files that --cover a
# window, date-times as logs write them, and files saved with a UTF-8 byte-order mark.
# Usage: cli_names_test.sh FIXTURE_DIR PROGRAM [EMULATOR]   (EMULATOR: the Windows build's wine-run.sh)
set -uo pipefail
fixtures=$1
program=$2
emulator=${3:-}
# shellcheck source=cli_lib.sh
source "$(dirname "$0")/cli_lib.sh"
list=$(fixture leap-expired.list)

echo "== file names from standard input as Windows saves them, against the oracle"
python3 "$fixtures/names_oracle_check.py" "$program" $emulator || fail "names oracle"

echo "== file names: the fields they give, their conventions' messages, and the other inputs still converted"
cal algo346n.26d.Z data/2026/346/ALGO00CAN_R_20263461345_15M_01S_MO.crx.gz algo3670.26o igs24486.sp3.Z \
    ALGO00CAN_R_20263461360_15M_01S_MO.crx report.txt brdc3460.26n \
    --scale GPST --format '{year}{doy:03}{hour:02}{minute:02} [{station:upper}] [{period}] [{sampling:lower}]' \
    --leap-seconds "$list"
expect_status 1 "file names"
expect_out $'20263461300 [ALGO] [] []\n20263461345 [ALGO00CAN] [15M] [01s]\n\n20263460000 [] [] []\n\n\n20263460000 [BRDC] [] []\n' \
  "file names"
expect_err_line "zorvik-cal: algo3670.26o: RINEX short name: day 367, but 2026 has 365 days" "file names"
expect_err_line "zorvik-cal: ALGO00CAN_R_20263461360_15M_01S_MO.crx: RINEX long name: minute 60 (minutes are 00 to 59)" \
  "file names"
[ "$(grep -c '^zorvik-cal: report.txt: not a date or instant' "$tmp/err")" = 1 ] || fail "file names: report.txt"
cal --json igs24487.erp --scale GPST --leap-seconds "$list"
expect_status 0 "a weekly product"
grep -qF '"file":{"convention":"igs-short","station":null,"period_s":604800,"sampling_s":null,"content":null,"format":"erp","compression":null}' \
  "$tmp/out" || fail "a weekly product: its file object"
grep -qF '"date":"2026-12-06"' "$tmp/out" || fail "a weekly product: its week's Sunday"
cal --json 2026-12-12 --leap-seconds "$list"
grep -qF '"file"' "$tmp/out" && fail "a date has no file object"

echo "== --parse: RINEX short names renamed to long names"
printf 'algo3460.26o\nalgo346n.26o\nalgo346x.26o\n' >"$tmp/in"
cal - --parse '{station}{doy:03}{session}.{yy:02}o' \
    --format '{station:upper}00CAN_R_{year}{doy:03}{hour:02}{minute:02}_01H_30S_MO.rnx' --scale GPST --leap-seconds "$list"
expect_status 0 "renaming"
expect_out $'ALGO00CAN_R_20263460000_01H_30S_MO.rnx\nALGO00CAN_R_20263461300_01H_30S_MO.rnx\nALGO00CAN_R_20263462300_01H_30S_MO.rnx\n' \
  "renaming"
rm "$tmp/in"

echo "== --parse: fields that disagree, text that does not match, and templates refused before any input"
cal --parse '{year}-{month:02}-{day:02} {doy:03}' '2026-12-12 346' '2026-11-12 346' '2026-12' --format '{doy}'
expect_status 1 "disagreeing fields"
expect_out $'346\n\n\n' "disagreeing fields"
expect_err_line "zorvik-cal: 2026-11-12 346: {month} 11 and {doy} 346 disagree" "disagreeing fields"
expect_err_line "zorvik-cal: 2026-12: does not match the template of --parse" "disagreeing fields"
for parse in '{hour}{minute}' '{weekday}' '{year} {minute:02}' '{year'; do
  cal --parse "$parse" 2026-346
  expect_status 2 "--parse '$parse'"
  [ -s "$tmp/out" ] && fail "--parse '$parse': no output"
  grep -q "^zorvik-cal: --parse: " "$tmp/err" || fail "--parse '$parse': the message"
done
cal --format '{*}' 2026-346
expect_status 2 "{*} in --format"
expect_err_line "zorvik-cal: --format: {*} stands for any text that --parse reads; --format has none to write (see --help)" \
  "{*} in --format"
# Through a template a year alone is an input to read, not a calendar to show; without inputs
# there is nothing to read.
cal --parse '{year}' 2026 --format '{iso}'
expect_status 0 "a year through a template"
expect_out $'2026-01-01T00:00:00Z\n' "a year through a template"
cal --parse '{year}'
expect_status 2 "--parse without inputs"
expect_err_line "zorvik-cal: --parse reads the inputs to convert: give them, or - for standard input (see --help)" \
  "--parse without inputs"
# Through a template an input is what the template reads, .. and all.
cal --parse '{year}..{doy:03}' '2026..346' --format '{iso}'
expect_out $'2026-12-12T00:00:00Z\n' "no ranges through a template"

echo "== --cover: the files that overlap a window"
cal '2026-12-12T13:07..2026-12-12T14:22' --step 15m --cover --format '{hour:02}{minute:02}'
expect_out $'1300\n1315\n1330\n1345\n1400\n1415\n' "--cover"
cal '2026-12-12T13:07..2026-12-12T14:22' --step 15m --format '{hour:02}{minute:02}'
expect_out $'1307\n1322\n1337\n1352\n1407\n1422\n' "without --cover"
cal 2026-12-09..2026-12-20 '2026-12-12T13:07..2026-12-12T14:22' 2026-12-12 --step 2d --cover --format '{doy}'
expect_status 1 "--cover with steps that do not tile"
expect_out $'\n\n346\n' "--cover with steps that do not tile"
expect_err_line "zorvik-cal: 2026-12-09..2026-12-20: --cover: files of --step 2d do not tile the calendar: steps up to a day, or whole weeks" \
  "--cover with steps that do not tile"
cal 0001-01-01T00:30Z..0001-01-02 --step 1w --cover --format '{iso}'
expect_err_line "zorvik-cal: 0001-01-01T00:30Z..0001-01-02: the file that holds the start begins before 0001-01-01" \
  "--cover before the calendar"
cal '../data/algo3460.26o' --format '{iso}'
expect_out $'2026-12-12T00:00:00Z\n' "a path's .. is no range"
# The Windows console program reads an argument that starts with / as an option, as Windows
# programs do: such a path follows --.
cal --format '{iso}' -- /data/2026/346/algo3460.26o
expect_out $'2026-12-12T00:00:00Z\n' "a path from the root after --"

echo "== date-times as logs write them"
cal 20261212T134500Z 20261212t1345z 2026346T134500,5 '2026-12-12t13:45:00,25z' '2026-12-12T13:45 gpst' \
    --format '{iso}' --leap-seconds "$list"
expect_status 0 "log forms"
expect_out $'2026-12-12T13:45:00Z\n2026-12-12T13:45:00Z\n2026-12-12T13:45:00.5Z\n2026-12-12T13:45:00.25Z\n2026-12-12T13:44:42Z\n' \
  "log forms"
cal now --scale gpst --format '{iso}' --leap-seconds "$list"
expect_out $'2026-12-12T12:00:18\n' "--scale in lower case"

echo "== a UTF-8 byte-order mark opens standard input and a leap-second list"
printf '\xef\xbb\xbf2026-12-12\r\n2026-346\r\n' >"$tmp/in"
cal - --format '{doy}'
expect_status 0 "stdin with a byte-order mark"
expect_out $'346\n346\n' "stdin with a byte-order mark"
rm "$tmp/in"
cal 2026-07-01 --format '{tai_utc}' --leap-seconds "$(fixture leap-bom.list)"
expect_status 0 "a list with a byte-order mark"
expect_out $'38\n' "a list with a byte-order mark is read"
[ -s "$tmp/err" ] && fail "a list with a byte-order mark: no warning"

finish

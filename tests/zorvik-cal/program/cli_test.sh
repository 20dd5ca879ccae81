#!/usr/bin/env bash
# Drives the real zorvik-cal from outside: batches with bad inputs, JSON, the labelled block, grids
# with a fixed clock, colour, leap-second lists, the sheet (one line on Windows), usage errors.
# Usage: cli_test.sh FIXTURE_DIR PROGRAM [EMULATOR]   (EMULATOR: the Windows build's wine-run.sh, or
# what runs a 32-bit Linux build where the kernel cannot)
set -uo pipefail
fixtures=$1
program=$2
emulator=${3:-}
# shellcheck source=cli_lib.sh
source "$(dirname "$0")/cli_lib.sh"

echo "== a batch with bad inputs among good ones"
cal 2026-12-12 2026-02-30 2026-367 gps:2448:7 mjd:abc 0000-01-01 '' 10000-01-01 gps:2448:6 --format '{doy} {gpsweek}'
expect_status 1 "batch"
expect_out $'346 2448\n\n\n\n\n\n\n\n346 2448\n' "batch"
expect_err_line "zorvik-cal: 2026-02-30: February 2026 has 28 days" "batch"
expect_err_line "zorvik-cal: 2026-367: 2026 has 365 days" "batch"
expect_err_line "zorvik-cal: gps:2448:7: GPS day of week must be 0 (Sunday) to 6" "batch"
expect_err_line "zorvik-cal: mjd:abc: MJD must be a number, like 61386 or 61386.25" "batch"
expect_err_line "zorvik-cal: 0000-01-01: year must be 1 to 9999" "batch"
expect_err_line "zorvik-cal: argument 7: empty input" "batch"
grep -q "^zorvik-cal: 10000-01-01: not a date" "$tmp/err" || fail "batch: year 10000"
[ "$(wc -l <"$tmp/err")" = 7 ] || fail "batch: one message per bad input"

echo "== the same from standard input, one per line"
printf '2026-12-12\n2026-02-30\n\n gps:2448:6 \r\nmjd:61386' >"$tmp/in"
cal - --format '{year}-{month:02}-{day:02}'
rm -f "$tmp/in"
expect_status 1 "stdin"
expect_out $'2026-12-12\n\n\n2026-12-12\n2026-12-12\n' "stdin"
expect_err_line "zorvik-cal: line 2: 2026-02-30: February 2026 has 28 days" "stdin"
expect_err_line "zorvik-cal: line 3: empty input" "stdin"

echo "== lines longer than 1 MiB: reported and skipped, in the memory of one line"
# A line of exactly 1 MiB still converts; one byte more is no input, and neither is the rest of a
# stream without newlines (a binary file), which once grew the program's buffer without end and
# came back whole in the message.
python3 - "$tmp/in" <<'PY'
import sys
mib = 1 << 20
one_mib = "mjd:61386." + "1" * (mib - 10)
with open(sys.argv[1], "wb") as f:
    f.write(("2026-12-12\n" + one_mib + "\n" + one_mib + "1\n2026-12-13\n").encode())
    f.write(b"\0" * (20 * mib))
PY
cal - --format '{doy}' --leap-seconds "$(fixture leap-2036.list)"
rm -f "$tmp/in"
expect_status 1 "long lines"
expect_out $'346\n346\n\n347\n\n' "long lines"
expect_err_line "zorvik-cal: line 3: the line is longer than 1 MiB" "long lines"
expect_err_line "zorvik-cal: line 5: the line is longer than 1 MiB" "long lines"
[ "$(wc -c <"$tmp/err")" -lt 200 ] || fail "long lines: the messages do not repeat the lines"

echo "== a long bad input is named by its start and its length, and what is wrong with it kept"
long=$(printf 'mjd:%0300dx' 7)
cal "$long" 2026-12-12 --format '{doy}'
expect_status 1 "long input"
expect_out $'\n346\n' "long input"
expect_err_line "zorvik-cal: ${long:0:100}... (305 bytes): MJD must be a number, like 61386 or 61386.25" "long input"
# Not cut within a character: 99 ASCII bytes and then a two-byte é across the cut.
accented="$(printf 'x%.0s' $(seq 99))é$(printf 'y%.0s' $(seq 100))"
printf '%s\n' "$accented" >"$tmp/in"
cal - --format '{doy}'
rm -f "$tmp/in"
expected_start="zorvik-cal: line 1: $(printf 'x%.0s' $(seq 99))... (201 bytes): not a date or instant"
[[ "$(head -n 1 "$tmp/err")" == "$expected_start"* ]] || fail "long input cut before a character: $(head -c 300 "$tmp/err")"

echo "== all good: exit status 0, options before or after the inputs"
cal --format 'igs{gpsweek}{gpsday}.sp3 brdc{doy:03}0.{yy:02}n' 2026-12-12
expect_status 0 "format first"
expect_out $'igs24486.sp3 brdc3460.26n\n' "format first"
cal 2026-12-12 --format 'igs{gpsweek}{gpsday}.sp3 brdc{doy:03}0.{yy:02}n'
expect_out $'igs24486.sp3 brdc3460.26n\n' "format last"

echo "== JSON lines"
cal --json 2026-12-12 1980-01-05 2026-02-30 unix:1797033600.5 gpst:1930:17 --leap-seconds "$(fixture leap-expired.list)"
expect_status 1 "json"
python3 - "$tmp/out" <<'PY' || fail "json"
import json, sys
lines = [json.loads(l) for l in open(sys.argv[1])]
date_keys = ["input", "date", "weekday", "doy", "mjd", "jd", "gps_week", "gps_week10", "gps_day", "iso_week",
             "gal_week", "bds_week"]
assert [list(l) for l in lines[:2]] == [date_keys, date_keys], lines[:2]
assert lines[0] == {"input": "2026-12-12", "date": "2026-12-12", "weekday": "Saturday", "doy": 346, "mjd": 61386,
                    "jd": 2461386.5, "gps_week": 2448, "gps_week10": 400, "gps_day": 6, "iso_week": "2026-W50-6",
                    "gal_week": 1424, "bds_week": 1092}, lines[0]
assert [lines[1][k] for k in ["gps_week", "gps_week10", "gps_day", "gal_week", "bds_week"]] == [None] * 5, lines[1]
assert lines[2] == {"input": "2026-02-30", "error": "February 2026 has 28 days"}, lines[2]
assert set(lines[3]) == set(date_keys) | {"utc", "unix", "gps_sow", "gps_utc_offset", "leap_seconds_expired", "tai",
                                          "tt", "gpst", "gst", "bdt", "glonasst", "tdb", "tcg", "tcb", "sod",
                                          "decyear", "tai_utc"}
assert lines[3]["utc"] == "2026-12-12T00:00:00.5Z" and lines[3]["unix"] == 1797033600.5, lines[3]
assert lines[3]["gps_sow"] == 518418.5 and lines[3]["gps_utc_offset"] == 18, lines[3]
assert lines[3]["mjd"] == 61386.000005 and lines[3]["leap_seconds_expired"] is True, lines[3]
assert lines[4]["utc"] == "2016-12-31T23:59:60Z" and lines[4]["unix"] == 1483228800, lines[4]
assert lines[4]["date"] == "2016-12-31" and lines[4]["gps_week"] == 1930 and lines[4]["gps_sow"] == 17, lines[4]
PY
expect_err_count "expired on 2026-06-28" 1 "json: the expiry warning once per run"

echo "== leap-second lists"
cal 2026-12-12 gps:2448:6 --json --leap-seconds "$(fixture leap-expired.list)"
[ ! -s "$tmp/err" ] || fail "dates alone never ask for the leap-second list"
cal mjd:61386.5 --format '{gpssow}' --leap-seconds "$(fixture leap-2036.list)"
expect_out $'561619\n' "a list that is read: its own (made-up) leap second of 2026-07-01 gives GPS-UTC 19 s"
[ ! -s "$tmp/err" ] || fail "a list valid until 2036 is not expired"
# A list that is not there is a mistake in the command at once, whatever the inputs, before any output.
for args in "mjd:61386.5 --format {gpssow}" "2026-12-12" "" "12 2026" "2026 --sheet $tmp/never.svg" "- --json"; do
  # shellcheck disable=SC2086
  cal $args --leap-seconds "$(fixture no-such.list)"
  expect_status 2 "unreadable list ($args)"
  expect_out "" "unreadable list ($args)"
  [ "$(wc -l <"$tmp/err")" = 1 ] &&
    grep -q "^zorvik-cal: --leap-seconds .*no-such.list: cannot be opened: No such file or directory$" "$tmp/err" ||
    fail "unreadable list ($args): one line that names it"
done
[ ! -e "$tmp/never.svg" ] || fail "unreadable list: no sheet"
# A list that breaks a rule of the form is named with its line and the rule, and the table built in
# is used: here GPS-UTC 18 s, not the 19 s of the list's own leap second of 2026.
cal mjd:61386.5 --format '{gpssow}' --leap-seconds "$(fixture leap-broken.list)"
expect_status 0 "broken list"
expect_out $'561618\n' "broken list: the table built in"
expect_err_line "zorvik-cal: warning: the leap-second list $(fixture leap-broken.list): line 3: not an entry (NTP-seconds TAI-UTC), an expiry (#@ NTP-seconds), an update time (#$ NTP-seconds) or a comment; using the table built in" "broken list: its line"
expect_err_line "zorvik-cal: warning: the built-in leap-second table expired on 2026-06-28; GPS-UTC is the last one known and misses any leap second announced since (update tzdata or give --leap-seconds FILE)" "broken list: the table built in has expired"
# The lists that once changed every TAI and GPS time silently: one cut short (10 s in 1972, then 37 s),
# one whose expiry lies in the year 31,700.
printf '#@\t4291747200\n2272060800\t10\n3692217600\t37\n3991852800\t38\n' >"$tmp/cut.list"
{ printf '#$\t3960835200\n#@\t939000000000\n'; grep -v '^#' "$fixtures/leap-2026-06-28.list"; } >"$tmp/far.list"
for case in "cut.list:line 3: TAI-UTC 37 s on 2017-01-01 is not one more or one less than the 10 s before it" \
            "far.list:line 2: the expiry, after 9999-12-31, is more than 20 years after the list's update time (#$), 2025-07-07"; do
  cal mjd:61386.5 --format '{gpssow}' --leap-seconds "$(host_file "$tmp/${case%%:*}")"
  expect_out $'561618\n' "${case%%:*}: the table built in"
  expect_err_line "zorvik-cal: warning: the leap-second list $(host_file "$tmp/${case%%:*}"): ${case#*:}; using the table built in" "${case%%:*}"
done
# A list longer than the program reads: cut at that length, its last entry would read 3 instead of
# 37, and GPS-UTC would be -16 s.
python3 - "$tmp/leap-long.list" <<'PY'
import sys
head = "#@\t4291747200\n2272060800\t10\n"
last = "3692217600\t37\n"
pad = (1 << 20) - 12 - len(head)
comment = ("#" + "." * 99 + "\n") * (pad // 101)
comment += "#" * (pad - len(comment) - 1) + "\n"
open(sys.argv[1], "w").write(head + comment + last)
PY
cal mjd:61386.5 --format '{gpssow}' --leap-seconds "$(host_file "$tmp/leap-long.list")"
expect_out $'561618\n' "a list larger than 1 MiB: the table built in"
grep -q "leap-long.list is larger than 1 MiB; using the table built in$" "$tmp/err" || fail "a list larger than 1 MiB"
ZORVIK_CAL_NOW=1782604799 cal now --json --leap-seconds "$(fixture leap-expired.list)"
grep -q '"leap_seconds_expired":false' "$tmp/out" || fail "a second before the expiry the list is valid"
[ ! -s "$tmp/err" ] || fail "no warning before the expiry"

echo "== the labelled block"
cal 2026-12-12 gpst:2448:518418 --leap-seconds "$(fixture leap-expired.list)"
expect_status 0 "block"
expect_out "2026-12-12
  Date          2026-12-12 Saturday
  Day of year   346
  MJD           61386
  JD            2461386.5
  GPS week      2448 (10-bit 400), day 6, 518400 s of week
  ISO week      2026-W50-6
  Galileo week  1424
  BeiDou week   1092

gpst:2448:518418
  Date          2026-12-12 Saturday
  UTC           2026-12-12T00:00:00Z
  Unix time     1797033600
  GPS-UTC       18 s
  Leap seconds  expired on 2026-06-28
  Day of year   346
  MJD           61386.000000
  JD            2461386.500000
  GPS week      2448 (10-bit 400), day 6, 518418 s of week
  ISO week      2026-W50-6
  Galileo week  1424
  BeiDou week   1092
" "block"

echo "== grids"
cal
expect_status 0 "this month"
diff -u "$fixtures/december-2026.txt" "$tmp/out" || fail "this month: the grid"
grep -q $'\x1b' "$tmp/out" && fail "no escape codes when standard output is not a terminal"
cal 12 2026
diff -u "$fixtures/december-2026.txt" "$tmp/out" >/dev/null || fail "MONTH YEAR"
cal --color=always
grep -qF $'     2448    6 340    7 341    8 342    9 343   10 344   11 345  \x1b[7m 12 346\x1b[27m' "$tmp/out" ||
  fail "--color=always: today's day in reverse video"
grep -qF $'  \x1b[7m  61386\x1b[27m' "$tmp/out" || fail "--color=always: today's MJD in reverse video"
[ "$(grep -o $'\x1b\\[7m' "$tmp/out" | wc -l)" = 2 ] || fail "--color=always: only today's cell"
NO_COLOR=1 cal --color=always
grep -q $'\x1b' "$tmp/out" || fail "an explicit --color=always wins over NO_COLOR"
cal 2026
expect_status 0 "a year"
[ "$(grep -c '^[A-Z][a-z]* 2026 ' "$tmp/out")" = 12 ] || fail "a year: twelve months"
cal -3
[ "$(grep -o '^[A-Z][a-z]* [0-9]*' "$tmp/out" | tr '\n' ,)" = "November 2026,December 2026,January 2027," ] || fail "-3"
cal 1 1980
grep -q "^January 1980    GPS weeks 0-3 (10-bit 0-3)$" "$tmp/out" || fail "January 1980: weeks from 0"
[ "$(sed -n 3p "$tmp/out" | cut -c1-9)" = "         " ] || fail "January 1980: no GPS week before 1980-01-06"
cal 12 9999
expect_status 0 "December 9999"
cal 13 2026
expect_status 2 "month 13"

echo "== the year on one page (read back in depth by sheet_test.py)"
# SVG from every build, written whole: over an older file, to standard output as the same bytes,
# and nothing left behind where it cannot be written.
svg=$(host_file "$tmp/sheet.svg")
list=$(fixture leap-2036.list)   # valid until 2036: no warning
cal 2026 --sheet "$svg" --paper a4 --mark today --leap-seconds "$list"
expect_status 0 "--sheet SVG"
cal 2026 --sheet "$svg" --paper letter --mark today --leap-seconds "$list"
expect_status 0 "--sheet SVG again"
expect_out "" "--sheet SVG"
[ ! -s "$tmp/err" ] || fail "--sheet SVG: nothing on standard error"
[ "$(head -c 5 "$tmp/sheet.svg")" = "<?xml" ] && grep -q '<title>GNSS calendar 2026</title>' "$tmp/sheet.svg" ||
  fail "--sheet: an SVG of 2026"
grep -q 'width="215.9mm" height="279.4mm"' "$tmp/sheet.svg" || fail "--sheet: the second sheet replaced the first"
[ "$(ls "$tmp" | grep -c '^sheet\.svg')" = 1 ] || fail "--sheet: a temporary file left beside the sheet: $(ls "$tmp")"
cal 2026 --sheet - --sheet-format svg --paper letter --mark today --leap-seconds "$list"
cmp -s "$tmp/out.raw" "$tmp/sheet.svg" || fail "--sheet -: the same bytes as the file, with no CR before LF"
cal 2026 --sheet "$(host_file "$tmp/no-such-folder/sheet.svg")" --leap-seconds "$list"
expect_status 1 "--sheet into a folder that is not there"
[ "$(wc -l <"$tmp/err")" = 1 ] && grep -q "^zorvik-cal: cannot write .*sheet.svg: " "$tmp/err" ||
  fail "--sheet into a folder that is not there: one line that names the file"
[ ! -e "$tmp/no-such-folder" ] || fail "--sheet into a folder that is not there: made it"
# PDF and PNG where cairo is (ZORVIK_CAL_CAIRO=no from CTest: the Windows or the 32-bit Linux build).
cal 2026 --sheet "$(host_file "$tmp/sheet.pdf")" --paper letter --mark today --leap-seconds "$list"
if [ "${ZORVIK_CAL_CAIRO:-yes}" = no ]; then
  expect_status 2 "PDF without cairo"
  expect_out "" "PDF without cairo"
  if [[ "$program" == *.exe ]]; then
    [ "$(cat "$tmp/err")" = "zorvik-cal: --sheet $(host_file "$tmp/sheet.pdf"): PDF and PNG sheets are made by the Linux build of zorvik-cal; this one writes SVG" ] ||
      fail "PDF on Windows: one line that says where PDF is made, and that SVG is made here"
  else
    [ "$(wc -l <"$tmp/err")" = 1 ] && grep -q "^zorvik-cal: --sheet .*without cairo.*; it writes SVG$" "$tmp/err" ||
      fail "PDF without cairo: one line that says why"
  fi
  [ ! -e "$tmp/sheet.pdf" ] || fail "PDF without cairo: no file"
  cal 2026 --sheet - --sheet-format png
  expect_status 2 "PNG without cairo"
else
  expect_status 0 "--sheet PDF"
  [ "$(head -c 5 "$tmp/sheet.pdf")" = "%PDF-" ] || fail "--sheet: a PDF"
fi

echo "== usage errors, help and version"
mkfifo "$tmp/never"
exec 9<>"$tmp/never"   # held open and never written: reading it would wait for ever
timeout 60 ${emulator:+"$emulator"} "$program" - --format '{doy} {nope}' <"$tmp/never" >"$tmp/out" 2>"$tmp/err"
status=$?
exec 9>&-
expect_status 2 "an unknown field is found before any input is read"
grep -q "{nope}: unknown field" "$tmp/err" || fail "unknown field: message"
for args in "--json --format {doy} 2026-12-12" "--color=sometimes" "-3 2026-12-12" "- 2026-12-12" "--bogus" \
            "2026 --json" "--near 2026-02-30 gps10:400:6"; do
  # shellcheck disable=SC2086
  cal $args
  expect_status 2 "usage error: $args"
done
cal --version
expect_out $'zorvik-cal 1.0.0\n' "--version"
cal --help
expect_status 0 "--help"
grep -q "proleptic Gregorian" "$tmp/out" || fail "--help names the calendar"
cal gps10:400:6 --near 1990-01-01 --format '{gpsweek}'
expect_out $'400\n' "--near"

echo "== a folder for a list cannot be read (on Linux it opens, on Windows it does not)"
cal 2026-12-12 --leap-seconds "$(host_file "$fixtures")"
expect_status 2 "a folder for a list"
expect_out "" "a folder for a list"
grep -q "^zorvik-cal: --leap-seconds .*: cannot be \(read: Is a directory\|opened: Permission denied\)$" "$tmp/err" ||
  fail "a folder for a list: why"

if [ -z "$emulator" ]; then

  echo "== on a terminal (a pseudo-terminal from script)"
  script -qec "$program" /dev/null >"$tmp/out" 2>&1 </dev/null
  grep -q $'\x1b\\[7m' "$tmp/out" || fail "a terminal gets today's highlight"
  NO_COLOR=1 script -qec "$program" /dev/null >"$tmp/out" 2>&1 </dev/null
  grep -q $'\x1b' "$tmp/out" && fail "NO_COLOR: no escape codes on a terminal"
  NO_COLOR= script -qec "$program" /dev/null >"$tmp/out" 2>&1 </dev/null
  grep -q $'\x1b\\[7m' "$tmp/out" || fail "an empty NO_COLOR counts as unset"
fi

finish

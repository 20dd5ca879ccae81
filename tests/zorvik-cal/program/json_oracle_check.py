#!/usr/bin/env python3
"""Runs the real zorvik-cal with --json on the new input forms in several time scales, as
arguments and from standard input, and checks every key against the oracle in tests/oracle.

Usage: json_oracle_check.py PROGRAM [EMULATOR]   (the clock is fixed by ZORVIK_CAL_NOW)"""
import datetime as dt
import json
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "oracle"))
import fields  # noqa: E402

command = sys.argv[2:3] + sys.argv[1:2]


def instant(y, mo, d, h=0, mi=0, s=0, us=0, digits=0):
    leap = s == 60
    return (dt.datetime(y, mo, d, h, mi, 59 if leap else s, us), leap, digits)


# input, what it names (a date, or a UTC instant); the RINEX and SINEX epochs say their scale, as
# they would be read in the scale of the run otherwise
CASES = [
    ("2026-W50-6", dt.date(2026, 12, 12)),
    ("tomorrow", dt.date(2026, 12, 13)),
    ("2026-12-12T13:45:00.125+02:00", instant(2026, 12, 12, 11, 45, 0, 125000, 3)),
    ("2026-346 13:45 GPST", instant(2026, 12, 12, 13, 44, 42)),
    ("2026-12-12T13:45:00 TT", instant(2026, 12, 12, 13, 43, 50, 816000)),
    ("2016-12-31T23:59:60.5Z", instant(2016, 12, 31, 23, 59, 60, 500000, 1)),
    ("2017-01-01T02:59:60 GLONASST", instant(2016, 12, 31, 23, 59, 60)),
    ("gpst:1930:16.999999", instant(2016, 12, 31, 23, 59, 59, 999999, 6)),
    ("26 12 12 21 30  0.0000000 UTC", instant(2026, 12, 12, 21, 30, 0, 0, 6)),
    ("2026:346:49500 UTC", instant(2026, 12, 12, 13, 45)),
    ("1999-08-21T23:59:47Z", instant(1999, 8, 21, 23, 59, 47)),
    ("1980-01-05T12:00 GLONASST", instant(1980, 1, 5, 9)),
]


def expected(meaning, scale):
    if isinstance(meaning, dt.date):
        f = fields.of_date(meaning, scale)
        return {"date": "%04d-%02d-%02d" % (meaning.year, meaning.month, meaning.day), "doy": int(f["doy"]),
                "mjd": int(f["mjd"]), "weekday": f["weekday"]}
    t, leap, digits = meaning
    f = fields.of_instant(t, leap, scale, digits)
    if f is None:
        return None
    e = {"date": "%04d-%02d-%02d" % (int(f["year"]), int(f["month"]), int(f["day"])), "doy": int(f["doy"]),
         "weekday": f["weekday"], "mjd": float(f["mjd"]), "jd": float(f["jd"]),
         "utc": fields.of_instant(t, leap, "UTC")["iso"], "unix": float(f["unix"]),
         "gps_week": int(f["gpsweek"]) if f["gpsweek"] else None,
         "gps_sow": float(f["gpssow"]) if f["gpssow"] else None,
         "iso_week": "%04d-W%02d-%s" % (int(f["isoyear"]), int(f["isoweek"]), f["isoday"]),
         "sod": float(f["sod"]), "decyear": float(f["decyear"]),
         "tai_utc": int(f["tai_utc"]) if f["tai_utc"] else None,
         "gps_utc_offset": int(f["tai_utc"]) - 19 if f["tai_utc"] else None}
    for key in ["TAI", "TT", "GPST", "GST", "BDT", "GLONASST"]:
        other = fields.of_instant(t, leap, key)
        e[key.lower()] = other["iso"] if other else None
    return e


def run(scale, stdin=None):
    args = command + ["--json", "--scale", scale] + (["-"] if stdin else [c[0] for c in CASES])
    done = subprocess.run(args, input=stdin, capture_output=True, text=True)
    return done.returncode, [json.loads(line) for line in done.stdout.replace("\r", "").splitlines()]


failures = 0
for scale in ["UTC", "GPST", "TT", "GLONASST"]:
    status, lines = run(scale)
    if status != 0 or len(lines) != len(CASES):
        print("FAIL: --scale %s: status %d, %d lines" % (scale, status, len(lines)))
        failures += 1
        continue
    _, piped = run(scale, "".join(c[0] + "\n" for c in CASES))
    if piped != lines:
        print("FAIL: --scale %s: standard input gives other lines than the arguments" % scale)
        failures += 1
    for (text, meaning), got in zip(CASES, lines):
        want = expected(meaning, scale)
        wrong = {k: (got.get(k), v) for k, v in want.items() if got.get(k) != v}
        if got.get("input") != text or wrong:
            print("FAIL: %s in %s: (got, expected) %s" % (text, scale, wrong))
            failures += 1
# Every instant JSON line has the same keys, in one order.
_, lines = run("UTC")
keys = [list(line) for line in lines if "utc" in line]
if any(k != keys[0] for k in keys) or keys[0][-12:] != ["tai", "tt", "gpst", "gst", "bdt", "glonasst", "tdb", "tcg",
                                                          "tcb", "sod", "decyear", "tai_utc"]:
    print("FAIL: the keys of instants: %s" % keys[0])
    failures += 1
print("%d failure(s)" % failures if failures else "json oracle: all passed")
sys.exit(1 if failures else 0)

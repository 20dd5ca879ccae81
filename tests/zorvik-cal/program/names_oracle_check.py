#!/usr/bin/env python3
"""Runs the real zorvik-cal with --json on GNSS file names as the oracle in tests/oracle writes
them out (gnss_names.py), from standard input as a file saved on Windows hands them over (a UTF-8
byte-order mark first, CR LF line ends, folders before the names), and checks the instant and the
"file" object of every line against the oracle, in UTC and in GPST.

Usage: names_oracle_check.py PROGRAM [EMULATOR]   (the clock is fixed by ZORVIK_CAL_NOW)"""
import datetime as dt
import json
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "oracle"))
import gnss_names as g  # noqa: E402
import leap_history as lh  # noqa: E402

command = sys.argv[2:3] + sys.argv[1:2]
T = dt.datetime(2026, 12, 12, 13, 45)
DAY = T.replace(hour=0, minute=0)

NAMES = [
    g.rinex2_daily("algo", DAY, "o", ".Z"),
    g.rinex2_hourly("algo", T, "d", ".gz"),
    g.rinex2_quarter_hourly("ALGO", T, "o", upper=True),
    g.rinex2_daily("brdc", dt.datetime(2016, 12, 31), "n"),
    g.rinex3("ALGO00CAN", "R", T, "15M", "MO", "01S", "crx", ".gz"),
    g.rinex3("WTZR00DEU", "S", DAY, "01D", "MN"),
    g.rinex3("BRDC00IGS", "R", dt.datetime(2024, 1, 1), "01Y", "MN", None, "rnx", ".gz"),
    g.rinex3("KIRU00SWE", "U", T, "01H", "GO", "05Z", "rnx", ".bz2"),
    g.igs_long("IGS", 0, "OPS", "FIN", DAY, "01D", "15M", "ORB", "SP3", ".gz", week_folder=True),
    g.igs_long("COD", 0, "MGX", "RAP", DAY, "01D", "30S", "CLK", "CLK"),
    g.igs_short("igs", 2448, 6, "sp3", ".Z"),
    g.igs_short("igs", 2448, 7, "erp"),
]
FOLDERS = ["", "/data/gnss/2026/346/", "C:\\gnss\\", "../downloads/"]


def expected_file(facts):
    return {"convention": facts.convention, "station": facts.station or None, "period_s": facts.period_s,
            "sampling_s": facts.sampling_s, "content": facts.content, "format": facts.format,
            "compression": facts.compression}


failures = 0
for scale in ("UTC", "GPST"):
    lines = [FOLDERS[i % len(FOLDERS)] + name for i, (name, _) in enumerate(NAMES)]
    stdin = ("\ufeff" + "\r\n".join(lines) + "\r\n").encode("utf-8")
    done = subprocess.run(command + ["-", "--json", "--scale", scale], input=stdin, capture_output=True)
    got = [json.loads(line) for line in done.stdout.decode("utf-8").splitlines()]
    if done.returncode != 0 or len(got) != len(NAMES):
        print("FAIL: %s: status %d, %d lines for %d names" % (scale, done.returncode, len(got), len(NAMES)))
        print(done.stderr.decode("utf-8", "replace"))
        failures += 1
        continue
    for line, (name, facts), record in zip(lines, NAMES, got):
        utc = lh.utc_of_labels(facts.start, scale)
        want = {"input": line, "utc": lh.iso(utc, False, 0) + "Z", "gpst": lh.iso(lh.labels(utc, False, "GPST")[0],
                                                                              False, 0),
                "file": expected_file(facts)}
        for key, value in want.items():
            if record.get(key) != value:
                print("FAIL: %s in %s: %s is %r, expected %r" % (line, scale, key, record.get(key), value))
                failures += 1
print("%d failure(s)" % failures if failures else "names oracle: all passed")
sys.exit(1 if failures else 0)

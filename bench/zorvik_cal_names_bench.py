#!/usr/bin/env python3
"""Reading GNSS file names, as a user sees it: a million RINEX 3 long names from standard input to
{year}{doy:03}{hour:02}, against the same instants written as ISO date-times through the same
template.  Goal: the names take at most 1.5 times as long.

Usage: bench/zorvik_cal_names_bench.py [ZORVIK_CAL] [RUNS]   (default build/native/zorvik-cal/zorvik-cal, 7)

Makes both files (a fixed pseudo-random sample of 15-minute starts from 1980 to 2040, stations of
nine characters, the compression endings an archive has), checks once that both give the same
lines, then times the two whole processes in turn, A B A B ..., both writing to /dev/null, and
prints the median wall time of each and the ratio of the medians."""
import datetime
import os
import random
import statistics
import subprocess
import sys
import tempfile
import time

top = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
program = sys.argv[1] if len(sys.argv) > 1 else os.path.join(top, "build/native/zorvik-cal/zorvik-cal")
runs = int(sys.argv[2]) if len(sys.argv) > 2 else 7
TEMPLATE = "{year}{doy:03}{hour:02}"
STATIONS = ["ALGO00CAN", "WTZR00DEU", "KIRU00SWE", "ABMF00GLP", "BRUX00BEL", "MATE00ITA"]

rng = random.Random(20261212)
first = datetime.datetime(1980, 1, 6)
with tempfile.TemporaryDirectory() as folder:
    names, times = os.path.join(folder, "names.txt"), os.path.join(folder, "times.txt")
    with open(names, "w") as n, open(times, "w") as t:
        for _ in range(1_000_000):
            start = first + datetime.timedelta(minutes=15 * rng.randrange(60 * 365 * 96))
            n.write("%s_R_%04d%03d%02d%02d_15M_01S_MO.%s\n" % (
                rng.choice(STATIONS), start.year, start.timetuple().tm_yday, start.hour, start.minute,
                rng.choice(["crx.gz", "rnx", "crx.Z"])))
            t.write(start.strftime("%Y-%m-%dT%H:%M:%SZ\n"))

    def output(path):
        with open(path) as stdin:
            return subprocess.run([program, "-", "--format", TEMPLATE], stdin=stdin, capture_output=True,
                                  text=True, check=True).stdout

    if output(names) != output(times):
        sys.exit("the names and the date-times give different lines")

    def timed(path):
        with open(path) as stdin:
            start = time.perf_counter()
            subprocess.run([program, "-", "--format", TEMPLATE], stdin=stdin, stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL, check=True)
            return time.perf_counter() - start

    timed(names), timed(times)  # warm the page cache
    a, b = [], []
    for _ in range(runs):
        a.append(timed(names))
        b.append(timed(times))

for label, t in [("1,000,000 RINEX 3 long names   ", a), ("the same as ISO date-times     ", b)]:
    print(f"{label}: median {statistics.median(t) * 1000:.0f} ms (min {min(t) * 1000:.0f}, max {max(t) * 1000:.0f})")
print(f"ratio names / date-times: {statistics.median(a) / statistics.median(b):.2f} (goal: at most 1.5)")

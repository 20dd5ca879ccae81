#!/usr/bin/env python3
"""Batch conversion speed: zorvik-cal against GNU date on the same 1,000,000 ISO dates.

Usage: bench/zorvik_cal_bench.py [ZORVIK_CAL] [RUNS]   (default build/native/zorvik-cal/zorvik-cal, 7)

Makes the file of dates (a fixed pseudo-random sample of 1900 ... 2099), checks once that both
programs give the same days of year, then times the two whole processes in turn, A B A B ..., and
prints the median wall time of each and the ratio of the medians.  date runs with -u: in UTC, as
zorvik-cal reads dates, so that neither pays for a time zone the other does not; both write to
/dev/null.
"""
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

rng = random.Random(20261212)
first = datetime.date(1900, 1, 1).toordinal()
with tempfile.TemporaryDirectory() as folder:
    dates = os.path.join(folder, "dates.txt")
    with open(dates, "w") as f:
        for _ in range(1_000_000):
            f.write(datetime.date.fromordinal(first + rng.randrange(73049)).isoformat() + "\n")

    ours = [program, "-", "--format", "{doy} {mjd} {gpsweek}"]
    theirs = ["date", "-u", "-f", dates, "+%j"]

    with open(dates) as stdin:
        doys = subprocess.run([program, "-", "--format", "{doy:03}"], stdin=stdin, capture_output=True,
                              text=True, check=True).stdout
    if doys != subprocess.run(theirs, capture_output=True, text=True, check=True).stdout:
        sys.exit("zorvik-cal and date disagree on the days of year")

    def timed(command):
        with open(dates) as stdin:
            start = time.perf_counter()
            subprocess.run(command, stdin=stdin, stdout=subprocess.DEVNULL, check=True)
            return time.perf_counter() - start

    timed(ours), timed(theirs)  # warm the page cache
    a, b = [], []
    for _ in range(runs):
        a.append(timed(ours))
        b.append(timed(theirs))

print(f"zorvik-cal - --format '{{doy}} {{mjd}} {{gpsweek}}' < FILE : median {statistics.median(a) * 1000:.0f} ms "
      f"(min {min(a) * 1000:.0f}, max {max(a) * 1000:.0f})")
print(f"date -u -f FILE +%j                               : median {statistics.median(b) * 1000:.0f} ms "
      f"(min {min(b) * 1000:.0f}, max {max(b) * 1000:.0f})")
print(f"ratio date / zorvik-cal: {statistics.median(b) / statistics.median(a):.1f} (goal: at least 15)")

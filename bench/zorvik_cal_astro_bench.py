#!/usr/bin/python3
"""The astronomers' conversions of zorvik-cal against astropy.time.Time, as a user sees them.

Usage: bench/zorvik_cal_astro_bench.py [ZORVIK_CAL] [RUNS]   (default build/native/zorvik-cal/zorvik-cal, 3)

A million random UTC instants from 1972 to 2100, to the microsecond, one a line in a file:
1. to the JD in TDB with nine decimals: zorvik-cal - --scale TDB --format '{jd:.9}';
2. to GMST: zorvik-cal - --format '{gmst}' (UT1 taken as UTC; its warning goes nowhere);
each against bench/astropy_times.py, astropy.time.Time vectorised over the same file.  Both read
the file and write to the same pipe (through cat to /dev/null); both outputs are checked to agree
first.  Goal: zorvik-cal at least 3 times as fast.

Each pair runs in turn, A B A B ..., as whole processes (the pipelines whole); the median wall
time of each and the ratio of the medians are printed.  Debian's python3: astropy is its package."""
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
runs = int(sys.argv[2]) if len(sys.argv) > 2 else 3
rival = ["/usr/bin/python3", os.path.join(top, "bench", "astropy_times.py")]
env = dict(os.environ, TZ="UTC0")


def timed_shell(command):
    start = time.perf_counter()
    subprocess.run(["bash", "-c", command], env=env, check=True, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)
    return time.perf_counter() - start


def output(command):
    return subprocess.run(["bash", "-c", command], env=env, capture_output=True, text=True,
                          check=True).stdout.split()


def compare(name_a, a, name_b, b):
    ta, tb = [], []
    for _ in range(runs):
        ta.append(timed_shell(a))
        tb.append(timed_shell(b))
    for name, t in [(name_a, ta), (name_b, tb)]:
        print(f"  {name:58}: median {statistics.median(t):.2f} s (min {min(t):.2f}, max {max(t):.2f})")
    print(f"  ratio: astropy / zorvik-cal {statistics.median(tb) / statistics.median(ta):.1f} (goal: at least 3)")


def seconds_of_clock(text):
    h, m, s = text.split(":")
    return int(h) * 3600 + int(m) * 60 + float(s)


def check_jd(ours, theirs):
    # Our nine decimals are cut from the exact count, astropy's rounded from a double (1e-10 day).
    worst = max(abs(float(a) - float(b)) for a, b in zip(ours, theirs))
    if len(ours) != len(theirs) or worst > 2e-9:
        sys.exit(f"zorvik-cal and astropy disagree on the JD in TDB by {worst} day")


def check_clock(ours, theirs):
    worst = 0.0
    for a, b in zip(ours, theirs):
        d = abs(seconds_of_clock(a) - seconds_of_clock(b))
        worst = max(worst, min(d, 86400 - d))
    if len(ours) != len(theirs) or worst > 1.5e-4:
        sys.exit(f"zorvik-cal and astropy disagree on GMST by {worst} s")


rng = random.Random(20261212)
first = datetime.datetime(1972, 1, 1)
span = int((datetime.datetime(2100, 1, 1) - first).total_seconds() * 1e6)
with tempfile.TemporaryDirectory() as folder:
    path = os.path.join(folder, "instants.txt")
    with open(path, "w") as f:
        for _ in range(1_000_000):
            f.write((first + datetime.timedelta(microseconds=rng.randrange(span))).strftime("%Y-%m-%dT%H:%M:%S.%f\n"))
    cases = [
        ("1. the JD in TDB with nine decimals", "--scale TDB --format '{jd:.9}'", "jd-tdb", check_jd),
        ("2. GMST", "--format '{gmst}'", "gmst", check_clock),
    ]
    for title, options, mode, check in cases:
        ours = f"'{program}' - {options} < '{path}' 2>/dev/null"
        theirs = f"'{rival[0]}' '{rival[1]}' {mode} '{path}'"
        check(output(ours), output(theirs))
        print(f"{title}: a million instants from a file")
        compare(f"zorvik-cal - {options} | cat > /dev/null", ours + " | cat > /dev/null",
                f"astropy_times.py {mode} FILE | cat > /dev/null", theirs + " | cat > /dev/null")

#!/usr/bin/env python3
"""Speed and memory of zorvik-cal on times of day and ranges, as a user sees them.

Usage: bench/zorvik_cal_times_bench.py [ZORVIK_CAL] [RUNS]   (default build/native/zorvik-cal/zorvik-cal, 5)

1. A million ISO date-times from standard input to {year}{doy:03}{hour:02}{minute:02}, against GNU
   `date -u -f FILE +%Y%j%H%M` (in UTC, as zorvik-cal) on the same file, both writing to
   /dev/null; both outputs are checked to agree first.  Goal: at least 20 times as fast.
2. One year at one-second steps, 31,536,000 lines of {year}{doy:03}{hour:02}{minute:02}{second:02},
   through a pipe to cat, against `seq 31536000` through the same pipe.  Goal: within 2 times.
3. The peak resident memory of the range for one day and for one year at one-second steps, as GNU
   time reports it.

Each pair of commands runs in turn, A B A B ..., as whole processes (the pipelines whole); the
median wall time of each and the ratio of the medians are printed."""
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
runs = int(sys.argv[2]) if len(sys.argv) > 2 else 5
env = dict(os.environ, TZ="UTC0")
YEAR = ["2026-001T00:00Z..2026-365T23:59:59Z", "--step", "1s", "--format",
        "{year}{doy:03}{hour:02}{minute:02}{second:02}"]


def timed_shell(command):
    start = time.perf_counter()
    subprocess.run(["bash", "-c", command], env=env, check=True, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)
    return time.perf_counter() - start


def compare(name_a, a, name_b, b, goal):
    timed_shell(a), timed_shell(b)  # warm the page cache
    ta, tb = [], []
    for _ in range(runs):
        ta.append(timed_shell(a))
        tb.append(timed_shell(b))
    for name, t in [(name_a, ta), (name_b, tb)]:
        print(f"  {name:60}: median {statistics.median(t) * 1000:.0f} ms (min {min(t) * 1000:.0f}, "
              f"max {max(t) * 1000:.0f})")
    print(f"  ratio: {goal(statistics.median(ta), statistics.median(tb))}")


# GNU time's own small process starts the program: a child of this Python would count the pages
# it shared with it before its exec.
def peak_kib(args):
    done = subprocess.run(["/usr/bin/time", "-f", "%M", program] + args, stdout=subprocess.DEVNULL,
                          stderr=subprocess.PIPE, text=True, env=env, check=True)
    return int(done.stderr.splitlines()[-1])


def quoted(args):
    return " ".join("'%s'" % a for a in args)


rng = random.Random(20261212)
first = datetime.datetime(1980, 1, 1)
with tempfile.TemporaryDirectory() as folder:
    times = os.path.join(folder, "times.txt")
    with open(times, "w") as f:
        for _ in range(1_000_000):
            t = first + datetime.timedelta(seconds=rng.randrange(60 * 365 * 86400))
            f.write(t.strftime("%Y-%m-%dT%H:%M:%SZ\n"))
    ours = f"'{program}' - --format '{{year}}{{doy:03}}{{hour:02}}{{minute:02}}' < '{times}'"
    theirs = f"date -u -f '{times}' +%Y%j%H%M"
    out = subprocess.run(["bash", "-c", ours], env=env, capture_output=True, text=True, check=True).stdout
    if out != subprocess.run(["bash", "-c", theirs], env=env, capture_output=True, text=True, check=True).stdout:
        sys.exit("zorvik-cal and date disagree on the date-times")
    print("1. a million ISO date-times from standard input")
    compare("zorvik-cal - --format '{year}{doy:03}{hour:02}{minute:02}'", ours,
            "date -u -f FILE +%Y%j%H%M", theirs, lambda a, b: f"date / zorvik-cal {b / a:.1f} (goal: at least 20)")

lines = subprocess.run(["bash", "-c", f"'{program}' {quoted(YEAR)} | wc -l"], env=env, capture_output=True,
                       text=True, check=True).stdout.strip()
if lines != "31536000":
    sys.exit("the year's range has %s lines" % lines)
print("2. one year at one-second steps (31,536,000 lines) through a pipe to cat")
compare("zorvik-cal RANGE --step 1s --format ... | cat > /dev/null", f"'{program}' {quoted(YEAR)} | cat > /dev/null",
        "seq 31536000 | cat > /dev/null", "seq 31536000 | cat > /dev/null",
        lambda a, b: f"zorvik-cal / seq {a / b:.2f} (goal: at most 2)")

print("3. peak resident memory of the range at one-second steps")
day = ["2026-001T00:00Z..2026-001T23:59:59Z"] + YEAR[1:]
print(f"  one day (86,400 lines)      : {peak_kib(day)} KiB")
print(f"  one year (31,536,000 lines) : {peak_kib(YEAR)} KiB")

#!/usr/bin/python3
"""Runs the real zorvik-cal with --json on random instants from 1972 to 2100 (and on the days of
an IERS fixture with --iers) and checks the astronomers' keys against astropy, computed here:
"tdb", "tcg", "tcb" and "ut1" to the microsecond, "dut1", the rotation angle, the sidereal times at
Greenwich and at a longitude, and the epochs.  Prints how many values it compared and the largest
difference of each kind.

Usage: astro_json_oracle_check.py PROGRAM IERS_FIXTURE [EMULATOR]   (Debian's python3: astropy is its)"""
import datetime
import json
import random
import subprocess
import sys
import warnings

warnings.simplefilter("ignore")  # stale tables and "dubious year" far from now: nothing to fetch
from astropy.utils import iers  # noqa: E402

iers.conf.auto_download = False
from astropy.time import Time  # noqa: E402

program, fixture = sys.argv[1], sys.argv[2]
command = sys.argv[3:4] + [program]
LONGITUDE = -70.4048
DAY = 86400.0
# The fixture as the program sees it: under Wine, through drive Z:.
fixture_arg = "Z:" + fixture if program.endswith(".exe") else fixture


def run(args, stdin):
    done = subprocess.run(command + args, input=stdin, capture_output=True, text=True)
    lines = [json.loads(line) for line in done.stdout.replace("\r", "").splitlines()]
    return done.returncode, lines


def micros_of(text):
    """ISO 8601 labels (no zone) as whole microseconds since 1970-01-01 of their own clock, exactly."""
    day, clock = text.rstrip("Z").split("T")
    h, m, s = clock.split(":")
    whole, _, fraction = s.partition(".")
    date = datetime.date.fromisoformat(day)
    return ((((date - datetime.date(1970, 1, 1)).days * 24 + int(h)) * 60 + int(m)) * 60 + int(whole)) * 1000000 + \
        int((fraction + "000000")[:6])


def seconds_between(a, b):
    """b - a in seconds from astropy's two-part dates, which keep them to about 1e-11 s."""
    return ((b.jd1 - a.jd1) + (b.jd2 - a.jd2)) * DAY


largest = {}


def compare(kind, ours, theirs, tolerance, what):
    global failures
    difference = abs(ours - theirs)
    largest[kind] = max(largest.get(kind, (0, 0))[0], difference), largest.get(kind, (0, 0))[1] + 1
    if difference > tolerance:
        print("FAIL: %s: %s %r, astropy %r" % (what, kind, ours, theirs))
        failures += 1


def hours_apart(a, b):
    d = (a - b) % 24
    return min(d, 24 - d)


failures = 0
rng = random.Random(25)
first = datetime.datetime(1972, 1, 1)
span = int((datetime.datetime(2100, 1, 1) - first).total_seconds() * 1e6)
texts = [(first + datetime.timedelta(microseconds=rng.randrange(span))).strftime("%Y-%m-%dT%H:%M:%S.%f")
         for _ in range(300)]
status, lines = run(["-", "--json", "--longitude", str(LONGITUDE)], "".join(t + "\n" for t in texts))
if status != 0 or len(lines) != len(texts):
    print("FAIL: random instants: status %d, %d lines" % (status, len(lines)))
    sys.exit(1)
t = Time(texts, format="isot", scale="utc")
t.delta_ut1_utc = 0.0
gmst = t.sidereal_time("mean", "greenwich", model="IAU2006").hour
gast = t.sidereal_time("apparent", "greenwich", model="IAU2006A").hour
era = t.earth_rotation_angle("tio").degree
tt, tdb, tcg, tcb = t.tt, t.tdb, t.tcg, t.tcb
for i, line in enumerate(lines):
    what = texts[i]
    # Labels to the microsecond: half of one from astropy's value, and a little for its doubles.
    for key, scale in [("tdb", tdb), ("tcg", tcg), ("tcb", tcb)]:
        ours = (micros_of(line[key]) - micros_of(line["tt"])) / 1e6
        compare(key + "-tt (s)", ours, seconds_between(tt[i], scale[i]), 0.5e-6 + 1e-9, what)
    compare("ut1 (us)", micros_of(line["ut1"]), micros_of(texts[i]), 0, what)
    if line["dut1"] is not None:
        print("FAIL: %s: dut1 %r without --iers" % (what, line["dut1"]))
        failures += 1
    compare("era_deg", line["era_deg"], era[i], 1e-9, what)
    compare("gmst_h", hours_apart(line["gmst_h"], gmst[i]), 0, 1e-10, what)
    compare("gast_h", hours_apart(line["gast_h"], gast[i]), 0, 1e-10, what)
    compare("lmst_h", hours_apart(line["lmst_h"], gmst[i] + LONGITUDE / 15), 0, 1e-10, what)
    compare("last_h", hours_apart(line["last_h"], gast[i] + LONGITUDE / 15), 0, 1e-10, what)
    compare("jyear", line["jyear"], tt[i].jyear, 1e-11, what)
    compare("byear", line["byear"], tt[i].byear, 1e-11, what)

# UT1 from the fixture: finals2000A.all as astropy reads and interpolates it.
days = ["2016-12-28T03:00:00.000000", "2016-12-29T13:14:15.161718", "2016-12-31T12:00:00.000000",
        "2016-12-31T23:59:59.500000", "2017-01-01T00:00:00.500000", "2017-01-03T18:00:00.000000"]
status, lines = run(["--json", "--iers", fixture_arg] + days, None)
if status != 0 or len(lines) != len(days):
    print("FAIL: --iers: status %d, %d lines" % (status, len(lines)))
    sys.exit(1)
t = Time(days, format="isot", scale="utc")
t.delta_ut1_utc = iers.IERS_A.open(fixture).ut1_utc(t)
gmst = t.sidereal_time("mean", "greenwich", model="IAU2006").hour
for i, line in enumerate(lines):
    compare("dut1 (s)", line["dut1"], t.delta_ut1_utc[i], 0.5e-6 + 1e-9, days[i])
    ours = (micros_of(line["ut1"]) - micros_of(days[i])) / 1e6
    compare("ut1-utc labels (s)", ours, t.delta_ut1_utc[i], 0.5e-6 + 1e-9, days[i])
    compare("gmst_h with --iers", hours_apart(line["gmst_h"], gmst[i]), 0, 1e-9, days[i])

for kind, (difference, count) in sorted(largest.items()):
    print("%-22s %4d values, largest difference %.3g" % (kind, count, difference))
sys.exit(1 if failures else 0)

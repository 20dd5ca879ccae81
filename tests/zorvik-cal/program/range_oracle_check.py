#!/usr/bin/env python3
"""Runs the real zorvik-cal on ranges and checks every line against the oracle in tests/oracle:
dates at whole-day steps, instants at 15 minutes, hours across a leap second, and every second of a
day that ends in one, in UTC, GPST and GLONASST; and --cover, the files of a step's length that
overlap a window.

Usage: range_oracle_check.py PROGRAM [EMULATOR]   (the clock is fixed by ZORVIK_CAL_NOW)

The oracle steps on clock labels as zorvik-cal promises to: a step adds to the labels; only steps
of exactly one second visit an inserted second."""
import datetime as dt
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "oracle"))
import fields  # noqa: E402
import leap_history as lh  # noqa: E402

command = sys.argv[2:3] + sys.argv[1:2]
TIME = "{year}{doy:03}{hour:02}{minute:02}{second:02} {sec} {iso} {gpsweek}:{gpssow} {unix} {mjd} {session}{quarter}"
DATE = "{year}-{month:02}-{day:02} {doy:03} {gpsweek}{gpsday} {isoyear}-W{isoweek:02}-{isoday} {unix} {tai_utc}"


def utc_of_labels(t, inserted, scale):
    """The UTC (datetime, leap flag) of clock labels in a scale (inserted: t is hh:mm:59.f)."""
    if scale == "UTC":
        return t, inserted
    if scale == "GLONASST":
        return t - dt.timedelta(hours=3), inserted
    # A uniform scale: find the UTC whose labels these are, around the candidate.
    shift = {"TAI": 0, "TT": 32.184, "GPST": -19, "GST": -19, "BDT": -33}[scale]
    guess = t - dt.timedelta(seconds=shift + lh.tai_minus_utc(t))
    for candidate, leap in [(guess + dt.timedelta(seconds=d), l) for d in (-2, -1, 0, 1, 2) for l in (False, True)]:
        if leap and not (candidate.hour == 23 and candidate.minute == 59 and candidate.second == 59
                         and lh.ends_in_leap_second(candidate.date())):
            continue
        if lh.labels(candidate, leap, scale) == (t, False):
            return candidate, leap
    raise AssertionError("no UTC for %s %s" % (t, scale))


def label_steps(first, last, step, scale):
    """The labels from first to last (datetimes, not inserted) step apart."""
    t = first
    while t <= last:
        yield t, False
        if step == dt.timedelta(seconds=1) and scale in ("UTC", "GLONASST"):
            # The second after hh:mm:59 is the inserted one where UTC inserts one.
            utc = t - (dt.timedelta(hours=3) if scale == "GLONASST" else dt.timedelta(0))
            if utc.hour == 23 and utc.minute == 59 and utc.second == 59 and lh.ends_in_leap_second(utc.date()):
                if t < last:
                    yield t, True
        t += step


def expected_instants(first, last, step, scale, digits=0):
    lines = []
    for t, inserted in label_steps(first, last, step, scale):
        utc, leap = utc_of_labels(t, inserted, scale)
        lines.append(fields.render(TIME, fields.of_instant(utc, leap, scale, digits)))
    return lines


def expected_dates(first, last, days):
    lines, d = [], first
    while d <= last:
        lines.append(fields.render(DATE, fields.of_date(d)))
        d += dt.timedelta(days=days)
    return lines


failures = 0


def check(name, args, want):
    global failures
    done = subprocess.run(command + args, capture_output=True, text=True)
    got = done.stdout.replace("\r", "").splitlines()
    if done.returncode != 0 or got != want:
        first = next((i for i, (a, b) in enumerate(zip(got, want)) if a != b), min(len(got), len(want)))
        print("FAIL: %s: status %d, %d lines for %d; first difference at line %d: %r, expected %r"
              % (name, done.returncode, len(got), len(want), first + 1, got[first:first + 1], want[first:first + 1]))
        failures += 1


D = dt.datetime
check("the days of January", ["2026-001..2026-031", "--format", DATE],
      expected_dates(dt.date(2026, 1, 1), dt.date(2026, 1, 31), 1))
check("every other day across a leap day", ["2016-02-20..2016-03-10", "--step", "2d", "--format", DATE],
      expected_dates(dt.date(2016, 2, 20), dt.date(2016, 3, 10), 2))
check("weeks, in 48 hours and in w", ["gps:1930:0..gps:1940:0", "--step", "1w", "--format", DATE],
      expected_dates(dt.date(2017, 1, 1), dt.date(2017, 3, 12), 7))
check("48h is two days", ["1971-12-25..1972-01-04", "--step", "48h", "--format", DATE],
      expected_dates(dt.date(1971, 12, 25), dt.date(1972, 1, 4), 2))
check("15 minutes of a day", ["2026-12-12T00:00Z..2026-12-12T23:45Z", "--step", "15m", "--format", TIME],
      expected_instants(D(2026, 12, 12), D(2026, 12, 12, 23, 45), dt.timedelta(minutes=15), "UTC"))
check("hours across the leap second stay on the hour",
      ["2016-12-31T20:00Z..2017-01-01T04:00Z", "--step", "1h", "--format", TIME],
      expected_instants(D(2016, 12, 31, 20), D(2017, 1, 1, 4), dt.timedelta(hours=1), "UTC"))
check("every second of a day that ends in a leap second",
      ["2016-12-31T00:00:00Z..2017-01-01T00:00:01Z", "--step", "1s", "--format", TIME],
      expected_instants(D(2016, 12, 31), D(2017, 1, 1, 0, 0, 1), dt.timedelta(seconds=1), "UTC"))
check("seconds in GPST are SI seconds",
      ["2016-12-31T23:59:30Z..2016-12-31T23:59:59Z", "--step", "1s", "--scale", "GPST", "--format", TIME],
      expected_instants(D(2016, 12, 31, 23, 59, 47), D(2017, 1, 1, 0, 0, 16), dt.timedelta(seconds=1), "GPST"))
check("GLONASST inserts at 02:59:60",
      ["2017-01-01T02:59:00 GLONASST..2017-01-01T03:00:30 GLONASST", "--step", "1s", "--scale", "GLONASST",
       "--format", TIME],
      expected_instants(D(2017, 1, 1, 2, 59), D(2017, 1, 1, 3, 0, 30), dt.timedelta(seconds=1), "GLONASST"))
check("30 seconds never land on 23:59:60",
      ["2015-06-30T23:58:00Z..2015-07-01T00:01:00Z", "--step", "30s", "--format", TIME],
      expected_instants(D(2015, 6, 30, 23, 58), D(2015, 7, 1, 0, 1), dt.timedelta(seconds=30), "UTC"))
check("a date at one end is its 00:00:00 in the scale",
      ["2026-12-12..2026-12-12T02:30:00Z", "--step", "30m", "--scale", "GPST", "--format", TIME],
      expected_instants(D(2026, 12, 12), D(2026, 12, 12, 2, 30, 18), dt.timedelta(minutes=30), "GPST"))
check("half seconds keep the decimals of FROM",
      ["2016-12-31T23:59:59.0Z..2017-01-01T00:00:00.5Z", "--step", "0.5s", "--format", TIME],
      [fields.render(TIME, fields.of_instant(t, leap, "UTC", 1)) for t, leap in
       [(D(2016, 12, 31, 23, 59, 59), False), (D(2016, 12, 31, 23, 59, 59, 500000), False),
        (D(2017, 1, 1), False), (D(2017, 1, 1, 0, 0, 0, 500000), False)]])


def covering_start(t, step):
    """The start of the file of length step that holds labels t: the last multiple of the step
    since 00:00 of the day, or for whole weeks the Sunday counted from GPS week 0."""
    if step > dt.timedelta(days=1):
        weeks = step // dt.timedelta(weeks=1)
        sundays = (t.date() - dt.date(1980, 1, 6)).days // 7
        return dt.datetime.combine(dt.date(1980, 1, 6) + dt.timedelta(weeks=sundays // weeks * weeks), dt.time())
    midnight = dt.datetime.combine(t.date(), dt.time())
    return midnight + (t - midnight) // step * step


# --cover: FROM goes back to the start of the file that holds it, then every step while a start
# is not after TO.  The starts keep the decimals FROM was written with, as every range does.
for name, args, first, last, step, scale, digits in [
        ("the files of 15 minutes that overlap a window", ["2026-12-12T13:07Z..2026-12-12T14:22Z"],
         D(2026, 12, 12, 13, 7), D(2026, 12, 12, 14, 22), dt.timedelta(minutes=15), "UTC", 0),
        ("a window's end on a file's start", ["2026-12-12T13:07Z..2026-12-12T14:15Z"],
         D(2026, 12, 12, 13, 7), D(2026, 12, 12, 14, 15), dt.timedelta(minutes=15), "UTC", 0),
        ("15 minutes over midnight", ["2026-12-12T23:59:59.5Z..2026-12-13T00:20Z"],
         D(2026, 12, 12, 23, 59, 59), D(2026, 12, 13, 0, 20), dt.timedelta(minutes=15), "UTC", 1),
        ("hours in GPST", ["2026-12-12T13:07Z..2026-12-12T16:00Z", "--scale", "GPST"],
         D(2026, 12, 12, 13, 7, 18), D(2026, 12, 12, 16, 0, 18), dt.timedelta(hours=1), "GPST", 0),
        ("30 s files in GLONASST",
         ["2026-12-12T16:44:50 GLONASST..2026-12-12T16:46:00 GLONASST", "--scale", "GLONASST"],
         D(2026, 12, 12, 16, 44, 50), D(2026, 12, 12, 16, 46), dt.timedelta(seconds=30), "GLONASST", 0),
        ("days", ["2026-12-12T13:07 GPST..2026-12-14T00:00 GPST", "--scale", "GPST"],
         D(2026, 12, 12, 13, 7), D(2026, 12, 14), dt.timedelta(days=1), "GPST", 0),
        ("weeks from the start of the GPS week", ["2026-12-12T13:00 GPST..2026-12-20T00:00 GPST", "--scale", "GPST"],
         D(2026, 12, 12, 13), D(2026, 12, 20), dt.timedelta(weeks=1), "GPST", 0),
        ("two weeks from GPS week 0", ["2026-12-16T13:00 GPST..2027-01-20T00:00 GPST", "--scale", "GPST"],
         D(2026, 12, 16, 13), D(2027, 1, 20), dt.timedelta(weeks=2), "GPST", 0)]:
    check("--cover: " + name,
          args + ["--step", "%ds" % step.total_seconds(), "--cover", "--format", TIME],
          expected_instants(covering_start(first, step), last, step, scale, digits))
check("--cover: a range of dates by weeks", ["2026-12-09..2026-12-20", "--step", "1w", "--cover", "--format", DATE],
      expected_dates(dt.date(2026, 12, 6), dt.date(2026, 12, 20), 7))
check("--cover: hours across the leap second", ["2016-12-31T23:59:60.5Z..2017-01-01T01:00Z", "--step", "1h",
                                                "--cover", "--format", TIME],
      expected_instants(D(2016, 12, 31, 23), D(2017, 1, 1, 1), dt.timedelta(hours=1), "UTC", 1))
check("--cover: a file of one second that is the leap second",
      ["2016-12-31T23:59:60.5Z..2017-01-01T00:00:01Z", "--step", "1s", "--cover", "--format", TIME],
      [fields.render(TIME, fields.of_instant(t, leap, "UTC", 1)) for t, leap in
       [(D(2016, 12, 31, 23, 59, 59), True), (D(2017, 1, 1), False), (D(2017, 1, 1, 0, 0, 1), False)]])
print("%d failure(s)" % failures if failures else "range oracle: all passed")
sys.exit(1 if failures else 0)

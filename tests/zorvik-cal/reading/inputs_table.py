#!/usr/bin/env python3
"""Writes inputs_table.inc: the new input forms and every template field, in every time scale, as
the oracle in tests/oracle (Python's datetime with the leap-second history written out) computes
them.  Each case says by hand which date or instant its input names; the oracle does the rest.

    python3 tests/zorvik-cal/reading/inputs_table.py > tests/zorvik-cal/reading/inputs_table.inc"""
import datetime as dt
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "oracle"))
import fields  # noqa: E402

# The template of inputs_test.cpp's table: every field.
EVERYTHING = ("{year:04}-{month:02}-{day:02} {yy} {weekday} {wd} {doy} {mjd} {jd} {gpsweek} {gpsweek10} {gpsday} "
              "{gpssow} {isoyear}-W{isoweek:02}-{isoday} {galweek} {bdsweek} {unix} {hour:02}:{minute:02}:{second:02} "
              "{sec} {sod} {session} {quarter} {iso} {decyear} {tai_utc} {sinex}")


def date(y, m, d):
    return ("date", dt.date(y, m, d))


def utc(y, mo, d, h=0, mi=0, s=0, us=0, leap=False, digits=0):
    """An instant by its UTC labels; s=60 is the inserted second."""
    if s == 60:
        s, leap = 59, True
    return ("instant", dt.datetime(y, mo, d, h, mi, s, us), leap, digits)


def after(instant, seconds):
    """The instant `seconds` later (not across a leap second)."""
    kind, t, leap, digits = instant
    return (kind, t + dt.timedelta(seconds=seconds), leap, digits)


NOW = utc(2026, 12, 12, 0, 0, 0, 123456)   # inputs_test.cpp's clock
T = utc(2026, 12, 12, 13, 45)
CASES = [
    # input, scale of the run, what it names
    ("2026-W50-6", "UTC", date(2026, 12, 12)),
    ("2026-W01-1", "UTC", date(2025, 12, 29)),
    ("2020-W53-7", "UTC", date(2021, 1, 3)),
    ("0001-W01-1", "UTC", date(1, 1, 1)),
    ("yesterday", "UTC", date(2026, 12, 11)),
    ("tomorrow", "UTC", date(2026, 12, 13)),
    ("2026-12-12", "GPST", date(2026, 12, 12)),
    ("1960-01-01", "UTC", date(1960, 1, 1)),
    ("2026-12-12T13:45:00Z", "UTC", T),
    ("2026-12-12 13:45:00.125", "UTC", utc(2026, 12, 12, 13, 45, 0, 125000, digits=3)),
    ("2026-12-12T13:45Z", "UTC", T),
    ("2026-12-12T13:45:00.100+02:00", "UTC", utc(2026, 12, 12, 11, 45, 0, 100000, digits=3)),
    ("2026-12-12T13:45-0500", "UTC", utc(2026, 12, 12, 18, 45)),
    ("2026-12-12T01:30+02", "UTC", utc(2026, 12, 11, 23, 30)),
    ("2026-346T13:45:00Z", "UTC", T),
    ("2026-346 13:45", "UTC", T),
    ("2026-12-12T13:45:00 UTC", "UTC", T),
    ("2026-12-12T13:45:00 GPST", "UTC", after(T, -18)),
    ("2026-12-12T13:45:00 GST", "UTC", after(T, -18)),
    ("2026-12-12T13:45:00 TAI", "UTC", after(T, -37)),
    ("2026-12-12T13:45:00 TT", "UTC", utc(2026, 12, 12, 13, 43, 50, 816000)),
    ("2026-12-12T13:45:00 BDT", "UTC", after(T, -4)),
    ("2026-12-12T13:45:00 GLONASST", "UTC", utc(2026, 12, 12, 10, 45)),
    ("2026-12-12T02:00 GLONASST", "UTC", utc(2026, 12, 11, 23)),
    ("2016-12-31T23:59:60Z", "UTC", utc(2016, 12, 31, 23, 59, 60)),
    ("2016-12-31T23:59:60.5", "UTC", utc(2016, 12, 31, 23, 59, 60, 500000, digits=1)),
    ("2017-01-01T00:59:60+01:00", "UTC", utc(2016, 12, 31, 23, 59, 60)),
    ("2017-01-01T02:59:60.25 GLONASST", "UTC", utc(2016, 12, 31, 23, 59, 60, 250000, digits=2)),
    ("2017-01-01T00:00:17 GPST", "UTC", utc(2016, 12, 31, 23, 59, 60)),
    ("2017-01-01T00:00:18 GPST", "UTC", utc(2017, 1, 1)),
    ("1970-01-01T00:00:00Z", "UTC", utc(1970, 1, 1)),
    ("1971-12-31T23:59:51 GPST", "UTC", utc(1972, 1, 1)),
    ("2026-12-12T13:45:00.1234567Z", "UTC", utc(2026, 12, 12, 13, 45, 0, 123457, digits=6)),
    ("2026-12-12T13:45:59.9999999Z", "UTC", utc(2026, 12, 12, 13, 45, 59, 999999, digits=6)),
    ("9999-12-31T23:59:22.999999Z", "UTC", utc(9999, 12, 31, 23, 59, 22, 999999, digits=6)),
    ("0001-01-01T00:00Z", "UTC", utc(1, 1, 1)),
    ("2026 12 12 13 45  0.0000000", "UTC", utc(2026, 12, 12, 13, 45, digits=6)),
    ("26 12 12 13 45  0.0", "UTC", utc(2026, 12, 12, 13, 45, digits=1)),
    ("99  1  5  0  0  0.0000000", "UTC", utc(1999, 1, 5, digits=6)),
    ("80  1  6  0  0 30.0", "UTC", utc(1980, 1, 6, 0, 0, 30, digits=1)),
    ("79 12 31 23 59 59.5", "UTC", utc(2079, 12, 31, 23, 59, 59, 500000, digits=1)),
    ("2016 12 31 23 59 60.0000000", "UTC", utc(2016, 12, 31, 23, 59, 60, digits=6)),
    ("2026 12 12 13 45 0.0 GPST", "UTC", after(utc(2026, 12, 12, 13, 45, digits=1), -18)),
    ("2026 12 12 13 45  0.0000000", "GPST", after(utc(2026, 12, 12, 13, 45, digits=6), -18)),
    ("2026:346:49500", "UTC", T),
    ("26:346:49500", "UTC", T),
    ("50:001:00000", "UTC", utc(1950, 1, 1)),
    ("49:365:86399", "UTC", utc(2049, 12, 31, 23, 59, 59)),
    ("16:366:86400", "UTC", utc(2016, 12, 31, 23, 59, 60)),
    ("2026:346:49500 GPST", "UTC", after(T, -18)),
    ("2026:346:49500", "BDT", after(T, -4)),
    ("2026-12-12T13:45:00Z", "TAI", T),
    ("2026-12-12T13:45:00Z", "TT", T),
    ("2026-12-12T13:45:00Z", "GPST", T),
    ("2026-12-12T13:45:00Z", "GST", T),
    ("2026-12-12T13:45:00Z", "BDT", T),
    ("2026-12-12T13:45:00Z", "GLONASST", T),
    ("2026-12-12T21:30Z", "GLONASST", utc(2026, 12, 12, 21, 30)),
    ("2016-12-31T23:59:60.5Z", "GLONASST", utc(2016, 12, 31, 23, 59, 60, 500000, digits=1)),
    ("2016-12-31T23:59:60.5Z", "GPST", utc(2016, 12, 31, 23, 59, 60, 500000, digits=1)),
    ("2016-12-31T23:59:43Z", "GPST", utc(2016, 12, 31, 23, 59, 43)),
    ("gpst:1930:17", "UTC", utc(2016, 12, 31, 23, 59, 60)),
    ("unix:1797033600.50", "UTC", utc(2026, 12, 12, 0, 0, 0, 500000, digits=2)),
    ("now", "GPST", NOW),
    ("mjd:61386.25", "TT", utc(2026, 12, 12, 6)),
    ("1970-01-01T00:00Z", "GLONASST", utc(1970, 1, 1)),
    # Date-times as logs write them: the basic form, t and z in lower case, a comma before the
    # fraction, scale words in any case.
    ("20261212T134500Z", "UTC", T),
    ("20261212T1345", "UTC", T),
    ("2026346T134500", "UTC", T),
    ("20261212t134500z", "UTC", T),
    ("20261212T134500.125Z", "UTC", utc(2026, 12, 12, 13, 45, 0, 125000, digits=3)),
    ("20261212T134500,5", "UTC", utc(2026, 12, 12, 13, 45, 0, 500000, digits=1)),
    ("20261212T134500+0200", "UTC", utc(2026, 12, 12, 11, 45)),
    ("20261212T1345-05", "UTC", utc(2026, 12, 12, 18, 45)),
    ("20161231T235960Z", "UTC", utc(2016, 12, 31, 23, 59, 60)),
    ("20261212T134500 GPST", "UTC", after(T, -18)),
    ("2026346t1345 gpst", "UTC", after(T, -18)),
    ("2026-12-12t13:45:00z", "UTC", T),
    ("2026-346t13:45Z", "UTC", T),
    ("2026-12-12T13:45:00,125Z", "UTC", utc(2026, 12, 12, 13, 45, 0, 125000, digits=3)),
    ("2026-12-12 13:45:00,1234567", "UTC", utc(2026, 12, 12, 13, 45, 0, 123457, digits=6)),
    ("2026-12-12T13:45:00 gpst", "UTC", after(T, -18)),
    ("2026-12-12T13:45 Glonasst", "UTC", utc(2026, 12, 12, 10, 45)),
    ("2026-12-12T13:45:00 tai", "GPST", after(T, -37)),
    ("26 12 12 13 45  0.0 gpst", "UTC", after(utc(2026, 12, 12, 13, 45, digits=1), -18)),
    ("2026:346:49500 Bdt", "UTC", after(T, -4)),
]


def cell(text):
    return '"%s"' % text.replace("\\", "\\\\").replace('"', '\\"')


print("// Made by inputs_table.py from the oracle in tests/oracle; do not edit.")
print("// input, scale, the line of the template Everything, and the UTC text of an instant.")
for text, scale, meaning in CASES:
    if meaning[0] == "date":
        f, utc_text = fields.of_date(meaning[1], scale), ""
    else:
        _, t, leap, digits = meaning
        f = fields.of_instant(t, leap, scale, digits)
        utc_text = fields.of_instant(t, leap, "UTC", 0)["iso"]
    print("    {%s, Scale%s, %s, %s}," % (cell(text), scale.capitalize(), cell(fields.render(EVERYTHING, f)),
                                          cell(utc_text)))

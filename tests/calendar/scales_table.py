#!/usr/bin/env python3
"""Writes scales_table.inc: instants around the leap seconds, the epochs of the scales and the ends of
the calendar, with their labels in every time scale and their GPS time, from the oracle in
tests/oracle (Python's datetime with the leap-second history written out).

    python3 tests/calendar/scales_table.py > tests/calendar/scales_table.inc"""
import datetime
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "oracle"))
import leap_history as oracle  # noqa: E402

# UTC labels, 60 seconds for an inserted second.
CASES = [
    "2026-12-12T13:45:00.000000", "2026-12-12T20:59:59.999999", "2026-12-12T21:00:00.000000",
    "2016-12-31T23:59:59.750000", "2016-12-31T23:59:60.250000", "2017-01-01T00:00:00.000000",
    "2015-06-30T23:59:60.999999", "1972-06-30T23:59:60.000000", "1972-01-01T00:00:00.000000",
    "1971-12-31T23:59:59.000000", "1980-01-06T00:00:00.000000", "2006-01-01T00:00:00.000000",
    "1969-12-31T23:59:59.500000", "0001-01-01T00:00:00.000000", "9999-12-31T20:58:00.000000",
]


def row(text):
    leap = text[17:19] == "60"
    utc = datetime.datetime.strptime(text.replace(":60.", ":59."), "%Y-%m-%dT%H:%M:%S.%f")
    cells = []
    for scale in oracle.SCALES:
        shown = oracle.labels(utc, leap, scale)
        cells.append('"%s"' % oracle.iso(*shown) if shown else "NULL")
    gps = oracle.gps_micros(utc, leap)
    return "    {{%s}, %s}," % (", ".join(cells), "%dLL" % gps if gps is not None else "NoGps")


print("// Made by scales_table.py from the oracle in tests/oracle; do not edit.")
print("// UTC, TAI, TT, GPST, GST, BDT, GLONASST labels (NULL: none), GPS time in microseconds.")
for text in CASES:
    print(row(text))

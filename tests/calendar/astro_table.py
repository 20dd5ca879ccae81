#!/usr/bin/python3
"""Writes astro_table.inc: the astronomers' scales, rotation angles and epochs of random instants
from 1972 to 2100, and UT1-UTC from the IERS fixtures, as astropy (Debian's python3-astropy and
its erfa) computes them: the outside oracle of astro_oracle_test.cpp.

    /usr/bin/python3 tests/calendar/astro_table.py > tests/calendar/astro_table.inc

Debian's python3: the packages scripts/setup.sh installs are its.  astropy fetches nothing here:
its leap seconds are the ones it was installed with, and UT1 is UTC (delta_ut1_utc = 0) except in
the rows read from the fixtures."""
import datetime
import os
import random
import warnings

warnings.simplefilter("ignore")  # stale tables and "dubious year" far from now: nothing to fetch
from astropy.utils import iers  # noqa: E402

iers.conf.auto_download = False
iers.conf.auto_max_age = None
from astropy.time import Time  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
DAY = 86400.0


def seconds_between(a, b):
    """b - a in seconds, from the two-part Julian dates (a double alone would lose 10 us)."""
    return ((b.jd1 - a.jd1) + (b.jd2 - a.jd2)) * DAY


def instants(count):
    rng = random.Random(20261212)
    first = datetime.datetime(1972, 1, 1)
    span = int((datetime.datetime(2100, 1, 1) - first).total_seconds() * 1e6)
    texts = [(first + datetime.timedelta(microseconds=rng.randrange(span))).strftime("%Y-%m-%dT%H:%M:%S.%f")
             for _ in range(count)]
    # The epochs themselves, and the instants of the published example.
    return ["2000-01-01T11:58:55.816000", "1977-01-01T00:00:00.000000", "2026-12-12T13:45:00.000000"] + texts


def scale_rows(texts):
    t = Time(texts, format="isot", scale="utc", precision=6)
    t.delta_ut1_utc = 0.0
    tt, tdb, tcg, tcb = t.tt, t.tdb, t.tcg, t.tcb
    # The bare angles of eraEra00, eraGmst06 and eraGst06a: at the TIO and Greenwich, without the
    # TIO locator and polar motion that astropy adds at a longitude.
    era = t.earth_rotation_angle("tio").radian
    gmst = t.sidereal_time("mean", "greenwich", model="IAU2006").radian
    gast = t.sidereal_time("apparent", "greenwich", model="IAU2006A").radian
    for i, text in enumerate(texts):
        yield '    {"%s", %r, %r, %r, %r, %r, %r, %r, %r},' % (
            text, seconds_between(tt[i], tdb[i]), seconds_between(tt[i], tcg[i]), seconds_between(tt[i], tcb[i]),
            float(era[i]), float(gmst[i]), float(gast[i]), float(tt[i].jyear), float(tt[i].byear))


# Instants over the fixtures' days: at the days themselves, between them, and on both sides of the
# inserted second at the end of 2016.
UT1_TIMES = [
    "2016-12-28T00:00:00", "2016-12-28T06:00:00", "2016-12-29T13:14:15.161718", "2016-12-30T23:00:00",
    "2016-12-31T00:00:00", "2016-12-31T12:00:00", "2016-12-31T23:59:59.500000", "2017-01-01T00:00:00.500000",
    "2017-01-01T12:00:00", "2017-01-02T18:00:00", "2017-01-02T23:59:59.999999",
]


def ut1_rows():
    tables = [("eopc04_14.62-now", iers.IERS_B.open(os.path.join(HERE, "iers", "eopc04_14.62-now"))),
              ("finals2000A.all", iers.IERS_A.open(os.path.join(HERE, "iers", "finals2000A.all")))]
    for name, table in tables:
        t = Time(UT1_TIMES, format="isot", scale="utc")
        dut1 = table.ut1_utc(t)
        for text, value in zip(UT1_TIMES, dut1):
            yield '    {"%s", "%s", %r},' % (name, text, float(value.to_value("s")))


print("// Made by astro_table.py from astropy; do not edit.")
print("// UTC labels; TDB-TT, TCG-TT, TCB-TT (s); ERA, GMST, GAST (rad, UT1 = UTC); Julian, Besselian epoch")
print("static const AstroRow AstroRows[] = {")
print("\n".join(scale_rows(instants(400))))
print("};")
print("// fixture, UTC, UT1-UTC (s)")
print("static const Ut1Row Ut1Rows[] = {")
print("\n".join(ut1_rows()))
print("};")

"""TAI-UTC as the IERS announced it, written out by hand, and the time scales built on it with
Python's datetime alone: the oracle the tests compare zorvik-cal's arithmetic with.

Python's datetime knows no leap seconds: an instant inside one is kept as the second before it
plus a flag, and every scale is computed from that pair."""
import datetime

# (first UTC day, TAI-UTC in seconds from that day on)
STEPS = [
    ((1972, 1, 1), 10), ((1972, 7, 1), 11), ((1973, 1, 1), 12), ((1974, 1, 1), 13), ((1975, 1, 1), 14),
    ((1976, 1, 1), 15), ((1977, 1, 1), 16), ((1978, 1, 1), 17), ((1979, 1, 1), 18), ((1980, 1, 1), 19),
    ((1981, 7, 1), 20), ((1982, 7, 1), 21), ((1983, 7, 1), 22), ((1985, 7, 1), 23), ((1988, 1, 1), 24),
    ((1990, 1, 1), 25), ((1991, 1, 1), 26), ((1992, 7, 1), 27), ((1993, 7, 1), 28), ((1994, 7, 1), 29),
    ((1996, 1, 1), 30), ((1997, 7, 1), 31), ((1999, 1, 1), 32), ((2006, 1, 1), 33), ((2009, 1, 1), 34),
    ((2012, 7, 1), 35), ((2015, 7, 1), 36), ((2017, 1, 1), 37),
]
STEP_DAYS = [(datetime.datetime(*d), n) for d, n in STEPS]
SECOND = datetime.timedelta(seconds=1)
GPS_ZERO = datetime.datetime(1980, 1, 6)
BDT_ZERO_GPS = datetime.datetime(2006, 1, 1, 0, 0, 14)   # BDT week 0 in GPS time
SCALES = ["UTC", "TAI", "TT", "GPST", "GST", "BDT", "GLONASST"]


def tai_minus_utc(utc):
    """TAI-UTC at a UTC datetime (outside an inserted second), or None before 1972."""
    offset = None
    for day, n in STEP_DAYS:
        if utc >= day:
            offset = n
    return offset


def ends_in_leap_second(day):
    """Whether the UTC day (a date) ends in an inserted second."""
    nxt = datetime.datetime.combine(day, datetime.time()) + datetime.timedelta(days=1)
    before, after = tai_minus_utc(nxt - SECOND), tai_minus_utc(nxt)
    return before is not None and after is not None and after > before


def tai_of(utc, leap=False):
    """TAI (a datetime) of UTC `utc`, or of the inserted second after it when leap (utc is then
    23:59:59.f of a day that ends in a leap second)."""
    offset = tai_minus_utc(utc)
    if offset is None:
        return None
    return utc + datetime.timedelta(seconds=offset) + (SECOND if leap else datetime.timedelta(0))


def labels(utc, leap, scale):
    """(datetime of the labels, inserted) of an instant in a scale; None when it has none there.
    An inserted label hh:mm:60.f is kept as hh:mm:59.f with inserted True."""
    if scale == "UTC":
        return utc, leap
    if scale == "GLONASST":
        return utc + datetime.timedelta(hours=3), leap
    tai = tai_of(utc, leap)
    if tai is None:
        return None
    shift = {"TAI": 0, "TT": 32.184, "GPST": -19, "GST": -19, "BDT": -33}[scale]
    return tai + datetime.timedelta(seconds=shift), False


def iso(t, inserted, digits=6):
    """2016-12-31T23:59:60.250000: the labels as text, with `digits` decimals."""
    text = "%04d-%02d-%02dT%02d:%02d:%02d" % (t.year, t.month, t.day, t.hour, t.minute,
                                             60 if inserted else t.second)
    if digits:
        text += "." + ("%06d" % t.microsecond)[:digits]
    return text


def gps_micros(utc, leap):
    tai = tai_of(utc, leap)
    if tai is None:
        return None
    gps = tai - datetime.timedelta(seconds=19) - GPS_ZERO
    return (gps.days * 86400 + gps.seconds) * 1000000 + gps.microseconds


def utc_of_labels(t, scale):
    """The UTC datetime whose labels in a scale are t (a label every day has, not an inserted one)."""
    if scale == "UTC":
        return t
    if scale == "GLONASST":
        return t - datetime.timedelta(hours=3)
    shift = {"TAI": 0, "TT": 32.184, "GPST": -19, "GST": -19, "BDT": -33}[scale]
    guess = t - datetime.timedelta(seconds=shift + tai_minus_utc(t))
    for delta in (-2, -1, 0, 1, 2):
        candidate = guess + datetime.timedelta(seconds=delta)
        if labels(candidate, False, scale) == (t, False):
            return candidate
    raise ValueError("no UTC for %s %s" % (t, scale))

"""The template fields of a date or an instant, computed with Python's datetime and the
leap-second history of leap_history.py alone: what zorvik-cal must print.

A date is a datetime.date.  An instant is a UTC datetime plus a flag for the inserted second
(the datetime is then 23:59:59.f of the day that ends in it)."""
import datetime

import leap_history as lh

WEEKDAYS = ["Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"]
MJD_ZERO = datetime.date(1858, 11, 17)
UNIX_ZERO = datetime.datetime(1970, 1, 1)
GPS_ZERO = datetime.date(1980, 1, 6)
GAL_ZERO = datetime.date(1999, 8, 22)
BDS_ZERO = datetime.date(2006, 1, 1)
DAY = 86400 * 10**6
WEEK = 7 * DAY


def micros(delta):
    return (delta.days * 86400 + delta.seconds) * 10**6 + delta.microseconds


def seconds_text(us, digits=0):
    """Seconds of a count of microseconds, with at least `digits` decimals and all that are not 0."""
    sign = "-" if us < 0 else ""
    whole, rest = divmod(abs(us), 10**6)
    fraction = ("%06d" % rest).rstrip("0")
    fraction = fraction + "0" * (digits - len(fraction)) if len(fraction) < digits else fraction
    return sign + str(whole) + ("." + fraction if fraction else "")


def millionths_text(m):
    return "%s%d.%06d" % ("-" if m < 0 else "", abs(m) // 10**6, abs(m) % 10**6)


def leap_year(y):
    return (y % 4 == 0 and y % 100 != 0) or y % 400 == 0


def weeks_of_day(d):
    """GPS, Galileo and BeiDou weeks of a date ("" before each epoch)."""
    f = {}
    n = (d - GPS_ZERO).days
    f["gpsweek"] = str(n // 7) if n >= 0 else ""
    f["gpsweek10"] = str(n // 7 % 1024) if n >= 0 else ""
    f["gpsday"] = str(n % 7) if n >= 0 else ""
    f["gpssow"] = str(n % 7 * 86400) if n >= 0 else ""
    f["galweek"] = str((d - GAL_ZERO).days // 7) if d >= GAL_ZERO else ""
    f["bdsweek"] = str((d - BDS_ZERO).days // 7) if d >= BDS_ZERO else ""
    return f


def date_fields(d):
    iso = d.isocalendar()
    mjd = (d - MJD_ZERO).days
    return {
        "year": str(d.year), "yy": str(d.year % 100), "month": str(d.month), "day": str(d.day),
        "doy": str(d.timetuple().tm_yday), "weekday": WEEKDAYS[(d.weekday() + 1) % 7],
        "wd": str((d.weekday() + 1) % 7), "isoyear": str(iso[0]), "isoweek": str(iso[1]), "isoday": str(iso[2]),
        "mjd": str(mjd), "jd": "%d.5" % (mjd + 2400000),
    }


def clock_fields(t, inserted, scale, digits, clamped_us):
    """Fields of clock labels t (hh:mm:59.f for an inserted second) in a scale."""
    second = 60 if inserted else t.second
    sod = t.hour * 3600 + t.minute * 60 + second
    frac = t.microsecond
    doy = t.timetuple().tm_yday
    days = 366 if leap_year(t.year) else 365
    return {
        "hour": str(t.hour), "minute": str(t.minute), "second": str(second),
        "sec": seconds_text(second * 10**6 + frac, digits), "sod": seconds_text(sod * 10**6 + frac, digits),
        "session": "abcdefghijklmnopqrstuvwx"[t.hour], "quarter": "%02d" % (t.minute // 15 * 15),
        "iso": lh.iso(t, inserted, 0) + (seconds_text(frac, digits)[1:] if frac or digits else "")
               + ("Z" if scale == "UTC" else ""),
        "decyear": millionths_text(t.year * 10**6 + ((doy - 1) * DAY + clamped_us) // (days * 86400)),
        "sinex": "%04d:%03d:%05d" % (t.year, doy, sod),
    }


def of_date(d, scale="UTC"):
    f = date_fields(d)
    f.update(weeks_of_day(d))
    f["unix"] = str((d - UNIX_ZERO.date()).days * 86400)
    f.update(clock_fields(datetime.datetime.combine(d, datetime.time()), False, scale, 0, 0))
    f["session"] = "0"
    offset = lh.tai_minus_utc(datetime.datetime.combine(d, datetime.time()))
    f["tai_utc"] = str(offset) if offset is not None else ""
    return f


def of_instant(utc, leap=False, scale="UTC", digits=0):
    """The fields, or None when the instant has no labels in the scale (before 1972)."""
    shown = lh.labels(utc, leap, scale)
    if shown is None:
        return None
    t, inserted = shown
    midnight = datetime.datetime.combine(t.date(), datetime.time())
    # Within an inserted second the day's fraction stays at the microsecond before it.
    clamped = micros(t - midnight) + (10**6 - t.microsecond - 1 if inserted else 0)
    f = date_fields(t.date())
    f["mjd"] = millionths_text(((t.date() - MJD_ZERO).days * DAY + clamped) // 86400)
    f["jd"] = millionths_text(((t.date() - MJD_ZERO).days * DAY + clamped) // 86400 + 2400000500000)
    f.update(clock_fields(t, inserted, scale, digits, clamped))
    posix = micros(utc - UNIX_ZERO) + (10**6 if leap else 0)
    f["unix"] = seconds_text(posix)
    gps = lh.gps_micros(utc, leap)
    f.update({k: "" for k in ["gpsweek", "gpsweek10", "gpsday", "gpssow", "galweek", "bdsweek"]})
    if gps is not None and gps >= 0:
        week = gps // WEEK
        f.update({"gpsweek": str(week), "gpsweek10": str(week % 1024), "gpsday": str(gps % WEEK // DAY),
                  "gpssow": seconds_text(gps % WEEK), "galweek": str(week - 1024) if week >= 1024 else ""})
        bds = gps - micros(lh.BDT_ZERO_GPS - lh.GPS_ZERO)
        f["bdsweek"] = str(bds // WEEK) if bds >= 0 else ""
    offset = lh.tai_minus_utc(utc)
    f["tai_utc"] = str(offset) if offset is not None else ""
    return f


def render(template, f):
    """A template with {name} and {name:0N} filled as zorvik-cal fills them."""
    out, i = [], 0
    while i < len(template):
        c = template[i]
        if c in "{}" and template[i + 1:i + 2] == c:
            out.append(c)
            i += 2
        elif c == "{":
            close = template.index("}", i)
            name, _, pad = template[i + 1:close].partition(":")
            text = f[name]
            if pad and text:
                sign = "-" if text.startswith("-") else ""
                body = text[len(sign):]
                whole = len(body) - len(body.lstrip("0123456789"))
                if 0 < whole < int(pad):
                    text = sign + "0" * (int(pad) - whole) + body
            out.append(text)
            i = close + 1
        else:
            out.append(c)
            i += 1
    return "".join(out)

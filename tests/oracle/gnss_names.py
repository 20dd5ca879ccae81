"""The names GNSS data and products are published under, each written out from its published
description with Python alone: what zorvik-cal must read back.

Every writer takes the start of the file as clock labels (a datetime, in whatever time scale the
archive names its files in; GPS time is usual) and the parts of the name, and returns the name and
what the name says beside its start (a Facts).  Nothing here parses a name: the tests know what
each name means because they made it.

The conventions:

- RINEX 2 short names (RINEX 2.11, section 4, "The exchange of RINEX files"): ssssdddf.yyt, where
  ssss is the 4-character station, ddd the day of year of the first record, f the file within the
  day (0 for the whole day, a to x for the hours 00 to 23), yy the year's last two digits and t the
  file type: o observations, n GPS navigation, g GLONASS navigation, h geostationary navigation,
  m meteorological data, d Hatanaka-compressed observations, and the letters the later short names
  added: l Galileo, q QZSS and p mixed navigation.  Two-digit years 80 to 99 are 1980 to 1999 and
  00 to 79 are 2000 to 2079.  The broadcast navigation files of the archives, brdcddd0.yyn, are
  such names with the station brdc.
- The 15-minute high-rate files of the IGS archives: ssssdddhmm.yyt, h the hour letter and mm the
  first minute, 00, 15, 30 or 45.
- RINEX 3 and 4 long names (RINEX 3.04 section 4.1, RINEX 4.00 section 4):
  SSSSMRCCC_S_YYYYDDDHHMM_PPU_FRU_DT.fff[.cmp]: the 9-character station (4 of the station, monument
  and receiver digits, ISO country), the data source S (R receiver, S stream, U unknown), the start
  as year, day of year, hour and minute, the period PPU (M minutes, H hours, D days, Y years, U
  unspecified), the sampling FRU (C hundreds of hertz, Z hertz, S seconds, M minutes, H hours, D
  days, U unspecified), which observation names carry and navigation and meteorological names do
  not, the data type DT (constellation G R E J C I S or M for mixed, then O, N or M) and the format
  fff, rnx, or crx for Hatanaka-compressed observations.
- IGS long product names ("Long Product Filenames in the IGS", v1.0 and later):
  AAAVPPPTTT_YYYYDDDHHMM_LEN_SMP_CNT.FMT[.gz], the analysis centre, version, project and solution
  type, the start, the period and sampling as above, the content (ORB, CLK, ERP, ...) and format
  (SP3, CLK, ERP, ...); archives keep them in a folder of the GPS week (2448/...).
- Short product names: aaawwwwd.ext, the centre, the GPS week and its day (0 Sunday to 6), and
  aaawwww7.ext for a product of the whole week.
- Compression endings after any of them: .Z (compress), .gz, .bz2, .zip.
"""
import collections
import datetime

Facts = collections.namedtuple(
    "Facts", "start convention station period sampling period_s sampling_s content format compression")

RINEX2_TYPES = "onglhqpmd"
RINEX3_SOURCES = "RSU"
RINEX3_SYSTEMS = "GREJCISM"
COMPRESSIONS = ["", ".Z", ".gz", ".bz2", ".zip"]
GPS_ZERO = datetime.date(1980, 1, 6)
HOUR_LETTERS = "abcdefghijklmnopqrstuvwx"


def two_digit_year(year):
    if not 1980 <= year <= 2079:
        raise ValueError("RINEX 2 names hold the years 1980 to 2079 only")
    return year % 100


def doy(t):
    return t.timetuple().tm_yday


def compression_of(ending):
    return ending[1:] if ending else None


def calendar_period_seconds(start, count, unit):
    """Seconds from start to the same labels count years (Y) later, the day of month kept where
    the later month has it and the month's last day otherwise."""
    if unit != "Y":
        raise ValueError(unit)
    year = start.year + count
    day = start.day
    while True:
        try:
            end = start.replace(year=year, day=day)
            break
        except ValueError:
            day -= 1
    return int((end - start).total_seconds())


def period_seconds(text, start):
    """The seconds of a period like 15M, 01H, 01D, 07D, 01W, 01Y; None for 00U (unspecified)."""
    count, unit = int(text[:2]), text[2]
    if unit == "U":
        return None
    if unit == "Y":
        return calendar_period_seconds(start, count, unit)
    return count * {"S": 1, "M": 60, "H": 3600, "D": 86400, "W": 604800}[unit]


def sampling_seconds(text):
    """The seconds between records of a sampling like 30S, 05M, 01Z (1 Hz), 05Z (5 Hz), 01C
    (100 Hz): an int when whole, else a float of the microseconds, rounded half up; None for 00U."""
    count, unit = int(text[:2]), text[2]
    if unit == "U":
        return None
    if unit in "CZ":
        hertz = count * (100 if unit == "C" else 1)
        micros = (2 * 10**6 + hertz) // (2 * hertz)
        return micros // 10**6 if micros % 10**6 == 0 else micros / 10**6
    return count * {"S": 1, "M": 60, "H": 3600, "D": 86400}[unit]


# RINEX 2 short names ---------------------------------------------------------------------------

def rinex2_daily(station, t, file_type="o", compression="", upper=False):
    """ssssddd0.yyt: the whole day of t."""
    name = "%s%03d0.%02d%s" % (station, doy(t), two_digit_year(t.year), file_type)
    return _rinex2(name, station, t.replace(hour=0, minute=0, second=0, microsecond=0), 86400, file_type,
                   compression, upper)


def rinex2_hourly(station, t, file_type="o", compression="", upper=False):
    """ssssdddh.yyt: the hour of t, h its letter."""
    name = "%s%03d%s.%02d%s" % (station, doy(t), HOUR_LETTERS[t.hour], two_digit_year(t.year), file_type)
    return _rinex2(name, station, t.replace(minute=0, second=0, microsecond=0), 3600, file_type, compression,
                   upper)


def rinex2_quarter_hourly(station, t, file_type="o", compression="", upper=False):
    """ssssdddhmm.yyt: the quarter of an hour t starts (its minute 00, 15, 30 or 45)."""
    if t.minute % 15:
        raise ValueError("15-minute files start at minutes 00, 15, 30 and 45")
    name = "%s%03d%s%02d.%02d%s" % (station, doy(t), HOUR_LETTERS[t.hour], t.minute, two_digit_year(t.year),
                                    file_type)
    return _rinex2(name, station, t.replace(second=0, microsecond=0), 900, file_type, compression, upper)


def broadcast(t, file_type="n", compression=""):
    """brdcddd0.yyn: the archives' merged broadcast navigation of a day."""
    return rinex2_daily("brdc", t, file_type, compression)


def _rinex2(name, station, start, seconds, file_type, compression, upper):
    if file_type not in RINEX2_TYPES:
        raise ValueError(file_type)
    if upper:
        # Station as it is, the file and type letters (the only letters the name adds) in capitals.
        name = station + name[4:].upper()
    return (name + compression,
            Facts(start, "rinex-short", station, "", "", seconds, None, name[-1], "crx" if file_type == "d" else "rnx",
                  compression_of(compression)))


# RINEX 3 and 4 long names ----------------------------------------------------------------------

def rinex3(station, source, t, period, data_type, sampling=None, fmt="rnx", compression=""):
    """SSSSMRCCC_S_YYYYDDDHHMM_PPU[_FRU]_DT.fff[.cmp]."""
    if len(station) != 9 or source not in RINEX3_SOURCES or data_type[0] not in RINEX3_SYSTEMS:
        raise ValueError("not a RINEX 3 name")
    if data_type[1] not in "ONM":
        raise ValueError(data_type)
    start = t.replace(second=0, microsecond=0)
    name = "%s_%s_%04d%03d%02d%02d_%s" % (station, source, t.year, doy(t), t.hour, t.minute, period)
    if sampling is not None:
        name += "_" + sampling
    name += "_%s.%s%s" % (data_type, fmt, compression)
    return (name, Facts(start, "rinex-long", station, period, sampling or "", period_seconds(period, start),
                        sampling_seconds(sampling) if sampling else None, data_type, fmt,
                        compression_of(compression)))


# IGS products ----------------------------------------------------------------------------------

def igs_long(centre, version, project, solution, t, length, sampling, content, fmt, compression="",
             week_folder=False):
    """AAAVPPPTTT_YYYYDDDHHMM_LEN_SMP_CNT.FMT[.gz], in the folder of its GPS week when asked."""
    start = t.replace(second=0, microsecond=0)
    name = "%s%d%s%s_%04d%03d%02d%02d_%s_%s_%s.%s%s" % (centre, version, project, solution, t.year, doy(t),
                                                         t.hour, t.minute, length, sampling, content, fmt,
                                                         compression)
    if week_folder:
        name = "%04d/%s" % ((t.date() - GPS_ZERO).days // 7, name)
    return (name, Facts(start, "igs-long", "", length, sampling, period_seconds(length, start),
                        sampling_seconds(sampling), content, fmt, compression_of(compression)))


def igs_short(centre, week, day, ext, compression=""):
    """aaawwwwd.ext: day 0 (Sunday) to 6 of GPS week wwww, or 7 for the whole week."""
    if not 0 <= day <= 7:
        raise ValueError(day)
    first = GPS_ZERO + datetime.timedelta(days=7 * week + (0 if day == 7 else day))
    start = datetime.datetime.combine(first, datetime.time())
    name = "%s%04d%d.%s%s" % (centre, week, day, ext, compression)
    return (name, Facts(start, "igs-short", "", "", "", 604800 if day == 7 else 86400, None, None, ext,
                        compression_of(compression)))

#!/usr/bin/env python3
"""Writes names_table.inc: GNSS file names as the oracle in tests/oracle writes them out from each
convention's published description (gnss_names.py), with the fields of the instant each names in
the scale of the run and what each name says beside it (fields.py, leap_history.py).

    python3 tests/zorvik-cal/reading/names_table.py > tests/zorvik-cal/reading/names_table.inc"""
import datetime as dt
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "oracle"))
import fields  # noqa: E402
import gnss_names as g  # noqa: E402
import leap_history as lh  # noqa: E402

# file_names_test.cpp's template: the time fields, and what a name says.
TEMPLATE = ("{year:04}-{doy:03} {hour:02}:{minute:02} {session} {gpsweek}:{gpsday} {iso} {unix} "
            "[{station}] [{period}] [{sampling}]")

T = dt.datetime(2026, 12, 12, 13, 45)
DAY = T.replace(hour=0, minute=0)


def names():
    """(name, facts) pairs, every convention with its variants."""
    yield g.rinex2_daily("algo", T, "o")
    yield g.rinex2_daily("algo", T, "d", ".Z")
    yield g.rinex2_daily("ALGO", T, "o", ".gz", upper=True)
    yield g.rinex2_daily("7odm", dt.datetime(1980, 1, 6), "o")
    yield g.rinex2_daily("zimm", dt.datetime(1999, 12, 31), "m", ".bz2")
    yield g.rinex2_daily("zimm", dt.datetime(2000, 1, 1), "g", ".zip")
    yield g.rinex2_daily("zimm", dt.datetime(2079, 12, 31), "n")
    yield g.rinex2_daily("wtzr", dt.datetime(2024, 12, 31), "l")   # day 366
    for file_type in "nglhqpmd":
        yield g.rinex2_daily("bogo", dt.datetime(2016, 12, 31), file_type)
    for hour in (0, 1, 12, 13, 23):
        yield g.rinex2_hourly("algo", T.replace(hour=hour), "o", ".Z")
    yield g.rinex2_hourly("ALGO", T.replace(hour=23), "d", ".Z", upper=True)
    for minute in (0, 15, 30, 45):
        yield g.rinex2_quarter_hourly("algo", T.replace(hour=0, minute=minute), "d", ".Z")
    yield g.rinex2_quarter_hourly("ALGO", T.replace(hour=23, minute=45), "o", upper=True)
    yield g.broadcast(T)
    yield g.broadcast(T, "g", ".Z")
    yield g.rinex2_daily("brdm", T, "p", ".Z")
    yield g.rinex3("ALGO00CAN", "R", T, "15M", "MO", "01S", "crx", ".gz")
    yield g.rinex3("ALGO00CAN", "R", DAY, "01D", "MO", "30S", "crx", ".gz")
    yield g.rinex3("WTZR00DEU", "S", T.replace(minute=0), "01H", "GO", "05Z", "rnx")
    yield g.rinex3("KIRU00SWE", "U", T, "15M", "EO", "01C", "rnx", ".bz2")
    yield g.rinex3("ALGO00CAN", "R", DAY, "01D", "MN")
    yield g.rinex3("ALGO00CAN", "R", DAY, "01D", "RN", None, "rnx", ".gz")
    yield g.rinex3("ALGO00CAN", "R", DAY, "01D", "MM", None, "rnx", ".zip")
    yield g.rinex3("BRDC00IGS", "R", dt.datetime(2024, 1, 1), "01Y", "MN")
    yield g.rinex3("BRDC00IGS", "R", dt.datetime(2024, 2, 29), "01Y", "MN")
    yield g.rinex3("ALGO00CAN", "R", DAY, "00U", "MO", "00U", "rnx")
    yield g.rinex3("ALGO00CAN", "R", dt.datetime(2016, 12, 31, 23, 45), "15M", "MO", "01S", "crx", ".gz")
    yield g.igs_long("IGS", 0, "OPS", "FIN", DAY, "01D", "15M", "ORB", "SP3", ".gz")
    yield g.igs_long("IGS", 0, "OPS", "FIN", DAY, "01D", "15M", "ORB", "SP3", ".gz", week_folder=True)
    yield g.igs_long("COD", 0, "MGX", "FIN", DAY, "01D", "30S", "CLK", "CLK", ".gz")
    yield g.igs_long("IGS", 0, "OPS", "RAP", DAY, "01D", "01D", "ERP", "ERP")
    yield g.igs_long("IGS", 0, "OPS", "ULT", T.replace(minute=0, hour=18), "02D", "15M", "ORB", "SP3", ".gz")
    yield g.igs_long("WUM", 0, "MGX", "FIN", dt.datetime(2026, 12, 6), "07D", "01D", "SOL", "SNX")
    yield g.igs_short("igs", 2448, 6, "sp3", ".Z")
    yield g.igs_short("igs", 2448, 0, "clk_30s", ".Z")
    yield g.igs_short("igr", 2447, 3, "sp3")
    yield g.igs_short("igs", 2448, 7, "erp", ".Z")
    yield g.igs_short("igs", 2448, 7, "sum")
    yield g.igs_short("cod", 1023, 6, "eph")   # the last day before the first roll-over


def with_folders(pairs):
    """Some names again behind the folders an archive or a script puts before them."""
    folders = ["/data/gnss/2026/346/", "C:\\gnss\\2026\\", "../downloads/", "./"]
    for i, (name, facts) in enumerate(pairs):
        yield name, facts
        if i % 5 == 0:
            yield folders[i // 5 % len(folders)] + name, facts


def cell(text):
    return '"%s"' % text.replace("\\", "\\\\").replace('"', '\\"')


def number(value):
    return "" if value is None else str(value)


print("// Made by names_table.py from the oracle in tests/oracle; do not edit.")
print("// name, scale, the line of file_names_test.cpp's template, and what the name says: convention,")
print("// station, period and sampling in seconds, content, format, compression (\"\" where none).")
for name, facts in with_folders(names()):
    for scale in ("UTC", "GPST", "GLONASST"):
        f = fields.of_instant(lh.utc_of_labels(facts.start, scale), False, scale)
        f.update({"station": facts.station, "period": facts.period, "sampling": facts.sampling})
        print("    {%s, Scale%s, %s, %s, %s, %s, %s, %s, %s, %s}," % (
            cell(name), scale.capitalize(), cell(fields.render(TEMPLATE, f)), cell(facts.convention),
            cell(facts.station), cell(number(facts.period_s)), cell(number(facts.sampling_s)),
            cell(facts.content or ""), cell(facts.format or ""), cell(facts.compression or "")))

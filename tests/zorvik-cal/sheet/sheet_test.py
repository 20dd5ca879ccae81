#!/usr/bin/env python3
"""The year on one page, read back with the tools a user has.

Usage: sheet_test.py PROGRAM FIXTURE_DIR

Writes sheets with the real zorvik-cal and reads them back: pdfinfo (one page of exactly A4 or
Letter), pdffonts (the fonts embedded), pdftotext -layout on each month (every week row's GPS week,
every day's day of month and day of year, the 10-bit week and the MJDs under them, in row order),
pdftotext -bbox (nothing within 10 mm of the edge, no two words and no two days' cells on top of
each other), the SVG parsed as XML (the same grids from its <text> elements, at the places the PDF
has them) and rendered by rsvg-convert, and the PNG's pixels through ImageMagick (its size for the
paper and resolution, no ink in the margins, the ring colour around the marked days and nowhere
else). The oracle is Python's datetime, as in the command-line tests.
"""
import calendar
import datetime
import os
import pty
import re
import select
import shutil
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ElementTree

program, fixtures = os.path.abspath(sys.argv[1]), sys.argv[2]
LEAP_LIST = os.path.abspath(os.path.join(fixtures, "leap-2036.list"))   # valid until 2036: no warning on stderr
# The clock stands at 2026-12-12 12:00 UTC, the same date in every time zone.
ENV = dict(os.environ, ZORVIK_CAL_NOW="1797076800", TZ="UTC0")

PAPERS = [("a4", False, 595.276, 841.89), ("a4", True, 841.89, 595.276),
          ("letter", False, 612, 792), ("letter", True, 792, 612)]


TEN_MM = 10 / 25.4 * 72
MONTHS = ["January", "February", "March", "April", "May", "June", "July", "August", "September", "October",
          "November", "December"]
WEEKDAYS = ["GPS", "Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"]
MJD_ZERO = datetime.date(1858, 11, 17).toordinal()
GPS_WEEK_ZERO_MJD = 44244   # Sunday 1980-01-06
# DejaVu Sans, in ems: the font box's height (ascent + descent) and its descent, which pdftotext's
# word boxes span, and the height of a digit and of a capital above the baseline.
FONT_BOX, DESCENT, DIGIT_HEIGHT, CAPITAL_HEIGHT = 1.163, 0.236, 0.743, 0.76

failures = []
tmp = tempfile.mkdtemp()


def fail(message):
    failures.append(message)
    print("FAIL:", message)


def run(args, **kwargs):
    return subprocess.run(args, env=ENV, capture_output=True, **kwargs)


def sheet(path, year, paper="a4", landscape=False, extra=()):
    """Writes a sheet; True when the program succeeded quietly."""
    args = [program] + ([str(year)] if year else []) + ["--sheet", path, "--paper", paper, "--leap-seconds",
                                                          LEAP_LIST] + (["--landscape"] if landscape else [])
    result = run(args + list(extra))
    if result.returncode != 0 or result.stderr:
        fail(f"{' '.join(args[1:])}: exit {result.returncode}, stderr {result.stderr.decode()!r}")
        return False
    return True


def oracle_month(year, month):
    """The lines of a month as a reader sees them: the weekday header, then per week row its GPS week
    and each day's day of month and day of year, and under them the 10-bit week and the MJDs."""
    first = datetime.date(year, month, 1).toordinal()
    last = first + calendar.monthrange(year, month)[1] - 1
    lines = [WEEKDAYS]
    sunday = first - (datetime.date.fromordinal(first).weekday() + 1) % 7
    while sunday <= last:
        mjd = sunday - MJD_ZERO
        week = (mjd - GPS_WEEK_ZERO_MJD) // 7 if mjd >= GPS_WEEK_ZERO_MJD else None
        days, mjds = ([str(week)], [str(week % 1024)]) if week is not None else ([], [])
        for ordinal in range(max(sunday, first), min(sunday + 6, last) + 1):
            date = datetime.date.fromordinal(ordinal)
            days += [str(date.day), str(date.timetuple().tm_yday)]
            mjds.append(str(ordinal - MJD_ZERO))
        lines += [days, mjds]
        sunday += 7
    return lines


# --- reading the PDF ----------------------------------------------------------------------------

class Word:
    """A word where pdftotext or the SVG puts it: its box in points and its baseline."""

    def __init__(self, text, left, right, baseline, size):
        self.text, self.left, self.right, self.baseline, self.size = text, left, right, baseline, size

    def ink(self):
        """Top and bottom of what the word's glyphs cover: digits stand on the baseline."""
        if re.fullmatch(r"-?[0-9]+", self.text):
            return self.baseline - DIGIT_HEIGHT * self.size, self.baseline
        return self.baseline - CAPITAL_HEIGHT * self.size, self.baseline + DESCENT * self.size


def pdf_words(path):
    out = run(["pdftotext", "-bbox", path, "-"], check=True).stdout.decode()
    words = []
    for m in re.finditer(r'<word xMin="([^"]+)" yMin="([^"]+)" xMax="([^"]+)" yMax="([^"]+)">([^<]*)</word>', out):
        left, top, right, bottom = (float(v) for v in m.groups()[:4])
        size = (bottom - top) / FONT_BOX
        words.append(Word(m.group(5), left, right, bottom - DESCENT * size, size))
    return words


def month_regions(words, width, height):
    """Each month's box, from where its name stands (the largest words named after a month) to the
    next month's name to the right and below."""
    names = [w for w in words if w.text in MONTHS and w.size > 10]
    if sorted(w.text for w in names) != sorted(MONTHS):
        fail(f"month names found: {[w.text for w in names]}")
        return {}
    regions = {}
    for w in names:
        right = min([n.left for n in names if n.left > w.right and abs(n.baseline - w.baseline) < 1] + [width])
        below = min([n.baseline - n.size for n in names if n.baseline > w.baseline + 1] + [height])
        regions[MONTHS.index(w.text) + 1] = (w.left, w.baseline - w.size, right, below)
    return regions


def lines_of(words):
    """Words that share a baseline, top to bottom, each line left to right."""
    lines = []
    for w in sorted(words, key=lambda w: w.baseline):
        if lines and w.baseline - lines[-1][0].baseline < 0.5:
            lines[-1].append(w)
        else:
            lines.append([w])
    return [sorted(line, key=lambda w: w.left) for line in lines]


def grid_lines(words, region):
    """The month's weekday header and week rows; the month's name and the footer are left out."""
    left, top, right, bottom = region
    inside = [w for w in words if left <= w.left and w.right <= right and top <= w.baseline <= bottom]
    lines = [line for line in lines_of(inside) if [w.text for w in line] == WEEKDAYS or
             all(re.fullmatch(r"-?[0-9]+", w.text) for w in line)]
    return lines


def layout_month(path, region):
    """pdftotext -layout on the month's part of the page: its weekday header and number lines as a
    user copying the text gets them."""
    left, top, right, bottom = region
    # A character column every 2 pt, finer than any digit, so that pdftotext never runs two numbers
    # of a line together for want of room.
    out = run(["pdftotext", "-layout", "-fixed", "2", "-x", str(int(left)), "-y", str(int(top)),
               "-W", str(int(right - left)), "-H", str(int(bottom - top)), path, "-"], check=True).stdout.decode()
    return [line.split() for line in out.splitlines()
            if line.split() == WEEKDAYS or re.fullmatch(r"[-0-9 ]+", line.strip() or "x")]


def overlapping(boxes):
    """Pairs of (label, left, top, right, bottom) boxes whose insides meet."""
    found = []
    boxes = sorted(boxes, key=lambda b: b[2])
    for i, a in enumerate(boxes):
        for b in boxes[i + 1:]:
            if b[2] >= a[4]:
                break
            if b[1] < a[3] and a[1] < b[3]:
                found.append((a[0], b[0]))
    return found


def check_pdf(path, year, paper, landscape, width, height):
    name = f"{year} on {paper}{' landscape' if landscape else ''}"
    info = run(["pdfinfo", path], check=True).stdout.decode()
    if "Pages:           1\n" not in info:
        fail(f"{name}: not one page")
    size = re.search(r"Page size: +([0-9.]+) x ([0-9.]+) pts", info)
    if not size or abs(float(size.group(1)) - width) > 0.001 or abs(float(size.group(2)) - height) > 0.001:
        fail(f"{name}: page size {size and size.groups()}, expected {width} x {height}")
    fonts = run(["pdffonts", path], check=True).stdout.decode().splitlines()[2:]
    if sorted(f.split()[0].split("+")[-1] for f in fonts) != ["DejaVuSans", "DejaVuSans-Bold"]:
        fail(f"{name}: fonts {fonts}")
    for font in fonts:
        if font.split()[-5] != "yes":
            fail(f"{name}: font not embedded: {font}")

    words = pdf_words(path)
    regions = month_regions(words, width, height)
    cells = []
    for month, region in sorted(regions.items()):
        expected = oracle_month(year, month)
        if layout_month(path, region) != expected:
            fail(f"{name}: pdftotext -layout of {MONTHS[month - 1]}:\n{layout_month(path, region)}\n"
                 f"expected\n{expected}")
        lines = grid_lines(words, region)
        if [[w.text for w in line] for line in lines] != expected:
            fail(f"{name}: the words of {MONTHS[month - 1]} by position differ from the calendar")
            continue
        cells += day_cells(lines, MONTHS[month - 1])
    if len(cells) != (366 if calendar.isleap(year) else 365):
        fail(f"{name}: {len(cells)} days' cells")
    for a, b in overlapping(cells):
        fail(f"{name}: the cells of {a} and {b} overlap")
    for w in words:
        top, bottom = w.ink()
        if w.left < TEN_MM or w.right > width - TEN_MM or top < TEN_MM or bottom > height - TEN_MM:
            fail(f"{name}: '{w.text}' within 10 mm of the edge")
    inks = [(f"'{w.text}' at {w.left:.1f},{w.baseline:.1f}", w.left, *w.ink()[:1], w.right, w.ink()[1])
            for w in words]
    for a, b in overlapping(inks)[:5]:
        fail(f"{name}: {a} and {b} overlap")
    return words


def day_cells(lines, month):
    """Each day's cell: the box around its day of month, day of year and MJD, labelled with the date."""
    cells = []
    for days, mjds in zip(lines[1::2], lines[2::2]):
        week = len(days) % 2   # a row with a GPS week starts with it
        for i, mjd in enumerate(mjds[week:]):
            parts = days[week + 2 * i: week + 2 * i + 2] + [mjd]
            tops, bottoms = zip(*(w.ink() for w in parts))
            label = f"{month} {parts[0].text}"
            cells.append((label, min(w.left for w in parts), min(tops), max(w.right for w in parts), max(bottoms)))
    return cells


# --- reading the SVG ----------------------------------------------------------------------------

def svg_words(path):
    """The <text> elements as words: with the anchor's side of the box from the PDF's word of the same
    text at the same baseline, since only a renderer knows the widths."""
    root = ElementTree.parse(path).getroot()
    ns = {"svg": "http://www.w3.org/2000/svg"}
    texts = []
    for t in root.iterfind(".//svg:text", ns):
        texts.append((t.text, float(t.get("x")), float(t.get("y")), float(t.get("font-size")),
                      t.get("text-anchor", "start"), t.get("font-weight") == "bold"))
    return root, texts


def check_svg(path, pdf, year, paper, landscape, width, height):
    name = f"{year} on {paper}{' landscape' if landscape else ''} (SVG)"
    root, texts = svg_words(path)
    w_mm, h_mm = (round(v / 72 * 25.4, 1) for v in (width, height))
    if (root.get("width"), root.get("height")) != (f"{w_mm:g}mm", f"{h_mm:g}mm"):
        fail(f"{name}: size {root.get('width')} x {root.get('height')}")
    # Every single-word text stands where the PDF has the same word: one page description drawn twice.
    by_text = {}
    for w in pdf:
        by_text.setdefault(w.text, []).append(w)
    words = []
    for text, x, y, size, anchor, bold in texts:
        if " " in text:
            continue
        candidates = [w for w in by_text.get(text, []) if abs(w.baseline - y) < 0.1 and
                      abs({"start": w.left, "middle": (w.left + w.right) / 2, "end": w.right}[anchor] - x) < 0.1]
        if len(candidates) != 1:
            fail(f"{name}: '{text}' at {x},{y} ({anchor}) is not where the PDF has it")
            continue
        words.append(Word(text, candidates[0].left, candidates[0].right, y, size))
    regions = month_regions(words, width, height)
    for month, region in sorted(regions.items()):
        if [[w.text for w in line] for line in grid_lines(words, region)] != oracle_month(year, month):
            fail(f"{name}: the <text> elements of {MONTHS[month - 1]} differ from the calendar")
    titles = [t[0] for t in texts if t[0].startswith("GNSS calendar")]
    if titles != [f"GNSS calendar {year:04d}"]:
        fail(f"{name}: titles {titles}")


# --- reading the PNG ----------------------------------------------------------------------------

def pixels(png):
    """Width, height and the RGB bytes of a picture, through ImageMagick."""
    data = run(["convert", png, "-depth", "8", "ppm:-"], check=True).stdout
    m = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", data)
    return int(m.group(1)), int(m.group(2)), data[m.end():]


def png_resolution(path):
    """Pixels per metre from the pHYs chunk, or None."""
    data = open(path, "rb").read()
    at = data.find(b"pHYs")
    if at < 0:
        return None
    return int.from_bytes(data[at + 4:at + 8], "big"), int.from_bytes(data[at + 8:at + 12], "big"), data[at + 12]


def ink_in_margins(png, dpi):
    """Rows and columns of non-white pixels within 10 mm of the edge."""
    width, height, rgb = pixels(png)
    edge = int(TEN_MM / 72 * dpi)   # whole pixels that lie entirely in the margin
    white = b"\xff" * (3 * width)
    found = []
    for y in range(height):
        row = rgb[3 * width * y: 3 * width * (y + 1)]
        if y < edge or y >= height - edge:
            if row != white:
                found.append(f"row {y}")
        elif row[:3 * edge] != white[:3 * edge] or row[3 * (width - edge):] != white[:3 * edge]:
            found.append(f"row {y} at its ends")
    return found


def ring_pixels(png):
    """Where the ring colour is: strongly red, unlike the black, greys and white of everything else."""
    width, height, rgb = pixels(png)
    found = []
    for y in range(height):
        row = rgb[3 * width * y: 3 * width * (y + 1)]
        for x in range(width):
            r, g, b = row[3 * x], row[3 * x + 1], row[3 * x + 2]
            if r - max(g, b) > 60:
                found.append((x, y))
    return found


def check_rings(png, dpi, cells, marked, name):
    """The ring colour around each marked day's cell, on all four sides, and nowhere else."""
    scale = dpi / 72
    found = ring_pixels(png)
    boxes = {label: [v * scale for v in box] for label, *box in cells if label in marked}
    if sorted(boxes) != sorted(marked):
        fail(f"{name}: cells of {sorted(marked)} not found")
        return
    reach = 3 * scale   # the ring runs along the cell's edge, within 3 pt of the numbers
    for x, y in found:
        if not any(l - reach <= x <= r + reach and t - reach <= y <= b + reach for l, t, r, b in boxes.values()):
            fail(f"{name}: ring colour at pixel {x},{y}, away from {sorted(marked)}")
            return
    for label, (l, t, r, b) in boxes.items():
        near = [(x, y) for x, y in found if l - reach <= x <= r + reach and t - reach <= y <= b + reach]
        sides = {"left": any(x < l for x, y in near), "right": any(x > r for x, y in near),
                 "above": any(y < t for x, y in near), "below": any(y > b for x, y in near)}
        if not all(sides.values()):
            fail(f"{name}: the ring around {label} is missing {[s for s, v in sides.items() if not v]}")


# --- the tests ----------------------------------------------------------------------------------

def test_pages():
    print("== every paper and orientation, years 1, 1979, 1980, 2026 and 9999: PDF and SVG")
    for paper, landscape, width, height in PAPERS:
        for year in [1, 1979, 1980, 2026, 9999]:
            pdf, svg = os.path.join(tmp, "sheet.pdf"), os.path.join(tmp, "sheet.svg")
            if sheet(pdf, year, paper, landscape) and sheet(svg, year, paper, landscape):
                words = check_pdf(pdf, year, paper, landscape, width, height)
                check_svg(svg, words, year, paper, landscape, width, height)


def test_captions():
    print("== the words around the months")
    pdf = os.path.join(tmp, "captions.pdf")
    for year, expected, absent in [
            # TAI-UTC stepped to 18 s on 1 January 1979 (IERS Bulletin C).
            (1979, ["GNSS calendar 1979", "No GPS weeks before 6 January 1980: the GPS week column stays empty",
                    "TAI-UTC on 1 January 1979: 18 s"], []),
            (2026, ["GNSS calendar 2026", "GPS weeks 2399–2451 (10-bit 351–403)",
                    "1 January 2026: GPS week 2399, Galileo week 1375, BeiDou week 1043",
                    "zorvik-cal 1.0.0", "TAI-UTC on 1 January 2026: 37 s"], ["expires"]),
            # The list's own (made-up) leap second of 2026-07-01: the footer shows the list in use.
            (2027, ["TAI-UTC on 1 January 2027: 38 s"], ["expires"])]:
        if not sheet(pdf, year):
            continue
        text = " ".join(run(["pdftotext", pdf, "-"], check=True).stdout.decode().split())
        for phrase in expected:
            if text.count(phrase) != 1:
                fail(f"{year}: '{phrase}' {text.count(phrase)} times on the page")
        for word in absent:
            if word in text:
                fail(f"{year}: '{word}' on the page")
    # The table built in runs out on 28 June 2026, within the year: the page says so.
    result = run([program, "2026", "--sheet", "-", "--sheet-format", "svg", "--leap-seconds",
                  os.path.join(fixtures, "leap-expired.list")])
    if "TAI-UTC on 1 January 2026: 37 s; the leap-second list in use expires on 28 June 2026" not in \
            result.stdout.decode():
        fail("an expiry within the year is not on the page")


def test_this_year():
    print("== without a year: this year's page")
    pdf = os.path.join(tmp, "this-year.pdf")
    if sheet(pdf, None):
        title = re.search(r"Title: +(.*)", run(["pdfinfo", pdf], check=True).stdout.decode())
        if not title or title.group(1) != "GNSS calendar 2026":
            fail(f"this year: title {title and title.group(1)}")


def test_png():
    print("== PNG: its size for the paper and resolution; no ink in the margins")
    png = os.path.join(tmp, "sheet.png")
    for paper, landscape, dpi, size in [("a4", False, 150, (1240, 1754)), ("a4", True, 72, (842, 595)),
                                        ("letter", False, 300, (2550, 3300)), ("letter", True, 20, (220, 170))]:
        if not sheet(png, 2026, paper, landscape, ["--dpi", str(dpi)]):
            continue
        width, height, _ = pixels(png)
        if (width, height) != size:
            fail(f"{paper} at {dpi} dpi: {width} x {height} pixels, expected {size}")
        if png_resolution(png) != (round(dpi / 0.0254), round(dpi / 0.0254), 1):
            fail(f"{paper} at {dpi} dpi: pHYs {png_resolution(png)}")
    for paper, landscape, width, height in PAPERS:
        for year in [2026, 9999]:
            if sheet(png, year, paper, landscape, ["--dpi", "100"]):
                for where in ink_in_margins(png, 100)[:3]:
                    fail(f"{year} on {paper}{' landscape' if landscape else ''}: ink in the margin, {where}")
    # The default resolution.
    if sheet(png, 2026) and pixels(png)[:2] != (1240, 1754):
        fail(f"the default resolution: {pixels(png)[:2]}")


def test_rings():
    print("== --mark: the ring colour around the marked days only, in the PNG and the rendered SVG")
    pdf, png, svg = (os.path.join(tmp, "marked." + form) for form in ("pdf", "png", "svg"))
    render = os.path.join(tmp, "marked-svg.png")
    cases = [("a4", False, ["today", "gps:2399:4"], {"December 12", "January 1"}),
             ("letter", True, ["2026-365"], {"December 31"}),
             ("a4", False, [], set())]
    for paper, landscape, marks, marked in cases:
        extra = [a for mark in marks for a in ("--mark", mark)]
        width, height = next((w, h) for p, l, w, h in PAPERS if (p, l) == (paper, landscape))
        if not (sheet(pdf, 2026, paper, landscape, extra) and sheet(png, 2026, paper, landscape, extra + ["--dpi", "100"])
                and sheet(svg, 2026, paper, landscape, extra)):
            continue
        words = pdf_words(pdf)
        cells = []
        for month, region in month_regions(words, width, height).items():
            cells += day_cells(grid_lines(words, region), MONTHS[month - 1])
        name = f"marks {marks} on {paper}"
        check_rings(png, 100, cells, marked, name)
        run(["rsvg-convert", "--dpi-x", "100", "--dpi-y", "100", svg, "-o", render], check=True)
        check_rings(render, 100, cells, marked, name + " (SVG by rsvg-convert)")
        for where in ink_in_margins(render, 100)[:3]:
            fail(f"{name} (SVG by rsvg-convert): ink in the margin, {where}")


def test_standard_output():
    print("== - with --sheet-format: the same bytes on standard output as in the file")
    for form in ["pdf", "svg", "png"]:
        path = os.path.join(tmp, "file." + form)
        if not sheet(path, 2026, extra=["--mark", "today"]):
            continue
        result = run([program, "2026", "--sheet", "-", "--sheet-format", form.upper(), "--mark", "today",
                      "--leap-seconds", LEAP_LIST])
        if result.returncode != 0 or result.stdout != open(path, "rb").read():
            fail(f"{form} on standard output differs from the file (exit {result.returncode})")


def run_on_terminal(args):
    """Runs the program with standard output on a pseudo-terminal, read while it runs so that it
    never waits for room; its status, standard error and what the terminal received."""
    main, terminal = pty.openpty()
    process = subprocess.Popen(args, env=ENV, stdout=terminal, stderr=subprocess.PIPE)
    os.close(terminal)
    shown = b""
    deadline = time.monotonic() + 60
    while time.monotonic() < deadline:
        if not select.select([main], [], [], 1)[0]:
            continue
        try:
            chunk = os.read(main, 1 << 16)
        except OSError:   # EIO: the program's end is closed
            break
        if not chunk:
            break
        shown += chunk
    os.close(main)
    if process.poll() is None:
        process.kill()
    err = process.stderr.read()
    process.wait()
    return process.returncode, err, shown


def test_terminal():
    print("== a PDF or PNG is not written to a terminal; an SVG is")
    for form, status in [("pdf", 2), ("png", 2), ("svg", 0)]:
        code, err, shown = run_on_terminal([program, "2026", "--sheet", "-", "--sheet-format", form,
                                            "--leap-seconds", LEAP_LIST])
        refused = b"a PDF or PNG is no text for a terminal" in err
        if code != status or refused != (status == 2) or (status == 2) == (b"</svg>" in shown):
            fail(f"{form} to a terminal: exit {code}, {err.decode()!r}, {len(shown)} bytes shown")


def test_errors():
    print("== errors: a message that names the problem, the exit status, and no file left behind")
    folder = os.path.join(tmp, "errors")
    os.mkdir(folder)
    os.mkdir(os.path.join(folder, "taken.pdf"))
    existing = os.path.join(folder, "existing.pdf")
    with open(existing, "w") as f:
        f.write("old")
    cases = [
        (["0", "--sheet", "x.pdf"], 2, "zorvik-cal: 0: the year must be 1 to 9999"),
        (["10000", "--sheet", "x.pdf"], 2, "zorvik-cal: 10000: the year must be 1 to 9999"),
        (["12", "2026", "--sheet", "x.pdf"], 2, "--sheet draws a whole year: give the YEAR alone"),
        (["2026-12-12", "--sheet", "x.pdf"], 2, "--sheet draws a whole year: give the YEAR alone"),
        (["2026", "--sheet", "x.pdf", "--json"], 2, "--sheet draws a whole year; it takes no --json"),
        (["2026", "--sheet", "x.txt"], 2, "--sheet x.txt: the name must end in .pdf, .svg or .png"),
        (["2026", "--sheet", "-"], 2, "--sheet -: standard output needs --sheet-format"),
        (["2026", "--sheet", "x.pdf", "--sheet-format", "jpg"], 2, "--sheet-format: jpg not in {pdf,svg,png}"),
        (["2026", "--sheet", "x.pdf", "--paper", "a5"], 2, "--paper: a5 not in {a4,letter}"),
        (["2026", "--sheet", "x.png", "--dpi", "601"], 2, "--dpi: 601: the resolution must be 20 to 600"),
        (["2026", "--sheet", "x.png", "--dpi", "1.5"], 2, "--dpi: 1.5: the resolution must be 20 to 600"),
        (["2026", "--sheet", "x.pdf", "--dpi", "300"], 2, "--dpi applies to PNG sheets only"),
        (["2026", "--sheet", "x.pdf", "--mark", "2025-12-31"], 2, "--mark 2025-12-31: not in 2026"),
        (["2026", "--sheet", "x.pdf", "--mark", "2026-02-30"], 2, "--mark 2026-02-30: February 2026 has 28 days"),
        (["2026", "--sheet", "x.pdf", "--mark", "now"], 2, "--mark now: a date is needed, not an instant"),
        (["2026", "--paper", "letter"], 2, "--paper requires --sheet"),
        (["2026", "--mark", "today"], 2, "--mark requires --sheet"),
        (["2026", "--sheet", os.path.join(folder, "no-such-folder", "x.pdf")], 1,
         f"zorvik-cal: cannot write {folder}/no-such-folder/x.pdf: No such file or directory"),
        (["2026", "--sheet", os.path.join(folder, "taken.pdf")], 1,
         f"zorvik-cal: cannot write {folder}/taken.pdf: Is a directory"),
    ]
    for args, status, message in cases:
        result = run([program] + args + ["--leap-seconds", LEAP_LIST], cwd=folder)
        err = result.stderr.decode()
        if result.returncode != status or message not in err or err.count("\n") > 2 or result.stdout:
            fail(f"{' '.join(args)}: exit {result.returncode}, stderr {err!r}; expected {status} and {message!r}")
    left = sorted(os.listdir(folder))
    if left != ["existing.pdf", "taken.pdf"] or os.listdir(os.path.join(folder, "taken.pdf")):
        fail(f"files left behind: {left}")
    with open("/dev/full", "wb") as full:
        result = subprocess.run([program, "2026", "--sheet", "-", "--sheet-format", "pdf", "--leap-seconds",
                                 LEAP_LIST], env=ENV, stdout=full, stderr=subprocess.PIPE)
    if result.returncode != 1 or "cannot write standard output: No space left on device" not in result.stderr.decode():
        fail(f"a full standard output: exit {result.returncode}, {result.stderr.decode()!r}")
    # A sheet written over an existing file replaces it, with the mode a new file gets.
    if sheet(existing, 2026) and not open(existing, "rb").read().startswith(b"%PDF"):
        fail("the existing file is not replaced by the sheet")
    if oct(os.stat(existing).st_mode & 0o777) != oct(0o666 & ~current_umask()):
        fail(f"the sheet's mode is {oct(os.stat(existing).st_mode & 0o777)}")


def current_umask():
    mask = os.umask(0)
    os.umask(mask)
    return mask


try:
    for test in [test_pages, test_captions, test_this_year, test_png, test_rings, test_standard_output, test_terminal,
                 test_errors]:
        test()
finally:
    shutil.rmtree(tmp)
if failures:
    print(f"{len(failures)} failure(s)")
    sys.exit(1)
print("all passed")

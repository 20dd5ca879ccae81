// The labelled block.
#include "zorvik-cal/writing/block_output.h"

#include <stdio.h>

#include <string>

#include "calendar/civil.h"
#include "zorvik-cal/writing/astro_texts.h"
#include "zorvik-cal/writing/texts.h"

enum { LineSize = 160 };

static void Line(OutBuffer *out, const char *label, const char *value)
{
    char line[LineSize];
    // The label is padded to 14 columns after two spaces. snprintf returns the untruncated length,
    // so an overlong line appends only the sizeof line - 1 bytes kept, without its newline.
    int n = snprintf(line, sizeof line, "  %-14s%s\n", label, value);
    OutAppend(out, line, (size_t)n < sizeof line ? (size_t)n : sizeof line - 1);
}

static void Week(OutBuffer *out, const char *label, int32_t week, const char *epoch)
{
    char value[LineSize];
    // A negative week means the date falls before that system's first week.
    if (week < 0)
        snprintf(value, sizeof value, "none (before %s)", epoch);
    else
        snprintf(value, sizeof value, "%d", (int)week);
    Line(out, label, value);
}

static void GpsWeek(OutBuffer *out, const Record *r)
{
    char value[LineSize], sow[FieldTextSize];
    // A negative GPS week has two causes: an instant before 1972, which has no GPS-UTC, or a date
    // before the GPS epoch.
    if (r->gpsWeek < 0) {
        Line(out, "GPS week", r->instant && !r->hasGpsMinusUtc ? "none (before 1972, no GPS-UTC)"
                                                                : "none (before 1980-01-06)");
        return;
    }
    // WriteSeconds writes no NUL, so one is placed at the returned length. Every text below
    // follows the same pattern.
    sow[WriteSeconds(sow, r->gpsSowMicros)] = 0;
    // The 10-bit week is the week modulo 1024: week 2400 gives 352.
    snprintf(value, sizeof value, "%d (10-bit %d), day %d, %s s of week", (int)r->gpsWeek,
             (int)(r->gpsWeek % 1024), (int)r->gpsDay, sow);
    Line(out, "GPS week", value);
}

static void InstantLines(OutBuffer *out, const Record *r, const LeapListState *leap)
{
    char value[LineSize], text[FieldTextSize];
    text[WriteUtc(text, r)] = 0;
    Line(out, "UTC", text);
    // For a UTC run, the UTC line above already shows the time.
    if (r->scale != ScaleUtc) {
        text[WriteIso(text, r)] = 0;
        Line(out, ScaleName(r->scale), text);
    }
    text[WriteSeconds(text, r->unixMicros)] = 0;
    Line(out, "Unix time", text);
    if (r->hasGpsMinusUtc)
        snprintf(value, sizeof value, "%d s", (int)r->gpsMinusUtc);
    else
        snprintf(value, sizeof value, "none (before 1972)");
    Line(out, "GPS-UTC", value);
    // The expiry in Unix seconds is turned into a civil date by way of its MJD.
    CivilDate expiry = CivilOfMjd(MjdOfUnixSeconds(leap->expiresUnix));
    snprintf(value, sizeof value, "%s %04d-%02d-%02d", leap->expired ? "expired on" : "valid until",
             (int)expiry.year, (int)expiry.month, (int)expiry.day);
    Line(out, "Leap seconds", value);
}

// A span as written, with its seconds where they are known: "15M (900 s)", or "86400 s" for the
// day of a short name, which writes no span.
static std::string Span(const char *written, int64_t micros)
{
    char seconds[FieldTextSize];
    // Negative micros mean the seconds are unknown, so the seconds text is left empty.
    seconds[micros >= 0 ? WriteSeconds(seconds, micros) : 0] = 0;
    // An empty written span gives only the seconds, such as "86400 s".
    if (!written[0])
        return std::string(seconds) + " s";
    return micros >= 0 ? std::string(written) + " (" + seconds + " s)" : std::string(written);
}

// "RINEX long name, station ALGO00CAN, period 15M (900 s), sampling 01S (1 s), content MO, format crx,
// compressed gz"
static void FileLine(OutBuffer *out, const FileFacts *f)
{
    std::string value = f->convention != FileNone ? ConventionTitle(f->convention) : "read through --parse";
    if (f->station[0])
        value += std::string(", station ") + f->station;
    // A period is shown if either its written text or its seconds are known.
    if (f->period[0] || f->periodMicros >= 0)
        value += ", period " + Span(f->period, f->periodMicros);
    if (f->sampling[0] || f->samplingMicros >= 0)
        value += ", sampling " + Span(f->sampling, f->samplingMicros);
    if (f->content[0])
        value += std::string(", content ") + f->content;
    if (f->format[0])
        value += std::string(", format ") + f->format;
    if (f->compression[0])
        value += std::string(", compressed ") + f->compression;
    Line(out, "File", value.c_str());
}

static void AngleLine(OutBuffer *out, const char *label, const Record *r, FieldName field, double eastLongitude)
{
    char text[FieldTextSize];
    double radians;
    // AngleOfField gives 0 where the record has no TT.
    if (!AngleOfField(r, field, eastLongitude, &radians)) {
        Line(out, label, "none (before 1972, no TT)");
        return;
    }
    text[WriteAngleField(text, field, radians, OwnDecimals)] = 0;
    Line(out, label, text);
}

// TDB, TCG, TCB and UT1 (but the scale of the run, shown above), UT1-UTC, rotation and epochs.
static void AstronomersLines(OutBuffer *out, const Record *r, const AstroSettings *astro)
{
    char value[LineSize], text[FieldTextSize];
    // The run's own scale is skipped because InstantLines shows it.
    for (TimeScale scale : {ScaleTdb, ScaleTcg, ScaleTcb, ScaleUt1}) {
        if (scale == r->scale)
            continue;
        // UT1 comes from the record itself and needs no TT. The other scales are derived from TT.
        if (scale == ScaleUt1)
            text[WriteLabels(text, r->ut1, 0, 0)] = 0;
        else if (r->hasTt)
            text[WriteLabels(text, CoordinateLabels(scale, r->ttCount), 0, 0)] = 0;
        Line(out, ScaleName(scale), scale == ScaleUt1 || r->hasTt ? text : "none (before 1972)");
    }
    if (r->hasDut1) {
        text[WriteSeconds(text, r->dut1Micros)] = 0;
        snprintf(value, sizeof value, "%s s", text);
    } else {
        snprintf(value, sizeof value, "not applied: UT1 taken as UTC");
    }
    Line(out, "UT1-UTC", value);
    double radians;
    AngleOfField(r, FieldEra, 0, &radians);
    text[WriteAngleField(text, FieldEra, radians, OwnDecimals)] = 0;
    snprintf(value, sizeof value, "%s deg", text);
    Line(out, "ERA", value);
    AngleLine(out, "GMST", r, FieldGmst, 0);
    AngleLine(out, "GAST", r, FieldGast, 0);
    // Local sidereal times are shown only when a longitude was given.
    if (astro->hasLongitude) {
        AngleLine(out, "LMST", r, FieldLmst, astro->eastLongitude);
        AngleLine(out, "LAST", r, FieldLast, astro->eastLongitude);
    }
    // Both epochs return 0 under the same condition (no instant or no TT), so checking the Julian
    // one covers both.
    size_t n = WriteEpochField(value, r, FieldJulianEpoch, OwnDecimals);
    if (n == 0) {
        Line(out, "Epochs", "none (before 1972, no TT)");
        return;
    }
    // A space separates the Julian and Besselian epochs on one line.
    value[n++] = ' ';
    value[n + WriteEpochField(value + n, r, FieldBesselianEpoch, OwnDecimals)] = 0;
    Line(out, "Epochs", value);
}

void WriteBlock(OutBuffer *out, const std::string &input, const Record *r, const LeapListState *leap,
                int32_t first, const AstroSettings *astro)
{
    char value[LineSize], text[FieldTextSize];
    // A blank line separates each block from the one before it.
    if (!first)
        OutAppend(out, "\n", 1);
    // The input, as given, heads its block.
    OutAppend(out, input.data(), input.size());
    OutAppend(out, "\n", 1);
    text[WriteDate(text, r)] = 0;
    snprintf(value, sizeof value, "%s %s", text, WeekdayNames[WeekdayOfRecord(r)]);
    Line(out, "Date", value);
    if (r->instant)
        InstantLines(out, r, leap);
    // The day of year is written with three digits: 5 becomes 005.
    snprintf(value, sizeof value, "%03d", (int)r->doy);
    Line(out, "Day of year", value);
    text[WriteMjd(text, r)] = 0;
    Line(out, "MJD", text);
    text[WriteJd(text, r)] = 0;
    Line(out, "JD", text);
    GpsWeek(out, r);
    text[WriteIsoWeek(text, r)] = 0;
    Line(out, "ISO week", text);
    Week(out, "Galileo week", r->galWeek, "1999-08-22");
    Week(out, "BeiDou week", r->bdsWeek, "2006-01-01");
    // The astronomers' lines appear only for instants and only when astro->shown is set.
    if (r->instant && astro->shown)
        AstronomersLines(out, r, astro);
    // The file line comes last, and only when the input named a file whose facts were recognised.
    if (HasFileFacts(&r->file))
        FileLine(out, &r->file);
}

// The labelled block.
#include "zorvik-cal/writing/block_output.h"

#include <stdio.h>

#include "calendar/civil.h"
#include "zorvik-cal/writing/texts.h"

enum { LineSize = 160 };

static void Line(OutBuffer *out, const char *label, const char *value)
{
    char line[LineSize];
    int n = snprintf(line, sizeof line, "  %-14s%s\n", label, value);
    OutAppend(out, line, (size_t)n < sizeof line ? (size_t)n : sizeof line - 1);
}

static void Week(OutBuffer *out, const char *label, int32_t week, const char *epoch)
{
    char value[LineSize];
    if (week < 0)
        snprintf(value, sizeof value, "none (before %s)", epoch);
    else
        snprintf(value, sizeof value, "%d", (int)week);
    Line(out, label, value);
}

static void GpsWeek(OutBuffer *out, const Record *r)
{
    char value[LineSize], sow[FieldTextSize];
    if (r->gpsWeek < 0) {
        Line(out, "GPS week", r->instant && !r->hasGpsMinusUtc ? "none (before 1972, no GPS-UTC)"
                                                                : "none (before 1980-01-06)");
        return;
    }
    sow[WriteSeconds(sow, r->gpsSowMicros)] = 0;
    snprintf(value, sizeof value, "%d (10-bit %d), day %d, %s s of week", (int)r->gpsWeek,
             (int)(r->gpsWeek % 1024), (int)r->gpsDay, sow);
    Line(out, "GPS week", value);
}

static void InstantLines(OutBuffer *out, const Record *r, const LeapListState *leap)
{
    char value[LineSize], text[FieldTextSize];
    text[WriteUtc(text, r)] = 0;
    Line(out, "UTC", text);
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
    CivilDate expiry = CivilOfMjd(MjdOfUnixSeconds(leap->expiresUnix));
    snprintf(value, sizeof value, "%s %04d-%02d-%02d", leap->expired ? "expired on" : "valid until",
             (int)expiry.year, (int)expiry.month, (int)expiry.day);
    Line(out, "Leap seconds", value);
}

void WriteBlock(OutBuffer *out, const std::string &input, const Record *r, const LeapListState *leap,
                int32_t first)
{
    char value[LineSize], text[FieldTextSize];
    if (!first)
        OutAppend(out, "\n", 1);
    OutAppend(out, input.data(), input.size());
    OutAppend(out, "\n", 1);
    text[WriteDate(text, r)] = 0;
    snprintf(value, sizeof value, "%s %s", text, WeekdayNames[r->weekday]);
    Line(out, "Date", value);
    if (r->instant)
        InstantLines(out, r, leap);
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
}

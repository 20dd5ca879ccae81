// The time scales an instant can be read and shown in, and the clock labels (date and time of
// day) of an instant in each.
//
// TAI = UTC + (TAI-UTC); TT = TAI + 32.184 s; GPST = TAI - 19 s; GST = GPST; BDT = GPST - 14 s;
// GLONASST = UTC + 3 h, with UTC's leap seconds.  TAI-UTC starts in 1972: before the leap-second
// table's first entry only UTC and GLONASST have labels.
//
// The astronomers' scales TDB, TCG, TCB and UT1 are named here; their labels come from ERFA,
// through calendar_astro (astro_scales.h), which the window program does not link.
#ifndef ZORVIK_CALENDAR_SCALES_H
#define ZORVIK_CALENDAR_SCALES_H

#include <stddef.h>
#include <stdint.h>

#include "calendar/time_scales.h"

enum TimeScale {
    ScaleUtc, ScaleTai, ScaleTt, ScaleGpst, ScaleGst, ScaleBdt, ScaleGlonasst,
    ScaleTdb, ScaleTcg, ScaleTcb, ScaleUt1,
    ScaleCount
};

// "UTC", "TAI", ... as written in inputs and options.
const char *ScaleName(TimeScale scale);
// 1 and the scale named by text[0 .. length), or 0.
int32_t ScaleOfName(const char *text, size_t length, TimeScale *scale);
// 1 for the scales that follow UTC's leap seconds (UTC, GLONASST), 0 for the others (UT1 taken
// as UTC aside, see astro_scales.h).
int32_t ScaleHasLeapSeconds(TimeScale scale);
// 1 for TDB, TCG, TCB and UT1.
int32_t ScaleIsAstronomical(TimeScale scale);

// A scale's clock as one count: microseconds since 1970-01-01 00:00:00 of that clock, 86400 s to
// every day.  An inserted second (UTC 23:59:60, GLONASST 02:59:60) has the count of the second
// after it, as POSIX counts it, and is told apart by its flag.
struct ScaleLabels {
    int64_t count;
    int32_t inserted;
};

// The date and time of day the labels read as: within an inserted second the time of day is
// that of the second after it, and the date that of the second before it (23:59:60.25 is MJD
// D with 86400.25 s, 02:59:60.25 is 10800.25 s), so that hh:mm:60 is the time of day minus 1 s
// printed with 60 seconds.
int32_t MjdOfLabels(ScaleLabels labels, int64_t *microsOfDay);
ScaleLabels LabelsOfDay(int32_t mjd, int64_t microsOfDay);

// 1 and the instant's labels in scale, or 0 for a uniform scale before TAI-UTC exists and for the
// astronomers' scales, whose labels LabelsInScale (astro_scales.h) gives.
int32_t LabelsOfInstant(const Instant *instant, TimeScale scale, ScaleLabels *labels);

enum LabelsFault {
    LabelsGood,
    LabelsNoTaiUtc,            // a uniform scale before the table's first entry
    LabelsNoInsertedSecond,    // second 60 where the table has no leap second
    LabelsNotAtInsertion,      // second 60 other than at 23:59 UTC (02:59 GLONASST)
    LabelsNoSecond60           // second 60 in a scale without leap seconds
};
// The instant whose labels in scale these are.  Label 60 is accepted only where the table in
// use inserts a second; labels outside an inserted second are read as POSIX reads UTC.  Not for
// the astronomers' scales (LabelsNoTaiUtc): InstantOfScaleLabels (astro_scales.h) reads them.
LabelsFault InstantOfLabels(const LeapTable *table, TimeScale scale, ScaleLabels labels, Instant *instant);

// The count of the second that follows the first inserted second of scale after the count
// `after` (count < result), or INT64_MAX when the table has none or the scale never inserts.
int64_t NextInsertionCount(const LeapTable *table, TimeScale scale, int64_t after);

#endif

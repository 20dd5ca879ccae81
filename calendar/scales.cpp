// Time scales and the clock labels of an instant in each.
#include "calendar/scales.h"

#include <string.h>

#include "calendar/civil.h"

// The names follow the order of the TimeScale values, since they are indexed by them. ScaleOfName
// matches a name case-sensitively and in full.
static const char *const ScaleNames[ScaleCount] = {"UTC", "TAI", "TT", "GPST", "GST", "BDT", "GLONASST",
                                                   "TDB", "TCG", "TCB", "UT1"};
// GLONASS time runs at UTC plus 3 h, so its inserted seconds fall on 02:59:60.
static const int64_t GlonassMinusUtcMicros = 3 * 3600 * MicrosPerSecond;
static const int64_t GpsZeroMicros = GpsZeroUnix * MicrosPerSecond;

const char *ScaleName(TimeScale scale)
{
    return ScaleNames[scale];
}

int32_t ScaleOfName(const char *text, size_t length, TimeScale *scale)
{
    for (int32_t i = 0; i < ScaleCount; i++) {
        // The length test keeps a name from matching a longer text that merely begins with it.
        if (strlen(ScaleNames[i]) == length && memcmp(ScaleNames[i], text, length) == 0) {
            *scale = (TimeScale)i;
            return 1;
        }
    }
    return 0;
}

int32_t ScaleHasLeapSeconds(TimeScale scale)
{
    return scale == ScaleUtc || scale == ScaleGlonasst;
}

int32_t ScaleIsAstronomical(TimeScale scale)
{
    return scale >= ScaleTdb && scale <= ScaleUt1;
}

// The uniform scales run at fixed distances from GPS time.
static int64_t ScaleMinusGpsMicros(TimeScale scale)
{
    switch (scale) {
    case ScaleTai: return TaiMinusGps * MicrosPerSecond;
    // TT is TAI + 32.184 s and BDT is GPS time - 14 s. GPST and GST fall to 0.
    case ScaleTt: return TaiMinusGps * MicrosPerSecond + 32184000;
    case ScaleBdt: return -14 * MicrosPerSecond;
    default: return 0;
    }
}

// An inserted second is dated by the second before it: counting from 1 s earlier puts it on the
// day it ends and gives it the time of day of the second after it.
int32_t MjdOfLabels(ScaleLabels labels, int64_t *microsOfDay)
{
    // Example: 23:59:60.5 before 2017-01-01 has the count of 2017-01-01 00:00:00.5. One second
    // earlier is 2016-12-31, so microsOfDay comes to 86400.5 s.
    int64_t day = FloorDiv(labels.count - (labels.inserted ? MicrosPerSecond : 0), MicrosPerDay);
    *microsOfDay = labels.count - day * MicrosPerDay;
    return (int32_t)(day + UnixEpochMjd);
}

ScaleLabels LabelsOfDay(int32_t mjd, int64_t microsOfDay)
{
    ScaleLabels labels;
    labels.count = ((int64_t)mjd - UnixEpochMjd) * MicrosPerDay + microsOfDay;
    labels.inserted = 0;
    return labels;
}

int32_t LabelsOfInstant(const Instant *instant, TimeScale scale, ScaleLabels *labels)
{
    labels->inserted = 0;
    if (ScaleHasLeapSeconds(scale)) {
        // The leap-second scales take the UTC count directly. The others need GPS time, which the
        // astronomical scales do not get here.
        labels->count = instant->unixMicros + (scale == ScaleGlonasst ? GlonassMinusUtcMicros : 0);
        labels->inserted = instant->leapSecond;
        return 1;
    }
    if (!instant->hasGps || ScaleIsAstronomical(scale))
        return 0;
    labels->count = instant->gpsMicros + GpsZeroMicros + ScaleMinusGpsMicros(scale);
    return 1;
}

// The entry of the table that starts at this UTC midnight by inserting seconds, or -1.
static int32_t InsertionAt(const LeapTable *table, int64_t utcUnix)
{
    for (int32_t i = 1; i < table->count; i++) {
        // Only an increase in TAI-UTC counts; an entry that lowers the offset inserts no second.
        if (table->entries[i].utcUnix == utcUnix && table->entries[i].taiMinusUtc > table->entries[i - 1].taiMinusUtc)
            return i;
    }
    return -1;
}

// 23:59:60.f is the second after 23:59:59.f, which TAI-UTC still counts with the old offset.
static LabelsFault InstantOfInsertedUtc(const LeapTable *table, int64_t utcCount, Instant *instant)
{
    int64_t microsOfDay;
    MjdOfLabels(ScaleLabels{utcCount, 1}, &microsOfDay);
    // A real 23:59:60.f yields microsOfDay of 86400 s or more; any other count sharing a
    // midnight's label does not.
    if (microsOfDay < MicrosPerDay)
        return LabelsNotAtInsertion;
    int64_t fraction = microsOfDay - MicrosPerDay;
    int64_t midnight = (utcCount - fraction) / MicrosPerSecond;
    int32_t entry = InsertionAt(table, midnight);
    if (entry < 0)
        return LabelsNoInsertedSecond;
    // The inserted second begins at TAI = midnight + the old offset. For 2017-01-01 that is
    // midnight + 36 s, which is then turned into GPS seconds since week 0.
    int64_t gpsSeconds = midnight + table->entries[entry - 1].taiMinusUtc - TaiMinusGps - GpsZeroUnix;
    *instant = InstantOfGps(table, gpsSeconds * MicrosPerSecond + fraction);
    return LabelsGood;
}

LabelsFault InstantOfLabels(const LeapTable *table, TimeScale scale, ScaleLabels labels, Instant *instant)
{
    if (ScaleHasLeapSeconds(scale)) {
        int64_t utcCount = labels.count - (scale == ScaleGlonasst ? GlonassMinusUtcMicros : 0);
        if (labels.inserted)
            return InstantOfInsertedUtc(table, utcCount, instant);
        *instant = InstantOfUnix(table, utcCount);
        return LabelsGood;
    }
    if (ScaleIsAstronomical(scale))
        return LabelsNoTaiUtc;
    // The uniform scales have no 23:59:60 label.
    if (labels.inserted)
        return LabelsNoSecond60;
    *instant = InstantOfGps(table, labels.count - GpsZeroMicros - ScaleMinusGpsMicros(scale));
    // Instants before the table's first entry (1972) have no TAI-UTC.
    if (TaiMinusUtcAt(table, FloorDiv(instant->unixMicros, MicrosPerSecond)) < 0)
        return LabelsNoTaiUtc;
    return LabelsGood;
}

// Returns the label count of the first insertion strictly after `after`, shifted by 3 h for
// GLONASST. It gives INT64_MAX when there is none, or when the scale has no leap seconds.
int64_t NextInsertionCount(const LeapTable *table, TimeScale scale, int64_t after)
{
    if (!ScaleHasLeapSeconds(scale))
        return INT64_MAX;
    int64_t shift = scale == ScaleGlonasst ? GlonassMinusUtcMicros : 0;
    for (int32_t i = 1; i < table->count; i++) {
        int64_t count = table->entries[i].utcUnix * MicrosPerSecond + shift;
        if (count > after && table->entries[i].taiMinusUtc > table->entries[i - 1].taiMinusUtc)
            return count;
    }
    return INT64_MAX;
}

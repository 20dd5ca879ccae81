// Instants on the UTC, GPS and BeiDou time scales, to the microsecond.
#ifndef ZORVIK_CALENDAR_TIME_SCALES_H
#define ZORVIK_CALENDAR_TIME_SCALES_H

#include <stdint.h>

#include "calendar/leap_seconds.h"

static const int64_t MicrosPerSecond = 1000000;
static const int64_t MicrosPerDay = 86400LL * 1000000;
static const int64_t MicrosPerWeek = 604800LL * 1000000;
// BeiDou time runs 14 s behind GPS time; its week 0 began with GPS week 1356.
static const int64_t BeiDouZeroGpsMicros = (1356LL * 604800 + 14) * 1000000;

struct Instant {
    int64_t unixMicros;    // POSIX count: an inserted second counts as the next midnight
    int32_t leapSecond;    // 1 within an inserted second (23:59:60)
    int32_t hasGps;        // 0 before 1972, where GPS - UTC is not defined
    int64_t gpsMicros;     // GPS time since GPS week 0 (negative before 1980-01-06)
    int32_t gpsMinusUtc;   // seconds
};

Instant InstantOfUnix(const LeapTable *table, int64_t unixMicros);
Instant InstantOfGps(const LeapTable *table, int64_t gpsMicros);

// The instant's UTC date (MJD) and time of day in microseconds, 86400 s and over within an
// inserted second.
int32_t UtcMjdOf(const Instant *instant, int64_t *microsOfDay);

// Floor division, for counts before an epoch.  Inline, so that a division by a constant (a day,
// a second) becomes a multiplication: conversions of instants run it several times each.
inline int64_t FloorDiv(int64_t a, int64_t b)
{
    int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

#endif

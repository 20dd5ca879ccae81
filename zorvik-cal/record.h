// Everything zorvik-cal prints about one date or instant.
#ifndef ZORVIK_CAL_RECORD_H
#define ZORVIK_CAL_RECORD_H

#include <stdint.h>

#include "calendar/civil.h"
#include "calendar/time_scales.h"
#include "calendar/weeks.h"

// What an input names: a whole UTC day, or an instant.
struct Moment {
    int32_t instant;
    int32_t mjd;          // a date's day
    int32_t hasCivil;     // civil holds the date already, as read from the input
    CivilDate civil;
    Instant at;           // an instant
    int32_t fractionDigits;   // decimals its seconds were written with (at most 6), for {sec}
};

// -1 marks a null week or day (before the system's epoch); gpsSowMicros is -1 then too.
struct Record {
    int32_t instant;
    int32_t mjd, year, month, day, doy, weekday;
    IsoWeekDate iso;
    int32_t gpsWeek, gpsDay, galWeek, bdsWeek;
    int64_t gpsSowMicros;
    int64_t unixMicros;
    int64_t microsOfDay;     // instants: UTC time of day (86400 s and over in a leap second)
    int32_t leapSecond;
    int32_t hasGpsMinusUtc;
    int32_t gpsMinusUtc;
};

Record RecordOfMoment(const Moment *moment);

extern const char *const WeekdayNames[7];
extern const char *const MonthNames[12];

#endif

// What reading an input may need beyond its text: today, now, the day gps10: weeks are resolved
// near, the leap-second table, the scale of epochs written without one, and UT1's days.
#ifndef ZORVIK_CAL_READING_CONTEXT_H
#define ZORVIK_CAL_READING_CONTEXT_H

#include <stdint.h>

#include "calendar/scales.h"
#include "calendar/ut1.h"

struct InputContext {
    int32_t todayMjd;
    int64_t nowUnixMicros;
    int32_t nearMjd;                       // what gps10: inputs are resolved against
    const LeapTable *(*leapTable)(void);   // asked only when an instant needs it
    TimeScale scale;                       // what RINEX and SINEX epochs without a scale are read in
    const Ut1Nodes *ut1;                   // the IERS's days (--iers), or NULL: UT1 is taken as UTC
};

#endif

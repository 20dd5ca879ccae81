// What reading an input may need beyond its text: today, now, the day gps10: weeks are resolved
// near, the leap-second table and the scale of epochs written without one.
#ifndef ZORVIK_CAL_READING_CONTEXT_H
#define ZORVIK_CAL_READING_CONTEXT_H

#include <stdint.h>

#include "calendar/scales.h"

struct InputContext {
    int32_t todayMjd;
    int64_t nowUnixMicros;
    int32_t nearMjd;                       // what gps10: inputs are resolved against
    const LeapTable *(*leapTable)(void);   // asked only when an instant needs it
    TimeScale scale;                       // what RINEX and SINEX epochs without a scale are read in
};

#endif

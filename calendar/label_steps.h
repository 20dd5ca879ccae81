// Steps along a scale's clock labels, for ranges of instants.
//
// A step adds to the labels, not to the elapsed time: hourly UTC steps stay on the full hour
// across a leap second, while in the uniform scales (TAI, TT, GPST, GST, BDT) labels and SI
// seconds are the same.  Only steps of exactly one second visit an inserted second (23:59:59,
// 23:59:60, 00:00:00 in UTC; 02:59:60 in GLONASST): any longer step lands on the labels that
// every day has.
#ifndef ZORVIK_CALENDAR_LABEL_STEPS_H
#define ZORVIK_CALENDAR_LABEL_STEPS_H

#include <stdint.h>

#include "calendar/scales.h"

struct LabelSteps {
    const LeapTable *table;
    TimeScale scale;
    int64_t stepMicros;
    int32_t visitsInserted;
    int64_t nextInsertion;   // see NextInsertionCount
};

void StartLabelSteps(LabelSteps *steps, const LeapTable *table, TimeScale scale, int64_t stepMicros,
                     ScaleLabels from);
// The labels one step after at.  The caller keeps the counts within the calendar.
ScaleLabels NextLabelStep(LabelSteps *steps, ScaleLabels at);

// -1, 0 or 1 as a comes before, with or after b: an inserted second comes before the second
// whose count it shares.
int32_t CompareLabels(ScaleLabels a, ScaleLabels b);

#endif

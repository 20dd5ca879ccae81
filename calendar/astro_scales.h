// The labels of an instant in every time scale, the astronomers' ones too.
//
// TDB, TCG and TCB: labels whose count is the TT count plus the scale's offset from TT, rounded to
// the microsecond (tdb_series.h, coordinate_times.h); like TT, none before 1972.  UT1: the TAI
// count plus UT1-TAI interpolated between the IERS's days (ut1.h), rounded likewise; without
// them, or outside their days, UT1 is taken as UTC and its labels are UTC's, leap seconds too.
// Labels read back give the first instant that has them: an instant read from its own labels is
// itself, or the microsecond before it where the two share them (where the offset falls by a
// microsecond from one to the next).
#ifndef ZORVIK_CALENDAR_ASTRO_SCALES_H
#define ZORVIK_CALENDAR_ASTRO_SCALES_H

#include <stdint.h>

#include "calendar/scales.h"
#include "calendar/ut1.h"

// ut1: the IERS's days, or NULL.  Every scale.
int32_t LabelsInScale(const Ut1Nodes *ut1, const Instant *at, TimeScale scale, ScaleLabels *labels);
LabelsFault InstantOfScaleLabels(const LeapTable *table, const Ut1Nodes *ut1, TimeScale scale, ScaleLabels labels,
                                 Instant *at);

// 1 and UT1-UTC at the instant in whole microseconds (UT1's labels less UTC's), or 0 where UT1
// is taken as UTC.
int32_t Ut1MinusUtcMicros(const Ut1Nodes *ut1, const Instant *at, int64_t *micros);

// The labels of TT counts in TDB, TCG and TCB.
ScaleLabels CoordinateLabels(TimeScale scale, int64_t ttCount);

#endif

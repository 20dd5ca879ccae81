// The files that cover a window of time: which file of a given length holds an instant.
//
// Files up to a day long are counted from 00:00 of the instant's day, one length after another;
// files of whole weeks from Sunday 00:00, counted from GPS week 0, so that in GPST they start with
// the GPS week.  All on the clock labels of one scale.
#ifndef ZORVIK_CALENDAR_COVER_H
#define ZORVIK_CALENDAR_COVER_H

#include <stdint.h>

#include "calendar/scales.h"

// 1 and the labels of the start of the file of length stepMicros that holds the labels at, or 0
// for a length of more than a day that is not whole weeks.  Within an inserted second, files of
// one second start with it; longer ones hold it with the second before it.
int32_t CoveringFileStart(ScaleLabels at, int64_t stepMicros, ScaleLabels *start);

#endif

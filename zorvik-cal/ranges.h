// FROM..TO: every date or instant from FROM to TO, the conversion's step apart, written as it
// goes, in constant memory.
//
// Two dates give dates, and the step must be whole days.  Otherwise the range is of instants,
// stepped on the clock labels of the conversion's scale (see calendar/label_steps.h); a date at
// either end stands for its 00:00:00 in that scale.  The records of instants keep the number of
// decimals FROM was written with.
#ifndef ZORVIK_CAL_RANGES_H
#define ZORVIK_CAL_RANGES_H

#include <stddef.h>

#include "zorvik-cal/convert.h"

// Where the ".." of FROM..TO is, or length when there is none.
size_t FindRangeDots(const char *text, size_t length);

// text[0 .. length) has ".." at dots; kind and number name it in messages as in ConvertInput.
void ConvertRange(Conversion *conversion, const char *text, size_t length, size_t dots, const char *kind,
                  int64_t number);

// A test hook: from now on the ranges write at most count elements in all, and then stop as a
// range stops when the output fails.  zorvik-cal itself never calls it (every element of every
// range is written); the fuzz targets do, so that a range of a million lines costs them no more
// than a short one.
void LimitRangeElements(int64_t count);

#endif

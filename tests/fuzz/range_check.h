// FROM..TO lines for the line target: the elements a range writes, read back and checked against
// its ends and its step.
#ifndef ZORVIK_TESTS_FUZZ_RANGE_CHECK_H
#define ZORVIK_TESTS_FUZZ_RANGE_CHECK_H

#include <stddef.h>

#include "calendar/scales.h"

// At most this many elements of a range are written and checked: a range of ten thousand years
// costs no more than a short one.
enum { RangeElementLimit = 40 };

// The steps ranges are tried with; PickStep chooses one from a hash of what it is given.
const char *PickStep(const char *text, size_t length, uint32_t salt);

// Converts the line (which has "..") as a line of standard input in the template form, in scale,
// with the given --step; if it converts, its elements are ordered, start at FROM, lie a step apart
// and no later than TO, each reads back from its printed ISO 8601 text and scale as the instant
// the template printed, and a range cut short by nothing ends within a step of TO.
void CheckRangeLine(const char *line, size_t length, TimeScale scale, const char *step);

#endif

// FROM..TO: every date or instant from FROM to TO, a step apart, handed one by one to a sink as
// it is made, in constant memory.  A range never writes: the conversion's sink does.
//
// With cover, the elements are the starts of the files of the step's length that overlap FROM..TO:
// FROM goes back to the start of the file that holds it (calendar/cover.h), then every step
// while the start is not after TO.
//
// Two dates give dates, and the step must be whole days.  Otherwise the range is of instants,
// stepped on the clock labels of the context's scale (see calendar/label_steps.h); a date at
// either end stands for its 00:00:00 in that scale.  The records of instants keep the number of
// decimals FROM was written with.
#ifndef ZORVIK_CAL_PROGRAM_RANGES_H
#define ZORVIK_CAL_PROGRAM_RANGES_H

#include <stddef.h>
#include <stdint.h>

#include "zorvik-cal/reading/context.h"
#include "zorvik-cal/reading/range_step.h"
#include "zorvik-cal/record/record.h"

// What takes the elements of a range.
struct RangeSink {
    void *state;
    // The instants that follow lie on a new day, whose date fields they share: called before the
    // first instant of each day, never in a range of dates.
    void (*newDay)(void *state, const Record *day);
    // One element; 0 when no more are wanted (its output has failed).
    int32_t (*element)(void *state, const Record *record);
};

struct RangeRequest {
    const InputContext *context;   // reads the ends; its scale is the range's
    const RangeStep *step;         // a good one
    int32_t datesNeedTable;        // give dates their TAI-UTC too
    int32_t needsInstant;          // give instants their weeks, Unix time and TAI-UTC; without
                                   // them, only the clock labels are filled, which is faster
    int32_t cover;                 // --cover: start with the file of length step that holds FROM
};

// Where the ".." of FROM..TO is, or length when there is none.  A ".." beside a / or \ is a path's
// (../data/algo3460.26o), not a range's.
size_t FindRangeDots(const char *text, size_t length);

// text[0 .. length) has ".." at dots.  1 once every element has gone to the sink (or it wanted
// no more), or 0 and what is wrong with the range, before any element.
int32_t ExpandRange(const RangeRequest *request, const char *text, size_t length, size_t dots, RangeSink *sink,
                    char *message, size_t size);

// A test hook: from now on the ranges make at most count elements in all, and then stop as a
// range stops when its sink wants no more.  zorvik-cal itself never calls it (every element of
// every range is written); the fuzz targets do, so that a range of a million lines costs them
// no more than a short one.
void LimitRangeElements(int64_t count);

#endif

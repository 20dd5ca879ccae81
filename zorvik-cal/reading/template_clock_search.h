// --parse: a field that names the instant whole but coarsely ({unix}, {unix:.3}, {mjd:.6}) leaves
// a span open, within which the scale's own labels may turn: the earliest moment in it where the
// other fields hold.
#ifndef ZORVIK_CAL_READING_TEMPLATE_CLOCK_SEARCH_H
#define ZORVIK_CAL_READING_TEMPLATE_CLOCK_SEARCH_H

#include <stddef.h>
#include <stdint.h>

#include "zorvik-cal/reading/template_sources.h"
#include "zorvik-cal/record/record.h"

// A field that names the instant whole but coarsely ({unix:.3}) beside a finer clock ({sec} to the
// microsecond, {sod}): the first moment from the coarse field's first instant on, in its minute or
// day or the next, where the clock reads as written and every field holds.
int32_t FinerClockHolds(const TemplateReading &reading, const Moment *start, const TemplateSources &sources,
                        Moment *moment, char *message, size_t size);

// Beside it, date or clock fields of a scale whose seconds do not start with the coarse field's
// (TT, TDB, UT1 beside {unix}) may turn within its span: the first whole second, minute, hour or day
// of the scale there (the finest the template writes) where every field holds.
int32_t FirstTurnThatHolds(const TemplateReading &reading, const Moment *start, const TemplateSources &sources,
                           Moment *moment, char *message, size_t size);

#endif

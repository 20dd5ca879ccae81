// --parse TEMPLATE: every input read through a --format template, the inverse of --format.
//
// What the fields read names a date or an instant, cut to what the template can say: the finest
// source wins (Unix time, GPS week and seconds, {iso}, {sinex}, an MJD or JD with a fraction;
// otherwise a date from {year} or {yy} with {doy} or {month} and {day}, the ISO week, a whole MJD
// or the GPS week, and a clock from {sod} or {hour} (or {session}), {minute} (or {quarter}),
// {second} or {sec}), and what is not given is the least it can be (the first day, 00:00:00).
// Every other field read must agree with that moment; two that disagree are named together.
// Dates and clock labels are read in the context's scale, like RINEX epochs; {yy} counts from 1980.
#ifndef ZORVIK_CAL_READING_TEMPLATE_READER_H
#define ZORVIK_CAL_READING_TEMPLATE_READER_H

#include <stddef.h>
#include <stdint.h>
#include <string>

#include "zorvik-cal/reading/context.h"
#include "zorvik-cal/reading/template_match.h"
#include "zorvik-cal/record/record.h"

// 1 and the plan of TEMPLATE, or 0 and why --parse cannot read with it: a field it cannot read,
// fields that would run into each other, no field that gives a date, or a field without the one
// it narrows down ({minute} without {hour}).
int32_t CompileParseTemplate(const std::string &text, ReadPlan *plan, std::string *message);

// 1 and the moment text[0 .. length) names through the plan, or 0 and what is wrong with it.
int32_t ReadThroughTemplate(const ReadPlan &plan, const char *text, size_t length, const InputContext *context,
                            Moment *moment, char *message, size_t size);

#endif

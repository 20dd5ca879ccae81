// Dates written as such: 2026-12-12, 2026-346 (dayAt 5), 2026346 (dayAt 4), 2026-W50-6.  Like
// every reader of a form, each reads s[0 .. n) whole: 1 and the moment, or 0 and what is wrong.
#ifndef ZORVIK_CAL_READING_DATES_H
#define ZORVIK_CAL_READING_DATES_H

#include <stddef.h>
#include <stdint.h>

#include "zorvik-cal/reading/context.h"
#include "zorvik-cal/record/record.h"

int32_t ReadYearMonthDay(const char *s, size_t n, const InputContext *context, Moment *moment, char *message,
                         size_t size);
int32_t ReadYearDay(const char *s, size_t dayAt, Moment *moment, char *message, size_t size);
int32_t ReadIsoWeekDate(const char *s, size_t n, const InputContext *context, Moment *moment, char *message,
                        size_t size);

#endif

// Texts of the fields shared by the output forms: dates, times and decimal fractions.
#ifndef ZORVIK_CAL_TEXTS_H
#define ZORVIK_CAL_TEXTS_H

#include <stddef.h>
#include <stdint.h>

#include "zorvik-cal/record.h"

enum { FieldTextSize = 48 };

// Each writes into text (FieldTextSize bytes) and returns the length.
size_t WriteInteger(char *text, int64_t value);
// Whole seconds with their fraction to the microsecond, trailing zeros and a bare point dropped.
size_t WriteSeconds(char *text, int64_t micros);
// MJD and JD: a date's as 61386 and 2461386.5, an instant's with six decimals.
size_t WriteMjd(char *text, const Record *r);
size_t WriteJd(char *text, const Record *r);
size_t WriteDate(char *text, const Record *r);       // 2026-12-12
size_t WriteUtc(char *text, const Record *r);        // 2026-12-12T06:00:00.5Z
size_t WriteIsoWeek(char *text, const Record *r);    // 2026-W50-6

// An instant's MJD in millionths of a day, rounded.  Within an inserted second, and in the last
// 43.2 ms of a day, which would round up to the next day's .000000, the day's fraction stops at
// .999999, so that the MJD never names the next day while the UTC date is still this one.
int64_t MjdMillionths(const Record *r);

#endif

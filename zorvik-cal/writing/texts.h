// Texts of the fields shared by the output forms: dates, times and decimal fractions.
#ifndef ZORVIK_CAL_WRITING_TEXTS_H
#define ZORVIK_CAL_WRITING_TEXTS_H

#include <stddef.h>
#include <stdint.h>

#include "zorvik-cal/record/fields.h"
#include "zorvik-cal/record/record.h"
#include "zorvik-cal/record/values.h"

// Each writes into text (FieldTextSize bytes) and returns the length.
size_t WriteInteger(char *text, int64_t value);
// A whole number below 10^8 with at least minDigits digits (at most 8), from a table of digit
// pairs; it stores eight bytes at once, of which the first `length` count (MJDs, JDs).
size_t WriteSmallInteger(char *text, uint32_t value, int32_t minDigits);
// Whole seconds with their fraction to the microsecond, trailing zeros and a bare point dropped.
size_t WriteSeconds(char *text, int64_t micros);
// The same with at least minDigits decimals (0.100 for 3).
size_t WriteSecondsWithDigits(char *text, int64_t micros, int32_t minDigits);
// MJD and JD: a date's as 61386 and 2461386.5, an instant's with six decimals.
size_t WriteMjd(char *text, const Record *r);
size_t WriteJd(char *text, const Record *r);
// The same, the decimal year and seconds with exactly `decimals` decimals ({jd:.9}), cut from the
// microseconds, so that no digit is invented and none names the next day or year.
size_t WriteMjdDecimals(char *text, const Record *r, int32_t decimals);
size_t WriteJdDecimals(char *text, const Record *r, int32_t decimals);
size_t WriteDecimalYearDecimals(char *text, const Record *r, int32_t decimals);
size_t WriteSecondsDecimals(char *text, int64_t micros, int32_t decimals);
// A whole count of 10^-decimals units with all its decimals: 2461386500000000 and 9 is 2461386.500000000.
size_t WriteScaled(char *text, int64_t scaled, int32_t decimals);
size_t WriteDate(char *text, const Record *r);       // 2026-12-12
size_t WriteUtc(char *text, const Record *r);        // 2026-12-12T06:00:00.5Z
size_t WriteIsoWeek(char *text, const Record *r);    // 2026-W50-6
// Clock labels as ISO 8601: 2016-12-31T23:59:60.25, the fraction with at least minDigits
// decimals, and Z when asked.
size_t WriteLabels(char *text, ScaleLabels labels, int32_t minDigits, int32_t zoneZ);
// The record's own date and time in its scale ({iso}): Z only for UTC.
size_t WriteIso(char *text, const Record *r);
size_t WriteDecimalYear(char *text, const Record *r);   // 2026.946775
size_t WriteSinex(char *text, const Record *r);         // 2026:346:49500

#endif

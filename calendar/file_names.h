// The arithmetic of GNSS file names: the hour letters of RINEX 2 names, the days of GPS weeks of
// product names, and the lengths that the periods and samplings of long names spell (15M, 01D,
// 30S, 05Z).  Two-digit years are civil.h's YearOfTwoDigits, from 1980.
#ifndef ZORVIK_CALENDAR_FILE_NAMES_H
#define ZORVIK_CALENDAR_FILE_NAMES_H

#include <stdint.h>

// 0 ... 23 for the hour letters a ... x (or A ... X), -1 for any other character.
int32_t HourOfLetter(char letter);

// The MJD of day 0 (Sunday) ... 6 of a full GPS week; the caller keeps it within the calendar.
int32_t MjdOfGpsWeekDay(int32_t week, int32_t day);

// What a span of a name spells: its length, none given (the unit U), or no span of the name's
// kind (another unit letter, or a count of 0 with a unit that needs one).
enum { SpanUnspecified = -1, SpanNotAUnit = -2 };

// A period of count units S (seconds), M (minutes), H, D, W or Y, from the civil date of startMjd: a year
// ends on the same day of the same month count years later (28 February after a 29th that the
// later year lacks).  Microseconds of clock labels, or SpanUnspecified for U, or SpanNotAUnit.
int64_t PeriodMicros(int32_t count, char unit, int32_t startMjd);

// A sampling of count units C (hundreds of hertz), Z (hertz), S, M, H or D: microseconds between
// records, rounded to the microsecond, or SpanUnspecified for U, or SpanNotAUnit.
int64_t SamplingMicros(int32_t count, char unit);

#endif

// The pieces the input forms are read from: digits, decimals, range checks and the messages.
#ifndef ZORVIK_CAL_READING_PARTS_H
#define ZORVIK_CAL_READING_PARTS_H

#include <stddef.h>
#include <stdint.h>

#include "zorvik-cal/reading/context.h"
#include "zorvik-cal/record/record.h"

// A whole number of more than 13 significant digits reads as TooLargeNumber, out of every form's
// range, so that a long number gets the message of a large one, and nothing overflows.
static const int64_t TooLargeNumber = 10000000000000LL;
enum { MaxFractionDigits = 12 };

struct Decimal {
    int32_t negative;
    int32_t hasPoint;
    int64_t whole;
    int64_t fraction;          // the first MaxFractionDigits digits after the point
    int32_t fractionDigits;
    int32_t moreDigits;        // a non-zero digit after those
};

// 0, with the message.
int32_t Fail(char *message, size_t size, const char *text);
// 1 when text[0 .. length) is all digits (at least one); the value in *value, at most
// TooLargeNumber.
int32_t ReadDigits(const char *text, size_t length, int64_t *value);
// [-]digits[.digits]
int32_t ReadDecimal(const char *text, size_t length, int32_t allowSign, Decimal *number);
// The same with another character for the point (ISO 8601 allows a comma).
int32_t ReadDecimalWithPoint(const char *text, size_t length, int32_t allowSign, char pointCharacter,
                             Decimal *number);
// fraction / 10^digits of a unit of unitMantissa * 10^unitExponent microseconds, rounded to the
// microsecond.
int64_t FractionMicros(const Decimal *number, int64_t unitMantissa, int32_t unitExponent);
// The fraction of a second in microseconds, rounded but never up to the next second, which
// would change the labels the input wrote.
int64_t SecondFractionMicros(const Decimal *number);

int32_t CheckYear(int64_t year, char *message, size_t size);
// 1 and the MJD of a date whose year is checked already, or 0 and which part is wrong.
int32_t CheckMonthDay(int64_t year, int64_t month, int64_t day, int32_t *mjd, char *message, size_t size);
// Likewise for a day of year.
int32_t CheckYearDay(int64_t year, int64_t doy, int32_t *mjd, char *message, size_t size);
int32_t InstantInRange(int64_t unixMicros, char *message, size_t size);
// A date, checked against the calendar's range.
int32_t DateInRange(int32_t mjd, Moment *moment, char *message, size_t size);
// An instant of the POSIX count, checked likewise.
int32_t UnixInstant(const InputContext *context, int64_t unixMicros, Moment *moment, char *message, size_t size);

#endif

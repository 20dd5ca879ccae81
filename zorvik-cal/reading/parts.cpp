// The pieces the input forms are read from.  Parsing goes digit by digit: batch conversion runs
// this a million times.
#include "zorvik-cal/reading/parts.h"

#include <stdio.h>
#include <string.h>

#include "calendar/civil.h"

// The calendar's span, from 0001-01-01 to the end of 9999-12-31, as microseconds of the POSIX
// count. EndUnixMicros is the first microsecond past the span, so tests against it are exclusive.
static const int64_t FirstUnixMicros = ((int64_t)FirstCivilMjd - UnixEpochMjd) * MicrosPerDay;
static const int64_t EndUnixMicros = ((int64_t)LastCivilMjd + 1 - UnixEpochMjd) * MicrosPerDay;

int32_t Fail(char *message, size_t size, const char *text)
{
    // The text goes through %s, so a % inside it is printed as it stands.
    snprintf(message, size, "%s", text);
    return 0;
}

int32_t ReadDigits(const char *text, size_t length, int64_t *value)
{
    // An empty run is not a number. There is no sign here, so "-5" fails on its first character.
    if (length == 0)
        return 0;
    // Thirteen digits stay below TooLargeNumber: only longer numbers need the cap, digit by digit.
    int64_t v = 0;
    size_t i = 0;
    for (; i < length && i < 13; i++) {
        unsigned d = (unsigned char)text[i] - '0';
        if (d > 9)
            return 0;
        // The largest thirteen-digit value, 9999999999999, stays below TooLargeNumber (10^13), so
        // this loop needs no cap.
        v = v * 10 + d;
    }
    for (; i < length; i++) {
        unsigned d = (unsigned char)text[i] - '0';
        if (d > 9)
            return 0;
        // Once v reaches the cap it stays there, but every later character must still be a digit.
        // So "123456789012345x" fails instead of reading as a large number.
        v = v < TooLargeNumber ? v * 10 + d : TooLargeNumber;
    }
    *value = v < TooLargeNumber ? v : TooLargeNumber;
    return 1;
}

int32_t ReadDecimal(const char *text, size_t length, int32_t allowSign, Decimal *number)
{
    return ReadDecimalWithPoint(text, length, allowSign, '.', number);
}

int32_t ReadDecimalWithPoint(const char *text, size_t length, int32_t allowSign, char pointCharacter,
                             Decimal *number)
{
    // A leading minus sign is taken only when allowSign is set. "-" alone leaves empty text, which
    // ReadDigits turns down.
    number->negative = allowSign && length > 0 && text[0] == '-';
    if (number->negative) {
        text++;
        length--;
    }
    // The first point splits the text. A second point falls inside the fraction and fails there as
    // a non-digit.
    const char *point = (const char *)memchr(text, pointCharacter, length);
    size_t wholeLength = point ? (size_t)(point - text) : length;
    // The whole part needs at least one digit, so ".5" fails. "5." fails below, because it has no
    // fraction digits.
    if (!ReadDigits(text, wholeLength, &number->whole))
        return 0;
    number->hasPoint = point != NULL;
    number->fraction = 0;
    number->fractionDigits = 0;
    number->moreDigits = 0;
    if (!point)
        return 1;
    size_t digits = length - wholeLength - 1;
    if (digits == 0)
        return 0;
    for (size_t i = 0; i < digits; i++) {
        unsigned d = (unsigned char)point[1 + i] - '0';
        if (d > 9)
            return 0;
        // Only the first 12 digits are kept. Later zeros are dropped, and any later non-zero digit
        // sets moreDigits. So "1.0000000000010" reads exactly, while "1.0000000000001" does not.
        if (i < MaxFractionDigits) {
            number->fraction = number->fraction * 10 + d;
            number->fractionDigits++;
        } else if (d != 0) {
            number->moreDigits = 1;
        }
    }
    return 1;
}

// The fraction has at most 12 digits and the mantissa at most 3, so nothing overflows.
int64_t FractionMicros(const Decimal *number, int64_t unitMantissa, int32_t unitExponent)
{
    // The fraction is worth fraction × unitMantissa × 10^(unitExponent − fractionDigits)
    // microseconds. For ".5" of a second (mantissa 1, exponent 6): 5 × 10^5 = 500000.
    int64_t scaled = number->fraction * unitMantissa;
    int32_t shift = unitExponent - number->fractionDigits;
    for (; shift > 0; shift--)
        scaled *= 10;
    int64_t divisor = 1;
    for (; shift < 0; shift++)
        divisor *= 10;
    // Half a microsecond rounds up: ".0000005" of a second is 5 / 10 with 10 / 2 added, which
    // gives 1.
    return (scaled + divisor / 2) / divisor;
}

int64_t SecondFractionMicros(const Decimal *number)
{
    int64_t micros = FractionMicros(number, 1, 6);
    // ".9999996" would round to 1000000, which is the next second, so it is held at 999999.
    return micros < MicrosPerSecond ? micros : MicrosPerSecond - 1;
}

int32_t CheckYear(int64_t year, char *message, size_t size)
{
    if (year < 1 || year > 9999)
        return Fail(message, size, "year must be 1 to 9999");
    return 1;
}

int32_t CheckMonthDay(int64_t year, int64_t month, int64_t day, int32_t *mjd, char *message, size_t size)
{
    if (month < 1 || month > 12)
        return Fail(message, size, "month must be 01 to 12");
    int32_t length = DaysInCivilMonth((int32_t)year, (int32_t)month);
    if (day < 1 || day > length) {
        // The message names the month and its length, for example "February 2023 has 28 days".
        snprintf(message, size, "%s %04d has %d days", MonthNames[month - 1], (int)year, (int)length);
        return 0;
    }
    *mjd = MjdOfCivil((int32_t)year, (int32_t)month, (int32_t)day);
    return 1;
}

int32_t CheckYearDay(int64_t year, int64_t doy, int32_t *mjd, char *message, size_t size)
{
    int32_t length = DaysInCivilYear((int32_t)year);
    if (doy < 1 || doy > length) {
        snprintf(message, size, "%04d has %d days", (int)year, (int)length);
        return 0;
    }
    *mjd = MjdOfYearDay((int32_t)year, (int32_t)doy);
    return 1;
}

int32_t InstantInRange(int64_t unixMicros, char *message, size_t size)
{
    if (unixMicros < FirstUnixMicros)
        return Fail(message, size, "before 0001-01-01");
    if (unixMicros >= EndUnixMicros)
        return Fail(message, size, "after 9999-12-31");
    return 1;
}

int32_t DateInRange(int32_t mjd, Moment *moment, char *message, size_t size)
{
    if (mjd < FirstCivilMjd)
        return Fail(message, size, "before 0001-01-01");
    if (mjd > LastCivilMjd)
        return Fail(message, size, "after 9999-12-31");
    // Marks the result as a date rather than an instant, with no civil date filled in yet.
    moment->instant = 0;
    moment->mjd = mjd;
    moment->hasCivil = 0;
    return 1;
}

int32_t UnixInstant(const InputContext *context, int64_t unixMicros, Moment *moment, char *message, size_t size)
{
    if (!InstantInRange(unixMicros, message, size))
        return 0;
    moment->instant = 1;
    moment->hasCivil = 0;
    // The leap table lets the POSIX count become the record's instant.
    moment->at = InstantOfUnix(context->leapTable(), unixMicros);
    moment->fractionDigits = 0;
    return 1;
}

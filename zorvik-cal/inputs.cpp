// Parsing of the input forms, digit by digit: batch conversion runs this a million times.
#include "zorvik-cal/inputs.h"

#include <stdio.h>
#include <string.h>

#include "calendar/civil.h"
#include "calendar/weeks.h"

// MJD 40587 is 1970-01-01, so each bound is its day's distance from the Unix epoch in
// microseconds. The end is the midnight after the last day, and it is exclusive.
static const int64_t FirstUnixMicros = ((int64_t)FirstCivilMjd - 40587) * MicrosPerDay;
static const int64_t EndUnixMicros = ((int64_t)LastCivilMjd + 1 - 40587) * MicrosPerDay;
// A whole number of more than 13 significant digits reads as TooLarge, out of every form's range,
// so that a long number gets the message of a large one, and nothing overflows.
static const int64_t TooLarge = 10000000000000LL;
// Twelve digits of a day fraction resolve below a microsecond (86.4 ns), so MJD and JD fractions
// round correctly.
enum { MaxFractionDigits = 12 };

struct Decimal {
    int32_t negative;
    int32_t hasPoint;
    int64_t whole;
    int64_t fraction;          // the first MaxFractionDigits digits after the point
    int32_t fractionDigits;
    int32_t moreDigits;        // a non-zero digit after those
};

static int32_t Fail(char *message, size_t size, const char *text)
{
    // Always returns 0, so readers can return its result directly.
    snprintf(message, size, "%s", text);
    return 0;
}

// 1 when text[0 .. length) is all digits (at least one); the value in *value, at most TooLarge.
static int32_t ReadDigits(const char *text, size_t length, int64_t *value)
{
    if (length == 0)
        return 0;
    int64_t v = 0;
    for (size_t i = 0; i < length; i++) {
        // The unsigned subtraction turns any byte below '0' into a large number, so one test
        // rejects every non-digit.
        unsigned d = (unsigned char)text[i] - '0';
        if (d > 9)
            return 0;
        // Saturates: once v reaches TooLarge it stays there. v * 10 + d never exceeds about 10^14,
        // well within int64.
        v = v < TooLarge ? v * 10 + d : TooLarge;
    }
    *value = v < TooLarge ? v : TooLarge;
    return 1;
}

// [-]digits[.digits]
static int32_t ReadDecimal(const char *text, size_t length, int32_t allowSign, Decimal *number)
{
    // A sign is read only when allowSign is set; otherwise '-5' fails in ReadDigits.
    number->negative = allowSign && length > 0 && text[0] == '-';
    if (number->negative) {
        text++;
        length--;
    }
    const char *point = (const char *)memchr(text, '.', length);
    size_t wholeLength = point ? (size_t)(point - text) : length;
    // The whole part needs at least one digit, so '.5', '-' and '' fail.
    if (!ReadDigits(text, wholeLength, &number->whole))
        return 0;
    number->hasPoint = point != NULL;
    number->fraction = 0;
    number->fractionDigits = 0;
    number->moreDigits = 0;
    if (!point)
        return 1;
    size_t digits = length - wholeLength - 1;
    // '12.' fails, because a point needs at least one digit after it.
    if (digits == 0)
        return 0;
    for (size_t i = 0; i < digits; i++) {
        unsigned d = (unsigned char)point[1 + i] - '0';
        if (d > 9)
            return 0;
        if (i < MaxFractionDigits) {
            number->fraction = number->fraction * 10 + d;
            number->fractionDigits++;
        } else if (d != 0) {
            number->moreDigits = 1;
        }
    }
    return 1;
}

// fraction / 10^digits of a unit of unitMantissa * 10^unitExponent microseconds, rounded to the
// microsecond.  The fraction has at most 12 digits and the mantissa at most 3, so nothing overflows.
static int64_t FractionMicros(const Decimal *number, int64_t unitMantissa, int32_t unitExponent)
{
    // MJD 61386.25: fraction 25 with 2 digits, times 864 gives 21600. The shift of 8 - 2 = 6 then
    // makes 21600 seconds, which is 6 hours.
    int64_t scaled = number->fraction * unitMantissa;
    int32_t shift = unitExponent - number->fractionDigits;
    for (; shift > 0; shift--)
        scaled *= 10;
    int64_t divisor = 1;
    for (; shift < 0; shift++)
        divisor *= 10;
    // Rounds half up when digits must be dropped: Unix '.0000015' (7 digits) gives (15 + 5) / 10 =
    // 2 microseconds.
    return (scaled + divisor / 2) / divisor;
}

static int32_t InstantInRange(int64_t unixMicros, char *message, size_t size)
{
    if (unixMicros < FirstUnixMicros)
        return Fail(message, size, "before 0001-01-01");
    if (unixMicros >= EndUnixMicros)
        return Fail(message, size, "after 9999-12-31");
    return 1;
}

// A date only: instant and hasCivil are cleared, and civil is left as it was.
static int32_t DateInRange(int32_t mjd, Moment *moment, char *message, size_t size)
{
    if (mjd < FirstCivilMjd)
        return Fail(message, size, "before 0001-01-01");
    if (mjd > LastCivilMjd)
        return Fail(message, size, "after 9999-12-31");
    moment->instant = 0;
    moment->mjd = mjd;
    moment->hasCivil = 0;
    return 1;
}

static int32_t UnixInstant(const InputContext *context, int64_t unixMicros, Moment *moment, char *message,
                           size_t size)
{
    if (!InstantInRange(unixMicros, message, size))
        return 0;
    moment->instant = 1;
    moment->at = InstantOfUnix(context->leapTable(), unixMicros);
    return 1;
}

static int32_t CheckYear(int64_t year, char *message, size_t size)
{
    if (year < 1 || year > 9999)
        return Fail(message, size, "year must be 1 to 9999");
    return 1;
}

static int32_t YearMonthDay(const char *s, Moment *moment, char *message, size_t size)
{
    int64_t year, month, day;
    if (s[4] != '-' || s[7] != '-' || !ReadDigits(s, 4, &year) || !ReadDigits(s + 5, 2, &month) ||
        !ReadDigits(s + 8, 2, &day))
        return Fail(message, size, "not a date: expected YYYY-MM-DD");
    if (!CheckYear(year, message, size))
        return 0;
    if (month < 1 || month > 12)
        return Fail(message, size, "month must be 01 to 12");
    int32_t length = DaysInCivilMonth((int32_t)year, (int32_t)month);
    if (day < 1 || day > length) {
        // Names the month from MonthNames with its length in that year, which covers leap-year
        // Februaries.
        snprintf(message, size, "%s %04d has %d days", MonthNames[month - 1], (int)year, (int)length);
        return 0;
    }
    moment->instant = 0;
    moment->mjd = MjdOfCivil((int32_t)year, (int32_t)month, (int32_t)day);
    moment->hasCivil = 1;
    moment->civil.year = (int32_t)year;
    moment->civil.month = (int32_t)month;
    moment->civil.day = (int32_t)day;
    return 1;
}

// YYYY-DDD or YYYYDDD: the day of year starts at offset 5 or 4.
static int32_t YearDay(const char *s, size_t dayAt, Moment *moment, char *message, size_t size)
{
    int64_t year, doy;
    if (!ReadDigits(s, 4, &year) || !ReadDigits(s + dayAt, 3, &doy))
        return Fail(message, size, "not a date: expected YYYY-DDD or YYYYDDD");
    if (!CheckYear(year, message, size))
        return 0;
    int32_t length = DaysInCivilYear((int32_t)year);
    if (doy < 1 || doy > length) {
        snprintf(message, size, "%04d has %d days", (int)year, (int)length);
        return 0;
    }
    // DateInRange leaves hasCivil at 0, so a day-of-year date carries only its MJD.
    return DateInRange(MjdOfYearDay((int32_t)year, (int32_t)doy), moment, message, size);
}

static int32_t ModifiedJulian(const char *s, size_t n, const InputContext *context, Moment *moment,
                              char *message, size_t size)
{
    Decimal d;
    if (!ReadDecimal(s, n, 1, &d))
        return Fail(message, size, "MJD must be a number, like 61386 or 61386.25");
    // More than ten million days is outside 0001..9999 in either direction. The cap keeps d.whole
    // * MicrosPerDay from overflowing, and the sign picks the message.
    if (d.whole > 10000000)
        return Fail(message, size, d.negative ? "before 0001-01-01" : "after 9999-12-31");
    if (!d.hasPoint)
        return DateInRange((int32_t)(d.negative ? -d.whole : d.whole), moment, message, size);
    int64_t micros = d.whole * MicrosPerDay + FractionMicros(&d, 864, 8);
    if (d.negative)
        micros = -micros;
    // The count is shifted from MJD 0 to the Unix epoch, MJD 40587.
    return UnixInstant(context, micros - 40587 * MicrosPerDay, moment, message, size);
}

static int32_t IsExactHalf(const Decimal *number)
{
    int64_t twelveDigits = number->fraction;
    for (int32_t i = number->fractionDigits; i < MaxFractionDigits; i++)
        twelveDigits *= 10;
    // Pads to twelve digits, so '.5' and '.500' count as exactly half, but '.5000000000001' does
    // not, because of its extra digit.
    return !number->moreDigits && twelveDigits == 500000000000LL;
}

// JD = MJD + 2400000.5: a date when the fraction is exactly .5 (midnight).
static int32_t Julian(const char *s, size_t n, const InputContext *context, Moment *moment, char *message,
                      size_t size)
{
    Decimal d;
    if (!ReadDecimal(s, n, 0, &d))
        return Fail(message, size, "JD must be a number, like 2461386.5");
    if (d.whole > 10000000)
        return Fail(message, size, "after 9999-12-31");
    int64_t fraction = FractionMicros(&d, 864, 8);
    // JD days start at noon. JD 2461386.75 gives 61385 days, plus 0.75 of a day, plus half a day,
    // which is MJD 61386.25.
    int64_t mjdMicros = (d.whole - 2400001) * MicrosPerDay + fraction + MicrosPerDay / 2;
    if (IsExactHalf(&d))
        return DateInRange((int32_t)(d.whole - 2400000), moment, message, size);
    return UnixInstant(context, mjdMicros - 40587 * MicrosPerDay, moment, message, size);
}

// W:REST, W all digits; REST is left for the form to read.
static int32_t SplitWeek(const char *s, size_t n, int64_t *week, const char **rest, size_t *restLength)
{
    const char *colon = (const char *)memchr(s, ':', n);
    // The week before the first colon must be all digits. Everything after that colon goes to the
    // form, so 'gps:2448:6:1' fails when it reads the day '6:1'.
    if (!colon || !ReadDigits(s, (size_t)(colon - s), week))
        return 0;
    *rest = colon + 1;
    *restLength = n - (size_t)(colon - s) - 1;
    return 1;
}

static int32_t GpsWeekDay(const char *s, size_t n, int32_t tenBit, const InputContext *context, Moment *moment,
                          char *message, size_t size)
{
    int64_t week, day;
    const char *rest;
    size_t restLength;
    if (!SplitWeek(s, n, &week, &rest, &restLength) || !ReadDigits(rest, restLength, &day))
        return Fail(message, size, tenBit ? "expected gps10:WEEK:DAY, like gps10:400:6"
                                          : "expected gps:WEEK:DAY, like gps:2448:6");
    if (day > 6)
        return Fail(message, size, "GPS day of week must be 0 (Sunday) to 6");
    if (tenBit && week > 1023)
        return Fail(message, size, "10-bit GPS week must be 0 to 1023");
    // Over a million weeks is past 9999 anyway, and the cap keeps the int32 MJD below from
    // overflowing.
    if (week > 1000000)
        return Fail(message, size, "after 9999-12-31");
    // The 10-bit week is checked against 1023 first, then turned into a full week using
    // context->nearMjd.
    if (tenBit)
        week = NearestFullGpsWeek((int32_t)week, (int32_t)day, context->nearMjd);
    // Week 0 day 0 is GpsWeekZeroMjd, so gps:2448:6 lands 2448 * 7 + 6 = 17142 days after it.
    return DateInRange((int32_t)(GpsWeekZeroMjd + week * 7 + day), moment, message, size);
}

static int32_t GpsTime(const char *s, size_t n, const InputContext *context, Moment *moment, char *message,
                       size_t size)
{
    int64_t week;
    const char *rest;
    size_t restLength;
    Decimal sow;
    if (!SplitWeek(s, n, &week, &rest, &restLength) || !ReadDecimal(rest, restLength, 0, &sow))
        return Fail(message, size, "expected gpst:WEEK:SECONDS, like gpst:2448:518418");
    if (sow.whole >= SecondsPerWeek)
        return Fail(message, size, "GPS seconds of week must be below 604800");
    if (week > 1000000)
        return Fail(message, size, "after 9999-12-31");
    // gpst:2448:518418 is 2448 * 604800 + 518418 seconds of GPS time, in microseconds.
    int64_t gpsMicros = (week * SecondsPerWeek + sow.whole) * MicrosPerSecond + FractionMicros(&sow, 1, 6);
    Instant at = InstantOfGps(context->leapTable(), gpsMicros);
    // The range is checked after conversion, on the Unix time that the leap table gives.
    if (!InstantInRange(at.unixMicros, message, size))
        return 0;
    moment->instant = 1;
    moment->at = at;
    return 1;
}

static int32_t Unix(const char *s, size_t n, const InputContext *context, Moment *moment, char *message,
                    size_t size)
{
    Decimal d;
    if (!ReadDecimal(s, n, 1, &d))
        return Fail(message, size, "Unix time must be a number of seconds, like 1797033600");
    // 4e11 seconds is over 12,000 years, past either end of the range. This test only stops
    // overflow, and InstantInRange gives the exact bounds.
    if (d.whole > 400000000000LL)
        return Fail(message, size, d.negative ? "before 0001-01-01" : "after 9999-12-31");
    int64_t micros = d.whole * MicrosPerSecond + FractionMicros(&d, 1, 6);
    return UnixInstant(context, d.negative ? -micros : micros, moment, message, size);
}

static int32_t HasPrefix(const char *s, size_t n, const char *prefix, size_t prefixLength)
{
    return n >= prefixLength && memcmp(s, prefix, prefixLength) == 0;
}

static int32_t IsWord(const char *s, size_t n, const char *word)
{
    return n == strlen(word) && memcmp(s, word, n) == 0;
}

int32_t ParseInput(const char *s, size_t n, const InputContext *context, Moment *moment, char *message,
                   size_t size)
{
    if (n == 0)
        return Fail(message, size, "empty input");
    if (s[0] >= '0' && s[0] <= '9') {   // the forms that start with the year
        // Year-first forms are told apart by length and the dash at offset 4: 10 is YYYY-MM-DD, 8
        // is YYYY-DDD and 7 is YYYYDDD.
        if (n == 10 && s[4] == '-')
            return YearMonthDay(s, moment, message, size);
        if (n == 8 && s[4] == '-')
            return YearDay(s, 5, moment, message, size);
        if (n == 7)
            return YearDay(s, 4, moment, message, size);
    }
    // No prefix is the start of another, so the order of these tests does not change the result.
    if (HasPrefix(s, n, "mjd:", 4))
        return ModifiedJulian(s + 4, n - 4, context, moment, message, size);
    if (HasPrefix(s, n, "jd:", 3))
        return Julian(s + 3, n - 3, context, moment, message, size);
    if (HasPrefix(s, n, "gps:", 4))
        return GpsWeekDay(s + 4, n - 4, 0, context, moment, message, size);
    if (HasPrefix(s, n, "gps10:", 6))
        return GpsWeekDay(s + 6, n - 6, 1, context, moment, message, size);
    if (HasPrefix(s, n, "gpst:", 5))
        return GpsTime(s + 5, n - 5, context, moment, message, size);
    if (HasPrefix(s, n, "unix:", 5))
        return Unix(s + 5, n - 5, context, moment, message, size);
    if (IsWord(s, n, "today"))
        return DateInRange(context->todayMjd, moment, message, size);
    if (IsWord(s, n, "now"))
        return UnixInstant(context, context->nowUnixMicros, moment, message, size);
    // Reached by every input no branch above took, including digit-first inputs of other lengths.
    return Fail(message, size,
                "not a date or instant (forms: YYYY-MM-DD, YYYY-DDD, YYYYDDD, mjd:N, jd:N, gps:W:D, "
                "gpst:W:S, gps10:W:D, unix:S, today, now)");
}

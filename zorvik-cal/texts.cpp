// Texts of the fields shared by the output forms.
#include "zorvik-cal/texts.h"

#include <charconv>
#include <stdio.h>

size_t WriteInteger(char *text, int64_t value)
{
    // The digits go into at most FieldTextSize bytes with no terminating NUL. The length is the
    // distance to the end pointer.
    return (size_t)(std::to_chars(text, text + FieldTextSize, value).ptr - text);
}

// "-" when negative, then the whole part, then `decimals` digits of the remainder.
static size_t WriteFixed(char *text, int64_t value, int64_t scale, int32_t decimals, int32_t trim)
{
    size_t n = 0;
    // The magnitude is taken in unsigned arithmetic, so negating the most negative int64 does not
    // overflow.
    uint64_t magnitude = value < 0 ? (uint64_t)0 - (uint64_t)value : (uint64_t)value;
    if (value < 0)
        text[n++] = '-';
    n += (size_t)(std::to_chars(text + n, text + FieldTextSize, magnitude / (uint64_t)scale).ptr - (text + n));
    uint64_t rest = magnitude % (uint64_t)scale;
    // With trim and no remainder, no point is written: 2000000 micros with scale 1000000 gives
    // "2".
    if (trim && rest == 0)
        return n;
    text[n++] = '.';
    // Digits are filled from the right, so leading zeros of the fraction stay: a rest of 50000
    // with 6 decimals gives "050000".
    for (int32_t i = decimals - 1; i >= 0; i--) {
        text[n + (size_t)i] = (char)('0' + rest % 10);
        rest /= 10;
    }
    n += (size_t)decimals;
    // Trimming turns 1500000 micros into "1.500000" and then "1.5".
    while (trim && text[n - 1] == '0')
        n--;
    return n;
}

size_t WriteSeconds(char *text, int64_t micros)
{
    return WriteFixed(text, micros, MicrosPerSecond, 6, 1);
}

// A count of millionths with all six decimals (61386.250000).
static size_t WriteMillionths(char *text, int64_t millionths)
{
    return WriteFixed(text, millionths, 1000000, 6, 0);
}

int64_t MjdMillionths(const Record *r)
{
    // Microseconds of the day divided by 86400 give millionths of a day; adding 43200 first rounds
    // half up. For example, 06:00 is 21600000000 micros, which gives 250000.
    int64_t fraction = r->leapSecond ? 999999 : (r->microsOfDay + 43200) / 86400;
    return (int64_t)r->mjd * 1000000 + (fraction < 999999 ? fraction : 999999);
}

size_t WriteMjd(char *text, const Record *r)
{
    return r->instant ? WriteMillionths(text, MjdMillionths(r)) : WriteInteger(text, r->mjd);
}

size_t WriteJd(char *text, const Record *r)
{
    if (r->instant)
        return WriteMillionths(text, MjdMillionths(r) + 2400000500000LL);
    // A date is taken at midnight, where the JD ends in .5: MJD 61386 gives 2461386.5.
    size_t n = WriteInteger(text, (int64_t)r->mjd + 2400000);
    text[n++] = '.';
    text[n++] = '5';
    return n;
}

size_t WriteDate(char *text, const Record *r)
{
    return (size_t)snprintf(text, FieldTextSize, "%04d-%02d-%02d", (int)r->year, (int)r->month, (int)r->day);
}

size_t WriteUtc(char *text, const Record *r)
{
    // Within an inserted second the microseconds reach 86400 s or more. The clock is held at 23:59
    // and the seconds are printed as 60.
    int64_t seconds = r->microsOfDay / MicrosPerSecond;
    int64_t clock = seconds < 86400 ? seconds : 86399;   // an inserted second is 23:59:60
    int n = snprintf(text, FieldTextSize, "%04d-%02d-%02dT%02d:%02d:%02d", (int)r->year, (int)r->month,
                     (int)r->day, (int)(clock / 3600), (int)(clock / 60 % 60),
                     (int)(seconds < 86400 ? clock % 60 : 60));
    size_t length = (size_t)n;
    char fraction[FieldTextSize];
    // A whole second yields "0", so f is 1 and nothing is copied.
    size_t f = WriteSeconds(fraction, r->microsOfDay % MicrosPerSecond);
    for (size_t i = 1; i < f; i++)   // drops the leading 0, keeps ".5"
        text[length++] = fraction[i];
    text[length++] = 'Z';
    // The NUL is written but not counted in the returned length.
    text[length] = 0;
    return length;
}

size_t WriteIsoWeek(char *text, const Record *r)
{
    return (size_t)snprintf(text, FieldTextSize, "%04d-W%02d-%d", (int)r->iso.year, (int)r->iso.week,
                            (int)r->iso.day);
}

// Texts of the fields shared by the output forms.
#include "zorvik-cal/writing/texts.h"

#include <charconv>
#include <stdio.h>
#include <string.h>

#include "calendar/fractions.h"

static const char DigitPairs[] = "0001020304050607080910111213141516171819202122232425262728293031323334353637383940"
                                "4142434445464748495051525354555657585960616263646566676869707172737475767778798081"
                                "828384858687888990919293949596979899";

// The eight digits of the value in a register, in the order they are written, shifted so that the
// first that counts comes first, and stored at once: no division loop, no copy through memory.
size_t WriteSmallInteger(char *text, uint32_t value, int32_t minDigits)
{
    // The value is split into four two-digit pairs, most significant first. Pair i's two
    // characters go into bits 16i to 16i+15, so the most significant digit lands in the lowest
    // byte.
    uint32_t high = value / 10000, low = value % 10000;
    const uint32_t pairs[4] = {high / 100, high % 100, low / 100, low % 100};
    uint64_t eight = 0;
    for (int32_t i = 0; i < 4; i++) {
        eight |= (uint64_t)(unsigned char)DigitPairs[pairs[i] * 2] << (16 * i);
        eight |= (uint64_t)(unsigned char)DigitPairs[pairs[i] * 2 + 1] << (16 * i + 8);
    }
    // Counts the significant digits by comparisons alone: 123 gives 3, and 0 gives 1.
    int32_t length = value >= 10000 ? (value >= 1000000 ? (value >= 10000000 ? 8 : 7) : (value >= 100000 ? 6 : 5))
                                    : (value >= 100 ? (value >= 1000 ? 4 : 3) : (value >= 10 ? 2 : 1));
    if (length < minDigits)
        length = minDigits;
    // Dropping 8 - length bytes from the low end removes the leading zeros. For 123, the eight
    // digits 00000123 with length 3 are shifted by 40 bits, leaving 1, 2, 3 in the first bytes.
    eight >>= 8 * (8 - length);
    unsigned char bytes[8];
    // Taking the bytes from the low end gives the same order in memory on any host byte order.
    // text needs room for all eight bytes, though only length of them count.
    for (int32_t i = 0; i < 8; i++)
        bytes[i] = (unsigned char)(eight >> (8 * i));
    memcpy(text, bytes, 8);
    return (size_t)length;
}

size_t WriteInteger(char *text, int64_t value)
{
    // Non-negative values under 10^8 take the table path; negatives and larger values go through
    // std::to_chars.
    if (value >= 0 && value < 100000000)
        return WriteSmallInteger(text, (uint32_t)value, 1);
    return (size_t)(std::to_chars(text, text + FieldTextSize, value).ptr - text);
}

// "-" when negative, then the whole part, then `decimals` digits of the remainder, of which
// trailing zeros beyond the first `keep` are dropped (and the point with them when none is left).
static size_t WriteFixed(char *text, int64_t value, int64_t scale, int32_t decimals, int32_t keep)
{
    size_t n = 0;
    uint64_t magnitude = value < 0 ? (uint64_t)0 - (uint64_t)value : (uint64_t)value;
    if (value < 0)
        text[n++] = '-';
    n += (size_t)(std::to_chars(text + n, text + FieldTextSize, magnitude / (uint64_t)scale).ptr - (text + n));
    uint64_t rest = magnitude % (uint64_t)scale;
    // With keep 0, a whole value ends without a point: 2000000 micros gives 2.
    if (keep == 0 && rest == 0)
        return n;
    text[n++] = '.';
    // The remainder is written from its last digit backwards, so its leading zeros stay: 5000
    // micros gives .005000 before trimming.
    for (int32_t i = decimals - 1; i >= 0; i--) {
        text[n + (size_t)i] = (char)('0' + rest % 10);
        rest /= 10;
    }
    n += (size_t)decimals;
    // Trailing zeros are dropped while more than keep decimals remain. 1500000 micros with keep 0
    // gives 1.5; 100000 with keep 3 gives 0.100.
    for (int32_t shown = decimals; shown > keep && text[n - 1] == '0'; shown--)
        n--;
    if (text[n - 1] == '.')
        n--;
    return n;
}

size_t WriteSeconds(char *text, int64_t micros)
{
    return WriteFixed(text, micros, MicrosPerSecond, 6, 0);
}

size_t WriteSecondsWithDigits(char *text, int64_t micros, int32_t minDigits)
{
    return WriteFixed(text, micros, MicrosPerSecond, 6, minDigits);
}

// A count of millionths with all six decimals (61386.250000).
static size_t WriteMillionths(char *text, int64_t millionths)
{
    return WriteFixed(text, millionths, 1000000, 6, 6);
}

size_t WriteMjd(char *text, const Record *r)
{
    return r->instant ? WriteMillionths(text, MjdMillionths(r)) : WriteInteger(text, r->mjd);
}

size_t WriteJd(char *text, const Record *r)
{
    if (r->instant)
        return WriteMillionths(text, MjdMillionths(r) + 2400000500000LL);
    // A date's JD is its MJD plus 2400000.5. Writing the half as text keeps it exact without
    // floating point.
    size_t n = WriteInteger(text, (int64_t)r->mjd + 2400000);
    text[n++] = '.';
    text[n++] = '5';
    return n;
}

size_t WriteScaled(char *text, int64_t scaled, int32_t decimals)
{
    return WriteFixed(text, scaled, PowerOfTen(decimals), decimals, decimals);
}

size_t WriteMjdDecimals(char *text, const Record *r, int32_t decimals)
{
    return WriteScaled(text, MjdInDecimals(r, decimals), decimals);
}

size_t WriteJdDecimals(char *text, const Record *r, int32_t decimals)
{
    return WriteScaled(text, JdInDecimals(r, decimals), decimals);
}

size_t WriteDecimalYearDecimals(char *text, const Record *r, int32_t decimals)
{
    return WriteScaled(text, DecimalYearInDecimals(r, decimals), decimals);
}

// Cut towards zero, as the sign and magnitude are written.
size_t WriteSecondsDecimals(char *text, int64_t micros, int32_t decimals)
{
    // Dividing by 10^(6 - decimals) keeps the first decimals digits. 1234567 micros with 3
    // decimals is 1234, written 1.234; -1234567 gives -1.234.
    return WriteScaled(text, micros / PowerOfTen(6 - decimals), decimals);
}

size_t WriteDate(char *text, const Record *r)
{
    return (size_t)snprintf(text, FieldTextSize, "%04d-%02d-%02d", (int)r->year, (int)r->month, (int)r->day);
}

size_t WriteLabels(char *text, ScaleLabels labels, int32_t minDigits, int32_t zoneZ)
{
    int64_t micros;
    CivilDate date = CivilOfMjd(MjdOfLabels(labels, &micros));
    // For an inserted second, one second comes off before the hour and minute are worked out, and
    // the second is written as 60.
    int64_t clock = micros / MicrosPerSecond - (labels.inserted ? 1 : 0);
    int n = snprintf(text, FieldTextSize, "%04d-%02d-%02dT%02d:%02d:%02d", (int)date.year, (int)date.month,
                     (int)date.day, (int)(clock / 3600), (int)(clock / 60 % 60),
                     (int)(labels.inserted ? 60 : clock % 60));
    size_t length = (size_t)n;
    char fraction[FieldTextSize];
    // The fraction is written as a number of its own: 0.5, or just 0 when there is none and
    // minDigits is 0. Only its point and decimals are copied after the seconds.
    size_t f = WriteSecondsWithDigits(fraction, micros % MicrosPerSecond, minDigits);
    for (size_t i = 1; i < f; i++)   // drops the leading 0, keeps ".5"
        text[length++] = fraction[i];
    if (zoneZ)
        text[length++] = 'Z';
    text[length] = 0;
    return length;
}

size_t WriteUtc(char *text, const Record *r)
{
    ScaleLabels utc = r->labels;
    // Labels in another scale are replaced by the UTC labels of the same instant.
    if (r->scale != ScaleUtc)
        LabelsOfInstant(&r->at, ScaleUtc, &utc);
    return WriteLabels(text, utc, 0, 1);
}

size_t WriteIso(char *text, const Record *r)
{
    return WriteLabels(text, r->labels, r->fractionDigits, r->scale == ScaleUtc);
}

size_t WriteDecimalYear(char *text, const Record *r)
{
    return WriteMillionths(text, DecimalYearOfRecord(r));
}

size_t WriteSinex(char *text, const Record *r)
{
    // Seconds of the day are cut to whole seconds.
    return (size_t)snprintf(text, FieldTextSize, "%04d:%03d:%05d", (int)r->year, (int)r->doy,
                            (int)(SecondsOfDayMicros(r) / MicrosPerSecond));
}

size_t WriteIsoWeek(char *text, const Record *r)
{
    IsoWeekDate iso = IsoWeekOfRecord(r);
    return (size_t)snprintf(text, FieldTextSize, "%04d-W%02d-%d", (int)iso.year, (int)iso.week, (int)iso.day);
}

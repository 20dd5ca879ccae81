// RINEX and SINEX epochs.
#include "zorvik-cal/reading/epochs.h"

#include <string.h>

#include "calendar/civil.h"
#include "zorvik-cal/reading/parts.h"
#include "zorvik-cal/reading/written_time.h"

static int32_t IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Bounds the field arrays; a ninth field makes SplitFields return one more than this.
enum { MaxEpochFields = 8 };

// Fields separated by blanks.
static size_t SplitFields(const char *s, size_t n, const char **fields, size_t *lengths)
{
    size_t count = 0, i = 0;
    while (i < n) {
        // A run of blanks or tabs of any length separates fields, so RINEX's padding before a
        // seconds value like " 0.0000000" splits the same as one space.
        while (i < n && IsBlank(s[i]))
            i++;
        if (i == n)
            break;
        size_t start = i;
        while (i < n && !IsBlank(s[i]))
            i++;
        // The ninth field is never stored: the count 9 is returned, which ReadRinexEpoch rejects
        // because it is neither 6 nor 7.
        if (count == MaxEpochFields)
            return MaxEpochFields + 1;
        fields[count] = s + start;
        lengths[count] = i - start;
        count++;
    }
    return count;
}

static int32_t ReadSmall(const char *field, size_t length, int64_t *value)
{
    // One or two digits, so "5" and "05" both read as 5.
    return length >= 1 && length <= 2 && ReadDigits(field, length, value);
}

// Seconds with one or two digits before the point, as RINEX pads them with blanks.
static int32_t ReadRinexSeconds(const char *field, size_t length, WrittenTime *t)
{
    const char *point = (const char *)memchr(field, '.', length);
    // Only the part before the point is limited: "0.0000000" has 1 digit and "45.5" has 2, while
    // "123.0" fails.
    size_t whole = point ? (size_t)(point - field) : length;
    return whole >= 1 && whole <= 2 && ReadWrittenSeconds(field, length, t);
}

// YYYY MM DD hh mm ss.sssssss or YY MM DD ..., as RINEX writes epochs (two-digit years from 1980).
int32_t ReadRinexEpoch(const char *s, size_t n, const InputContext *context, Moment *moment, char *message,
                       size_t size)
{
    const char *f[MaxEpochFields];
    size_t l[MaxEpochFields];
    size_t count = SplitFields(s, n, f, l);
    int64_t year, month, day;
    WrittenTime t;
    // The context's scale applies unless a seventh field names one.
    BeginWrittenTime(&t, 0, context->scale);
    // The count is tested first, so f and l are read only for fields that SplitFields filled.
    if ((count != 6 && count != 7) || (l[0] != 2 && l[0] != 4) || !ReadDigits(f[0], l[0], &year) ||
        !ReadSmall(f[1], l[1], &month) || !ReadSmall(f[2], l[2], &day) || !ReadSmall(f[3], l[3], &t.hour) ||
        !ReadSmall(f[4], l[4], &t.minute) || !ReadRinexSeconds(f[5], l[5], &t))
        return Fail(message, size, "not a RINEX epoch: expected YYYY MM DD hh mm ss.sssssss or YY MM DD hh mm ss.s");
    if (count == 7 && !ReadScaleWord(f[6], l[6], &t, message, size))
        return 0;
    // The two-digit year becomes a full one before the checks, which then see the year in full.
    if (l[0] == 2)
        year = YearOfTwoDigits((int32_t)year, 1980);
    // CheckMonthDay writes the day's MJD into t.mjd.
    if (!CheckYear(year, message, size) || !CheckMonthDay(year, month, day, &t.mjd, message, size))
        return 0;
    t.hasCivil = 1;
    t.civil.year = (int32_t)year;
    t.civil.month = (int32_t)month;
    t.civil.day = (int32_t)day;
    return InstantOfWritten(context, &t, moment, message, size);
}

// YYYY:DDD:SSSSS or YY:DDD:SSSSS (two-digit years from 1950), seconds of day 86400 within a leap
// second.
int32_t ReadSinexEpoch(const char *s, size_t n, const InputContext *context, Moment *moment, char *message,
                       size_t size)
{
    // A colon at byte 2 means the two-digit year: "26:346:49500" has yearLength 2.
    size_t yearLength = s[2] == ':' ? 2 : 4;
    // The ten bytes of ":DDD:SSSSS" follow the year: "2026:346:49500" ends at 14, "26:346:49500"
    // at 12.
    size_t end = yearLength + 10;
    int64_t year, doy, sod;
    WrittenTime t;
    BeginWrittenTime(&t, 0, context->scale);
    // Past the epoch only a space can follow, and what comes after it is read as a scale word.
    if (n < end || s[yearLength] != ':' || s[yearLength + 4] != ':' || !ReadDigits(s, yearLength, &year) ||
        !ReadDigits(s + yearLength + 1, 3, &doy) || !ReadDigits(s + yearLength + 5, 5, &sod) ||
        (n > end && s[end] != ' '))
        return Fail(message, size, "not a SINEX epoch: expected YYYY:DDD:SSSSS or YY:DDD:SSSSS");
    if (n > end && !ReadScaleWord(s + end + 1, n - end - 1, &t, message, size))
        return 0;
    if (yearLength == 2)
        year = YearOfTwoDigits((int32_t)year, 1950);
    if (!CheckYear(year, message, size) || !CheckYearDay(year, doy, &t.mjd, message, size))
        return 0;
    // 86400 is allowed only as the leap second, which becomes 23:59:60 below.
    if (sod > 86400)
        return Fail(message, size, "seconds of day must be 00000 to 86399 (86400 within a leap second)");
    // A worked case: 49500 gives hour 49500 / 3600 = 13, minute 825 % 60 = 45 and second 0, that
    // is 13:45:00.
    t.hour = sod == 86400 ? 23 : sod / 3600;
    t.minute = sod == 86400 ? 59 : sod / 60 % 60;
    t.second = sod == 86400 ? 60 : sod % 60;
    return InstantOfWritten(context, &t, moment, message, size);
}

// Dates written as such.
#include "zorvik-cal/reading/dates.h"

#include <stdio.h>

#include "calendar/civil.h"
#include "calendar/weeks.h"
#include "zorvik-cal/reading/parts.h"

int32_t ReadYearMonthDay(const char *s, size_t n, const InputContext *context, Moment *moment, char *message,
                         size_t size)
{
    (void)context;
    int64_t year, month, day;
    // The length and the hyphens are checked before any digit is read, so "2026-1-12" fails as a
    // whole.
    if (n != 10 || s[4] != '-' || s[7] != '-' || !ReadDigits(s, 4, &year) || !ReadDigits(s + 5, 2, &month) ||
        !ReadDigits(s + 8, 2, &day))
        return Fail(message, size, "not a date: expected YYYY-MM-DD");
    // CheckMonthDay writes the day's MJD straight into moment->mjd.
    if (!CheckYear(year, message, size) || !CheckMonthDay(year, month, day, &moment->mjd, message, size))
        return 0;
    moment->instant = 0;
    // The civil date is kept as it was written, so IsoDateTime can carry it into the written time.
    moment->hasCivil = 1;
    moment->civil.year = (int32_t)year;
    moment->civil.month = (int32_t)month;
    moment->civil.day = (int32_t)day;
    return 1;
}

// Reads only bytes 0 to 3 and dayAt to dayAt + 2, and checks neither the length nor the hyphen;
// YearFirst chooses dayAt 5 or 4 after checking both.
int32_t ReadYearDay(const char *s, size_t dayAt, Moment *moment, char *message, size_t size)
{
    int64_t year, doy;
    if (!ReadDigits(s, 4, &year) || !ReadDigits(s + dayAt, 3, &doy))
        return Fail(message, size, "not a date: expected YYYY-DDD or YYYYDDD");
    int32_t mjd;
    if (!CheckYear(year, message, size) || !CheckYearDay(year, doy, &mjd, message, size))
        return 0;
    return DateInRange(mjd, moment, message, size);
}

int32_t ReadIsoWeekDate(const char *s, size_t n, const InputContext *context, Moment *moment, char *message,
                        size_t size)
{
    (void)context;
    int64_t year, week, day;
    if (n != 10 || s[4] != '-' || s[5] != 'W' || s[8] != '-' || !ReadDigits(s, 4, &year) ||
        !ReadDigits(s + 6, 2, &week) || !ReadDigits(s + 9, 1, &day))
        return Fail(message, size, "not an ISO week date: expected YYYY-Www-D, like 2026-W50-6");
    if (!CheckYear(year, message, size))
        return 0;
    // The week is checked against this year's own count, so W53 passes only in a year that has it.
    int32_t weeks = IsoWeeksInYear((int32_t)year);
    if (week < 1 || week > weeks) {
        snprintf(message, size, "ISO year %04d has weeks 01 to %d", (int)year, (int)weeks);
        return 0;
    }
    if (day < 1 || day > 7)
        return Fail(message, size, "ISO day of week must be 1 (Monday) to 7");
    // Only the resulting MJD reaches DateInRange; no civil date is set here.
    return DateInRange(MjdOfIsoWeekDate((int32_t)year, (int32_t)week, (int32_t)day), moment, message, size);
}

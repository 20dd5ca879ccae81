// The commonest forms without the general readers' bookkeeping: most of a million-line log is
// these, and reading them is most of the time spent on each line.
#include "zorvik-cal/reading/common_forms.h"

#include "calendar/civil.h"
#include "zorvik-cal/reading/written_time.h"

static uint32_t Digit(char c)
{
    return (uint32_t)(unsigned char)c - '0';
}

// Two digits at s; above 99 when either is not a digit.
static uint32_t TwoDigits(const char *s)
{
    uint32_t high = Digit(s[0]), low = Digit(s[1]);
    return high > 9 || low > 9 ? 100 : high * 10 + low;
}

// YYYY-MM-DD at s, a day of the calendar: 1 and the date.
static int32_t PlainDate(const char *s, CivilDate *date)
{
    if (s[4] != '-' || s[7] != '-')
        return 0;
    uint32_t century = TwoDigits(s), year = TwoDigits(s + 2), month = TwoDigits(s + 5), day = TwoDigits(s + 8);
    if (century > 99 || year > 99 || month < 1 || month > 12 || day < 1 || century * 100 + year < 1)
        return 0;
    date->year = (int32_t)(century * 100 + year);
    date->month = (int32_t)month;
    date->day = (int32_t)day;
    return (int32_t)day <= DaysInCivilMonth(date->year, date->month);
}

int32_t ReadCommonForm(const char *s, size_t n, const InputContext *context, Moment *moment)
{
    CivilDate date;
    if ((n != 10 && n != 19 && n != 20) || !PlainDate(s, &date))
        return 0;
    int32_t mjd = MjdOfCivil(date.year, date.month, date.day);
    if (n == 10) {
        moment->instant = 0;
        moment->mjd = mjd;
        moment->hasCivil = 1;
        moment->civil = date;
        return 1;
    }
    char t = s[10], zone = n == 20 ? s[19] : 'Z';
    if ((t != 'T' && t != 't' && t != ' ') || s[13] != ':' || s[16] != ':' || (zone != 'Z' && zone != 'z'))
        return 0;
    uint32_t hour = TwoDigits(s + 11), minute = TwoDigits(s + 14), second = TwoDigits(s + 17);
    if (hour > 23 || minute > 59 || second > 59)
        return 0;
    ScaleLabels labels = LabelsOfDay(mjd, (int64_t)(hour * 3600 + minute * 60 + second) * MicrosPerSecond);
    char unused[8];
    if (!MomentOfLabels(context, ScaleUtc, labels, moment, unused, sizeof unused))
        return 0;
    moment->mjd = mjd;
    moment->hasCivil = 1;
    moment->civil = date;
    moment->fractionDigits = 0;
    return 1;
}

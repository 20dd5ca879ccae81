// The commonest forms without the general readers' bookkeeping: most of a million-line log is
// these, and reading them is most of the time spent on each line.
#include "zorvik-cal/reading/common_forms.h"

#include "calendar/civil.h"
#include "zorvik-cal/reading/digit_words.h"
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

// YYYY-MM-DD at s, a day of the calendar: 1 and the date.  YYYY-MM- is one word.
static int32_t PlainDate(const char *s, CivilDate *date)
{
    uint64_t word = WordAt(s);
    uint32_t day = TwoDigits(s + 8);
    if (!SeparatorAsZero(&word, 4, '-') || !SeparatorAsZero(&word, 7, '-') || !AllDigitBytes(word) || day > 99)
        return 0;
    uint64_t pairs = DigitPairs(word);
    uint32_t year = ByteOf(pairs, 0) * 100 + ByteOf(pairs, 2), month = ByteOf(pairs, 5);
    if (month < 1 || month > 12 || day < 1 || year < 1)
        return 0;
    date->year = (int32_t)year;
    date->month = (int32_t)month;
    date->day = (int32_t)day;
    return (int32_t)day <= DaysInCivilMonth(date->year, date->month);
}

// hh:mm:ss at s, one word: 1 and the second of the day.
static int32_t PlainClock(const char *s, uint32_t *secondOfDay)
{
    uint64_t word = WordAt(s);
    if (!SeparatorAsZero(&word, 2, ':') || !SeparatorAsZero(&word, 5, ':') || !AllDigitBytes(word))
        return 0;
    uint64_t pairs = DigitPairs(word);
    uint32_t hour = ByteOf(pairs, 0), minute = ByteOf(pairs, 3), second = ByteOf(pairs, 6);
    if (hour > 23 || minute > 59 || second > 59)
        return 0;
    *secondOfDay = hour * 3600 + minute * 60 + second;
    return 1;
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
    uint32_t secondOfDay;
    if ((t != 'T' && t != 't' && t != ' ') || (zone != 'Z' && zone != 'z') || !PlainClock(s + 11, &secondOfDay))
        return 0;
    ScaleLabels labels = LabelsOfDay(mjd, (int64_t)secondOfDay * MicrosPerSecond);
    char unused[8];
    if (!MomentOfLabels(context, ScaleUtc, labels, moment, unused, sizeof unused))
        return 0;
    moment->mjd = mjd;
    moment->hasCivil = 1;
    moment->civil = date;
    moment->fractionDigits = 0;
    return 1;
}

// The parts GNSS file names are read from.
#include "zorvik-cal/reading/name_parts.h"

#include <stdio.h>
#include <string.h>

#include "calendar/civil.h"
#include "calendar/file_names.h"
#include "zorvik-cal/reading/parts.h"
#include "zorvik-cal/reading/written_time.h"

int32_t IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

int32_t IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

int32_t IsAlnum(char c)
{
    return IsDigit(c) || IsLetter(c);
}

int32_t AllOf(const char *s, size_t n, int32_t (*is)(char))
{
    for (size_t i = 0; i < n; i++) {
        if (!is(s[i]))
            return 0;
    }
    return 1;
}

char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? (char)(c - 'A' + 'a') : c;
}

int32_t SameLetters(const char *s, const char *lower, size_t n)
{
    for (size_t i = 0; i < n; i++) {
        if (Lower(s[i]) != lower[i])
            return 0;
    }
    return 1;
}

// Two digits, checked already.
int32_t TwoDigits(const char *s)
{
    return (s[0] - '0') * 10 + (s[1] - '0');
}

void CopyText(char *to, size_t size, const char *s, size_t n)
{
    n = n < size - 1 ? n : size - 1;
    memcpy(to, s, n);
    to[n] = 0;
}

int32_t NameFail(char *message, size_t size, FileConvention convention, const char *problem)
{
    snprintf(message, size, "%s: %s", ConventionTitle(convention), problem);
    return 0;
}

int32_t StartInstant(FileConvention convention, const NameStart *start, const InputContext *context,
                            Moment *moment, char *message, size_t size)
{
    const char *title = ConventionTitle(convention);
    char problem[128];
    int32_t mjd;
    if (!CheckYear(start->year, problem, sizeof problem))
        return NameFail(message, size, convention, problem);
    if (start->doy < 1 || start->doy > DaysInCivilYear((int32_t)start->year)) {
        snprintf(message, size, "%s: day %03d, but %04d has %d days", title, (int)start->doy,
                 (int)start->year, (int)DaysInCivilYear((int32_t)start->year));
        return 0;
    }
    if (start->hour > 23) {
        snprintf(message, size, "%s: hour %02d (hours are 00 to 23)", title, (int)start->hour);
        return 0;
    }
    if (start->minute > 59) {
        snprintf(message, size, "%s: minute %02d (minutes are 00 to 59)", title, (int)start->minute);
        return 0;
    }
    mjd = MjdOfYearDay((int32_t)start->year, (int32_t)start->doy);
    WrittenTime t;
    BeginWrittenTime(&t, mjd, context->scale);
    t.hasCivil = 1;
    t.civil = CivilOfYearDay((int32_t)start->year, (int32_t)start->doy);
    t.hour = start->hour;
    t.minute = start->minute;
    if (!InstantOfWritten(context, &t, moment, problem, sizeof problem))
        return NameFail(message, size, convention, problem);
    return 1;
}

// YYYYDDDHHMM, digits checked.
NameStart ReadLongStart(const char *s)
{
    NameStart start;
    ReadDigits(s, 4, &start.year);
    ReadDigits(s + 4, 3, &start.doy);
    ReadDigits(s + 7, 2, &start.hour);
    ReadDigits(s + 9, 2, &start.minute);
    return start;
}

// Two digits and a unit letter.
int32_t IsSpan(const char *s)
{
    return IsDigit(s[0]) && IsDigit(s[1]) && IsLetter(s[2]);
}

int32_t ReadPeriod(FileConvention convention, const char *s, int32_t startMjd, FileFacts *facts,
                          char *message, size_t size)
{
    CopyText(facts->period, sizeof facts->period, s, 3);
    facts->periodMicros = PeriodMicros(TwoDigits(s), s[2], startMjd);
    if (facts->periodMicros == SpanNotAUnit) {
        snprintf(message, size, "%s: the period %.3s is not two digits and M, H, D, Y or U, like 01D",
                 ConventionTitle(convention), s);
        return 0;
    }
    return 1;
}

int32_t ReadSampling(FileConvention convention, const char *s, FileFacts *facts, char *message, size_t size)
{
    CopyText(facts->sampling, sizeof facts->sampling, s, 3);
    facts->samplingMicros = SamplingMicros(TwoDigits(s), s[2]);
    if (facts->samplingMicros == SpanNotAUnit) {
        snprintf(message, size, "%s: the sampling %.3s is not two digits and C, Z, S, M, H, D or U, like 30S",
                 ConventionTitle(convention), s);
        return 0;
    }
    return 1;
}

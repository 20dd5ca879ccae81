// The part the date-time forms share.
#include "zorvik-cal/reading/written_time.h"

#include <stdio.h>
#include <string.h>

#include "calendar/astro_scales.h"
#include "calendar/civil.h"
#include "zorvik-cal/reading/parts.h"

void BeginWrittenTime(WrittenTime *t, int32_t mjd, TimeScale scale)
{
    // Zeroing the whole struct leaves no clock, zone or scale word, so a date read without a clock
    // names its midnight.
    memset(t, 0, sizeof *t);
    t->mjd = mjd;
    t->scale = scale;
}

int32_t ReadWrittenSeconds(const char *s, size_t length, WrittenTime *t)
{
    Decimal d;
    // ISO 8601 allows a comma before the fraction, as logs in many languages write it.
    char point = '.';
    // Any comma anywhere makes the comma the point: "05,25" reads as 5.25 seconds.
    for (size_t i = 0; i < length; i++)   // a few characters: a loop beats a call
        point = s[i] == ',' ? ',' : point;
    if (!ReadDecimalWithPoint(s, length, 0, point, &d))
        return 0;
    t->second = d.whole;
    t->fractionMicros = SecondFractionMicros(&d);
    // Digits beyond the microsecond are dropped from the count: "07.1234567" keeps 6.
    t->fractionDigits = d.fractionDigits < 6 ? d.fractionDigits : 6;
    return 1;
}

// Scale words in any case: gpst, Gpst.
static int32_t ScaleOfWord(const char *s, size_t n, TimeScale *scale)
{
    char upper[16];
    // Words of 16 characters or more are refused before the copy, so upper never overflows; only
    // ASCII lower-case letters change.
    if (n >= sizeof upper)
        return 0;
    for (size_t i = 0; i < n; i++)
        upper[i] = s[i] >= 'a' && s[i] <= 'z' ? (char)(s[i] - 'a' + 'A') : s[i];
    return ScaleOfName(upper, n, scale);
}

static int32_t NotAScale(const char *s, size_t n, char *message, size_t size)
{
    snprintf(message, size, "%.*s is not a time scale (scales: UTC TAI TT GPST GST BDT GLONASST TDB TCG TCB UT1)",
             (int)(n < 40 ? n : 40), s);
    return 0;
}

int32_t ReadScaleWord(const char *s, size_t n, WrittenTime *t, char *message, size_t size)
{
    if (!ScaleOfWord(s, n, &t->scale))
        return NotAScale(s, n, message, size);
    t->hasScaleWord = 1;
    return 1;
}

int32_t CutScaleWord(const char *s, size_t *n, TimeScale *scale, char *message, size_t size)
{
    // The last space-separated word is matched as written, without the upper-casing ScaleOfWord
    // does. No space returns 0 with nothing cut and no message; a word that is no scale returns
    // -1. For "2024-01-01T00:00 GPST", *n becomes 16.
    size_t word = *n;
    while (word > 0 && s[word - 1] != ' ')
        word--;
    if (word == 0)
        return 0;
    if (!ScaleOfName(s + word, *n - word, scale))
        return NotAScale(s + word, *n - word, message, size) - 1;
    // Every space before the word is trimmed as well.
    while (word > 0 && s[word - 1] == ' ')
        word--;
    *n = word;
    return 1;
}

static int32_t LabelsFaultMessage(LabelsFault fault, TimeScale scale, ScaleLabels utc, char *message, size_t size)
{
    int64_t microsOfDay;
    CivilDate day = CivilOfMjd(MjdOfLabels(utc, &microsOfDay));
    switch (fault) {
    case LabelsNoTaiUtc:
        snprintf(message, size, "no %s before 1972: TAI-UTC begins on 1972-01-01", ScaleName(scale));
        return 0;
    case LabelsNoInsertedSecond:
        snprintf(message, size, "no leap second ends %04d-%02d-%02d UTC in the leap-second list in use",
                 (int)day.year, (int)day.month, (int)day.day);
        return 0;
    case LabelsNotAtInsertion:
        return Fail(message, size, scale == ScaleGlonasst
                                       ? "second 60 is only 02:59:60 GLONASST after a UTC day that ends in a leap second"
                                       : "second 60 is only 23:59:60 UTC of a day that ends in a leap second");
    case LabelsNoSecond60:
        snprintf(message, size, "%s has no leap seconds: second must be 00 to 59", ScaleName(scale));
        return 0;
    case LabelsGood:
        break;
    }
    return 1;
}

int32_t InstantOfWritten(const InputContext *context, const WrittenTime *t, Moment *moment, char *message,
                         size_t size)
{
    // The ranges are checked before the labels are built; 24:00 is refused rather than carried
    // into the next day.
    if (t->hour > 23)
        return Fail(message, size, "hour must be 00 to 23 (24:00 is 00:00 of the next day)");
    if (t->minute > 59)
        return Fail(message, size, "minute must be 00 to 59");
    if (t->second > 60)
        return Fail(message, size, "second must be 00 to 60");
    // The count is microseconds of the day: 12:30:15.5 gives 45015 seconds, so 45015500000.
    ScaleLabels labels = LabelsOfDay(t->mjd, (t->hour * 3600 + t->minute * 60 + t->second) * MicrosPerSecond +
                                                 t->fractionMicros);
    // A positive zoneMicros moves the labels earlier by that much.
    labels.count -= t->zoneMicros;
    // Second 60 is marked as inserted, so InstantOfScaleLabels can hold it against the leap-second
    // list.
    labels.inserted = t->second == 60;
    if (!MomentOfLabels(context, t->scale, labels, moment, message, size))
        return 0;
    // MomentOfLabels clears these fields, so they are set again only after it returns.
    moment->mjd = t->mjd;
    moment->hasCivil = t->hasCivil;
    moment->civil = t->civil;
    moment->fractionDigits = t->fractionDigits;
    return 1;
}

int32_t MomentOfLabels(const InputContext *context, TimeScale scale, ScaleLabels labels, Moment *moment,
                       char *message, size_t size)
{
    Instant at;
    LabelsFault fault = InstantOfScaleLabels(context->leapTable(), context->ut1, scale, labels, &at);
    if (fault != LabelsGood) {
        ScaleLabels utc = labels;
        // GLONASST runs three hours ahead of UTC; taking them off makes the message name the UTC
        // day.
        if (scale == ScaleGlonasst)
            utc.count -= 3 * 3600 * MicrosPerSecond;
        return LabelsFaultMessage(fault, scale, utc, message, size);
    }
    if (!InstantInRange(at.unixMicros, message, size))
        return 0;
    moment->instant = 1;
    moment->mjd = 0;
    moment->hasCivil = 0;
    moment->at = at;
    moment->fractionDigits = 0;
    int64_t dut1;
    // For UT1 the flag is set when no UT1-UTC value is found for the instant.
    moment->ut1TakenAsUtc = scale == ScaleUt1 && !Ut1MinusUtcMicros(context->ut1, &at, &dut1);
    return 1;
}

// Date-times: ISO 8601 (2026-12-12T13:45:00Z, 2026-346 13:45 GPST), RINEX epochs
// (2026 12 12 13 45  0.0000000) and SINEX epochs (26:346:49500).
#include <stdio.h>
#include <string.h>

#include "calendar/civil.h"
#include "calendar/scales.h"
#include "zorvik-cal/input_forms.h"
#include "zorvik-cal/input_parts.h"

// What a date-time wrote: its date and clock labels, and how to read them.
struct WrittenTime {
    int32_t mjd;
    // Set when civil is the written date of mjd. The moment copies it as it stands.
    int32_t hasCivil;        // civil is the date of mjd
    CivilDate civil;
    // Kept as written and range-checked only in InstantOfWritten, so values such as 24 or 61 reach
    // that check and get its messages.
    int64_t hour, minute, second;
    int64_t fractionMicros;
    int32_t fractionDigits;
    // Positive east of UTC: +05:30 is 19800 seconds, which InstantOfWritten subtracts from the
    // labels.
    int64_t zoneMicros;      // local = UTC + zone
    int32_t hasZone;
    // Starts as UTC for ISO forms and as the context's scale for RINEX and SINEX epochs; a scale
    // word replaces it.
    TimeScale scale;
    int32_t hasScaleWord;
};

// The shared wording of every message about the clock part.
static const char IsoClock[] =
    "hh:mm[:ss[.sss]] and then Z, +hh:mm, -hhmm, or one space and a scale (UTC TAI TT GPST GST BDT GLONASST)";

static int32_t IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

static int32_t IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

// ss or ss.fff...: the whole span s[0 .. length).
static int32_t ReadSeconds(const char *s, size_t length, WrittenTime *t)
{
    Decimal d;
    if (!ReadDecimal(s, length, 0, &d))
        return 0;
    t->second = d.whole;
    t->fractionMicros = SecondFractionMicros(&d);
    // The microseconds keep up to six digits of fraction, and the digits shown are capped to
    // match, so '00.1234567' shows six.
    t->fractionDigits = d.fractionDigits < 6 ? d.fractionDigits : 6;
    return 1;
}

static int32_t ReadScaleWord(const char *s, size_t n, WrittenTime *t, char *message, size_t size)
{
    if (!ScaleOfName(s, n, &t->scale)) {
        // Quotes at most 40 bytes of the word, so a long line cannot fill the message.
        snprintf(message, size, "%.*s is not a time scale (scales: UTC TAI TT GPST GST BDT GLONASST)",
                 (int)(n < 40 ? n : 40), s);
        return 0;
    }
    t->hasScaleWord = 1;
    return 1;
}

// Z, +hh, +hh:mm or +hhmm (or -) at s[*at]; nothing there is no zone.
static int32_t ReadZone(const char *s, size_t n, size_t *at, WrittenTime *t, char *message, size_t size)
{
    size_t i = *at;
    // Z means UTC, which is a zone of 0.
    if (i < n && s[i] == 'Z') {
        t->hasZone = 1;
        *at = i + 1;
        return 1;
    }
    // No sign means no zone, and the caller goes on from the same position.
    if (i >= n || (s[i] != '+' && s[i] != '-'))
        return 1;
    int64_t hours, minutes = 0;
    int32_t sign = s[i] == '-' ? -1 : 1;
    // Two hour digits are required. Minutes are optional, with or without a colon, so +05, +0530
    // and +05:30 all read, but +05: fails.
    if (i + 3 > n || !ReadDigits(s + i + 1, 2, &hours))
        return Fail(message, size, "a zone offset is +hh:mm, +hhmm or +hh (or with -)");
    i += 3;
    if (i < n && s[i] == ':')
        i++;
    if (i < n && IsDigit(s[i])) {
        if (i + 2 > n || !ReadDigits(s + i, 2, &minutes))
            return Fail(message, size, "a zone offset is +hh:mm, +hhmm or +hh (or with -)");
        i += 2;
    } else if (s[i - 1] == ':') {
        return Fail(message, size, "a zone offset is +hh:mm, +hhmm or +hh (or with -)");
    }
    if (hours > 23 || minutes > 59)
        return Fail(message, size, "a zone offset must be within -23:59 and +23:59");
    t->hasZone = 1;
    // -03:30 gives -(3 * 3600 + 30 * 60) = -12600 seconds, kept in microseconds.
    t->zoneMicros = sign * (hours * 3600 + minutes * 60) * MicrosPerSecond;
    *at = i;
    return 1;
}

// hh:mm[:ss[.f]][zone][ SCALE], the whole of s[0 .. n).
static int32_t ReadIsoClock(const char *s, size_t n, WrittenTime *t, char *message, size_t size)
{
    // The clock starts with hh:mm at fixed places, so fewer than five bytes cannot be a clock.
    if (n < 5 || s[2] != ':' || !ReadDigits(s, 2, &t->hour) || !ReadDigits(s + 3, 2, &t->minute)) {
        snprintf(message, size, "not a date-time: expected the date, T or one space, %s", IsoClock);
        return 0;
    }
    size_t i = 5;
    if (i < n && s[i] == ':') {
        size_t start = ++i;
        while (i < n && (IsDigit(s[i]) || s[i] == '.'))
            i++;
        // The span covers digits and points. It must start with two digits, and a third byte must
        // be a point: '05' and '05.25' pass, while '5' and '055' fail. ReadSeconds rejects a
        // second point.
        if (i - start < 2 || !IsDigit(s[start + 1]) || (i - start > 2 && s[start + 2] != '.') ||
            !ReadSeconds(s + start, i - start, t)) {
            snprintf(message, size, "not a date-time: the time is %s", IsoClock);
            return 0;
        }
    }
    // The zone is looked for after the seconds, or right after hh:mm when there are no seconds.
    if (!ReadZone(s, n, &i, t, message, size))
        return 0;
    // One space and a word make a scale. A space at the very end fails the i != n check below.
    if (i < n && s[i] == ' ' && i + 1 < n) {
        // A zone already makes the labels UTC, so no scale word may follow one.
        if (t->hasZone)
            return Fail(message, size, "a time with Z or a zone offset is UTC: no scale after it");
        return ReadScaleWord(s + i + 1, n - i - 1, t, message, size);
    }
    if (i != n) {
        snprintf(message, size, "not a date-time: the time is %s", IsoClock);
        return 0;
    }
    return 1;
}

static void Begin(WrittenTime *t, int32_t mjd, TimeScale scale)
{
    // Zeroing clears the zone, fraction, seconds and scale-word flag, so a form that does not
    // write them gets 0.
    memset(t, 0, sizeof *t);
    t->mjd = mjd;
    t->scale = scale;
}

static int32_t LabelsFaultMessage(LabelsFault fault, const WrittenTime *t, ScaleLabels utc, char *message,
                                  size_t size)
{
    int64_t microsOfDay;
    // Used only to name the UTC day in the leap-second message.
    CivilDate day = CivilOfMjd(MjdOfLabels(utc, &microsOfDay));
    switch (fault) {
    case LabelsNoTaiUtc:
        snprintf(message, size, "no %s before 1972: TAI-UTC begins on 1972-01-01", ScaleName(t->scale));
        return 0;
    case LabelsNoInsertedSecond:
        snprintf(message, size, "no leap second ends %04d-%02d-%02d UTC in the leap-second list in use",
                 (int)day.year, (int)day.month, (int)day.day);
        return 0;
    case LabelsNotAtInsertion:
        // GLONASST runs 3 hours ahead of UTC, so its leap second is 02:59:60 GLONASST.
        return Fail(message, size, t->scale == ScaleGlonasst
                                       ? "second 60 is only 02:59:60 GLONASST after a UTC day that ends in a leap second"
                                       : "second 60 is only 23:59:60 UTC of a day that ends in a leap second");
    case LabelsNoSecond60:
        snprintf(message, size, "%s has no leap seconds: second must be 00 to 59", ScaleName(t->scale));
        return 0;
    case LabelsGood:
        break;
    }
    return 1;
}

// The instant of written labels: checked, moved by the zone and read in the scale.
static int32_t InstantOfWritten(const InputContext *context, const WrittenTime *t, Moment *moment, char *message,
                                size_t size)
{
    // Checks only the clock's own ranges. InstantOfLabels and the leap table decide whether second
    // 60 exists on that day.
    if (t->hour > 23)
        return Fail(message, size, "hour must be 00 to 23 (24:00 is 00:00 of the next day)");
    if (t->minute > 59)
        return Fail(message, size, "minute must be 00 to 59");
    if (t->second > 60)
        return Fail(message, size, "second must be 00 to 60");
    ScaleLabels labels = LabelsOfDay(t->mjd, (t->hour * 3600 + t->minute * 60 + t->second) * MicrosPerSecond +
                                                 t->fractionMicros);
    // Since local = UTC + zone, subtracting the zone turns local labels into UTC labels. With no
    // zone it is 0.
    labels.count -= t->zoneMicros;
    // Marks second 60 as the inserted leap second. InstantOfLabels accepts it only where the table
    // has one.
    labels.inserted = t->second == 60;
    Instant at;
    LabelsFault fault = InstantOfLabels(context->leapTable(), t->scale, labels, &at);
    if (fault != LabelsGood) {
        ScaleLabels utc = labels;
        // GLONASST labels are moved back 3 hours, so the message names the UTC day.
        if (t->scale == ScaleGlonasst)
            utc.count -= 3 * 3600 * MicrosPerSecond;
        return LabelsFaultMessage(fault, t, utc, message, size);
    }
    // Checked after conversion, because a zone or a scale offset can push a time written at the
    // edge of 0001 or 9999 outside the range.
    if (!InstantInRange(at.unixMicros, message, size))
        return 0;
    moment->instant = 1;
    // The moment keeps the written date and civil date, not the UTC day that a zone may have moved
    // the instant into.
    moment->mjd = t->mjd;
    moment->hasCivil = t->hasCivil;
    moment->civil = t->civil;
    moment->at = at;
    moment->fractionDigits = t->fractionDigits;
    return 1;
}

// An ISO date-time: T or one space after the date, which ReadDate read from s[0 .. dateLength).
static int32_t IsoDateTime(const char *s, size_t n, size_t dateLength, const InputContext *context,
                           Moment *moment, char *message, size_t size)
{
    Moment date;
    // dateLength 10 is YYYY-MM-DD. Length 8 is YYYY-DDD, whose day of year starts at offset 5.
    int32_t good = dateLength == 10 ? ReadYearMonthDay(s, 10, context, &date, message, size)
                                    : ReadYearDay(s, 5, &date, message, size);
    if (!good)
        return 0;
    if (s[dateLength] != 'T' && s[dateLength] != ' ') {
        snprintf(message, size, "not a date-time: expected the date, T or one space, %s", IsoClock);
        return 0;
    }
    WrittenTime t;
    // ISO date-times are UTC unless a scale word follows; the context's scale is not used for
    // them.
    Begin(&t, date.mjd, ScaleUtc);
    t.hasCivil = date.hasCivil;
    t.civil = date.civil;
    if (!ReadIsoClock(s + dateLength + 1, n - dateLength - 1, &t, message, size))
        return 0;
    return InstantOfWritten(context, &t, moment, message, size);
}

int32_t ReadIsoDateTime(const char *s, size_t n, const InputContext *context, Moment *moment, char *message,
                        size_t size)
{
    return IsoDateTime(s, n, 10, context, moment, message, size);
}

int32_t ReadOrdinalDateTime(const char *s, size_t n, const InputContext *context, Moment *moment, char *message,
                            size_t size)
{
    return IsoDateTime(s, n, 8, context, moment, message, size);
}

enum { MaxEpochFields = 8 };

// Fields separated by blanks.
static size_t SplitFields(const char *s, size_t n, const char **fields, size_t *lengths)
{
    size_t count = 0, i = 0;
    while (i < n) {
        // Runs of spaces and tabs separate fields, so RINEX's padded '13 45  0.0' splits the same
        // way as single spaces.
        while (i < n && IsBlank(s[i]))
            i++;
        if (i == n)
            break;
        size_t start = i;
        while (i < n && !IsBlank(s[i]))
            i++;
        // Returning one more than the array holds stops the split before a ninth field would be
        // stored, and lets callers reject too many fields.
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
    // One or two digits, so both '5' and '05' read.
    return length >= 1 && length <= 2 && ReadDigits(field, length, value);
}

// Seconds with one or two digits before the point, as RINEX pads them with blanks.
static int32_t ReadRinexSeconds(const char *field, size_t length, WrittenTime *t)
{
    const char *point = (const char *)memchr(field, '.', length);
    size_t whole = point ? (size_t)(point - field) : length;
    // The whole seconds need one or two digits: '0.0000000' and '59.5' pass, while '.5' and
    // '123.0' fail.
    return whole >= 1 && whole <= 2 && ReadSeconds(field, length, t);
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
    Begin(&t, 0, context->scale);
    // Six fields, or seven with a scale word; the year is 2 or 4 digits.
    if ((count != 6 && count != 7) || (l[0] != 2 && l[0] != 4) || !ReadDigits(f[0], l[0], &year) ||
        !ReadSmall(f[1], l[1], &month) || !ReadSmall(f[2], l[2], &day) || !ReadSmall(f[3], l[3], &t.hour) ||
        !ReadSmall(f[4], l[4], &t.minute) || !ReadRinexSeconds(f[5], l[5], &t))
        return Fail(message, size, "not a RINEX epoch: expected YYYY MM DD hh mm ss.sssssss or YY MM DD hh mm ss.s");
    if (count == 7 && !ReadScaleWord(f[6], l[6], &t, message, size))
        return 0;
    if (l[0] == 2)
        year = YearOfTwoDigits((int32_t)year, 1980);
    // CheckMonthDay also sets the day number in t.mjd.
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
    // The year has two digits when the third byte is the colon: '26:346:49500' has yearLength 2
    // and end 12.
    size_t yearLength = s[2] == ':' ? 2 : 4;
    size_t end = yearLength + 10;
    int64_t year, doy, sod;
    WrittenTime t;
    Begin(&t, 0, context->scale);
    // The layout is fixed: colons at yearLength and yearLength + 4, three digits of day and five
    // of seconds. Anything after them must start with a space.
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
    if (sod > 86400)
        return Fail(message, size, "seconds of day must be 00000 to 86399 (86400 within a leap second)");
    // 49500 gives 13:45:00. 86400 gives 23:59:60, the leap second, which InstantOfWritten checks
    // against the table.
    t.hour = sod == 86400 ? 23 : sod / 3600;
    t.minute = sod == 86400 ? 59 : sod / 60 % 60;
    t.second = sod == 86400 ? 60 : sod % 60;
    return InstantOfWritten(context, &t, moment, message, size);
}

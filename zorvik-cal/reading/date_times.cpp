// ISO 8601 date-times.
#include "zorvik-cal/reading/date_times.h"

#include <stdio.h>

#include "zorvik-cal/reading/dates.h"
#include "zorvik-cal/reading/parts.h"
#include "zorvik-cal/reading/written_time.h"

// The extended form's message, which IsoDateTime also gives when the byte after the date is
// neither T nor a space.
static const char IsoClock[] =
    "hh:mm[:ss[.sss]] and then Z, +hh:mm, -hhmm, or one space and a scale (UTC TAI TT GPST GST BDT GLONASST)";
static const char BasicClock[] =
    "hhmm[ss[.sss]] and then Z, +hhmm, -hh, or one space and a scale (UTC TAI TT GPST GST BDT GLONASST)";

static int32_t IsT(char c)
{
    return c == 'T' || c == 't';   // RFC 3339 allows the lower case
}

static int32_t IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Z, +hh, +hh:mm or +hhmm (or -) at s[*at]; nothing there is no zone.
static int32_t ReadZone(const char *s, size_t n, size_t *at, WrittenTime *t, char *message, size_t size)
{
    // Works on a copy of *at, so *at moves only on success, and stays put when no zone is written.
    size_t i = *at;
    // Z sets hasZone but leaves zoneMicros as it was.
    if (i < n && (s[i] == 'Z' || s[i] == 'z')) {
        t->hasZone = 1;
        *at = i + 1;
        return 1;
    }
    // Any byte that is not a sign, or the end of the text, means no zone: 1 with *at unmoved, and
    // ReadIsoClock judges that byte.
    if (i >= n || (s[i] != '+' && s[i] != '-'))
        return 1;
    int64_t hours, minutes = 0;
    int32_t sign = s[i] == '-' ? -1 : 1;
    // Needs the sign and both hour digits: "+5" fails, "+05" gives hours 5 and minutes 0.
    if (i + 3 > n || !ReadDigits(s + i + 1, 2, &hours))
        return Fail(message, size, "a zone offset is +hh:mm, +hhmm or +hh (or with -)");
    i += 3;
    // The colon is optional, so "+05:30" and "+0530" reach the minutes alike.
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
    // A worked case: "-05:30" gives -1 * (5 * 3600 + 30 * 60) = -19800 seconds, then scaled to
    // microseconds.
    t->zoneMicros = sign * (hours * 3600 + minutes * 60) * MicrosPerSecond;
    *at = i;
    return 1;
}

// ss[.f] or ss[,f] from s[*at]: 1 and *at after it.
static int32_t ReadClockSeconds(const char *s, size_t n, size_t *at, WrittenTime *t)
{
    size_t start = *at, i = start;
    // The scan takes every digit, point and comma, and *at is set past them even when the test
    // below fails.
    while (i < n && (IsDigit(s[i]) || s[i] == '.' || s[i] == ','))
        i++;
    *at = i;
    // Exactly two whole-second digits are required: "07", "07.5" and "07,5" pass; "7.5" fails
    // since its second byte is no digit, and "075" fails since its third is neither point nor
    // comma.
    return i - start >= 2 && IsDigit(s[start + 1]) && (i - start == 2 || s[start + 2] == '.' || s[start + 2] == ',') &&
           ReadWrittenSeconds(s + start, i - start, t);
}

// hh:mm[:ss[.f]][zone][ SCALE], or in the basic form hhmm[ss[.f]][zone][ SCALE], the whole of
// s[0 .. n).
static int32_t ReadIsoClock(const char *s, size_t n, int32_t basic, WrittenTime *t, char *message, size_t size)
{
    const char *clock = basic ? BasicClock : IsoClock;
    // The minutes start after "hh:" in the extended form and right after "hh" in the basic one.
    size_t minuteAt = basic ? 2 : 3;
    // The length is checked first, so both digit pairs and the colon at s[2] lie within the text.
    if (n < minuteAt + 2 || (!basic && s[2] != ':') || !ReadDigits(s, 2, &t->hour) ||
        !ReadDigits(s + minuteAt, 2, &t->minute)) {
        snprintf(message, size, "not a date-time: expected the date, T or one space, %s", clock);
        return 0;
    }
    size_t i = minuteAt + 2;
    // Seconds are optional: the basic form goes straight on with a digit, and the extended form
    // needs a colon, which the next step skips.
    if (i < n && (basic ? IsDigit(s[i]) : s[i] == ':')) {
        i += basic ? 0 : 1;
        if (!ReadClockSeconds(s, n, &i, t)) {
            snprintf(message, size, "not a date-time: the time is %s", clock);
            return 0;
        }
    }
    if (!ReadZone(s, n, &i, t, message, size))
        return 0;
    // A scale needs the space and at least one byte after it; a trailing lone space falls through
    // to the end test and fails.
    if (i < n && s[i] == ' ' && i + 1 < n) {
        // A zone and a scale word exclude each other.
        if (t->hasZone)
            return Fail(message, size, "a time with Z or a zone offset is UTC: no scale after it");
        return ReadScaleWord(s + i + 1, n - i - 1, t, message, size);
    }
    // Any byte still left, such as a letter after the minutes, fails with the clock's format.
    if (i != n) {
        snprintf(message, size, "not a date-time: the time is %s", clock);
        return 0;
    }
    return 1;
}

// An ISO date-time: T or one space after the date, which s[0 .. dateLength) holds.
static int32_t IsoDateTime(const char *s, size_t n, size_t dateLength, const InputContext *context,
                           Moment *moment, char *message, size_t size)
{
    Moment date;
    // A length of 10 is YYYY-MM-DD, and 8 is YYYY-DDD, with its day digits at byte 5.
    int32_t good = dateLength == 10 ? ReadYearMonthDay(s, 10, context, &date, message, size)
                                    : ReadYearDay(s, 5, &date, message, size);
    if (!good)
        return 0;
    // s[dateLength] lies within the text only because YearFirst sends these forms only when n
    // exceeds the date's length.
    if (!IsT(s[dateLength]) && s[dateLength] != ' ') {
        snprintf(message, size, "not a date-time: expected the date, T or one space, %s", IsoClock);
        return 0;
    }
    WrittenTime t;
    // Starts from ScaleUtc and not from the context's scale, unlike the RINEX and SINEX epochs.
    BeginWrittenTime(&t, date.mjd, ScaleUtc);
    // Copies whatever civil date the date reader left in date; ReadYearMonthDay sets one.
    t.hasCivil = date.hasCivil;
    t.civil = date.civil;
    // The clock is everything after the T or the space, read in the extended form.
    if (!ReadIsoClock(s + dateLength + 1, n - dateLength - 1, 0, &t, message, size))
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

int32_t ReadBasicDateTime(const char *s, size_t n, size_t dateLength, const InputContext *context, Moment *moment,
                          char *message, size_t size)
{
    // month stays 0 in the ordinal form, where CheckYearDay takes the day of year alone.
    int64_t year, month = 0, day;
    int32_t mjd;
    // The results of ReadDigits are not checked here: YearFirst sends text only once AllDigits
    // holds over the first dateLength bytes.
    ReadDigits(s, 4, &year);
    if (dateLength == 8) {
        ReadDigits(s + 4, 2, &month);
        ReadDigits(s + 6, 2, &day);
    } else {
        ReadDigits(s + 4, 3, &day);
    }
    if (!CheckYear(year, message, size) ||
        !(dateLength == 8 ? CheckMonthDay(year, month, day, &mjd, message, size)
                          : CheckYearDay(year, day, &mjd, message, size)))
        return 0;
    // No civil date is copied here, unlike IsoDateTime: t keeps whatever BeginWrittenTime gave it.
    WrittenTime t;
    BeginWrittenTime(&t, mjd, ScaleUtc);
    // Reads the clock in the basic form, starting past the T at s[dateLength].
    if (!ReadIsoClock(s + dateLength + 1, n - dateLength - 1, 1, &t, message, size))
        return 0;
    return InstantOfWritten(context, &t, moment, message, size);
}

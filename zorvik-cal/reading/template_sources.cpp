// The moment a template's fields name.
#include "zorvik-cal/reading/template_sources.h"

#include <stdio.h>
#include <string>

#include "calendar/civil.h"
#include "calendar/file_names.h"
#include "calendar/weeks.h"
#include "zorvik-cal/reading/counts.h"
#include "zorvik-cal/reading/date_times.h"
#include "zorvik-cal/reading/parts.h"
#include "zorvik-cal/reading/written_time.h"

int32_t FoundToken(const TemplateReading &reading, FieldName field)
{
    const std::vector<ReadToken> &tokens = reading.plan->tokens;
    for (size_t i = 0; i < tokens.size(); i++) {
        if (tokens[i].field == field && (*reading.captures)[i].present)
            return (int32_t)i;
    }
    return -1;
}

int64_t MagnitudeInMillionths(const Decimal &number)
{
    if (number.whole >= 1000000000000LL)
        return -1;
    int64_t fraction = number.fraction;
    for (int32_t i = number.fractionDigits; i < 6; i++)
        fraction *= 10;
    for (int32_t i = 6; i < number.fractionDigits; i++)
        fraction /= 10;
    return number.whole * 1000000 + fraction;
}

// The Z of {iso} in UTC, z through :lower.
static int32_t IsZone(char c)
{
    return c == 'Z' || c == 'z';
}

static const Capture &At(const TemplateReading &reading, int32_t token)
{
    return (*reading.captures)[(size_t)token];
}

static int64_t Whole(const TemplateReading &reading, int32_t token)
{
    return At(reading, token).number.whole;
}

static std::string TextOf(const TemplateReading &reading, int32_t token)
{
    const Capture &c = At(reading, token);
    return std::string(c.text, c.length);
}

// The most decimals any seconds were written with, so that {sec} and {iso} read back as written.
static int32_t FractionDigitsRead(const TemplateReading &reading)
{
    static const FieldName seconds[] = {FieldSec, FieldSod, FieldUnix, FieldGpsSow};
    int32_t digits = 0;
    for (FieldName field : seconds) {
        int32_t token = FoundToken(reading, field);
        if (token >= 0 && At(reading, token).number.fractionDigits > digits)
            digits = At(reading, token).number.fractionDigits;
    }
    int32_t iso = FoundToken(reading, FieldIso);
    if (iso >= 0) {
        std::string text = TextOf(reading, iso);
        size_t point = text.find('.');
        if (point != std::string::npos) {
            int32_t isoDigits = (int32_t)(text.size() - point - 1 - (IsZone(text.back()) ? 1 : 0));
            digits = isoDigits > digits ? isoDigits : digits;
        }
    }
    return digits < 6 ? digits : 6;
}

// Seconds of day into the clock: 86400 is 23:59:60.
static void ClockOfSecondsOfDay(int64_t seconds, int64_t fractionMicros, WrittenTime *t)
{
    t->hour = seconds == 86400 ? 23 : seconds / 3600;
    t->minute = seconds == 86400 ? 59 : seconds / 60 % 60;
    t->second = seconds == 86400 ? 60 : seconds % 60;
    t->fractionMicros = fractionMicros;
}

// The instant of written labels.  Seconds of day alone cannot tell 02:59:60 GLONASST from
// 03:00:00 after it: the first of the two that the leap-second list has is read.
static int32_t InstantOfClock(const TemplateReading &reading, int32_t fromSecondsOfDay, int32_t choice,
                              const WrittenTime *t, Moment *moment, char *message, size_t size)
{
    if (fromSecondsOfDay && choice == 0 && t->scale == ScaleGlonasst && t->hour == 3 && t->minute == 0 &&
        t->second == 0) {
        WrittenTime inserted = *t;
        inserted.hour = 2;
        inserted.minute = 59;
        inserted.second = 60;
        char unused[256];
        if (InstantOfWritten(reading.context, &inserted, moment, unused, sizeof unused))
            return 1;
    }
    return InstantOfWritten(reading.context, t, moment, message, size);
}

// YYYY:DDD:SSSSS in the scale of the run.
static int32_t SinexInstant(const TemplateReading &reading, const Capture &c, int32_t choice, Moment *moment,
                            char *message, size_t size)
{
    int64_t year, doy, seconds;
    int32_t mjd;
    ReadDigits(c.text, 4, &year);
    ReadDigits(c.text + 5, 3, &doy);
    ReadDigits(c.text + 9, 5, &seconds);
    if (!CheckYear(year, message, size) || !CheckYearDay(year, doy, &mjd, message, size))
        return 0;
    if (seconds > 86400)
        return Fail(message, size, "seconds of day must be 00000 to 86399 (86400 within a leap second)");
    WrittenTime t;
    BeginWrittenTime(&t, mjd, reading.context->scale);
    ClockOfSecondsOfDay(seconds, 0, &t);
    return InstantOfClock(reading, 1, choice, &t, moment, message, size);
}

// An MJD or JD with a fraction, in millionths of a day from MJD 0: clock labels in the scale.
static int32_t LabelsOfDayCount(const TemplateReading &reading, int64_t millionths, Moment *moment, char *message,
                                size_t size)
{
    int64_t day = FloorDiv(millionths, 1000000);
    if (day < FirstCivilMjd || day > LastCivilMjd)
        return Fail(message, size, day < FirstCivilMjd ? "before 0001-01-01" : "after 9999-12-31");
    int64_t micros = (millionths - day * 1000000) * 86400;
    WrittenTime t;
    BeginWrittenTime(&t, (int32_t)day, reading.context->scale);
    t.hour = micros / (3600 * MicrosPerSecond);
    t.minute = micros / (60 * MicrosPerSecond) % 60;
    t.second = micros / MicrosPerSecond % 60;
    t.fractionMicros = micros % MicrosPerSecond;
    return InstantOfWritten(reading.context, &t, moment, message, size);
}

// A decimal year: the first microsecond of the year whose elapsed part, cut to millionths, is the
// fraction read.  A millionth of a year is days * 86400 microseconds, so that is exact.
static int32_t LabelsOfDecimalYear(const TemplateReading &reading, const Decimal &number, Moment *moment,
                                   char *message, size_t size)
{
    if (!CheckYear(number.whole, message, size))
        return 0;
    int32_t year = (int32_t)number.whole;
    int64_t elapsed = (MagnitudeInMillionths(number) - number.whole * 1000000) * DaysInCivilYear(year) * 86400;
    WrittenTime t;
    BeginWrittenTime(&t, MjdOfYearDay(year, 1) + (int32_t)(elapsed / MicrosPerDay), reading.context->scale);
    int64_t micros = elapsed % MicrosPerDay;
    t.hour = micros / (3600 * MicrosPerSecond);
    t.minute = micros / (60 * MicrosPerSecond) % 60;
    t.second = micros / MicrosPerSecond % 60;
    t.fractionMicros = micros % MicrosPerSecond;
    return InstantOfWritten(reading.context, &t, moment, message, size);
}

// The GPS week of {gpsweek}, or of {gpsweek10} near the context's day; -1 when neither read one.
static int64_t FullWeek(const TemplateReading &reading, int32_t day)
{
    int32_t week = FoundToken(reading, FieldGpsWeek);
    if (week >= 0)
        return Whole(reading, week);
    int32_t week10 = FoundToken(reading, FieldGpsWeek10);
    if (week10 < 0 || Whole(reading, week10) > 1023)
        return -1;
    return NearestFullGpsWeek((int32_t)Whole(reading, week10), day, reading.context->nearMjd);
}

// The fields that name an instant whole.  1 with *source set and the moment or a message, 0 with
// *source -1 when none read a value.
static int32_t InstantOfFields(const TemplateReading &reading, int32_t choice, Moment *moment, int32_t *source,
                               char *message, size_t size)
{
    const InputContext *context = reading.context;
    if ((*source = FoundToken(reading, FieldUnix)) >= 0) {
        std::string text = TextOf(reading, *source);
        if (!ReadUnix(text.data(), text.size(), context, moment, message, size))
            return 0;
        // POSIX counts an inserted second as the second after it: the first of the two is read.
        Instant before = InstantOfGps(context->leapTable(), moment->at.gpsMicros - MicrosPerSecond);
        if (choice == 0 && moment->at.hasGps && before.unixMicros == moment->at.unixMicros)
            moment->at = before;
        return 1;
    }
    int32_t sow = FoundToken(reading, FieldGpsSow);
    int64_t week = sow >= 0 ? FullWeek(reading, (int32_t)(Whole(reading, sow) / 86400 % 7)) : -1;
    if (week >= 0) {
        *source = sow;
        std::string text = std::to_string(week) + ":" + TextOf(reading, sow);
        return ReadGpsTime(text.data(), text.size(), context, moment, message, size);
    }
    if ((*source = FoundToken(reading, FieldIso)) >= 0) {
        std::string text = TextOf(reading, *source);
        if (!IsZone(text.back()))   // {iso} writes the labels of the scale, with Z only for UTC
            text += std::string(" ") + ScaleName(context->scale);
        return ReadIsoDateTime(text.data(), text.size(), context, moment, message, size);
    }
    if ((*source = FoundToken(reading, FieldSinex)) >= 0)
        return SinexInstant(reading, At(reading, *source), choice, moment, message, size);
    // A date's MJD is whole and its JD ends in .5; an instant's have six decimals.
    *source = FoundToken(reading, FieldMjd);
    if (*source >= 0 && At(reading, *source).number.hasPoint) {
        const Decimal &mjd = At(reading, *source).number;
        int64_t m = MagnitudeInMillionths(mjd);
        return LabelsOfDayCount(reading, mjd.negative ? -m : m, moment, message, size);
    }
    *source = FoundToken(reading, FieldJd);
    if (*source >= 0 && At(reading, *source).number.fractionDigits != 1) {
        int64_t m = MagnitudeInMillionths(At(reading, *source).number);
        return LabelsOfDayCount(reading, m - 2400000500000LL, moment, message, size);
    }
    if ((*source = FoundToken(reading, FieldDecYear)) >= 0)
        return LabelsOfDecimalYear(reading, At(reading, *source).number, moment, message, size);
    *source = -1;
    return 0;
}

// The date fields: 1 with the day and *source, or 0 with the message.
static int32_t DateOfFields(const TemplateReading &reading, int32_t *mjd, TemplateSources *sources, char *message,
                            size_t size)
{
    int32_t year = FoundToken(reading, FieldYear), yy = FoundToken(reading, FieldYy);
    if (year >= 0 || yy >= 0) {
        int64_t y = year >= 0 ? Whole(reading, year) : YearOfTwoDigits((int32_t)Whole(reading, yy), 1980);
        int32_t doy = FoundToken(reading, FieldDoy), month = FoundToken(reading, FieldMonth);
        int32_t day = FoundToken(reading, FieldDay);
        sources->date = doy >= 0 ? doy : day >= 0 && month >= 0 ? day : month >= 0 ? month : year >= 0 ? year : yy;
        if (!CheckYear(y, message, size))
            return 0;
        if (doy >= 0)
            return CheckYearDay(y, Whole(reading, doy), mjd, message, size);
        return CheckMonthDay(y, month >= 0 ? Whole(reading, month) : 1, day >= 0 && month >= 0 ? Whole(reading, day) : 1,
                             mjd, message, size);
    }
    int32_t isoYear = FoundToken(reading, FieldIsoYear), isoWeek = FoundToken(reading, FieldIsoWeek);
    if (isoYear >= 0 && isoWeek >= 0) {
        int32_t isoDay = FoundToken(reading, FieldIsoDay);
        int64_t y = Whole(reading, isoYear), w = Whole(reading, isoWeek), d = isoDay >= 0 ? Whole(reading, isoDay) : 1;
        sources->date = isoDay >= 0 ? isoDay : isoWeek;
        if (!CheckYear(y, message, size))
            return 0;
        if (w < 1 || w > IsoWeeksInYear((int32_t)y) || d < 1 || d > 7) {
            snprintf(message, size, "%04d-W%02d-%d is no ISO week date", (int)y, (int)w, (int)d);
            return 0;
        }
        *mjd = MjdOfIsoWeekDate((int32_t)y, (int32_t)w, (int32_t)d);
        return 1;
    }
    int32_t dayCount = FoundToken(reading, FieldMjd);
    int32_t jd = FoundToken(reading, FieldJd);
    int32_t gpsDay = FoundToken(reading, FieldGpsDay);
    int64_t day = gpsDay >= 0 ? Whole(reading, gpsDay) : 0;
    int64_t week = FullWeek(reading, (int32_t)(day < 7 ? day : 0));
    int64_t value;
    if (dayCount >= 0) {
        sources->date = dayCount;
        value = At(reading, dayCount).number.negative ? -Whole(reading, dayCount) : Whole(reading, dayCount);
    } else if (jd >= 0) {
        sources->date = jd;
        value = Whole(reading, jd) - 2400000;
    } else if (week >= 0) {
        sources->date = gpsDay >= 0 ? gpsDay : FoundToken(reading, FieldGpsWeek) >= 0 ? FoundToken(reading, FieldGpsWeek)
                                                                                     : FoundToken(reading, FieldGpsWeek10);
        sources->weekBased = 1;
        if (day > 6)
            return Fail(message, size, "GPS day of week must be 0 (Sunday) to 6");
        value = week > 1000000 ? LastCivilMjd + 1 : MjdOfGpsWeekDay((int32_t)week, (int32_t)day);
    } else {
        return Fail(message, size, "no field of the template gives a date here");
    }
    if (value < FirstCivilMjd || value > LastCivilMjd)
        return Fail(message, size, value < FirstCivilMjd ? "before 0001-01-01" : "after 9999-12-31");
    *mjd = (int32_t)value;
    return 1;
}

// The clock fields into t: 1 when any gives a clock, with *source the finest.
static int32_t ClockOfFields(const TemplateReading &reading, WrittenTime *t, int32_t *source, char *message,
                             size_t size)
{
    int32_t sod = FoundToken(reading, FieldSod);
    if (sod >= 0) {
        const Decimal &d = At(reading, sod).number;
        *source = sod;
        if (d.whole > 86400)
            return Fail(message, size, "seconds of day must be 00000 to 86399 (86400 within a leap second)");
        ClockOfSecondsOfDay(d.whole, SecondFractionMicros(&d), t);
        return 1;
    }
    int32_t hour = FoundToken(reading, FieldHour), session = FoundToken(reading, FieldSession);
    if (hour < 0 && (session < 0 || At(reading, session).index < 0))
        return 0;
    t->hour = hour >= 0 ? Whole(reading, hour) : At(reading, session).index;
    *source = hour >= 0 ? hour : session;
    int32_t minute = FoundToken(reading, FieldMinute), quarter = FoundToken(reading, FieldQuarter);
    if (minute >= 0 || quarter >= 0) {
        t->minute = minute >= 0 ? Whole(reading, minute) : Whole(reading, quarter);
        *source = minute >= 0 ? minute : quarter;
        if (minute < 0 && t->minute % 15 != 0)
            return Fail(message, size, "a quarter of an hour is 00, 15, 30 or 45");
    }
    int32_t sec = FoundToken(reading, FieldSec), second = FoundToken(reading, FieldSecond);
    if (sec >= 0 || second >= 0) {
        *source = sec >= 0 ? sec : second;
        t->second = Whole(reading, *source);
        t->fractionMicros = sec >= 0 ? SecondFractionMicros(&At(reading, sec).number) : 0;
    }
    return 1;
}

// 10^(6 - digits) microseconds: the last decimal written, at most six.
static int64_t DecimalStep(int32_t digits)
{
    int64_t step = MicrosPerSecond;
    for (int32_t i = 0; i < digits && i < 6; i++)
        step /= 10;
    return step;
}

// The span of labels the source token cannot tell apart.
static int64_t SpanOfSource(const TemplateReading &reading, int32_t token)
{
    const Capture &c = At(reading, token);
    switch (reading.plan->tokens[(size_t)token].field) {
    case FieldUnix: case FieldGpsSow: return 1;
    case FieldIso: {
        std::string text = TextOf(reading, token);
        size_t point = text.find('.');
        return DecimalStep(point == std::string::npos ? 0 : (int32_t)(text.size() - point - 1 - IsZone(text.back())));
    }
    case FieldMjd: case FieldJd: return 86400;
    case FieldDecYear: return DaysInCivilYear(c.number.whole < 1 || c.number.whole > 9999 ? 1 : (int32_t)c.number.whole) * 86400LL;
    case FieldHour: case FieldSession: return 3600 * MicrosPerSecond;
    case FieldQuarter: return 900 * MicrosPerSecond;
    case FieldMinute: return 60 * MicrosPerSecond;
    case FieldSec: case FieldSod: return DecimalStep(c.number.fractionDigits);
    default: return MicrosPerSecond;   // {second}, {sinex}
    }
}

int32_t MomentOfFields(const TemplateReading &reading, int32_t choice, Moment *moment, TemplateSources *sources,
                       char *message, size_t size)
{
    sources->instant = sources->date = sources->clock = -1;
    sources->weekBased = 0;
    sources->spanMicros = MicrosPerDay;
    int32_t good = InstantOfFields(reading, choice, moment, &sources->instant, message, size);
    if (sources->instant >= 0) {
        sources->spanMicros = SpanOfSource(reading, sources->instant);
        moment->fractionDigits = FractionDigitsRead(reading);
        return good;
    }
    int32_t mjd;
    if (!DateOfFields(reading, &mjd, sources, message, size))
        return 0;
    WrittenTime t;
    BeginWrittenTime(&t, mjd, reading.context->scale);
    if (!ClockOfFields(reading, &t, &sources->clock, message, size)) {
        if (sources->clock >= 0)
            return 0;
        return DateInRange(mjd, moment, message, size);
    }
    static const int32_t dayOffsets[TemplateChoices] = {0, -1, 1};
    int32_t dayOffset = sources->weekBased ? dayOffsets[choice] : 0;
    if (mjd + dayOffset < FirstCivilMjd || mjd + dayOffset > LastCivilMjd)
        return Fail(message, size, "outside the calendar");
    t.mjd += dayOffset;
    sources->spanMicros = SpanOfSource(reading, sources->clock);
    t.fractionDigits = FractionDigitsRead(reading);
    return InstantOfClock(reading, reading.plan->tokens[(size_t)sources->clock].field == FieldSod, choice, &t, moment,
                          message, size);
}

// The moment a template's fields name.
#include "zorvik-cal/reading/template_sources.h"

#include <stdio.h>
#include <string>

#include "calendar/civil.h"
#include "calendar/file_names.h"
#include "calendar/fractions.h"
#include "calendar/weeks.h"
#include "zorvik-cal/reading/parts.h"
#include "zorvik-cal/reading/template_instants.h"
#include "zorvik-cal/reading/written_time.h"

// The date fields: 1 with the day and *source, or 0 with the message.
static int32_t DateOfFields(const TemplateReading &reading, int32_t *mjd, TemplateSources *sources, char *message,
                            size_t size)
{
    // Only the first group of date fields present names the date: a calendar year ({year} or
    // {yy}), else an ISO year with its week, else a day count or a GPS week. Fields of the groups
    // not taken are left for VerifyFields to check against the moment.
    int32_t year = FoundToken(reading, FieldYear), yy = FoundToken(reading, FieldYy);
    if (year >= 0 || yy >= 0) {
        int64_t y = year >= 0 ? WholeAt(reading, year) : YearOfTwoDigits((int32_t)WholeAt(reading, yy), 1980);
        int32_t doy = FoundToken(reading, FieldDoy), month = FoundToken(reading, FieldMonth);
        int32_t day = FoundToken(reading, FieldDay);
        // The finest date field present becomes the source: day of year, then day with month, then
        // month, then the year field. A {day} without {month} is passed over, so a year with day
        // 15 names January 1st here.
        sources->date = doy >= 0 ? doy : day >= 0 && month >= 0 ? day : month >= 0 ? month : year >= 0 ? year : yy;
        if (!CheckYear(y, message, size))
            return 0;
        // Day of year wins over month and day: day 60 of 2024 gives February 29th through
        // CheckYearDay.
        if (doy >= 0)
            return CheckYearDay(y, WholeAt(reading, doy), mjd, message, size);
        int64_t m = month >= 0 ? WholeAt(reading, month) : 1;
        // A missing month or day is 1, so {year} alone names January 1st and DaysOfDateSource
        // counts the days of the year after it.
        return CheckMonthDay(y, m, day >= 0 && month >= 0 ? WholeAt(reading, day) : 1, mjd, message, size);
    }
    int32_t isoYear = FoundToken(reading, FieldIsoYear), isoWeek = FoundToken(reading, FieldIsoWeek);
    if (isoYear >= 0 && isoWeek >= 0) {
        int32_t isoDay = FoundToken(reading, FieldIsoDay);
        int64_t y = WholeAt(reading, isoYear), w = WholeAt(reading, isoWeek);
        // Without {isoday} the week's first day is taken, and DaysOfDateSource leaves its seven
        // days open.
        int64_t d = isoDay >= 0 ? WholeAt(reading, isoDay) : 1;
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
    // A day of week above 6 is passed to FullWeek as 0, so the week is still found and the day is
    // refused below with its own message.
    int64_t day = gpsDay >= 0 ? WholeAt(reading, gpsDay) : 0;
    int64_t week = FullWeek(reading, (int32_t)(day < 7 ? day : 0));
    int64_t value;
    if (dayCount >= 0) {
        sources->date = dayCount;
        // The magnitude comes from WholeAt and the sign from the capture, so a written -5 gives -5
        // and fails the range check below.
        value = CaptureAt(reading, dayCount).number.negative ? -WholeAt(reading, dayCount) : WholeAt(reading, dayCount);
    } else if (jd >= 0) {
        sources->date = jd;
        value = WholeAt(reading, jd) - 2400000;
    } else if (week >= 0) {
        int32_t fullWeek = FoundToken(reading, FieldGpsWeek);
        sources->date = gpsDay >= 0 ? gpsDay : fullWeek >= 0 ? fullWeek : FoundToken(reading, FieldGpsWeek10);
        // weekBased lets MomentOfFields try the day before and after, since GPS time's midnight
        // falls within another day of the scale's clock.
        sources->weekBased = 1;
        if (day > 6)
            return Fail(message, size, "GPS day of week must be 0 (Sunday) to 6");
        // A week above a million skips the int32 cast and becomes one day past the calendar, so it
        // fails below as "after 9999-12-31".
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
    // {sod} names the whole clock and is taken before hour, minute and second; 86400 is let
    // through for an inserted second.
    if (sod >= 0) {
        const Decimal &d = CaptureAt(reading, sod).number;
        *source = sod;
        if (d.whole > 86400)
            return Fail(message, size, "seconds of day must be 00000 to 86399 (86400 within a leap second)");
        ClockOfSecondsOfDay(d.whole, SecondFractionMicros(&d), t);
        return 1;
    }
    int32_t hour = FoundToken(reading, FieldHour), session = FoundToken(reading, FieldSession);
    // A session whose index is negative names no hour, so no clock is read and *source stays -1,
    // which tells MomentOfFields the date stands alone.
    if (hour < 0 && (session < 0 || CaptureAt(reading, session).index < 0))
        return 0;
    t->hour = hour >= 0 ? WholeAt(reading, hour) : CaptureAt(reading, session).index;
    *source = hour >= 0 ? hour : session;
    int32_t minute = FoundToken(reading, FieldMinute), quarter = FoundToken(reading, FieldQuarter);
    if (minute >= 0 || quarter >= 0) {
        t->minute = minute >= 0 ? WholeAt(reading, minute) : WholeAt(reading, quarter);
        *source = minute >= 0 ? minute : quarter;
        // Only a quarter read without {minute} must fall on 0, 15, 30 or 45: 20 fails.
        if (minute < 0 && t->minute % 15 != 0)
            return Fail(message, size, "a quarter of an hour is 00, 15, 30 or 45");
    }
    int32_t sec = FoundToken(reading, FieldSec), second = FoundToken(reading, FieldSecond);
    if (sec >= 0 || second >= 0) {
        *source = sec >= 0 ? sec : second;
        t->second = WholeAt(reading, *source);
        t->fractionMicros = sec >= 0 ? SecondFractionMicros(&CaptureAt(reading, sec).number) : 0;
    }
    return 1;
}

int32_t DaysOfDateSource(const TemplateReading &reading, const TemplateSources &sources, const Record *first)
{
    // An instant source, or no date source at all, leaves one day; a {month} source with a first
    // record in February 2024 gives 29.
    if (sources.instant >= 0 || sources.date < 0)
        return 1;
    switch (reading.plan->tokens[(size_t)sources.date].field) {
    case FieldIsoWeek: case FieldGpsWeek: case FieldGpsWeek10: return 7;
    case FieldMonth: return DaysInCivilMonth(first->year, first->month);
    case FieldYear: case FieldYy: return DaysInCivilYear(first->year);
    default: return 1;
    }
}

int32_t MomentOfFields(const TemplateReading &reading, int32_t choice, Moment *moment, TemplateSources *sources,
                       char *message, size_t size)
{
    // Every source is reset first, since the callers read them after a failure as well.
    sources->instant = sources->date = sources->clock = -1;
    sources->weekBased = 0;
    sources->spanMicros = MicrosPerDay;
    int32_t good = InstantOfFields(reading, choice, moment, &sources->instant, message, size);
    // Whenever an instant field was found its result stands, success or failure, and the date and
    // clock fields are not read.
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
    // ClockOfFields returns 0 both for no clock and for a bad one; a set clock source means the
    // latter, an unset one leaves the moment as the date alone.
    if (!ClockOfFields(reading, &t, &sources->clock, message, size)) {
        if (sources->clock >= 0)
            return 0;
        return DateInRange(mjd, moment, message, size);
    }
    static const int32_t dayOffsets[TemplateChoices] = {0, -1, 1};
    // Choices 0, 1 and 2 move a GPS-week date to the same day, the day before and the day after;
    // other dates keep their day for every choice.
    int32_t dayOffset = sources->weekBased ? dayOffsets[choice] : 0;
    if (mjd + dayOffset < FirstCivilMjd || mjd + dayOffset > LastCivilMjd)
        return Fail(message, size, "outside the calendar");
    t.mjd += dayOffset;
    sources->spanMicros = SpanOfSource(reading, sources->clock);
    t.fractionDigits = FractionDigitsRead(reading);
    return InstantOfClock(reading, reading.plan->tokens[(size_t)sources->clock].field == FieldSod, choice, &t, moment,
                          message, size);
}

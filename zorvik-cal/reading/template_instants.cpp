// --parse: the fields that name an instant whole.
#include "zorvik-cal/reading/template_instants.h"

#include <string>

#include "calendar/civil.h"
#include "calendar/fractions.h"
#include "calendar/weeks.h"
#include "zorvik-cal/reading/counts.h"
#include "zorvik-cal/reading/date_times.h"
#include "zorvik-cal/reading/parts.h"

// The most decimals any seconds were written with, so that {sec} and {iso} read back as written.
// Those of the scale's own clock come first: Unix time and GPS seconds count other clocks, whose
// offset may add decimals ({unix} 1797083033.816 in TT is 13:45:03 TT).
int32_t FractionDigitsRead(const TemplateReading &reading)
{
    // Seconds written with the moment's own decimals ({sec}, {sod} without :.N) say them exactly,
    // whatever another field of seconds was asked to write ({sec:.6} beside {sec}).
    for (size_t i = 0; i < reading.plan->tokens.size(); i++) {
        const ReadToken &token = reading.plan->tokens[i];
        const Capture &capture = (*reading.captures)[i];
        if ((token.field == FieldSec || token.field == FieldSod) && token.decimals == OwnDecimals && capture.present)
            return capture.number.fractionDigits < 6 ? capture.number.fractionDigits : 6;
    }
    static const FieldName seconds[] = {FieldSec, FieldSod, FieldUnix, FieldGpsSow};
    int32_t ownClock = FoundToken(reading, FieldSec) >= 0 || FoundToken(reading, FieldSod) >= 0 ||
                       FoundToken(reading, FieldIso) >= 0;
    int32_t digits = 0;
    for (FieldName field : seconds) {
        if (ownClock && (field == FieldUnix || field == FieldGpsSow))
            continue;
        int32_t token = FoundToken(reading, field);
        if (token >= 0 && CaptureAt(reading, token).number.fractionDigits > digits)
            digits = CaptureAt(reading, token).number.fractionDigits;
    }
    int32_t iso = FoundToken(reading, FieldIso);
    if (iso >= 0) {
        std::string text = TextAt(reading, iso);
        size_t point = text.find('.');
        if (point != std::string::npos) {
            int32_t isoDigits = (int32_t)(text.size() - point - 1 - (IsZone(text.back()) ? 1 : 0));
            digits = isoDigits > digits ? isoDigits : digits;
        }
    }
    return digits < 6 ? digits : 6;
}

// Seconds of day into the clock: 86400 is 23:59:60.
void ClockOfSecondsOfDay(int64_t seconds, int64_t fractionMicros, WrittenTime *t)
{
    t->hour = seconds == 86400 ? 23 : seconds / 3600;
    t->minute = seconds == 86400 ? 59 : seconds / 60 % 60;
    t->second = seconds == 86400 ? 60 : seconds % 60;
    t->fractionMicros = fractionMicros;
}

// The instant of written labels.  Seconds of day alone cannot tell 02:59:60 GLONASST from
// 03:00:00 after it: the first of the two that the leap-second list has is read.
int32_t InstantOfClock(const TemplateReading &reading, int32_t fromSecondsOfDay, int32_t choice,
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

// Microseconds of a day or year into the clock labels of day mjd in the scale of the run.
static int32_t InstantOfDayMicros(const TemplateReading &reading, int64_t mjd, int64_t micros, Moment *moment,
                                  char *message, size_t size)
{
    if (mjd < FirstCivilMjd || mjd > LastCivilMjd)
        return Fail(message, size, mjd < FirstCivilMjd ? "before 0001-01-01" : "after 9999-12-31");
    WrittenTime t;
    BeginWrittenTime(&t, (int32_t)mjd, reading.context->scale);
    t.hour = micros / (3600 * MicrosPerSecond);
    t.minute = micros / (60 * MicrosPerSecond) % 60;
    t.second = micros / MicrosPerSecond % 60;
    t.fractionMicros = micros % MicrosPerSecond;
    return InstantOfWritten(reading.context, &t, moment, message, size);
}

// An MJD or JD with a fraction: the first microsecond whose day count, cut to the decimals
// written, is the one read ({jd:.9} names 86.4 us).  A JD's day begins at noon.
static int32_t DayCountInstant(const TemplateReading &reading, int32_t token, int32_t julian, Moment *moment,
                               char *message, size_t size)
{
    int64_t units;
    int32_t decimals;
    if (!CaptureUnits(CaptureAt(reading, token), MostDayDecimals, &units, &decimals))
        return Fail(message, size, CaptureAt(reading, token).text[0] == '-' ? "before 0001-01-01"
                                                                             : "after 9999-12-31");
    if (julian && decimals == 0) {
        units *= 10;
        decimals = 1;
    }
    if (julian)
        units -= 24000005 * PowerOfTen(decimals - 1);
    int64_t unit = PowerOfTen(decimals);
    int64_t day = FloorDiv(units, unit);
    int64_t micros = FirstNumeratorOfDecimals(units - day * unit, MicrosPerDay, decimals);
    return InstantOfDayMicros(reading, day + micros / MicrosPerDay, micros % MicrosPerDay, moment, message, size);
}

// A decimal year: the first microsecond of the year whose elapsed part, cut to the decimals
// written, is the fraction read.
static int32_t DecimalYearInstant(const TemplateReading &reading, int32_t token, Moment *moment, char *message,
                                  size_t size)
{
    int64_t units;
    int32_t decimals;
    if (!CaptureUnits(CaptureAt(reading, token), MostYearDecimals, &units, &decimals))
        return CheckYear(WholeAt(reading, token), message, size) && Fail(message, size, "not a decimal year");
    int64_t unit = PowerOfTen(decimals);
    int64_t year = FloorDiv(units, unit);
    if (!CheckYear(year, message, size))
        return 0;
    int64_t length = DaysInCivilYear((int32_t)year) * MicrosPerDay;
    int64_t elapsed = FirstNumeratorOfDecimals(units - year * unit, length, decimals);
    int64_t mjd = MjdOfYearDay((int32_t)year, 1) + elapsed / MicrosPerDay;
    return InstantOfDayMicros(reading, mjd, elapsed % MicrosPerDay, moment, message, size);
}

// The GPS week of {gpsweek}, or of {gpsweek10} near the context's day; -1 when neither read one.
int64_t FullWeek(const TemplateReading &reading, int32_t day)
{
    int32_t week = FoundToken(reading, FieldGpsWeek);
    if (week >= 0)
        return WholeAt(reading, week);
    int32_t week10 = FoundToken(reading, FieldGpsWeek10);
    if (week10 < 0 || WholeAt(reading, week10) > 1023)
        return -1;
    return NearestFullGpsWeek((int32_t)WholeAt(reading, week10), day, reading.context->nearMjd);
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
int64_t SpanOfSource(const TemplateReading &reading, int32_t token)
{
    const Capture &c = CaptureAt(reading, token);
    switch (reading.plan->tokens[(size_t)token].field) {
    case FieldUnix: case FieldGpsSow: {   // all their decimals, or those asked for, cut towards zero
        int32_t decimals = reading.plan->tokens[(size_t)token].decimals;
        if (decimals < 0)
            return 1;
        // 0 is written on either side of 1970: from the step before it to the one after.
        int32_t zero = c.number.whole == 0 && c.number.fraction == 0;
        return zero ? 2 * DecimalStep(decimals) - 1 : DecimalStep(decimals);
    }
    case FieldIso: {
        std::string text = TextAt(reading, token);
        size_t point = text.find('.');
        return DecimalStep(point == std::string::npos ? 0 : (int32_t)(text.size() - point - 1 - IsZone(text.back())));
    }
    case FieldMjd: case FieldJd: case FieldDecYear: {   // the last decimal of a day or year
        int64_t units;
        int32_t decimals;
        int32_t year = c.number.whole < 1 || c.number.whole > 9999 ? 1 : (int32_t)c.number.whole;
        int32_t ofYear = reading.plan->tokens[(size_t)token].field == FieldDecYear;
        int64_t length = ofYear ? DaysInCivilYear(year) * MicrosPerDay : MicrosPerDay;
        if (!CaptureUnits(c, ofYear ? MostYearDecimals : MostDayDecimals, &units, &decimals))
            return length / 1000000;
        return (length + PowerOfTen(decimals) - 1) / PowerOfTen(decimals);
    }
    case FieldHour: case FieldSession: return 3600 * MicrosPerSecond;
    case FieldQuarter: return 900 * MicrosPerSecond;
    case FieldMinute: return 60 * MicrosPerSecond;
    case FieldSec: case FieldSod: return DecimalStep(c.number.fractionDigits);
    default: return MicrosPerSecond;   // {second}, {sinex}
    }
}

// {unix}: POSIX counts an inserted second as the second after it, and choice 0 reads the first.
static int32_t UnixTimeInstant(const TemplateReading &reading, int32_t token, int32_t choice, Moment *moment,
                               char *message, size_t size)
{
    const InputContext *context = reading.context;
    std::string text = TextAt(reading, token);
    if (!ReadUnix(text.data(), text.size(), context, moment, message, size))
        return 0;
    // Decimals asked for are cut towards zero: a time before 1970 (or within the last step
    // before it) is first written at the far end of its step, -1.5 as -1.
    int32_t decimals = reading.plan->tokens[(size_t)token].decimals;
    if (decimals >= 0 && decimals < 6 && moment->at.unixMicros <= 0) {
        int64_t first = moment->at.unixMicros - PowerOfTen(6 - decimals) + 1;
        int64_t calendarStart = ((int64_t)FirstCivilMjd - UnixEpochMjd) * MicrosPerDay;
        moment->at = InstantOfUnix(context->leapTable(), first > calendarStart ? first : calendarStart);
    }
    Instant before = InstantOfGps(context->leapTable(), moment->at.gpsMicros - MicrosPerSecond);
    if (choice == 0 && moment->at.hasGps && before.unixMicros == moment->at.unixMicros)
        moment->at = before;
    return 1;
}

// The fields that name an instant whole, each with its token or -1: a GPS week's seconds only
// with the week, a day count only with a fraction, a JD only where it is no date's.
static void WholeInstantSources(const TemplateReading &reading, int32_t tokens[7])
{
    static const FieldName fields[7] = {FieldUnix, FieldGpsSow, FieldIso, FieldSinex, FieldMjd, FieldJd, FieldDecYear};
    for (int32_t i = 0; i < 7; i++)
        tokens[i] = FoundToken(reading, fields[i]);
    if (tokens[1] >= 0 && FullWeek(reading, (int32_t)(WholeAt(reading, tokens[1]) / 86400 % 7)) < 0)
        tokens[1] = -1;
    if (tokens[4] >= 0 && !CaptureAt(reading, tokens[4]).number.hasPoint)
        tokens[4] = -1;
    if (tokens[5] >= 0 && IsJulianDate(CaptureAt(reading, tokens[5]).number))
        tokens[5] = -1;
}

// The fields that name an instant whole: the finest of them where several do ({gpssow} beside a
// {unix:.1}), the first in the order above where they are as fine.  1 with *source set and the
// moment or a message, 0 with *source -1 when none read a value.
int32_t InstantOfFields(const TemplateReading &reading, int32_t choice, Moment *moment, int32_t *source,
                        char *message, size_t size)
{
    const InputContext *context = reading.context;
    int32_t tokens[7], pick = -1;
    WholeInstantSources(reading, tokens);
    for (int32_t i = 0; i < 7; i++) {
        if (tokens[i] >= 0 && (pick < 0 || SpanOfSource(reading, tokens[i]) < SpanOfSource(reading, tokens[pick])))
            pick = i;
    }
    *source = pick >= 0 ? tokens[pick] : -1;
    switch (pick) {
    case 0: return UnixTimeInstant(reading, *source, choice, moment, message, size);
    case 1: {
        int64_t week = FullWeek(reading, (int32_t)(WholeAt(reading, *source) / 86400 % 7));
        std::string text = std::to_string(week) + ":" + TextAt(reading, *source);
        return ReadGpsTime(text.data(), text.size(), context, moment, message, size);
    }
    case 2: {
        std::string text = TextAt(reading, *source);
        if (!IsZone(text.back()))   // {iso} writes the labels of the scale, with Z only for UTC
            text += std::string(" ") + ScaleName(context->scale);
        return ReadIsoDateTime(text.data(), text.size(), context, moment, message, size);
    }
    case 3: return SinexInstant(reading, CaptureAt(reading, *source), choice, moment, message, size);
    case 4: case 5: return DayCountInstant(reading, *source, pick == 5, moment, message, size);
    case 6: return DecimalYearInstant(reading, *source, moment, message, size);
    default: return 0;
    }
}

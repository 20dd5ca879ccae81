// --parse: templates read back.
#include "zorvik-cal/reading/template_reader.h"

#include <stdio.h>
#include <string.h>

#include "calendar/astro_scales.h"
#include "calendar/civil.h"
#include "calendar/file_names.h"
#include "calendar/label_steps.h"
#include "zorvik-cal/reading/parts.h"
#include "zorvik-cal/reading/template_clock_search.h"
#include "zorvik-cal/reading/template_search.h"
#include "zorvik-cal/reading/template_sources.h"
#include "zorvik-cal/reading/template_verify.h"

static int32_t Has(const ReadPlan &plan, FieldName field)
{
    for (const ReadToken &token : plan.tokens) {
        if (token.field == field)
            return 1;
    }
    return 0;
}

// What a template needs before it can name a moment: some field that gives a date, and above each
// field the one it narrows down, unless a field that gives the whole date or instant is there.
static int32_t CheckNeeds(const ReadPlan &plan, std::string *message)
{
    int32_t instant = Has(plan, FieldUnix) || Has(plan, FieldGpsSow) || Has(plan, FieldIso) ||
                      Has(plan, FieldSinex) || Has(plan, FieldMjd) || Has(plan, FieldJd) || Has(plan, FieldDecYear);
    int32_t year = Has(plan, FieldYear) || Has(plan, FieldYy);
    int32_t gpsWeek = Has(plan, FieldGpsWeek) || Has(plan, FieldGpsWeek10);
    int32_t isoWeek = Has(plan, FieldIsoYear) && Has(plan, FieldIsoWeek);
    int32_t wholeDate = instant || Has(plan, FieldDoy) || gpsWeek || isoWeek;
    // Fields of a day, which a year, month or week alone do not give.
    int32_t day = instant || (year && Has(plan, FieldDoy)) || (year && Has(plan, FieldMonth) && Has(plan, FieldDay)) ||
                  (isoWeek && Has(plan, FieldIsoDay)) || (gpsWeek && Has(plan, FieldGpsDay));
    int32_t otherDay = instant || (isoWeek && Has(plan, FieldIsoDay)) || (gpsWeek && Has(plan, FieldGpsDay));
    int32_t dayField = Has(plan, FieldWeekday) || Has(plan, FieldWd) || Has(plan, FieldIsoDay) ||
                       Has(plan, FieldGpsDay) || Has(plan, FieldDay) || Has(plan, FieldDoy) ||
                       Has(plan, FieldTaiUtc) || Has(plan, FieldHour) || Has(plan, FieldSession) ||
                       Has(plan, FieldSod) || Has(plan, FieldGalWeek) || Has(plan, FieldBdsWeek);
    int32_t hour = instant || Has(plan, FieldHour) || Has(plan, FieldSession) || Has(plan, FieldSod);
    int32_t minute = instant || Has(plan, FieldMinute) || Has(plan, FieldQuarter) || Has(plan, FieldSod);
    // Fields that cut time on grids of their own: millionths of a day or of a year, whole seconds
    // or the decimals an {iso} was written with.  Beside one another the first moment where all
    // hold need not start any of their spans, unless a count to the microsecond names it.
    int32_t micro = Has(plan, FieldUnix);   // {gpssow} is empty before 1980
    int32_t fractions = Has(plan, FieldMjd) || Has(plan, FieldJd) || Has(plan, FieldDecYear);
    int32_t clock = Has(plan, FieldHour) || Has(plan, FieldSession) || Has(plan, FieldMinute) ||
                    Has(plan, FieldQuarter) || Has(plan, FieldSecond) || Has(plan, FieldSec) || Has(plan, FieldSod) ||
                    Has(plan, FieldIso) || Has(plan, FieldSinex);
    int32_t secondsRead = Has(plan, FieldSec) || Has(plan, FieldSod);
    int32_t finerThanYears = 0;   // beside {decyear}, whose millionths of a year fall between days
    for (const ReadToken &token : plan.tokens) {
        switch (token.field) {
        case FieldDecYear: case FieldYear: case FieldYy: case FieldStation: case FieldPeriod: case FieldSampling:
        case FieldAny: case FieldNone:
            break;
        default:
            finerThanYears = 1;
        }
    }
    struct Need { int32_t lacks; const char *text; };
    const Need needs[] = {
        {!year && !wholeDate, "no field gives a date: the template needs {year} or {yy}, {mjd}, {jd}, {gpsweek}, "
                              "{isoyear} with {isoweek}, {iso}, {sinex} or {unix}"},
        {Has(plan, FieldMonth) && !year && !wholeDate, "{month} needs {year} or {yy}"},
        {Has(plan, FieldDay) && !Has(plan, FieldMonth) && !wholeDate, "{day} needs {month}"},
        {Has(plan, FieldDoy) && !year && !otherDay, "{doy} needs {year} or {yy}"},
        {Has(plan, FieldIsoWeek) && !Has(plan, FieldIsoYear) && !day, "{isoweek} needs {isoyear}"},
        {Has(plan, FieldIsoYear) && !Has(plan, FieldIsoWeek) && !day, "{isoyear} needs {isoweek}"},
        {Has(plan, FieldGpsDay) && !gpsWeek && !year && !instant, "{gpsday} needs {gpsweek}"},
        {Has(plan, FieldGpsSow) && !gpsWeek, "{gpssow} needs {gpsweek}"},
        {(Has(plan, FieldMinute) || Has(plan, FieldQuarter)) && !hour, "{minute} needs {hour} (or {session})"},
        {(Has(plan, FieldSecond) || Has(plan, FieldSec)) && !minute, "{second} needs {minute}"},
        {dayField && !day, "a field of the day (or of its clock) needs the whole date: {doy}, {month} with "
                           "{day}, {isoweek} with {isoday} or {gpsweek} with {gpsday} beside the year"},
        {fractions && clock && !micro, "{mjd}, {jd} and {decyear} count fractions of a day or a year, which fall "
                                       "between the clock's seconds: read them without clock fields, or with {unix}"},
        {Has(plan, FieldDecYear) && finerThanYears && !micro,
         "{decyear} counts millionths of a year, which fall between days: read it with {year} alone, or with {unix}"},
        {(Has(plan, FieldIso) || Has(plan, FieldSinex)) && secondsRead && !micro,
         "{iso} and {sinex} give the seconds already: read them without {sec} or {sod}"},
    };
    for (const Need &need : needs) {
        if (need.lacks) {
            *message = need.text;
            return 0;
        }
    }
    return 1;
}

int32_t CompileParseTemplate(const std::string &text, ReadPlan *plan, std::string *message)
{
    FormatTemplate compiled;
    return CompileTemplate(text, &compiled, message) && PlanTemplateReading(compiled, plan, message) &&
           CheckNeeds(*plan, message);
}

// 1 when the template has a field that changes at midnight of GPS, BeiDou or UTC time.
static int32_t HasClockChecks(const ReadPlan &plan)
{
    static const FieldName fields[] = {FieldGpsWeek, FieldGpsWeek10, FieldGpsDay, FieldGalWeek, FieldBdsWeek,
                                       FieldTaiUtc};
    for (FieldName field : fields) {
        if (Has(plan, field))
            return 1;
    }
    return 0;
}

// {station}, {period} and {sampling} as read, for the fields and JSON of the record.
static void FileTexts(const TemplateReading &reading, FileFacts *file)
{
    ClearFileFacts(file);
    const std::vector<ReadToken> &tokens = reading.plan->tokens;
    for (size_t i = 0; i < tokens.size(); i++) {
        const Capture &capture = (*reading.captures)[i];
        if (!capture.present || (tokens[i].kind != TokenStation && tokens[i].kind != TokenSpan))
            continue;
        char *to = tokens[i].field == FieldStation ? file->station
                   : tokens[i].field == FieldPeriod ? file->period : file->sampling;
        memcpy(to, capture.text, capture.length);
        to[capture.length] = 0;
        int32_t count = (capture.text[0] - '0') * 10 + (capture.text[1] - '0');
        if (tokens[i].field == FieldPeriod)
            file->periodMicros = PeriodMicros(count, capture.text[2], 0);
        else if (tokens[i].field == FieldSampling)
            file->samplingMicros = SamplingMicros(count, capture.text[2]);
    }
    file->periodMicros = file->periodMicros < 0 ? -1 : file->periodMicros;
    file->samplingMicros = file->samplingMicros < 0 ? -1 : file->samplingMicros;
}

// The moment one reading of the fields names, checked against all of them.
static int32_t CheckedMoment(const TemplateReading &reading, int32_t choice, Moment *moment,
                             TemplateSources *sources, char *message, size_t size)
{
    Record record;
    return MomentOfFields(reading, choice, moment, sources, message, size) &&
           RecordInScale(moment, reading.context->scale, reading.context->leapTable(), reading.context->ut1, &record,
                         message, size) &&
           VerifyFields(reading, *sources, &record, message, size);
}

// Where the finest fields' first reading disagrees with the others, each way of finding a moment
// where all hold may find one, and a later choice of a Unix time within an inserted second may hold
// where an earlier one holds only from a moment within the span it leaves open: the earliest wins.
static int32_t EarliestThatHolds(const TemplateReading &reading, int32_t beforeCalendar, Moment *moment)
{
    char unused[256];
    int32_t have = 0;
    Moment found;
    TemplateSources sources;
    auto keep = [&](int32_t good) {
        if (good && (!have || MomentPlace(reading, &found) < MomentPlace(reading, moment)))
            *moment = found;
        have |= good;
    };
    for (int32_t choice = 1; choice < TemplateChoices; choice++)
        keep(CheckedMoment(reading, choice, &found, &sources, unused, sizeof unused));
    if (beforeCalendar)
        keep(CalendarStartHolds(reading, &found, unused, sizeof unused));
    keep(LatestSourceHolds(reading, &found, unused, sizeof unused));
    Moment start;
    // Groups of fields that disagree as read ({year} beside a GPS week) may all hold from a
    // midnight of GPS or BeiDou time within the latest one's first day.
    if (HasClockChecks(*reading.plan) && LatestOfGroups(reading, 0, &start, unused, sizeof unused))
        keep(FirstMidnightThatHolds(reading, &start, MicrosPerDay, &found, unused, sizeof unused));
    if (MomentOfFields(reading, 0, &start, &sources, unused, sizeof unused)) {
        if (HasClockChecks(*reading.plan))
            keep(FirstMidnightThatHolds(reading, &start, sources.spanMicros, &found, unused, sizeof unused));
        keep(FirstDayThatHolds(reading, &start, sources, &found, unused, sizeof unused));
    }
    // A Unix time within an inserted second names it and the second after: the finer clock may be
    // in either.
    for (int32_t choice = 0; choice < TemplateChoices; choice++) {
        if (!MomentOfFields(reading, choice, &start, &sources, unused, sizeof unused))
            continue;
        keep(FinerClockHolds(reading, &start, sources, &found, unused, sizeof unused));
        keep(FirstTurnThatHolds(reading, &start, sources, &found, unused, sizeof unused));
    }
    return have;
}

int32_t ReadThroughTemplate(const ReadPlan &plan, const char *text, size_t length, const InputContext *context,
                            Moment *moment, char *message, size_t size)
{
    std::vector<Capture> captures;
    if (!MatchTemplate(plan, text, length, &captures))
        return Fail(message, size, "does not match the template of --parse");
    TemplateReading reading = {&plan, &captures, context};
    TemplateSources sources;
    int32_t good = CheckedMoment(reading, 0, moment, &sources, message, size);
    if (!good)
        good = EarliestThatHolds(reading, strcmp(message, "before 0001-01-01") == 0, moment);
    if (good)
        FileTexts(reading, &moment->file);
    int64_t dut1;
    moment->ut1TakenAsUtc = good && moment->instant && context->scale == ScaleUt1 &&
                            !Ut1MinusUtcMicros(context->ut1, &moment->at, &dut1);
    return good;
}

// --parse: templates read back.
#include "zorvik-cal/reading/template_reader.h"

#include <stdio.h>
#include <string.h>

#include "calendar/civil.h"
#include "calendar/file_names.h"
#include "calendar/label_steps.h"
#include "zorvik-cal/reading/parts.h"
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
                       Has(plan, FieldTaiUtc) || Has(plan, FieldHour) || Has(plan, FieldSession) || Has(plan, FieldSod) ||
                       Has(plan, FieldGalWeek) || Has(plan, FieldBdsWeek);
    int32_t hour = instant || Has(plan, FieldHour) || Has(plan, FieldSession) || Has(plan, FieldSod);
    int32_t minute = instant || Has(plan, FieldMinute) || Has(plan, FieldQuarter) || Has(plan, FieldSod);
    // Fields that cut time on grids of their own: millionths of a day or of a year, whole seconds
    // or the decimals an {iso} was written with.  Beside one another the first moment where all
    // hold need not start any of their spans, unless a count to the microsecond names it.
    int32_t micro = Has(plan, FieldUnix) || Has(plan, FieldGpsSow);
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
           RecordInScale(moment, reading.context->scale, reading.context->leapTable(), &record, message, size) &&
           VerifyFields(reading, *sources, &record, message, size);
}

// Fields whose first moment lies before the calendar (a decimal year in GLONASST, three hours
// ahead of UTC) still name the calendar's first instant when it writes them.
static int32_t CalendarStartHolds(const TemplateReading &reading, Moment *moment, char *message, size_t size)
{
    Moment first;
    first.instant = 1;
    first.hasCivil = 0;
    first.mjd = FirstCivilMjd;
    first.fractionDigits = 0;
    first.at = InstantOfUnix(reading.context->leapTable(), ((int64_t)FirstCivilMjd - UnixEpochMjd) * MicrosPerDay);
    Record record;
    TemplateSources sources = {-1, -1, -1, 0, 0};
    if (!RecordInScale(&first, reading.context->scale, reading.context->leapTable(), &record, message, size) ||
        !VerifyFields(reading, sources, &record, message, size))
        return 0;
    *moment = first;
    return 1;
}

// An instant's place on one line: GPS time where there is one (it counts the inserted seconds),
// POSIX time before 1972.
static int64_t Place(const TemplateReading &reading, const Moment *moment)
{
    Instant at = moment->at;
    if (!moment->instant)
        InstantOfLabels(reading.context->leapTable(), reading.context->scale, LabelsOfDay(moment->mjd, 0), &at);
    return at.hasGps ? at.gpsMicros : at.unixMicros - GpsZeroUnix * MicrosPerSecond;
}

// Groups of fields that each name a moment on their own grid cut it in different places ({sinex}
// to the second, {mjd} to the millionth of a day, {year} to its first day, an ISO week to its
// Monday): each names the first instant of its own span, and the latest of those is the first
// where all of them hold.  A group of date fields takes the clock fields with it.
struct SourceGroup {
    FieldName fields[4];   // FieldNone after the last
    int32_t withClock;
};

static int32_t InGroup(FieldName field, const SourceGroup &group)
{
    static const FieldName clock[] = {FieldHour, FieldSession, FieldMinute, FieldQuarter, FieldSecond, FieldSec,
                                      FieldSod};
    for (FieldName f : group.fields) {
        if (f == field)
            return 1;
    }
    for (FieldName f : clock) {
        if (group.withClock && f == field)
            return 2;
    }
    return 0;
}

static int32_t LatestSourceHolds(const TemplateReading &reading, Moment *moment, char *message, size_t size)
{
    const FieldName none = FieldNone;
    static const SourceGroup groups[] = {
        {{FieldUnix, none, none, none}, 0}, {{FieldGpsSow, FieldGpsWeek, FieldGpsWeek10, none}, 0},
        {{FieldIso, none, none, none}, 0}, {{FieldSinex, none, none, none}, 0}, {{FieldMjd, none, none, none}, 0},
        {{FieldJd, none, none, none}, 0}, {{FieldDecYear, none, none, none}, 0},
        {{FieldYear, FieldYy, FieldMonth, FieldDay}, 1}, {{FieldYear, FieldYy, FieldDoy, none}, 1},
        {{FieldIsoYear, FieldIsoWeek, FieldIsoDay, none}, 1}, {{FieldGpsWeek, FieldGpsWeek10, FieldGpsDay, none}, 1},
    };
    Moment latest;
    int32_t have = 0;
    // A 10-bit GPS week is the one nearest the day the other fields name, where they name one.
    InputContext nearOthers = *reading.context;
    for (const SourceGroup &group : groups) {
        ReadPlan alone;
        std::vector<Capture> captures;
        int32_t own = 0;   // a field of the group itself read a value
        for (size_t i = 0; i < reading.plan->tokens.size(); i++) {
            int32_t in = InGroup(reading.plan->tokens[i].field, group);
            if (!in)
                continue;
            alone.tokens.push_back(reading.plan->tokens[i]);
            captures.push_back((*reading.captures)[i]);
            // The counts name a moment by their first field ({gpssow}, with its week); dates by any.
            own |= in == 1 && captures.back().present &&
                    (group.withClock || reading.plan->tokens[i].field == group.fields[0]);
        }
        TemplateReading part = {&alone, &captures, &nearOthers};
        Moment named;
        TemplateSources sources;
        if (!own || !MomentOfFields(part, 0, &named, &sources, message, size))
            continue;
        if (!have || Place(reading, &named) > Place(reading, &latest))
            latest = named;
        if (!have) {
            Record day;
            if (RecordInScale(&named, reading.context->scale, NULL, &day, message, size))
                nearOthers.nearMjd = day.mjd;
        }
        have = 1;
    }
    Record record;
    TemplateSources unnamed = {-1, -1, -1, 0, 0};
    if (!have || !RecordInScale(&latest, reading.context->scale, reading.context->leapTable(), &record, message, size) ||
        !VerifyFields(reading, unnamed, &record, message, size))
        return 0;
    *moment = latest;
    return 1;
}

// The first of the midnights after gps, or INT64_MAX.
static int64_t NextBoundary(const int64_t midnights[3], int64_t gps)
{
    int64_t next = INT64_MAX;
    for (int32_t i = 0; i < 3; i++)
        next = midnights[i] > gps && midnights[i] < next ? midnights[i] : next;
    return next;
}

// Fields of GPS, BeiDou or UTC time (weeks, day of week, TAI-UTC) change at midnight of their own
// clock, which may fall within the span the other fields leave open.  The moment is then the first
// such midnight in the span after which every field holds.
static int32_t FirstMidnightThatHolds(const TemplateReading &reading, const Moment *start, int64_t spanMicros,
                                      Moment *moment, char *message, size_t size)
{
    const InputContext *context = reading.context;
    const LeapTable *table = context->leapTable();
    Record first;
    if (!RecordInScale(start, context->scale, table, &first, message, size))
        return 0;
    Instant at = start->at;
    if (!start->instant && InstantOfLabels(table, context->scale, first.labels, &at) != LabelsGood)
        return 0;
    if (!at.hasGps)
        return 0;
    ScaleLabels end = first.labels;
    end.count += spanMicros;
    int64_t gps = at.gpsMicros;
    const int64_t bdt = 14 * MicrosPerSecond;
    int64_t candidates[3] = {(FloorDiv(gps, MicrosPerDay) + 1) * MicrosPerDay,
                             (FloorDiv(gps - bdt, MicrosPerDay) + 1) * MicrosPerDay + bdt,
                             InstantOfUnix(table, (FloorDiv(at.unixMicros, MicrosPerDay) + 1) * MicrosPerDay).gpsMicros};
    // A date's own midnight first, as an instant, whose weeks are those of its systems' time.
    int64_t next = start->instant ? NextBoundary(candidates, gps) : gps;
    for (int32_t pass = 0; pass < 4 && next != INT64_MAX; pass++) {
        Moment candidate = *start;
        candidate.fractionDigits = start->instant ? start->fractionDigits : 0;
        candidate.instant = 1;
        candidate.hasCivil = 0;
        candidate.at = InstantOfGps(table, next);
        Record record;
        TemplateSources sources = {-1, -1, -1, 0, 0};
        if (!RecordInScale(&candidate, context->scale, table, &record, message, size) ||
            CompareLabels(record.labels, end) >= 0)
            return 0;
        if (VerifyFields(reading, sources, &record, message, size)) {
            *moment = candidate;
            return 1;
        }
        next = NextBoundary(candidates, next);
    }
    return 0;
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
    char unused[256];
    for (int32_t choice = 1; !good && choice < TemplateChoices; choice++)
        good = CheckedMoment(reading, choice, moment, &sources, unused, sizeof unused);
    if (!good && strcmp(message, "before 0001-01-01") == 0)
        good = CalendarStartHolds(reading, moment, unused, sizeof unused);
    if (!good)
        good = LatestSourceHolds(reading, moment, unused, sizeof unused);
    Moment start;
    if (!good && MomentOfFields(reading, 0, &start, &sources, unused, sizeof unused) && HasClockChecks(plan))
        good = FirstMidnightThatHolds(reading, &start, sources.spanMicros, moment, unused, sizeof unused);
    if (good)
        FileTexts(reading, &moment->file);
    return good;
}

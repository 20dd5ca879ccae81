// --parse: templates read back.
#include "zorvik-cal/reading/template_reader.h"

#include <stdio.h>
#include <string.h>

#include "calendar/file_names.h"
#include "calendar/label_steps.h"
#include "zorvik-cal/reading/parts.h"
#include "zorvik-cal/reading/template_sources.h"
#include "zorvik-cal/record/values.h"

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
                       Has(plan, FieldTaiUtc) || Has(plan, FieldHour) || Has(plan, FieldSession) || Has(plan, FieldSod);
    int32_t hour = instant || Has(plan, FieldHour) || Has(plan, FieldSession) || Has(plan, FieldSod);
    int32_t minute = instant || Has(plan, FieldMinute) || Has(plan, FieldQuarter) || Has(plan, FieldSod);
    struct Need { int32_t lacks; const char *text; };
    const Need needs[] = {
        {!year && !wholeDate, "no field gives a date: the template needs {year} or {yy}, {mjd}, {jd}, {gpsweek}, "
                              "{isoyear} with {isoweek}, {iso}, {sinex} or {unix}"},
        {Has(plan, FieldMonth) && !year && !wholeDate, "{month} needs {year} or {yy}"},
        {Has(plan, FieldDay) && !Has(plan, FieldMonth) && !wholeDate, "{day} needs {month}"},
        {Has(plan, FieldDoy) && !year && !otherDay, "{doy} needs {year} or {yy}"},
        {Has(plan, FieldIsoWeek) && !Has(plan, FieldIsoYear) && !year && !wholeDate, "{isoweek} needs {isoyear}"},
        {Has(plan, FieldGpsDay) && !gpsWeek && !year && !instant, "{gpsday} needs {gpsweek}"},
        {Has(plan, FieldGpsSow) && !gpsWeek, "{gpssow} needs {gpsweek}"},
        {(Has(plan, FieldMinute) || Has(plan, FieldQuarter)) && !hour, "{minute} needs {hour} (or {session})"},
        {(Has(plan, FieldSecond) || Has(plan, FieldSec)) && !minute, "{second} needs {minute}"},
        {dayField && !day, "a field of the day (or of its clock) needs the whole date: {doy}, {month} with "
                           "{day}, {isoweek} with {isoday} or {gpsweek} with {gpsday} beside the year"},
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

static int32_t IsClockField(FieldName field)
{
    switch (field) {
    case FieldHour: case FieldMinute: case FieldSecond: case FieldSec: case FieldSod: case FieldSession:
    case FieldQuarter:
        return 1;
    default:
        return 0;
    }
}

// 1 when what a number or name read is what the record says, to the decimals it was written with.
static int32_t Agrees(const ReadToken &token, const Capture &capture, const Record *record)
{
    if (token.kind == TokenWeekday)
        return capture.index == record->weekday;
    if (token.kind == TokenSession)
        return capture.index == (record->instant ? record->hour : -1);
    int64_t value;
    FieldValueKind kind = FieldValueOf(token.field, record, &value);
    const Decimal &d = capture.number;
    if (kind == ValueNull || !capture.present)
        return kind == ValueNull && !capture.present;
    if (kind == ValueWhole)
        return !d.hasPoint && (d.negative ? -d.whole : d.whole) == value;
    if (kind != ValueSixDecimals)
        return 1;
    int64_t magnitude = MagnitudeInMillionths(d);
    int64_t cut = 1;
    for (int32_t i = d.fractionDigits < 6 ? d.fractionDigits : 6; i < 6; i++)
        cut *= 10;
    return magnitude >= 0 && (value < 0) == (d.negative && magnitude > 0) &&
           (value < 0 ? -value : value) / cut == magnitude / cut;
}

// {iso} or {sinex} beside another source: the instant it names alone must be the record's, to
// the decimals it was written with.
static int32_t EpochAgrees(const TemplateReading &reading, size_t token, const Record *record)
{
    ReadPlan alone;
    alone.tokens.push_back(reading.plan->tokens[token]);
    std::vector<Capture> captures(1, (*reading.captures)[token]);
    TemplateReading own = {&alone, &captures, reading.context};
    Moment moment;
    TemplateSources sources;
    Record named;
    char message[256];
    if (!MomentOfFields(own, 0, &moment, &sources, message, sizeof message) ||
        !RecordInScale(&moment, record->scale, NULL, &named, message, sizeof message) || !record->instant)
        return 0;
    int64_t cut = MicrosPerSecond;
    for (int32_t i = 0; i < moment.fractionDigits; i++)
        cut /= 10;
    return named.labels.inserted == record->labels.inserted &&
           FloorDiv(named.labels.count, cut) == FloorDiv(record->labels.count, cut);
}

static std::string Named(const TemplateReading &reading, size_t token)
{
    const Capture &capture = (*reading.captures)[token];
    std::string text = "{" + std::string(FieldNameText(reading.plan->tokens[token].field)) + "}";
    return capture.present ? text + " " + std::string(capture.text, capture.length) : text + " (empty)";
}

// Every field read must agree with the moment; the message names the one that does not and the
// one that named that part of the moment.
static int32_t Verify(const TemplateReading &reading, const TemplateSources &sources, const Record *record,
                      char *message, size_t size)
{
    const std::vector<ReadToken> &tokens = reading.plan->tokens;
    for (size_t i = 0; i < tokens.size(); i++) {
        const ReadToken &token = tokens[i];
        if ((int32_t)i == sources.instant || token.kind == TokenLiteral || token.kind == TokenAny ||
            token.kind == TokenStation || token.kind == TokenSpan)
            continue;
        int32_t agrees = token.kind == TokenIso || token.kind == TokenSinex
                             ? !(*reading.captures)[i].present || EpochAgrees(reading, i, record)
                             : Agrees(token, (*reading.captures)[i], record);
        if (agrees)
            continue;
        int32_t by = sources.instant >= 0 ? sources.instant
                     : IsClockField(token.field) && sources.clock >= 0 ? sources.clock : sources.date;
        if (by < 0 || (size_t)by == i)
            by = sources.clock >= 0 ? sources.clock : sources.date;
        if (by < 0 || (size_t)by == i)
            snprintf(message, size, "%s disagrees with the other fields", Named(reading, i).c_str());
        else
            snprintf(message, size, "%s and %s disagree", Named(reading, i).c_str(), Named(reading, (size_t)by).c_str());
        return 0;
    }
    return 1;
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
    *file = FileFacts();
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
           Verify(reading, *sources, &record, message, size);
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
        if (Verify(reading, sources, &record, message, size)) {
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
    Moment start;
    if (!good && MomentOfFields(reading, 0, &start, &sources, unused, sizeof unused) && HasClockChecks(plan))
        good = FirstMidnightThatHolds(reading, &start, sources.spanMicros, moment, unused, sizeof unused);
    if (good)
        FileTexts(reading, &moment->file);
    return good;
}

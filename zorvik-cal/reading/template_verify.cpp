// --parse: every field read checked against the moment the template's fields named.
#include "zorvik-cal/reading/template_verify.h"

#include <stdio.h>
#include <string>

#include "zorvik-cal/record/values.h"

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
        return capture.index == WeekdayOfRecord(record);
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
    // Day counts and years with more than six decimals ({jd:.9}), to all of them.
    int32_t ofYear = token.field == FieldDecYear, dayCount = token.field == FieldMjd || token.field == FieldJd;
    int64_t units;
    int32_t decimals;
    if ((ofYear || dayCount) && CaptureUnits(capture, ofYear ? MostYearDecimals : MostDayDecimals, &units, &decimals) &&
        decimals > 6)
        return units == (ofYear ? DecimalYearInDecimals(record, decimals)
                         : token.field == FieldMjd ? MjdInDecimals(record, decimals) : JdInDecimals(record, decimals));
    int64_t magnitude = MagnitudeInMillionths(d);
    // Unix time and GPS seconds of their own width write every decimal the moment has: exactly.
    int32_t exact = (token.field == FieldUnix || token.field == FieldGpsSow) && token.decimals == OwnDecimals;
    int64_t cut = 1;
    for (int32_t i = d.fractionDigits < 6 && !exact ? d.fractionDigits : 6; i < 6; i++)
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
    for (int32_t choice = 0; choice < TemplateChoices && record->instant; choice++) {
        Moment moment;
        TemplateSources sources;
        Record named;
        char message[256];
        if (!MomentOfFields(own, choice, &moment, &sources, message, sizeof message) ||
            !RecordInScale(&moment, record->scale, NULL, reading.context->ut1, &named, message, sizeof message))
            return 0;
        int64_t cut = MicrosPerSecond;
        for (int32_t i = 0; i < moment.fractionDigits; i++)
            cut /= 10;
        if (named.labels.inserted == record->labels.inserted &&
            FloorDiv(named.labels.count, cut) == FloorDiv(record->labels.count, cut))
            return 1;
    }
    return 0;
}

static std::string Named(const TemplateReading &reading, size_t token)
{
    const Capture &capture = (*reading.captures)[token];
    std::string text = std::string("{") + FieldNameText(reading.plan->tokens[token].field) + "}";
    return capture.present ? text + " " + std::string(capture.text, capture.length) : text + " (empty)";
}

// Every field read must agree with the moment; the message names the one that does not and the
// one that named that part of the moment.
int32_t VerifyFields(const TemplateReading &reading, const TemplateSources &sources, const Record *record,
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
            snprintf(message, size, "%s and %s disagree", Named(reading, i).c_str(),
                     Named(reading, (size_t)by).c_str());
        return 0;
    }
    return 1;
}

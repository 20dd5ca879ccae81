// --parse: the span a coarse field leaves open, searched where the scale's clock turns.
#include "zorvik-cal/reading/template_clock_search.h"

#include "calendar/civil.h"
#include "calendar/label_steps.h"
#include "zorvik-cal/reading/template_fields.h"
#include "zorvik-cal/reading/template_search.h"
#include "zorvik-cal/reading/template_verify.h"
#include "zorvik-cal/reading/written_time.h"

int32_t FinerClockHolds(const TemplateReading &reading, const Moment *start, const TemplateSources &sources,
                        Moment *moment, char *message, size_t size)
{
    const InputContext *context = reading.context;
    int32_t sec = FoundToken(reading, FieldSec), sod = FoundToken(reading, FieldSod);
    Record first;
    if (!start->instant || sources.instant < 0 || sources.spanMicros <= 1 || (sec < 0 && sod < 0) ||
        !RecordInScale(start, context->scale, context->leapTable(), context->ut1, &first, message, size))
        return 0;
    const Decimal &clock = CaptureAt(reading, sod >= 0 ? sod : sec).number;
    int64_t written = clock.whole * MicrosPerSecond + SecondFractionMicros(&clock);
    int64_t dayStart = first.labels.count - first.microsOfDay;
    // The clock read in the minute (or day, for seconds of day) of the start, then the next.
    int64_t period = sod >= 0 ? MicrosPerDay : 60 * MicrosPerSecond;
    int64_t base = sod >= 0 ? dayStart : dayStart + (first.hour * 3600 + first.minute * 60) * MicrosPerSecond;
    // A clock at hh:mm:60, or the second after it, may be within an inserted second: that first.
    for (int32_t step = 0; step < 4; step++) {
        int32_t next = step / 2, inserted = step % 2 == 0;
        ScaleLabels labels = {base + next * period + written, inserted};   // 23:59:60 counts as 24:00:00
        Moment candidate;
        Record record;
        TemplateSources all = {-1, -1, -1, 0, 0};
        if (!MomentOfLabels(context, context->scale, labels, &candidate, message, size))
            continue;
        // Every field is checked there, the coarse one too, whose span may reach over an
        // inserted second ({mjd} holds its last millionth through 23:59:60).
        if (PlaceOfInstant(candidate.at) < PlaceOfInstant(start->at))
            continue;
        candidate.fractionDigits = start->fractionDigits;
        if (RecordInScale(&candidate, context->scale, context->leapTable(), context->ut1, &record, message, size) &&
            VerifyFields(reading, all, &record, message, size)) {
            *moment = candidate;
            return 1;
        }
    }
    return 0;
}

// The step of the finest date or clock field the template read, or 0 for none.
static int64_t FinestTurn(const TemplateReading &reading)
{
    static const FieldName seconds[] = {FieldSecond, FieldSec, FieldSod};
    static const FieldName minutes[] = {FieldMinute, FieldQuarter};
    static const FieldName hours[] = {FieldHour, FieldSession};
    static const FieldName days[] = {FieldYear, FieldYy, FieldMonth, FieldDay, FieldDoy, FieldWeekday, FieldWd,
                                     FieldIsoYear, FieldIsoWeek, FieldIsoDay};
    for (FieldName field : seconds) {
        if (FoundToken(reading, field) >= 0)
            return MicrosPerSecond;
    }
    for (FieldName field : minutes) {
        if (FoundToken(reading, field) >= 0)
            return 60 * MicrosPerSecond;
    }
    for (FieldName field : hours) {
        if (FoundToken(reading, field) >= 0)
            return 3600 * MicrosPerSecond;
    }
    for (FieldName field : days) {
        if (FoundToken(reading, field) >= 0)
            return MicrosPerDay;
    }
    return 0;
}

int32_t FirstTurnThatHolds(const TemplateReading &reading, const Moment *start, const TemplateSources &sources,
                           Moment *moment, char *message, size_t size)
{
    const InputContext *context = reading.context;
    int64_t step = FinestTurn(reading);
    Record first;
    if (!start->instant || sources.instant < 0 || sources.spanMicros <= 1 || step == 0 ||
        !RecordInScale(start, context->scale, context->leapTable(), context->ut1, &first, message, size))
        return 0;
    // A span of a few turns is searched turn by turn; one of many (a whole JD beside seconds) is
    // left to the other searches.
    int64_t turns = sources.spanMicros / step + 2;
    if (turns > 64)
        return 0;
    int64_t turn = (FloorDiv(first.labels.count, step) + 1) * step;
    for (int64_t k = 0; k < turns; k++, turn += step) {
        // An inserted second's labels (hh:mm:60, counted as the turn itself) come before the turn.
        for (int32_t inserted = 1; inserted >= 0; inserted--) {
            ScaleLabels labels = {turn, inserted};
            Moment candidate;
            Record record;
            TemplateSources all = {-1, -1, -1, 0, 0};
            if (!MomentOfLabels(context, context->scale, labels, &candidate, message, size) ||
                PlaceOfInstant(candidate.at) < PlaceOfInstant(start->at))
                continue;
            candidate.fractionDigits = start->fractionDigits;
            if (RecordInScale(&candidate, context->scale, context->leapTable(), context->ut1, &record, message,
                              size) &&
                VerifyFields(reading, all, &record, message, size)) {
                *moment = candidate;
                return 1;
            }
        }
    }
    return 0;
}

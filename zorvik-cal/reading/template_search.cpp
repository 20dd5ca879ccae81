// --parse: where the fields hold for more than one moment, the earliest of them.
#include "zorvik-cal/reading/template_search.h"

#include "calendar/astro_scales.h"
#include "calendar/civil.h"
#include "calendar/label_steps.h"
#include "zorvik-cal/reading/parts.h"
#include "zorvik-cal/reading/template_instants.h"
#include "zorvik-cal/reading/template_verify.h"
#include "zorvik-cal/reading/written_time.h"

// Fields whose first moment lies before the calendar (a decimal year in GLONASST, three hours
// ahead of UTC) still name the calendar's first instant when it writes them.
int32_t CalendarStartHolds(const TemplateReading &reading, Moment *moment, char *message, size_t size)
{
    Moment first;
    first.instant = 1;
    first.hasCivil = 0;
    first.mjd = FirstCivilMjd;
    first.fractionDigits = 0;
    first.at = InstantOfUnix(reading.context->leapTable(), ((int64_t)FirstCivilMjd - UnixEpochMjd) * MicrosPerDay);
    Record record;
    TemplateSources sources = {-1, -1, -1, 0, 0};
    const InputContext *context = reading.context;
    if (!RecordInScale(&first, context->scale, context->leapTable(), context->ut1, &record, message, size) ||
        !VerifyFields(reading, sources, &record, message, size))
        return 0;
    *moment = first;
    return 1;
}

// GPS time where there is one (it counts the inserted seconds), POSIX time before 1972.
int64_t MomentPlace(const TemplateReading &reading, const Moment *moment)
{
    Instant at = moment->at;
    const InputContext *context = reading.context;
    if (!moment->instant)
        InstantOfScaleLabels(context->leapTable(), context->ut1, context->scale, LabelsOfDay(moment->mjd, 0), &at);
    return PlaceOfInstant(at);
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

// 1 when a field read names an instant or a time of day.
static int32_t NamesInstantOrClock(const TemplateReading &reading)
{
    static const FieldName fields[] = {FieldUnix, FieldGpsSow, FieldIso, FieldSinex, FieldMjd, FieldJd, FieldDecYear,
                                       FieldHour, FieldSession, FieldMinute, FieldQuarter, FieldSecond, FieldSec,
                                       FieldSod};
    for (FieldName field : fields) {
        if (FoundToken(reading, field) >= 0)
            return 1;
    }
    return 0;
}

int32_t LatestOfGroups(const TemplateReading &reading, int32_t choice, Moment *moment, char *message, size_t size)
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
    int32_t ofInstant = NamesInstantOrClock(reading);
    for (const SourceGroup &listed : groups) {
        // Beside fields of an instant, a GPS week and day are GPS time's date, whatever the scale:
        // they start at its midnight, and the scale's clock fields do not go with them.
        SourceGroup group = listed;
        InputContext inGps = nearOthers;
        int32_t gpsDate = ofInstant && group.fields[0] == FieldGpsWeek && group.withClock && inGps.scale != ScaleGpst;
        if (gpsDate) {
            group.withClock = 0;
            inGps.scale = ScaleGpst;
        }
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
        TemplateReading part = {&alone, &captures, gpsDate ? &inGps : &nearOthers};
        Moment named;
        TemplateSources sources;
        if (!own || !MomentOfFields(part, choice, &named, &sources, message, size))
            continue;
        if (gpsDate && !named.instant) {
            if (InstantOfScaleLabels(inGps.leapTable(), inGps.ut1, ScaleGpst, LabelsOfDay(named.mjd, 0), &named.at) !=
                LabelsGood)
                continue;
            named.instant = 1;
            named.hasCivil = 0;
            named.fractionDigits = 0;
        }
        if (!have || MomentPlace(reading, &named) > MomentPlace(reading, &latest))
            latest = named;
        if (!have) {
            Record day;
            if (RecordInScale(&named, reading.context->scale, NULL, reading.context->ut1, &day, message, size))
                nearOthers.nearMjd = day.mjd;
        }
        have = 1;
    }
    // The decimals its seconds are written with are those of the whole template, not of one group.
    if (have && latest.instant)
        latest.fractionDigits = FractionDigitsRead(reading);
    *moment = latest;
    return have;
}

// With one choice for every group (a Unix time within an inserted second: that second, then the
// one after).
static int32_t LatestSourceOfChoice(const TemplateReading &reading, int32_t choice, Moment *moment, char *message,
                                    size_t size)
{
    Moment latest;
    Record record;
    TemplateSources unnamed = {-1, -1, -1, 0, 0};
    const InputContext *context = reading.context;
    if (!LatestOfGroups(reading, choice, &latest, message, size) ||
        !RecordInScale(&latest, context->scale, context->leapTable(), context->ut1, &record, message, size) ||
        !VerifyFields(reading, unnamed, &record, message, size))
        return 0;
    *moment = latest;
    return 1;
}

int32_t LatestSourceHolds(const TemplateReading &reading, Moment *moment, char *message, size_t size)
{
    int32_t good = LatestSourceOfChoice(reading, 0, moment, message, size);
    char unused[256];
    for (int32_t choice = 1; choice < TemplateChoices; choice++) {
        Moment other;
        if (!LatestSourceOfChoice(reading, choice, &other, unused, sizeof unused))
            continue;
        if (!good || MomentPlace(reading, &other) < MomentPlace(reading, moment))
            *moment = other;
        good = 1;
    }
    return good;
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
int32_t FirstMidnightThatHolds(const TemplateReading &reading, const Moment *start, int64_t spanMicros,
                                      Moment *moment, char *message, size_t size)
{
    const InputContext *context = reading.context;
    const LeapTable *table = context->leapTable();
    Record first;
    if (!RecordInScale(start, context->scale, table, context->ut1, &first, message, size))
        return 0;
    Instant at = start->at;
    if (!start->instant && InstantOfScaleLabels(table, context->ut1, context->scale, first.labels, &at) != LabelsGood)
        return 0;
    if (!at.hasGps)
        return 0;
    ScaleLabels end = first.labels;
    end.count += spanMicros;
    int64_t gps = at.gpsMicros;
    const int64_t bdt = 14 * MicrosPerSecond;
    int64_t candidates[3] = {(FloorDiv(gps, MicrosPerDay) + 1) * MicrosPerDay,
                             (FloorDiv(gps - bdt, MicrosPerDay) + 1) * MicrosPerDay + bdt,
                             InstantOfUnix(table, (FloorDiv(at.unixMicros, MicrosPerDay) + 1) * MicrosPerDay)
                                 .gpsMicros};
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
        if (!RecordInScale(&candidate, context->scale, table, context->ut1, &record, message, size) ||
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

// The start's day moved on by `days`: a date, or an instant at the same clock in the scale (none
// where that day has no such clock, within an inserted second).
static int32_t LaterDay(const TemplateReading &reading, const Moment *start, const Record *first, int32_t days,
                        Moment *later, char *message, size_t size)
{
    *later = *start;
    later->mjd = first->mjd + days;
    later->hasCivil = 0;
    if (!start->instant)
        return 1;
    if (first->leapSecond)
        return 0;
    return MomentOfLabels(reading.context, reading.context->scale, LabelsOfDay(later->mjd, first->microsOfDay), later,
                          message, size);
}

int32_t FirstDayThatHolds(const TemplateReading &reading, const Moment *start, const TemplateSources &sources,
                          Moment *moment, char *message, size_t size)
{
    // Fields of the clock need the whole date, so a span of days is mostly a date's; an instant's
    // where the fields that would give its whole date are empty (GPS weeks before 1980).
    const InputContext *context = reading.context;
    Record first;
    if (!RecordInScale(start, context->scale, context->leapTable(), context->ut1, &first, message, size))
        return 0;
    int32_t days = DaysOfDateSource(reading, sources, &first);
    for (int32_t day = 1; day < days && first.mjd + day <= LastCivilMjd; day++) {
        Moment candidate;
        Record record;
        TemplateSources all = {-1, -1, -1, 0, 0};
        if (!LaterDay(reading, start, &first, day, &candidate, message, size) ||
            !RecordInScale(&candidate, context->scale, context->leapTable(), context->ut1, &record, message, size))
            continue;
        if (VerifyFields(reading, all, &record, message, size)) {
            *moment = candidate;
            return 1;
        }
    }
    return 0;
}

// FROM..TO ranges.  Nothing of a range is kept but its current date or instant: a range of ten
// million lines streams out through its sink as it is made.
#include "zorvik-cal/program/ranges.h"
#include "zorvik-cal/program/scan.h"

#include <stdio.h>
#include <string.h>

#include "calendar/astro_scales.h"
#include "calendar/civil.h"
#include "calendar/cover.h"
#include "calendar/label_steps.h"
#include "zorvik-cal/reading/inputs.h"
#include "zorvik-cal/reading/parts.h"
#include "zorvik-cal/reading/shown_input.h"

// Starts at INT64_MAX so that, without the test hook, MayMakeElement never refuses in practice.
static int64_t elementsLeft = INT64_MAX;   // see LimitRangeElements

void LimitRangeElements(int64_t count)
{
    elementsLeft = count;
}

// 1 while the test hook's count is not used up.
static int32_t MayMakeElement(void)
{
    // Once the count reaches 0 every later range stops at once, since the count is shared by all
    // ranges of the run.
    if (elementsLeft <= 0)
        return 0;
    elementsLeft--;
    return 1;
}

static int32_t IsPathSeparator(char c)
{
    return c == '/' || c == '\\';
}

size_t FindRangeDots(const char *text, size_t length)
{
    // Each ".." found is skipped when a separator stands just before it or just after the pair: in
    // "../data/algo3460.26o" the pair at 0 has '/' at 2 and is passed over.
    for (size_t i = FindPair(text, 0, length, '.'); i < length; i = FindPair(text, i + 1, length, '.')) {
        if (!(i > 0 && IsPathSeparator(text[i - 1])) && !(i + 2 < length && IsPathSeparator(text[i + 2])))
            return i;
    }
    return length;
}

// One end, without the blanks around it; the message names it.
static int32_t ReadEnd(const InputContext *context, const char *s, size_t n, Moment *moment, char *message,
                       size_t size)
{
    // Trailing and then leading blanks and tabs are dropped, so "2026-01-01 .. 2026-01-05" reads
    // both ends.
    while (n > 0 && (s[n - 1] == ' ' || s[n - 1] == '\t'))
        n--;
    while (n > 0 && (s[0] == ' ' || s[0] == '\t')) {
        s++;
        n--;
    }
    // "2026-01-01.." or "..2026-01-05" leave one end empty and end here.
    if (n == 0) {
        snprintf(message, size, "a range is FROM..TO, with both ends");
        return 0;
    }
    char problem[256];   // as much as an input's own message gets
    if (ParseInput(s, n, context, moment, problem, sizeof problem))
        return 1;
    // The end's own text is put before ParseInput's message, so the user sees which end failed.
    snprintf(message, size, "%s: %s", ShownInput(s, n).c_str(), problem);
    return 0;
}

static int32_t DateRange(const RangeRequest *request, const Moment *from, const Moment *to, RangeSink *sink,
                         char *message, size_t size)
{
    // A range of dates takes only whole days: 2d steps by two days, while 12h is refused before
    // any element is made.
    if (request->step->micros % MicrosPerDay != 0) {
        const std::string &step = request->step->text;
        snprintf(message, size, "--step %s does not divide a range of dates into whole days",
                 ShownInput(step.data(), step.size()).c_str());
        return 0;
    }
    if (to->mjd < from->mjd) {
        snprintf(message, size, "the end lies before the start");
        return 0;
    }
    const InputContext *context = request->context;
    // The leap table is fetched only when the dates need TAI-UTC, so a plain range of dates leaves
    // the list unread.
    const LeapTable *table = request->datesNeedTable ? context->leapTable() : NULL;
    int64_t days = request->step->micros / MicrosPerDay;
    int64_t firstMjd = from->mjd;
    // With --cover the first date goes back to the start of the file of length step that holds
    // FROM's 00:00:00.
    if (request->cover) {
        ScaleLabels start;
        CoveringFileStart(LabelsOfDay(from->mjd, 0), request->step->micros, &start);
        int64_t unused;
        firstMjd = MjdOfLabels(start, &unused);
        if (firstMjd < FirstCivilMjd) {
            snprintf(message, size, "the file that holds the start begins before 0001-01-01");
            return 0;
        }
    }
    // Three things stop the loop: passing TO, the test hook's count running out, or the sink
    // refusing; the result is 1 in each case, as the header says.
    for (int64_t mjd = firstMjd; mjd <= to->mjd && MayMakeElement(); mjd += days) {
        Moment day;
        // A date with no civil fields; RecordInScale's result is not checked and its message is
        // thrown away.
        day.instant = 0;
        day.mjd = (int32_t)mjd;
        day.hasCivil = 0;
        Record record;
        char unused[64];
        RecordInScale(&day, context->scale, table, NULL, &record, unused, sizeof unused);
        if (!sink->element(sink->state, &record))
            break;
    }
    return 1;
}

// The labels an end stands for in the scale: an instant's own, a date's 00:00:00.
static int32_t EndLabels(const Moment *end, TimeScale scale, const LeapTable *table, const Ut1Nodes *ut1,
                         ScaleLabels *labels, char *message, size_t size)
{
    Record record;
    if (end->instant) {
        if (!RecordInScale(end, scale, table, ut1, &record, message, size))
            return 0;
        *labels = record.labels;
        return 1;
    }
    *labels = LabelsOfDay(end->mjd, 0);
    Instant at;
    if (InstantOfScaleLabels(table, ut1, scale, *labels, &at) == LabelsNoTaiUtc) {
        snprintf(message, size, "no %s before 1972: TAI-UTC begins on 1972-01-01", ScaleName(scale));
        return 0;
    }
    // 0001-01-01T00:00:00 GLONASST is three hours before the calendar begins in UTC.
    char problem[64];
    // A date can be inside the calendar while its midnight in a scale is not, so the instant is
    // checked apart from the date.
    if (!InstantInRange(at.unixMicros, problem, sizeof problem)) {
        CivilDate day = CivilOfMjd(end->mjd);
        snprintf(message, size, "%04d-%02d-%02dT00:00:00 %s: %s", (int)day.year, (int)day.month, (int)day.day,
                 ScaleName(scale), problem);
        return 0;
    }
    return 1;
}

// --cover: the start of the file that holds first, which must be an instant of the calendar too.
static int32_t CoveringStart(const RangeRequest *request, const LeapTable *table, ScaleLabels *first, char *message,
                             size_t size)
{
    ScaleLabels start;
    // first is replaced only when the file's start passes both checks; on failure it is left as it
    // was.
    CoveringFileStart(*first, request->step->micros, &start);
    Instant at;
    char problem[64];
    if (InstantOfScaleLabels(table, request->context->ut1, request->context->scale, start, &at) == LabelsNoTaiUtc) {
        snprintf(message, size, "the file that holds the start begins before 1972, where %s has no time "
                                "(TAI-UTC begins on 1972-01-01)", ScaleName(request->context->scale));
        return 0;
    }
    if (!InstantInRange(at.unixMicros, problem, sizeof problem)) {
        snprintf(message, size, "the file that holds the start begins %s", problem);
        return 0;
    }
    *first = start;
    return 1;
}

// The date fields are filled, and handed to the sink, once a day.
static int32_t InstantRange(const RangeRequest *request, const Moment *from, const Moment *to, RangeSink *sink,
                            char *message, size_t size)
{
    const InputContext *context = request->context;
    const LeapTable *table = context->leapTable();
    ScaleLabels first, last;
    if (!EndLabels(from, context->scale, table, context->ut1, &first, message, size) ||
        !EndLabels(to, context->scale, table, context->ut1, &last, message, size))
        return 0;
    // Both ends are compared as labels of the same scale, so a date beside an instant compares at
    // its 00:00:00.
    if (CompareLabels(last, first) < 0) {
        snprintf(message, size, "the end lies before the start");
        return 0;
    }
    if (request->cover && !CoveringStart(request, table, &first, message, size))
        return 0;
    Record record;
    record.instant = 1;
    record.scale = context->scale;
    // The records show as many decimals as the end written with the most; a date end counts as 0.
    record.fractionDigits = from->instant ? from->fractionDigits : 0;
    if (to->instant && to->fractionDigits > record.fractionDigits)
        record.fractionDigits = to->fractionDigits;
    // One day before the calendar, so the first element always starts a new day and calls newDay.
    int32_t day = FirstCivilMjd - 1;
    int64_t dayStart = 0, dayEnd = 0;   // the counts of the labels of that day, inserted second aside
    LabelSteps steps;
    StartLabelSteps(&steps, table, context->scale, request->step->micros, first);
    for (ScaleLabels at = first; CompareLabels(at, last) <= 0 && MayMakeElement(); at = NextLabelStep(&steps, at)) {
        // A label inside the current day gets its time of day by subtraction, without MjdOfLabels;
        // an inserted second, or a label outside [dayStart, dayEnd), takes the slow path.
        int64_t microsOfDay = at.count - dayStart;
        // Example: at a 30 s step a day holds 2880 elements, and only the first of them calls
        // MjdOfLabels and fills the date fields.
        if (at.inserted || at.count < dayStart || at.count >= dayEnd) {
            int32_t mjd = MjdOfLabels(at, &microsOfDay);
            if (mjd != day) {
                day = mjd;
                dayStart = LabelsOfDay(mjd, 0).count;
                dayEnd = dayStart + MicrosPerDay;
                FillDateFields(&record, mjd, NULL);
                sink->newDay(sink->state, &record);
            }
        }
        FillClockFields(&record, at, microsOfDay);
        // Without needsInstant only the clock labels change from element to element, and the
        // weeks, Unix time and TAI-UTC of the last fill stay as they were.
        if (request->needsInstant) {
            Instant instant;
            InstantOfScaleLabels(table, context->ut1, context->scale, at, &instant);
            FillInstantFields(&record, &instant, context->ut1);
        }
        if (!sink->element(sink->state, &record))
            break;
    }
    return 1;
}

int32_t ExpandRange(const RangeRequest *request, const char *text, size_t length, size_t dots, RangeSink *sink,
                    char *message, size_t size)
{
    Moment from, to;
    // The ends lie on either side of the two dots: text[0 .. dots) and text[dots + 2 .. length).
    if (!ReadEnd(request->context, text, dots, &from, message, size) ||
        !ReadEnd(request->context, text + dots + 2, length - dots - 2, &to, message, size))
        return 0;
    int64_t step = request->step->micros;
    // A file length above a day must be whole weeks for --cover: 7d and 14d pass, 2d is refused;
    // any step up to a day is allowed.
    if (request->cover && step > MicrosPerDay && step % MicrosPerWeek != 0) {
        const std::string &text = request->step->text;
        snprintf(message, size, "--cover: files of --step %s do not tile the calendar: steps up to a day, or whole "
                                "weeks", ShownInput(text.data(), text.size()).c_str());
        return 0;
    }
    // Only two dates make a range of dates; a date with an instant, or two instants, make a range
    // of instants.
    if (!from.instant && !to.instant)
        return DateRange(request, &from, &to, sink, message, size);
    return InstantRange(request, &from, &to, sink, message, size);
}

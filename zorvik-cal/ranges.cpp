// FROM..TO ranges.  Nothing of a range is kept but its current date or instant: a range of ten
// million lines streams out through the output buffer as it is made.
#include "zorvik-cal/ranges.h"

#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include "calendar/civil.h"
#include "calendar/label_steps.h"
#include "zorvik-cal/input_parts.h"
#include "zorvik-cal/texts.h"

enum { MessageSize = 512 };

// Shared by every range of the run, so a limit counts the elements of all of them together.
// INT64_MAX cannot run out in practice.
static int64_t elementsLeft = INT64_MAX;   // see LimitRangeElements

void LimitRangeElements(int64_t count)
{
    elementsLeft = count;
}

// 1 while the range may write another element: its output has not failed, and the test hook's
// count is not used up.
static int32_t MayWriteElement(const Conversion *conversion)
{
    // The count falls only when an element is allowed. A range that ends on its own leaves it
    // untouched, because the loops test their bound first.
    if (conversion->out->failed || elementsLeft <= 0)
        return 0;
    elementsLeft--;
    return 1;
}

// Most inputs have no point at all, which memchr tells fastest.
size_t FindRangeDots(const char *text, size_t length)
{
    const char *end = text + length;
    // Each dot that memchr finds is tested for a second one after it. In "a.b..c" the lone dot at
    // 1 is passed over and 3 is returned. A dot in the last byte moves s to end, where memchr
    // searches nothing.
    for (const char *s = text; (s = (const char *)memchr(s, '.', (size_t)(end - s))) != NULL; s++) {
        if (s + 1 < end && s[1] == '.')
            return (size_t)(s - text);
    }
    return length;
}

// One end, without the blanks around it; the message names it.
static int32_t ReadEnd(const Conversion *conversion, const char *s, size_t n, Moment *moment, char *message,
                       size_t size)
{
    // Trims spaces and tabs from both ends, so "2024-01-01 .. 2024-02-01" reads like
    // "2024-01-01..2024-02-01". An end that was nothing but blanks is refused.
    while (n > 0 && (s[n - 1] == ' ' || s[n - 1] == '\t'))
        n--;
    while (n > 0 && (s[0] == ' ' || s[0] == '\t')) {
        s++;
        n--;
    }
    if (n == 0) {
        snprintf(message, size, "a range is FROM..TO, with both ends");
        return 0;
    }
    char problem[MessageSize / 2];   // as much as ConvertInput gives an input's message
    if (ParseInput(s, n, &conversion->context, moment, problem, sizeof problem))
        return 1;
    // The failing end is quoted on its own, not the whole range, so the message says which side is
    // wrong.
    snprintf(message, size, "%s: %s", ShownInput(s, n).c_str(), problem);
    return 0;
}

static void DateRange(Conversion *conversion, const Moment *from, const Moment *to, const char *text,
                      size_t length, const char *kind, int64_t number)
{
    char message[MessageSize];
    // A step of 36 hours, for instance, leaves a remainder and is refused, since dates can only
    // move by whole days.
    if (conversion->step.micros % MicrosPerDay != 0) {
        const std::string &step = conversion->step.text;
        snprintf(message, sizeof message, "--step %s does not divide a range of dates into whole days",
                 ShownInput(step.data(), step.size()).c_str());
        WriteFailure(conversion, text, length, kind, number, message);
        return;
    }
    if (to->mjd < from->mjd) {
        WriteFailure(conversion, text, length, kind, number, "the end lies before the start");
        return;
    }
    const InputContext *context = &conversion->context;
    // The leap-second table is asked for only when the conversion's date records need it.
    const LeapTable *table = conversion->datesNeedTable ? context->leapTable() : NULL;
    int64_t days = conversion->step.micros / MicrosPerDay;
    // mjd is int64_t, so adding the step after the last date cannot overflow. For example,
    // 2024-01-01..2024-01-05 with a 2-day step gives the 1st, 3rd and 5th, and equal ends give one
    // date.
    for (int64_t mjd = from->mjd; mjd <= to->mjd && MayWriteElement(conversion); mjd += days) {
        Moment day;
        day.instant = 0;
        day.mjd = (int32_t)mjd;
        day.hasCivil = 0;
        Record record;
        RecordInScale(&day, context->scale, table, &record, message, sizeof message);
        char input[FieldTextSize];
        WriteRecord(conversion, input, WriteDate(input, &record), &record);
    }
}

// The labels an end stands for in the scale: an instant's own, a date's 00:00:00.
static int32_t EndLabels(const Moment *end, TimeScale scale, const LeapTable *table, ScaleLabels *labels,
                         char *message, size_t size)
{
    Record record;
    if (end->instant) {
        if (!RecordInScale(end, scale, table, &record, message, size))
            return 0;
        *labels = record.labels;
        return 1;
    }
    *labels = LabelsOfDay(end->mjd, 0);
    Instant at;
    // Only the midnight's instant is wanted here, so the labels are converted just to learn
    // whether it exists and lies in range.
    if (InstantOfLabels(table, scale, *labels, &at) == LabelsNoTaiUtc) {
        snprintf(message, size, "no %s before 1972: TAI-UTC begins on 1972-01-01", ScaleName(scale));
        return 0;
    }
    // 0001-01-01T00:00:00 GLONASST is three hours before the calendar begins in UTC.
    char problem[64];
    if (!InstantInRange(at.unixMicros, problem, sizeof problem)) {
        CivilDate day = CivilOfMjd(end->mjd);
        snprintf(message, size, "%04d-%02d-%02dT00:00:00 %s: %s", (int)day.year, (int)day.month, (int)day.day,
                 ScaleName(scale), problem);
        return 0;
    }
    return 1;
}

// The element as an input would name it: its ISO 8601 text, with the scale when not UTC.
static size_t ElementText(char *text, const Record *record)
{
    size_t n = WriteIso(text, record);
    // The scale name is added so that each element, read back as an input, names the same instant.
    if (record->scale != ScaleUtc)
        n += (size_t)snprintf(text + n, FieldTextSize - n, " %s", ScaleName(record->scale));
    return n;
}

// The date fields are filled, and written into the template, once a day.
static void InstantRange(Conversion *conversion, const Moment *from, const Moment *to, const char *text,
                         size_t length, const char *kind, int64_t number)
{
    char message[MessageSize];
    const InputContext *context = &conversion->context;
    const LeapTable *table = context->leapTable();
    ScaleLabels first, last;
    if (!EndLabels(from, context->scale, table, &first, message, sizeof message) ||
        !EndLabels(to, context->scale, table, &last, message, sizeof message)) {
        WriteFailure(conversion, text, length, kind, number, message);
        return;
    }
    // The ends are compared as labels of the scale, the same values the loop steps over.
    if (CompareLabels(last, first) < 0) {
        WriteFailure(conversion, text, length, kind, number, "the end lies before the start");
        return;
    }
    int32_t templated = conversion->form == OutputTemplate;
    // A template that prints no instant field lets the loop skip InstantOfLabels on each element.
    int32_t needsInstant = !templated || TemplateNeedsInstant(conversion->compiled);
    Record record;
    record.instant = 1;
    record.scale = context->scale;
    // The element records take the larger number of decimals of the two ends that are instants; a
    // date end contributes none.
    record.fractionDigits = from->instant ? from->fractionDigits : 0;
    if (to->instant && to->fractionDigits > record.fractionDigits)
        record.fractionDigits = to->fractionDigits;
    FormatTemplate dayTemplate;
    // day starts below every real day, and dayStart and dayEnd are both 0, so the first element
    // always fails the test below and fills the date fields.
    int32_t day = FirstCivilMjd - 1;
    int64_t dayStart = 0, dayEnd = 0;   // the counts of the labels of that day, inserted second aside
    LabelSteps steps;
    StartLabelSteps(&steps, table, context->scale, conversion->step.micros, first);
    for (ScaleLabels at = first; CompareLabels(at, last) <= 0 && MayWriteElement(conversion);
         at = NextLabelStep(&steps, at)) {
        int64_t microsOfDay = at.count - dayStart;
        // Fast path: an ordinary label inside the current day gets its time of day by a
        // subtraction. An inserted second, which belongs to the day it ends, always goes through
        // MjdOfLabels.
        if (at.inserted || at.count < dayStart || at.count >= dayEnd) {
            int32_t mjd = MjdOfLabels(at, &microsOfDay);
            if (mjd != day) {
                day = mjd;
                dayStart = LabelsOfDay(mjd, 0).count;
                dayEnd = dayStart + MicrosPerDay;
                // The date fields and the day's specialised template change only when the day
                // changes, not for every element of a fine step.
                FillDateFields(&record, mjd, NULL);
                if (templated)
                    SpecialiseTemplateForDay(conversion->compiled, &record, &dayTemplate);
            }
        }
        FillClockFields(&record, at, microsOfDay);
        if (needsInstant) {
            Instant instant;
            InstantOfLabels(table, context->scale, at, &instant);
            FillInstantFields(&record, &instant);
        }
        if (templated) {
            WriteTemplateLine(conversion->out, dayTemplate, &record);
            // This line bypasses WriteRecord, so it counts itself.
            conversion->written++;
        } else {
            char input[FieldTextSize];
            WriteRecord(conversion, input, ElementText(input, &record), &record);
        }
    }
}

void ConvertRange(Conversion *conversion, const char *text, size_t length, size_t dots, const char *kind,
                  int64_t number)
{
    char message[MessageSize];
    // Counted before any check, so a range that fails still counts as one.
    conversion->ranges++;
    // A bad --step is reported on every range line, since each is its own input with its own
    // failure.
    if (!conversion->step.good) {
        const std::string &step = conversion->step.text;
        snprintf(message, sizeof message, "--step %s: %s", ShownInput(step.data(), step.size()).c_str(),
                 conversion->step.problem.c_str());
        WriteFailure(conversion, text, length, kind, number, message);
        return;
    }
    Moment from, to;
    // The ends are text[0 .. dots) and text[dots + 2 .. length), either side of the two dots.
    if (!ReadEnd(conversion, text, dots, &from, message, sizeof message) ||
        !ReadEnd(conversion, text + dots + 2, length - dots - 2, &to, message, sizeof message)) {
        WriteFailure(conversion, text, length, kind, number, message);
        return;
    }
    // Only two dates make a date range; one instant at either end makes the whole range one of
    // instants.
    if (!from.instant && !to.instant)
        DateRange(conversion, &from, &to, text, length, kind, number);
    else
        InstantRange(conversion, &from, &to, text, length, kind, number);
}

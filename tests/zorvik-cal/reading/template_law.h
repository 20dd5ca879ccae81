// The law of --parse, checked for one instant and one template: reading what --format wrote gives
// the instant cut to what the template can say.  That is: it reads back, what it reads writes the
// same text, it is not after the instant, and the microsecond before it (the day before a date)
// writes another text.  Shared by the property test and the fuzz target.
#ifndef ZORVIK_TESTS_ZORVIK_CAL_READING_TEMPLATE_LAW_H
#define ZORVIK_TESTS_ZORVIK_CAL_READING_TEMPLATE_LAW_H

#include <string>

#include "calendar/civil.h"
#include "calendar/label_steps.h"
#include "calendar/weeks.h"
#include "zorvik-cal/reading/template_reader.h"
#include "zorvik-cal/writing/format_template.h"

inline std::string LawText(const FormatTemplate &compiled, const Record *record)
{
    static OutBuffer out;
    OutOpen(&out, NULL);
    WriteTemplateLine(&out, compiled, record);
    return std::string(out.data, out.used - 1);
}

// "" when the law holds (or the instant has no labels in the context's scale, or the fields that
// would name it are empty), else what broke it.
inline std::string LawBreak(const FormatTemplate &compiled, const ReadPlan &plan, const Moment &instant,
                            const InputContext &context)
{
    const LeapTable *table = context.leapTable();
    TimeScale scale = context.scale;
    char message[256];
    Record shown;
    if (!RecordInScale(&instant, scale, table, context.ut1, &shown, message, sizeof message))
        return "";
    // Two-digit years say 1980 to 2079 only, and 10-bit GPS weeks the 1024 weeks around --near.
    if (TemplateUsesField(compiled, FieldYy) && (shown.year < 1980 || shown.year > 2079))
        return "";
    int32_t nearWeek = FullGpsWeekOfMjd(context.nearMjd);
    if (TemplateUsesField(compiled, FieldGpsWeek10) &&
        (shown.gpsWeek < nearWeek - 511 || shown.gpsWeek > nearWeek + 511))
        return "";
    std::string text = LawText(compiled, &shown);
    Moment read;
    Record back;
    if (!ReadThroughTemplate(plan, text.data(), text.size(), &context, &read, message, sizeof message)) {
        // Where the fields that would name it are empty (GPS weeks before 1980), the template says
        // nothing of the instant.
        if (std::string(message) == "no field of the template gives a date here")
            return "";
        return "'" + text + "' does not read back: " + message;
    }
    if (!RecordInScale(&read, scale, table, context.ut1, &back, message, sizeof message))
        return "'" + text + "' reads as a moment without labels: " + message;
    if (LawText(compiled, &back) != text)
        return "'" + text + "' reads back as '" + LawText(compiled, &back) + "'";
    ScaleLabels start = read.instant ? back.labels : LabelsOfDay(read.mjd, 0);
    if (CompareLabels(start, shown.labels) > 0)
        return "'" + text + "' reads as a moment after the instant (labels " + std::to_string(start.count) + "/" +
               std::to_string(start.inserted) + " after " + std::to_string(shown.labels.count) + "/" +
               std::to_string(shown.labels.inserted) + ")";
    Moment before = read;
    if (read.instant) {
        before.at = read.at.hasGps ? InstantOfGps(table, read.at.gpsMicros - 1)
                                   : InstantOfUnix(table, read.at.unixMicros - 1);
    } else {
        before.mjd = read.mjd - 1;
        before.hasCivil = 0;
    }
    // Only moments of the calendar count: its first instant is the earliest there is.
    int64_t firstMicros = ((int64_t)FirstCivilMjd - UnixEpochMjd) * MicrosPerDay;
    Record earlier;
    if ((read.instant ? before.at.unixMicros >= firstMicros : before.mjd >= FirstCivilMjd) &&
        RecordInScale(&before, scale, table, context.ut1, &earlier, message, sizeof message) &&
        LawText(compiled, &earlier) == text)
        return "'" + text + "' reads as a moment later than the first that writes it";
    return "";
}

#endif

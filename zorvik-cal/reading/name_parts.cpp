// The parts GNSS file names are read from.
#include "zorvik-cal/reading/name_parts.h"

#include <stdio.h>
#include <string.h>

#include "calendar/civil.h"
#include "calendar/file_names.h"
#include "zorvik-cal/reading/parts.h"
#include "zorvik-cal/reading/written_time.h"

// Writes the problem after the convention's title and returns 0, so a caller can return its result
// directly.
int32_t NameFail(char *message, size_t size, FileConvention convention, const char *problem)
{
    snprintf(message, size, "%s: %s", ConventionTitle(convention), problem);
    return 0;
}

// Checks the year, then the day of year against that year's length, then the hour and the minute,
// and only then turns the clock into labels. For example, 2024 day 366 passes, while 2023 day 366
// gives "day 366, but 2023 has 365 days".
int32_t StartInstant(FileConvention convention, const NameStart *start, const InputContext *context,
                     Moment *moment, char *message, size_t size)
{
    const char *title = ConventionTitle(convention);
    char problem[128];
    int32_t mjd;
    // CheckYear writes into the local buffer so that NameFail can put the convention's title
    // before its text.
    if (!CheckYear(start->year, problem, sizeof problem))
        return NameFail(message, size, convention, problem);
    if (start->doy < 1 || start->doy > DaysInCivilYear((int32_t)start->year)) {
        snprintf(message, size, "%s: day %03d, but %04d has %d days", title, (int)start->doy,
                 (int)start->year, (int)DaysInCivilYear((int32_t)start->year));
        return 0;
    }
    if (start->hour > 23) {
        snprintf(message, size, "%s: hour %02d (hours are 00 to 23)", title, (int)start->hour);
        return 0;
    }
    if (start->minute > 59) {
        snprintf(message, size, "%s: minute %02d (minutes are 00 to 59)", title, (int)start->minute);
        return 0;
    }
    // The clock is checked: only the scale may have no labels for it (GPST before 1972).
    mjd = MjdOfYearDay((int32_t)start->year, (int32_t)start->doy);
    // The labels are the day's MJD and the microseconds since its midnight: 13:45 is (13 * 3600 +
    // 45 * 60) = 49500 seconds.
    ScaleLabels labels = LabelsOfDay(mjd, (start->hour * 3600 + start->minute * 60) * MicrosPerSecond);
    if (!MomentOfLabels(context, context->scale, labels, moment, problem, sizeof problem))
        return NameFail(message, size, convention, problem);
    // These fields are only written after MomentOfLabels succeeds.
    moment->mjd = mjd;
    moment->hasCivil = 1;
    moment->civil = CivilOfYearDay((int32_t)start->year, (int32_t)start->doy);
    // Names write whole minutes, so the moment has no fraction digits.
    moment->fractionDigits = 0;
    return 1;
}

int32_t PeriodFail(FileConvention convention, const char *s, char *message, size_t size)
{
    // %.3s prints only the three characters of the period, not the rest of the name after it.
    snprintf(message, size, "%s: the period %.3s is not two digits and M, H, D, Y or U, like 01D",
             ConventionTitle(convention), s);
    return 0;
}

int32_t SamplingFail(FileConvention convention, const char *s, char *message, size_t size)
{
    snprintf(message, size, "%s: the sampling %.3s is not two digits and C, Z, S, M, H, D or U, like 30S",
             ConventionTitle(convention), s);
    return 0;
}

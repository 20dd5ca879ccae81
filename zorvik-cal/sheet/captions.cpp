// The words on the sheet around the months.
#include "zorvik-cal/sheet/captions.h"

#include <stdio.h>

#include "calendar/civil.h"
#include "calendar/weeks.h"
#include "zorvik-cal/record/record.h"

static const char EnDash[] = "\xE2\x80\x93";

// "6 January 1980"
static std::string LongDate(int32_t mjd)
{
    CivilDate date = CivilOfMjd(mjd);
    // MonthNames is indexed from 0, hence month - 1.
    return std::to_string(date.day) + " " + MonthNames[date.month - 1] + " " + std::to_string(date.year);
}

static std::string WeekOrNone(const char *system, int32_t week)
{
    // A negative week means the date falls before that system's epoch, for example "no BeiDou week
    // yet".
    return week < 0 ? std::string("no ") + system + " week yet" : std::string(system) + " week " + std::to_string(week);
}

std::string SheetTitle(int32_t year)
{
    char text[32];
    // %04d pads the year to four digits, so 987 gives "GNSS calendar 0987".
    snprintf(text, sizeof text, "GNSS calendar %04d", (int)year);
    return text;
}

std::vector<std::string> SheetWeekLines(int32_t year)
{
    int32_t january1 = MjdOfCivil(year, 1, 1);
    int32_t first = FullGpsWeekOfMjd(january1);
    int32_t last = FullGpsWeekOfMjd(MjdOfCivil(year, 12, 31));
    // A year whose 31 December is still before GPS week 0 gets this single line instead of the
    // range and the 1 January line.
    if (last < 0)
        return {"No GPS weeks before " + LongDate(GpsWeekZeroMjd) + ": the GPS week column stays empty"};
    // The first week is held at 0 for the year in which GPS weeks begin; the 10-bit weeks are the
    // full ones mod 1024, so weeks 2190–2242 show as 142–194.
    std::string range = "GPS weeks " + std::to_string(first < 0 ? 0 : first) + EnDash + std::to_string(last) +
                        " (10-bit " + std::to_string((first < 0 ? 0 : first) % 1024) + EnDash +
                        std::to_string(last % 1024) + ")";
    if (first < 0)
        range += ", from " + LongDate(GpsWeekZeroMjd);
    return {range, "1 January " + std::to_string(year) + ": " + WeekOrNone("GPS", first) + ", " +
                       WeekOrNone("Galileo", GalileoWeekOfMjd(january1)) + ", " +
                       WeekOrNone("BeiDou", BeiDouWeekOfMjd(january1))};
}

std::vector<std::string> SheetKeyLines(void)
{
    return {"Each day: day of month, day of year, MJD below", "Each row: full GPS week, 10-bit week below"};
}

std::string SheetLeapLine(const LeapTable *table, int32_t year)
{
    int64_t january1 = UnixSecondsOfMjd(MjdOfCivil(year, 1, 1));
    // The next 1 January lies 365 or 366 days later, for example 366 × 86400 = 31,622,400 seconds
    // on.
    int64_t nextJanuary1 = january1 + (int64_t)DaysInCivilYear(year) * 86400;
    std::string on = "TAI-UTC on 1 January " + std::to_string(year);
    int32_t taiMinusUtc = TaiMinusUtcAt(table, january1);
    if (taiMinusUtc < 0)   // a table read has at least one entry
        return "No TAI-UTC before " + LongDate(MjdOfUnixSeconds(table->entries[0].utcUnix));
    std::string expiry = LongDate(MjdOfUnixSeconds(table->expiresUnix));
    if (january1 >= table->expiresUnix)
        return on + ": not known; the leap-second list in use ends on " + expiry + " at " +
               std::to_string(taiMinusUtc) + " s";
    std::string line = on + ": " + std::to_string(taiMinusUtc) + " s";
    // A table that expires before the next 1 January still gives a value for this one, and the
    // line adds a warning.
    if (table->expiresUnix < nextJanuary1)
        line += "; the leap-second list in use expires on " + expiry;
    return line;
}

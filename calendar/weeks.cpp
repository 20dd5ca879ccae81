// Week numbers of a day.
#include "calendar/weeks.h"

#include "calendar/civil.h"

static int32_t WeeksSince(int32_t mjd, int32_t weekZeroMjd)
{
    return mjd < weekZeroMjd ? -1 : (mjd - weekZeroMjd) / 7;
}

// ISO weeks start on Monday and week 1 is the one holding the year's first Thursday, so a day
// belongs to the ISO year of the Thursday of its week, and that Thursday's day of year d (counted
// in its own year) gives the week (d - 1) / 7 + 1.  0001-01-01 is a Monday and 9999-12-31 a
// Friday: the Thursday never leaves the years 1 ... 9999.
IsoWeekDate IsoWeekOfYearDay(int32_t year, int32_t doy, int32_t weekday)
{
    IsoWeekDate iso;
    iso.day = weekday == 0 ? 7 : weekday;
    iso.year = year;
    int32_t thursday = doy - iso.day + 4;
    if (thursday < 1) {
        iso.year = year - 1;
        thursday += DaysInCivilYear(iso.year);
    } else if (thursday > DaysInCivilYear(year)) {
        thursday -= DaysInCivilYear(year);
        iso.year = year + 1;
    }
    iso.week = (thursday - 1) / 7 + 1;
    return iso;
}

// Week 1 starts on the Monday on or before 4 January.  A year has 53 weeks when its 28 December,
// which always lies in its last week, is in week 53.
static int32_t IsoWeekOneMonday(int32_t isoYear)
{
    int32_t jan4 = MjdOfCivil(isoYear, 1, 4);
    return jan4 - (WeekdayOfMjd(jan4) + 6) % 7;
}

int32_t IsoWeeksInYear(int32_t isoYear)
{
    int32_t dec28 = MjdOfCivil(isoYear, 12, 28);
    return (dec28 - IsoWeekOneMonday(isoYear)) / 7 + 1;
}

int32_t MjdOfIsoWeekDate(int32_t isoYear, int32_t week, int32_t day)
{
    return IsoWeekOneMonday(isoYear) + (week - 1) * 7 + day - 1;
}

int32_t FullGpsWeekOfMjd(int32_t mjd)
{
    return WeeksSince(mjd, GpsWeekZeroMjd);
}

int32_t GalileoWeekOfMjd(int32_t mjd)
{
    return WeeksSince(mjd, GalileoWeekZeroMjd);
}

int32_t BeiDouWeekOfMjd(int32_t mjd)
{
    return WeeksSince(mjd, BeiDouWeekZeroMjd);
}

int32_t GpsDayOfMjd(int32_t mjd)
{
    return mjd < GpsWeekZeroMjd ? -1 : (mjd - GpsWeekZeroMjd) % 7;
}

DayWeeks WeeksOfMjd(int32_t mjd)
{
    if (mjd < GpsWeekZeroMjd)
        return DayWeeks{-1, -1, -1, -1};
    uint32_t days = (uint32_t)(mjd - GpsWeekZeroMjd);
    int32_t week = (int32_t)(days / 7);
    return DayWeeks{week, (int32_t)(days % 7), week >= GalileoWeekZeroGpsWeek ? week - GalileoWeekZeroGpsWeek : -1,
                    week >= BeiDouWeekZeroGpsWeek ? week - BeiDouWeekZeroGpsWeek : -1};
}

// Candidates lie 1024 weeks = 7168 days apart; adding half that before the division rounds the
// distance to the nearest candidate, a tie upwards, that is to the later one.
int32_t NearestFullGpsWeek(int32_t week10, int32_t day, int32_t nearMjd)
{
    int32_t firstMjd = GpsWeekZeroMjd + week10 * 7 + day;
    int32_t distance = nearMjd - firstMjd;
    int32_t rollovers = distance < 0 ? 0 : (distance + 3584) / 7168;
    return week10 + rollovers * 1024;
}

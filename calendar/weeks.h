// Week numbers of a day: ISO 8601, and full GPS, Galileo and BeiDou weeks.
#ifndef ZORVIK_CALENDAR_WEEKS_H
#define ZORVIK_CALENDAR_WEEKS_H

#include <stdint.h>

// First days of week 0: Sunday 1980-01-06 (GPS), 1999-08-22 (Galileo, with GPS week 1024),
// 2006-01-01 (BeiDou, with GPS week 1356).
enum { GpsWeekZeroMjd = 44244, GalileoWeekZeroMjd = 51412, BeiDouWeekZeroMjd = 53736 };
enum { SecondsPerWeek = 604800 };

struct IsoWeekDate {
    int32_t year;
    int32_t week;  // 1 ... 53
    int32_t day;   // 1 = Monday ... 7 = Sunday
};

// From the year (1 ... 9999), day of year and weekday (0 = Sunday) of a day.
IsoWeekDate IsoWeekOfYearDay(int32_t year, int32_t doy, int32_t weekday);

// 52 or 53: the ISO weeks of an ISO year (1 ... 9999).
int32_t IsoWeeksInYear(int32_t isoYear);
// The MJD of an ISO week date; the caller checks week and day (1 ... 7) first.
int32_t MjdOfIsoWeekDate(int32_t isoYear, int32_t week, int32_t day);

// Whole weeks since the system's week 0, or -1 for a day before it.
int32_t FullGpsWeekOfMjd(int32_t mjd);
int32_t GalileoWeekOfMjd(int32_t mjd);
int32_t BeiDouWeekOfMjd(int32_t mjd);
// 0 = Sunday ... 6, or -1 before GPS week 0.
int32_t GpsDayOfMjd(int32_t mjd);

// The weeks of the other systems start on GPS weeks: Galileo's week 0 is GPS week 1024, BeiDou's
// GPS week 1356.
enum { GalileoWeekZeroGpsWeek = 1024, BeiDouWeekZeroGpsWeek = 1356 };
static_assert(GalileoWeekZeroMjd == GpsWeekZeroMjd + 7 * GalileoWeekZeroGpsWeek, "Galileo starts a GPS week");
static_assert(BeiDouWeekZeroMjd == GpsWeekZeroMjd + 7 * BeiDouWeekZeroGpsWeek, "BeiDou starts a GPS week");

// All the weeks of a day and its GPS day, from one division: what the four functions above give.
struct DayWeeks {
    int32_t gpsWeek, gpsDay, galileoWeek, beiDouWeek;
};
DayWeeks WeeksOfMjd(int32_t mjd);

// The full GPS week that a 10-bit week stands for: of week10, week10 + 1024, week10 + 2048, ...,
// the one whose day `day` is nearest nearMjd, the later one on a tie.
int32_t NearestFullGpsWeek(int32_t week10, int32_t day, int32_t nearMjd);

#endif

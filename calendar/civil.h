// Proleptic Gregorian dates from 0001-01-01 to 9999-12-31 and their day numbers (MJD).
// No Julian-calendar switch in 1582: the Gregorian rules run back to year 1.
#ifndef ZORVIK_CALENDAR_CIVIL_H
#define ZORVIK_CALENDAR_CIVIL_H

#include <stdint.h>

// MJD of 0001-01-01 and of 9999-12-31.
enum { FirstCivilMjd = -678575, LastCivilMjd = 2973483 };
// MJD of 1970-01-01, day 0 of the POSIX count of seconds.
enum { UnixEpochMjd = 40587 };

struct CivilDate {
    int32_t year;
    int32_t month;
    int32_t day;
};

int32_t IsGregorianLeapYear(int32_t year);
int32_t DaysInCivilMonth(int32_t year, int32_t month);
int32_t DaysInCivilYear(int32_t year);

// The callers check the date first (year 1 ... 9999, month 1 ... 12, day within the month).
int32_t MjdOfCivil(int32_t year, int32_t month, int32_t day);
// The caller keeps mjd within FirstCivilMjd ... LastCivilMjd.
CivilDate CivilOfMjd(int32_t mjd);

// 1 ... 366, and back (the caller checks the year, 1 ... 9999, and doy against DaysInCivilYear).
int32_t DayOfYearOfCivil(int32_t year, int32_t month, int32_t day);
int32_t DayOfYearOfMjd(int32_t mjd);
int32_t MjdOfYearDay(int32_t year, int32_t doy);
// The month and day of a day of year (checked by the caller), without the day count's divisions.
CivilDate CivilOfYearDay(int32_t year, int32_t doy);

// 0 = Sunday ... 6 = Saturday, for any MJD.
int32_t WeekdayOfMjd(int32_t mjd);

// The MJD of the UTC day that holds a POSIX count of seconds, and the count at 00:00:00 of a day.
int32_t MjdOfUnixSeconds(int64_t seconds);
int64_t UnixSecondsOfMjd(int32_t mjd);

// The year of firstYear ... firstYear + 99 that ends in the two digits yy (0 ... 99): RINEX
// counts from 1980, SINEX from 1950.
int32_t YearOfTwoDigits(int32_t yy, int32_t firstYear);

// The year with the elapsed part of it in millionths, cut rather than rounded so that it never
// names the next year: 2026-07-02T12:00 is 2026500000.  microsOfDay below 86400 s.
int64_t DecimalYearMillionths(int32_t year, int32_t doy, int64_t microsOfDay);

#endif

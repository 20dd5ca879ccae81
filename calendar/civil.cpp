// Day numbers of civil dates after H. Hinnant's days_from_civil / civil_from_days.
//
// The year is counted from 1 March, so that the leap day is the last day of its year and the
// months from March on repeat 31, 30, 31, 30, 31 days: day of that year (153 m + 2) / 5 + d - 1
// for m = 0 (March) ... 11 (February).  Whole 400-year eras hold 146097 days; within an era a
// year of era yoe starts on day 365 yoe + yoe / 4 - yoe / 100.  Going back, yoe is found from the
// day of era doe by removing the leap days first: (doe - doe/1460 + doe/36524 - doe/146096) / 365.
// Day 0 of era 0 is 0000-03-01, which is MJD -678881 (0001-01-01 is MJD -678575).  Every date
// here is after it, so all the divisions are of non-negative numbers.
#include "calendar/civil.h"

static const int32_t Era0Mjd = -678881;

// Without a branch, which a log of dates of many years would make the processor guess: a year
// divisible by 100 is a leap year when it is by 16 too, as 400 = 16 * 25.
int32_t IsGregorianLeapYear(int32_t year)
{
    return ((year & 3) == 0) & ((year % 100 != 0) | ((year & 15) == 0));
}

int32_t DaysInCivilMonth(int32_t year, int32_t month)
{
    static const int32_t lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return lengths[month - 1] + (month == 2 && IsGregorianLeapYear(year) ? 1 : 0);
}

int32_t DaysInCivilYear(int32_t year)
{
    return IsGregorianLeapYear(year) ? 366 : 365;
}

// Unsigned within the era: the divisions by constants are then plain multiplications.
int32_t MjdOfCivil(int32_t year, int32_t month, int32_t day)
{
    uint32_t y = (uint32_t)(month <= 2 ? year - 1 : year);
    uint32_t era = y / 400;
    uint32_t yoe = y - era * 400;
    uint32_t m = (uint32_t)(month > 2 ? month - 3 : month + 9);
    uint32_t doy = (153 * m + 2) / 5 + (uint32_t)day - 1;
    uint32_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return Era0Mjd + (int32_t)(era * 146097 + doe);
}

CivilDate CivilOfMjd(int32_t mjd)
{
    uint32_t z = (uint32_t)(mjd - Era0Mjd);
    uint32_t era = z / 146097;
    uint32_t doe = z - era * 146097;
    uint32_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    uint32_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    uint32_t m = (5 * doy + 2) / 153;
    CivilDate date;
    date.day = (int32_t)(doy - (153 * m + 2) / 5 + 1);
    date.month = (int32_t)(m < 10 ? m + 3 : m - 9);
    date.year = (int32_t)(yoe + era * 400) + (date.month <= 2 ? 1 : 0);
    return date;
}

int32_t DayOfYearOfCivil(int32_t year, int32_t month, int32_t day)
{
    static const int32_t daysBefore[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    return daysBefore[month - 1] + day + (month > 2 && IsGregorianLeapYear(year) ? 1 : 0);
}

int32_t DayOfYearOfMjd(int32_t mjd)
{
    CivilDate date = CivilOfMjd(mjd);
    return DayOfYearOfCivil(date.year, date.month, date.day);
}

// The days of the years before it, from 1 January of year 1, without going through a month.
int32_t MjdOfYearDay(int32_t year, int32_t doy)
{
    uint32_t before = (uint32_t)(year - 1);
    return FirstCivilMjd + (int32_t)(before * 365 + before / 4 - before / 100 + before / 400) + doy - 1;
}

// Counted from 1 March, as MjdOfCivil does, the months have a fixed length: the leap day is the
// last day of that year.
CivilDate CivilOfYearDay(int32_t year, int32_t doy)
{
    int32_t january = IsGregorianLeapYear(year) ? 60 : 59;   // days before 1 March
    CivilDate date;
    date.year = year;
    if (doy <= january) {
        date.month = doy <= 31 ? 1 : 2;
        date.day = doy <= 31 ? doy : doy - 31;
        return date;
    }
    uint32_t fromMarch = (uint32_t)(doy - january - 1);
    uint32_t m = (5 * fromMarch + 2) / 153;
    date.month = (int32_t)m + 3;
    date.day = (int32_t)(fromMarch - (153 * m + 2) / 5 + 1);
    return date;
}

// MJD 0, 17 November 1858, was a Wednesday.
int32_t WeekdayOfMjd(int32_t mjd)
{
    int32_t r = (mjd + 3) % 7;
    return r < 0 ? r + 7 : r;
}

int32_t YearOfTwoDigits(int32_t yy, int32_t firstYear)
{
    int32_t century = firstYear - firstYear % 100;
    int32_t year = century + yy;
    return year < firstYear ? year + 100 : year;
}

// elapsed / (days * 86400 s) in millionths: the 10^6 of the microseconds and of the millionths
// cancel, so the division is exact in integers without an intermediate beyond 64 bits.
int64_t DecimalYearMillionths(int32_t year, int32_t doy, int64_t microsOfDay)
{
    int64_t elapsed = (int64_t)(doy - 1) * 86400 * 1000000 + microsOfDay;
    return (int64_t)year * 1000000 + elapsed / ((int64_t)DaysInCivilYear(year) * 86400);
}

int32_t MjdOfUnixSeconds(int64_t seconds)
{
    int64_t days = seconds / 86400;
    if (seconds % 86400 < 0)
        days--;
    return (int32_t)(days + UnixEpochMjd);
}

int64_t UnixSecondsOfMjd(int32_t mjd)
{
    return ((int64_t)mjd - UnixEpochMjd) * 86400;
}

// Every day from 0001-01-01 to 9999-12-31 against the calendar of C++20 <chrono>, and the week
// numbers against the oracle's own definitions.
#include "calendar/civil.h"
#include "calendar/weeks.h"

#include <chrono>
#include <gtest/gtest.h>

using namespace std::chrono;

// sys_days counts days from 1970-01-01, which is MJD 40587, so adding 40587 turns a count into an
// MJD.
static int32_t MjdOf(sys_days day)
{
    return (int32_t)day.time_since_epoch().count() + 40587;
}

// Week 1 of an ISO year starts on the Monday on or before 4 January.
static sys_days IsoWeekOneMonday(int y)
{
    sys_days jan4 = sys_days(year(y) / January / 4);
    // Subtracting weekdays works modulo 7, giving 0 to 6 days since Monday; for a Thursday 4
    // January that is 3, so the result is 1 January.
    return jan4 - (weekday(jan4) - Monday);
}

static int32_t WeeksSinceOrNull(sys_days day, sys_days weekZero)
{
    // The -1 marks a day before week zero; otherwise the result counts whole weeks, so 13 days
    // after week zero gives 1.
    return day < weekZero ? -1 : (int32_t)floor<weeks>(day - weekZero).count();
}

TEST(CivilOracle, EveryDayOfTheRange)
{
    const sys_days gpsZero = sys_days(year(1980) / January / 6);
    const sys_days galileoZero = sys_days(year(1999) / August / 22);
    const sys_days beidouZero = sys_days(year(2006) / January / 1);
    const sys_days first = sys_days(year(1) / January / 1);
    const sys_days lastDay = sys_days(year(9999) / December / 31);
    // The library's range constants must match the oracle's ends before the walk relies on them.
    ASSERT_EQ(MjdOf(first), (int32_t)FirstCivilMjd);
    ASSERT_EQ(MjdOf(lastDay), (int32_t)LastCivilMjd);

    int32_t days = 0;
    for (sys_days day = first; day <= lastDay; day += std::chrono::days(1), days++) {
        year_month_day ymd(day);
        int32_t y = (int32_t)ymd.year(), m = (int32_t)(unsigned)ymd.month(), d = (int32_t)(unsigned)ymd.day();
        int32_t mjd = MjdOf(day);
        int32_t doy = (int32_t)(day - sys_days(ymd.year() / January / 1)).count() + 1;

        ASSERT_EQ(MjdOfCivil(y, m, d), mjd) << y << "-" << m << "-" << d;
        CivilDate back = CivilOfMjd(mjd);
        ASSERT_EQ(back.year, y) << mjd;
        ASSERT_EQ(back.month, m) << mjd;
        ASSERT_EQ(back.day, d) << mjd;
        ASSERT_EQ(DayOfYearOfMjd(mjd), doy) << mjd;
        ASSERT_EQ(MjdOfYearDay(y, doy), mjd) << mjd;
        CivilDate ofDoy = CivilOfYearDay(y, doy);
        ASSERT_EQ(ofDoy.year * 10000 + ofDoy.month * 100 + ofDoy.day, y * 10000 + m * 100 + d) << y << " " << doy;
        // c_encoding counts Sunday as 0 through Saturday as 6.
        ASSERT_EQ(WeekdayOfMjd(mjd), (int32_t)weekday(day).c_encoding()) << mjd;
        if (d == 1) {
            ASSERT_EQ(DaysInCivilMonth(y, m), (int32_t)(unsigned)(ymd.year() / ymd.month() / last).day());
        }

        // A day's ISO year is y - 1, y or y + 1, so the loop starts at y + 1 and steps down until
        // the day is on or after that year's week-one Monday.
        int isoYear = y + 1;
        while (day < IsoWeekOneMonday(isoYear))
            isoYear--;
        IsoWeekDate iso = IsoWeekOfYearDay(y, doy, (int32_t)weekday(day).c_encoding());
        ASSERT_EQ(iso.year, isoYear) << mjd;
        ASSERT_EQ(iso.week, (int32_t)floor<weeks>(day - IsoWeekOneMonday(isoYear)).count() + 1) << mjd;
        ASSERT_EQ(iso.day, (int32_t)weekday(day).iso_encoding()) << mjd;
        ASSERT_EQ(MjdOfIsoWeekDate(iso.year, iso.week, iso.day), mjd) << mjd;
        // A Sunday whose following week reaches the next ISO year's week one is the last day of
        // its ISO year, so its week number is that year's count of weeks.
        if (iso.day == 7 && day + std::chrono::days(7) > IsoWeekOneMonday(isoYear + 1)) {
            ASSERT_EQ(IsoWeeksInYear(iso.year), iso.week) << mjd;   // the year's last Sunday
        }

        // GPS weeks start on Sunday, so the GPS day is the c_encoding weekday; both week and day
        // are -1 before 1980-01-06.
        ASSERT_EQ(FullGpsWeekOfMjd(mjd), WeeksSinceOrNull(day, gpsZero)) << mjd;
        ASSERT_EQ(GpsDayOfMjd(mjd), day < gpsZero ? -1 : (int32_t)weekday(day).c_encoding()) << mjd;
        ASSERT_EQ(GalileoWeekOfMjd(mjd), WeeksSinceOrNull(day, galileoZero)) << mjd;
        ASSERT_EQ(BeiDouWeekOfMjd(mjd), WeeksSinceOrNull(day, beidouZero)) << mjd;
        DayWeeks weeks = WeeksOfMjd(mjd);
        ASSERT_EQ(weeks.gpsWeek, FullGpsWeekOfMjd(mjd)) << mjd;
        ASSERT_EQ(weeks.gpsDay, GpsDayOfMjd(mjd)) << mjd;
        ASSERT_EQ(weeks.galileoWeek, GalileoWeekOfMjd(mjd)) << mjd;
        ASSERT_EQ(weeks.beiDouWeek, BeiDouWeekOfMjd(mjd)) << mjd;
    }
    // 3652059 is the number of days from 0001-01-01 through 9999-12-31, which confirms the loop
    // skipped none.
    EXPECT_EQ(days, 3652059);
}

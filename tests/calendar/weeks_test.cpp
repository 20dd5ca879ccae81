#include "calendar/civil.h"
#include "calendar/weeks.h"

#include <gtest/gtest.h>

TEST(Weeks, TheWorkedExample)
{
    int32_t mjd = MjdOfCivil(2026, 12, 12);
    EXPECT_EQ(mjd, 61386);
    EXPECT_EQ(DayOfYearOfMjd(mjd), 346);
    IsoWeekDate iso = IsoWeekOfYearDay(2026, 346, WeekdayOfMjd(mjd));
    EXPECT_EQ(iso.year, 2026);
    EXPECT_EQ(iso.week, 50);
    EXPECT_EQ(iso.day, 6);
    EXPECT_EQ(FullGpsWeekOfMjd(mjd), 2448);
    EXPECT_EQ(GpsDayOfMjd(mjd), 6);
    EXPECT_EQ(GalileoWeekOfMjd(mjd), 1424);
    EXPECT_EQ(BeiDouWeekOfMjd(mjd), 1092);
    EXPECT_EQ(FullGpsWeekOfMjd(BeiDouWeekZeroMjd), 1356);
    EXPECT_EQ(FullGpsWeekOfMjd(GalileoWeekZeroMjd), 1024);
}

// Around each roll-over, a 10-bit week means the candidate nearest the reference day.
TEST(Weeks, NearestFullGpsWeek)
{
    struct Case { int32_t week10, day; int32_t nearY, nearM, nearD; int32_t full; };
    const Case cases[] = {
        {1023, 6, 1999, 8, 21, 1023},   // the last day before the first roll-over
        {0, 0, 1999, 8, 21, 1024},      // the next day, seen from the day before
        {0, 0, 1980, 1, 6, 0},
        {0, 0, 1970, 1, 1, 0},          // nothing earlier than week 0
        {1023, 6, 2019, 4, 6, 2047},
        {0, 0, 2019, 4, 6, 2048},       // 2019-04-07
        {0, 0, 2038, 11, 20, 3072},     // 2038-11-21
        {1023, 6, 2038, 11, 21, 3071},
        {400, 6, 2026, 12, 12, 2448},
        // 1997-07-05 lies exactly half-way between 1987-09-12 (week 400, day 6) and 2007-04-28
        // (week 1424, day 6): the later one; a day earlier the earlier one.
        {400, 6, 1997, 7, 5, 1424},
        {400, 6, 1997, 7, 4, 400},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.week10 << ":" << c.day << " near " << c.nearY << "-" << c.nearM << "-" << c.nearD);
        EXPECT_EQ(NearestFullGpsWeek(c.week10, c.day, MjdOfCivil(c.nearY, c.nearM, c.nearD)), c.full);
    }
}

// ISO week dates back to days, and the years of 53 weeks (Python: date.fromisocalendar).
TEST(Weeks, IsoWeekDatesToDays)
{
    struct Case { int32_t year, week, day; int32_t y, m, d; };
    const Case cases[] = {
        {2026, 50, 6, 2026, 12, 12}, {2026, 1, 1, 2025, 12, 29}, {2020, 53, 7, 2021, 1, 3},
        {2015, 53, 5, 2016, 1, 1}, {1, 1, 1, 1, 1, 1}, {9999, 52, 5, 9999, 12, 31}, {2009, 1, 4, 2009, 1, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << "-W" << c.week << "-" << c.day);
        EXPECT_EQ(MjdOfIsoWeekDate(c.year, c.week, c.day), MjdOfCivil(c.y, c.m, c.d));
    }
    // Python: [y for y in range(1990, 2031) if date(y, 12, 28).isocalendar()[1] == 53]
    for (int32_t year = 1990; year <= 2030; year++) {
        int32_t long_ = year == 1992 || year == 1998 || year == 2004 || year == 2009 || year == 2015 ||
                        year == 2020 || year == 2026;
        EXPECT_EQ(IsoWeeksInYear(year), long_ ? 53 : 52) << year;
    }
    EXPECT_EQ(IsoWeeksInYear(1), 52);
    EXPECT_EQ(IsoWeeksInYear(9999), 52);
}

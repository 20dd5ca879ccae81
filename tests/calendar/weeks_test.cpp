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

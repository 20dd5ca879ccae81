// Two-digit years and the decimal year.
#include "calendar/civil.h"

#include <gtest/gtest.h>

TEST(Civil, TwoDigitYears)
{
    struct Case { int32_t yy, firstYear, year; };
    const Case cases[] = {
        {80, 1980, 1980}, {99, 1980, 1999}, {0, 1980, 2000}, {79, 1980, 2079},
        {50, 1950, 1950}, {99, 1950, 1999}, {0, 1950, 2000}, {49, 1950, 2049}, {26, 1950, 2026},
    };
    for (const Case &c : cases)
        EXPECT_EQ(YearOfTwoDigits(c.yy, c.firstYear), c.year) << c.yy << " from " << c.firstYear;
}

// Expected values from Python: t.year * 10**6 + elapsed_micros * 10**6 // year_micros, the elapsed
// time counted with datetime from 1 January.
TEST(Civil, DecimalYearIsCut)
{
    struct Case { int32_t year, doy; int64_t microsOfDay; int64_t millionths; };
    const Case cases[] = {
        {2026, 346, 49500000000LL, 2026946775},   // 2026-12-12T13:45
        {2026, 183, 43200000000LL, 2026500000},   // 2026-07-02T12:00: half of 365 days
        {2024, 184, 0, 2024500000},               // 2024-07-02: half of 366 days
        {2026, 365, 86399999999LL, 2026999999},   // the last microsecond: never the next year
        {1, 1, 0, 1000000},
        {9999, 365, 86399999999LL, 9999999999LL},
        {2001, 1, 31536000, 2001000001},          // exactly a millionth of 365 days
        {2001, 1, 31535999, 2001000000},
    };
    for (const Case &c : cases)
        EXPECT_EQ(DecimalYearMillionths(c.year, c.doy, c.microsOfDay), c.millionths) << c.year << " " << c.doy;
}

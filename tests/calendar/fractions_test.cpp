// Exact decimals of fractions, against the six decimals of the decimal year and by hand.
#include "calendar/civil.h"
#include "calendar/fractions.h"
#include "calendar/time_scales.h"

#include <gtest/gtest.h>

TEST(Fractions, DecimalsCut)
{
    struct Case { int64_t numerator, denominator; int32_t decimals; int64_t digits; };
    const Case cases[] = {
        {1, 3, 4, 3333},
        {2, 3, 4, 6666},                                  // cut, not 6667
        {0, 7, 5, 0},
        {1, 2, 0, 0},
        {43200000001, MicrosPerDay, 10, 5000000000},      // noon and a microsecond, to ten decimals
        {43200000001, MicrosPerDay, 11, 50000000001},
        {MicrosPerDay - 1, MicrosPerDay, 10, 9999999999},  // never the next day
        {366 * MicrosPerDay - 1, 366 * MicrosPerDay, 13, 9999999999999},
        {1, 1LL << 59, 18, 1},                            // 1.7e-18
    };
    for (const Case &c : cases)
        EXPECT_EQ(FractionDecimals(c.numerator, c.denominator, c.decimals), c.digits)
            << c.numerator << "/" << c.denominator << " to " << c.decimals;
}

// Six decimals of the elapsed year are the decimal year's millionths.
TEST(Fractions, SixDecimalsOfTheYear)
{
    for (int32_t year : {1972, 2000, 2026, 2100}) {
        for (int32_t doy = 1; doy <= DaysInCivilYear(year); doy += 17) {
            for (int64_t micros : {(int64_t)0, (int64_t)1, (int64_t)43200000000, MicrosPerDay - 1}) {
                int64_t elapsed = (doy - 1) * MicrosPerDay + micros;
                EXPECT_EQ(FractionDecimals(elapsed, DaysInCivilYear(year) * MicrosPerDay, 6),
                          DecimalYearMillionths(year, doy, micros) - year * 1000000LL)
                    << year << " " << doy << " " << micros;
            }
        }
    }
}

// Exact decimals of fractions, against the six decimals of the decimal year and by hand, and the
// first numerator that writes given decimals.
#include "calendar/civil.h"
#include "calendar/fractions.h"
#include "calendar/time_scales.h"

#include <gtest/gtest.h>
#include <random>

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

// The first numerator that writes the decimals: it writes them, the one before it does not; and
// decimals that no numerator writes, or none reaches.
TEST(Fractions, FirstNumeratorOfDecimals)
{
    struct Case { int64_t digits, denominator; int32_t decimals; int64_t first; };
    const Case cases[] = {
        {3333, 3, 4, 1},
        {0, 3, 4, 0},
        {3334, 3, 4, 2},                                   // none writes it: 2/3 (6666) is the first after
        {6667, 3, 4, 3},                                   // none reaches it
        {5000000000, MicrosPerDay, 10, 43200000000},       // noon
        {5000000001, MicrosPerDay, 10, 43200000009},       // 1e-10 day is 8.64 microseconds
        {999999999, MicrosPerDay, 9, MicrosPerDay - 86},   // the last 1e-9 of a day
        {9999999999999, 366 * MicrosPerDay, 13, 366 * MicrosPerDay - 3},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FirstNumeratorOfDecimals(c.digits, c.denominator, c.decimals), c.first)
            << c.digits << " of " << c.denominator << " to " << c.decimals;
    std::mt19937_64 random(20261212);
    for (int32_t i = 0; i < 2000; i++) {
        int64_t denominator = i % 2 ? MicrosPerDay : (365 + i % 2) * MicrosPerDay;
        int32_t decimals = 1 + (int32_t)(random() % (i % 2 ? 10 : 13));
        int64_t numerator = (int64_t)(random() % (uint64_t)denominator);
        int64_t digits = FractionDecimals(numerator, denominator, decimals);
        int64_t first = FirstNumeratorOfDecimals(digits, denominator, decimals);
        ASSERT_LE(first, numerator);
        ASSERT_EQ(FractionDecimals(first, denominator, decimals), digits);
        ASSERT_TRUE(first == 0 || FractionDecimals(first - 1, denominator, decimals) < digits);
    }
}

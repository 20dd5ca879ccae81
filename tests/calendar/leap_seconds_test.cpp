#include "calendar/civil.h"
#include "calendar/leap_seconds.h"
#include "calendar/time_scales.h"

#include <gtest/gtest.h>
#include <string.h>

static int64_t UnixOf(int32_t y, int32_t m, int32_t d)
{
    return ((int64_t)MjdOfCivil(y, m, d) - 40587) * 86400;
}

// The head and tail of a real list, with its comments and the "#@" and "#h" lines.
static const char ShortList[] =
    "#\tIn the following text, the symbol '#' introduces\n"
    "#$\t 3960835200\n"
    "#@\t 3991593600\n"
    "2272060800\t10\t# 1 Jan 1972\n"
    "2287785600\t11\t# 1 Jul 1972\n"
    "3644697600\t36\t# 1 Jul 2015\n"
    "3692217600\t37\t# 1 Jan 2017\n"
    "#h\t16edd0f0 3666784f 37db6bdd e74ced87 59af48f1\n";

static LeapTable Parsed(const char *text)
{
    LeapTable table;
    EXPECT_EQ(ParseLeapSecondList(text, strlen(text), &table), 0);
    return table;
}

TEST(LeapSeconds, ReadsAList)
{
    LeapTable table = Parsed(ShortList);
    ASSERT_EQ(table.count, 4);
    EXPECT_EQ(table.expiresUnix, UnixOf(2026, 6, 28));
    EXPECT_EQ(table.entries[0].utcUnix, UnixOf(1972, 1, 1));
    EXPECT_EQ(table.entries[3].utcUnix, UnixOf(2017, 1, 1));
    EXPECT_EQ(table.entries[3].taiMinusUtc, 37);
}

TEST(LeapSeconds, RefusesWhatIsNotAList)
{
    struct Case { const char *text; int32_t badLine; };
    const Case cases[] = {
        {"#@ 3991593600\n2272060800 10\nhello\n", 3},
        {"#@ 3991593600\n2272060800 10 11\n", 2},
        {"#@ 3991593600\n3692217600 37\n2272060800 10\n", 3},   // out of order
        {"#@ soon\n2272060800 10\n", 1},
        // Thirteen digits are no number of a list, not a number and the next one.
        {"#@ 3991593600\n2272060800010\n", 2},
        {"#@ 39915936000\n2272060800 10\n", 0},
        {"#@ 399159360000\n2272060800 10\n", 0},
        {"#@ 3991593600000\n2272060800 10\n", 1},
        {"2272060800 10\n", 2},                                 // no expiry
        {"#@ 3991593600\n# only comments\n", 3},                 // no entries
        {"", 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        LeapTable table;
        EXPECT_EQ(ParseLeapSecondList(c.text, strlen(c.text), &table), c.badLine);
    }
}

TEST(LeapSeconds, BuiltInTableMatchesTheList)
{
    LeapTable builtIn;
    LoadBuiltInLeapTable(&builtIn);
    ASSERT_EQ(builtIn.count, 28);
    EXPECT_EQ(builtIn.expiresUnix, UnixOf(2026, 6, 28));
    LeapTable list = Parsed(ShortList);
    EXPECT_EQ(builtIn.entries[0].utcUnix, list.entries[0].utcUnix);
    EXPECT_EQ(builtIn.entries[27].utcUnix, list.entries[3].utcUnix);
    EXPECT_EQ(builtIn.entries[27].taiMinusUtc, 37);
    EXPECT_EQ(TaiMinusUtcAt(&builtIn, UnixOf(1980, 1, 6)), 19);   // GPS time = TAI - 19 s
    EXPECT_EQ(TaiMinusUtcAt(&builtIn, UnixOf(1971, 12, 31)), -1);
    EXPECT_EQ(TaiMinusUtcAt(&builtIn, UnixOf(2016, 12, 31) + 86399), 36);
    EXPECT_EQ(TaiMinusUtcAt(&builtIn, UnixOf(2017, 1, 1)), 37);
}

// GPS week 1930 began at GPS 2017-01-01 00:00:00, which was UTC 2016-12-31 23:59:43; the inserted
// second 23:59:60 is GPS second 17 of that week.
TEST(LeapSeconds, GpsTimeAcrossTheLeapSecondOf2016)
{
    LeapTable table;
    LoadBuiltInLeapTable(&table);
    const int64_t week1930 = 1930LL * 604800;
    const int64_t midnight = UnixOf(2017, 1, 1);
    struct Case { int64_t sow; int64_t utc; int32_t leap; int32_t offset; };
    const Case cases[] = {
        {0, midnight - 17, 0, 17},
        {16, midnight - 1, 0, 17},
        {17, midnight, 1, 17},      // 23:59:60, counted by POSIX as the next midnight
        {18, midnight, 0, 18},
        {19, midnight + 1, 0, 18},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sow);
        int32_t leap;
        EXPECT_EQ(UtcOfGpsSeconds(&table, week1930 + c.sow, &leap), c.utc);
        EXPECT_EQ(leap, c.leap);
        Instant at = InstantOfGps(&table, (week1930 + c.sow) * MicrosPerSecond + 250000);
        EXPECT_EQ(at.unixMicros, c.utc * MicrosPerSecond + 250000);
        EXPECT_EQ(at.gpsMinusUtc, c.offset);
        int64_t microsOfDay;
        int32_t mjd = UtcMjdOf(&at, &microsOfDay);
        EXPECT_EQ(mjd, c.utc >= midnight && !c.leap ? 57754 : 57753);
        if (c.leap) {
            EXPECT_EQ(microsOfDay, 86400 * MicrosPerSecond + 250000);
        }
    }
    // And back: a UTC instant outside the inserted second.
    Instant at = InstantOfUnix(&table, midnight * MicrosPerSecond);
    EXPECT_EQ(at.gpsMicros, (week1930 + 18) * MicrosPerSecond);
    EXPECT_EQ(InstantOfUnix(&table, (midnight - 1) * MicrosPerSecond).gpsMicros, (week1930 + 16) * MicrosPerSecond);
    EXPECT_FALSE(InstantOfUnix(&table, UnixOf(1971, 12, 31) * MicrosPerSecond).hasGps);
}

// The arithmetic of GNSS file names and of the files that cover a window.  Expected values are
// worked by hand from the conventions: GPS week 2448 began on Sunday 2026-12-06 (the calendar
// grids of the README show it), and 2024 is a leap year.
#include "calendar/cover.h"
#include "calendar/file_names.h"
#include "labels_text.h"

#include <gtest/gtest.h>

TEST(FileNames, HourLetters)
{
    EXPECT_EQ(HourOfLetter('a'), 0);
    EXPECT_EQ(HourOfLetter('n'), 13);
    EXPECT_EQ(HourOfLetter('x'), 23);
    EXPECT_EQ(HourOfLetter('A'), 0);
    EXPECT_EQ(HourOfLetter('X'), 23);
    for (char c : {'y', 'z', 'Y', '0', '`', '{', '@', '['})
        EXPECT_EQ(HourOfLetter(c), -1) << c;
}

TEST(FileNames, GpsWeekDays)
{
    EXPECT_EQ(MjdOfGpsWeekDay(0, 0), MjdOfCivil(1980, 1, 6));
    EXPECT_EQ(MjdOfGpsWeekDay(2448, 0), MjdOfCivil(2026, 12, 6));
    EXPECT_EQ(MjdOfGpsWeekDay(2448, 6), MjdOfCivil(2026, 12, 12));
    EXPECT_EQ(MjdOfGpsWeekDay(1024, 0), MjdOfCivil(1999, 8, 22));   // the first roll-over
}

TEST(FileNames, Periods)
{
    const int64_t s = MicrosPerSecond;
    struct Case { int32_t count; char unit; int32_t startMjd; int64_t micros; };
    const Case cases[] = {
        {15, 'M', 0, 900 * s}, {1, 'H', 0, 3600 * s}, {1, 'D', 0, 86400 * s}, {7, 'D', 0, 7 * 86400 * s},
        {1, 'W', 0, 604800 * s}, {30, 'S', 0, 30 * s}, {99, 'D', 0, 99 * 86400 * s},
        {1, 'Y', MjdOfCivil(2024, 1, 1), 366 * 86400 * s},
        {1, 'Y', MjdOfCivil(2026, 1, 1), 365 * 86400 * s},
        {1, 'Y', MjdOfCivil(2024, 3, 1), 365 * 86400 * s},     // 2024-03-01 to 2025-03-01
        {1, 'Y', MjdOfCivil(2023, 3, 1), 366 * 86400 * s},     // over 2024-02-29
        {1, 'Y', MjdOfCivil(2024, 2, 29), 365 * 86400 * s},    // to 2025-02-28
        {4, 'Y', MjdOfCivil(2024, 2, 29), 1461 * 86400 * s},   // to 2028-02-29
        {99, 'Y', MjdOfCivil(9999, 1, 1), (int64_t)(MjdOfCivil(10098, 1, 1) - MjdOfCivil(9999, 1, 1)) * 86400 * s},
        {0, 'U', 0, SpanUnspecified}, {1, 'U', 0, SpanUnspecified},
        {0, 'D', 0, SpanNotAUnit}, {1, 'X', 0, SpanNotAUnit}, {1, 'd', 0, SpanNotAUnit}, {1, 'Z', 0, SpanNotAUnit},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PeriodMicros(c.count, c.unit, c.startMjd), c.micros) << c.count << c.unit << " from " << c.startMjd;
}

TEST(FileNames, Samplings)
{
    struct Case { int32_t count; char unit; int64_t micros; };
    const Case cases[] = {
        {30, 'S', 30000000}, {1, 'S', 1000000}, {5, 'M', 300000000}, {1, 'H', 3600000000LL},
        {1, 'D', 86400000000LL}, {1, 'Z', 1000000}, {5, 'Z', 200000}, {50, 'Z', 20000},
        {3, 'Z', 333333}, {6, 'Z', 166667},   // rounded to the microsecond
        {1, 'C', 10000}, {2, 'C', 5000}, {99, 'C', 101},
        {0, 'U', SpanUnspecified}, {0, 'S', SpanNotAUnit}, {0, 'Z', SpanNotAUnit}, {1, 'Y', SpanNotAUnit},
        {1, 'W', SpanNotAUnit},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SamplingMicros(c.count, c.unit), c.micros) << c.count << c.unit;
}

TEST(Cover, FileThatHoldsAnInstant)
{
    const int64_t second = MicrosPerSecond, minute = 60 * second, hour = 3600 * second;
    struct Case { const char *at; int64_t step; const char *start; };
    const Case cases[] = {
        {"2026-12-12T13:07:00.000000", 15 * minute, "2026-12-12T13:00:00.000000"},
        {"2026-12-12T13:15:00.000000", 15 * minute, "2026-12-12T13:15:00.000000"},
        {"2026-12-12T13:14:59.999999", 15 * minute, "2026-12-12T13:00:00.000000"},
        {"2026-12-12T13:07:00.000000", hour, "2026-12-12T13:00:00.000000"},
        {"2026-12-12T13:07:00.000000", MicrosPerDay, "2026-12-12T00:00:00.000000"},
        {"2026-12-12T13:07:29.500000", 30 * second, "2026-12-12T13:07:00.000000"},
        {"2026-12-12T13:07:29.500000", second / 2, "2026-12-12T13:07:29.500000"},
        // A length that does not divide the day: the day starts afresh at 00:00.
        {"2026-12-12T23:30:00.000000", 7 * hour, "2026-12-12T21:00:00.000000"},
        {"2026-12-13T00:30:00.000000", 7 * hour, "2026-12-13T00:00:00.000000"},
        // Within an inserted second: a file of one second is that second, a longer one holds it
        // with the second before it (in UTC at 23:59:60, in GLONASST at 02:59:60).
        {"2016-12-31T23:59:60.500000", second, "2016-12-31T23:59:60.000000"},
        {"2016-12-31T23:59:60.500000", 15 * minute, "2016-12-31T23:45:00.000000"},
        {"2016-12-31T23:59:60.500000", MicrosPerDay, "2016-12-31T00:00:00.000000"},
        {"2017-01-01T02:59:60.250000", hour, "2017-01-01T02:00:00.000000"},
        {"2017-01-01T02:59:60.250000", 2 * second, "2017-01-01T02:59:58.000000"},
        // Weeks from Sunday, counted from GPS week 0 (2448 is even, 2449 odd).
        {"2026-12-12T13:07:00.000000", 7 * MicrosPerDay, "2026-12-06T00:00:00.000000"},
        {"2026-12-06T00:00:00.000000", 7 * MicrosPerDay, "2026-12-06T00:00:00.000000"},
        {"2026-12-13T00:00:00.000000", 14 * MicrosPerDay, "2026-12-06T00:00:00.000000"},
        {"2026-12-20T00:00:00.000000", 14 * MicrosPerDay, "2026-12-20T00:00:00.000000"},
        {"1980-01-05T23:59:59.000000", 7 * MicrosPerDay, "1979-12-30T00:00:00.000000"},
    };
    for (const Case &c : cases) {
        ScaleLabels start;
        ASSERT_TRUE(CoveringFileStart(LabelsOfText(c.at), c.step, &start)) << c.at;
        EXPECT_EQ(TextOfLabels(start), c.start) << c.at << " by " << c.step;
    }
    ScaleLabels start;
    EXPECT_FALSE(CoveringFileStart(LabelsOfText("2026-12-12T13:07:00.000000"), 2 * MicrosPerDay, &start));
    EXPECT_FALSE(CoveringFileStart(LabelsOfText("2026-12-12T13:07:00.000000"), 36 * hour, &start));
}

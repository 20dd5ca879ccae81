// Conversion of a run's inputs: counts and messages that a long stream must not overflow, and the
// limit the fuzz targets put on ranges.
#include "zorvik-cal/program/convert.h"
#include "zorvik-cal/program/ranges.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <limits.h>
#include <string.h>

static OutBuffer out;

static const LeapTable *BuiltInTable(void)
{
    static LeapTable table;
    LoadBuiltInLeapTable(&table);
    return &table;
}

static Conversion TemplateConversion(const char *text)
{
    FormatTemplate compiled;
    std::string problem;
    EXPECT_TRUE(CompileTemplate(text, &compiled, &problem)) << problem;
    OutOpen(&out, NULL);
    Conversion conversion;
    BeginConversion(&conversion, OutputTemplate, &compiled,
                    InputContext{61386, 1797033600000000LL, 61386, BuiltInTable, ScaleUtc, NULL}, "1d", &out);
    return conversion;
}

// Past 2^31 bad lines of a stream the run still fails, and the messages keep counting the lines.
TEST(Convert, CountsBeyondThirtyOneBits)
{
    Conversion conversion = TemplateConversion("{doy}");
    conversion.written = INT32_MAX;
    conversion.failures = INT32_MAX;
    testing::internal::CaptureStderr();
    ConvertInput(&conversion, "2026-02-30", 10, "line", 3000000000LL);
    std::string message = testing::internal::GetCapturedStderr();
    EXPECT_GT(conversion.failures, 0);
    EXPECT_EQ(conversion.failures, (int64_t)INT32_MAX + 1);
    EXPECT_EQ(conversion.written, (int64_t)INT32_MAX + 1);
    EXPECT_EQ(message, "zorvik-cal: line 3000000000: 2026-02-30: February 2026 has 28 days\n");
    EXPECT_EQ(std::string(out.data, out.used), "\n");   // the bad line keeps its line, empty
}

// The fuzz targets' hook stops ranges after a number of elements in all, and lifted, lets them run
// to their ends again.
TEST(Convert, RangeElementLimit)
{
    Conversion conversion = TemplateConversion("{doy}");
    LimitRangeElements(3);
    ConvertInput(&conversion, "2026-12-01..2026-12-31", 22, "argument", 1);
    ConvertInput(&conversion, "2026-12-12T00:00Z..2026-12-12T01:00Z", 36, "argument", 2);
    EXPECT_EQ(std::string(out.data, out.used), "335\n336\n337\n");
    LimitRangeElements(INT64_MAX);
    OutOpen(&out, NULL);
    ConvertInput(&conversion, "2026-12-01..2026-12-31", 22, "argument", 1);
    EXPECT_EQ(std::count(out.data, out.data + out.used, '\n'), 31);
    EXPECT_EQ(conversion.failures, 0);
}

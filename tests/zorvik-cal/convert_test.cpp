// Conversion of a run's inputs: counts and messages that a long stream must not overflow.
#include "zorvik-cal/convert.h"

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
    Conversion conversion;
    std::string problem;
    EXPECT_TRUE(CompileTemplate(text, &conversion.compiled, &problem)) << problem;
    conversion.form = OutputTemplate;
    conversion.context = InputContext{61386, 1797033600000000LL, 61386, BuiltInTable, ScaleUtc};
    conversion.datesNeedTable = 0;
    conversion.step = ReadRangeStep("1d");
    conversion.ranges = 0;
    OutOpen(&out, NULL);
    conversion.out = &out;
    conversion.written = 0;
    conversion.failures = 0;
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

// Conversion of a run's inputs: counts and messages that a long stream must not overflow, and the
// limit the fuzz targets put on ranges.
#include "zorvik-cal/program/convert.h"
#include "zorvik-cal/program/ranges.h"
#include "zorvik-cal/reading/inputs.h"
#include "zorvik-cal/record/values.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <limits.h>
#include <string.h>
#include <vector>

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

// A range writes its date, hour and minute fields once a day or minute: every line must still be
// the line of its instant converted alone, over a minute's, an hour's and a day's end and an
// inserted second, at steps that meet minutes and steps that do not.
TEST(Convert, RangeLinesAreTheirInstantsLines)
{
    const char *format = "{iso} {year}{doy:03}{session}{quarter:02} {hour:02}:{minute:02}:{second:02} {sod}";
    FormatTemplate compiled;
    std::string problem;
    ASSERT_TRUE(CompileTemplate(format, &compiled, &problem)) << problem;
    for (const char *step : {"1s", "0.25s", "7s", "29s", "1m"}) {
        for (TimeScale scale : {ScaleUtc, ScaleGlonasst}) {
            InputContext context{61386, 1797033600000000LL, 61386, BuiltInTable, scale, NULL};
            static OutBuffer alone;
            OutOpen(&out, NULL);
            Conversion range;
            BeginConversion(&range, OutputTemplate, &compiled, context, step, &out);
            const char *input = scale == ScaleUtc ? "2016-12-31T23:44:50Z..2017-01-01T00:01:10Z"
                                                  : "2017-01-01T02:44:50..2017-01-01T03:01:10";
            ConvertInput(&range, input, strlen(input), "argument", 1);
            std::string lines(out.data, out.used);
            ASSERT_GT(std::count(lines.begin(), lines.end(), '\n'), 15) << step;
            size_t start = 0;
            for (size_t end = lines.find('\n'); end != std::string::npos; end = lines.find('\n', start)) {
                std::string line = lines.substr(start, end - start);
                start = end + 1;
                OutOpen(&alone, NULL);
                Conversion one;
                BeginConversion(&one, OutputTemplate, &compiled, context, "1d", &alone);
                std::string iso = line.substr(0, line.find(' '));
                if (scale != ScaleUtc)
                    iso += std::string(" ") + ScaleName(scale);
                ConvertInput(&one, iso.data(), iso.size(), "argument", 1);
                ASSERT_EQ(std::string(alone.data, alone.used), line + "\n") << step << " in " << ScaleName(scale);
            }
        }
    }
}

// Whole numbers are written by several paths by their size: each edge, with and without padding.
TEST(Convert, WholeNumbersAtTheEdgesOfTheirWriters)
{
    Conversion conversion = TemplateConversion("{mjd} {mjd:05} {mjd:06} {year:02}");
    for (const char *input : {"mjd:9999", "mjd:10000", "mjd:99999", "mjd:100000", "mjd:-10000", "mjd:0"})
        ConvertInput(&conversion, input, strlen(input), "argument", 1);
    EXPECT_EQ(std::string(out.data, out.used), "9999 09999 009999 1886\n"
                                                "10000 10000 010000 1886\n"
                                                "99999 99999 099999 2132\n"
                                                "100000 100000 100000 2132\n"
                                                "-10000 -10000 -010000 1831\n"
                                                "0 00000 000000 1858\n");
}

// Every whole-number field of a line is the field's value, null where it has none: the line writer
// reads most of them straight from the record, so each must agree with the values --parse checks.
// Dates with and without weeks (before 1980, an MJD below zero), and instants before 1972, on an
// inserted second and now, each with TAI-UTC where a date has it too.
TEST(Convert, WholeFieldsAreTheirValues)
{
    std::string format;
    std::vector<FieldName> fields;
    for (int32_t f = 0; f < FieldNone; f++) {
        FieldName field = (FieldName)f;
        if (field == FieldAny || IsAstronomersField(field) || MostDecimals(field) > 0)
            continue;
        format += std::string("{") + FieldNameText(field) + "}|";
        fields.push_back(field);
    }
    const char *inputs[] = {"2026-12-13", "1975-02-28", "mjd:-10000", "1999-08-22", "2006-01-01",
                            "1971-06-30T12:00:00Z", "2016-12-31T23:59:60.5Z", "2026-12-13T17:04:59Z"};
    InputContext context{61386, 1797033600000000LL, 61386, BuiltInTable, ScaleUtc, NULL};
    for (const char *input : inputs) {
        Conversion conversion = TemplateConversion((format + "{tai_utc}").c_str());
        ConvertInput(&conversion, input, strlen(input), "argument", 1);
        Moment moment;
        char message[256];
        Record record;
        ASSERT_TRUE(ParseInput(input, strlen(input), &context, &moment, message, sizeof message)) << message;
        ASSERT_TRUE(RecordInScale(&moment, ScaleUtc, BuiltInTable(), NULL, &record, message, sizeof message));
        std::string line(out.data, out.used);
        size_t start = 0;
        for (FieldName field : fields) {
            size_t bar = line.find('|', start);
            ASSERT_NE(bar, std::string::npos) << input;
            std::string written = line.substr(start, bar - start);
            start = bar + 1;
            int64_t value;
            FieldValueKind kind = WholeFieldValue(field, &record, &value);
            if (kind == ValueWhole) {
                EXPECT_EQ(written, std::to_string(value)) << input << " {" << FieldNameText(field) << "}";
            } else if (kind == ValueNull) {
                EXPECT_EQ(written, "") << input << " {" << FieldNameText(field) << "}";
            }
        }
    }
}

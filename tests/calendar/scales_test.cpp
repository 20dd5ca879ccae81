// The time scales against the oracle's table (scales_table.inc, made by scales_table.py from
// Python's datetime and the leap-second history written out), and the faults of impossible labels.
#include "calendar/civil.h"
#include "calendar/leap_list_text.h"
#include "calendar/scales.h"
#include "labels_text.h"

#include <gtest/gtest.h>
#include <string.h>
#include <string>

// Marks a table row whose instant has no GPS count, so gpsMicros is not compared for it.
static const int64_t NoGps = INT64_MIN;

// One oracle row: the instant as text in each scale, NULL where that scale has no label for it,
// and its GPS count in microseconds or NoGps.
struct ScalesRow {
    const char *labels[ScaleCount];
    int64_t gpsMicros;
};

static const ScalesRow Rows[] = {
#include "scales_table.inc"
};

// Reloads the built-in table into one static table on each call, so every test uses the same
// address.
static const LeapTable *BuiltIn(void)
{
    static LeapTable table;
    LoadBuiltInLeapTable(&table);
    return &table;
}

// Every row read in every scale that has it must be the same instant, and show as the row in all.
TEST(Scales, EveryRowInEveryScale)
{
    for (const ScalesRow &row : Rows) {
        for (int32_t from = 0; from < ScaleCount; from++) {
            if (!row.labels[from])
                continue;
            SCOPED_TRACE(testing::Message() << row.labels[from] << " " << ScaleName((TimeScale)from));
            Instant at;
            // The ASSERT ends the whole test at the first label that fails to read.
            ASSERT_EQ(InstantOfLabels(BuiltIn(), (TimeScale)from, LabelsOfText(row.labels[from]), &at), LabelsGood);
            EXPECT_EQ(at.hasGps, row.gpsMicros != NoGps);
            if (row.gpsMicros != NoGps) {
                EXPECT_EQ(at.gpsMicros, row.gpsMicros);
            }
            for (int32_t to = 0; to < ScaleCount; to++) {
                ScaleLabels shown;
                // has tells whether the instant has a label in that scale, and must agree with
                // whether the row gives one.
                int32_t has = LabelsOfInstant(&at, (TimeScale)to, &shown);
                EXPECT_EQ(has, row.labels[to] != NULL) << ScaleName((TimeScale)to);
                if (has && row.labels[to]) {
                    EXPECT_EQ(TextOfLabels(shown), row.labels[to]) << ScaleName((TimeScale)to);
                }
            }
        }
    }
}

TEST(Scales, LabelsThatNameNoInstant)
{
    struct Case { const char *labels; TimeScale scale; LabelsFault fault; };
    const Case cases[] = {
        {"2026-12-31T23:59:60.000000", ScaleUtc, LabelsNoInsertedSecond},
        {"2016-06-30T23:59:60.000000", ScaleUtc, LabelsNoInsertedSecond},
        {"2016-12-31T23:58:60.000000", ScaleUtc, LabelsNotAtInsertion},
        {"2017-01-01T00:00:60.000000", ScaleUtc, LabelsNotAtInsertion},
        {"2016-12-31T23:59:60.000000", ScaleGlonasst, LabelsNotAtInsertion},
        {"2017-01-02T02:59:60.000000", ScaleGlonasst, LabelsNoInsertedSecond},
        {"2017-01-01T00:00:36.000000", ScaleUtc, LabelsGood},
        {"2017-01-01T02:59:60.500000", ScaleGlonasst, LabelsGood},
        {"2016-12-31T23:59:60.000000", ScaleTai, LabelsNoSecond60},
        {"2016-12-31T23:59:60.000000", ScaleGpst, LabelsNoSecond60},
        {"1971-12-31T23:59:51.000000", ScaleGpst, LabelsGood},
        {"1971-12-31T23:59:50.999999", ScaleGpst, LabelsNoTaiUtc},
        {"1972-01-01T00:00:09.999999", ScaleTai, LabelsNoTaiUtc},
        {"1971-12-31T23:59:36.999999", ScaleBdt, LabelsNoTaiUtc},
        {"1972-01-01T00:00:42.184000", ScaleTt, LabelsGood},
        {"1960-01-01T00:00:00.000000", ScaleUtc, LabelsGood},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.labels << " " << ScaleName(c.scale));
        Instant at;
        EXPECT_EQ(InstantOfLabels(BuiltIn(), c.scale, LabelsOfText(c.labels), &at), c.fault);
    }
}

// A table read from a list knows only its own leap seconds: here the built-in table's and one more
// at the end of June 2026, the list valid until 2036.
TEST(Scales, TheListInUseDecidesWhereSecond60Is)
{
    // Rebuilds the built-in entries as list text, adding NtpToUnix to each Unix time, then appends
    // a 38 s entry; the #@ expiry comes after it, so the list reads.
    std::string list = "#@ 4291747200\n";
    for (int32_t i = 0; i < BuiltIn()->count; i++)
        list += std::to_string(BuiltIn()->entries[i].utcUnix + NtpToUnix) + " " +
                std::to_string(BuiltIn()->entries[i].taiMinusUtc) + "\n";
    list += "3991852800 38\n";
    LeapTable table;
    LeapListFault fault;
    ASSERT_TRUE(ReadLeapSecondList(list.data(), list.size(), &table, &fault));
    Instant at;
    EXPECT_EQ(InstantOfLabels(&table, ScaleUtc, LabelsOfText("2026-06-30T23:59:60.000000"), &at), LabelsGood);
    EXPECT_EQ(at.leapSecond, 1);
    EXPECT_EQ(InstantOfLabels(BuiltIn(), ScaleUtc, LabelsOfText("2026-06-30T23:59:60.000000"), &at),
              LabelsNoInsertedSecond);
    // 1972-01-01 starts the list: no second is inserted before it, though 10 s is more than nothing.
    EXPECT_EQ(InstantOfLabels(&table, ScaleUtc, LabelsOfText("1971-12-31T23:59:60.000000"), &at),
              LabelsNoInsertedSecond);
}

TEST(Scales, NextInsertion)
{
    const int64_t end2016 = LabelsOfText("2017-01-01T00:00:00.000000").count;
    const int64_t end2015 = LabelsOfText("2015-07-01T00:00:00.000000").count;
    const int64_t threeHours = 3 * 3600 * MicrosPerSecond;
    // The result is the label count of the midnight after the first inserted second strictly later
    // than the count given. From end2015 itself the next is end2016; from one microsecond earlier
    // it is end2015.
    EXPECT_EQ(NextInsertionCount(BuiltIn(), ScaleUtc, end2015), end2016);
    EXPECT_EQ(NextInsertionCount(BuiltIn(), ScaleUtc, end2015 - 1), end2015);
    EXPECT_EQ(NextInsertionCount(BuiltIn(), ScaleUtc, end2016), INT64_MAX);
    // In GLONASST the insertion sits three hours later on the label count. Past the last
    // insertion, and in GPST at any count, the answer is INT64_MAX.
    EXPECT_EQ(NextInsertionCount(BuiltIn(), ScaleGlonasst, end2016), end2016 + threeHours);
    EXPECT_EQ(NextInsertionCount(BuiltIn(), ScaleGlonasst, end2016 + threeHours), INT64_MAX);
    EXPECT_EQ(NextInsertionCount(BuiltIn(), ScaleGpst, 0), INT64_MAX);
    // From INT64_MIN the first insertion is mid-1972, since 1972-01-01 only starts the list.
    EXPECT_EQ(NextInsertionCount(BuiltIn(), ScaleUtc, INT64_MIN), LabelsOfText("1972-07-01T00:00:00.000000").count);
}

TEST(Scales, Names)
{
    // Each ScaleName must read back through ScaleOfName to the same scale.
    for (int32_t i = 0; i < ScaleCount; i++) {
        TimeScale scale;
        const char *name = ScaleName((TimeScale)i);
        ASSERT_TRUE(ScaleOfName(name, strlen(name), &scale)) << name;
        EXPECT_EQ(scale, (TimeScale)i);
    }
    TimeScale scale;
    // Names are matched by case and exact length, so lower case, a shorter text and a longer one
    // are refused.
    EXPECT_FALSE(ScaleOfName("gpst", 4, &scale));
    EXPECT_FALSE(ScaleOfName("GPS", 3, &scale));
    EXPECT_FALSE(ScaleOfName("GPSTX", 5, &scale));
}

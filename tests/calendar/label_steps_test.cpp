// Steps on clock labels: across the leap second at the end of 2016, in a scale with leap seconds
// and in one without.
#include "calendar/label_steps.h"
#include "labels_text.h"

#include <gtest/gtest.h>
#include <vector>

// Loads the built-in leap table into one function-static table on every call and returns its
// address, so all cases step against the same table.
static const LeapTable *BuiltIn(void)
{
    static LeapTable table;
    LoadBuiltInLeapTable(&table);
    return &table;
}

static std::vector<std::string> Steps(TimeScale scale, int64_t stepMicros, const char *from, int32_t count)
{
    LabelSteps steps;
    ScaleLabels at = LabelsOfText(from);
    // The stepper starts at the first label, which is also the first one recorded; each later
    // label is the stepper's answer to the one before, so count labels take count - 1 steps.
    StartLabelSteps(&steps, BuiltIn(), scale, stepMicros, at);
    std::vector<std::string> seen;
    for (int32_t i = 0; i < count; i++) {
        seen.push_back(TextOfLabels(at));
        at = NextLabelStep(&steps, at);
    }
    return seen;
}

TEST(LabelSteps, AcrossTheLeapSecond)
{
    const int64_t second = MicrosPerSecond, hour = 3600 * MicrosPerSecond;
    struct Case { TimeScale scale; int64_t step; std::vector<std::string> seen; };
    // Each case's first label is also where stepping starts. A 1 s UTC step passes through
    // 23:59:60, keeping a .5 fraction. A 2 s, 30 s or hour step reaches 00:00:00 or 00:00:30
    // without showing 23:59:60. GLONASST meets its second 60 at 02:59:60, and GPST and TAI step
    // straight on.
    const Case cases[] = {
        {ScaleUtc, second, {"2016-12-31T23:59:58.000000", "2016-12-31T23:59:59.000000", "2016-12-31T23:59:60.000000",
                            "2017-01-01T00:00:00.000000", "2017-01-01T00:00:01.000000"}},
        {ScaleUtc, second, {"2016-12-31T23:59:59.500000", "2016-12-31T23:59:60.500000", "2017-01-01T00:00:00.500000"}},
        {ScaleUtc, second, {"2016-12-31T23:59:60.000000", "2017-01-01T00:00:00.000000", "2017-01-01T00:00:01.000000"}},
        {ScaleUtc, 2 * second, {"2016-12-31T23:59:58.000000", "2017-01-01T00:00:00.000000", "2017-01-01T00:00:02.000000"}},
        {ScaleUtc, hour, {"2016-12-31T22:00:00.000000", "2016-12-31T23:00:00.000000", "2017-01-01T00:00:00.000000"}},
        {ScaleUtc, 30 * second, {"2016-12-31T23:59:60.000000", "2017-01-01T00:00:30.000000"}},
        {ScaleGlonasst, second, {"2017-01-01T02:59:59.000000", "2017-01-01T02:59:60.000000", "2017-01-01T03:00:00.000000"}},
        {ScaleGpst, second, {"2017-01-01T00:00:16.000000", "2017-01-01T00:00:17.000000", "2017-01-01T00:00:18.000000"}},
        {ScaleTai, hour, {"2016-12-31T23:30:00.000000", "2017-01-01T00:30:00.000000"}},
        // Each inserted second in turn: the end of June 2015, then of December 2016.
        {ScaleUtc, second, {"2015-06-30T23:59:59.000000", "2015-06-30T23:59:60.000000", "2015-07-01T00:00:00.000000"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << ScaleName(c.scale) << " from " << c.seen[0] << " by " << c.step);
        // The expected list is also the source of the start label and of how many labels to take.
        EXPECT_EQ(Steps(c.scale, c.step, c.seen[0].c_str(), (int32_t)c.seen.size()), c.seen);
    }
}

// A year of seconds from mid-2015 holds the two inserted seconds of the table, and no other.
TEST(LabelSteps, EveryInsertedSecondOnce)
{
    LabelSteps steps;
    ScaleLabels at = LabelsOfText("2015-06-30T00:00:00.000000");
    ScaleLabels end = LabelsOfText("2017-01-01T00:00:00.000000");
    StartLabelSteps(&steps, BuiltIn(), ScaleUtc, MicrosPerSecond, at);
    int64_t lines = 0;
    std::vector<std::string> inserted;
    // The loop stops only once CompareLabels puts at past end, so end itself is visited and
    // counted.
    for (; CompareLabels(at, end) <= 0; at = NextLabelStep(&steps, at), lines++) {
        if (at.inserted)
            inserted.push_back(TextOfLabels(at));
    }
    EXPECT_EQ(inserted, (std::vector<std::string>{"2015-06-30T23:59:60.000000", "2016-12-31T23:59:60.000000"}));
    // 551 days of ordinary seconds from 2015-06-30 to 2017-01-01, plus the two inserted seconds,
    // plus one for end itself.
    EXPECT_EQ(lines, (int64_t)(551 * 86400 + 2 + 1));
}

TEST(LabelSteps, Order)
{
    ScaleLabels leap = LabelsOfText("2016-12-31T23:59:60.000000");
    ScaleLabels midnight = LabelsOfText("2017-01-01T00:00:00.000000");
    ScaleLabels before = LabelsOfText("2016-12-31T23:59:59.999999");
    // The inserted second sorts after every instant of second 59 and before the next midnight, and
    // compares equal only to itself.
    EXPECT_EQ(CompareLabels(before, leap), -1);
    EXPECT_EQ(CompareLabels(leap, midnight), -1);
    EXPECT_EQ(CompareLabels(midnight, leap), 1);
    EXPECT_EQ(CompareLabels(leap, leap), 0);
}

// Every scale's labels through one door, the astronomers' scales too: read back, before 1972,
// second 60, and UT1 with and without the IERS's days.
#include "calendar/astro_scales.h"
#include "calendar/coordinate_times.h"
#include "calendar/iers_files.h"
#include "calendar/tdb_series.h"
#include "astro_support.h"

#include <gtest/gtest.h>
#include <math.h>
#include <random>

// The nodes are prepared against BuiltInLeaps(), the same leap table that InstantOfUtcText reads
// instants with, so the fixture's days and the tests' UTC labels agree on where the leap second
// falls.
static Ut1Nodes FixtureNodes(void)
{
    std::string text = IersFixture("finals2000A.all");
    Ut1Table table;
    int32_t line;
    EXPECT_EQ(ParseIersFile(text.data(), text.size(), &table, &line), IersGood);
    Ut1Nodes nodes;
    PrepareUt1Nodes(&table, BuiltInLeaps(), &nodes);
    return nodes;
}

// Labels read back are the first instant that has them: the instant itself, or the one a
// microsecond before it that shares them.
static void ExpectBack(const Ut1Nodes *ut1, const Instant &at, TimeScale scale)
{
    ScaleLabels labels, again;
    ASSERT_TRUE(LabelsInScale(ut1, &at, scale, &labels)) << ScaleName(scale);
    Instant back;
    ASSERT_EQ(InstantOfScaleLabels(BuiltInLeaps(), ut1, scale, labels, &back), LabelsGood) << ScaleName(scale);
    ASSERT_TRUE(LabelsInScale(ut1, &back, scale, &again));
    // Comparing counts rather than instants lets a read-back instant that shares the labels pass,
    // which the check below then limits to the instant itself or the microsecond before it.
    EXPECT_EQ(again.count, labels.count) << ScaleName(scale);
    EXPECT_TRUE(back.unixMicros == at.unixMicros || back.gpsMicros == at.gpsMicros - 1) << ScaleName(scale);
}

// The fixed seed makes the 2000 draws repeat from run to run, and every scale from 0 to ScaleCount
// - 1 is read back at each of them.
TEST(AstroScales, EveryScaleReadsBack)
{
    Ut1Nodes nodes = FixtureNodes();
    std::mt19937_64 random(12);
    const int64_t from = InstantOfUtcText("1972-01-01T00:00:00").gpsMicros;
    const int64_t to = InstantOfUtcText("2099-12-31T00:00:00").gpsMicros;
    for (int32_t i = 0; i < 2000; i++) {
        // Taking the draw modulo the unsigned span keeps the offset in [0, to - from), so every
        // instant falls between 1972 and the end of 2099.
        Instant at = InstantOfGps(BuiltInLeaps(), from + (int64_t)(random() % (uint64_t)(to - from)));
        for (int32_t scale = 0; scale < ScaleCount; scale++)
            ExpectBack(&nodes, at, (TimeScale)scale);
    }
    // Over the IERS's days, from the first to the last, and the leap second in them.
    for (const char *utc : {"2016-12-28T00:00:00", "2016-12-31T23:59:59.999999", "2016-12-31T23:59:60.500000",
                            "2017-01-01T00:00:00", "2017-01-04T00:00:00", "2017-01-04T00:00:01"}) {
        // SCOPED_TRACE adds the UTC text to any failure raised inside ExpectBack, which does not
        // know that text itself.
        SCOPED_TRACE(utc);
        ExpectBack(&nodes, InstantOfUtcText(utc), ScaleUt1);
    }
}

// The old scales as calendar/scales.h has them.
TEST(AstroScales, TheOtherScalesAsBefore)
{
    // At 23:59:60.250 inside the inserted second, LabelsInScale with no UT1 nodes must give the
    // same result, count and inserted flag as LabelsOfInstant for each of these seven scales.
    Instant at = InstantOfUtcText("2016-12-31T23:59:60.250000");
    for (TimeScale scale : {ScaleUtc, ScaleTai, ScaleTt, ScaleGpst, ScaleGst, ScaleBdt, ScaleGlonasst}) {
        ScaleLabels ours, theirs;
        ASSERT_EQ(LabelsInScale(NULL, &at, scale, &ours), LabelsOfInstant(&at, scale, &theirs));
        EXPECT_EQ(ours.count, theirs.count);
        EXPECT_EQ(ours.inserted, theirs.inserted);
    }
}

TEST(AstroScales, CoordinateLabelsAreTtPlusTheirOffset)
{
    Instant at = InstantOfUtcText("2026-12-12T13:45:00");
    int64_t tt = CountIn(at, ScaleTt);
    // Each offset comes from the same TT count, with NULL passed as the first argument of the TDB
    // and TCB offsets.
    const struct { TimeScale scale; int64_t offset; } cases[] = {
        {ScaleTdb, TdbMinusTtMicros(NULL, tt)},
        {ScaleTcg, TcgMinusTtMicros(tt)},
        {ScaleTcb, TcbMinusTtMicros(NULL, tt)},
    };
    for (const auto &c : cases) {
        ScaleLabels labels;
        ASSERT_TRUE(LabelsInScale(NULL, &at, c.scale, &labels));
        EXPECT_EQ(labels.count, tt + c.offset) << ScaleName(c.scale);
        EXPECT_EQ(labels.inserted, 0);
    }
}

// The fixture's days run from 2016-12-28 to 2017-01-04, so its UT1 has no second 60 on 2016-12-31;
// 2015-06-30 and 1960 lie outside those days, where UT1 falls back to UTC's labels.
TEST(AstroScales, FaultsOfTheAstronomersLabels)
{
    Ut1Nodes nodes = FixtureNodes();
    struct Case { const char *labels; TimeScale scale; const Ut1Nodes *ut1; LabelsFault fault; };
    const Case cases[] = {
        {"1971-12-31T23:59:59.000000", ScaleTdb, NULL, LabelsNoTaiUtc},
        {"1971-12-31T23:59:59.000000", ScaleTcb, NULL, LabelsNoTaiUtc},
        {"2026-12-12T13:45:00.000000", ScaleTcg, NULL, LabelsGood},
        {"2016-12-31T23:59:60.000000", ScaleTdb, NULL, LabelsNoSecond60},
        // UT1 taken as UTC has UTC's leap seconds; over the IERS's days it has none.
        {"2016-12-31T23:59:60.000000", ScaleUt1, NULL, LabelsGood},
        {"2016-12-31T23:59:60.000000", ScaleUt1, &nodes, LabelsNoSecond60},
        {"2015-06-30T23:59:60.000000", ScaleUt1, &nodes, LabelsGood},
        {"2026-12-31T23:59:60.000000", ScaleUt1, NULL, LabelsNoInsertedSecond},
        {"1960-01-01T00:00:00.000000", ScaleUt1, &nodes, LabelsGood},
    };
    for (const Case &c : cases) {
        Instant at;
        EXPECT_EQ(InstantOfScaleLabels(BuiltInLeaps(), c.ut1, c.scale, LabelsOfText(c.labels), &at), c.fault)
            << c.labels << " " << ScaleName(c.scale);
    }
    // Before 1972, TDB has no labels at all, while UT1 with nodes outside the fixture's days still
    // gives UTC's text.
    Instant early = InstantOfUtcText("1971-12-31T23:59:59.000000");
    ScaleLabels labels;
    EXPECT_FALSE(LabelsInScale(NULL, &early, ScaleTdb, &labels));
    ASSERT_TRUE(LabelsInScale(&nodes, &early, ScaleUt1, &labels));
    EXPECT_EQ(TextOfLabels(labels), "1971-12-31T23:59:59.000000");   // taken as UTC
}

// UT1-UTC, the difference of the labels: the old value through the inserted second, the new one after.
TEST(AstroScales, Ut1MinusUtcAcrossTheLeapSecond)
{
    Ut1Nodes nodes = FixtureNodes();
    struct Case { const char *utc; int32_t has; int64_t micros; };
    // Worked: through 23:59:60.5 the value stays at -408719; after the inserted second it is one
    // second more, -408719 + 1000000 = 591281. A microsecond before the first day or after the
    // last day has no value.
    const Case cases[] = {
        {"2016-12-28T00:00:00.000000", 1, -405301},
        {"2016-12-31T23:59:59.500000", 1, -408719},
        {"2016-12-31T23:59:60.500000", 1, -408719},
        {"2017-01-01T00:00:00.500000", 1, 591281},
        {"2017-01-04T00:00:00.000000", 1, 587560},
        {"2017-01-04T00:00:00.000001", 0, 0},
        {"2016-12-27T23:59:59.999999", 0, 0},
    };
    for (const Case &c : cases) {
        int64_t micros = 0;
        Instant at = InstantOfUtcText(c.utc);
        EXPECT_EQ(Ut1MinusUtcMicros(&nodes, &at, &micros), c.has) << c.utc;
        if (c.has) {
            EXPECT_NEAR((double)micros, (double)c.micros, 1.0) << c.utc;
        }
    }
    // With no nodes there is no table to read, so no value is given even on a day inside the
    // fixture.
    int64_t micros;
    Instant at = InstantOfUtcText("2017-01-01T00:00:00");
    EXPECT_FALSE(Ut1MinusUtcMicros(NULL, &at, &micros));
}

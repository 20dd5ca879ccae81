// The IERS's Earth orientation files (fixtures in iers/: the days around the leap second at the
// end of 2016 in each form), and UT1 between their days.
#include "calendar/iers_files.h"
#include "calendar/ut1.h"
#include "astro_support.h"

#include <gtest/gtest.h>
#include <math.h>
#include <string.h>

static Ut1Table ParsedFixture(const char *name)
{
    std::string text = IersFixture(name);
    EXPECT_FALSE(text.empty()) << name;
    Ut1Table table;
    int32_t line;
    EXPECT_EQ(ParseIersFile(text.data(), text.size(), &table, &line), IersGood) << name << " line " << line;
    return table;
}

// Both C04 forms hold the same values, each written in its own columns; the finals file its
// Bulletin A values, IERS and predictions, and then days without any.
TEST(IersFiles, ReadsEachForm)
{
    const int32_t c04[] = {-4052887, -4060978, -4069175, -4077492, 5912977, 5901980, 5889489};
    const int32_t finals[] = {-4053012, -4061113, -4069334, -4077642, 5912813, 5901822, 5889341, 5875602};
    for (const char *name : {"eopc04_14.62-now", "eopc04.1962-now"}) {
        Ut1Table table = ParsedFixture(name);
        EXPECT_EQ(table.firstMjd, 57750) << name;
        EXPECT_EQ(table.microsOfDay, 0) << name;
        EXPECT_EQ(table.ticks, std::vector<int32_t>(c04, c04 + 7)) << name;
    }
    Ut1Table table = ParsedFixture("finals2000A.all");
    EXPECT_EQ(table.firstMjd, 57750);
    EXPECT_EQ(table.ticks, std::vector<int32_t>(finals, finals + 8));
}

static const char C04Line1[] =
    "2016  12  31  57753   0.081284   0.263013  -0.4077492   0.0009173  -0.000032  -0.000127\n";
static const char C04Line2[] =
    "2017   1   1  57754   0.080406   0.263110   0.5912977   0.0010160  -0.000041  -0.000127\n";
static const char FinalsLine1[] =
    "161231 57753.00 I  0.081226 0.000089  0.263058 0.000086  I-0.4077642 0.0000097  0.9184 0.0064  I    -0.110\n";
static const char FinalsLine2[] =
    "17 1 1 57754.00 I  0.080351 0.000089  0.263152 0.000088  I 0.5912813 0.0000098  1.0167 0.0063  I    -0.114\n";
static const char FinalsEnd[] = "17 1 2 57755.00                                                \n";

TEST(IersFiles, RefusesWhatIsNoSuchFile)
{
    struct Case { std::string text; IersFault fault; int32_t line; };
    const Case cases[] = {
        {std::string("  Date MJD x y UT1-UTC\n") + C04Line1 + "2017   1   1  57755   0.08   0.26   0.5912977\n",
         IersDateNotMjd, 3},
        {std::string(C04Line1) + "2017   1   2  57755   0.08   0.26   0.5901980\n", IersNotNextDay, 2},
        {std::string(C04Line1) + C04Line1, IersNotNextDay, 2},
        {std::string(C04Line1) + "2017   1   1  57754   0.08   0.26   1.5912977\n", IersNotSeconds, 2},
        {std::string(C04Line1) + "2017   1   1  57754   0.08   0.26   0.59x2977\n", IersNotALine, 2},
        {std::string(C04Line1) + "2017   1   1  57754   0.08   0.26   0.59129771\n", IersNotALine, 2},
        {std::string(C04Line1) + "2017   1   1  57754\n", IersNotALine, 2},
        {std::string(C04Line1) + FinalsLine2, IersNotALine, 2},
        // The 20 form's MJD carries its hour.
        {"2017   1   1  12  57754.00   0.080406   0.263110   0.5912977\n", IersDateNotMjd, 1},
        {std::string(FinalsLine1) + C04Line2, IersNotALine, 2},
        {std::string(FinalsLine1).replace(57, 1, "X"), IersNotALine, 1},
        {std::string(FinalsLine1).replace(0, 6, "170101"), IersDateNotMjd, 1},
        {std::string(FinalsLine1) + FinalsEnd + FinalsLine2, IersNotNextDay, 3},
        // A leap-second list is none of them: refused at its first entry.
        {"# leap seconds\n#@ 3991593600\n2272060800\t10\t# 1 Jan 1972\n", IersNotALine, 3},
        {"header text only\n\n", IersNoValues, 3},
        {std::string(FinalsEnd), IersNoValues, 2},
        {"", IersNoValues, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        Ut1Table table;
        int32_t line = -1;
        EXPECT_EQ(ParseIersFile(c.text.data(), c.text.size(), &table, &line), c.fault);
        EXPECT_EQ(line, c.line);
    }
}

TEST(IersFiles, LineEndsAndHoursOfDay)
{
    struct Case { std::string text; int32_t firstMjd; int64_t microsOfDay; size_t count; };
    const Case cases[] = {
        {std::string("2016  12  31  57753   0.08   0.26  -0.4077492\r\n"
                     "2017   1   1  57754   0.08   0.26   0.5912977\r\n"),
         57753, 0, 2},
        {"# 12h form\n2017   1   1  12  57754.50   0.080406   0.263110   0.5912977\n"
         "2017   1   2  12  57755.50   0.080406   0.263110   0.5901980", 57754, 12 * 3600 * MicrosPerSecond, 2},
        {std::string(FinalsLine1) + FinalsLine2 + FinalsEnd + FinalsEnd, 57753, 0, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        Ut1Table table;
        int32_t line;
        ASSERT_EQ(ParseIersFile(c.text.data(), c.text.size(), &table, &line), IersGood) << line;
        EXPECT_EQ(table.firstMjd, c.firstMjd);
        EXPECT_EQ(table.microsOfDay, c.microsOfDay);
        EXPECT_EQ(table.ticks.size(), c.count);
    }
}

static Ut1Nodes NodesOf(const Ut1Table &table)
{
    Ut1Nodes nodes;
    PrepareUt1Nodes(&table, BuiltInLeaps(), &nodes);
    return nodes;
}

// UT1 = TAI + (UT1-TAI) in seconds, from the table, at UTC labels.
static int32_t Ut1Seconds(const Ut1Nodes &nodes, const char *utc, double *ut1)
{
    Instant at = InstantOfUtcText(utc);
    double ut1MinusTai;
    int64_t tai = CountIn(at, ScaleTai);
    if (!Ut1MinusTaiAt(&nodes, tai, &ut1MinusTai))
        return 0;
    *ut1 = (double)tai / 1e6 + ut1MinusTai;
    return 1;
}

// UT1 has no leap second: across the inserted one, each second of UTC's labels is one of UT1,
// less the day's slowing (about 1 ms a day) and not a whole second more or less.
TEST(Ut1, GoesOnAcrossALeapSecond)
{
    Ut1Nodes nodes = NodesOf(ParsedFixture("eopc04_14.62-now"));
    const char *seconds[] = {"2016-12-31T23:59:58.500000", "2016-12-31T23:59:59.500000", "2016-12-31T23:59:60.500000",
                             "2017-01-01T00:00:00.500000", "2017-01-01T00:00:01.500000"};
    double before = 0;
    for (size_t i = 0; i < sizeof seconds / sizeof seconds[0]; i++) {
        double ut1;
        ASSERT_TRUE(Ut1Seconds(nodes, seconds[i], &ut1)) << seconds[i];
        if (i > 0) {
            EXPECT_NEAR(ut1 - before, 1.0, 2e-8) << seconds[i];
        }
        before = ut1;
    }
}

// At the days' own instants the table's values; between them on the line joining them.
TEST(Ut1, ValuesAtAndBetweenTheDays)
{
    Ut1Nodes nodes = NodesOf(ParsedFixture("eopc04_14.62-now"));
    struct Case { const char *utc; double ut1MinusUtc; };
    const Case cases[] = {
        {"2016-12-28T00:00:00", -0.4052887},
        {"2016-12-28T12:00:00", (-0.4052887 - 0.4060978) / 2},
        {"2016-12-30T06:00:00", -0.4069175 * 0.75 - 0.4077492 * 0.25},
        {"2017-01-01T00:00:00", 0.5912977},
        {"2017-01-03T00:00:00", 0.5889489},   // the last day's own instant
    };
    for (const Case &c : cases) {
        Instant at = InstantOfUtcText(c.utc);
        double ut1MinusTai;
        ASSERT_TRUE(Ut1MinusTaiAt(&nodes, CountIn(at, ScaleTai), &ut1MinusTai)) << c.utc;
        EXPECT_NEAR(ut1MinusTai + (at.gpsMinusUtc + (int32_t)TaiMinusGps), c.ut1MinusUtc, 1e-12) << c.utc;
    }
}

TEST(Ut1, NothingOutsideTheDaysOrBefore1972)
{
    Ut1Nodes nodes = NodesOf(ParsedFixture("eopc04_14.62-now"));
    struct Case { const char *utc; int32_t has; };
    const Case cases[] = {
        {"2016-12-27T23:59:59.999999", 0},
        {"2016-12-28T00:00:00.000000", 1},
        {"2017-01-02T23:59:59.999999", 1},
        {"2017-01-03T00:00:00.000000", 1},
        {"2017-01-03T00:00:00.000001", 0},
    };
    double ut1MinusTai;
    for (const Case &c : cases) {
        EXPECT_EQ(Ut1MinusTaiAt(&nodes, CountIn(InstantOfUtcText(c.utc), ScaleTai), &ut1MinusTai),
                  c.has) << c.utc;
    }
    // 1971-12-31 has no TAI-UTC: its value joins nothing, 1972-01-01's begins the table's use.
    Ut1Table early;
    early.firstMjd = 41316;
    early.microsOfDay = 0;
    early.ticks = {-442000, -452000, -462000};
    Ut1Nodes earlyNodes = NodesOf(early);
    EXPECT_EQ(earlyNodes.taiCounts.size(), 2u);
    EXPECT_FALSE(Ut1MinusTaiAt(&earlyNodes, CountOfMjd(41316, 43200 * MicrosPerSecond), &ut1MinusTai));
    EXPECT_TRUE(Ut1MinusTaiAt(&earlyNodes, CountOfMjd(41317, 10 * MicrosPerSecond), &ut1MinusTai));
    EXPECT_NEAR(ut1MinusTai, -0.0452 - 10, 1e-12);
    EXPECT_FALSE(Ut1MinusTaiAt(&earlyNodes, CountOfMjd(41317, 10 * MicrosPerSecond - 1), &ut1MinusTai));
}

// A file that knows of a leap second the table does not: its step of a second is left out of
// the line between the two days too.
TEST(Ut1, AWholeSecondLeftInTheStepIsTakenOut)
{
    Ut1Table table;
    table.firstMjd = 61222;   // 2026-07-01 and 2026-07-02, with no leap second between them here
    table.microsOfDay = 0;
    table.ticks = {-4000000, 5990000};
    Instant at = InstantOfUtcText("2026-07-01T12:00:00");
    double ut1MinusTai;
    Ut1Nodes nodes = NodesOf(table);
    ASSERT_TRUE(Ut1MinusTaiAt(&nodes, CountIn(at, ScaleTai), &ut1MinusTai));
    EXPECT_NEAR(ut1MinusTai + 37, -0.4 - 0.001 / 2, 1e-12);
}

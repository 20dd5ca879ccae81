// The astronomers' scales, rotation angles and epochs against astropy, an outside oracle
// (astro_table.inc, made by astro_table.py): random instants from 1972 to 2100, and UT1-UTC from
// the IERS fixtures as astropy reads and interpolates them.  Each test reports the largest
// difference it met (--gtest_output=xml, or the lines it prints).
#include "calendar/coordinate_times.h"
#include "calendar/julian_epochs.h"
#include "calendar/iers_files.h"
#include "calendar/sidereal.h"
#include "calendar/tdb_series.h"
#include "calendar/ut1.h"
#include "astro_support.h"

#include <gtest/gtest.h>
#include <math.h>
#include <memory>
#include <string.h>

// One row of astropy's values at a UTC instant: the offsets in seconds, the angles in radians, the
// epochs in years.
struct AstroRow {
    const char *utc;
    double tdbMinusTt, tcgMinusTt, tcbMinusTt;
    double era, gmst, gast;
    double julianEpoch, besselianEpoch;
};

// The expected UT1-UTC, in seconds, from the named IERS fixture at the UTC instant.
struct Ut1Row {
    const char *fixture;
    const char *utc;
    double ut1MinusUtc;
};

#include "astro_table.inc"

static void Report(const char *what, size_t count, double largest)
{
    printf("%s: %zu values, largest difference %.3g\n", what, count, largest);
    testing::Test::RecordProperty(what, testing::PrintToString(largest));
}

// The labels are the instant's to the microsecond: half of one from astropy's value, and the
// rounding's own ulp.
TEST(AstroOracle, ScalesToTheMicrosecond)
{
    std::unique_ptr<TdbNodes> nodes(new TdbNodes());
    double largest[3] = {0, 0, 0}, largestSeries = 0;
    for (const AstroRow &row : AstroRows) {
        SCOPED_TRACE(row.utc);
        // All three offsets take the TT count, so each row's UTC text is read once and shown in
        // TT.
        int64_t tt = CountIn(InstantOfUtcText(row.utc), ScaleTt);
        const double oracle[3] = {row.tdbMinusTt, row.tcgMinusTt, row.tcbMinusTt};
        const int64_t ours[3] = {TdbMinusTtMicros(nodes.get(), tt), TcgMinusTtMicros(tt),
                                 TcbMinusTtMicros(nodes.get(), tt)};
        for (int32_t i = 0; i < 3; i++) {
            // Our offsets are whole microseconds and astropy's are seconds, so the oracle is
            // scaled by 1e6 before comparing.
            double difference = fabs((double)ours[i] - oracle[i] * 1e6);
            EXPECT_LE(difference, 0.5 + 1e-6) << i;
            largest[i] = fmax(largest[i], difference);
        }
        // The unrounded series, checked separately, so that an error smaller than the rounding
        // still shows.
        double series = fmax(fabs(TdbMinusTt(tt) - row.tdbMinusTt),
                             fmax(fabs(TcgMinusTt(tt) - row.tcgMinusTt), fabs(TcbMinusTt(tt) - row.tcbMinusTt)));
        EXPECT_LT(series, 1e-9);
        largestSeries = fmax(largestSeries, series);
    }
    size_t count = sizeof AstroRows / sizeof AstroRows[0];
    Report("TDB-TT us", count, largest[0]);
    Report("TCG-TT us", count, largest[1]);
    Report("TCB-TT us", count, largest[2]);
    // Each row gives three values to this largest figure, so the count is tripled.
    Report("TDB TCG TCB before rounding s", count * 3, largestSeries);
}

// With UT1 = UTC; 1e-10 rad is 1.4 us of the Earth's turning.
TEST(AstroOracle, RotationAndEpochs)
{
    double largestAngle = 0, largestEpoch = 0;
    for (const AstroRow &row : AstroRows) {
        SCOPED_TRACE(row.utc);
        Instant at = InstantOfUtcText(row.utc);
        int64_t ut1 = CountIn(at, ScaleUtc), tt = CountIn(at, ScaleTt);
        const double angles[3][2] = {{EarthRotationAngle(ut1), row.era},
                                     {MeanSiderealTime(ut1, tt), row.gmst},
                                     {ApparentSiderealTime(ut1, tt), row.gast}};
        for (const auto &angle : angles) {
            // remainder folds the difference into -pi ... pi, so an angle just below 2 pi and one
            // just above 0 compare as close.
            double difference = fabs(remainder(angle[0] - angle[1], 2 * 3.14159265358979323846));
            EXPECT_LT(difference, 1e-10);
            largestAngle = fmax(largestAngle, difference);
        }
        double epochs =
            fmax(fabs(JulianEpochOfTt(tt) - row.julianEpoch), fabs(BesselianEpochOfTt(tt) - row.besselianEpoch));
        // 1e-11 years is about 0.3 ms of TT.
        EXPECT_LT(epochs, 1e-11);
        largestEpoch = fmax(largestEpoch, epochs);
    }
    size_t count = sizeof AstroRows / sizeof AstroRows[0];
    Report("ERA GMST GAST rad", count * 3, largestAngle);
    Report("Julian and Besselian epochs years", count * 2, largestEpoch);
}

TEST(AstroOracle, Ut1FromTheFixtures)
{
    double largest = 0;
    for (const Ut1Row &row : Ut1Rows) {
        SCOPED_TRACE(testing::Message() << row.fixture << " " << row.utc);
        std::string text = IersFixture(row.fixture);
        Ut1Table table;
        int32_t line;
        // A fixture that fails to parse stops this row only, so the other rows still report.
        ASSERT_EQ(ParseIersFile(text.data(), text.size(), &table, &line), IersGood);
        Ut1Nodes nodes;
        PrepareUt1Nodes(&table, BuiltInLeaps(), &nodes);
        Instant at = InstantOfUtcText(row.utc);
        double ut1MinusTai;
        // The row has to fall within the fixture's days, where Ut1MinusTaiAt returns 1.
        ASSERT_TRUE(Ut1MinusTaiAt(&nodes, CountIn(at, ScaleTai), &ut1MinusTai));
        // UT1-UTC = UT1-TAI + TAI-UTC, and TAI-UTC is GPS-UTC plus TaiMinusGps: for example 18 +
        // 19 = 37 s.
        double difference = fabs(ut1MinusTai + (at.gpsMinusUtc + (int32_t)TaiMinusGps) - row.ut1MinusUtc);
        EXPECT_LT(difference, 1e-9);
        largest = fmax(largest, difference);
    }
    Report("UT1-UTC s", sizeof Ut1Rows / sizeof Ut1Rows[0], largest);
}

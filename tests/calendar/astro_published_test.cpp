// The astronomers' scales, rotation and epochs against published values that share no code with
// them: the epochs' definitions, the constants of the IAU resolutions, the almanac's formula for
// TDB - TT, and the example values ERFA documents for each routine (its test suite, t_erfa_c.c).
#include "calendar/coordinate_times.h"
#include "calendar/julian_epochs.h"
#include "calendar/sidereal.h"
#include "calendar/tdb_series.h"
#include "astro_support.h"

#include <gtest/gtest.h>
#include <math.h>

static const double LG = 6.969290134e-10;   // IAU 2000 Resolution B1.9
static const double LB = 1.550519768e-8;    // IAU 2006 Resolution B3
static const double TDB0 = -6.55e-5;        // s, the same
// T0 = 1977-01-01T00:00:32.184 TT, where TCG, TCB and TT read the same.
static const int64_t T0 = CountOfMjd(43144, 32184000);

TEST(AstroPublished, J2000IsNoonTTOnTheFirstDayOf2000)
{
    const int64_t j2000 = TtCountOfJulianEpoch(2000, 0, 0);
    EXPECT_EQ(j2000, CountOfMjd(51544, MicrosPerDay / 2));   // JD 2451545.0 TT
    EXPECT_EQ(JulianEpochOfTt(j2000), 2000.0);
    Instant at;
    ASSERT_EQ(InstantOfLabels(BuiltInLeaps(), ScaleTt, ScaleLabels{j2000, 0}, &at), LabelsGood);
    ScaleLabels utc, tai;
    LabelsOfInstant(&at, ScaleUtc, &utc);
    LabelsOfInstant(&at, ScaleTai, &tai);
    EXPECT_EQ(TextOfLabels(utc), "2000-01-01T11:58:55.816000");
    EXPECT_EQ(j2000 - tai.count, 32184000);   // TT - TAI = 32.184 s
}

// FK4's B1950.0 is JD 2433282.4235 (TT) as published to four decimals, and the example
// instant 2026-12-12T13:45Z is J2026.946129 and B2026.947982.
TEST(AstroPublished, BesselianAndJulianEpochs)
{
    EXPECT_NEAR((double)(TtCountOfBesselianEpoch(1950.0) - CountOfMjd(33281, 0)) / MicrosPerDay, 0.9235, 0.00005);
    int64_t tt = CountIn(InstantOfUtcText("2026-12-12T13:45:00"), ScaleTt);
    EXPECT_NEAR(JulianEpochOfTt(tt), 2026.946129, 5e-7);
    EXPECT_NEAR(BesselianEpochOfTt(tt), 2026.947982, 5e-7);
}

TEST(AstroPublished, TcgRunsFasterThanTtByLG)
{
    EXPECT_NEAR(TcgMinusTt(T0), 0.0, 1e-9);
    for (int64_t years : {-5, 10, 50, 120}) {
        int64_t tt = T0 + years * 31557600 * MicrosPerSecond;
        double elapsed = (double)(tt - T0) / MicrosPerSecond;
        EXPECT_NEAR(TcgMinusTt(tt), LG / (1 - LG) * elapsed, 1e-9) << years;
    }
}

// TDB = TCB - L_B (JD_TCB - T0) 86400 + TDB0, read the other way.
TEST(AstroPublished, TcbAndTdbFollowResolutionB3)
{
    for (int64_t years : {-5, 0, 10, 49, 123}) {
        int64_t tt = T0 + years * 31557600 * MicrosPerSecond + 12345678;
        double tcbSinceT0 = (double)(tt - T0) / MicrosPerSecond + TcbMinusTt(tt);
        double tcbMinusTdb = TcbMinusTt(tt) - TdbMinusTt(tt);
        EXPECT_NEAR(tcbMinusTdb, LB * tcbSinceT0 - TDB0, 1e-9) << years;
    }
}

// The almanac's two terms, 0.001657 sin g + 0.000014 sin 2g, leave out the planets' terms (up to
// 22 us for Jupiter's): within 50 us of the full series, from 1972 to 2100.
TEST(AstroPublished, TdbMinusTtNearTheAlmanacsFormula)
{
    for (int64_t mjd = 41317; mjd < 88069; mjd += 97) {
        int64_t tt = CountOfMjd(mjd, 0);
        double g = (357.53 + 0.98560028 * ((double)mjd + 2400000.5 - 2451545.0)) / DegreesPerRadian;
        double almanac = 0.001657 * sin(g) + 0.000014 * sin(2 * g);
        ASSERT_NEAR(TdbMinusTt(tt), almanac, 50e-6) << mjd;
    }
}

// t_erfa_c.c's cases, each at the same date through our counts.
TEST(AstroPublished, ErfasDocumentedExamples)
{
    const int64_t mjd53736 = CountOfMjd(53736, 0);
    EXPECT_NEAR(EarthRotationAngle(CountOfMjd(54388, 0)), 0.4022837240028158102, 1e-12);
    EXPECT_NEAR(MeanSiderealTime(mjd53736, mjd53736), 1.754174971870091203, 1e-12);
    EXPECT_NEAR(ApparentSiderealTime(mjd53736, mjd53736), 1.754166137675019159, 1e-12);
    EXPECT_NEAR(JulianEpochOfTt(CountOfMjd(44152, 0)), 1979.760438056125941, 1e-12);        // JD 2451545 - 7392.5
    EXPECT_NEAR(BesselianEpochOfTt(CountOfMjd(45122, 43198272000)), 1982.418424159278580, 1e-11);  // JD 2445122.99998
    EXPECT_EQ(TtCountOfJulianEpoch(1996, 8, 1), CountOfMjd(50375, 60480000000));           // MJD 50375.7
    EXPECT_NEAR((double)(TtCountOfBesselianEpoch(1957.3) - CountOfMjd(35948, 0)) / MicrosPerDay, 0.1915101513, 1e-9);
    // eraTttcg(2453750.5, 0.892482639) and eraTdbtcb(2453750.5, 0.892855137): the second parts.
    EXPECT_NEAR(TcgMinusTt(CountOfMjd(53750, 77110500010)), (0.8924900312508587113 - 0.892482639) * 86400, 1e-9);
    int64_t tdb = CountOfMjd(53750, 77142683837);
    EXPECT_NEAR(TcbMinusTt(tdb) - TdbMinusTt(tdb), (0.8930195997253656716 - 0.892855137) * 86400, 1e-9);
}

// Sidereal times as clocks, local angles, and epochs read back to the microsecond.
#include "calendar/julian_epochs.h"
#include "calendar/sidereal.h"
#include "astro_support.h"

#include <erfa.h>
#include <gtest/gtest.h>
#include <math.h>
#include <random>

static const double Pi = 3.14159265358979323846;

TEST(Rotation, AnglesAsClocks)
{
    struct Case { double radians; int32_t decimals; AngleClock clock; };
    const Case cases[] = {
        {0, 4, {0, 0, 0, 0}},
        {Pi, 4, {12, 0, 0, 0}},
        {-Pi / 2, 4, {18, 0, 0, 0}},
        {1.0, 4, {3, 49, 10, 9871}},            // 3.819718634 h
        {1.0, 0, {3, 49, 11, 0}},
        {2 * Pi - 1e-12, 4, {0, 0, 0, 0}},       // rounds to 24h: the next day's 0h
        {2 * Pi - 1e-6, 4, {23, 59, 59, 9862}},
        {4 * Pi + 1.0, 4, {3, 49, 10, 9871}},
    };
    for (const Case &c : cases) {
        AngleClock clock = ClockOfAngle(c.radians, c.decimals);
        EXPECT_EQ(clock.hours, c.clock.hours) << c.radians;
        EXPECT_EQ(clock.minutes, c.clock.minutes) << c.radians;
        EXPECT_EQ(clock.seconds, c.clock.seconds) << c.radians;
        EXPECT_EQ(clock.fraction, c.clock.fraction) << c.radians;
    }
}

TEST(Rotation, LocalAnglesEastPositive)
{
    struct Case { double greenwich, longitude, local; };
    const Case cases[] = {
        {1.0, 0, 1.0}, {1.0, 90, 1.0 + Pi / 2}, {1.0, -90, 1.0 - Pi / 2 + 2 * Pi}, {6.0, 45, 6.0 + Pi / 4 - 2 * Pi},
        {1.0, 360, 1.0}, {1.0, -180, 1.0 + Pi},
    };
    for (const Case &c : cases)
        EXPECT_NEAR(LocalAngle(c.greenwich, c.longitude), c.local, 1e-14) << c.longitude;
}

// GMST runs 1.0027379 times as fast as UT1, and GAST stays within the equation of the equinoxes
// (at most about 1.2 s of time, 8.7e-5 rad) of it.
TEST(Rotation, SiderealTimesAgreeWithEachOther)
{
    int64_t ut1 = CountOfMjd(61386, 0), tt = ut1 + 69184000;
    double hourLater = MeanSiderealTime(ut1 + 3600 * MicrosPerSecond, tt + 3600 * MicrosPerSecond);
    EXPECT_NEAR(eraAnpm(hourLater - MeanSiderealTime(ut1, tt)), 1.00273790935 * Pi / 12, 1e-9);
    EXPECT_NEAR(eraAnpm(ApparentSiderealTime(ut1, tt) - MeanSiderealTime(ut1, tt)), 0, 8.7e-5);
    // GMST - ERA is the accumulated precession in right ascension: 0.014506" + 4612.156534" t + 1.3915817" t^2
    // (t in Julian centuries of TT since J2000), 0.00603 rad at the end of 2026.
    double t = ((double)(tt - CountOfMjd(51544, 43200 * MicrosPerSecond)) / MicrosPerDay) / 36525;
    double precession = (0.014506 + 4612.156534 * t + 1.3915817 * t * t) / 3600 / DegreesPerRadian;
    EXPECT_NEAR(eraAnpm(MeanSiderealTime(ut1, tt) - EarthRotationAngle(ut1)), precession, 1e-11);
}

// Julian epochs name whole microseconds up to 8 decimals (1e-8 year is 0.315576 s); past that,
// the nearest one.
TEST(Epochs, JulianEpochsExactly)
{
    struct Case { int64_t years, fraction; int32_t decimals; int64_t count; };
    const Case cases[] = {
        {2000, 0, 0, CountOfMjd(51544, 43200 * MicrosPerSecond)},
        {2026, 5, 1, CountOfMjd(61223, 54000 * MicrosPerSecond)},        // 2026-07-02T15:00 TT
        {2000, 1, 8, CountOfMjd(51544, 43200 * MicrosPerSecond) + 315576},
        {2000, 1, 13, CountOfMjd(51544, 43200 * MicrosPerSecond) + 3},   // 3.15576 us
        {2000, 2, 13, CountOfMjd(51544, 43200 * MicrosPerSecond) + 6},   // 6.31152 us
        {1999, 99999999, 8, CountOfMjd(51544, 43200 * MicrosPerSecond) - 315576},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TtCountOfJulianEpoch(c.years, c.fraction, c.decimals), c.count) << c.years << "." << c.fraction;
}

// The same as ERFA's eraEpj2jd, whose double holds the epoch to about 4 us, and back through eraEpj.
TEST(Epochs, JulianEpochsAsErfaHasThem)
{
    std::mt19937_64 random(1950);
    for (int32_t i = 0; i < 2000; i++) {
        int64_t years = 1972 + (int64_t)(random() % 128), fraction = (int64_t)(random() % 1000000000);
        int64_t count = TtCountOfJulianEpoch(years, fraction, 9);
        double epoch = (double)years + (double)fraction / 1e9, mjdZero, mjd;
        eraEpj2jd(epoch, &mjdZero, &mjd);
        EXPECT_NEAR((double)(count - CountOfMjd(0, 0)) / MicrosPerDay, mjd, 1e-10) << epoch;
        EXPECT_NEAR(JulianEpochOfTt(count), epoch, 1e-12) << epoch;
    }
}

TEST(Epochs, BesselianEpochsBack)
{
    for (double epoch : {1900.0, 1950.0, 1975.5, 2026.947982}) {
        int64_t count = TtCountOfBesselianEpoch(epoch);
        EXPECT_NEAR(BesselianEpochOfTt(count), epoch, 1e-12) << epoch;
    }
}

// The digits of an epoch, exact and cut: those of ERFA's double as far as it holds them, and the
// published instants.
TEST(Epochs, DigitsOfEpochs)
{
    struct Case { int64_t tt; int64_t julianYear, julian; int64_t besselianYear, besselian; };
    const Case cases[] = {
        {CountOfMjd(51544, 43200 * MicrosPerSecond), 2000, 0, 2000, 127751},             // J2000.0 is B2000.00127751...
        {CountOfMjd(15019, 70288128000), 1900, 85837, 1900, 0},                          // B1900.0, JD 2415020.31352
        {CountIn(InstantOfUtcText("2026-12-12T13:45:00"), ScaleTt), 2026, 94612927, 2026, 94798233},
    };
    for (const Case &c : cases) {
        int64_t year;
        EXPECT_EQ(JulianEpochDecimals(c.tt, 8, &year), c.julian);
        EXPECT_EQ(year, c.julianYear);
        EXPECT_EQ(BesselianEpochDecimals(c.tt, 8, &year), c.besselian);
        EXPECT_EQ(year, c.besselianYear);
    }
    std::mt19937_64 random(1900);
    for (int32_t i = 0; i < 2000; i++) {
        int64_t tt = CountOfMjd(41317 + (int64_t)(random() % 46752), (int64_t)(random() % MicrosPerDay));
        int64_t year;
        int64_t julian = JulianEpochDecimals(tt, 11, &year);
        EXPECT_NEAR((double)year + (double)julian / 1e11, JulianEpochOfTt(tt), 2e-11);
        int64_t besselian = BesselianEpochDecimals(tt, 11, &year);
        EXPECT_NEAR((double)year + (double)besselian / 1e11, BesselianEpochOfTt(tt), 2e-11);
    }
}

// The Earth's rotation: the Earth rotation angle and Greenwich sidereal times of ERFA (IAU 2000
// and 2006/2000A), and the local ones at a longitude.  Angles in radians, 0 <= angle < 2 pi.
#ifndef ZORVIK_CALENDAR_SIDEREAL_H
#define ZORVIK_CALENDAR_SIDEREAL_H

#include <stdint.h>

// ut1Count and ttCount: the instant's UT1 and TT labels as counts (microseconds since 1970-01-01
// 00:00:00 of each clock).
double EarthRotationAngle(int64_t ut1Count);                     // eraEra00
double MeanSiderealTime(int64_t ut1Count, int64_t ttCount);      // GMST, eraGmst06
double ApparentSiderealTime(int64_t ut1Count, int64_t ttCount);  // GAST, eraGst06a
// A Greenwich angle moved to a longitude (east positive, in degrees).
double LocalAngle(double greenwich, double eastLongitudeDegrees);

static const double HoursPerRadian = 3.81971863420548805845;    // 12 / pi
static const double DegreesPerRadian = 57.29577951308232087680;  // 180 / pi

// An angle as a time of day, hh:mm:ss with `decimals` decimals of the second (0 ... 9), rounded;
// an angle that rounds to 24h is 00:00:00.
struct AngleClock {
    int32_t hours, minutes, seconds;
    int32_t fraction;   // the decimals, as an integer
};
AngleClock ClockOfAngle(double radians, int32_t decimals);

#endif

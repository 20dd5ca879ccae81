// Earth rotation angle and sidereal times from ERFA.
#include "calendar/sidereal.h"

#include <erfa.h>

#include "calendar/julian_parts.h"

// The count goes to ERFA as a two-part date, day and fraction, which ERFA sums, so that the
// fraction keeps its precision.
double EarthRotationAngle(int64_t ut1Count)
{
    JulianParts ut1 = JulianPartsOfCount(ut1Count);
    return eraEra00(ut1.day, ut1.fraction);
}

double MeanSiderealTime(int64_t ut1Count, int64_t ttCount)
{
    JulianParts ut1 = JulianPartsOfCount(ut1Count), tt = JulianPartsOfCount(ttCount);
    // ERFA takes the UT1 date for the rotation angle and the TT date for the precession terms, so
    // the two counts differ by UT1-TT.
    return eraGmst06(ut1.day, ut1.fraction, tt.day, tt.fraction);
}

double ApparentSiderealTime(int64_t ut1Count, int64_t ttCount)
{
    JulianParts ut1 = JulianPartsOfCount(ut1Count), tt = JulianPartsOfCount(ttCount);
    return eraGst06a(ut1.day, ut1.fraction, tt.day, tt.fraction);
}

double LocalAngle(double greenwich, double eastLongitudeDegrees)
{
    // Degrees are turned into radians, and eraAnp brings a sum past 2 pi, or a negative one, back
    // into 0 ... 2 pi.
    return eraAnp(greenwich + eastLongitudeDegrees / DegreesPerRadian);
}

AngleClock ClockOfAngle(double radians, int32_t decimals)
{
    char sign;
    int parts[4];
    eraA2tf(decimals, eraAnp(radians), &sign, parts);
    // With 0 decimals, 23:59:59.6 rounds to 24:00:00, and the modulo makes it 00:00:00.
    AngleClock clock = {parts[0] % 24, parts[1], parts[2], parts[3]};
    return clock;
}

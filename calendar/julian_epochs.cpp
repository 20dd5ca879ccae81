// Julian and Besselian epochs through ERFA.
#include "calendar/julian_epochs.h"

#include <erfa.h>
#include <math.h>

#include "calendar/civil.h"
#include "calendar/fractions.h"
#include "calendar/julian_parts.h"
#include "calendar/time_scales.h"

// J2000.0: 2000-01-01T12:00:00 TT, as a count since 1970.
static const int64_t J2000Count = (10957LL * 86400 + 43200) * MicrosPerSecond;
// A Julian year is 365.25 days of 86400 s. Divided by 10^8 it leaves exactly 315576 us, the length
// of 1e-8 year, and TtCountOfJulianEpoch builds on that.
static const int64_t JulianYearMicros = 31557600LL * MicrosPerSecond;
// B1900.0, JD 2415020.31352 = MJD 15019.81352, as a count; a Besselian year in tenths of a microsecond.
static const int64_t B1900Count = -(25567LL * 86400 * MicrosPerSecond + 16111872000LL);
// 365.242198781 days times 864e9 tenths per day is 315569259746784 tenths, with nothing left over.
// B1900Count above lies 25567 days plus 0.18648 day (16111.872 s) before 1970.
static const int64_t BesselianYearTenths = 315569259746784LL;

double JulianEpochOfTt(int64_t ttCount)
{
    JulianParts tt = JulianPartsOfCount(ttCount);
    return eraEpj(tt.day, tt.fraction);
}

double BesselianEpochOfTt(int64_t ttCount)
{
    JulianParts tt = JulianPartsOfCount(ttCount);
    return eraEpb(tt.day, tt.fraction);
}

int64_t JulianEpochDecimals(int64_t ttCount, int32_t decimals, int64_t *year)
{
    int64_t since = ttCount - J2000Count;
    // FloorDiv keeps the remainder from going negative. Half a Julian year before J2000.0 gives
    // years = -1, so the year is 1999 and the rest is half a year: J1999.5.
    int64_t years = FloorDiv(since, JulianYearMicros);
    *year = 2000 + years;
    return FractionDecimals(since - years * JulianYearMicros, JulianYearMicros, decimals);
}

int64_t BesselianEpochDecimals(int64_t ttCount, int32_t decimals, int64_t *year)
{
    // The count is scaled to tenths of a microsecond so that the Besselian year divides it with an
    // exact remainder.
    int64_t since = (ttCount - B1900Count) * 10;
    int64_t years = FloorDiv(since, BesselianYearTenths);
    *year = 1900 + years;
    return FractionDecimals(since - years * BesselianYearTenths, BesselianYearTenths, decimals);
}

int64_t TtCountOfJulianEpoch(int64_t years, int64_t fraction, int32_t decimals)
{
    int64_t count = J2000Count + (years - 2000) * JulianYearMicros;
    // With 8 decimals or fewer the product is exact. For decimals 3 and fraction 500, scale is
    // 10^5, and 500 * 10^5 * 315576 us = 15778800 s, which is half a year.
    if (decimals <= 8) {
        int64_t scale = 1;
        for (int32_t i = decimals; i < 8; i++)
            scale *= 10;
        return count + fraction * scale * (JulianYearMicros / 100000000);
    }
    int64_t divisor = 1;
    for (int32_t i = 8; i < decimals; i++)
        divisor *= 10;
    // fraction < 10^13: the product stays below 2^63.
    int64_t scaled = fraction * (JulianYearMicros / 100000000);
    // Here divisor is 10^(decimals - 8), and adding half of it rounds to nearest. For decimals 13
    // and fraction 1 this gives (315576 + 50000) / 100000 = 3 us.
    return count + (scaled + divisor / 2) / divisor;
}

int64_t TtCountOfBesselianEpoch(double epoch)
{
    double mjdZero, mjd;
    eraEpb2jd(epoch, &mjdZero, &mjd);
    double day = floor(mjd);
    // The result is whole days since 1970 times MicrosPerDay, plus the day's fraction rounded to
    // the nearest microsecond by floor(x + 0.5).
    return ((int64_t)day - UnixEpochMjd) * MicrosPerDay + (int64_t)floor((mjd - day) * (double)MicrosPerDay + 0.5);
}

// Julian and Besselian epochs (J2000.0, B1950.0), counted in TT as astronomers count them:
// J = 2000 + (JD(TT) - 2451545) / 365.25 and B = 1900 + (JD(TT) - 2415020.31352) / 365.242198781
// (eraEpj, eraEpb, eraEpj2jd, eraEpb2jd).
#ifndef ZORVIK_CALENDAR_EPOCHS_H
#define ZORVIK_CALENDAR_EPOCHS_H

#include <stdint.h>

// At a TT count (microseconds since 1970-01-01 00:00:00 TT).
double JulianEpochOfTt(int64_t ttCount);
double BesselianEpochOfTt(int64_t ttCount);

// The TT count of the Julian epoch years + fraction / 10^decimals, exactly to the microsecond
// (rounded): a Julian year is 31557600 s, so that up to 8 decimals name whole microseconds.
// 0 < years <= 9999, 0 <= fraction < 10^decimals, decimals <= 13 (1e-13 year is 3 us).
int64_t TtCountOfJulianEpoch(int64_t years, int64_t fraction, int32_t decimals);
// The TT count of a Besselian epoch, through eraEpb2jd (to about a microsecond: the epoch as a
// double holds no more).
int64_t TtCountOfBesselianEpoch(double epoch);

#endif

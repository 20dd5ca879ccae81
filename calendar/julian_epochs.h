// Julian and Besselian epochs (J2000.0, B1950.0), counted in TT as astronomers count them:
// J = 2000 + (JD(TT) - 2451545) / 365.25 and B = 1900 + (JD(TT) - 2415020.31352) / 365.242198781
// (eraEpj, eraEpb, eraEpj2jd, eraEpb2jd).
#ifndef ZORVIK_CALENDAR_JULIAN_EPOCHS_H
#define ZORVIK_CALENDAR_JULIAN_EPOCHS_H

#include <stdint.h>

// At a TT count (microseconds since 1970-01-01 00:00:00 TT).
double JulianEpochOfTt(int64_t ttCount);
double BesselianEpochOfTt(int64_t ttCount);
// The Julian epoch of a TT count as its year and the first `decimals` (0 ... 13) decimals of the
// rest of it, exact and cut (a Julian year is a whole number of microseconds): 2026 and 946129
// for J2026.946129...; a double holds about 12.
int64_t JulianEpochDecimals(int64_t ttCount, int32_t decimals, int64_t *year);
// Likewise the Besselian epoch: its year, 365.242198781 days, is a whole number of tenths of a
// microsecond, and B1900.0 is JD 2415020.31352 (TT) exactly.
int64_t BesselianEpochDecimals(int64_t ttCount, int32_t decimals, int64_t *year);

// The TT count of the Julian epoch years + fraction / 10^decimals, exactly to the microsecond
// (rounded): a Julian year is 31557600 s, so that up to 8 decimals name whole microseconds.
// 0 < years <= 9999, 0 <= fraction < 10^decimals, decimals <= 13 (1e-13 year is 3 us).
int64_t TtCountOfJulianEpoch(int64_t years, int64_t fraction, int32_t decimals);
// The TT count of a Besselian epoch, through eraEpb2jd (to about a microsecond: the epoch as a
// double holds no more).
int64_t TtCountOfBesselianEpoch(double epoch);

#endif

// Julian and Besselian epochs.
#include "zorvik-cal/reading/julian_epochs.h"

#include "calendar/julian_epochs.h"
#include "zorvik-cal/reading/parts.h"
#include "zorvik-cal/reading/written_time.h"

// A Julian year is a whole number of microseconds, and its twelve decimals name them exactly (to
// 32 us); a Besselian year is not, and ERFA reads it from a double.
int32_t ReadAstronomersEpoch(const char *s, size_t n, const InputContext *context, Moment *moment, char *message,
                             size_t size)
{
    TimeScale scale = ScaleTt;
    if (CutScaleWord(s, &n, &scale, message, size) < 0)
        return 0;
    Decimal d;
    if (!ReadDecimal(s + 1, n - 1, 0, &d) || d.moreDigits)
        return Fail(message, size,
                    s[0] == 'J' ? "a Julian epoch is J and a year with at most 12 decimals, like J2026.5"
                                : "a Besselian epoch is B and a year with at most 12 decimals, like B1975.0");
    if (d.whole < 1 || d.whole > 9999)
        return Fail(message, size, "the epoch's year must be 1 to 9999");
    int64_t count;
    if (s[0] == 'J') {
        count = TtCountOfJulianEpoch(d.whole, d.fraction, d.fractionDigits);
    } else {
        double fraction = (double)d.fraction;
        for (int32_t i = 0; i < d.fractionDigits; i++)
            fraction /= 10;
        count = TtCountOfBesselianEpoch((double)d.whole + fraction);
    }
    return MomentOfLabels(context, scale, ScaleLabels{count, 0}, moment, message, size);
}

// Exact decimals of fractions.
#include "calendar/fractions.h"

// Long division, one digit at a time: the remainder times ten stays below 2^63.
int64_t FractionDecimals(int64_t numerator, int64_t denominator, int32_t decimals)
{
    int64_t digits = 0;
    for (int32_t i = 0; i < decimals; i++) {
        numerator *= 10;
        digits = digits * 10 + numerator / denominator;
        numerator %= denominator;
    }
    return digits;
}

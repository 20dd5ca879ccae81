// Exact decimals of fractions.
#include "calendar/fractions.h"

int64_t PowerOfTen(int32_t exponent)
{
    int64_t power = 1;
    for (int32_t i = 0; i < exponent; i++)
        power *= 10;
    return power;
}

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

// The decimals grow with the numerator: the least that reaches `digits`, halving the range.
int64_t FirstNumeratorOfDecimals(int64_t digits, int64_t denominator, int32_t decimals)
{
    int64_t low = 0, high = denominator;   // the answer lies in [low, high]
    while (low < high) {
        int64_t middle = low + (high - low) / 2;
        if (FractionDecimals(middle, denominator, decimals) >= digits)
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

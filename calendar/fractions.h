// Decimal digits of a fraction, exact however many are asked for: the fraction of a day or a year
// to ten decimals and more, which a double (about 16 significant digits in all, of which a JD
// takes 7 before the point) cannot give.
#ifndef ZORVIK_CALENDAR_FRACTIONS_H
#define ZORVIK_CALENDAR_FRACTIONS_H

#include <stdint.h>

// 10 to the exponent (0 ... 18).
int64_t PowerOfTen(int32_t exponent);

// The first `decimals` (0 ... 18) decimals of numerator / denominator as an integer, cut rather
// than rounded (so that a day or year never shows as the next one): 0 <= numerator < denominator
// <= 2^59.  FractionDecimals(1, 3, 4) is 3333.
int64_t FractionDecimals(int64_t numerator, int64_t denominator, int32_t decimals);

// Its inverse for reading decimals back: the least numerator in [0, denominator) whose decimals
// reach `digits` (the first microsecond of a day that {jd:.9} writes so; with more decimals than
// the denominator has units, the first at or after them), or denominator where none does.
// FirstNumeratorOfDecimals(3333, 3, 4) is 1, FirstNumeratorOfDecimals(3334, 3, 4) is 2.
int64_t FirstNumeratorOfDecimals(int64_t digits, int64_t denominator, int32_t decimals);

#endif

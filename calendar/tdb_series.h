// TDB - TT at the geocentre: ERFA's full series (eraDtdb, Fairhead & Bretagnon 1990, 787 terms),
// with the station terms zero.
//
// One evaluation of the series takes about ten microseconds, far more than the rest of a
// conversion. TdbNodes keeps the series' values at 0h TT of the days met so far, and a value
// between them is the cubic through the four nodes around it: its error is at most
// (9/16) h^4 / 24 times the series' fourth derivative, which the terms' amplitudes and frequencies
// (with their powers of time) bound by 8.94e-9 s/day^4 up to the year 10000: below 2.1e-10 s for
// h = 1 day. Counts of microseconds, rounded from it,
// are those of the series itself: where the interpolated value lies within TdbInterpolationBound
// of halfway between two microseconds, the series is evaluated at the instant after all.
#ifndef ZORVIK_CALENDAR_TDB_SERIES_H
#define ZORVIK_CALENDAR_TDB_SERIES_H

#include <stdint.h>

// Seconds; more than four times the error bound above.
static const double TdbInterpolationBound = 1e-9;

// Room for every day of 179 years; days that share a slot replace each other.
enum { TdbNodeSlots = 1 << 16 };
// All zero is empty: a static or zero-filled object is ready for use.
struct TdbNodes {
    int32_t dayPlusOne[TdbNodeSlots];   // of the value in each slot (days since 1970-01-01 TT), 0: none
    double value[TdbNodeSlots];
};

// TDB - TT in seconds at a TT count (microseconds since 1970-01-01 00:00:00 TT), from the series.
double TdbMinusTt(int64_t ttCount);
// The same from the nodes, within TdbInterpolationBound; the series itself for days before 1970.
double InterpolatedTdbMinusTt(TdbNodes *nodes, int64_t ttCount);
// TDB - TT in whole microseconds, rounded: exactly the series' value rounded, also through the
// nodes.  nodes may be NULL: the series at every call.
int64_t TdbMinusTtMicros(TdbNodes *nodes, int64_t ttCount);

// seconds rounded to the microsecond, or recomputed by exact(ttCount) when seconds, known to
// within TdbInterpolationBound, lies too near halfway to round by itself.
int64_t RoundedMicros(double seconds, double (*exact)(int64_t), int64_t ttCount);

#endif

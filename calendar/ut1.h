// UT1 from a table of UT1-UTC at one time of day of consecutive UTC days (IERS Earth orientation
// files, see iers_files.h), interpolated linearly between the days.
//
// Where a leap second falls between two days UT1-UTC steps by a whole second, which UT1 does
// not: the interpolation runs over UT1-TAI, which has no such step, and between the instants (in
// TAI) of the two days' values, 86401 s apart across an inserted second.  A whole-second step
// left in UT1-TAI (a file that knows of a leap second the leap-second table does not) is taken
// out too.
#ifndef ZORVIK_CALENDAR_UT1_H
#define ZORVIK_CALENDAR_UT1_H

#include <stdint.h>
#include <vector>

#include "calendar/leap_seconds.h"

// UT1-UTC is kept in tenths of a microsecond, the files' seven decimals.
static const int64_t Ut1TicksPerSecond = 10000000;

// As read from a file.
struct Ut1Table {
    int32_t firstMjd;              // UTC day of the first value
    int64_t microsOfDay;           // UTC time of day of every value (0h, or 12h in one C04 form)
    std::vector<int32_t> ticks;    // UT1-UTC of each day from firstMjd on, in 0.1 us
};

// The days of a table that have TAI-UTC (from 1972 on), at their instants in TAI: what UT1 is
// interpolated from.
struct Ut1Nodes {
    std::vector<int64_t> taiCounts;     // microseconds since 1970-01-01 00:00:00 TAI, a day apart
    std::vector<double> ut1MinusTai;    // seconds
};

void PrepareUt1Nodes(const Ut1Table *table, const LeapTable *leaps, Ut1Nodes *nodes);

// 1 and UT1-TAI in seconds at a TAI count, or 0 outside the nodes' days.
int32_t Ut1MinusTaiAt(const Ut1Nodes *nodes, int64_t taiCount, double *seconds);

#endif

// TDB - TT from ERFA's series, and from its values at whole days.
#include "calendar/tdb_series.h"

#include <erfa.h>
#include <math.h>

#include "calendar/julian_parts.h"
#include "calendar/time_scales.h"

double TdbMinusTt(int64_t ttCount)
{
    JulianParts tt = JulianPartsOfCount(ttCount);
    return eraDtdb(tt.day, tt.fraction, 0.0, 0.0, 0.0, 0.0);
}

static double NodeValue(TdbNodes *nodes, int64_t day)
{
    // The slot count is a power of two, so the mask takes day modulo 65536.
    uint32_t slot = (uint32_t)day & (TdbNodeSlots - 1);
    // Storing day + 1 lets 0 mean an empty slot. A slot held by another day, or empty, is
    // evaluated afresh.
    if (nodes->dayPlusOne[slot] != day + 1) {
        nodes->value[slot] = TdbMinusTt(day * MicrosPerDay);
        nodes->dayPlusOne[slot] = (int32_t)(day + 1);
    }
    return nodes->value[slot];
}

// Lagrange's cubic through the days day-1 ... day+2, at the fraction x of day.
double InterpolatedTdbMinusTt(TdbNodes *nodes, int64_t ttCount)
{
    int64_t day = FloorDiv(ttCount, MicrosPerDay);
    // Day 0 would need day -1, whose day + 1 is the empty mark 0. The upper limit keeps day + 3
    // within int32.
    if (day < 1 || day > INT32_MAX - 3)
        return TdbMinusTt(ttCount);
    double x = (double)(ttCount - day * MicrosPerDay) / (double)MicrosPerDay;
    double before = NodeValue(nodes, day - 1), at = NodeValue(nodes, day);
    double next = NodeValue(nodes, day + 1), after = NodeValue(nodes, day + 2);
    // The Lagrange weights for nodes at -1, 0, 1 and 2 days. At x = 0 they are 0, 1, 0, 0, giving
    // the node's own value.
    return -x * (x - 1) * (x - 2) / 6 * before + (x + 1) * (x - 1) * (x - 2) / 2 * at -
           (x + 1) * x * (x - 2) / 2 * next + (x + 1) * x * (x - 1) / 6 * after;
}

int64_t RoundedMicros(double seconds, double (*exact)(int64_t), int64_t ttCount)
{
    double micros = seconds * 1e6;
    double rounded = floor(micros + 0.5);
    // The limit is 0.499 us. For 2.5000000004e-6 s, micros is 2.5000000004 and its distance from 3
    // is 0.4999999996, over the limit, so the series decides.
    if (fabs(micros - rounded) > 0.5 - TdbInterpolationBound * 1e6)
        rounded = floor(exact(ttCount) * 1e6 + 0.5);
    return (int64_t)rounded;
}

int64_t TdbMinusTtMicros(TdbNodes *nodes, int64_t ttCount)
{
    if (!nodes)
        return (int64_t)floor(TdbMinusTt(ttCount) * 1e6 + 0.5);
    return RoundedMicros(InterpolatedTdbMinusTt(nodes, ttCount), TdbMinusTt, ttCount);
}

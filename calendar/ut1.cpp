// UT1 between the days of a table.
#include "calendar/ut1.h"

#include <math.h>

#include "calendar/civil.h"
#include "calendar/time_scales.h"

void PrepareUt1Nodes(const Ut1Table *table, const LeapTable *leaps, Ut1Nodes *nodes)
{
    nodes->taiCounts.clear();
    nodes->ut1MinusTai.clear();
    for (size_t i = 0; i < table->ticks.size(); i++) {
        int64_t utcCount = ((int64_t)table->firstMjd + (int64_t)i - UnixEpochMjd) * MicrosPerDay + table->microsOfDay;
        int32_t taiMinusUtc = TaiMinusUtcAt(leaps, FloorDiv(utcCount, MicrosPerSecond));
        if (taiMinusUtc < 0)
            continue;
        nodes->taiCounts.push_back(utcCount + taiMinusUtc * MicrosPerSecond);
        nodes->ut1MinusTai.push_back((double)table->ticks[i] / (double)Ut1TicksPerSecond - taiMinusUtc);
    }
}

int32_t Ut1MinusTaiAt(const Ut1Nodes *nodes, int64_t taiCount, double *seconds)
{
    const std::vector<int64_t> &at = nodes->taiCounts;
    int64_t count = (int64_t)at.size();
    if (count == 0 || taiCount < at[0] || taiCount > at[(size_t)count - 1])
        return 0;
    // A day apart, give or take the seconds TAI-UTC grew by: the day found from the count is the
    // one or the one before.
    int64_t i = (taiCount - at[0]) / MicrosPerDay;
    if (i >= count || at[(size_t)i] > taiCount)
        i--;
    if (i == count - 1) {
        *seconds = nodes->ut1MinusTai[(size_t)i];
        return 1;
    }
    double value = nodes->ut1MinusTai[(size_t)i];
    double step = nodes->ut1MinusTai[(size_t)i + 1] - value;
    step -= floor(step + 0.5);
    *seconds = value + step * (double)(taiCount - at[(size_t)i]) / (double)(at[(size_t)i + 1] - at[(size_t)i]);
    return 1;
}

// UT1 between the days of a table.
#include "calendar/ut1.h"

#include <math.h>

#include "calendar/time_scales.h"

// The TAI count of the table's value i, and UT1-TAI there in seconds; 0 before 1972.
static int32_t Node(const Ut1Table *table, const LeapTable *leaps, int64_t i, int64_t *taiCount, double *ut1MinusTai)
{
    int64_t utcCount = ((int64_t)table->firstMjd + i - 40587) * MicrosPerDay + table->microsOfDay;
    int32_t taiMinusUtc = TaiMinusUtcAt(leaps, FloorDiv(utcCount, MicrosPerSecond));
    if (taiMinusUtc < 0)
        return 0;
    *taiCount = utcCount + taiMinusUtc * MicrosPerSecond;
    *ut1MinusTai = (double)table->ticks[(size_t)i] / (double)Ut1TicksPerSecond - taiMinusUtc;
    return 1;
}

int32_t Ut1MinusTaiAt(const Ut1Table *table, const LeapTable *leaps, int64_t taiCount, double *seconds)
{
    int64_t count = (int64_t)table->ticks.size();
    if (count < 2)
        return 0;
    // TAI-UTC is below a minute: the day found from the TAI count is the one or the one before.
    int64_t firstUtc = ((int64_t)table->firstMjd - 40587) * MicrosPerDay + table->microsOfDay;
    int64_t i = FloorDiv(taiCount - firstUtc, MicrosPerDay);
    if (i < 0 || i >= count)
        return 0;
    int64_t at, next;
    double value, nextValue;
    if (!Node(table, leaps, i, &at, &value))
        return 0;
    if (taiCount < at) {
        if (i == 0 || !Node(table, leaps, --i, &at, &value))
            return 0;
    }
    if (i + 1 == count && taiCount == at) {
        *seconds = value;
        return 1;
    }
    if (i + 1 == count || !Node(table, leaps, i + 1, &next, &nextValue))
        return 0;
    double step = nextValue - value;
    step -= floor(step + 0.5);
    *seconds = value + step * (double)(taiCount - at) / (double)(next - at);
    return 1;
}

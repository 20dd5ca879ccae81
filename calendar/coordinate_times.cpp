// TCG and TCB from ERFA, and labels back to their base.
#include "calendar/coordinate_times.h"

#include <erfa.h>
#include <math.h>

#include "calendar/julian_parts.h"
#include "calendar/time_scales.h"

static const double SecondsPerDay = 86400.0;

double TcgMinusTt(int64_t ttCount)
{
    JulianParts tt = JulianPartsOfCount(ttCount);
    double tcgDay, tcgFraction;
    eraTttcg(tt.day, tt.fraction, &tcgDay, &tcgFraction);
    return ((tcgDay - tt.day) + (tcgFraction - tt.fraction)) * SecondsPerDay;
}

// TCB - TDB where TDB - TT is tdbMinusTt.
static double TcbMinusTdb(int64_t ttCount, double tdbMinusTt)
{
    JulianParts tdb = JulianPartsOfCount(ttCount);
    tdb.fraction += tdbMinusTt / SecondsPerDay;
    double tcbDay, tcbFraction;
    eraTdbtcb(tdb.day, tdb.fraction, &tcbDay, &tcbFraction);
    return ((tcbDay - tdb.day) + (tcbFraction - tdb.fraction)) * SecondsPerDay;
}

double TcbMinusTt(int64_t ttCount)
{
    double tdbMinusTt = TdbMinusTt(ttCount);
    return tdbMinusTt + TcbMinusTdb(ttCount, tdbMinusTt);
}

int64_t TcgMinusTtMicros(int64_t ttCount)
{
    return (int64_t)floor(TcgMinusTt(ttCount) * 1e6 + 0.5);
}

// TCB - TDB is a line; only TDB - TT comes from the nodes.
int64_t TcbMinusTtMicros(TdbNodes *nodes, int64_t ttCount)
{
    if (!nodes)
        return (int64_t)floor(TcbMinusTt(ttCount) * 1e6 + 0.5);
    double tdbMinusTt = InterpolatedTdbMinusTt(nodes, ttCount);
    return RoundedMicros(tdbMinusTt + TcbMinusTdb(ttCount, tdbMinusTt), TcbMinusTt, ttCount);
}

// Enough for offsets whose rate stays within 1e-5: each round divides the error by 1e5.
enum { OffsetRounds = 4, SettleSteps = 4 };

int64_t BaseCountOfLabels(LabelOffset offset, void *context, int64_t labelCount)
{
    int64_t base = labelCount - offset(context, labelCount);
    for (int32_t i = 0; i < OffsetRounds; i++) {
        int64_t next = labelCount - offset(context, base);
        if (next == base)
            break;
        base = next;
    }
    // Rounding leaves the fixed point a microsecond or two from the first base count at the label.
    for (int32_t i = 0; i < SettleSteps && base + offset(context, base) < labelCount; i++)
        base++;
    for (int32_t i = 0; i < SettleSteps && base - 1 + offset(context, base - 1) >= labelCount; i++)
        base--;
    return base;
}

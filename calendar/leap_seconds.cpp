// Leap-second tables.
#include "calendar/leap_seconds.h"

#include "calendar/civil.h"

static int64_t UnixOfCivilMidnight(int32_t year, int32_t month, int32_t day)
{
    return UnixSecondsOfMjd(MjdOfCivil(year, month, day));
}

void LoadBuiltInLeapTable(LeapTable *table)
{
    struct Step { int16_t year; int8_t month; int8_t taiMinusUtc; };
    static const Step steps[] = {
        {1972, 1, 10}, {1972, 7, 11}, {1973, 1, 12}, {1974, 1, 13}, {1975, 1, 14}, {1976, 1, 15},
        {1977, 1, 16}, {1978, 1, 17}, {1979, 1, 18}, {1980, 1, 19}, {1981, 7, 20}, {1982, 7, 21},
        {1983, 7, 22}, {1985, 7, 23}, {1988, 1, 24}, {1990, 1, 25}, {1991, 1, 26}, {1992, 7, 27},
        {1993, 7, 28}, {1994, 7, 29}, {1996, 1, 30}, {1997, 7, 31}, {1999, 1, 32}, {2006, 1, 33},
        {2009, 1, 34}, {2012, 7, 35}, {2015, 7, 36}, {2017, 1, 37},
    };
    table->count = 0;
    for (const Step &step : steps) {
        table->entries[table->count].utcUnix = UnixOfCivilMidnight(step.year, step.month, 1);
        table->entries[table->count].taiMinusUtc = step.taiMinusUtc;
        table->count++;
    }
    table->expiresUnix = UnixOfCivilMidnight(2026, 6, 28);
}

int32_t TaiMinusUtcAt(const LeapTable *table, int64_t utcUnix)
{
    // Most of history lies before 1972: one comparison, not the whole table.
    if (table->count == 0 || utcUnix < table->entries[0].utcUnix)
        return -1;
    for (int32_t i = table->count - 1; i >= 0; i--) {
        if (utcUnix >= table->entries[i].utcUnix)
            return table->entries[i].taiMinusUtc;
    }
    return -1;
}

// Entry i starts where UTC, still counted with the previous offset, reaches its instant; an
// inserted second lies between that and the start of the new count.
int64_t UtcOfGpsSeconds(const LeapTable *table, int64_t gpsSeconds, int32_t *leapSecond)
{
    int64_t tai = gpsSeconds + GpsZeroUnix + TaiMinusGps;  // TAI, counted from 1970 like UTC
    *leapSecond = 0;
    for (int32_t i = table->count - 1; i > 0; i--) {
        const LeapEntry &entry = table->entries[i];
        int32_t before = table->entries[i - 1].taiMinusUtc;
        int32_t inserted = entry.taiMinusUtc - before;
        int64_t reached = entry.utcUnix + (inserted > 0 ? before : entry.taiMinusUtc);
        if (tai >= reached) {
            if (tai < entry.utcUnix + entry.taiMinusUtc) {
                *leapSecond = 1;
                return entry.utcUnix;
            }
            return tai - entry.taiMinusUtc;
        }
    }
    return tai - (table->count > 0 ? table->entries[0].taiMinusUtc : 0);
}

// TAI - UTC from a leap-second table, and UTC of a GPS time.
#ifndef ZORVIK_CALENDAR_LEAP_SECONDS_H
#define ZORVIK_CALENDAR_LEAP_SECONDS_H

#include <stdint.h>

enum { LeapTableCapacity = 64 };
// Seconds from 1900-01-01 (the list's time scale, NTP's) to 1970-01-01, and from 1970-01-01 to
// 1980-01-06 (GPS week 0).  GPS time is TAI - 19 s.
static const int64_t NtpToUnix = 2208988800LL;
static const int64_t GpsZeroUnix = 315964800LL;
enum { TaiMinusGps = 19 };

struct LeapEntry {
    int64_t utcUnix;       // from this UTC instant (seconds since 1970, POSIX count) on
    int32_t taiMinusUtc;   // seconds
};

struct LeapTable {
    int32_t count;
    int64_t expiresUnix;
    LeapEntry entries[LeapTableCapacity];
};

// The table compiled into the program: TAI - UTC = 37 s since 2017-01-01, expiring 2026-06-28.
void LoadBuiltInLeapTable(LeapTable *table);

// TAI - UTC at a UTC instant, or -1 before the table's first entry (1972).
int32_t TaiMinusUtcAt(const LeapTable *table, int64_t utcUnix);

// UTC of whole GPS seconds since GPS week 0: the POSIX count, and 1 in *leapSecond when the
// second is an inserted one (23:59:60), whose POSIX count is that of the next midnight.
int64_t UtcOfGpsSeconds(const LeapTable *table, int64_t gpsSeconds, int32_t *leapSecond);

#endif

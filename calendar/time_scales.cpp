// Instants on the UTC, GPS and BeiDou time scales.
#include "calendar/time_scales.h"

#include "calendar/civil.h"

Instant InstantOfUnix(const LeapTable *table, int64_t unixMicros)
{
    Instant at;
    at.unixMicros = unixMicros;
    // A POSIX count cannot name 23:59:60, so an instant made from one is never inside an inserted
    // second.
    at.leapSecond = 0;
    int32_t taiMinusUtc = TaiMinusUtcAt(table, FloorDiv(unixMicros, MicrosPerSecond));
    // A negative TAI-UTC marks an instant before the table: GPS-UTC stays 0 and only the flag
    // tells.
    at.hasGps = taiMinusUtc >= 0;
    at.gpsMinusUtc = at.hasGps ? taiMinusUtc - TaiMinusGps : 0;
    at.gpsMicros = unixMicros + (at.gpsMinusUtc - GpsZeroUnix) * MicrosPerSecond;
    return at;
}

// Only whole seconds meet leap seconds; the fraction rides along.
Instant InstantOfGps(const LeapTable *table, int64_t gpsMicros)
{
    int64_t seconds = FloorDiv(gpsMicros, MicrosPerSecond);
    // FloorDiv keeps the fraction in 0 ... 999999 also before the epoch: -1 us gives second -1 and
    // fraction 999999.
    int64_t fraction = gpsMicros - seconds * MicrosPerSecond;
    Instant at;
    at.gpsMicros = gpsMicros;
    at.hasGps = 1;
    int64_t utc = UtcOfGpsSeconds(table, seconds, &at.leapSecond);
    at.unixMicros = utc * MicrosPerSecond + fraction;
    at.gpsMinusUtc = (int32_t)(seconds + GpsZeroUnix - utc);
    return at;
}

int32_t UtcMjdOf(const Instant *instant, int64_t *microsOfDay)
{
    int64_t day = FloorDiv(instant->unixMicros, MicrosPerDay);
    *microsOfDay = instant->unixMicros - day * MicrosPerDay;
    if (instant->leapSecond) {
        // The inserted second carries the next midnight's count, so it moves back a day with 86400
        // s added, giving 86400.25 s for 23:59:60.25.
        day -= 1;
        *microsOfDay += MicrosPerDay;
    }
    return (int32_t)(day + UnixEpochMjd);
}

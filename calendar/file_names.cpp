// GNSS file names' arithmetic.
#include "calendar/file_names.h"

#include "calendar/civil.h"
#include "calendar/time_scales.h"
#include "calendar/weeks.h"

int32_t HourOfLetter(char letter)
{
    if (letter >= 'a' && letter <= 'x')
        return letter - 'a';
    if (letter >= 'A' && letter <= 'X')
        return letter - 'A';
    return -1;
}

int32_t MjdOfGpsWeekDay(int32_t week, int32_t day)
{
    return GpsWeekZeroMjd + week * 7 + day;
}

// From the civil date of startMjd to the same month and day count years later, cut to that month's
// length: from 2024-02-29, one year ends 2025-02-28, which is 365 days.
static int64_t YearsMicros(int32_t count, int32_t startMjd)
{
    CivilDate start = CivilOfMjd(startMjd);
    int32_t year = start.year + count;
    int32_t length = DaysInCivilMonth(year, start.month);
    int32_t day = start.day <= length ? start.day : length;
    return (int64_t)(MjdOfCivil(year, start.month, day) - startMjd) * MicrosPerDay;
}

int64_t PeriodMicros(int32_t count, char unit, int32_t startMjd)
{
    // U is checked before the count, so a U span is unspecified whatever its count, 0 included.
    if (unit == 'U')
        return SpanUnspecified;
    if (count <= 0)
        return SpanNotAUnit;
    switch (unit) {
    case 'S': return count * MicrosPerSecond;
    case 'M': return count * 60 * MicrosPerSecond;
    case 'H': return count * 3600 * MicrosPerSecond;
    case 'D': return count * MicrosPerDay;
    case 'W': return count * MicrosPerWeek;
    case 'Y': return YearsMicros(count, startMjd);
    default: return SpanNotAUnit;
    }
}

int64_t SamplingMicros(int32_t count, char unit)
{
    if (unit == 'U')
        return SpanUnspecified;
    if (count <= 0)
        return SpanNotAUnit;
    switch (unit) {
    // Hundreds of hertz, rounded to the nearest microsecond by adding half the divisor: 50C (5000
    // Hz) gives (1000000 + 2500) / 5000 = 200.
    case 'C': return (MicrosPerSecond + 50 * count) / (100 * count);
    // The same rounding: 03Z gives (1000000 + 1) / 3 = 333333.
    case 'Z': return (MicrosPerSecond + count / 2) / count;
    case 'S': return count * MicrosPerSecond;
    case 'M': return count * 60 * MicrosPerSecond;
    case 'H': return count * 3600 * MicrosPerSecond;
    case 'D': return count * MicrosPerDay;
    default: return SpanNotAUnit;
    }
}

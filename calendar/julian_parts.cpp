// Clock-label counts as two-part Julian dates.
#include "calendar/julian_parts.h"

#include "calendar/time_scales.h"

// JD of 1970-01-01 00:00:00.
static const double UnixZeroJd = 2440587.5;

JulianParts JulianPartsOfCount(int64_t count)
{
    // FloorDiv rounds down, so a count before 1970 still gets a fraction in [0, 1). For example,
    // -1 us gives day JD 2440586.5 and a fraction just under 1.
    int64_t day = FloorDiv(count, MicrosPerDay);
    JulianParts parts;
    parts.day = UnixZeroJd + (double)day;
    parts.fraction = (double)(count - day * MicrosPerDay) / (double)MicrosPerDay;
    return parts;
}

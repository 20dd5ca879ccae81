// Clock-label counts as ERFA takes dates: two-part Julian dates.
#ifndef ZORVIK_CALENDAR_JULIAN_PARTS_H
#define ZORVIK_CALENDAR_JULIAN_PARTS_H

#include <stdint.h>

// A count (microseconds since 1970-01-01 00:00:00 of some clock, 86400 s to the day) as the
// Julian date of its day's 0h, exact in a double, and the fraction of the day: ERFA's two parts,
// which keep a date to about 1e-16 day where one double would keep it to 1e-10.
struct JulianParts {
    double day;
    double fraction;
};

JulianParts JulianPartsOfCount(int64_t count);

#endif

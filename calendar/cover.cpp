// Which file holds an instant.
#include "calendar/cover.h"

#include "calendar/time_scales.h"
#include "calendar/weeks.h"

int32_t CoveringFileStart(ScaleLabels at, int64_t stepMicros, ScaleLabels *start)
{
    int64_t microsOfDay;
    int32_t mjd = MjdOfLabels(at, &microsOfDay);
    // Only whole weeks are accepted beyond a day. FloorDiv counts the file back to a multiple of
    // the length from GPS week 0, even before that week: two weeks gives days = 14.
    if (stepMicros > MicrosPerDay) {
        if (stepMicros % MicrosPerWeek != 0)
            return 0;
        int64_t days = stepMicros / MicrosPerDay;
        *start = LabelsOfDay((int32_t)(GpsWeekZeroMjd + FloorDiv(mjd - GpsWeekZeroMjd, days) * days), 0);
        return 1;
    }
    // A one-second file in an inserted second starts at that second's own whole microsecond count
    // and keeps the inserted flag.
    if (at.inserted && stepMicros == MicrosPerSecond) {
        start->count = FloorDiv(at.count, MicrosPerSecond) * MicrosPerSecond;
        start->inserted = 1;
        return 1;
    }
    if (at.inserted)   // the last microsecond of the second before it
        microsOfDay = FloorDiv(microsOfDay, MicrosPerSecond) * MicrosPerSecond - 1;
    *start = LabelsOfDay(mjd, microsOfDay / stepMicros * stepMicros);
    return 1;
}

// The fields' values.
#include "zorvik-cal/record/values.h"

#include "calendar/civil.h"
#include "calendar/fractions.h"

int64_t DayMicrosUpToInsertion(const Record *r)
{
    // Within an inserted second this gives the last microsecond before it: 86400.3 s gives
    // 86399999999, so day fractions stay below one day.
    return r->leapSecond ? r->microsOfDay - r->fractionMicros - 1 : r->microsOfDay;
}

int64_t MjdMillionths(const Record *r)
{
    // Microseconds divided by 86400 are millionths of a day, truncated: noon, 43200e6 µs, gives
    // 500000.
    return (int64_t)r->mjd * 1000000 + DayMicrosUpToInsertion(r) / 86400;
}

int64_t SecondsOfDayMicros(const Record *r)
{
    // Built from the clock labels, so 23:59:60.5 gives 86400.5 s.
    return ((int64_t)r->hour * 3600 + r->minute * 60 + r->second) * MicrosPerSecond + r->fractionMicros;
}

int64_t DecimalYearOfRecord(const Record *r)
{
    return DecimalYearMillionths(r->year, r->doy, DayMicrosUpToInsertion(r));
}

FieldValueKind WholeFieldValue(FieldName field, const Record *r, int64_t *value)
{
    switch (field) {
    case FieldYear: *value = r->year; return ValueWhole;
    case FieldYy: *value = r->year % 100; return ValueWhole;
    case FieldMonth: *value = r->month; return ValueWhole;
    case FieldDay: *value = r->day; return ValueWhole;
    case FieldDoy: *value = r->doy; return ValueWhole;
    case FieldWd: *value = WeekdayOfRecord(r); return ValueWhole;
    case FieldMjd:   // a date's is whole; an instant's has decimals
        *value = r->mjd;
        return r->instant ? ValueOther : ValueWhole;
    // The weeks, days and TAI-UTC break out, so a negative value (-1) becomes null.
    case FieldGpsWeek: *value = r->gpsWeek; break;
    // GPS week modulo 1024: week 2300 gives 252.
    case FieldGpsWeek10: *value = r->gpsWeek < 0 ? -1 : r->gpsWeek % 1024; break;
    case FieldGpsDay: *value = r->gpsDay; break;
    case FieldIsoYear: *value = IsoWeekOfRecord(r).year; return ValueWhole;
    case FieldIsoWeek: *value = IsoWeekOfRecord(r).week; return ValueWhole;
    case FieldIsoDay: *value = IsoWeekOfRecord(r).day; return ValueWhole;
    case FieldGalWeek: *value = r->galWeek; break;
    case FieldBdsWeek: *value = r->bdsWeek; break;
    case FieldHour: *value = r->hour; return ValueWhole;
    case FieldMinute: *value = r->minute; return ValueWhole;
    case FieldSecond: *value = r->second; return ValueWhole;
    case FieldTaiUtc: *value = r->taiMinusUtc; break;
    default: return ValueOther;
    }
    return *value < 0 ? ValueNull : ValueWhole;
}

FieldValueKind FieldValueOf(FieldName field, const Record *r, int64_t *value)
{
    FieldValueKind kind = WholeFieldValue(field, r, value);
    if (kind != ValueOther)
        return kind;
    switch (field) {
    // The minute rounded down to its quarter: 44 gives 30.
    case FieldQuarter: *value = r->minute / 15 * 15; return ValueWhole;
    case FieldMjd:
        if (!r->instant) {
            *value = r->mjd;
            return ValueWhole;
        }
        *value = MjdMillionths(r);
        return ValueSixDecimals;
    case FieldJd:
        *value = r->instant ? MjdMillionths(r) + 2400000500000LL : ((int64_t)r->mjd + 2400000) * 1000000 + 500000;
        return ValueSixDecimals;
    case FieldGpsSow:
        *value = r->gpsSowMicros;
        return r->gpsSowMicros < 0 ? ValueNull : ValueSixDecimals;
    case FieldUnix: *value = r->unixMicros; return ValueSixDecimals;
    // Second 60 of an inserted second gives 60.x.
    case FieldSec: *value = r->second * MicrosPerSecond + r->fractionMicros; return ValueSixDecimals;
    case FieldSod: *value = SecondsOfDayMicros(r); return ValueSixDecimals;
    case FieldDecYear: *value = DecimalYearOfRecord(r); return ValueSixDecimals;
    default: return ValueOther;
    }
}

// Whole days and the microseconds into the last, to `decimals` decimals of a day.
static int64_t ScaledDays(int64_t days, int64_t micros, int32_t decimals)
{
    return days * PowerOfTen(decimals) + FractionDecimals(micros, MicrosPerDay, decimals);
}

int64_t MjdInDecimals(const Record *r, int32_t decimals)
{
    return ScaledDays(r->mjd, r->instant ? DayMicrosUpToInsertion(r) : 0, decimals);
}

// JD = MJD + 2400000.5: its day begins at noon.
int64_t JdInDecimals(const Record *r, int32_t decimals)
{
    // Adding half a day and flooring moves to JD's noon-based day. MJD 60000 at 06:00 gives
    // 60000.75 days, so day 60000 plus 0.75, which is JD 2460000.75.
    int64_t micros = (int64_t)r->mjd * MicrosPerDay + (r->instant ? DayMicrosUpToInsertion(r) : 0) + MicrosPerDay / 2;
    // FloorDiv keeps days before MJD 0 floored rather than truncated.
    int64_t days = FloorDiv(micros, MicrosPerDay);
    return ScaledDays(days + 2400000, micros - days * MicrosPerDay, decimals);
}

int64_t DecimalYearInDecimals(const Record *r, int32_t decimals)
{
    // elapsed runs from January 1 00:00, and length is 365 or 366 days. Noon of doy 1 in a 365-day
    // year gives a fraction of 0.5 / 365.
    int64_t elapsed = (r->doy - 1) * MicrosPerDay + DayMicrosUpToInsertion(r);
    int64_t length = DaysInCivilYear(r->year) * MicrosPerDay;
    return r->year * PowerOfTen(decimals) + FractionDecimals(elapsed, length, decimals);
}

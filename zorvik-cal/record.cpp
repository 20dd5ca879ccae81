// The fields of a date or instant, all from the calendar arithmetic.
#include "zorvik-cal/record.h"

#include "calendar/civil.h"

// Indexed from Sunday at 0, and the month names from January at 0.
const char *const WeekdayNames[7] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
const char *const MonthNames[12] = {"January", "February", "March", "April", "May", "June", "July",
                                    "August", "September", "October", "November", "December"};

// When known is given it is taken as the date of mjd and not checked against it. The ISO week date
// needs the day of year and the weekday, so both are filled first.
static void FillDateFields(Record *r, int32_t mjd, const CivilDate *known)
{
    CivilDate civil = known ? *known : CivilOfMjd(mjd);
    r->mjd = mjd;
    r->year = civil.year;
    r->month = civil.month;
    r->day = civil.day;
    r->doy = DayOfYearOfCivil(civil.year, civil.month, civil.day);
    r->weekday = WeekdayOfMjd(mjd);
    r->iso = IsoWeekOfYearDay(civil.year, r->doy, r->weekday);
}

// An instant's weeks come from its own time in each system, not from its UTC date.
static void FillInstantWeeks(Record *r, const Instant *at)
{
    // Every week starts null, so an instant without GPS time, or one before the GPS epoch, keeps
    // all four at -1.
    r->gpsWeek = r->gpsDay = r->galWeek = r->bdsWeek = -1;
    r->gpsSowMicros = -1;
    if (!at->hasGps || at->gpsMicros < 0)
        return;
    // gpsMicros is not negative here, so the division floors. For example, 1.5 weeks gives week 1,
    // 302400 s of week and gpsDay 3.
    int64_t week = at->gpsMicros / MicrosPerWeek;
    r->gpsWeek = (int32_t)week;
    r->gpsSowMicros = at->gpsMicros - week * MicrosPerWeek;
    r->gpsDay = (int32_t)(r->gpsSowMicros / MicrosPerDay);
    // Galileo weeks count from GPS week 1024; earlier weeks have none.
    r->galWeek = week >= 1024 ? (int32_t)(week - 1024) : -1;
    if (at->gpsMicros >= BeiDouZeroGpsMicros)
        r->bdsWeek = (int32_t)((at->gpsMicros - BeiDouZeroGpsMicros) / MicrosPerWeek);
}

Record RecordOfMoment(const Moment *moment)
{
    Record r;
    r.instant = moment->instant;
    // A date's weeks come from its day, with its seconds of week taken at midnight. 40587 is the
    // MJD of 1970-01-01, so MJD 40588 gives 86400e6 Unix microseconds.
    if (!moment->instant) {
        FillDateFields(&r, moment->mjd, moment->hasCivil ? &moment->civil : NULL);
        r.gpsWeek = FullGpsWeekOfMjd(moment->mjd);
        r.gpsDay = GpsDayOfMjd(moment->mjd);
        r.galWeek = GalileoWeekOfMjd(moment->mjd);
        r.bdsWeek = BeiDouWeekOfMjd(moment->mjd);
        r.gpsSowMicros = r.gpsDay < 0 ? -1 : r.gpsDay * MicrosPerDay;
        r.unixMicros = ((int64_t)moment->mjd - 40587) * MicrosPerDay;
        r.microsOfDay = 0;
        r.leapSecond = 0;
        r.hasGpsMinusUtc = 0;
        r.gpsMinusUtc = 0;
        return r;
    }
    // UtcMjdOf gives the UTC day and writes the time of day into microsOfDay.
    FillDateFields(&r, UtcMjdOf(&moment->at, &r.microsOfDay), NULL);
    FillInstantWeeks(&r, &moment->at);
    r.unixMicros = moment->at.unixMicros;
    r.leapSecond = moment->at.leapSecond;
    r.hasGpsMinusUtc = moment->at.hasGps;
    r.gpsMinusUtc = moment->at.gpsMinusUtc;
    return r;
}

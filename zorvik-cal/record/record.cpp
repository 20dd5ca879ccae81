// The fields of a date or instant, all from the calendar arithmetic.
#include "zorvik-cal/record/record.h"

#include <stdio.h>

#include "calendar/civil.h"

const char *const WeekdayNames[7] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
const char *const MonthNames[12] = {"January", "February", "March", "April", "May", "June", "July",
                                    "August", "September", "October", "November", "December"};

// Only the day, the civil date and the day of year are filled; the weekday and ISO week are made
// on request by the two functions below.
void FillDateFields(Record *r, int32_t mjd, const CivilDate *known)
{
    CivilDate civil = known ? *known : CivilOfMjd(mjd);
    r->mjd = mjd;
    r->year = civil.year;
    r->month = civil.month;
    r->day = civil.day;
    r->doy = DayOfYearOfCivil(civil.year, civil.month, civil.day);
}

int32_t WeekdayOfRecord(const Record *r)
{
    return WeekdayOfMjd(r->mjd);
}

IsoWeekDate IsoWeekOfRecord(const Record *r)
{
    return IsoWeekOfYearDay(r->year, r->doy, WeekdayOfRecord(r));
}

// hh:mm:60 is the second after hh:mm:59, whose clock the fields keep.
void FillClockFields(Record *r, ScaleLabels labels, int64_t microsOfDay)
{
    // Within an inserted second microsOfDay is 86400 s or more. One second is taken off, so the
    // hour and minute stay those of the second before: 86400.25 s gives 23:59, second 60 and a
    // fraction of 250000.
    r->labels = labels;
    r->microsOfDay = microsOfDay;
    r->leapSecond = labels.inserted;
    int32_t seconds = (int32_t)(microsOfDay / MicrosPerSecond);   // 32 bits: this runs for every line of a range
    int32_t clock = seconds - (labels.inserted ? 1 : 0);
    r->hour = clock / 3600;
    r->minute = clock / 60 % 60;
    r->second = labels.inserted ? 60 : clock % 60;
    r->fractionMicros = microsOfDay - (int64_t)seconds * MicrosPerSecond;
}

static void FillAstronomersFields(Record *r, const Instant *at, const Ut1Nodes *ut1)
{
    ScaleLabels tt;
    // hasTt is 0 where the instant has no TT labels.
    r->hasTt = LabelsOfInstant(at, ScaleTt, &tt);
    r->ttCount = tt.count;
    LabelsInScale(ut1, at, ScaleUt1, &r->ut1);
    r->hasDut1 = Ut1MinusUtcMicros(ut1, at, &r->dut1Micros);
}

// An instant's weeks come from its own time in each system, not from its date.
void FillInstantFields(Record *r, const Instant *at, const Ut1Nodes *ut1)
{
    FillAstronomersFields(r, at, ut1);
    r->at = *at;
    r->unixMicros = at->unixMicros;
    r->hasGpsMinusUtc = at->hasGps;
    r->gpsMinusUtc = at->gpsMinusUtc;
    // TAI-UTC is GPS-UTC plus the fixed TAI-GPS offset, and -1 without GPS time.
    r->taiMinusUtc = at->hasGps ? at->gpsMinusUtc + TaiMinusGps : -1;
    // Every week starts null, so an instant without GPS time, or one before the GPS epoch, keeps
    // all four at -1.
    r->gpsWeek = r->gpsDay = r->galWeek = r->bdsWeek = -1;
    r->gpsSowMicros = -1;
    if (!at->hasGps || at->gpsMicros < 0)
        return;
    int64_t week = at->gpsMicros / MicrosPerWeek;
    r->gpsWeek = (int32_t)week;
    r->gpsSowMicros = at->gpsMicros - week * MicrosPerWeek;
    r->gpsDay = (int32_t)(r->gpsSowMicros / MicrosPerDay);
    r->galWeek = week >= GalileoWeekZeroGpsWeek ? (int32_t)(week - GalileoWeekZeroGpsWeek) : -1;
    if (at->gpsMicros >= BeiDouZeroGpsMicros)
        r->bdsWeek = (int32_t)((at->gpsMicros - BeiDouZeroGpsMicros) / MicrosPerWeek);
}

static void DateRecord(const Moment *moment, const LeapTable *table, Record *r)
{
    FillDateFields(r, moment->mjd, moment->hasCivil ? &moment->civil : NULL);
    // A date is shown at 00:00:00 of its day, in no scale of its own.
    r->labels = LabelsOfDay(moment->mjd, 0);   // 00:00:00
    r->microsOfDay = r->fractionMicros = 0;
    r->leapSecond = r->hour = r->minute = r->second = 0;
    r->fractionDigits = 0;
    DayWeeks weeks = WeeksOfMjd(moment->mjd);
    r->gpsWeek = weeks.gpsWeek;
    r->gpsDay = weeks.gpsDay;
    r->galWeek = weeks.galileoWeek;
    r->bdsWeek = weeks.beiDouWeek;
    // gpsDay 3 gives 259200 s of week.
    r->gpsSowMicros = r->gpsDay < 0 ? -1 : r->gpsDay * MicrosPerDay;
    r->unixMicros = ((int64_t)moment->mjd - UnixEpochMjd) * MicrosPerDay;
    r->hasGpsMinusUtc = 0;
    r->gpsMinusUtc = 0;
    // TAI-UTC is looked up at the Unix second of the day's midnight, and is -1 without a table.
    r->taiMinusUtc = table ? TaiMinusUtcAt(table, r->unixMicros / MicrosPerSecond) : -1;
    // Dates have no TT, UT1-UTC or astronomers' fields.
    r->hasTt = 0;
    r->hasDut1 = 0;
}

int32_t RecordInScale(const Moment *moment, TimeScale scale, const LeapTable *table, const Ut1Nodes *ut1,
                      Record *record, char *message, size_t size)
{
    Record &r = *record;
    // Kind, scale and file facts are set before the branch, so dates and instants both carry them.
    r.instant = moment->instant;
    r.scale = scale;
    r.file = moment->file;
    if (!moment->instant) {
        DateRecord(moment, table, record);
        return 1;
    }
    ScaleLabels labels;
    if (!LabelsInScale(ut1, &moment->at, scale, &labels)) {
        snprintf(message, size, "no %s before 1972: TAI-UTC begins on 1972-01-01", ScaleName(scale));
        return 0;
    }
    int64_t microsOfDay;
    // The day of the labels in the scale, which can differ from the UTC day near midnight.
    int32_t mjd = MjdOfLabels(labels, &microsOfDay);
    if (mjd < FirstCivilMjd || mjd > LastCivilMjd) {
        snprintf(message, size, "%s in %s", mjd < FirstCivilMjd ? "before 0001-01-01" : "after 9999-12-31",
                 ScaleName(scale));
        return 0;
    }
    // The civil date as read is reused only when the labels fall on the day the input wrote.
    FillDateFields(&r, mjd, moment->hasCivil && moment->mjd == mjd ? &moment->civil : NULL);
    FillClockFields(&r, labels, microsOfDay);
    r.fractionDigits = moment->fractionDigits;
    // This comes after the clock fields, as it fills the weeks, Unix time and offsets from the
    // instant itself.
    FillInstantFields(&r, &moment->at, ut1);
    return 1;
}

Record RecordOfMoment(const Moment *moment)
{
    Record r;
    char message[128];
    // No leap table or UT1 days are given, so a date's taiMinusUtc is -1. The result and message
    // are dropped.
    RecordInScale(moment, ScaleUtc, NULL, NULL, &r, message, sizeof message);
    return r;
}

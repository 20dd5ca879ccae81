// Texts of the astronomers' fields.
#include "zorvik-cal/writing/astro_texts.h"

#include <math.h>
#include <stdio.h>

#include "calendar/julian_epochs.h"
#include "calendar/sidereal.h"
#include "zorvik-cal/writing/texts.h"

// These are the decimals used when the caller passes OwnDecimals.
enum { OwnAngleDecimals = 6, OwnClockDecimals = 4, OwnEpochDecimals = 6 };

static int32_t IsClockField(FieldName field)
{
    // These four are written as hh:mm:ss clocks. ERA and the hours forms are written as decimal
    // numbers.
    return field == FieldGmst || field == FieldGast || field == FieldLmst || field == FieldLast;
}

int32_t AngleOfField(const Record *r, FieldName field, double eastLongitude, double *radians)
{
    // A date has no angle of any kind.
    if (!r->instant)
        return 0;
    // The ERA needs only UT1, so it is returned before the TT check.
    if (field == FieldEra) {
        *radians = EarthRotationAngle(r->ut1.count);
        return 1;
    }
    if (!r->hasTt)
        return 0;
    // GAST, LAST and their hours forms use apparent sidereal time. Every other field uses mean
    // sidereal time.
    int32_t apparent = field == FieldGast || field == FieldLast || field == FieldGastHours || field == FieldLastHours;
    double greenwich = apparent ? ApparentSiderealTime(r->ut1.count, r->ttCount)
                                : MeanSiderealTime(r->ut1.count, r->ttCount);
    *radians = IsLocalField(field) ? LocalAngle(greenwich, eastLongitude) : greenwich;
    return 1;
}

// value in [0, wrap) rounded to decimals; the one that rounds to wrap is 0.
static size_t WriteRounded(char *text, double value, int32_t decimals, double wrap)
{
    double power = pow(10.0, decimals);
    // Rounding is half up. With 6 decimals, 23.9999999 h scales to 24000000, which equals the
    // scaled wrap, so it is written as 0.
    int64_t scaled = (int64_t)floor(value * power + 0.5);
    if (scaled >= (int64_t)floor(wrap * power + 0.5))
        scaled = 0;
    return WriteScaled(text, scaled, decimals);
}

size_t WriteAngleField(char *text, FieldName field, double radians, int32_t decimals)
{
    int32_t clockField = IsClockField(field);
    // Explicit decimals win over the field's own.
    int32_t shown = decimals != OwnDecimals ? decimals : clockField ? OwnClockDecimals : OwnAngleDecimals;
    if (!clockField)
        return WriteRounded(text, radians * (field == FieldEra ? DegreesPerRadian : HoursPerRadian), shown,
                            field == FieldEra ? 360.0 : 24.0);
    AngleClock clock = ClockOfAngle(radians, shown);
    int n = snprintf(text, FieldTextSize, "%02d:%02d:%02d", (int)clock.hours, (int)clock.minutes, (int)clock.seconds);
    if (shown > 0)
        n += snprintf(text + n, FieldTextSize - (size_t)n, ".%0*d", (int)shown, (int)clock.fraction);
    return (size_t)n;
}

size_t WriteEpochField(char *text, const Record *r, FieldName field, int32_t decimals)
{
    if (!r->instant || !r->hasTt)
        return 0;
    // The epoch comes back as a whole year plus a count of decimals.
    int32_t shown = decimals == OwnDecimals ? OwnEpochDecimals : decimals;
    int64_t year;
    int64_t digits = field == FieldJulianEpoch ? JulianEpochDecimals(r->ttCount, shown, &year)
                                               : BesselianEpochDecimals(r->ttCount, shown, &year);
    // The letter takes text[0], so the number starts at text + 1 and the length is counted one
    // higher.
    text[0] = field == FieldJulianEpoch ? 'J' : 'B';
    // Year and decimals are joined into one scaled number: year 2026, digits 946129 and 6 decimals
    // give 2026946129 for WriteScaled.
    int64_t power = 1;
    for (int32_t i = 0; i < shown; i++)
        power *= 10;
    return 1 + WriteScaled(text + 1, year * power + digits, shown);
}

// Day counts, weeks and seconds.
#include "zorvik-cal/reading/counts.h"

#include <string.h>

#include "calendar/civil.h"
#include "calendar/weeks.h"
#include "zorvik-cal/reading/parts.h"
#include "zorvik-cal/reading/written_time.h"

// The digits a seconds fraction was written with, as far as the microsecond keeps them.
static int32_t ShownDigits(const Decimal *number)
{
    // Kept digits beyond the sixth are lost in the microsecond, so "1.1234567" shows 6 decimals.
    return number->fractionDigits < 6 ? number->fractionDigits : 6;
}

// A day count with a scale word names that scale's labels, always an instant.
static int32_t CountInScale(const InputContext *context, TimeScale scale, int64_t mjdMicros, Moment *moment,
                            char *message, size_t size)
{
    // Subtracting UnixEpochMjd days turns a count from MJD 0 into a count from UnixEpochMjd, the
    // origin these labels are built from here.
    return MomentOfLabels(context, scale, ScaleLabels{mjdMicros - UnixEpochMjd * MicrosPerDay, 0}, moment, message,
                          size);
}

int32_t ReadModifiedJulian(const char *s, size_t n, const InputContext *context, Moment *moment, char *message,
                           size_t size)
{
    TimeScale scale;
    int32_t scaled = CutScaleWord(s, &n, &scale, message, size);
    Decimal d;
    if (scaled < 0)
        return 0;
    if (!ReadDecimal(s, n, 1, &d))
        return Fail(message, size, "MJD must be a number, like 61386 or 61386.25");
    // The size check comes before the multiplication below, so d.whole * MicrosPerDay cannot
    // overflow.
    if (d.whole > 10000000)
        return Fail(message, size, d.negative ? "before 0001-01-01" : "after 9999-12-31");
    // A whole number with no point and no scale word is a date: "61386" is a date, but "61386.0"
    // and "61386 TAI" are instants.
    if (!d.hasPoint && !scaled)
        return DateInRange((int32_t)(d.negative ? -d.whole : d.whole), moment, message, size);
    int64_t micros = d.whole * MicrosPerDay + FractionMicros(&d, 864, 8);
    // The sign is applied after the fraction is added, so "-1.25" is 1.25 days before MJD 0, not
    // -1 + 0.25.
    if (d.negative)
        micros = -micros;
    if (scaled)
        return CountInScale(context, scale, micros, moment, message, size);
    return UnixInstant(context, micros - UnixEpochMjd * MicrosPerDay, moment, message, size);
}

static int32_t IsExactHalf(const Decimal *number)
{
    // Scales the fraction up to MaxFractionDigits digits, so ".5" and ".50" both become
    // 500000000000 and compare equal.
    int64_t twelveDigits = number->fraction;
    for (int32_t i = number->fractionDigits; i < MaxFractionDigits; i++)
        twelveDigits *= 10;
    // Digits beyond those kept (moreDigits) make the value not exactly half, even when the kept
    // ones match.
    return !number->moreDigits && twelveDigits == 500000000000LL;
}

// JD = MJD + 2400000.5: a date when the fraction is exactly .5 (midnight) and no scale follows.
int32_t ReadJulian(const char *s, size_t n, const InputContext *context, Moment *moment, char *message,
                   size_t size)
{
    TimeScale scale;
    int32_t scaled = CutScaleWord(s, &n, &scale, message, size);
    Decimal d;
    if (scaled < 0)
        return 0;
    if (!ReadDecimal(s, n, 0, &d))
        return Fail(message, size, "JD must be a number, like 2461386.5");
    if (d.whole > 10000000)
        return Fail(message, size, "after 9999-12-31");
    int64_t fraction = FractionMicros(&d, 864, 8);
    // Uses whole - 2400001 plus half a day instead of subtracting 2400000.5, so the sums stay in
    // integers. For JD 2461386.5: 61385 days, plus 0.5 from the fraction and 0.5 added here, gives
    // MJD 61386.0.
    int64_t mjdMicros = (d.whole - 2400001) * MicrosPerDay + fraction + MicrosPerDay / 2;
    if (scaled)
        return CountInScale(context, scale, mjdMicros, moment, message, size);
    // With an exact .5 the date is whole - 2400000; for 2461386.5 that is 61386, the same day as
    // the instant path above.
    if (IsExactHalf(&d))
        return DateInRange((int32_t)(d.whole - 2400000), moment, message, size);
    return UnixInstant(context, mjdMicros - UnixEpochMjd * MicrosPerDay, moment, message, size);
}

// W:REST, W all digits; REST is left for the form to read.
static int32_t SplitWeek(const char *s, size_t n, int64_t *week, const char **rest, size_t *restLength)
{
    // Splits at the first colon, so "2448:6" gives week 2448 and the rest "6". A week that is not
    // all digits fails here.
    const char *colon = (const char *)memchr(s, ':', n);
    if (!colon || !ReadDigits(s, (size_t)(colon - s), week))
        return 0;
    *rest = colon + 1;
    *restLength = n - (size_t)(colon - s) - 1;
    return 1;
}

static int32_t GpsWeekDay(const char *s, size_t n, int32_t tenBit, const InputContext *context, Moment *moment,
                          char *message, size_t size)
{
    int64_t week, day;
    const char *rest;
    size_t restLength;
    if (!SplitWeek(s, n, &week, &rest, &restLength) || !ReadDigits(rest, restLength, &day))
        return Fail(message, size, tenBit ? "expected gps10:WEEK:DAY, like gps10:400:6"
                                          : "expected gps:WEEK:DAY, like gps:2448:6");
    // The day is tested before the week, so "gps10:5000:9" reports the day.
    if (day > 6)
        return Fail(message, size, "GPS day of week must be 0 (Sunday) to 6");
    if (tenBit && week > 1023)
        return Fail(message, size, "10-bit GPS week must be 0 to 1023");
    if (week > 1000000)
        return Fail(message, size, "after 9999-12-31");
    // A 10-bit week is taken to the full week nearest context->nearMjd, which may lie in any
    // rollover period.
    if (tenBit)
        week = NearestFullGpsWeek((int32_t)week, (int32_t)day, context->nearMjd);
    // For example, gps:2448:6 is GpsWeekZeroMjd + 17136 + 6.
    return DateInRange((int32_t)(GpsWeekZeroMjd + week * 7 + day), moment, message, size);
}

int32_t ReadGpsWeekDay(const char *s, size_t n, const InputContext *context, Moment *moment, char *message,
                       size_t size)
{
    return GpsWeekDay(s, n, 0, context, moment, message, size);
}

int32_t ReadGpsTenBitWeekDay(const char *s, size_t n, const InputContext *context, Moment *moment, char *message,
                             size_t size)
{
    return GpsWeekDay(s, n, 1, context, moment, message, size);
}

int32_t ReadGpsTime(const char *s, size_t n, const InputContext *context, Moment *moment, char *message,
                    size_t size)
{
    int64_t week;
    const char *rest;
    size_t restLength;
    Decimal sow;
    if (!SplitWeek(s, n, &week, &rest, &restLength) || !ReadDecimal(rest, restLength, 0, &sow))
        return Fail(message, size, "expected gpst:WEEK:SECONDS, like gpst:2448:518418");
    // Only the whole seconds are tested, so 604799.9 is accepted.
    if (sow.whole >= SecondsPerWeek)
        return Fail(message, size, "GPS seconds of week must be below 604800");
    if (week > 1000000)
        return Fail(message, size, "after 9999-12-31");
    int64_t gpsMicros = (week * SecondsPerWeek + sow.whole) * MicrosPerSecond + FractionMicros(&sow, 1, 6);
    // GPS time has no leap seconds, so the table is needed to reach UTC.
    Instant at = InstantOfGps(context->leapTable(), gpsMicros);
    if (!InstantInRange(at.unixMicros, message, size))
        return 0;
    moment->instant = 1;
    moment->hasCivil = 0;
    moment->at = at;
    moment->fractionDigits = ShownDigits(&sow);
    return 1;
}

int32_t ReadUnix(const char *s, size_t n, const InputContext *context, Moment *moment, char *message,
                 size_t size)
{
    Decimal d;
    if (!ReadDecimal(s, n, 1, &d))
        return Fail(message, size, "Unix time must be a number of seconds, like 1797033600");
    // Checked before the multiplication, so whole * MicrosPerSecond cannot overflow. As with MJD,
    // the sign is applied after the fraction, so "-1.5" is 1.5 s before 1970.
    if (d.whole > 400000000000LL)
        return Fail(message, size, d.negative ? "before 0001-01-01" : "after 9999-12-31");
    int64_t micros = d.whole * MicrosPerSecond + FractionMicros(&d, 1, 6);
    if (!UnixInstant(context, d.negative ? -micros : micros, moment, message, size))
        return 0;
    moment->fractionDigits = ShownDigits(&d);
    return 1;
}

// Which form an input is in, from its first characters; the forms' readers do the rest.
#include "zorvik-cal/reading/inputs.h"

#include <string.h>

#include "zorvik-cal/reading/common_forms.h"
#include "zorvik-cal/reading/counts.h"
#include "zorvik-cal/reading/date_times.h"
#include "zorvik-cal/reading/dates.h"
#include "zorvik-cal/reading/epochs.h"
#include "zorvik-cal/reading/file_names.h"
#include "zorvik-cal/reading/julian_epochs.h"
#include "zorvik-cal/reading/parts.h"
#include "zorvik-cal/reading/words.h"

static int32_t HasPrefix(const char *s, size_t n, const char *prefix, size_t prefixLength)
{
    return n >= prefixLength && memcmp(s, prefix, prefixLength) == 0;
}

static int32_t IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

static int32_t AllDigits(const char *s, size_t n)
{
    for (size_t i = 0; i < n; i++) {
        if (!IsDigit(s[i]))
            return 0;
    }
    return 1;
}

// The forms that start with the year; 0 with *known 0 when none does.
static int32_t YearFirst(const char *s, size_t n, const InputContext *context, Moment *moment, char *message,
                         size_t size, int32_t *known)
{
    *known = 1;
    if (n == 10 && s[4] == '-' && s[5] == 'W')
        return ReadIsoWeekDate(s, n, context, moment, message, size);
    if (n == 10 && s[4] == '-')
        return ReadYearMonthDay(s, n, context, moment, message, size);
    if (n == 8 && s[4] == '-')
        return ReadYearDay(s, 5, moment, message, size);
    if (n == 7)
        return ReadYearDay(s, 4, moment, message, size);
    if (n > 10 && s[4] == '-' && s[7] == '-')
        return ReadIsoDateTime(s, n, context, moment, message, size);
    if (n > 8 && s[4] == '-' && IsDigit(s[5]))
        return ReadOrdinalDateTime(s, n, context, moment, message, size);
    if (n > 4 && (s[2] == ':' || s[4] == ':'))
        return ReadSinexEpoch(s, n, context, moment, message, size);
    if (n > 4 && (s[2] == ' ' || s[4] == ' '))
        return ReadRinexEpoch(s, n, context, moment, message, size);
    for (size_t dateLength = 8; dateLength >= 7; dateLength--) {   // 20261212T1345, 2026346T1345
        if (n > dateLength + 1 && (s[dateLength] == 'T' || s[dateLength] == 't') && AllDigits(s, dateLength))
            return ReadBasicDateTime(s, n, dateLength, context, moment, message, size);
    }
    *known = 0;
    return 0;
}

// The counts named by a prefix (mjd:, jd:, gps:, gps10:, gpst:, unix:): 1 with *good when s has one.
static int32_t Prefixed(const char *s, size_t n, const InputContext *context, Moment *moment, char *message,
                        size_t size, int32_t *good)
{
    if (s[0] != 'm' && s[0] != 'j' && s[0] != 'g' && s[0] != 'u')   // file names mostly: none of them
        return 0;
    if (HasPrefix(s, n, "mjd:", 4))
        *good = ReadModifiedJulian(s + 4, n - 4, context, moment, message, size);
    else if (HasPrefix(s, n, "jd:", 3))
        *good = ReadJulian(s + 3, n - 3, context, moment, message, size);
    else if (HasPrefix(s, n, "gps:", 4))
        *good = ReadGpsWeekDay(s + 4, n - 4, context, moment, message, size);
    else if (HasPrefix(s, n, "gps10:", 6))
        *good = ReadGpsTenBitWeekDay(s + 6, n - 6, context, moment, message, size);
    else if (HasPrefix(s, n, "gpst:", 5))
        *good = ReadGpsTime(s + 5, n - 5, context, moment, message, size);
    else if (HasPrefix(s, n, "unix:", 5))
        *good = ReadUnix(s + 5, n - 5, context, moment, message, size);
    else
        return 0;
    return 1;
}

int32_t ReadCommonInput(const char *s, size_t n, const InputContext *context, Moment *moment)
{
    ClearFileFacts(&moment->file);
    moment->ut1TakenAsUtc = 0;
    // A name that starts with a digit may be another form too (1234346t.26o, an ordinal date and
    // time); the general readers decide which.
    return ReadCommonForm(s, n, context, moment) ||
           (n > 0 && !IsDigit(s[0]) && ReadBareFileName(s, n, context, moment));
}

int32_t ParseInput(const char *s, size_t n, const InputContext *context, Moment *moment, char *message,
                   size_t size)
{
    return ReadCommonInput(s, n, context, moment) || ParseOtherInput(s, n, context, moment, message, size);
}

int32_t ParseOtherInput(const char *s, size_t n, const InputContext *context, Moment *moment, char *message,
                        size_t size)
{
    ClearFileFacts(&moment->file);
    moment->ut1TakenAsUtc = 0;
    if (n == 0)
        return Fail(message, size, "empty input");
    int32_t known;
    // A path is a file's name, whatever its folders look like (2026-12-12/algo3460.26o); it is
    // looked for only where the forms that start with the year give up, which keeps them fast.
    if (IsDigit(s[0])) {
        int32_t good = YearFirst(s, n, context, moment, message, size, &known);
        if (known && (good || !IsPath(s, n)))
            return good;
    }
    int32_t good;
    if (Prefixed(s, n, context, moment, message, size, &good))
        return good;
    good = ReadFileName(s, n, context, moment, message, size, &known);
    if (known)
        return good;
    if ((s[0] == 'J' || s[0] == 'B') && n > 1 && IsDigit(s[1]))
        return ReadAstronomersEpoch(s, n, context, moment, message, size);
    return ReadWord(s, n, context, moment, message, size);
}

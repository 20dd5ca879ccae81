// Leap-second tables.
#include "calendar/leap_seconds.h"

#include "calendar/civil.h"

static int64_t UnixOfCivilMidnight(int32_t year, int32_t month, int32_t day)
{
    return UnixSecondsOfMjd(MjdOfCivil(year, month, day));
}

static int32_t IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r';
}

// NTP seconds until the year 33,000; a longer number is no list's.
enum { MaxNumberDigits = 12 };

// Reads one unsigned decimal number at *p, skipping blanks before it; 0 when there is none or it
// is longer than MaxNumberDigits (read in parts, it would be two numbers).
static int32_t ReadNumber(const char **p, const char *end, int64_t *value)
{
    const char *s = *p;
    while (s < end && IsBlank(*s))
        s++;
    if (s == end || *s < '0' || *s > '9')
        return 0;
    int64_t v = 0;
    for (int32_t digits = 1; s < end && *s >= '0' && *s <= '9'; digits++) {
        if (digits > MaxNumberDigits)
            return 0;
        v = v * 10 + (*s++ - '0');
    }
    *value = v;
    *p = s;
    return 1;
}

static int32_t RestIsComment(const char *s, const char *end)
{
    while (s < end && IsBlank(*s))
        s++;
    return s == end || *s == '#';
}

// One line: 1 when it is read (or is a comment), 0 when it is malformed.
static int32_t ReadLine(const char *s, const char *end, LeapTable *table, int32_t *haveExpiry)
{
    int64_t a, b;
    if (s + 1 < end && s[0] == '#' && s[1] == '@') {
        s += 2;
        if (!ReadNumber(&s, end, &a) || !RestIsComment(s, end))
            return 0;
        table->expiresUnix = a - NtpToUnix;
        *haveExpiry = 1;
        return 1;
    }
    if (RestIsComment(s, end))
        return 1;
    if (!ReadNumber(&s, end, &a) || !ReadNumber(&s, end, &b) || !RestIsComment(s, end))
        return 0;
    int64_t at = a - NtpToUnix;
    if (table->count == LeapTableCapacity || b > 1000 ||
        (table->count > 0 && at <= table->entries[table->count - 1].utcUnix))
        return 0;
    table->entries[table->count].utcUnix = at;
    table->entries[table->count].taiMinusUtc = (int32_t)b;
    table->count++;
    return 1;
}

int32_t ParseLeapSecondList(const char *text, size_t length, LeapTable *table)
{
    const char *end = text + length;
    int32_t line = 0, haveExpiry = 0;
    table->count = 0;
    table->expiresUnix = 0;
    for (const char *s = text; s < end;) {
        const char *eol = s;
        while (eol < end && *eol != '\n')
            eol++;
        line++;
        if (!ReadLine(s, eol, table, &haveExpiry))
            return line;
        s = eol < end ? eol + 1 : end;
    }
    return haveExpiry && table->count > 0 ? 0 : line + 1;
}

void LoadBuiltInLeapTable(LeapTable *table)
{
    struct Step { int16_t year; int8_t month; int8_t taiMinusUtc; };
    static const Step steps[] = {
        {1972, 1, 10}, {1972, 7, 11}, {1973, 1, 12}, {1974, 1, 13}, {1975, 1, 14}, {1976, 1, 15},
        {1977, 1, 16}, {1978, 1, 17}, {1979, 1, 18}, {1980, 1, 19}, {1981, 7, 20}, {1982, 7, 21},
        {1983, 7, 22}, {1985, 7, 23}, {1988, 1, 24}, {1990, 1, 25}, {1991, 1, 26}, {1992, 7, 27},
        {1993, 7, 28}, {1994, 7, 29}, {1996, 1, 30}, {1997, 7, 31}, {1999, 1, 32}, {2006, 1, 33},
        {2009, 1, 34}, {2012, 7, 35}, {2015, 7, 36}, {2017, 1, 37},
    };
    table->count = 0;
    for (const Step &step : steps) {
        table->entries[table->count].utcUnix = UnixOfCivilMidnight(step.year, step.month, 1);
        table->entries[table->count].taiMinusUtc = step.taiMinusUtc;
        table->count++;
    }
    table->expiresUnix = UnixOfCivilMidnight(2026, 6, 28);
}

int32_t TaiMinusUtcAt(const LeapTable *table, int64_t utcUnix)
{
    for (int32_t i = table->count - 1; i >= 0; i--) {
        if (utcUnix >= table->entries[i].utcUnix)
            return table->entries[i].taiMinusUtc;
    }
    return -1;
}

// Entry i starts where UTC, still counted with the previous offset, reaches its instant; an
// inserted second lies between that and the start of the new count.
int64_t UtcOfGpsSeconds(const LeapTable *table, int64_t gpsSeconds, int32_t *leapSecond)
{
    int64_t tai = gpsSeconds + GpsZeroUnix + TaiMinusGps;  // TAI, counted from 1970 like UTC
    *leapSecond = 0;
    for (int32_t i = table->count - 1; i > 0; i--) {
        const LeapEntry &entry = table->entries[i];
        int32_t before = table->entries[i - 1].taiMinusUtc;
        int32_t inserted = entry.taiMinusUtc - before;
        int64_t reached = entry.utcUnix + (inserted > 0 ? before : entry.taiMinusUtc);
        if (tai >= reached) {
            if (tai < entry.utcUnix + entry.taiMinusUtc) {
                *leapSecond = 1;
                return entry.utcUnix;
            }
            return tai - entry.taiMinusUtc;
        }
    }
    return tai - (table->count > 0 ? table->entries[0].taiMinusUtc : 0);
}

// Reading leap-seconds.list texts, and what is wrong with those that break its rules.
#include "calendar/leap_list_text.h"

#include <stdio.h>

#include "calendar/civil.h"

static int32_t IsBlank(char c)
{
    // Counting '\r' as blank lets CRLF lines read the same as LF lines.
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
    // When there is no digit here, *p is left where it was and the caller reports an unreadable
    // line.
    if (s == end || *s < '0' || *s > '9')
        return 0;
    int64_t v = 0;
    for (int32_t digits = 1; s < end && *s >= '0' && *s <= '9'; digits++) {
        // A 13th digit fails the whole number; it is not split in two.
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
    // An empty or all-blank line also counts as a comment.
    return s == end || *s == '#';
}

// Times are kept in NTP seconds, which are never negative, while they are checked against the
// calendar.
enum { NtpDayZeroMjd = 15020 };   // 1900-01-01
static const int64_t FirstNtp = 2272060800LL;   // 1972-01-01, when UTC began to step by whole seconds
// This is the first NTP second past the calendar's last day. No entry, expiry or update time may
// reach it.
static const int64_t EndOfCalendarNtp = (int64_t)(LastCivilMjd + 1 - NtpDayZeroMjd) * 86400;
enum { FirstTaiMinusUtc = 10 };

// Holds the state carried from line to line. Fail reads line, and CheckExpiry uses the recorded
// expiry and update times after all lines are read.
struct ListReading {
    LeapTable *table;
    LeapListFault *fault;
    int32_t line;
    int32_t expiryLine, updateLine;   // 0 while there is none
    int64_t expiryNtp, updateNtp;
};

// Writes every field of the fault so that none is left over from elsewhere. It returns 0 so that
// callers can write "return Fail(...)". The two rules that need previousOffset or fromUpdate set
// them afterwards.
static int32_t Fail(ListReading *r, LeapListRule rule, int64_t atNtp, int64_t offset, int64_t earlierNtp)
{
    LeapListFault *f = r->fault;
    f->line = r->line;
    f->rule = rule;
    f->atNtp = atNtp;
    f->offset = offset;
    f->previousOffset = 0;
    f->earlierNtp = earlierNtp;
    f->fromUpdate = 0;
    return 0;
}

static CivilDate CivilOfNtp(int64_t ntp)
{
    // NTP seconds are never negative here, so plain division already rounds down to the day.
    return CivilOfMjd((int32_t)(ntp / 86400) + NtpDayZeroMjd);
}

// "#@ NTP-seconds" or "#$ NTP-seconds" after its two characters.
static int32_t ReadTimeLine(ListReading *r, const char *s, const char *end, int64_t *ntp, int32_t *line)
{
    // The number must be the only thing before an optional comment. A later "#@" or "#$" line
    // overwrites an earlier one.
    if (!ReadNumber(&s, end, ntp) || !RestIsComment(s, end))
        return Fail(r, LeapListUnreadableLine, 0, 0, 0);
    *line = r->line;
    return 1;
}

static int32_t ReadEntry(ListReading *r, const char *s, const char *end)
{
    int64_t ntp, offset;
    if (!ReadNumber(&s, end, &ntp) || !ReadNumber(&s, end, &offset))
        return Fail(r, LeapListUnreadableLine, 0, 0, 0);
    // A '.' straight after the offset, as in "37.5", gets its own rule instead of an unreadable
    // line.
    if (s < end && *s == '.')
        return Fail(r, LeapListFractionalOffset, 0, 0, 0);
    if (!RestIsComment(s, end))
        return Fail(r, LeapListUnreadableLine, 0, 0, 0);
    // This is tested before CivilOfNtp, so that function only ever sees days within the calendar.
    if (ntp >= EndOfCalendarNtp)
        return Fail(r, LeapListPastCalendar, ntp, 0, 0);
    LeapTable *table = r->table;
    if (table->count == LeapTableCapacity)
        return Fail(r, LeapListTooManyEntries, ntp, offset, 0);
    // Example: 2272060800 / 86400 = 26297 days, and 15020 + 26297 = MJD 41317, which is
    // 1972-01-01.
    if (ntp % 86400 != 0 || CivilOfNtp(ntp).day != 1)
        return Fail(r, LeapListNotMonthStart, ntp, offset, 0);
    if (table->count == 0) {
        if (ntp != FirstNtp || offset != FirstTaiMinusUtc)
            return Fail(r, LeapListWrongFirstEntry, ntp, offset, 0);
    } else {
        const LeapEntry &last = table->entries[table->count - 1];
        // An entry at the same time as the one before fails too, because the test uses <=.
        if (ntp - NtpToUnix <= last.utcUnix)
            return Fail(r, LeapListOutOfOrder, ntp, offset, last.utcUnix + NtpToUnix);
        // The offset must change by exactly one second. For example, 38 after 36 is a jump.
        if (offset != last.taiMinusUtc + 1 && offset != last.taiMinusUtc - 1) {
            Fail(r, LeapListOffsetJump, ntp, offset, last.utcUnix + NtpToUnix);
            // Fail zeroes previousOffset, so it has to be set after that call.
            r->fault->previousOffset = last.taiMinusUtc;
            return 0;
        }
    }
    table->entries[table->count].utcUnix = ntp - NtpToUnix;
    table->entries[table->count].taiMinusUtc = (int32_t)offset;
    table->count++;
    return 1;
}

static int32_t ReadCheckedLine(ListReading *r, const char *s, const char *end)
{
    // "#@" and "#$" are tested before the general comment test, because both begin with '#'.
    if (s + 1 < end && s[0] == '#' && s[1] == '@')
        return ReadTimeLine(r, s + 2, end, &r->expiryNtp, &r->expiryLine);
    if (s + 1 < end && s[0] == '#' && s[1] == '$')
        return ReadTimeLine(r, s + 2, end, &r->updateNtp, &r->updateLine);
    return RestIsComment(s, end) || ReadEntry(r, s, end);
}

// The same month, day and time 20 years later (28 February for a 29 February the later year
// lacks), or the end of the calendar where that lies beyond it.
static int64_t TwentyYearsAfter(int64_t ntp)
{
    CivilDate date = CivilOfNtp(ntp);
    int32_t year = date.year + 20;
    if (year > 9999)
        return EndOfCalendarNtp;
    // Clamps the day to the later month's length. For example, 2080-02-29 becomes 2100-02-28,
    // since 2100 is not a leap year.
    int32_t day = date.day < DaysInCivilMonth(year, date.month) ? date.day : DaysInCivilMonth(year, date.month);
    return (int64_t)(MjdOfCivil(year, date.month, day) - NtpDayZeroMjd) * 86400 + ntp % 86400;
}

static int32_t CheckExpiry(ListReading *r)
{
    r->line = 0;
    if (r->table->count == 0)
        return Fail(r, LeapListNoEntries, 0, 0, 0);
    if (r->expiryLine == 0)
        return Fail(r, LeapListNoExpiry, 0, 0, 0);
    r->line = r->expiryLine;
    int64_t lastNtp = r->table->entries[r->table->count - 1].utcUnix + NtpToUnix;
    // An expiry equal to the last entry's time fails as well.
    if (r->expiryNtp <= lastNtp)
        return Fail(r, LeapListExpiryNotAfterEntries, r->expiryNtp, 0, lastNtp);
    int64_t fromNtp = r->updateLine != 0 ? r->updateNtp : lastNtp;
    int64_t limit = TwentyYearsAfter(fromNtp);
    if (r->expiryNtp > limit) {
        // When the twenty-year limit is cut off by the calendar's end, an expiry past it is
        // reported as past the calendar, not as too late.
        if (limit == EndOfCalendarNtp)
            return Fail(r, LeapListPastCalendar, r->expiryNtp, 0, 0);
        Fail(r, LeapListExpiryTooLate, r->expiryNtp, 0, fromNtp);
        r->fault->fromUpdate = r->updateLine != 0;
        return 0;
    }
    // The expiry is set only on success. After a fault, the table keeps the entries read so far
    // and an expiry of 0.
    r->table->expiresUnix = r->expiryNtp - NtpToUnix;
    return 1;
}

int32_t ReadLeapSecondList(const char *text, size_t length, LeapTable *table, LeapListFault *fault)
{
    ListReading r = {table, fault, 0, 0, 0, 0, 0};
    table->count = 0;
    table->expiresUnix = 0;
    const char *end = text + length;
    // A final line without '\n' is still read. A trailing '\n' adds no empty line, and empty text
    // reaches CheckExpiry with no entries.
    for (const char *s = text; s < end;) {
        const char *eol = s;
        while (eol < end && *eol != '\n')
            eol++;
        r.line++;
        if (!ReadCheckedLine(&r, s, eol))
            return 0;
        s = eol < end ? eol + 1 : end;
    }
    // The update time is checked here, after every line, because only the last "#$" line counts.
    // Its check keeps TwentyYearsAfter within the calendar.
    if (r.updateLine != 0 && r.updateNtp >= EndOfCalendarNtp) {
        r.line = r.updateLine;
        return Fail(&r, LeapListPastCalendar, r.updateNtp, 0, 0);
    }
    return CheckExpiry(&r);
}

// A date, with its time of day unless it is midnight; or that it lies after the calendar.
static void TimeText(int64_t ntp, char *text, size_t size)
{
    if (ntp >= EndOfCalendarNtp) {
        snprintf(text, size, "after 9999-12-31");
        return;
    }
    CivilDate date = CivilOfNtp(ntp);
    int32_t second = (int32_t)(ntp % 86400);
    if (second == 0)
        snprintf(text, size, "%04d-%02d-%02d", (int)date.year, (int)date.month, (int)date.day);
    else
        snprintf(text, size, "%04d-%02d-%02dT%02d:%02d:%02dZ", (int)date.year, (int)date.month, (int)date.day,
                 (int)(second / 3600), (int)(second / 60 % 60), (int)(second % 60));
}

void DescribeLeapListFault(const LeapListFault *fault, char *text, size_t size)
{
    // The date fields are 32 bytes, enough for "after 9999-12-31" or a full date and time.
    char line[24] = "", at[32], earlier[32];
    if (fault->line > 0)
        snprintf(line, sizeof line, "line %d: ", (int)fault->line);
    // Both times are formatted for every rule, even those whose text uses neither of them.
    TimeText(fault->atNtp, at, sizeof at);
    TimeText(fault->earlierNtp, earlier, sizeof earlier);
    long long offset = fault->offset, previousOffset = fault->previousOffset;
    switch (fault->rule) {
    case LeapListUnreadableLine:
        snprintf(text, size, "%snot an entry (NTP-seconds TAI-UTC), an expiry (#@ NTP-seconds), an update time "
                 "(#$ NTP-seconds) or a comment", line);
        break;
    case LeapListFractionalOffset:
        snprintf(text, size, "%sTAI-UTC must be a whole number of seconds", line);
        break;
    case LeapListPastCalendar:
        snprintf(text, size, "%sNTP time %lld lies after 9999-12-31", line, (long long)fault->atNtp);
        break;
    case LeapListTooManyEntries:
        snprintf(text, size, "%smore than %d entries", line, (int)LeapTableCapacity);
        break;
    case LeapListNotMonthStart:
        snprintf(text, size, "%s%s is not 00:00 UTC of the first day of a month", line, at);
        break;
    case LeapListOutOfOrder:
        snprintf(text, size, "%sthe entries must be in order of time, but %s comes after %s", line, at, earlier);
        break;
    case LeapListWrongFirstEntry:
        snprintf(text, size, "%sthe first entry must be 10 s on 1972-01-01, not %lld s on %s", line, offset, at);
        break;
    case LeapListOffsetJump:
        snprintf(text, size, "%sTAI-UTC %lld s on %s is not one more or one less than the %lld s before it", line,
                 offset, at, previousOffset);
        break;
    case LeapListNoEntries:
        snprintf(text, size, "no entries (lines NTP-seconds TAI-UTC)");
        break;
    case LeapListNoExpiry:
        snprintf(text, size, "no expiry (a line #@ NTP-seconds)");
        break;
    case LeapListExpiryNotAfterEntries:
        snprintf(text, size, "%sthe expiry, %s, is not after the last entry, %s", line, at, earlier);
        break;
    case LeapListExpiryTooLate:
        snprintf(text, size, "%sthe expiry, %s, is more than 20 years after %s, %s", line, at,
                 fault->fromUpdate ? "the list's update time (#$)" : "the last entry (the list has no update time, #$)",
                 earlier);
        break;
    }
}

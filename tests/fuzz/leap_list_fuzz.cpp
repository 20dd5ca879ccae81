// leap-seconds.list texts: ReadLeapSecondList must agree with a plain reading of the same lines
// (token by token, slow and obvious, with the C library's calendar for the rules): the same table,
// or the same fault on the same line.  Its table must be ordered and within capacity, the lookups
// on it must agree with each other around every entry, and every fault must have its text.
#include <string.h>
#include <time.h>
#include <string>
#include <vector>

#include "calendar/leap_list_text.h"
#include "calendar/time_scales.h"
#include "tests/fuzz/fuzz_support.h"

enum { MaxNumberDigits = 12 };
static const int64_t EndOf9999 = 253402300800LL;   // 10000-01-01T00:00:00Z, in Unix seconds

static int32_t IsNumberWord(const std::string &word)
{
    return !word.empty() && word.size() <= MaxNumberDigits && word.find_first_not_of("0123456789") == std::string::npos;
}

// The words of a line before its comment.
static std::vector<std::string> Words(const std::string &line)
{
    std::string body = line.substr(0, line.find('#'));
    std::vector<std::string> words;
    for (size_t at = body.find_first_not_of(" \t\r"); at != std::string::npos;
         at = body.find_first_not_of(" \t\r", at)) {
        size_t end = body.find_first_of(" \t\r", at);
        words.push_back(body.substr(at, end == std::string::npos ? std::string::npos : end - at));
        at = end == std::string::npos ? body.size() : end;
    }
    return words;
}

// A TAI-UTC written with a decimal point: digits, then a point.
static int32_t HasFraction(const std::string &word)
{
    size_t digits = word.find_first_not_of("0123456789");
    return digits != std::string::npos && digits >= 1 && digits <= MaxNumberDigits && word[digits] == '.';
}

static struct tm Utc(int64_t unix)
{
    time_t t = (time_t)unix;
    struct tm fields;
    gmtime_r(&t, &fields);
    return fields;
}

// 20 years after, on the same day or the last of the month, at the same time; or the end of 9999.
static int64_t TwentyYearsLater(int64_t unix)
{
    struct tm fields = Utc(unix);
    fields.tm_year += 20;
    if (fields.tm_year + 1900 > 9999)
        return EndOf9999;
    int32_t leap = (fields.tm_year % 4 == 0 && fields.tm_year % 100 != 0) || (fields.tm_year + 1900) % 400 == 0;
    if (fields.tm_mon == 1 && fields.tm_mday == 29 && !leap)
        fields.tm_mday = 28;
    return (int64_t)timegm(&fields);
}

struct Plain {
    int32_t line;
    LeapListRule rule;
};

static int32_t Fault(Plain *fault, int32_t line, LeapListRule rule)
{
    fault->line = line;
    fault->rule = rule;
    return 0;
}

static int32_t PlainEntry(const std::vector<std::string> &words, LeapTable *table, int32_t line, Plain *fault)
{
    if (words.size() < 2 || !IsNumberWord(words[0]))
        return Fault(fault, line, LeapListUnreadableLine);
    if (HasFraction(words[1]))
        return Fault(fault, line, LeapListFractionalOffset);
    if (words.size() != 2 || !IsNumberWord(words[1]))
        return Fault(fault, line, LeapListUnreadableLine);
    int64_t at = std::stoll(words[0]) - NtpToUnix, offset = std::stoll(words[1]);
    if (at >= EndOf9999)
        return Fault(fault, line, LeapListPastCalendar);
    if (table->count == LeapTableCapacity)
        return Fault(fault, line, LeapListTooManyEntries);
    struct tm fields = Utc(at);
    if (fields.tm_mday != 1 || fields.tm_hour != 0 || fields.tm_min != 0 || fields.tm_sec != 0)
        return Fault(fault, line, LeapListNotMonthStart);
    if (table->count == 0 && (at != 63072000 || offset != 10))   // 1972-01-01
        return Fault(fault, line, LeapListWrongFirstEntry);
    if (table->count > 0) {
        const LeapEntry &last = table->entries[table->count - 1];
        if (at <= last.utcUnix)
            return Fault(fault, line, LeapListOutOfOrder);
        if (offset - last.taiMinusUtc != 1 && last.taiMinusUtc - offset != 1)
            return Fault(fault, line, LeapListOffsetJump);
    }
    table->entries[table->count].utcUnix = at;
    table->entries[table->count].taiMinusUtc = (int32_t)offset;
    table->count++;
    return 1;
}

static int32_t PlainReading(const std::string &text, LeapTable *table, Plain *fault)
{
    table->count = 0;
    int32_t line = 0, expiryLine = 0, updateLine = 0;
    int64_t expiry = 0, update = 0;
    for (size_t start = 0; start < text.size();) {
        size_t eol = text.find('\n', start);
        std::string s = text.substr(start, eol == std::string::npos ? std::string::npos : eol - start);
        start = eol == std::string::npos ? text.size() : eol + 1;
        line++;
        if (s.compare(0, 2, "#@") == 0 || s.compare(0, 2, "#$") == 0) {
            std::vector<std::string> words = Words(s.substr(2));
            if (words.size() != 1 || !IsNumberWord(words[0]))
                return Fault(fault, line, LeapListUnreadableLine);
            (s[1] == '@' ? expiry : update) = std::stoll(words[0]) - NtpToUnix;
            (s[1] == '@' ? expiryLine : updateLine) = line;
            continue;
        }
        std::vector<std::string> words = Words(s);
        if (!words.empty() && !PlainEntry(words, table, line, fault))
            return 0;
    }
    if (updateLine != 0 && update >= EndOf9999)
        return Fault(fault, updateLine, LeapListPastCalendar);
    if (table->count == 0)
        return Fault(fault, 0, LeapListNoEntries);
    if (expiryLine == 0)
        return Fault(fault, 0, LeapListNoExpiry);
    int64_t last = table->entries[table->count - 1].utcUnix;
    if (expiry <= last)
        return Fault(fault, expiryLine, LeapListExpiryNotAfterEntries);
    int64_t limit = TwentyYearsLater(updateLine != 0 ? update : last);
    if (expiry > limit)
        return Fault(fault, expiryLine, limit == EndOf9999 ? LeapListPastCalendar : LeapListExpiryTooLate);
    table->expiresUnix = expiry;
    return 1;
}

// GPS seconds whose TAI is the given count of TAI seconds since 1970.
static int64_t GpsOfTai(int64_t tai)
{
    return tai - GpsZeroUnix - TaiMinusGps;
}

// A GPS second maps to a UTC second that maps back to it, or to an inserted second that ends
// where the table's offset rises.
static void CheckGpsSecond(const LeapTable &table, int64_t gps)
{
    int32_t leap;
    int64_t utc = UtcOfGpsSeconds(&table, gps, &leap);
    if (leap) {
        CHECK(TaiMinusUtcAt(&table, utc) > TaiMinusUtcAt(&table, utc - 1));
        return;
    }
    if (utc < table.entries[0].utcUnix)
        return;   // before the first entry there is no GPS - UTC
    Instant at = InstantOfUnix(&table, utc * MicrosPerSecond);
    CHECK(at.hasGps && at.gpsMicros == gps * MicrosPerSecond);
}

static void CheckLookups(const LeapTable &table)
{
    for (int32_t i = 0; i < table.count; i++) {
        const LeapEntry &entry = table.entries[i];
        CHECK(TaiMinusUtcAt(&table, entry.utcUnix) == entry.taiMinusUtc);
        CHECK(TaiMinusUtcAt(&table, entry.utcUnix - 1) == (i > 0 ? table.entries[i - 1].taiMinusUtc : -1));
        int32_t before = i > 0 ? table.entries[i - 1].taiMinusUtc : entry.taiMinusUtc;
        for (int64_t d = -3; d <= 3; d++) {
            CheckGpsSecond(table, GpsOfTai(entry.utcUnix + before + d));
            CheckGpsSecond(table, GpsOfTai(entry.utcUnix + entry.taiMinusUtc + d));
        }
    }
}

// The fault's text names its line (when it has one) and is never cut short.
static void CheckFaultText(const LeapListFault &fault)
{
    char text[256];
    DescribeLeapListFault(&fault, text, sizeof text);
    size_t length = strlen(text);
    CHECK(length > 0 && length < sizeof text - 1);
    CHECK((strncmp(text, "line ", 5) == 0) == (fault.line > 0));
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzBeginInput(data, size);
    const char *text = (const char *)data;
    LeapTable table, plain;
    LeapListFault fault;
    Plain plainFault;
    int32_t taken = ReadLeapSecondList(text, size, &table, &fault);
    CHECK(taken == PlainReading(std::string(text, size), &plain, &plainFault));
    if (!taken) {
        CHECK(fault.line == plainFault.line && fault.rule == plainFault.rule);
        CheckFaultText(fault);
        return 0;
    }
    CHECK(table.count >= 1 && table.count <= LeapTableCapacity);
    CHECK(table.count == plain.count && table.expiresUnix == plain.expiresUnix);
    for (int32_t i = 0; i < table.count; i++) {
        CHECK(table.entries[i].utcUnix == plain.entries[i].utcUnix);
        CHECK(table.entries[i].taiMinusUtc == plain.entries[i].taiMinusUtc);
        CHECK(i == 0 || table.entries[i].utcUnix > table.entries[i - 1].utcUnix);
    }
    CheckLookups(table);
    return 0;
}

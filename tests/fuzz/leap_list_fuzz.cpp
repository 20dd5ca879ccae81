// leap-seconds.list texts: ParseLeapSecondList must agree with a plain reading of the same lines
// (token by token, slow and obvious), its table must be ordered and within capacity, and the
// lookups on it must agree with each other around every entry.
#include <string.h>
#include <string>
#include <vector>

#include "calendar/leap_seconds.h"
#include "calendar/time_scales.h"
#include "tests/fuzz/fuzz_support.h"

enum { MaxNumberDigits = 12, MaxTaiMinusUtc = 1000 };

// The words of a line before its comment; 0 when a word holds anything but digits or has more
// digits than a number may.
static int32_t Words(const std::string &line, std::vector<int64_t> *numbers)
{
    std::string body = line.substr(0, line.find('#'));
    size_t at = 0;
    for (;;) {
        at = body.find_first_not_of(" \t\r", at);
        if (at == std::string::npos)
            return 1;
        size_t end = body.find_first_of(" \t\r", at);
        std::string word = body.substr(at, end == std::string::npos ? std::string::npos : end - at);
        if (word.size() > MaxNumberDigits || word.find_first_not_of("0123456789") != std::string::npos)
            return 0;
        numbers->push_back(std::stoll(word));
        at = at + word.size();
    }
}

// 0 and the table, or the first line that is not one of: a comment, "#@ EXPIRY [# ...]",
// "NTP-SECONDS TAI-UTC [# ...]"; the line count + 1 without an expiry or an entry.
static int32_t PlainReading(const std::string &text, LeapTable *table)
{
    table->count = 0;
    int32_t line = 0, haveExpiry = 0;
    for (size_t start = 0; start < text.size();) {
        size_t eol = text.find('\n', start);
        std::string s = text.substr(start, eol == std::string::npos ? std::string::npos : eol - start);
        start = eol == std::string::npos ? text.size() : eol + 1;
        line++;
        std::vector<int64_t> numbers;
        if (s.compare(0, 2, "#@") == 0) {
            if (!Words(s.substr(2), &numbers) || numbers.size() != 1)
                return line;
            table->expiresUnix = numbers[0] - NtpToUnix;
            haveExpiry = 1;
            continue;
        }
        if (!Words(s, &numbers) || (numbers.size() != 0 && numbers.size() != 2))
            return line;
        if (numbers.empty())
            continue;
        int64_t at = numbers[0] - NtpToUnix;
        if (table->count == LeapTableCapacity || numbers[1] > MaxTaiMinusUtc ||
            (table->count > 0 && at <= table->entries[table->count - 1].utcUnix))
            return line;
        table->entries[table->count].utcUnix = at;
        table->entries[table->count].taiMinusUtc = (int32_t)numbers[1];
        table->count++;
    }
    return haveExpiry && table->count > 0 ? 0 : line + 1;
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

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzBeginInput(data, size);
    const char *text = (const char *)data;
    LeapTable table, plain;
    int32_t badLine = ParseLeapSecondList(text, size, &table);
    CHECK(badLine == PlainReading(std::string(text, size), &plain));
    if (badLine != 0)
        return 0;
    CHECK(table.count >= 1 && table.count <= LeapTableCapacity);
    CHECK(table.expiresUnix == plain.expiresUnix);
    for (int32_t i = 0; i < table.count; i++) {
        CHECK(table.entries[i].utcUnix == plain.entries[i].utcUnix);
        CHECK(table.entries[i].taiMinusUtc == plain.entries[i].taiMinusUtc);
        CHECK(i == 0 || table.entries[i].utcUnix > table.entries[i - 1].utcUnix);
    }
    CheckLookups(table);
    return 0;
}

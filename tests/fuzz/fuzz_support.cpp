// What the fuzz targets share.
#include "tests/fuzz/fuzz_support.h"

#include <sanitizer/common_interface_defs.h>
#include <stdlib.h>
#include <string.h>
#include <string>
#include <time.h>

#include "calendar/time_scales.h"
#include "zorvik-cal/program/leap_list.h"

// Sets the fixed clock, the time zone and the leap-second list, and runs once from
// LLVMFuzzerInitialize before any input; ChooseLeapList gets NULL and the fixed now cut to whole
// seconds, which drops the .123456.
void FuzzSetUp(void)
{
    setenv("ZORVIK_CAL_NOW", "1797076800", 1);
    setenv("TZ", "UTC0", 1);
    // tzset comes after setenv so that local-time calls read the new TZ.
    tzset();
    ChooseLeapList(NULL, FuzzNowUnixMicros / MicrosPerSecond);
}

InputContext FuzzContext(int32_t nearMjd, TimeScale scale)
{
    return InputContext{FuzzTodayMjd, FuzzNowUnixMicros, nearMjd, LeapTableInUse, scale, FuzzUt1Nodes()};
}

const Ut1Nodes *FuzzUt1Nodes(void)
{
    // Filled on the first call only; later calls return the same nodes.
    static Ut1Nodes nodes;
    if (nodes.taiCounts.empty()) {
        Ut1Table table;
        table.firstMjd = 57738;   // 2016-12-16 to 2017-01-14
        table.microsOfDay = 0;
        // Thirty days from MJD 57738: ticks fall 8000 a day from -4000000 and gain 10000000 from
        // MJD 57754 on, so day 16 gives -4000000 - 128000 + 10000000 = 5872000.
        for (int32_t day = 0; day < 30; day++)
            table.ticks.push_back(-4000000 - 8000 * day + (table.firstMjd + day >= 57754 ? 10000000 : 0));
        PrepareUt1Nodes(&table, FuzzLeapTable(), &nodes);
    }
    return &nodes;
}

const LeapTable *FuzzLeapTable(void)
{
    return LeapTableInUse();
}

static const char *inputText;
static size_t inputSize;

void FuzzBeginInput(const uint8_t *data, size_t size)
{
    inputText = (const char *)data;
    inputSize = size;
}

const char *FuzzInputText(void)
{
    return inputText;
}

size_t FuzzInputSize(void)
{
    return inputSize;
}

uint32_t FuzzHash(const char *text, size_t length, uint32_t salt)
{
    // The salt is mixed into the start value, so one input can make a different choice for each
    // salt.
    uint32_t h = 2166136261u ^ salt;
    for (size_t i = 0; i < length; i++)
        h = (h ^ (unsigned char)text[i]) * 16777619u;
    return h;
}

int32_t FuzzParse(const char *text, size_t length, const InputContext &context, Moment *moment)
{
    char message[256];
    // Zeroed so that the check below can tell whether ParseInput wrote a message.
    memset(message, 0, sizeof message);
    int32_t good = ParseInput(text, length, &context, moment, message, sizeof message);
    // A rejected text must leave a non-empty message that ends within the buffer.
    CHECK(good || (message[0] != 0 && memchr(message, 0, sizeof message) != NULL));
    return good;
}

FILE *NullStream(void)
{
    static FILE *stream = fopen("/dev/null", "wb");
    if (!stream)
        abort();
    return stream;
}

// libFuzzer runs with the program's stderr closed (-close_fd_mask); the sanitizers' report goes
// to the copy of it that libFuzzer keeps, and so does this summary.
void FuzzFailure(const char *what, const char *input, size_t length)
{
    std::string text = std::string("fuzz check failed: ") + what + "; input: \"";
    // Only the first 200 bytes are shown; a longer input ends with an ellipsis.
    enum { Shown = 200 };   // the whole input is in the file that libFuzzer writes
    for (size_t i = 0; i < length && i < Shown; i++) {
        unsigned char c = (unsigned char)input[i];
        char escaped[8];
        // Printable ASCII other than quote and backslash stays as it is; every other byte becomes
        // \xNN, so a newline shows as \x0a.
        if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\')
            snprintf(escaped, sizeof escaped, "%c", c);
        else
            snprintf(escaped, sizeof escaped, "\\x%02x", c);
        text += escaped;
    }
    text += length > Shown ? "\"..." : "\"";
    __sanitizer_report_error_summary(text.c_str());
    abort();
}

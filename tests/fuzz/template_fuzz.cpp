// --format templates: one that compiles is filled from the records with the longest fields there
// are, in every time scale, as it is and as ranges specialise it for each day; each line written
// where its reservation ends the output buffer, so that a byte past the bound the template
// reserves is a heap overflow, and the line is checked against that bound too.
#include <stddef.h>
#include <stdlib.h>
#include <string.h>
#include <string>
#include <vector>

#include "calendar/civil.h"
#include "tests/fuzz/fuzz_support.h"
#include "zorvik-cal/writing/format_template.h"

static std::vector<Record> records;
static OutBuffer *out;

// The input's record in every scale that has labels for it.
static void Add(const char *input)
{
    InputContext context = FuzzContext(FuzzTodayMjd);
    Moment moment;
    char message[256];
    if (!ParseInput(input, strlen(input), &context, &moment, message, sizeof message))
        FuzzFailure(message, input, strlen(input));
    for (int32_t scale = 0; scale < ScaleCount; scale++) {
        Record r;
        if (RecordInScale(&moment, (TimeScale)scale, FuzzLeapTable(), FuzzUt1Nodes(), &r, message, sizeof message))
            records.push_back(r);
    }
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzSetUp();
    // The ends of the calendar as dates and as instants (the first and last microsecond, the
    // longest Unix times), a negative time with a fraction, inserted seconds in UTC and GLONASST,
    // an instant before 1972 (no GPS time, nor TAI), GPS week 0, a week near the end and the
    // longest seconds of week, and six decimals of a second in TT.
    const char *const inputs[] = {
        "0001-01-01", "9999-12-31", "unix:-62135596800", "unix:253402300799.999999", "unix:-1.000001",
        "gpst:1930:17.999999", "mjd:40000.123456789", "gps:0:0", "gpst:418462:518399.999999", "now",
        "gpst:2448:518418.000001", "1999-08-22", "2016-12-31T23:59:60.999999Z",
        "2017-01-01T02:59:60.5 GLONASST", "9999-12-31T23:59:59.999999 TT", "0001-01-01T03:00:00.000001 GLONASST",
        "1972-01-01T00:00:10.000001 TAI", "2016-12-31T23:59:60.5Z", "J9999.5", "B1972.0",
    };
    for (const char *input : inputs)
        Add(input);
    // Exactly as large as the buffer, without the padding the struct may have after it.
    out = (OutBuffer *)malloc(offsetof(OutBuffer, data) + OutBufferSize);
    OutOpen(out, NullStream());
    out->flushAt = OutBufferSize;   // the lines are written at the very end of the whole buffer
    return 0;
}

// The line, written where the bound the template reserves ends the buffer.
static std::string WriteAtTheEnd(const FormatTemplate &compiled, const Record *r, const char *text, size_t size)
{
    size_t start = OutBufferSize - compiled.lineBound;
    out->used = start;
    WriteTemplateLine(out, compiled, r);
    FUZZ_CHECK(out->used <= (size_t)OutBufferSize, text, size);
    FUZZ_CHECK(out->data[out->used - 1] == '\n', text, size);
    return std::string(out->data + start, out->used - start);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const char *text = (const char *)data;
    FormatTemplate compiled;
    std::string message;
    if (!CompileTemplate(std::string(text, size), &compiled, &message)) {
        FUZZ_CHECK(!message.empty(), text, size);
        return 0;
    }
    FUZZ_CHECK(compiled.lineBound <= (size_t)OutBufferSize, text, size);
    for (const Record &record : records) {
        std::string line = WriteAtTheEnd(compiled, &record, text, size);
        FUZZ_CHECK(WriteAtTheEnd(compiled, NULL, text, size) == "\n", text, size);
        // With the date fields written in for the record's day, the line stays the same, and
        // within the bound the day's template reserves, which is never more than the template's.
        FormatTemplate special;
        SpecialiseTemplateForDay(compiled, &record, &special);
        FUZZ_CHECK(special.lineBound <= compiled.lineBound, text, size);
        FUZZ_CHECK(WriteAtTheEnd(special, &record, text, size) == line, text, size);
    }
    return 0;
}

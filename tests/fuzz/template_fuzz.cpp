// --format templates: one that compiles is filled from the records with the longest fields there
// are, each line written where its reservation ends the output buffer, so that a byte past the
// bound the template reserves is a heap overflow, and the line is checked against that bound too.
#include <stddef.h>
#include <stdlib.h>
#include <string.h>
#include <string>
#include <vector>

#include "calendar/civil.h"
#include "tests/fuzz/fuzz_support.h"
#include "zorvik-cal/format_template.h"

static std::vector<Record> records;
static OutBuffer *out;

static void Add(const char *input)
{
    InputContext context = FuzzContext(FuzzTodayMjd);
    Moment moment;
    char message[256];
    if (!ParseInput(input, strlen(input), &context, &moment, message, sizeof message))
        FuzzFailure(message, input, strlen(input));
    records.push_back(RecordOfMoment(&moment));
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzSetUp();
    // The ends of the calendar as dates and as instants (the first and last microsecond, the
    // longest Unix times), a negative time with a fraction, an inserted second, an instant before
    // 1972 (no GPS time), GPS week 0, a week near the end and the longest seconds of week.
    const char *const inputs[] = {
        "0001-01-01", "9999-12-31", "unix:-62135596800", "unix:253402300799.999999", "unix:-1.000001",
        "gpst:1930:17.999999", "mjd:40000.123456789", "gps:0:0", "gpst:418462:518399.999999", "now",
        "gpst:2448:518418.000001", "1999-08-22",
    };
    for (const char *input : inputs)
        Add(input);
    // Exactly as large as the buffer, without the padding the struct may have after it.
    out = (OutBuffer *)malloc(offsetof(OutBuffer, data) + OutBufferSize);
    OutOpen(out, NullStream());
    return 0;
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
        for (const Record *r : {&record, (const Record *)NULL}) {
            out->used = OutBufferSize - compiled.lineBound;
            WriteTemplateLine(out, compiled, r);
            FUZZ_CHECK(out->used <= (size_t)OutBufferSize, text, size);
            FUZZ_CHECK(out->data[out->used - 1] == '\n', text, size);
        }
    }
    return 0;
}

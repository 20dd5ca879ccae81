// Conversion of inputs.
#include "zorvik-cal/convert.h"

#include <string.h>
#include <string>
#include <vector>

#include "zorvik-cal/block_output.h"
#include "zorvik-cal/json_output.h"
#include "zorvik-cal/leap_list.h"
#include "zorvik-cal/ranges.h"

// No input is longer than a line of MaxLineLength bytes; a longer one (a binary file, say) is
// reported and skipped, so that memory stays that of one block.
enum { MaxLineLength = 1 << 20, MessageSize = 256 };

// Inputs up to MaxShownInput bytes are shown whole in messages; a longer one (a pasted file, a
// runaway number) by its first ShownInputStart bytes and its length, so that its message stays a
// line one can read and what is wrong with it is not lost at the end of a megabyte.
enum { MaxShownInput = 160, ShownInputStart = 100 };

std::string ShownInput(const char *text, size_t length)
{
    if (length <= MaxShownInput)
        return std::string(text, length);
    size_t cut = ShownInputStart;
    while (cut > 0 && ((unsigned char)text[cut] & 0xC0) == 0x80)   // never within a UTF-8 character
        cut--;
    char rest[64];
    snprintf(rest, sizeof rest, "... (%llu bytes)", (unsigned long long)length);
    return std::string(text, cut) + rest;
}

// A line of a stream is named by its number too; an empty input by its position alone.
static void Report(const char *text, size_t length, const char *kind, int64_t number, const char *message)
{
    if (length == 0)
        fprintf(stderr, "zorvik-cal: %s %lld: %s\n", kind, (long long)number, message);
    else if (strcmp(kind, "line") == 0)
        fprintf(stderr, "zorvik-cal: line %lld: %s: %s\n", (long long)number, ShownInput(text, length).c_str(),
                message);
    else
        fprintf(stderr, "zorvik-cal: %s: %s\n", ShownInput(text, length).c_str(), message);
}

void WriteRecord(Conversion *conversion, const char *input, size_t inputLength, const Record *record)
{
    if (conversion->form == OutputTemplate) {
        WriteTemplateLine(conversion->out, conversion->compiled, record);
    } else if (conversion->form == OutputJson) {
        WriteJsonRecord(conversion->out, std::string(input, inputLength), record,
                        record->instant && LeapListStatus().expired);
    } else {
        LeapListState leap = LeapListStatus();
        WriteBlock(conversion->out, std::string(input, inputLength), record, &leap, conversion->written == 0);
    }
    conversion->written++;
}

void WriteFailure(Conversion *conversion, const char *text, size_t length, const char *kind, int64_t number,
                  const char *message)
{
    conversion->failures++;
    Report(text, length, kind, number, message);
    if (conversion->form == OutputTemplate)
        WriteTemplateLine(conversion->out, conversion->compiled, NULL);
    else if (conversion->form == OutputJson)
        WriteJsonError(conversion->out, std::string(text, length), message);
    conversion->written++;
}

void ConvertInput(Conversion *conversion, const char *text, size_t length, const char *kind, int64_t number)
{
    while (length > 0 && (text[length - 1] == ' ' || text[length - 1] == '\t' || text[length - 1] == '\r'))
        length--;
    while (length > 0 && (text[0] == ' ' || text[0] == '\t')) {
        text++;
        length--;
    }
    size_t dots = FindRangeDots(text, length);
    if (dots < length) {
        ConvertRange(conversion, text, length, dots, kind, number);
        return;
    }
    Moment moment;
    char message[MessageSize];
    Record record;
    const InputContext *context = &conversion->context;
    if (ParseInput(text, length, context, &moment, message, sizeof message) &&
        RecordInScale(&moment, context->scale, conversion->datesNeedTable ? context->leapTable() : NULL, &record,
                      message, sizeof message))
        WriteRecord(conversion, text, length, &record);
    else
        WriteFailure(conversion, text, length, kind, number, message);
}

// Lines are taken from large blocks, each as long as the longest line.
int32_t ConvertStream(Conversion *conversion, FILE *stream)
{
    std::vector<char> block(MaxLineLength + 1);
    size_t kept = 0;
    int64_t line = 0;
    int32_t skipping = 0;   // the rest of a line too long to convert, already reported
    for (;;) {
        if (kept == block.size()) {
            WriteFailure(conversion, block.data(), 0, "line", ++line, "the line is longer than 1 MiB");
            skipping = 1;
            kept = 0;
        }
        size_t got = fread(block.data() + kept, 1, block.size() - kept, stream);
        size_t filled = kept + got;
        size_t start = 0;
        const char *data = block.data();
        if (skipping) {
            const char *eol = (const char *)memchr(data, '\n', filled);
            start = eol ? (size_t)(eol - data) + 1 : filled;
            skipping = eol == NULL;
        }
        for (;;) {
            // A plain scan: for lines of a dozen bytes it beats a call to memchr.
            size_t end = start;
            while (end < filled && data[end] != '\n')
                end++;
            if (end == filled)
                break;
            ConvertInput(conversion, data + start, end - start, "line", ++line);
            start = end + 1;
        }
        kept = filled - start;
        memmove(block.data(), block.data() + start, kept);
        if (got == 0)
            break;
    }
    if (kept > 0) {   // a last line without its newline
        ConvertInput(conversion, block.data(), kept, "line", ++line);
    }
    return !ferror(stream);
}

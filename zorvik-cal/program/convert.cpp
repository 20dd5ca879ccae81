// Conversion of inputs.
#include "zorvik-cal/program/convert.h"

#include <string.h>
#include <string>
#include <vector>

#include "zorvik-cal/program/leap_list.h"
#include "zorvik-cal/program/ranges.h"
#include "zorvik-cal/program/scan.h"
#include "zorvik-cal/reading/inputs.h"
#include "zorvik-cal/reading/shown_input.h"
#include "zorvik-cal/reading/template_reader.h"
#include "zorvik-cal/writing/block_output.h"
#include "zorvik-cal/writing/format_template.h"
#include "zorvik-cal/writing/json_output.h"
#include "zorvik-cal/writing/texts.h"

// No input is longer than a line of MaxLineLength bytes; a longer one (a binary file, say) is
// reported and skipped, so that memory stays that of one block.
enum { MaxLineLength = 1 << 20, MessageSize = 256, RangeMessageSize = 512 };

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

// Once a run: UT1-UTC is not applied.
static void WarnUt1TakenAsUtc(Conversion *conversion)
{
    if (conversion->ut1Warned)
        return;
    fprintf(stderr, "%s\n", conversion->ut1Warning.c_str());
    conversion->ut1Warned = 1;
}

// The record in JSON or the labelled block, which name it by its input.
static void WriteRecordInFull(Conversion *conversion, const char *input, size_t inputLength, const Record *record)
{
    if (conversion->form == OutputJson) {
        WriteJsonRecord(conversion->out, std::string(input, inputLength), record,
                        record->instant && LeapListStatus().expired, &conversion->astro);
    } else {
        LeapListState leap = LeapListStatus();
        WriteBlock(conversion->out, std::string(input, inputLength), record, &leap, conversion->written == 0,
                   &conversion->astro);
    }
}

// The record of an input in the output form of the conversion: a template's line where it is
// called, as that is every line of a long conversion.
static inline void WriteRecord(Conversion *conversion, const char *input, size_t inputLength, const Record *record)
{
    if (conversion->form == OutputTemplate)
        WriteTemplateLine(conversion->out, conversion->compiled, record);
    else
        WriteRecordInFull(conversion, input, inputLength, record);
    conversion->written++;
    if (conversion->usesUt1 && record->instant && !record->hasDut1)
        WarnUt1TakenAsUtc(conversion);
}

// An input that cannot be converted: its message on stderr, and its empty line or JSON error.
static void WriteFailure(Conversion *conversion, const char *text, size_t length, const char *kind,
                         int64_t number, const char *message)
{
    conversion->failures++;
    Report(text, length, kind, number, message);
    if (conversion->form == OutputTemplate)
        WriteTemplateLine(conversion->out, conversion->compiled, NULL);
    else if (conversion->form == OutputJson)
        WriteJsonError(conversion->out, std::string(text, length), message);
    conversion->written++;
}

void BeginConversion(Conversion *conversion, OutputForm form, const FormatTemplate *compiled,
                     const InputContext &context, const std::string &step, OutBuffer *out)
{
    conversion->form = form;
    if (compiled)
        conversion->compiled = *compiled;
    conversion->context = context;
    conversion->datesNeedTable = form == OutputTemplate && TemplateUsesField(conversion->compiled, FieldTaiUtc);
    conversion->step = ReadRangeStep(step);
    conversion->ranges = 0;
    conversion->cover = 0;
    conversion->parse = NULL;
    conversion->out = out;
    conversion->written = 0;
    conversion->failures = 0;
    conversion->astro = AstroSettings{0, 0, 0};
    conversion->usesUt1 = 0;
    conversion->ut1Warned = 0;
}

// The elements of a range, written as they come: a template's date fields once a day, and at
// steps of less than half a minute its hour and minute once a minute.
struct RangeWriter {
    Conversion *conversion;
    int32_t haveDay;              // dayTemplate holds the current day's fields
    FormatTemplate dayTemplate;
    int32_t perMinute;
    int32_t minuteOfDay;          // of minuteTemplate's fields, or -1
    FormatTemplate minuteTemplate;
};

static void RangeDay(void *state, const Record *day)
{
    RangeWriter *writer = static_cast<RangeWriter *>(state);
    if (writer->conversion->form == OutputTemplate) {
        SpecialiseTemplateForDay(writer->conversion->compiled, day, &writer->dayTemplate);
        writer->haveDay = 1;
        writer->minuteOfDay = -1;
    }
}

// An element of a template's range: its line, with the day's fields written in once a day where
// the range says when days change.  This runs for every line of a range of millions.
static int32_t RangeLine(void *state, const Record *record)
{
    RangeWriter *writer = static_cast<RangeWriter *>(state);
    Conversion *conversion = writer->conversion;
    if (conversion->out->failed)
        return 0;
    const FormatTemplate *shape = writer->haveDay ? &writer->dayTemplate : &conversion->compiled;
    if (writer->perMinute && writer->haveDay) {
        int32_t minute = record->hour * 60 + record->minute;
        if (minute != writer->minuteOfDay) {
            SpecialiseTemplateForMinute(writer->dayTemplate, record, &writer->minuteTemplate);
            writer->minuteOfDay = minute;
        }
        shape = &writer->minuteTemplate;
    }
    WriteTemplateLine(conversion->out, *shape, record);
    conversion->written++;
    return 1;
}

// An element in JSON or the block is named as an input would name it: a date as such, an instant
// by its ISO 8601 text, with the scale when not UTC.
static int32_t RangeRecord(void *state, const Record *record)
{
    Conversion *conversion = static_cast<RangeWriter *>(state)->conversion;
    if (conversion->out->failed)
        return 0;
    char name[FieldTextSize];
    size_t n;
    if (!record->instant) {
        n = WriteDate(name, record);
    } else {
        n = WriteIso(name, record);
        if (record->scale != ScaleUtc)
            n += (size_t)snprintf(name + n, FieldTextSize - n, " %s", ScaleName(record->scale));
    }
    WriteRecord(conversion, name, n, record);
    return 1;
}

static void ConvertRange(Conversion *conversion, const char *text, size_t length, size_t dots, const char *kind,
                         int64_t number)
{
    char message[RangeMessageSize];
    conversion->ranges++;
    if (!conversion->step.good) {
        const std::string &step = conversion->step.text;
        snprintf(message, sizeof message, "--step %s: %s", ShownInput(step.data(), step.size()).c_str(),
                 conversion->step.problem.c_str());
        WriteFailure(conversion, text, length, kind, number, message);
        return;
    }
    RangeRequest request;
    request.context = &conversion->context;
    request.step = &conversion->step;
    request.datesNeedTable = conversion->datesNeedTable;
    request.needsInstant = conversion->form != OutputTemplate || TemplateNeedsInstant(conversion->compiled) ||
                           conversion->usesUt1;
    request.cover = conversion->cover;
    RangeWriter writer;
    writer.conversion = conversion;
    writer.haveDay = 0;
    writer.perMinute = conversion->step.micros < 30 * MicrosPerSecond;
    writer.minuteOfDay = -1;
    RangeSink sink = {&writer, RangeDay, conversion->form == OutputTemplate ? RangeLine : RangeRecord};
    if (!ExpandRange(&request, text, length, dots, &sink, message, sizeof message))
        WriteFailure(conversion, text, length, kind, number, message);
}

void ConvertInput(Conversion *conversion, const char *text, size_t length, const char *kind, int64_t number)
{
    while (length > 0 && (text[length - 1] == ' ' || text[length - 1] == '\t' || text[length - 1] == '\r'))
        length--;
    while (length > 0 && (text[0] == ' ' || text[0] == '\t')) {
        text++;
        length--;
    }
    Moment &moment = conversion->moment;
    const InputContext *context = &conversion->context;
    // Through a template, the whole input is what the template reads: no ranges.  The commonest
    // forms hold no two dots and are read before a range is looked for.
    int32_t common = !conversion->parse && ReadCommonInput(text, length, context, &moment);
    size_t dots = conversion->parse || common ? length : FindRangeDots(text, length);
    if (dots < length) {
        ConvertRange(conversion, text, length, dots, kind, number);
        return;
    }
    char message[MessageSize];
    Record &record = conversion->record;
    const LeapTable *dateTable = conversion->datesNeedTable ? context->leapTable() : NULL;
    int32_t read = common;
    if (!read && conversion->parse)
        read = ReadThroughTemplate(*conversion->parse, text, length, context, &moment, message, sizeof message);
    else if (!read)
        read = ParseOtherInput(text, length, context, &moment, message, sizeof message);
    if (!read || !RecordInScale(&moment, context->scale, dateTable, context->ut1, &record, message, sizeof message)) {
        WriteFailure(conversion, text, length, kind, number, message);
        return;
    }
    if (moment.ut1TakenAsUtc)
        WarnUt1TakenAsUtc(conversion);
    WriteRecord(conversion, text, length, &record);
}

// Lines are taken from large blocks, each as long as the longest line.
int32_t ConvertStream(Conversion *conversion, FILE *stream)
{
    std::vector<char> block(MaxLineLength + 1);
    size_t kept = 0;
    int64_t line = 0;
    int32_t skipping = 0;   // the rest of a line too long to convert, already reported
    int32_t first = 1;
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
        // A file saved by Windows Notepad starts with a UTF-8 byte-order mark, which is no part of
        // its first line.
        if (first && filled >= 3 && memcmp(data, "\xEF\xBB\xBF", 3) == 0)
            start = 3;
        first = 0;
        if (skipping) {
            const char *eol = (const char *)memchr(data, '\n', filled);
            start = eol ? (size_t)(eol - data) + 1 : filled;
            skipping = eol == NULL;
        }
        for (;;) {
            size_t end = FindByte(data, start, filled, '\n');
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

// Conversion of inputs, one record each, in the order given: from the arguments or from a stream.
#ifndef ZORVIK_CAL_CONVERT_H
#define ZORVIK_CAL_CONVERT_H

#include <stdio.h>

#include <string>

#include "zorvik-cal/format_template.h"
#include "zorvik-cal/inputs.h"
#include "zorvik-cal/out_buffer.h"
#include "zorvik-cal/range_step.h"

enum OutputForm { OutputBlock, OutputJson, OutputTemplate };

struct Conversion {
    OutputForm form;
    FormatTemplate compiled;
    InputContext context;       // its scale is the one instants are shown in too
    int32_t datesNeedTable;     // a template with {tai_utc} asks the leap-second table for dates too
    RangeStep step;
    int64_t ranges;             // FROM..TO inputs so far
    OutBuffer *out;
    // 64 bits: a stream of 2^31 bad lines must still end with a failure.
    int64_t written;     // records so far
    int64_t failures;
};

// kind and number ("line" 3, "argument" 2) name the input in messages.
void ConvertInput(Conversion *conversion, const char *text, size_t length, const char *kind, int64_t number);
// Every line of the stream (one longer than 1 MiB is reported and skipped); 0 when the stream
// cannot be read to its end.
int32_t ConvertStream(Conversion *conversion, FILE *stream);

// What a message shows of an input: all of it, or the start of one longer than a line of a
// terminal or two, with its length.
std::string ShownInput(const char *text, size_t length);

// The record of an input in the output form of the conversion; input is what JSON and the block
// name it by.
void WriteRecord(Conversion *conversion, const char *input, size_t inputLength, const Record *record);
// An input that cannot be converted: its message on stderr, and its empty line or JSON error.
void WriteFailure(Conversion *conversion, const char *text, size_t length, const char *kind, int64_t number,
                  const char *message);

#endif

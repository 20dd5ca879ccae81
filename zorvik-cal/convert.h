// Conversion of inputs, one record each, in the order given: from the arguments or from a stream.
#ifndef ZORVIK_CAL_CONVERT_H
#define ZORVIK_CAL_CONVERT_H

#include <stdio.h>

#include "zorvik-cal/format_template.h"
#include "zorvik-cal/inputs.h"
#include "zorvik-cal/out_buffer.h"

enum OutputForm { OutputBlock, OutputJson, OutputTemplate };

struct Conversion {
    OutputForm form;
    FormatTemplate compiled;
    InputContext context;
    OutBuffer *out;
    // 64 bits: a stream of 2^31 bad lines must still end with a failure.
    int64_t written;     // records so far
    int64_t failures;
};

// kind and number ("line" 3, "argument" 2) name the input in messages.
void ConvertInput(Conversion *conversion, const char *text, size_t length, const char *kind, int64_t number);
// Every line of the stream; 0 when it cannot be read to its end.
int32_t ConvertStream(Conversion *conversion, FILE *stream);

#endif

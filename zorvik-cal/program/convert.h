// Conversion of inputs, one record each, in the order given: from the arguments or from a stream.
// The conversion is where records are written: the readers and the ranges hand theirs to it.
#ifndef ZORVIK_CAL_PROGRAM_CONVERT_H
#define ZORVIK_CAL_PROGRAM_CONVERT_H

#include <stdio.h>

#include <string>

#include "zorvik-cal/reading/context.h"
#include "zorvik-cal/reading/range_step.h"
#include "zorvik-cal/record/astro_settings.h"
#include "zorvik-cal/reading/template_match.h"
#include "zorvik-cal/record/fields.h"
#include "zorvik-cal/record/record.h"
#include "zorvik-cal/writing/out_buffer.h"

enum OutputForm { OutputBlock, OutputJson, OutputTemplate };

struct Conversion {
    OutputForm form;
    FormatTemplate compiled;
    InputContext context;       // its scale is the one instants are shown in too
    int32_t datesNeedTable;     // a template with {tai_utc} asks the leap-second table for dates too
    RangeStep step;
    int64_t ranges;             // FROM..TO inputs so far
    int32_t cover;              // --cover: ranges give the files that overlap them
    const ReadPlan *parse;      // --parse: every input is read through this template, NULL for none
    OutBuffer *out;
    // 64 bits: a stream of 2^31 bad lines must still end with a failure.
    int64_t written;     // records so far
    int64_t failures;
    AstroSettings astro;        // JSON's and the block's astronomers' keys and lines
    int32_t usesUt1;            // its output shows UT1 or what is computed from it
    std::string ut1Warning;     // said once, for the first instant whose UT1 is taken as UTC
    int32_t ut1Warned;
    // The input's moment and record, kept from input to input: made anew for each, their file
    // facts would be written whole every time.
    Moment moment;
    Record record;
};

// A conversion that has written nothing yet.  compiled is the template of OutputTemplate (NULL
// for the other forms); step is the --step text of ranges.  Its astronomers' keys and lines are
// off, and it uses no UT1, until set.
void BeginConversion(Conversion *conversion, OutputForm form, const FormatTemplate *compiled,
                     const InputContext &context, const std::string &step, OutBuffer *out);

// kind and number ("line" 3, "argument" 2) name the input in messages.
void ConvertInput(Conversion *conversion, const char *text, size_t length, const char *kind, int64_t number);
// Every line of the stream (one longer than 1 MiB is reported and skipped); 0 when the stream
// cannot be read to its end.
int32_t ConvertStream(Conversion *conversion, FILE *stream);

#endif

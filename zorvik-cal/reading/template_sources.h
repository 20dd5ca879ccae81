// --parse: the moment the fields of a matched template name, and which fields named it.  The
// part of the template reader that turns fields into a date or an instant.
#ifndef ZORVIK_CAL_READING_TEMPLATE_SOURCES_H
#define ZORVIK_CAL_READING_TEMPLATE_SOURCES_H

#include <stddef.h>
#include <stdint.h>
#include <vector>

#include "zorvik-cal/reading/context.h"
#include "zorvik-cal/reading/template_match.h"
#include "zorvik-cal/record/record.h"

// What a template read from one input.
struct TemplateReading {
    const ReadPlan *plan;
    const std::vector<Capture> *captures;
    const InputContext *context;
};

// The tokens that named the moment (-1 for none): all of it at once (Unix time ...), or its date
// and its clock.
struct TemplateSources {
    int32_t instant;
    int32_t date;
    int32_t clock;
    int32_t weekBased;   // the date is a GPS week's day: GPS time's, which the scale's may lie a day off
};

// The first token of the field that read a value, or -1.
int32_t FoundToken(const TemplateReading &reading, FieldName field);

// A decimal's magnitude in millionths (six decimals, cut), or -1 when it has more than 12 whole digits.
int64_t MagnitudeInMillionths(const Decimal &number);

// 1 and the moment, its date moved by dayOffset days when it came from a GPS week and a clock
// goes with it; or 0 and what is wrong.
int32_t MomentOfFields(const TemplateReading &reading, int32_t dayOffset, Moment *moment,
                       TemplateSources *sources, char *message, size_t size);

#endif

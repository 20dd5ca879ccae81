// --parse: the moment the fields of a matched template name, and which fields named it.  The
// part of the template reader that turns fields into a date or an instant.
#ifndef ZORVIK_CAL_READING_TEMPLATE_SOURCES_H
#define ZORVIK_CAL_READING_TEMPLATE_SOURCES_H

#include <stddef.h>
#include <stdint.h>
#include <vector>

#include "zorvik-cal/reading/context.h"
#include "zorvik-cal/reading/template_fields.h"
#include "zorvik-cal/record/record.h"

// The tokens that named the moment (-1 for none): all of it at once (Unix time ...), or its date
// and its clock.
struct TemplateSources {
    int32_t instant;
    int32_t date;
    int32_t clock;
    int32_t weekBased;   // the date is a GPS week's day: GPS time's, which the scale's may lie a day off
    int64_t spanMicros;  // what the fields cannot tell apart: the moment and the span of labels after it
};

// Where the fields name one of several moments, the reader tries each in turn, the earliest first:
// choice 0, 1 or 2.  The day of a GPS week may be the scale's day, the day before or the one after
// (GPS time's midnight falls within another day's clock); a Unix time or seconds of day within an
// inserted second are that second, or the one after it, which POSIX and the clock count alike.
enum { TemplateChoices = 3 };

// The days from the first of those the date fields name ({isoweek} without {isoday} names seven,
// {year} alone its year): 1 where they name one day, or an instant names the moment whole.
int32_t DaysOfDateSource(const TemplateReading &reading, const TemplateSources &sources, const Record *first);

// 1 and the moment of the choice, or 0 and what is wrong.
int32_t MomentOfFields(const TemplateReading &reading, int32_t choice, Moment *moment, TemplateSources *sources,
                       char *message, size_t size);

#endif

// --parse: the fields a template read, checked against a moment.
#ifndef ZORVIK_CAL_READING_TEMPLATE_VERIFY_H
#define ZORVIK_CAL_READING_TEMPLATE_VERIFY_H

#include <stddef.h>
#include <stdint.h>

#include "zorvik-cal/reading/template_sources.h"
#include "zorvik-cal/record/record.h"

// 1 when every field read agrees with the record, to the decimals it was written with (the
// sources' own tokens aside); or 0 and a message that names the field that does not and the one
// that named that part of the moment.
int32_t VerifyFields(const TemplateReading &reading, const TemplateSources &sources, const Record *record,
                     char *message, size_t size);

#endif

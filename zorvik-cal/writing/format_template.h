// --format: a compiled template (zorvik-cal/record/fields.h) filled from every record.
#ifndef ZORVIK_CAL_WRITING_FORMAT_TEMPLATE_H
#define ZORVIK_CAL_WRITING_FORMAT_TEMPLATE_H

#include "zorvik-cal/record/fields.h"
#include "zorvik-cal/record/record.h"
#include "zorvik-cal/writing/out_buffer.h"

// The template with the fields of the record's date (year ... isoday) written into its text, for
// the instants of that day.
void SpecialiseTemplateForDay(const FormatTemplate &compiled, const Record *day, FormatTemplate *special);
// The same with the fields of the record's hour and minute too, for the seconds of that minute.
void SpecialiseTemplateForMinute(const FormatTemplate &compiled, const Record *minute, FormatTemplate *special);
// One line: the template filled from the record, or only the newline when record is NULL.
void WriteTemplateLine(OutBuffer *out, const FormatTemplate &compiled, const Record *record);

#endif

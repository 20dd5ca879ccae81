// --format templates: "{doy:03} {mjd}" compiled once, then filled for every record.
#ifndef ZORVIK_CAL_FORMAT_TEMPLATE_H
#define ZORVIK_CAL_FORMAT_TEMPLATE_H

#include <string>
#include <vector>

#include "zorvik-cal/out_buffer.h"
#include "zorvik-cal/record.h"

enum FieldName {
    FieldYear, FieldYy, FieldMonth, FieldDay, FieldDoy, FieldWeekday, FieldWd, FieldMjd, FieldJd,
    FieldGpsWeek, FieldGpsWeek10, FieldGpsDay, FieldGpsSow, FieldIsoYear, FieldIsoWeek, FieldIsoDay,
    FieldGalWeek, FieldBdsWeek, FieldUnix, FieldHour, FieldMinute, FieldSecond, FieldSec, FieldSod,
    FieldSession, FieldQuarter, FieldIso, FieldDecYear, FieldTaiUtc, FieldSinex, FieldNone
};

struct TemplatePiece {
    std::string literal;   // written before the field
    FieldName field;       // FieldNone for the text after the last field
    int32_t zeroPadTo;     // digits of the whole part, 0 for none
};

struct FormatTemplate {
    std::vector<TemplatePiece> pieces;
    size_t lineBound;      // the longest line it can make
};

// 1 and the compiled template, or 0 and what is wrong with it.
int32_t CompileTemplate(const std::string &text, FormatTemplate *compiled, std::string *message);
// 1 when the template has the field.
int32_t TemplateUsesField(const FormatTemplate &compiled, FieldName field);
// 1 when it has a field that only an instant's time in the systems gives (weeks, seconds of week,
// Unix time, TAI-UTC), rather than its clock labels.
int32_t TemplateNeedsInstant(const FormatTemplate &compiled);
// The template with the fields of the record's date (year ... isoday) written into its text, for
// the instants of that day.
void SpecialiseTemplateForDay(const FormatTemplate &compiled, const Record *day, FormatTemplate *special);
// One line: the template filled from the record, or only the newline when record is NULL.
void WriteTemplateLine(OutBuffer *out, const FormatTemplate &compiled, const Record *record);

#endif

// The fields of a record by name, and templates of them ("{doy:03} {mjd}"): the language that
// --format writes with, compiled once.
#ifndef ZORVIK_CAL_RECORD_FIELDS_H
#define ZORVIK_CAL_RECORD_FIELDS_H

#include <stddef.h>
#include <stdint.h>
#include <string>
#include <vector>

// The longest text of a field, with room to spare.
enum { FieldTextSize = 48 };
// The most digits a field may be padded to.
enum { MaxZeroPad = 20 };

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
// 1 for the fields of a record's date alone (year ... isoday), which a day's instants share.
int32_t IsDateField(FieldName field);

#endif

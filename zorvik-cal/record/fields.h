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
    FieldSession, FieldQuarter, FieldIso, FieldDecYear, FieldTaiUtc, FieldSinex,
    // The astronomers' fields, of instants: the Earth rotation angle, sidereal times as clocks and
    // in hours, Julian and Besselian epochs.
    FieldEra, FieldGmst, FieldGast, FieldLmst, FieldLast, FieldGmstHours, FieldGastHours, FieldLmstHours,
    FieldLastHours, FieldJulianEpoch, FieldBesselianEpoch,
    // What a file name says: empty for every other input.
    FieldStation, FieldPeriod, FieldSampling,
    // {*}, any text: only --parse reads it, --format has nothing to write for it.
    FieldAny, FieldNone
};

// A field's own number of decimals, where {field:.N} gives none.
enum { OwnDecimals = -1 };

// {station:upper}, {station:lower}: the field's letters turned.
enum LetterCase { CaseAsIs, CaseUpper, CaseLower };

// The literals of at most this many bytes are copied whole by the writer, whatever their length.
enum { LiteralBlockSize = 16 };

struct TemplatePiece {
    std::string literal;   // written before the field
    char literalBlock[LiteralBlockSize];   // the literal again, where it fits
    FieldName field;       // FieldNone for the text after the last field
    int32_t zeroPadTo;     // digits of the whole part, 0 for none
    int32_t decimals;      // {jd:.9}: 9; OwnDecimals for the field's own
    LetterCase letterCase;
};

struct FormatTemplate {
    std::vector<TemplatePiece> pieces;
    size_t lineBound;      // the longest line it can make
    double eastLongitude;  // degrees, of {lmst} and {last}
};

// The name of a field as templates write it ("doy", "*").
const char *FieldNameText(FieldName field);

// 1 and the compiled template, or 0 and what is wrong with it.
int32_t CompileTemplate(const std::string &text, FormatTemplate *compiled, std::string *message);
// The literal blocks and the bound of the longest line, from the pieces: every maker of a
// template ends with it.
void FinishTemplate(FormatTemplate *compiled);
// 1 when the template has the field.
int32_t TemplateUsesField(const FormatTemplate &compiled, FieldName field);
// 1 when it has a field that only an instant's time in the systems gives (weeks, seconds of week,
// Unix time, TAI-UTC), rather than its clock labels.
int32_t TemplateNeedsInstant(const FormatTemplate &compiled);
// 1 for the fields of a record's date alone (year ... isoday), which a day's instants share.
int32_t IsDateField(FieldName field);
// 1 for the fields of the hour and minute of the clock (hour, session, minute, quarter), which the
// seconds of a labelled minute share, 23:59:60 included.
int32_t IsMinuteField(FieldName field);
// 1 for the astronomers' fields: the rotation angle, the sidereal times and the epochs.
int32_t IsAstronomersField(FieldName field);
// 1 for the fields that are computed from UT1: the rotation angle and the sidereal times.
int32_t IsUt1Field(FieldName field);
// 1 for the local sidereal times, which need a longitude.
int32_t IsLocalField(FieldName field);
// The most decimals a field may be asked for: as many as a microsecond of the instant holds
// (ten of a day, six of a second, thirteen of a year); 0 for a field that takes none.
int32_t MostDecimals(FieldName field);
// The field's name as a template writes it.
const char *FieldNameText(FieldName field);

#endif

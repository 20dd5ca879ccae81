// The template language.
#include "zorvik-cal/record/fields.h"

#include <string.h>

// The names follow the order of FieldName, and there are exactly FieldNone of them; a field added
// to the enum needs its name here in the same place.
static const char *const FieldNames[FieldNone] = {
    "year", "yy", "month", "day", "doy", "weekday", "wd", "mjd", "jd", "gpsweek", "gpsweek10", "gpsday",
    "gpssow", "isoyear", "isoweek", "isoday", "galweek", "bdsweek", "unix", "hour", "minute", "second", "sec",
    "sod", "session", "quarter", "iso", "decyear", "tai_utc", "sinex", "era", "gmst", "gast", "lmst", "last",
    "gmst_h", "gast_h", "lmst_h", "last_h", "jepoch", "bepoch", "station", "period", "sampling", "*"};

enum { MaxTemplateSize = 16384 };

const char *FieldNameText(FieldName field)
{
    // field must be below FieldNone, since the array holds FieldNone names.
    return FieldNames[field];
}

int32_t MostDecimals(FieldName field)
{
    switch (field) {
    case FieldMjd: case FieldJd: return 10;                               // 1e-10 day is 8.6 us
    case FieldSec: case FieldSod: case FieldGpsSow: case FieldUnix: return 6;
    case FieldGmst: case FieldGast: case FieldLmst: case FieldLast: return 6;   // of the clock's second
    case FieldEra: return 8;                                              // 1e-8 degree is 2.4 us of turning
    case FieldGmstHours: case FieldGastHours: case FieldLmstHours: case FieldLastHours: return 9;   // 3.6 us
    case FieldDecYear: case FieldJulianEpoch: case FieldBesselianEpoch: return 13;   // 1e-13 year is 3.2 us
    default: return 0;
    }
}

// :.N, a number of decimals the field holds.
static int32_t ReadDecimals(const std::string &spec, const std::string &name, const std::string &precision,
                            TemplatePiece *piece, std::string *message)
{
    // piece->field must already be set, which ReadField does before calling.
    int32_t most = MostDecimals(piece->field);
    if (most == 0) {
        *message = "{" + spec + "}: " + name + " takes no decimals";
        return 0;
    }
    // precision still holds its dot, so ".9" and ".13" pass (one or two digits), while "." and
    // ".123" fail.
    if (precision.size() < 2 || precision.size() > 3 ||
        precision.find_first_not_of("0123456789", 1) != std::string::npos) {
        *message = "{" + spec + "}: decimals must be :.N, like {jd:.9}";
        return 0;
    }
    // The digits were checked above, so stoi cannot throw here.
    piece->decimals = std::stoi(precision.substr(1));
    if (piece->decimals > most) {
        *message = "{" + spec + "}: " + name + " holds at most " + std::to_string(most) +
                   " decimals, as far as a microsecond goes";
        return 0;
    }
    return 1;
}

// What follows the colon but decimals: 0N (zeros to N digits), upper or lower.
static int32_t ReadFieldOption(const std::string &spec, const std::string &option, TemplatePiece *piece,
                               std::string *message)
{
    if (option == "upper" || option == "lower") {
        piece->letterCase = option == "upper" ? CaseUpper : CaseLower;
        return 1;
    }
    // Takes up to two digits after the leading zero: "03" gives 3 and "020" gives 20, while "021"
    // (21) and "00" (0) fail the range check below.
    int32_t digits = 0;
    for (size_t i = 1; i < option.size() && i < 3 && option[i] >= '0' && option[i] <= '9'; i++)
        digits = (i == 1 ? 0 : digits * 10) + (option[i] - '0');
    if (option.size() < 2 || option.size() > 3 || option[0] != '0' ||
        option.find_first_not_of("0123456789") != std::string::npos || digits < 1 || digits > MaxZeroPad) {
        *message = "{" + spec + "}: padding must be :0N with N from 1 to 20, like {doy:03}";
        return 0;
    }
    piece->zeroPadTo = digits;
    return 1;
}

// name, name:0N, name:.N, name:upper or name:lower
static int32_t ReadField(const std::string &spec, TemplatePiece *piece, std::string *message)
{
    // With no colon, npos makes the whole spec the name.
    size_t colon = spec.find(':');
    std::string name = spec.substr(0, colon);
    // The piece is reused for every field of a template, so its options are reset each time.
    piece->zeroPadTo = 0;
    piece->decimals = OwnDecimals;
    piece->letterCase = CaseAsIs;
    piece->field = FieldNone;
    for (int32_t i = 0; i < FieldNone; i++) {
        if (name == FieldNames[i])
            piece->field = (FieldName)i;
    }
    // Decimals are read only for a known name; any other option is read before the name is
    // checked.
    if (piece->field != FieldNone && colon != std::string::npos && spec[colon + 1] == '.')
        return ReadDecimals(spec, name, spec.substr(colon + 1), piece, message);
    if (colon != std::string::npos && !ReadFieldOption(spec, spec.substr(colon + 1), piece, message))
        return 0;
    if (piece->field != FieldNone)
        return 1;
    *message = "{" + spec + "}: unknown field; the fields are year yy month day doy weekday wd mjd jd "
               "gpsweek gpsweek10 gpsday gpssow isoyear isoweek isoday galweek bdsweek unix hour minute second "
               "sec sod session quarter iso decyear tai_utc sinex era gmst gast lmst last gmst_h gast_h lmst_h "
               "last_h jepoch bepoch station period sampling, and * for --parse";
    return 0;
}

int32_t CompileTemplate(const std::string &text, FormatTemplate *compiled, std::string *message)
{
    compiled->pieces.clear();
    compiled->eastLongitude = 0;
    if (text.size() > MaxTemplateSize) {
        *message = "the template is longer than 16384 bytes";
        return 0;
    }
    // Literal text gathers in piece until a field closes it, so each pushed piece carries the text
    // written before its field.
    TemplatePiece piece;
    for (size_t i = 0; i < text.size(); i++) {
        char c = text[i];
        // A doubled brace is one literal brace: "a{{b" gives the literal "a{b".
        if ((c == '{' || c == '}') && i + 1 < text.size() && text[i + 1] == c) {
            piece.literal += c;
            i++;
        } else if (c == '{') {
            // The first '}' ends the spec, so a spec cannot hold a '}'.
            size_t close = text.find('}', i);
            if (close == std::string::npos) {
                *message = "a '{' without its '}' (write {{ for a brace)";
                return 0;
            }
            if (!ReadField(text.substr(i + 1, close - i - 1), &piece, message))
                return 0;
            compiled->pieces.push_back(piece);
            piece.literal.clear();
            // The loop's increment then steps past the '}'.
            i = close;
        } else if (c == '}') {
            *message = "a '}' without its '{' (write }} for a brace)";
            return 0;
        } else {
            piece.literal += c;
        }
    }
    // The text after the last field is always pushed as a FieldNone piece, even when empty, so a
    // compiled template has at least one piece.
    piece.field = FieldNone;
    piece.zeroPadTo = 0;
    piece.decimals = OwnDecimals;
    piece.letterCase = CaseAsIs;
    compiled->pieces.push_back(piece);
    FinishTemplate(compiled);
    return 1;
}

void FinishTemplate(FormatTemplate *compiled)
{
    // Each piece adds its literal and room for one field's text and padding. "{doy:03} {mjd}"
    // makes pieces "" + doy, " " + mjd and "" + none, giving 1 + 68 + 69 + 68 = 206.
    compiled->lineBound = 1;
    for (TemplatePiece &p : compiled->pieces) {
        compiled->lineBound += p.literal.size() + FieldTextSize + MaxZeroPad;
        // The block is zeroed first, so a short literal is followed by zeros, and a literal longer
        // than the block leaves it all zeros.
        memset(p.literalBlock, 0, sizeof p.literalBlock);
        if (p.literal.size() <= sizeof p.literalBlock)
            memcpy(p.literalBlock, p.literal.data(), p.literal.size());
    }
}

int32_t TemplateUsesField(const FormatTemplate &compiled, FieldName field)
{
    for (const TemplatePiece &piece : compiled.pieces) {
        if (piece.field == field)
            return 1;
    }
    return 0;
}

// The rotation angle and the sidereal times are caught by the default branch, through IsUt1Field.
int32_t TemplateNeedsInstant(const FormatTemplate &compiled)
{
    for (const TemplatePiece &piece : compiled.pieces) {
        switch (piece.field) {
        case FieldGpsWeek: case FieldGpsWeek10: case FieldGpsDay: case FieldGpsSow: case FieldGalWeek:
        case FieldBdsWeek: case FieldUnix: case FieldTaiUtc:
            return 1;
        case FieldJulianEpoch: case FieldBesselianEpoch:
            return 1;
        default:
            if (IsUt1Field(piece.field))
                return 1;
            break;
        }
    }
    return 0;
}

int32_t IsDateField(FieldName field)
{
    switch (field) {
    case FieldYear: case FieldYy: case FieldMonth: case FieldDay: case FieldDoy: case FieldWeekday: case FieldWd:
    case FieldIsoYear: case FieldIsoWeek: case FieldIsoDay:
        return 1;
    default:
        return 0;
    }
}

int32_t IsMinuteField(FieldName field)
{
    return field == FieldHour || field == FieldSession || field == FieldMinute || field == FieldQuarter;
}

int32_t IsAstronomersField(FieldName field)
{
    // Both ranges rest on the enum's order: a field inserted between FieldEra and
    // FieldBesselianEpoch joins them.
    return field >= FieldEra && field <= FieldBesselianEpoch;
}

int32_t IsUt1Field(FieldName field)
{
    // Stops before the Julian and Besselian epochs.
    return field >= FieldEra && field <= FieldLastHours;
}

int32_t IsLocalField(FieldName field)
{
    return field == FieldLmst || field == FieldLast || field == FieldLmstHours || field == FieldLastHours;
}

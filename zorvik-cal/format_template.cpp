// --format templates.
#include "zorvik-cal/format_template.h"

#include <string.h>

#include "zorvik-cal/texts.h"

// Indexed by FieldName, so the order of the names must match the enum exactly: ReadField turns the
// position of the matching name into the field.
static const char *const FieldNames[FieldNone] = {
    "year", "yy", "month", "day", "doy", "weekday", "wd", "mjd", "jd", "gpsweek", "gpsweek10", "gpsday",
    "gpssow", "isoyear", "isoweek", "isoday", "galweek", "bdsweek", "unix", "hour", "minute", "second", "sec",
    "sod", "session", "quarter", "iso", "decyear", "tai_utc", "sinex"};

// MaxZeroPad is both the largest N that :0N accepts and the room each piece reserves in lineBound
// for the zeros that PadWithZeros may add.
enum { MaxZeroPad = 20, MaxTemplateSize = 16384 };

// name or name:0N
static int32_t ReadField(const std::string &spec, TemplatePiece *piece, std::string *message)
{
    // Without a colon, npos makes name the whole spec, and no padding is read.
    size_t colon = spec.find(':');
    std::string name = spec.substr(0, colon);
    // Reset here because CompileTemplate reuses one piece for every field; a field without :0N
    // must not keep the padding of the field before it.
    piece->zeroPadTo = 0;
    if (colon != std::string::npos) {
        std::string pad = spec.substr(colon + 1);
        int32_t digits = 0;
        // Reads at most the two digits after the leading zero, so ':03' gives 3 and ':020' gives
        // 20; the check below rejects ':3', ':00', ':021' and ':0x'.
        for (size_t i = 1; i < pad.size() && i < 3 && pad[i] >= '0' && pad[i] <= '9'; i++)
            digits = (i == 1 ? 0 : digits * 10) + (pad[i] - '0');
        if (pad.size() < 2 || pad.size() > 3 || pad[0] != '0' || pad.find_first_not_of("0123456789") != std::string::npos ||
            digits < 1 || digits > MaxZeroPad) {
            *message = "{" + spec + "}: padding must be :0N with N from 1 to 20, like {doy:03}";
            return 0;
        }
        piece->zeroPadTo = digits;
    }
    for (int32_t i = 0; i < FieldNone; i++) {
        if (name == FieldNames[i]) {
            piece->field = (FieldName)i;
            return 1;
        }
    }
    *message = "{" + spec + "}: unknown field; the fields are year yy month day doy weekday wd mjd jd "
               "gpsweek gpsweek10 gpsday gpssow isoyear isoweek isoday galweek bdsweek unix hour minute second "
               "sec sod session quarter iso decyear tai_utc sinex";
    return 0;
}

int32_t CompileTemplate(const std::string &text, FormatTemplate *compiled, std::string *message)
{
    compiled->pieces.clear();
    if (text.size() > MaxTemplateSize) {
        *message = "the template is longer than 16384 bytes";
        return 0;
    }
    TemplatePiece piece;
    for (size_t i = 0; i < text.size(); i++) {
        char c = text[i];
        // A doubled brace is a literal brace, so '{{x}}' compiles to the text '{x}' with no field.
        if ((c == '{' || c == '}') && i + 1 < text.size() && text[i + 1] == c) {
            piece.literal += c;
            i++;
        } else if (c == '{') {
            // The spec runs to the first '}', so '{a{b}' is read as the spec 'a{b' and fails as an
            // unknown field.
            size_t close = text.find('}', i);
            if (close == std::string::npos) {
                *message = "a '{' without its '}' (write {{ for a brace)";
                return 0;
            }
            if (!ReadField(text.substr(i + 1, close - i - 1), &piece, message))
                return 0;
            // The piece carries the literal text gathered since the previous field. Clearing that
            // text starts the next piece, and the next ReadField overwrites its field and padding.
            compiled->pieces.push_back(piece);
            piece.literal.clear();
            i = close;
        } else if (c == '}') {
            *message = "a '}' without its '{' (write }} for a brace)";
            return 0;
        } else {
            piece.literal += c;
        }
    }
    // The closing piece holds the text after the last field. Every compiled template ends with
    // exactly one FieldNone piece, and WriteTemplateLine stops at it.
    piece.field = FieldNone;
    piece.zeroPadTo = 0;
    compiled->pieces.push_back(piece);
    // Room for the newline, plus each piece's text, the longest field text and the most zeros
    // padding can add. '{doy:03} {mjd}' has three pieces, so its bound is 1 + 1 + 3 *
    // (FieldTextSize + 20).
    compiled->lineBound = 1;
    for (const TemplatePiece &p : compiled->pieces)
        compiled->lineBound += p.literal.size() + FieldTextSize + MaxZeroPad;
    return 1;
}

static size_t OptionalInteger(char *text, int64_t value)
{
    // A negative value marks a number the record does not have, and nothing is written for it.
    return value < 0 ? 0 : WriteInteger(text, value);
}

static size_t FieldText(char *text, FieldName field, const Record *r)
{
    switch (field) {
    case FieldYear: return WriteInteger(text, r->year);
    case FieldYy: return WriteInteger(text, r->year % 100);
    case FieldMonth: return WriteInteger(text, r->month);
    case FieldDay: return WriteInteger(text, r->day);
    case FieldDoy: return WriteInteger(text, r->doy);
    case FieldWeekday: {
        size_t n = strlen(WeekdayNames[r->weekday]);
        memcpy(text, WeekdayNames[r->weekday], n);
        return n;
    }
    case FieldWd: return WriteInteger(text, r->weekday);
    case FieldMjd: return WriteMjd(text, r);
    case FieldJd: return WriteJd(text, r);
    case FieldGpsWeek: return OptionalInteger(text, r->gpsWeek);
    // The week as a 10-bit counter, which wraps every 1024 weeks.
    case FieldGpsWeek10: return r->gpsWeek < 0 ? 0 : WriteInteger(text, r->gpsWeek % 1024);
    case FieldGpsDay: return OptionalInteger(text, r->gpsDay);
    case FieldGpsSow: return r->gpsSowMicros < 0 ? 0 : WriteSeconds(text, r->gpsSowMicros);
    case FieldIsoYear: return WriteInteger(text, r->iso.year);
    case FieldIsoWeek: return WriteInteger(text, r->iso.week);
    case FieldIsoDay: return WriteInteger(text, r->iso.day);
    case FieldGalWeek: return OptionalInteger(text, r->galWeek);
    case FieldBdsWeek: return OptionalInteger(text, r->bdsWeek);
    case FieldUnix: return WriteSeconds(text, r->unixMicros);
    case FieldHour: return WriteInteger(text, r->hour);
    case FieldMinute: return WriteInteger(text, r->minute);
    case FieldSecond: return WriteInteger(text, r->second);
    case FieldSec:
        return WriteSecondsWithDigits(text, r->second * MicrosPerSecond + r->fractionMicros, r->fractionDigits);
    case FieldSod: return WriteSecondsWithDigits(text, SecondsOfDayMicros(r), r->fractionDigits);
    case FieldSession:
        // Instants get one letter per hour, from 'a' for 00 to 'x' for 23 ('n' for 13). Dates get
        // '0'.
        text[0] = r->instant ? (char)('a' + r->hour) : '0';
        return 1;
    case FieldQuarter:
        // The minute at which the quarter-hour starts, always in two digits: minute 47 writes '45'
        // and minute 7 writes '00'.
        text[0] = (char)('0' + r->minute / 15 * 15 / 10);
        text[1] = (char)('0' + r->minute / 15 * 15 % 10);
        return 2;
    case FieldIso: return WriteIso(text, r);
    case FieldDecYear: return WriteDecimalYear(text, r);
    case FieldTaiUtc: return OptionalInteger(text, r->taiMinusUtc);
    case FieldSinex: return WriteSinex(text, r);
    case FieldNone: break;
    }
    return 0;
}

int32_t TemplateUsesField(const FormatTemplate &compiled, FieldName field)
{
    for (const TemplatePiece &piece : compiled.pieces) {
        if (piece.field == field)
            return 1;
    }
    return 0;
}

// Zeros go between the sign and the first digit, until the whole part has `digits` digits.
static size_t PadWithZeros(char *text, size_t n, int32_t digits)
{
    // Only the run of digits right after an optional minus counts, so the whole part of '-7.5' is
    // the single '7'.
    size_t sign = n > 0 && text[0] == '-' ? 1 : 0;
    size_t whole = sign;
    while (whole < n && text[whole] >= '0' && text[whole] <= '9')
        whole++;
    whole -= sign;
    // Text that starts with no digit, such as a weekday name, is left as it is. So is a number
    // that is already wide enough.
    if (whole == 0 || whole >= (size_t)digits)
        return n;
    size_t zeros = (size_t)digits - whole;
    // Shifts the digits right to open a gap for the zeros, so '-7.5' padded to 3 becomes '-007.5'.
    // The room comes from the MaxZeroPad bytes that lineBound gives each piece.
    memmove(text + sign + zeros, text + sign, n - sign);
    memset(text + sign, '0', zeros);
    return n + zeros;
}

// The whole line is written in place in the output buffer: no copies, no allocations.
void WriteTemplateLine(OutBuffer *out, const FormatTemplate &compiled, const Record *record)
{
    // Reserves the bound once, so every field is written straight into the buffer. Only the bytes
    // actually written are added to out->used at the end.
    char *line = OutReserve(out, compiled.lineBound);
    char *to = line;
    for (const TemplatePiece &piece : compiled.pieces) {
        if (record == NULL)
            break;   // a bad input keeps its line, empty
        for (char c : piece.literal)
            *to++ = c;
        // The last piece has no field; its literal is the text after the last field.
        if (piece.field == FieldNone)
            break;
        size_t n = FieldText(to, piece.field, record);
        to += piece.zeroPadTo ? PadWithZeros(to, n, piece.zeroPadTo) : n;
    }
    *to++ = '\n';
    out->used += (size_t)(to - line);
}

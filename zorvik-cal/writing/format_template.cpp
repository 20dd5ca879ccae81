// --format templates.
#include "zorvik-cal/writing/format_template.h"

#include <string.h>

#include "zorvik-cal/record/values.h"
#include "zorvik-cal/writing/astro_texts.h"
#include "zorvik-cal/writing/texts.h"

// A text the record holds (a file name's station ...), NUL-terminated and shorter than a field's.
static size_t CopiedText(char *text, const char *held)
{
    size_t n = strlen(held);
    memcpy(text, held, n);
    return n;
}

// A field asked with its number of decimals ({jd:.9}): cut from the microseconds.
static size_t DecimalField(char *text, const TemplatePiece &piece, const Record *r)
{
    int32_t decimals = piece.decimals;
    switch (piece.field) {
    case FieldMjd: return WriteMjdDecimals(text, r, decimals);
    case FieldJd: return WriteJdDecimals(text, r, decimals);
    case FieldDecYear: return WriteDecimalYearDecimals(text, r, decimals);
    case FieldGpsSow: return r->gpsSowMicros < 0 ? 0 : WriteSecondsDecimals(text, r->gpsSowMicros, decimals);
    case FieldUnix: return WriteSecondsDecimals(text, r->unixMicros, decimals);
    case FieldSec: return WriteSecondsDecimals(text, r->second * MicrosPerSecond + r->fractionMicros, decimals);
    case FieldSod: return WriteSecondsDecimals(text, SecondsOfDayMicros(r), decimals);
    default: return 0;
    }
}

// The astronomers' fields, of instants: empty where the record has no such value.
static size_t AstronomersField(char *text, const TemplatePiece &piece, const Record *r, double eastLongitude)
{
    if (piece.field == FieldJulianEpoch || piece.field == FieldBesselianEpoch)
        return WriteEpochField(text, r, piece.field, piece.decimals);
    double radians;
    if (!AngleOfField(r, piece.field, eastLongitude, &radians))
        return 0;
    return WriteAngleField(text, piece.field, radians, piece.decimals);
}

// The fields that are not whole numbers.
static size_t TextField(char *text, FieldName field, const Record *r)
{
    switch (field) {
    case FieldWeekday: {
        const char *name = WeekdayNames[WeekdayOfRecord(r)];
        size_t n = strlen(name);
        memcpy(text, name, n);
        return n;
    }
    case FieldMjd: return WriteMjd(text, r);
    case FieldJd: return WriteJd(text, r);
    case FieldGpsSow: return r->gpsSowMicros < 0 ? 0 : WriteSeconds(text, r->gpsSowMicros);
    case FieldUnix: return WriteSeconds(text, r->unixMicros);
    case FieldSec:
        return WriteSecondsWithDigits(text, r->second * MicrosPerSecond + r->fractionMicros, r->fractionDigits);
    case FieldSod: return WriteSecondsWithDigits(text, SecondsOfDayMicros(r), r->fractionDigits);
    case FieldSession:
        text[0] = r->instant ? (char)('a' + r->hour) : '0';
        return 1;
    case FieldQuarter:
        text[0] = (char)('0' + r->minute / 15 * 15 / 10);
        text[1] = (char)('0' + r->minute / 15 * 15 % 10);
        return 2;
    case FieldIso: return WriteIso(text, r);
    case FieldDecYear: return WriteDecimalYear(text, r);
    case FieldSinex: return WriteSinex(text, r);
    case FieldStation: return CopiedText(text, r->file.station);
    case FieldPeriod: return CopiedText(text, r->file.period);
    case FieldSampling: return CopiedText(text, r->file.sampling);
    default: return 0;
    }
}

// {station:upper}, {weekday:lower}: only letters change.
static void TurnLetters(char *text, size_t n, LetterCase letterCase)
{
    for (size_t i = 0; i < n; i++) {
        char c = text[i];
        if (letterCase == CaseUpper && c >= 'a' && c <= 'z')
            text[i] = (char)(c - 'a' + 'A');
        else if (letterCase == CaseLower && c >= 'A' && c <= 'Z')
            text[i] = (char)(c - 'A' + 'a');
    }
}

// Zeros go between the sign and the first digit, until the whole part has `digits` digits.
static size_t PadWithZeros(char *text, size_t n, int32_t digits)
{
    size_t sign = n > 0 && text[0] == '-' ? 1 : 0;
    size_t whole = sign;
    while (whole < n && text[whole] >= '0' && text[whole] <= '9')
        whole++;
    whole -= sign;
    if (whole == 0 || whole >= (size_t)digits)
        return n;
    size_t zeros = (size_t)digits - whole;
    memmove(text + sign + zeros, text + sign, n - sign);
    memset(text + sign, '0', zeros);
    return n + zeros;
}

// Two digits at a time from a table.
static const char digitPairs[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                                 "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                                 "8081828384858687888990919293949596979899";

// Numbers of more than five digits, or negative: Unix times, padded numbers ...
static size_t WriteLongInteger(char *text, int64_t value, int32_t digits)
{
    if (value >= 0 && value < 100000000 && digits <= 8)   // weeks, Unix days ... and longer padding
        return WriteSmallInteger(text, (uint32_t)value, digits);
    char reversed[24];
    int32_t n = 0;
    uint64_t magnitude = value < 0 ? (uint64_t)0 - (uint64_t)value : (uint64_t)value;
    do {
        reversed[n++] = (char)('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    while (n < digits)
        reversed[n++] = '0';
    size_t length = 0;
    if (value < 0)
        text[length++] = '-';
    while (n > 0)
        text[length++] = reversed[--n];
    return length;
}

// A whole number with at least `digits` digits (zeros after the sign), written straight: this runs
// for every field of every line, so the short numbers are written where it is called.
static inline size_t WritePaddedInteger(char *text, int64_t value, int32_t digits)
{
    if (digits == 2 && (uint64_t)value < 100) {   // {hour:02} {minute:02} ...: every line of a range
        memcpy(text, digitPairs + value * 2, 2);
        return 2;
    }
    if (value >= 10000 && value < 100000 && digits <= 5) {   // the MJDs of 1886 to 2132
        uint32_t v = (uint32_t)value, high = v / 1000, low = v % 1000;
        memcpy(text, digitPairs + high * 2, 2);
        memcpy(text + 2, digitPairs + low / 10 * 2, 2);
        text[4] = (char)('0' + low % 10);
        return 5;
    }
    if (value < 0 || value >= 10000 || digits > 4)
        return WriteLongInteger(text, value, digits);
    // Years, days, hours ... of file names.  Always four bytes written (a field has room for them):
    // the last `length` of them count.  The four digits in a register, in the order they are
    // written, shifted so that the last `length` come first, and stored at once (a copy through
    // memory would stall the store).
    uint32_t v = (uint32_t)value;
    const unsigned char *high = (const unsigned char *)digitPairs + v / 100 * 2;
    const unsigned char *low = (const unsigned char *)digitPairs + v % 100 * 2;
    uint32_t four = (uint32_t)high[0] | (uint32_t)high[1] << 8 | (uint32_t)low[0] << 16 | (uint32_t)low[1] << 24;
    int32_t length = v >= 1000 ? 4 : v >= 100 ? 3 : v >= 10 ? 2 : 1;
    if (length < digits)
        length = digits;
    four >>= 8 * (4 - length);
    unsigned char bytes[4] = {(unsigned char)four, (unsigned char)(four >> 8), (unsigned char)(four >> 16),
                              (unsigned char)(four >> 24)};
    memcpy(text, bytes, 4);
    return (size_t)length;
}

static size_t FieldText(char *text, const TemplatePiece &piece, const Record *r, double eastLongitude)
{
    int64_t value;
    FieldValueKind kind = WholeFieldValue(piece.field, r, &value);
    if (kind == ValueWhole)
        return WritePaddedInteger(text, value, piece.zeroPadTo);
    if (kind == ValueNull)
        return 0;
    if (IsAstronomersField(piece.field))
        return AstronomersField(text, piece, r, eastLongitude);
    if (piece.decimals != OwnDecimals)
        return DecimalField(text, piece, r);
    size_t n = TextField(text, piece.field, r);
    if (piece.letterCase != CaseAsIs)
        TurnLetters(text, n, piece.letterCase);
    return piece.zeroPadTo ? PadWithZeros(text, n, piece.zeroPadTo) : n;
}

// The fields that `fixed` names written into the template's text from the record.
static void Specialise(const FormatTemplate &compiled, const Record *record, int32_t (*fixed)(FieldName),
                       FormatTemplate *special)
{
    special->pieces.clear();
    special->eastLongitude = compiled.eastLongitude;
    TemplatePiece piece;
    for (const TemplatePiece &general : compiled.pieces) {
        piece.literal += general.literal;
        if (general.field != FieldNone && fixed(general.field)) {
            char text[2 * FieldTextSize];   // room for the padding too
            piece.literal.append(text, FieldText(text, general, record, compiled.eastLongitude));
            continue;
        }
        piece.field = general.field;
        piece.zeroPadTo = general.zeroPadTo;
        piece.letterCase = general.letterCase;
        piece.decimals = general.decimals;
        special->pieces.push_back(piece);
        piece.literal.clear();
    }
    FinishTemplate(special);
}

void SpecialiseTemplateForDay(const FormatTemplate &compiled, const Record *day, FormatTemplate *special)
{
    Specialise(compiled, day, IsDateField, special);
}

static int32_t IsDateOrMinuteField(FieldName field)
{
    return IsDateField(field) || IsMinuteField(field);
}

void SpecialiseTemplateForMinute(const FormatTemplate &compiled, const Record *minute, FormatTemplate *special)
{
    Specialise(compiled, minute, IsDateOrMinuteField, special);
}

// A piece's literal: one that fits its block is copied whole, as the line's bound has room for
// it, which costs no branch on its length.
static inline char *WriteLiteral(char *to, const TemplatePiece &piece)
{
    size_t literal = piece.literal.size();
    if (literal <= LiteralBlockSize)
        memcpy(to, piece.literalBlock, LiteralBlockSize);
    else
        memcpy(to, piece.literal.data(), literal);
    return to + literal;
}

// The whole line is written in place in the output buffer: no copies, no allocations.  A field the
// record holds is read from its member, which costs no branch on the field's kind.  Every piece but
// the last has a field.
void WriteTemplateLine(OutBuffer *out, const FormatTemplate &compiled, const Record *record)
{
    char *line = OutReserve(out, compiled.lineBound);
    char *to = line;
    if (record != NULL && !compiled.pieces.empty()) {   // a bad input keeps its line, empty
        const HeldWholeFields &held = record->instant ? instantWholeFields : dateWholeFields;
        const TemplatePiece *piece = compiled.pieces.data(), *last = piece + compiled.pieces.size() - 1;
        for (; piece != last; piece++) {
            to = WriteLiteral(to, *piece);
            if (int32_t Record::*member = held.member[piece->field]) {
                int32_t value = record->*member;
                if (value >= 0 || !held.nullWhereNegative[piece->field])
                    to += WritePaddedInteger(to, value, piece->zeroPadTo);
            } else {
                to += FieldText(to, *piece, record, compiled.eastLongitude);
            }
        }
        to = WriteLiteral(to, *last);
    }
    *to++ = '\n';
    out->used += (size_t)(to - line);
}

// --format templates.
#include "zorvik-cal/writing/format_template.h"

#include <string.h>

#include "zorvik-cal/writing/astro_texts.h"
#include "zorvik-cal/writing/texts.h"

// The value of a field that is a whole number: 1 and the value, -1 when it is null (a week before
// its system's epoch, TAI-UTC before 1972), or 0 for a field of another kind.
static int32_t IntegerValue(FieldName field, const Record *r, int64_t *value)
{
    switch (field) {
    case FieldYear: *value = r->year; return 1;
    case FieldYy: *value = r->year % 100; return 1;
    case FieldMonth: *value = r->month; return 1;
    case FieldDay: *value = r->day; return 1;
    case FieldDoy: *value = r->doy; return 1;
    case FieldWd: *value = r->weekday; return 1;
    case FieldGpsWeek: *value = r->gpsWeek; break;
    case FieldGpsWeek10: *value = r->gpsWeek < 0 ? -1 : r->gpsWeek % 1024; break;
    case FieldGpsDay: *value = r->gpsDay; break;
    case FieldIsoYear: *value = IsoWeekOfRecord(r).year; return 1;
    case FieldIsoWeek: *value = IsoWeekOfRecord(r).week; return 1;
    case FieldIsoDay: *value = IsoWeekOfRecord(r).day; return 1;
    case FieldGalWeek: *value = r->galWeek; break;
    case FieldBdsWeek: *value = r->bdsWeek; break;
    case FieldHour: *value = r->hour; return 1;
    case FieldMinute: *value = r->minute; return 1;
    case FieldSecond: *value = r->second; return 1;
    case FieldTaiUtc: *value = r->taiMinusUtc; break;
    default: return 0;
    }
    return *value < 0 ? -1 : 1;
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
        size_t n = strlen(WeekdayNames[r->weekday]);
        memcpy(text, WeekdayNames[r->weekday], n);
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
    default: return 0;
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

// A whole number with at least `digits` digits (zeros after the sign), written straight: this runs
// for every field of every line of a range.
static size_t WritePaddedInteger(char *text, int64_t value, int32_t digits)
{
    if (value >= 0 && value < 10000 && digits <= 4) {   // years, days, hours ... of file names
        int32_t v = (int32_t)value;
        char four[4] = {(char)('0' + v / 1000), (char)('0' + v / 100 % 10), (char)('0' + v / 10 % 10),
                        (char)('0' + v % 10)};
        int32_t length = v >= 1000 ? 4 : v >= 100 ? 3 : v >= 10 ? 2 : 1;
        if (length < digits)
            length = digits;
        memcpy(text, four + 4 - length, (size_t)length);
        return (size_t)length;
    }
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

static size_t FieldText(char *text, const TemplatePiece &piece, const Record *r, double eastLongitude)
{
    int64_t value;
    int32_t kind = IntegerValue(piece.field, r, &value);
    if (kind > 0)
        return WritePaddedInteger(text, value, piece.zeroPadTo);
    if (kind < 0)
        return 0;
    if (piece.field >= FieldEra)
        return AstronomersField(text, piece, r, eastLongitude);
    if (piece.decimals != OwnDecimals)
        return DecimalField(text, piece, r);
    size_t n = TextField(text, piece.field, r);
    return piece.zeroPadTo ? PadWithZeros(text, n, piece.zeroPadTo) : n;
}

void SpecialiseTemplateForDay(const FormatTemplate &compiled, const Record *day, FormatTemplate *special)
{
    special->pieces.clear();
    special->lineBound = compiled.lineBound;
    special->eastLongitude = compiled.eastLongitude;
    TemplatePiece piece;
    for (const TemplatePiece &general : compiled.pieces) {
        piece.literal += general.literal;
        if (general.field != FieldNone && IsDateField(general.field)) {
            char text[2 * FieldTextSize];   // room for the padding too
            piece.literal.append(text, FieldText(text, general, day, compiled.eastLongitude));
            continue;
        }
        piece.field = general.field;
        piece.zeroPadTo = general.zeroPadTo;
        piece.decimals = general.decimals;
        special->pieces.push_back(piece);
        piece.literal.clear();
    }
}

// The whole line is written in place in the output buffer: no copies, no allocations.
void WriteTemplateLine(OutBuffer *out, const FormatTemplate &compiled, const Record *record)
{
    char *line = OutReserve(out, compiled.lineBound);
    char *to = line;
    for (const TemplatePiece &piece : compiled.pieces) {
        if (record == NULL)
            break;   // a bad input keeps its line, empty
        size_t literal = piece.literal.size();
        if (literal > 0) {
            memcpy(to, piece.literal.data(), literal);
            to += literal;
        }
        if (piece.field == FieldNone)
            break;
        to += FieldText(to, piece, record, compiled.eastLongitude);
    }
    *to++ = '\n';
    out->used += (size_t)(to - line);
}

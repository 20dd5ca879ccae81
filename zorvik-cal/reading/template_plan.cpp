// The plan of reading a template.
#include "zorvik-cal/reading/template_plan.h"

static int32_t IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

static char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? (char)(c - 'A' + 'a') : c;
}

// How a field's text is read: its kind, and for numbers the digits of the whole part.
static int32_t TokenOfField(FieldName field, ReadToken *token)
{
    struct Digits { FieldName field; ReadTokenKind kind; int32_t min, max, nullable, sign; };
    static const Digits numbers[] = {
        {FieldYear, TokenDigits, 1, 4, 0, 0}, {FieldYy, TokenDigits, 1, 2, 0, 0}, {FieldMonth, TokenDigits, 1, 2, 0, 0},
        {FieldDay, TokenDigits, 1, 2, 0, 0}, {FieldDoy, TokenDigits, 1, 3, 0, 0}, {FieldWd, TokenDigits, 1, 1, 0, 0},
        {FieldIsoYear, TokenDigits, 1, 4, 0, 0}, {FieldIsoWeek, TokenDigits, 1, 2, 0, 0},
        {FieldIsoDay, TokenDigits, 1, 1, 0, 0}, {FieldHour, TokenDigits, 1, 2, 0, 0},
        {FieldMinute, TokenDigits, 1, 2, 0, 0}, {FieldSecond, TokenDigits, 1, 2, 0, 0},
        {FieldQuarter, TokenDigits, 2, 2, 0, 0}, {FieldGpsWeek, TokenDigits, 1, 6, 1, 0},
        {FieldGpsWeek10, TokenDigits, 1, 4, 1, 0}, {FieldGpsDay, TokenDigits, 1, 1, 1, 0},
        {FieldGalWeek, TokenDigits, 1, 6, 1, 0}, {FieldBdsWeek, TokenDigits, 1, 6, 1, 0},
        {FieldTaiUtc, TokenDigits, 1, 2, 1, 0}, {FieldMjd, TokenDecimal, 1, 7, 0, 1},
        {FieldJd, TokenDecimal, 1, 7, 0, 0}, {FieldUnix, TokenDecimal, 1, 12, 0, 1},
        {FieldSec, TokenDecimal, 1, 2, 0, 0}, {FieldSod, TokenDecimal, 1, 5, 0, 0},
        {FieldGpsSow, TokenDecimal, 1, 6, 1, 0}, {FieldDecYear, TokenDecimal, 1, 4, 0, 0},
    };
    for (const Digits &d : numbers) {
        if (d.field == field) {
            token->kind = d.kind;
            token->minDigits = d.min;
            token->maxDigits = d.max;
            token->nullable = d.nullable;
            token->sign = d.sign;
            return 1;
        }
    }
    token->minDigits = token->maxDigits = 0;
    token->nullable = token->sign = 0;
    switch (field) {
    case FieldWeekday: token->kind = TokenWeekday; return 1;
    case FieldSession: token->kind = TokenSession; return 1;
    case FieldIso: token->kind = TokenIso; return 1;
    case FieldSinex: token->kind = TokenSinex; return 1;
    case FieldStation: token->kind = TokenStation; return 1;
    case FieldPeriod: case FieldSampling: token->kind = TokenSpan; return 1;
    case FieldAny: token->kind = TokenAny; return 1;
    default: return 0;
    }
}

static std::string Named(const ReadToken &t)
{
    return std::string("{") + FieldNameText(t.field) + "}";
}

// The field tokens in the order of the template, with the literal text between them.
static int32_t Tokens(const FormatTemplate &compiled, ReadPlan *plan, std::string *message)
{
    plan->tokens.clear();
    for (const TemplatePiece &piece : compiled.pieces) {
        ReadToken token;
        token.digitsAfter = 0;
        token.decimals = OwnDecimals;
        if (!piece.literal.empty()) {
            token.kind = TokenLiteral;
            token.literal = piece.literal;
            token.field = FieldNone;
            plan->tokens.push_back(token);
        }
        if (piece.field == FieldNone)
            break;
        token.field = piece.field;
        token.decimals = piece.decimals;
        token.literal.clear();
        if (!TokenOfField(piece.field, &token)) {
            *message = std::string("{") + FieldNameText(piece.field) + "} cannot be read back";
            return 0;
        }
        if (piece.zeroPadTo > 0 && !IsNumberToken(token)) {
            *message = Named(token) + " is read as text and takes no padding";
            return 0;
        }
        if (piece.zeroPadTo > 0) {
            token.minDigits = piece.zeroPadTo < token.maxDigits ? piece.zeroPadTo : token.maxDigits;
            if (piece.zeroPadTo >= token.maxDigits)
                token.minDigits = token.maxDigits = piece.zeroPadTo;
        }
        plan->tokens.push_back(token);
    }
    return 1;
}

// What may start with a digit: numbers, dates, a date's session (0), a period (15M), a station (7090).
static int32_t MayStartWithDigit(const ReadToken &t)
{
    return (t.kind == TokenLiteral && IsDigit(t.literal[0])) || IsNumberToken(t) || t.kind == TokenIso ||
           t.kind == TokenSinex || t.kind == TokenSession || t.kind == TokenSpan || t.kind == TokenStation;
}

// A literal that a fraction could take for its own: ".26d" after a time without decimals, or a
// lone "." before a field of digits.
static int32_t StartsWithFraction(const std::vector<ReadToken> &tokens, size_t i)
{
    const ReadToken &t = tokens[i];
    if (t.kind != TokenLiteral || t.literal[0] != '.')
        return 0;
    return t.literal.size() > 1 ? IsDigit(t.literal[1]) : i + 1 < tokens.size() && MayStartWithDigit(tokens[i + 1]);
}

// A run of numbers side by side holds at most one of no fixed width, which takes the digits the
// others leave; a fraction or a minus stands only at its ends; after the run, no digit may follow
// that could belong to it.
// The fields of GPS time are empty together (before 1980, or before 1972 with no GPS time at all).
static int32_t OfGpsTime(FieldName field)
{
    return field == FieldGpsWeek || field == FieldGpsWeek10 || field == FieldGpsDay || field == FieldGpsSow;
}

static int32_t PlanRun(std::vector<ReadToken> &tokens, size_t first, size_t end, std::string *message)
{
    size_t variable = end;
    int32_t loose = 0;   // the run's length is not known from the template alone
    for (size_t i = first; i < end; i++) {
        const ReadToken &t = tokens[i];
        // A field that may be empty shares its digits only with fields that are empty with it.
        for (size_t j = first; j < end && t.nullable; j++) {
            if (!(OfGpsTime(t.field) && OfGpsTime(tokens[j].field)) && j != i) {
                *message = Named(t) + " may be empty, and " + Named(tokens[j]) + " beside it could not tell: put "
                           "text between them";
                return 0;
            }
        }
        if (!IsFixedToken(t)) {
            if (variable != end) {
                *message = Named(tokens[variable]) + " and " + Named(t) + " stand side by side and neither has a "
                           "fixed width: pad one (like {doy:03}) or put text between them";
                return 0;
            }
            variable = i;
        }
        if (t.kind == TokenDecimal && i + 1 < end) {
            *message = Named(t) + " may have a fraction, which would run into " + Named(tokens[i + 1]);
            return 0;
        }
        if (t.sign && i > first) {
            *message = Named(t) + " may start with a minus, which cannot follow " + Named(tokens[i - 1]);
            return 0;
        }
        loose |= !IsFixedToken(t) || t.nullable;
    }
    if (variable < end) {
        for (size_t i = variable + 1; i < end; i++)
            tokens[variable].digitsAfter += tokens[i].minDigits;
    }
    if (end < tokens.size() && loose) {
        const ReadToken &next = tokens[end];
        int32_t digitNext = MayStartWithDigit(next);
        int32_t pointNext = StartsWithFraction(tokens, end) && tokens[end - 1].kind == TokenDecimal;
        if (digitNext || pointNext) {
            *message = Named(tokens[end - 1]) + " is followed by a digit that it could take for its own";
            return 0;
        }
    }
    return 1;
}

int32_t PlanTemplateReading(const FormatTemplate &compiled, ReadPlan *plan, std::string *message)
{
    if (!Tokens(compiled, plan, message))
        return 0;
    std::vector<ReadToken> &tokens = plan->tokens;
    for (size_t i = 0; i < tokens.size();) {
        if (!IsNumberToken(tokens[i])) {
            if (i + 1 < tokens.size() && tokens[i].kind == TokenAny && tokens[i + 1].kind == TokenAny) {
                *message = "{*}{*}: two {*} side by side";
                return 0;
            }
            // An ISO date-time's fraction runs on in digits, and its Z may end it; a SINEX epoch
            // ends in its own digits.
            if (tokens[i].kind == TokenIso && i + 1 < tokens.size() &&
                (MayStartWithDigit(tokens[i + 1]) || StartsWithFraction(tokens, i + 1))) {
                *message = "{iso} may end in a fraction, which would run into what follows it";
                return 0;
            }
            if (tokens[i].kind == TokenIso && i + 1 < tokens.size() && tokens[i + 1].kind == TokenLiteral &&
                Lower(tokens[i + 1].literal[0]) == 'z') {
                *message = "{iso} may end in Z, which would run into what follows it";
                return 0;
            }
            i++;
            continue;
        }
        size_t end = i;
        while (end < tokens.size() && IsNumberToken(tokens[end]))
            end++;
        if (!PlanRun(tokens, i, end, message))
            return 0;
        i = end;
    }
    return 1;
}

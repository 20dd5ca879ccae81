// Matching inputs against templates.
#include "zorvik-cal/reading/template_match.h"

#include <string.h>

#include "zorvik-cal/record/record.h"

static int32_t IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

static int32_t IsAlnum(char c)
{
    return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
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

static int32_t IsNumber(const ReadToken &t)
{
    return t.kind == TokenDigits || t.kind == TokenDecimal;
}

static int32_t IsFixed(const ReadToken &t)
{
    return t.kind == TokenDigits && t.minDigits == t.maxDigits;
}

static std::string Named(const ReadToken &t)
{
    return "{" + std::string(FieldNameText(t.field)) + "}";
}

// The field tokens in the order of the template, with the literal text between them.
static int32_t Tokens(const FormatTemplate &compiled, ReadPlan *plan, std::string *message)
{
    plan->tokens.clear();
    for (const TemplatePiece &piece : compiled.pieces) {
        ReadToken token;
        token.digitsAfter = 0;
        if (!piece.literal.empty()) {
            token.kind = TokenLiteral;
            token.literal = piece.literal;
            token.field = FieldNone;
            plan->tokens.push_back(token);
        }
        if (piece.field == FieldNone)
            break;
        token.field = piece.field;
        token.literal.clear();
        if (!TokenOfField(piece.field, &token)) {
            *message = "{" + std::string(FieldNameText(piece.field)) + "} cannot be read back";
            return 0;
        }
        if (piece.zeroPadTo > 0 && !IsNumber(token)) {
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
    return (t.kind == TokenLiteral && IsDigit(t.literal[0])) || IsNumber(t) || t.kind == TokenIso ||
           t.kind == TokenSinex || t.kind == TokenSession || t.kind == TokenSpan || t.kind == TokenStation;
}

// A literal that a fraction could take for its own: ".26d" after a time without decimals.
static int32_t StartsWithFraction(const ReadToken &t)
{
    return t.kind == TokenLiteral && t.literal[0] == '.' && t.literal.size() > 1 && IsDigit(t.literal[1]);
}

// A run of numbers side by side holds at most one of no fixed width, which takes the digits the
// others leave; a fraction or a minus stands only at its ends; after the run, no digit may follow
// that could belong to it.
static int32_t PlanRun(std::vector<ReadToken> &tokens, size_t first, size_t end, std::string *message)
{
    size_t variable = end;
    int32_t loose = 0;   // the run's length is not known from the template alone
    for (size_t i = first; i < end; i++) {
        const ReadToken &t = tokens[i];
        if (!IsFixed(t)) {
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
        loose |= !IsFixed(t) || t.nullable;
    }
    if (variable < end) {
        for (size_t i = variable + 1; i < end; i++)
            tokens[variable].digitsAfter += tokens[i].minDigits;
    }
    if (end < tokens.size() && loose) {
        const ReadToken &next = tokens[end];
        int32_t digitNext = MayStartWithDigit(next);
        int32_t pointNext = StartsWithFraction(next) && tokens[end - 1].kind == TokenDecimal;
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
        if (!IsNumber(tokens[i])) {
            if (i + 1 < tokens.size() && tokens[i].kind == TokenAny && tokens[i + 1].kind == TokenAny) {
                *message = "{*}{*}: two {*} side by side";
                return 0;
            }
            // An ISO date-time's fraction runs on in digits, and its Z may end it; a SINEX epoch
            // ends in its own digits.
            if (tokens[i].kind == TokenIso && i + 1 < tokens.size() &&
                (MayStartWithDigit(tokens[i + 1]) || StartsWithFraction(tokens[i + 1]))) {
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
        while (end < tokens.size() && IsNumber(tokens[end]))
            end++;
        if (!PlanRun(tokens, i, end, message))
            return 0;
        i = end;
    }
    return 1;
}

// Matching -------------------------------------------------------------------------------------

struct Cursor {
    const char *s;
    size_t n;
    size_t at;
};

static size_t DigitRun(const Cursor &c, size_t from)
{
    size_t end = from;
    while (end < c.n && IsDigit(c.s[end]))
        end++;
    return end - from;
}

static void Take(Capture *capture, const Cursor &c, size_t from, size_t to)
{
    capture->present = 1;
    capture->text = c.s + from;
    capture->length = to - from;
}

// A run of numbers, from the first token of it at c->at.
static int32_t MatchRun(const ReadPlan &plan, size_t first, size_t end, Cursor *c, std::vector<Capture> &captures)
{
    int32_t negative = plan.tokens[first].sign && c->at < c->n && c->s[c->at] == '-';
    size_t start = c->at + (negative ? 1 : 0);
    size_t left = DigitRun(*c, start);
    size_t at = start;
    for (size_t i = first; i < end; i++) {
        const ReadToken &t = plan.tokens[i];
        Capture &capture = captures[i];
        capture.present = 0;
        size_t width = IsFixed(t) ? (size_t)t.minDigits
                                  : (left >= (size_t)t.digitsAfter ? left - (size_t)t.digitsAfter : 0);
        if (left == 0 && t.nullable && !(i == first && negative))
            continue;   // empty: no value
        if (width > (size_t)t.maxDigits || width < (size_t)t.minDigits || width > left)
            return 0;
        size_t from = i == first ? c->at : at;
        size_t to = at + width;
        if (t.kind == TokenDecimal && to + 1 < c->n && c->s[to] == '.' && IsDigit(c->s[to + 1])) {
            to++;
            while (to < c->n && IsDigit(c->s[to]))
                to++;
        }
        if (!ReadDecimal(c->s + from, to - from, t.sign, &capture.number))
            return 0;
        Take(&capture, *c, from, to);
        left -= width;
        at = to;
    }
    c->at = at;
    return 1;
}

static int32_t MatchWeekday(Cursor *c, Capture *capture)
{
    for (int32_t day = 0; day < 7; day++) {
        size_t length = strlen(WeekdayNames[day]);
        if (c->n - c->at < length)
            continue;
        size_t i = 0;
        while (i < length && Lower(c->s[c->at + i]) == Lower(WeekdayNames[day][i]))
            i++;
        if (i == length) {
            capture->index = day;
            Take(capture, *c, c->at, c->at + length);
            c->at += length;
            return 1;
        }
    }
    return 0;
}

static int32_t MatchSession(Cursor *c, Capture *capture)
{
    if (c->at >= c->n)
        return 0;
    char letter = Lower(c->s[c->at]);
    if (letter != '0' && (letter < 'a' || letter > 'x'))
        return 0;
    capture->index = letter == '0' ? -1 : letter - 'a';
    Take(capture, *c, c->at, c->at + 1);
    c->at++;
    return 1;
}

// A shape of digits (d) and exact characters: the length of what matches, or 0.
static size_t MatchShape(const Cursor &c, const char *shape)
{
    size_t i = 0;
    for (; shape[i]; i++) {
        if (c.at + i >= c.n)
            return 0;
        char ch = c.s[c.at + i];
        if (shape[i] == 'd' ? !IsDigit(ch) : Lower(ch) != Lower(shape[i]))
            return 0;
    }
    return i;
}

// 2026-12-12T13:45:00[.fff][Z], as {iso} writes it.
static int32_t MatchIso(Cursor *c, Capture *capture)
{
    size_t length = MatchShape(*c, "dddd-dd-ddTdd:dd:dd");   // the T in either case: {iso:lower}
    if (length == 0)
        return 0;
    size_t to = c->at + length;
    if (to + 1 < c->n && c->s[to] == '.' && IsDigit(c->s[to + 1])) {
        to++;
        while (to < c->n && IsDigit(c->s[to]))
            to++;
    }
    if (to < c->n && Lower(c->s[to]) == 'z')
        to++;
    Take(capture, *c, c->at, to);
    c->at = to;
    return 1;
}

static int32_t MatchFixedText(Cursor *c, Capture *capture, size_t length)
{
    Take(capture, *c, c->at, c->at + length);
    c->at += length;
    return 1;
}

// A station is the 9 letters and digits of a long name's when exactly nine stand there, else 4;
// a period or sampling is two digits and a letter; either may be empty.
static int32_t MatchText(const ReadToken &t, Cursor *c, Capture *capture)
{
    size_t run = 0;
    while (c->at + run < c->n && IsAlnum(c->s[c->at + run]))
        run++;
    if (t.kind == TokenStation) {
        if (run == 0)
            return 1;
        if (run < 4)
            return 0;
        return MatchFixedText(c, capture, run == 9 ? 9 : 4);
    }
    if (run >= 3 && IsDigit(c->s[c->at]) && IsDigit(c->s[c->at + 1]) && !IsDigit(c->s[c->at + 2]))
        return MatchFixedText(c, capture, 3);
    return 1;
}

static int32_t MatchToken(const ReadPlan &plan, size_t i, Cursor *c, std::vector<Capture> &captures)
{
    const ReadToken &t = plan.tokens[i];
    Capture *capture = &captures[i];
    capture->present = 0;
    switch (t.kind) {
    case TokenLiteral:
        if (c->n - c->at < t.literal.size() || memcmp(c->s + c->at, t.literal.data(), t.literal.size()) != 0)
            return 0;
        c->at += t.literal.size();
        return 1;
    case TokenWeekday: return MatchWeekday(c, capture);
    case TokenSession: return MatchSession(c, capture);
    case TokenIso: return MatchIso(c, capture);
    case TokenSinex: return MatchShape(*c, "dddd:ddd:ddddd") && MatchFixedText(c, capture, 14);
    case TokenStation: case TokenSpan: return MatchText(t, c, capture);
    default: return 0;
    }
}

// The tokens first .. end (no {*} among them) from c->at: 1 and c->at after them, or 0.
static int32_t MatchSegment(const ReadPlan &plan, size_t first, size_t end, Cursor *c, std::vector<Capture> &captures)
{
    for (size_t i = first; i < end;) {
        if (IsNumber(plan.tokens[i])) {
            size_t runEnd = i;
            while (runEnd < end && IsNumber(plan.tokens[runEnd]))
                runEnd++;
            if (!MatchRun(plan, i, runEnd, c, captures))
                return 0;
            i = runEnd;
        } else {
            if (!MatchToken(plan, i, c, captures))
                return 0;
            i++;
        }
    }
    return 1;
}

// Between two {*}, the earliest place the tokens match is as good as any later one: what comes
// after can only start later.  The last stretch must end where the text ends.
int32_t MatchTemplate(const ReadPlan &plan, const char *text, size_t length, std::vector<Capture> *captures)
{
    const std::vector<ReadToken> &tokens = plan.tokens;
    captures->assign(tokens.size(), Capture());
    Cursor c = {text, length, 0};
    size_t first = 0;
    int32_t afterAny = 0;
    for (;;) {
        size_t end = first;
        while (end < tokens.size() && tokens[end].kind != TokenAny)
            end++;
        int32_t last = end == tokens.size();
        size_t from = c.at;
        for (;;) {
            Cursor attempt = c;
            attempt.at = from;
            if (MatchSegment(plan, first, end, &attempt, *captures) && (!last || attempt.at == length)) {
                c = attempt;
                break;
            }
            if (!afterAny || from >= length)
                return 0;
            from++;
        }
        if (last)
            return 1;
        first = end + 1;
        afterAny = 1;
    }
}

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

// A position in the input: s and n are the whole text and its length, at the next byte to match;
// every match function advances at only past what it took.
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

// The capture points into the input text itself, so it stays readable only while that text does.
static void Take(Capture *capture, const Cursor &c, size_t from, size_t to)
{
    capture->present = 1;
    capture->text = c.s + from;
    capture->length = to - from;
}

// A run of numbers, from the first token of it at c->at.
static int32_t MatchRun(const ReadPlan &plan, size_t first, size_t end, Cursor *c, std::vector<Capture> &captures)
{
    // A minus is read only where the run's first token allows a sign; left then counts the digits
    // after it, up to the first non-digit.
    int32_t negative = plan.tokens[first].sign && c->at < c->n && c->s[c->at] == '-';
    size_t start = c->at + (negative ? 1 : 0);
    size_t left = DigitRun(*c, start);
    size_t at = start;
    for (size_t i = first; i < end; i++) {
        const ReadToken &t = plan.tokens[i];
        Capture &capture = captures[i];
        capture.present = 0;
        // A fixed token takes minDigits; a free one takes every digit except the digitsAfter kept
        // for the tokens after it, so with 8 digits left and 4 kept it takes 4.
        size_t width = IsFixedToken(t) ? (size_t)t.minDigits
                                  : (left >= (size_t)t.digitsAfter ? left - (size_t)t.digitsAfter : 0);
        // The minus belongs to the first token, so that token may not be skipped as empty once one
        // was read.
        if ((left == 0 || width == 0) && t.nullable && !(i == first && negative))
            continue;   // empty: no value (a GPS week before 1980 beside the digit of another field)
        if (width > (size_t)t.maxDigits || width < (size_t)t.minDigits || width > left)
            return 0;
        // The first token's text starts at the minus, so ReadDecimal sees the sign.
        size_t from = i == first ? c->at : at;
        size_t to = at + width;
        // A point joins the number only when a digit follows it; in "12.x" the point is left for
        // the next token.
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
    // Names are tried in order and the first whose letters stand at the cursor, in any case, wins.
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
    // '0' reads as index -1 and a to x, in either case, as 0 to 23.
    capture->index = letter == '0' ? -1 : letter - 'a';
    Take(capture, *c, c->at, c->at + 1);
    c->at++;
    return 1;
}

// A shape of digits (d) and exact characters: the length of what matches, or 0.
static size_t MatchShape(const Cursor &c, const char *shape)
{
    // 'd' takes any digit and every other shape character its own letter in either case; a shape
    // is never empty, so 0 always means no match.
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
    // As in MatchRun, a point without a digit after it stays outside the capture.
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

// Takes length bytes without checking them; each caller has already seen that many stand there.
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
    // The run stops at the first byte that is not an ASCII letter or digit.
    size_t run = 0;
    while (c->at + run < c->n && IsAlnum(c->s[c->at + run]))
        run++;
    if (t.kind == TokenStation) {
        if (run == 0)
            return 1;
        // A run of 5 to 8, or over 9, still matches, taking only its first 4.
        if (run < 4)
            return 0;
        return MatchFixedText(c, capture, run == 9 ? 9 : 4);
    }
    // A run of at least 3 makes the checks at at + 1 and at + 2 stay within the text; any other
    // start matches as empty and leaves the capture absent.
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
        // Literals compare byte for byte, so unlike shapes and names their letters are
        // case-sensitive.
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
        if (IsNumberToken(plan.tokens[i])) {
            // Adjacent number tokens form one run so their widths can share its digits.
            size_t runEnd = i;
            while (runEnd < end && IsNumberToken(plan.tokens[runEnd]))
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
    // Every capture starts absent, so a token that no segment reaches reads as nothing.
    captures->assign(tokens.size(), Capture());
    Cursor c = {text, length, 0};
    size_t first = 0;
    int32_t afterAny = 0;
    for (;;) {
        size_t end = first;
        while (end < tokens.size() && tokens[end].kind != TokenAny)
            end++;
        // The tokens after the last {*} (none, for a template ending in {*}) form the last
        // segment.
        int32_t last = end == tokens.size();
        size_t from = c.at;
        for (;;) {
            // Each attempt works on a copy, so a failed one leaves c where it was; the captures it
            // wrote are rewritten by the attempt that succeeds, which passes every token of its
            // segment.
            Cursor attempt = c;
            attempt.at = from;
            if (MatchSegment(plan, first, end, &attempt, *captures) && (!last || attempt.at == length)) {
                c = attempt;
                break;
            }
            // Before the first {*}, the segment must match at the start; after one, starts are
            // tried up to the text's end inclusive, where an empty last segment matches.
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

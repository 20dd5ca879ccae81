// What a template read.
#include "zorvik-cal/reading/template_fields.h"

// The digits after the point of what a token read.
static size_t DecimalsWritten(const Capture &c)
{
    for (size_t i = 0; i < c.length; i++) {
        if (c.text[i] == '.')
            return c.length - i - 1;
    }
    return 0;
}

// The decimals a token says: those asked for; of seconds and Unix time without, all there are
// (trailing zeros are left off); else those written.
static size_t Fineness(const ReadToken &token, const Capture &c)
{
    if (token.decimals >= 0)
        return (size_t)token.decimals;
    switch (token.field) {
    case FieldUnix: case FieldGpsSow: case FieldSec: case FieldSod: return 6;
    default: return DecimalsWritten(c);
    }
}

int32_t FoundToken(const TemplateReading &reading, FieldName field)
{
    const std::vector<ReadToken> &tokens = reading.plan->tokens;
    int32_t found = -1;
    size_t most = 0;
    for (size_t i = 0; i < tokens.size(); i++) {
        const Capture &c = (*reading.captures)[i];
        if (tokens[i].field != field || !c.present || (found >= 0 && Fineness(tokens[i], c) <= most))
            continue;
        found = (int32_t)i;
        most = Fineness(tokens[i], c);
    }
    return found;
}

int32_t CaptureUnits(const Capture &c, int32_t most, int64_t *units, int32_t *decimals)
{
    int32_t negative = c.length > 0 && c.text[0] == '-';
    int64_t value = 0;
    int32_t digits = 0, point = 0;
    *decimals = 0;
    for (size_t i = negative ? 1 : 0; i < c.length; i++) {
        if (c.text[i] == '.' && !point) {
            point = 1;
            continue;
        }
        if (c.text[i] < '0' || c.text[i] > '9')
            return 0;
        if (point && *decimals == most)
            continue;
        // A padded field's leading zeros ({jd:015}) say nothing.
        if (value == 0 && !point && c.text[i] == '0')
            continue;
        if (++digits > 18)
            return 0;
        value = value * 10 + (c.text[i] - '0');
        *decimals += point;
    }
    *units = negative ? -value : value;
    return 1;
}

int64_t MagnitudeInMillionths(const Decimal &number)
{
    if (number.whole >= 1000000000000LL)
        return -1;
    int64_t fraction = number.fraction;
    for (int32_t i = number.fractionDigits; i < 6; i++)
        fraction *= 10;
    for (int32_t i = 6; i < number.fractionDigits; i++)
        fraction /= 10;
    return number.whole * 1000000 + fraction;
}

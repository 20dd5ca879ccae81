// What a template read.
#include "zorvik-cal/reading/template_fields.h"

int32_t FoundToken(const TemplateReading &reading, FieldName field)
{
    const std::vector<ReadToken> &tokens = reading.plan->tokens;
    for (size_t i = 0; i < tokens.size(); i++) {
        if (tokens[i].field == field && (*reading.captures)[i].present)
            return (int32_t)i;
    }
    return -1;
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

// --parse: what a template read from one input, field by field: the part the template reader's
// other units share.
#ifndef ZORVIK_CAL_READING_TEMPLATE_FIELDS_H
#define ZORVIK_CAL_READING_TEMPLATE_FIELDS_H

#include <stddef.h>
#include <stdint.h>
#include <string>
#include <vector>

#include "zorvik-cal/reading/context.h"
#include "zorvik-cal/reading/template_match.h"

// What a template read from one input.
struct TemplateReading {
    const ReadPlan *plan;
    const std::vector<Capture> *captures;
    const InputContext *context;
};

// The token of the field that read a value, or -1: of several ({jd:.5} beside {jd}), the first
// with the most decimals, which says the most.
int32_t FoundToken(const TemplateReading &reading, FieldName field);

// The decimals a microsecond tells apart: ten of a day (8.64 us), thirteen of a year.
enum { MostDayDecimals = 10, MostYearDecimals = 13 };

// A number as read, in units of its last decimal: 2461387.073059556 is 2461387073059556 with 9
// decimals.  Decimals past `most` are cut off; 0 where more than 18 digits are left.
int32_t CaptureUnits(const Capture &c, int32_t most, int64_t *units, int32_t *decimals);

// A JD that names a date: its midnight, .5 and no other decimal.
inline int32_t IsJulianDate(const Decimal &number)
{
    return number.hasPoint && number.fractionDigits == 1 && number.fraction == 5 && !number.moreDigits;
}

// A decimal's magnitude in millionths (six decimals, cut), or -1 when it has more than 12 whole digits.
int64_t MagnitudeInMillionths(const Decimal &number);

inline const Capture &CaptureAt(const TemplateReading &reading, int32_t token)
{
    return (*reading.captures)[(size_t)token];
}

inline int64_t WholeAt(const TemplateReading &reading, int32_t token)
{
    return CaptureAt(reading, token).number.whole;
}

inline std::string TextAt(const TemplateReading &reading, int32_t token)
{
    const Capture &c = CaptureAt(reading, token);
    return std::string(c.text, c.length);
}

// The Z of {iso} in UTC, z through :lower.
inline int32_t IsZone(char c)
{
    return c == 'Z' || c == 'z';
}

#endif

// The step of ranges.
#include "zorvik-cal/reading/range_step.h"

#include "calendar/time_scales.h"
#include "zorvik-cal/reading/parts.h"

// Ten thousand years of seconds: longer steps only ever give their range's start.
static const int64_t LongestStepMicros = 10000LL * 366 * MicrosPerDay;

static int64_t UnitMicros(char unit)
{
    // Units are lower case only, so "15M" is not a step. 0 means the unit is unknown.
    switch (unit) {
    case 's': return MicrosPerSecond;
    case 'm': return 60 * MicrosPerSecond;
    case 'h': return 3600 * MicrosPerSecond;
    case 'd': return MicrosPerDay;
    case 'w': return MicrosPerWeek;
    default: return 0;
    }
}

RangeStep ReadRangeStep(const std::string &text)
{
    RangeStep step;
    step.text = text;
    step.micros = 0;
    step.good = 0;
    int64_t unit = text.empty() ? 0 : UnitMicros(text.back());
    Decimal n;
    // The last character is the unit, and the rest is the number. A fraction is taken only for
    // seconds: "0.05s" passes, "1.5h" does not.
    if (unit == 0 || !ReadDecimal(text.data(), text.size() - 1, 0, &n) || (n.hasPoint && text.back() != 's')) {
        step.problem = "not a step: a whole number and a unit s, m, h, d or w (seconds may have a fraction), "
                       "like 15m or 1d";
        return step;
    }
    // The test divides instead of multiplying, so n.whole × unit cannot overflow even for a number
    // that reads as TooLargeNumber.
    if (n.whole > LongestStepMicros / unit) {
        step.problem = "the step is longer than 10000 years";
        return step;
    }
    // For "0.05s": 0 × MicrosPerSecond + FractionMicros = 50000.
    step.micros = n.whole * unit + (n.hasPoint ? FractionMicros(&n, 1, 6) : 0);
    // "0s" and "0m" are zero. "0.0000001s" rounds to 0 microseconds.
    if (step.micros <= 0) {
        step.problem = n.hasPoint ? "the step must be at least 1 microsecond" : "the step must not be zero";
        return step;
    }
    step.good = 1;
    return step;
}

// The step of FROM..TO ranges: --step N and a unit, s m h d w (1d when not given).
#ifndef ZORVIK_CAL_READING_RANGE_STEP_H
#define ZORVIK_CAL_READING_RANGE_STEP_H

#include <stdint.h>
#include <string>

struct RangeStep {
    int64_t micros;          // of clock labels
    int32_t good;
    std::string text;        // as given, for messages
    std::string problem;     // what is wrong with it, when not good
};

// N is a whole number, or a decimal for seconds (to the microsecond): 15m, 1h, 30s, 0.05s, 2w.
RangeStep ReadRangeStep(const std::string &text);

#endif

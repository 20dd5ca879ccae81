// The default output: an aligned, labelled block per input, for a person to read.
#ifndef ZORVIK_CAL_BLOCK_OUTPUT_H
#define ZORVIK_CAL_BLOCK_OUTPUT_H

#include <string>

#include "zorvik-cal/out_buffer.h"
#include "zorvik-cal/record.h"

struct LeapListState {
    int64_t expiresUnix;
    int32_t expired;   // by the time of the run
};

// first: no blank line before it.
void WriteBlock(OutBuffer *out, const std::string &input, const Record *r, const LeapListState *leap,
                int32_t first);

#endif

// The default output: an aligned, labelled block per input, for a person to read.
#ifndef ZORVIK_CAL_WRITING_BLOCK_OUTPUT_H
#define ZORVIK_CAL_WRITING_BLOCK_OUTPUT_H

#include <string>

#include "zorvik-cal/record/astro_settings.h"
#include "zorvik-cal/record/record.h"
#include "zorvik-cal/writing/out_buffer.h"

struct LeapListState {
    int64_t expiresUnix;
    int32_t expired;   // by the time of the run
};

// first: no blank line before it.  With astro->shown, an instant's block ends in the astronomers'
// lines too.
void WriteBlock(OutBuffer *out, const std::string &input, const Record *r, const LeapListState *leap,
                int32_t first, const AstroSettings *astro);

#endif

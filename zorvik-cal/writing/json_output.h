// --json: one JSON object per input (JSON Lines).
#ifndef ZORVIK_CAL_WRITING_JSON_OUTPUT_H
#define ZORVIK_CAL_WRITING_JSON_OUTPUT_H

#include <string>

#include "zorvik-cal/record/astro_settings.h"
#include "zorvik-cal/record/record.h"
#include "zorvik-cal/writing/out_buffer.h"

// With astro->shown, an instant's object ends in the astronomers' keys too.
void WriteJsonRecord(OutBuffer *out, const std::string &input, const Record *r, int32_t leapListExpired,
                     const AstroSettings *astro);
void WriteJsonError(OutBuffer *out, const std::string &input, const std::string &message);

#endif

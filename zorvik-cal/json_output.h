// --json: one JSON object per input (JSON Lines).
#ifndef ZORVIK_CAL_JSON_OUTPUT_H
#define ZORVIK_CAL_JSON_OUTPUT_H

#include <string>

#include "zorvik-cal/out_buffer.h"
#include "zorvik-cal/record.h"

void WriteJsonRecord(OutBuffer *out, const std::string &input, const Record *r, int32_t leapListExpired);
void WriteJsonError(OutBuffer *out, const std::string &input, const std::string &message);

#endif

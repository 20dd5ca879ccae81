// RINEX file names: the short names of RINEX 2 (ssssdddf.yyt, and ssssdddhmm.yyt of 15-minute
// files) and the long names of RINEX 3 and 4 (SSSSMRCCC_S_YYYYDDDHHMM_PPU[_FRU]_DT.fff), without
// folders or compression ending.  Is... tells the shape; Read... the start and the facts, or the
// convention's message.
#ifndef ZORVIK_CAL_READING_RINEX_NAMES_H
#define ZORVIK_CAL_READING_RINEX_NAMES_H

#include <stddef.h>
#include <stdint.h>

#include "zorvik-cal/reading/context.h"
#include "zorvik-cal/record/record.h"

int32_t IsShortName(const char *s, size_t n);
int32_t ReadShortName(const char *s, size_t n, const InputContext *context, Moment *moment, char *message,
                      size_t size);
int32_t IsLongName(const char *s, size_t n);
int32_t ReadLongName(const char *s, size_t n, const InputContext *context, Moment *moment, char *message,
                     size_t size);

#endif

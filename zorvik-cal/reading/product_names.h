// IGS product names: the long ones (AAAVPPPTTT_YYYYDDDHHMM_LEN_SMP_CNT.FMT) and the short ones
// (aaawwwwd.ext, aaawwww7.ext for a week), without folders or compression ending.  Is... tells
// the shape; Read... the start and the facts, or the convention's message.
#ifndef ZORVIK_CAL_READING_PRODUCT_NAMES_H
#define ZORVIK_CAL_READING_PRODUCT_NAMES_H

#include <stddef.h>
#include <stdint.h>

#include "zorvik-cal/reading/context.h"
#include "zorvik-cal/record/record.h"

int32_t IsProductName(const char *s, size_t n);
int32_t ReadProductName(const char *s, const InputContext *context, Moment *moment, char *message, size_t size);
int32_t IsShortProductName(const char *s, size_t n);
int32_t ReadShortProductName(const char *s, size_t n, const InputContext *context, Moment *moment,
                             char *message, size_t size);

#endif

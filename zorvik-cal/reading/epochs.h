// RINEX epochs (2026 12 12 13 45  0.0000000, 26 12 12 13 45  0.0) and SINEX epochs
// (2026:346:49500, 26:346:49500), read in the context's scale unless a scale word follows.
#ifndef ZORVIK_CAL_READING_EPOCHS_H
#define ZORVIK_CAL_READING_EPOCHS_H

#include <stddef.h>
#include <stdint.h>

#include "zorvik-cal/reading/context.h"
#include "zorvik-cal/record/record.h"

int32_t ReadRinexEpoch(const char *s, size_t n, const InputContext *context, Moment *moment, char *message,
                       size_t size);
int32_t ReadSinexEpoch(const char *s, size_t n, const InputContext *context, Moment *moment, char *message,
                       size_t size);

#endif

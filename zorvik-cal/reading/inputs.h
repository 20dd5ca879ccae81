// The input forms: dates (2026-12-12, 2026-346, 2026346, 2026-W50-6, mjd:N, jd:N.5, gps:W:D,
// gps10:W:D, today, yesterday, tomorrow) and instants (2026-12-12T13:45:00Z, 2026-346T13:45 GPST,
// RINEX and SINEX epochs, mjd:N.F, jd:N, gpst:W:S, unix:S, now).
#ifndef ZORVIK_CAL_READING_INPUTS_H
#define ZORVIK_CAL_READING_INPUTS_H

#include <stddef.h>
#include <stdint.h>

#include "zorvik-cal/reading/context.h"
#include "zorvik-cal/record/record.h"

// 1 and the moment, or 0 and what is wrong with the input (without the input itself).
int32_t ParseInput(const char *text, size_t length, const InputContext *context, Moment *moment,
                   char *message, size_t messageSize);
// The same for YYYY-MM-DD and YYYY-MM-DDThh:mm:ss[Z] alone, and for a file's name without folders
// that starts with a letter, without a message: 0 for any other text, which ParseInput then judges.
// Such texts hold no "..", so they are never ranges.
int32_t ReadCommonInput(const char *text, size_t length, const InputContext *context, Moment *moment);
// ParseInput for a text that ReadCommonInput has already turned down.
int32_t ParseOtherInput(const char *text, size_t length, const InputContext *context, Moment *moment,
                        char *message, size_t messageSize);

#endif

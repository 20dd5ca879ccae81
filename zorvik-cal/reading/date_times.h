// ISO 8601 date-times: 2026-12-12T13:45:00Z, 2026-12-12 13:45:00.125+02:00, 2026-346 13:45 GPST,
// 20261212T134500Z.
#ifndef ZORVIK_CAL_READING_DATE_TIMES_H
#define ZORVIK_CAL_READING_DATE_TIMES_H

#include <stddef.h>
#include <stdint.h>

#include "zorvik-cal/reading/context.h"
#include "zorvik-cal/record/record.h"

int32_t ReadIsoDateTime(const char *s, size_t n, const InputContext *context, Moment *moment, char *message,
                        size_t size);
int32_t ReadOrdinalDateTime(const char *s, size_t n, const InputContext *context, Moment *moment, char *message,
                            size_t size);
// The basic form: 20261212T134500Z, 20261212T1345, 2026346T134500.25 GPST; s[0 .. dateLength) is
// the date's digits (8 or 7) and s[dateLength] its T.
int32_t ReadBasicDateTime(const char *s, size_t n, size_t dateLength, const InputContext *context, Moment *moment,
                          char *message, size_t size);

#endif

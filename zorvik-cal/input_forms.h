// The readers of the input forms, by family.  Each reads text[0 .. length) whole: 1 and the
// moment, or 0 and what is wrong.
#ifndef ZORVIK_CAL_INPUT_FORMS_H
#define ZORVIK_CAL_INPUT_FORMS_H

#include <stddef.h>
#include <stdint.h>

#include "zorvik-cal/inputs.h"

// Dates: 2026-12-12, 2026-346 (dayAt 5), 2026346 (dayAt 4), 2026-W50-6.
int32_t ReadYearMonthDay(const char *s, size_t n, const InputContext *context, Moment *moment, char *message,
                         size_t size);
int32_t ReadYearDay(const char *s, size_t dayAt, Moment *moment, char *message, size_t size);
int32_t ReadIsoWeekDate(const char *s, size_t n, const InputContext *context, Moment *moment, char *message,
                        size_t size);

// Date-times: 2026-12-12T13:45:00Z, 2026-346T13:45 GPST; RINEX and SINEX epochs.
int32_t ReadIsoDateTime(const char *s, size_t n, const InputContext *context, Moment *moment, char *message,
                        size_t size);
int32_t ReadOrdinalDateTime(const char *s, size_t n, const InputContext *context, Moment *moment, char *message,
                            size_t size);
int32_t ReadRinexEpoch(const char *s, size_t n, const InputContext *context, Moment *moment, char *message,
                       size_t size);
int32_t ReadSinexEpoch(const char *s, size_t n, const InputContext *context, Moment *moment, char *message,
                       size_t size);

// Day counts and weeks: mjd:, jd:, gps:, gps10:, gpst:, unix: (after the prefix).
int32_t ReadModifiedJulian(const char *s, size_t n, const InputContext *context, Moment *moment, char *message,
                           size_t size);
int32_t ReadJulian(const char *s, size_t n, const InputContext *context, Moment *moment, char *message,
                   size_t size);
int32_t ReadGpsWeekDay(const char *s, size_t n, const InputContext *context, Moment *moment, char *message,
                       size_t size);
int32_t ReadGpsTenBitWeekDay(const char *s, size_t n, const InputContext *context, Moment *moment, char *message,
                             size_t size);
int32_t ReadGpsTime(const char *s, size_t n, const InputContext *context, Moment *moment, char *message,
                    size_t size);
int32_t ReadUnix(const char *s, size_t n, const InputContext *context, Moment *moment, char *message,
                 size_t size);

// today, yesterday, tomorrow, now; the last form tried, so its message lists every form.
int32_t ReadWord(const char *s, size_t n, const InputContext *context, Moment *moment, char *message,
                 size_t size);

#endif

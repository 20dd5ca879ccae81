// Day counts, weeks and seconds: mjd:, jd:, gps:, gps10:, gpst:, unix:, each read after its prefix.
#ifndef ZORVIK_CAL_READING_COUNTS_H
#define ZORVIK_CAL_READING_COUNTS_H

#include <stddef.h>
#include <stdint.h>

#include "zorvik-cal/reading/context.h"
#include "zorvik-cal/record/record.h"

// Prefixed in inputs.cpp calls it with s already past "mjd:" and n four bytes shorter, so the
// prefix is never part of the text it reads; what it returns is what ParseOtherInput returns.
int32_t ReadModifiedJulian(const char *s, size_t n, const InputContext *context, Moment *moment, char *message,
                           size_t size);
// Reached only when "mjd:" did not match, with s just past the three bytes of "jd:".
int32_t ReadJulian(const char *s, size_t n, const InputContext *context, Moment *moment, char *message,
                   size_t size);
int32_t ReadGpsWeekDay(const char *s, size_t n, const InputContext *context, Moment *moment, char *message,
                       size_t size);
// "gps:" and "gps10:" differ at their fourth byte, so the order of the tests in Prefixed never
// sends "gps10:" text to ReadGpsWeekDay.
int32_t ReadGpsTenBitWeekDay(const char *s, size_t n, const InputContext *context, Moment *moment, char *message,
                             size_t size);
// "gpst:" differs from "gps:" at its fourth byte too, so s here starts five bytes in.
int32_t ReadGpsTime(const char *s, size_t n, const InputContext *context, Moment *moment, char *message,
                    size_t size);
int32_t ReadUnix(const char *s, size_t n, const InputContext *context, Moment *moment, char *message,
                 size_t size);

#endif

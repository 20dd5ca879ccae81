// What the fuzz targets share: a fixed clock and the leap-second table built in, so that every
// finding replays the same, and a way to stop on a broken promise with the input that broke it.
#ifndef ZORVIK_TESTS_FUZZ_SUPPORT_H
#define ZORVIK_TESTS_FUZZ_SUPPORT_H

#include <stddef.h>
#include <stdint.h>
#include <stdio.h>

#include "zorvik-cal/inputs.h"

// 2026-12-12, at 00:00:00.123456 UTC.
enum { FuzzTodayMjd = 61386 };
static const int64_t FuzzNowUnixMicros = 1797033600123456LL;

// For LLVMFuzzerInitialize: the program's clock (ZORVIK_CAL_NOW) fixed at 2026-12-12 12:00 UTC in
// time zone UTC, and the leap-second table built in.
void FuzzSetUp(void);
// Today and now as above, the given day for gps10: inputs, and the table built in.
InputContext FuzzContext(int32_t nearMjd);
// A stream that swallows everything, opened once.
FILE *NullStream(void);
// Prints what failed and the input it failed for, then aborts, which libFuzzer records as a crash.
[[noreturn]] void FuzzFailure(const char *what, const char *input, size_t length);

#define FUZZ_CHECK(condition, input, length)                  \
    do {                                                      \
        if (!(condition))                                     \
            FuzzFailure(#condition, (input), (length));       \
    } while (0)

#endif

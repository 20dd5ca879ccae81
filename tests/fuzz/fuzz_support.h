// What the fuzz targets share: a fixed clock and the leap-second table built in, so that every
// finding replays the same, and a way to stop on a broken promise with the input that broke it.
#ifndef ZORVIK_TESTS_FUZZ_SUPPORT_H
#define ZORVIK_TESTS_FUZZ_SUPPORT_H

#include <stddef.h>
#include <stdint.h>
#include <stdio.h>

#include "zorvik-cal/reading/inputs.h"

// 2026-12-12, at 00:00:00.123456 UTC.
enum { FuzzTodayMjd = 61386 };
static const int64_t FuzzNowUnixMicros = 1797033600123456LL;

// For LLVMFuzzerInitialize: the program's clock (ZORVIK_CAL_NOW) fixed at 2026-12-12 12:00 UTC in
// time zone UTC, and the leap-second table built in.
void FuzzSetUp(void);
// Today and now as above, the given day for gps10: inputs, the table built in, the scale that
// RINEX and SINEX epochs without a scale word are read in, and the days of FuzzUt1Nodes.
InputContext FuzzContext(int32_t nearMjd, TimeScale scale = ScaleUtc);
// The table built in, which the contexts use.
const LeapTable *FuzzLeapTable(void);
// A month of IERS days around the leap second at the end of 2016 (UT1-UTC steps from -0.4 s to
// +0.6 s), so that UT1 is both taken from them and, outside them, taken as UTC.
const Ut1Nodes *FuzzUt1Nodes(void);
// A stream that swallows everything, opened once.
FILE *NullStream(void);
// Prints what failed and the input it failed for, then aborts, which libFuzzer records as a crash.
[[noreturn]] void FuzzFailure(const char *what, const char *input, size_t length);

#define FUZZ_CHECK(condition, input, length)                  \
    do {                                                      \
        if (!(condition))                                     \
            FuzzFailure(#condition, (input), (length));       \
    } while (0)

// The input of the run in progress, for CHECK, which names it when a check fails.
void FuzzBeginInput(const uint8_t *data, size_t size);
const char *FuzzInputText(void);
size_t FuzzInputSize(void);

#define CHECK(condition) FUZZ_CHECK(condition, FuzzInputText(), FuzzInputSize())

// FNV-1a of the bytes: a choice the input makes, the same each time it runs.
uint32_t FuzzHash(const char *text, size_t length, uint32_t salt);

// ParseInput on text: 1 and the moment, or 0 with a message (which it checks is there).
int32_t FuzzParse(const char *text, size_t length, const InputContext &context, Moment *moment);

#endif

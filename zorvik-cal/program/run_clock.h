// The run's clock: now and today's local date.
#ifndef ZORVIK_CAL_PROGRAM_RUN_CLOCK_H
#define ZORVIK_CAL_PROGRAM_RUN_CLOCK_H

#include <stdint.h>
#include <string>

// ZORVIK_CAL_NOW (seconds since 1970-01-01 UTC) fixes the clock, for tests and for scripts that
// want reproducible output; otherwise the system clock.  1 and the readings, or 0 and why not.
int32_t ReadRunClock(int64_t *nowUnixMicros, int32_t *todayMjd, std::string *message);

#endif

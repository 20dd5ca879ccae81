// The leap-second table in use: the system's list (or one named on the command line), else the
// table compiled in.  Read on first need only, so that runs over dates never touch it.
#ifndef ZORVIK_CAL_PROGRAM_LEAP_LIST_H
#define ZORVIK_CAL_PROGRAM_LEAP_LIST_H

#include <stdint.h>

#include "calendar/leap_seconds.h"
#include "zorvik-cal/writing/block_output.h"

// path NULL: the compiled-in table.  nowUnix decides whether the table has expired.
void ChooseLeapList(const char *path, int64_t nowUnix);
// Loads the table on the first call; says once on stderr when the list cannot be read or has expired.
const LeapTable *LeapTableInUse(void);
LeapListState LeapListStatus(void);

#endif

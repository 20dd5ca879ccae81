// The leap-second table in use: the system's list (or one named on the command line), else the
// table compiled in.  Read on first need only, so that runs over dates never touch it.
#ifndef ZORVIK_CAL_PROGRAM_LEAP_LIST_H
#define ZORVIK_CAL_PROGRAM_LEAP_LIST_H

#include <stdint.h>
#include <string>

#include "calendar/leap_seconds.h"
#include "zorvik-cal/writing/block_output.h"

// The system's list, read on first need (path NULL: the compiled-in table).  nowUnix decides
// whether the table has expired.
void ChooseLeapList(const char *path, int64_t nowUnix);
// A list named on the command line, read at once: 1, or 0 and why the file cannot be read ("cannot
// be opened: No such file or directory"), which is the caller's usage error.  What it says is
// checked on first need, as the system's list is.
int32_t ChooseGivenLeapList(const char *path, int64_t nowUnix, std::string *problem);
// Loads the table on the first call.  Says once on stderr when the list cannot be read or breaks a
// rule of the form (naming its line and the rule), then uses the table built in; and when the
// table has expired.
const LeapTable *LeapTableInUse(void);
LeapListState LeapListStatus(void);

#endif

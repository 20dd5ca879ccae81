// The IERS Earth orientation file of --iers, read whole at the start of a run: the days UT1 is
// interpolated from.
#ifndef ZORVIK_CAL_PROGRAM_IERS_FILE_H
#define ZORVIK_CAL_PROGRAM_IERS_FILE_H

#include <stdint.h>
#include <string>

#include "calendar/ut1.h"

// 1 and the file's days, or 0 and what is wrong with it (to follow the file's name).
int32_t LoadIersFile(const char *path, const LeapTable *leaps, Ut1Nodes *nodes, std::string *problem);

// The warning of a run whose UT1 is taken as UTC somewhere: without a file (path NULL), or
// outside its days.
std::string Ut1NotAppliedWarning(const char *path, const Ut1Nodes *nodes);

#endif

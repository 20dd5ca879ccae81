// zorvik-cal YEAR --sheet FILE: the year on one page, as PDF, SVG or PNG.
#ifndef ZORVIK_CAL_PROGRAM_SHEET_COMMAND_H
#define ZORVIK_CAL_PROGRAM_SHEET_COMMAND_H

#include <stdint.h>

#include "zorvik-cal/program/options.h"
#include "zorvik-cal/reading/context.h"

// context reads the --mark dates.  The exit status: 0, ExitBadInput when the file cannot be
// written, ExitUsage for a usage error; each failure with one message on standard error.
int32_t WriteSheet(const CalOptions &options, const InputContext *context);

#endif

// All of zorvik-cal but the process: main runs it once, the command-line fuzzer again and again.
#ifndef ZORVIK_CAL_PROGRAM_RUN_H
#define ZORVIK_CAL_PROGRAM_RUN_H

#include <stdio.h>

// Runs zorvik-cal with these arguments, reading "-" inputs from input and writing grids and
// conversions to output (messages go to stderr; --help and --version to stdout; a sheet to its
// file); the exit status.
int RunZorvikCal(int argc, char **argv, FILE *input, FILE *output);

#endif

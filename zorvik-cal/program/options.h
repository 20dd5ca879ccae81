// The command line of zorvik-cal.
#ifndef ZORVIK_CAL_PROGRAM_OPTIONS_H
#define ZORVIK_CAL_PROGRAM_OPTIONS_H

#include <stdint.h>
#include <string>
#include <vector>

struct CalOptions {
    std::vector<std::string> inputs;
    int32_t json;
    int32_t hasFormat;
    std::string format;
    int32_t hasParse;
    std::string parse;       // --parse: the template every input is read through
    std::string color;       // auto, always, never
    std::string near;        // empty: today
    int32_t threeMonths;
    std::string leapList;    // empty: the system's list
    std::string scale;       // UTC, TAI, TT, GPST, GST, BDT, GLONASST, TDB, TCG, TCB, UT1
    std::string step;        // of ranges: N and a unit, s m h d w
    std::string iers;        // an IERS Earth orientation file for UT1-UTC; empty: none
    int32_t hasLongitude;
    double eastLongitude;    // degrees, of the local sidereal times
    int32_t cover;           // ranges give the starts of the files of length step that overlap them
    // The year on one page: zorvik-cal YEAR --sheet FILE.
    int32_t hasSheet;
    std::string sheet;       // a file, or - for standard output
    std::string sheetFormat; // pdf, svg, png; empty: from the file's ending
    std::string paper;       // a4, letter
    int32_t landscape;
    int32_t hasDpi;
    int32_t dpi;
    std::vector<std::string> marks;
};

enum { ExitBadInput = 1, ExitUsage = 2 };

// 1 to go on, or 0 with the exit status once help, the version or a usage error is printed.
int32_t ParseOptions(int argc, char **argv, CalOptions *options, int *exitStatus);

#endif

// The conventions' names.
#include "zorvik-cal/record/file_facts.h"

#include <stddef.h>

const char *ConventionKey(FileConvention convention)
{
    // Indexed by FileConvention in the enum's order; FileNone gives NULL.
    static const char *const keys[] = {NULL, "rinex-short", "rinex-long", "igs-long", "igs-short"};
    return keys[convention];
}

const char *ConventionTitle(FileConvention convention)
{
    // FileNone gives an empty title rather than NULL.
    static const char *const titles[] = {"", "RINEX short name", "RINEX long name", "IGS product name",
                                         "IGS short product name"};
    return titles[convention];
}

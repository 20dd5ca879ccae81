// What the name of a GNSS file says beside the instant its file starts: which convention it
// follows, its station, period and sampling as written, and its content, format and compression.
// Every other input says none of it.  --parse fills the station, period and sampling it reads.
#ifndef ZORVIK_CAL_RECORD_FILE_FACTS_H
#define ZORVIK_CAL_RECORD_FILE_FACTS_H

#include <stdint.h>

enum FileConvention { FileNone, FileRinexShort, FileRinexLong, FileIgsLong, FileIgsShort };

// The texts as written, empty where the name has none.
struct FileFacts {
    FileConvention convention = FileNone;
    char station[10] = "";        // 4 or 9 characters
    char period[4] = "";          // 15M
    char sampling[4] = "";        // 30S
    char content[4] = "";         // MO, ORB, o
    char format[8] = "";          // rnx, crx, SP3, clk_30s
    char compression[4] = "";     // Z, gz, bz2, zip
    int64_t periodMicros = -1;    // of clock labels, -1 where none is known
    int64_t samplingMicros = -1;
};

// "rinex-short", "rinex-long", "igs-long", "igs-short" (JSON's names), NULL for FileNone.
const char *ConventionKey(FileConvention convention);
// "RINEX short name" ..., as messages and the labelled block name them.
const char *ConventionTitle(FileConvention convention);

// Says nothing of a file again, field by field: copying a FileFacts() over it would go through
// memory for every input.
inline void ClearFileFacts(FileFacts *facts)
{
    facts->convention = FileNone;
    facts->station[0] = facts->period[0] = facts->sampling[0] = 0;
    facts->content[0] = facts->format[0] = facts->compression[0] = 0;
    facts->periodMicros = facts->samplingMicros = -1;
}

// 1 when the input said anything of a file.
inline int32_t HasFileFacts(const FileFacts *facts)
{
    return facts->convention != FileNone || facts->station[0] || facts->period[0] || facts->sampling[0];
}

#endif

// Reading the --iers file.
#include "zorvik-cal/program/iers_file.h"

#include <stdio.h>

#include "calendar/civil.h"
#include "calendar/iers_files.h"
#include "calendar/time_scales.h"

// The whole C04 series from 1962 is about 5 MB.
enum { MaxIersSize = 64 << 20 };

static const char *FaultText(IersFault fault)
{
    // Gives the message that follows "line N: " in LoadIersFile's problem; IersGood falls through
    // to an empty text, though LoadIersFile calls this only for a fault.
    switch (fault) {
    case IersNotALine: return "not a line of the IERS's C04 series or of finals2000A.all / finals.all";
    case IersDateNotMjd: return "its date and its MJD are different days";
    case IersNotNextDay: return "not the day after the line before";
    case IersNotSeconds: return "UT1-UTC of a second or more: not in seconds";
    case IersNoValues: return "no day with UT1-UTC: not the IERS's C04 series or finals2000A.all / finals.all";
    case IersGood: break;
    }
    return "";
}

int32_t LoadIersFile(const char *path, const LeapTable *leaps, Ut1Nodes *nodes, std::string *problem)
{
    FILE *file = fopen(path, "rb");
    if (!file) {
        *problem = "cannot be opened";
        return 0;
    }
    std::string text;
    char buffer[1 << 16];
    size_t got;
    // The size is checked only after a chunk is appended, so reading stops at the first chunk that
    // takes text past MaxIersSize; an oversized file is held to at most 64 KiB beyond the limit
    // before the check below rejects it.
    while ((got = fread(buffer, 1, sizeof buffer, file)) > 0 && text.size() <= MaxIersSize)
        text.append(buffer, got);
    // Taken before fclose, after which the stream can no longer be asked.
    int32_t readError = ferror(file);
    fclose(file);
    if (readError) {
        *problem = "cannot be read";
        return 0;
    }
    if (text.size() > MaxIersSize) {
        *problem = "is larger than 64 MiB";
        return 0;
    }
    Ut1Table table;
    int32_t line;
    IersFault fault = ParseIersFile(text.data(), text.size(), &table, &line);
    if (fault != IersGood) {
        *problem = "line " + std::to_string(line) + ": " + FaultText(fault);
        return 0;
    }
    // An empty taiCounts here means the nodes hold no usable day; rejecting it keeps front() and
    // back() in Ut1NotAppliedWarning from reading an empty vector.
    PrepareUt1Nodes(&table, leaps, nodes);
    if (nodes->taiCounts.empty()) {
        *problem = "has no day from 1972 on, when TAI-UTC begins";
        return 0;
    }
    return 1;
}

static std::string DateOfTaiCount(int64_t taiCount)
{
    // FloorDiv sends counts before the Unix epoch to the earlier day: -1 µs gives day -1, where
    // truncating division would give day 0.
    CivilDate date = CivilOfMjd((int32_t)(UnixEpochMjd + FloorDiv(taiCount, MicrosPerDay)));
    char text[16];
    snprintf(text, sizeof text, "%04d-%02d-%02d", (int)date.year, (int)date.month, (int)date.day);
    return text;
}

std::string Ut1NotAppliedWarning(const char *path, const Ut1Nodes *nodes)
{
    // With no path, nodes is not read.
    if (!path)
        return "zorvik-cal: warning: UT1-UTC (up to 0.9 s) is not applied: UT1 is taken as UTC (give --iers FILE)";
    return std::string("zorvik-cal: warning: UT1-UTC (up to 0.9 s) is not applied outside the days of ") + path +
           " (" + DateOfTaiCount(nodes->taiCounts.front()) + " to " + DateOfTaiCount(nodes->taiCounts.back()) +
           "): UT1 is taken as UTC there";
}

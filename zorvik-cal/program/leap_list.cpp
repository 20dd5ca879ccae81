// The leap-second table in use, loaded once per run.
#include "zorvik-cal/program/leap_list.h"

#include <stdio.h>
#include <string>

#include "calendar/civil.h"

enum { MaxListSize = 1 << 20 };

static const char *listPath;
static int64_t runUnix;
static int32_t tableLoaded;
static LeapTable tableInUse;
static std::string tableSource;

void ChooseLeapList(const char *path, int64_t nowUnix)
{
    listPath = path;
    runUnix = nowUnix;
    tableLoaded = 0;
}

// 1 and the file's table, or 0 and why not.
static int32_t ReadListFile(const char *path, LeapTable *table, std::string *reason)
{
    FILE *file = fopen(path, "rb");
    if (!file) {
        *reason = "cannot be opened";
        return 0;
    }
    // One byte more than a list may have tells a longer file, which cut short could still parse.
    std::string text(MaxListSize + 1, '\0');
    size_t length = fread(&text[0], 1, text.size(), file);
    int32_t readError = ferror(file);
    fclose(file);
    if (readError) {
        *reason = "cannot be read";
        return 0;
    }
    if (length > MaxListSize) {
        *reason = "is larger than 1 MiB";
        return 0;
    }
    int32_t badLine = ParseLeapSecondList(text.data(), length, table);
    if (badLine != 0) {
        *reason = "is not a leap-second list (line " + std::to_string(badLine) + ")";
        return 0;
    }
    return 1;
}

const LeapTable *LeapTableInUse(void)
{
    if (tableLoaded)
        return &tableInUse;
    tableLoaded = 1;
    std::string reason;
    if (listPath && ReadListFile(listPath, &tableInUse, &reason)) {
        tableSource = std::string("the leap-second list ") + listPath;
    } else {
        if (listPath)
            fprintf(stderr, "zorvik-cal: warning: the leap-second list %s %s; using the table built in\n",
                    listPath, reason.c_str());
        LoadBuiltInLeapTable(&tableInUse);
        tableSource = "the built-in leap-second table";
    }
    if (LeapListStatus().expired) {
        CivilDate expiry = CivilOfMjd(MjdOfUnixSeconds(tableInUse.expiresUnix));
        fprintf(stderr,
                "zorvik-cal: warning: %s expired on %04d-%02d-%02d; GPS-UTC is the last one known and "
                "misses any leap second announced since (update tzdata or give --leap-seconds FILE)\n",
                tableSource.c_str(), (int)expiry.year, (int)expiry.month, (int)expiry.day);
    }
    return &tableInUse;
}

LeapListState LeapListStatus(void)
{
    LeapListState state;
    state.expiresUnix = tableInUse.expiresUnix;
    state.expired = runUnix >= tableInUse.expiresUnix;
    return state;
}

// The leap-second table in use, loaded once per run.
#include "zorvik-cal/program/leap_list.h"

#include <errno.h>
#include <stdio.h>
#include <string.h>
#include <string>

#include "calendar/civil.h"
#include "calendar/leap_list_text.h"

enum { MaxListSize = 1 << 20 };

// The list's file: read at once when named on the command line, else on the first need.
struct ListFile {
    const char *path;      // NULL: none, the table built in
    int32_t read;          // 1 once text or problem holds what reading it gave
    std::string text;      // the whole file
    std::string problem;   // why the file gives no list: " cannot be opened: ...", " is larger than 1 MiB"
};

static ListFile list;
static int64_t runUnix;
static int32_t tableLoaded;
static LeapTable tableInUse;
static std::string tableSource;

// 1 and the file's text, or 0 and why it cannot be read; a list larger than a list may be is
// read (1) with its problem.
static int32_t ReadListFile(ListFile *file)
{
    file->read = 1;
    file->text.clear();
    file->problem.clear();
    FILE *stream = fopen(file->path, "rb");
    if (!stream) {
        file->problem = std::string(" cannot be opened: ") + strerror(errno);
        return 0;
    }
    // One byte more than a list may have tells a longer file, which cut short could still parse.
    file->text.resize(MaxListSize + 1);
    size_t length = fread(&file->text[0], 1, file->text.size(), stream);
    int error = ferror(stream) ? errno : 0;
    fclose(stream);
    file->text.resize(length);
    if (error != 0) {
        file->problem = std::string(" cannot be read: ") + strerror(error);
        return 0;
    }
    if (length > MaxListSize)
        file->problem = " is larger than 1 MiB";
    // A list saved by Windows Notepad starts with a UTF-8 byte-order mark, which is no part of its
    // first line.
    if (file->text.compare(0, 3, "\xEF\xBB\xBF") == 0)
        file->text.erase(0, 3);
    return 1;
}

static void Choose(const char *path, int64_t nowUnix)
{
    list.path = path;
    list.read = 0;
    runUnix = nowUnix;
    tableLoaded = 0;
}

void ChooseLeapList(const char *path, int64_t nowUnix)
{
    Choose(path, nowUnix);
}

int32_t ChooseGivenLeapList(const char *path, int64_t nowUnix, std::string *problem)
{
    Choose(path, nowUnix);
    if (ReadListFile(&list))
        return 1;
    *problem = list.problem.substr(1);
    return 0;
}

// 1 and the list's table, or 0 and what is wrong with the file or the list.
static int32_t TakeList(LeapTable *table, std::string *problem)
{
    if (!list.read)
        ReadListFile(&list);
    if (!list.problem.empty()) {
        *problem = list.problem;
        return 0;
    }
    LeapListFault fault;
    if (ReadLeapSecondList(list.text.data(), list.text.size(), table, &fault))
        return 1;
    char text[256];
    DescribeLeapListFault(&fault, text, sizeof text);
    *problem = std::string(": ") + text;
    return 0;
}

const LeapTable *LeapTableInUse(void)
{
    if (tableLoaded)
        return &tableInUse;
    tableLoaded = 1;
    std::string problem;
    if (list.path && TakeList(&tableInUse, &problem)) {
        tableSource = std::string("the leap-second list ") + list.path;
    } else {
        if (list.path)
            fprintf(stderr, "zorvik-cal: warning: the leap-second list %s%s; using the table built in\n", list.path,
                    problem.c_str());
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

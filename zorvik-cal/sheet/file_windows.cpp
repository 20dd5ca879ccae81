// Whole files on Windows: written to a new file beside the name, flushed, then moved over the
// name in one step, so that a failure never leaves a half-written file behind.
#include "zorvik-cal/sheet/file.h"

#include <errno.h>
#include <fcntl.h>
#include <io.h>
#include <stdio.h>
#include <string.h>
#include <windows.h>

#include <algorithm>

// The system's words for an error, without the full stop and line break they end in.
static std::string SystemMessage(DWORD error)
{
    char text[256];
    DWORD n = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, NULL, error, 0, text,
                             sizeof text, NULL);
    while (n > 0 && (text[n - 1] == '\r' || text[n - 1] == '\n' || text[n - 1] == '.' || text[n - 1] == ' '))
        n--;
    return n > 0 ? std::string(text, n) : "error " + std::to_string(error);
}

static int32_t Fail(const std::string &path, DWORD error, std::string *message)
{
    *message = "cannot write " + path + ": " + SystemMessage(error);
    return 0;
}

// A new file beside path that no other run picks: its name carries the process and a count.
static HANDLE CreateBeside(const std::string &path, std::string *temporary)
{
    HANDLE file = INVALID_HANDLE_VALUE;
    for (int32_t attempt = 0; attempt < 100 && file == INVALID_HANDLE_VALUE; attempt++) {
        *temporary = path + "." + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(attempt) + ".tmp";
        file = CreateFileA(temporary->c_str(), GENERIC_WRITE, 0, NULL, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, NULL);
        if (file == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS)
            break;
    }
    return file;
}

static int32_t WriteAll(HANDLE file, const std::string &bytes)
{
    for (size_t done = 0; done < bytes.size();) {
        DWORD chunk = (DWORD)std::min<size_t>(bytes.size() - done, 1 << 20), written = 0;
        if (!WriteFile(file, bytes.data() + done, chunk, &written, NULL) || written == 0)
            return 0;
        done += written;
    }
    return 1;
}

int32_t WriteWholeFile(const std::string &path, const std::string &bytes, std::string *message)
{
    std::string temporary;
    HANDLE file = CreateBeside(path, &temporary);
    if (file == INVALID_HANDLE_VALUE)
        return Fail(path, GetLastError(), message);
    int32_t written = WriteAll(file, bytes) && FlushFileBuffers(file);
    DWORD error = GetLastError();
    CloseHandle(file);
    if (written && !MoveFileExA(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        written = 0;
        error = GetLastError();
    }
    if (!written) {
        DeleteFileA(temporary.c_str());
        return Fail(path, error, message);
    }
    return 1;
}

// The bytes as they are: standard output turned to binary, with no CR put before each LF.
int32_t WriteToStandardOutput(const std::string &bytes, std::string *message)
{
    fflush(stdout);
    _setmode(_fileno(stdout), _O_BINARY);
    if (fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() || fflush(stdout) != 0) {
        *message = std::string("cannot write standard output: ") + strerror(errno);
        return 0;
    }
    return 1;
}

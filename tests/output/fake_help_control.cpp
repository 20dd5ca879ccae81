// A stand-in for the HTML Help control library. It logs its own loading, with its path, and
// every call of its entry, with the arguments.
#include "tests/output/help_log.h"

// What the entry returns, so that the caller's passing it on can be seen.
enum { FakeHelpResult = 0x2A17 };

extern "C" DWORD_PTR WINAPI FakeHtmlHelp(HWND window, const char *file, UINT command, DWORD_PTR data)
{
    AppendToHelpLog("call window=%p file=%s command=%u data=%llu", (void *)window,
                    file ? file : "(null)", command, (unsigned long long)data);
    // The file that the viewer would open: a bare name is looked for in the current folder.
    // Logged only when asked for, since most cases compare the log line by line.
    if (file && GetEnvironmentVariableA("ZORVIK_HELP_LOG_FILE", NULL, 0) > 0) {
        char fullPath[MAX_PATH] = "";
        GetFullPathNameA(file, sizeof fullPath, fullPath, NULL);
        AppendToHelpLog("opens %s (%s)", fullPath,
                        GetFileAttributesA(fullPath) == INVALID_FILE_ATTRIBUTES ? "missing" : "present");
    }
    return FakeHelpResult;
}

extern "C" void FakeUnrelated(void)
{
}

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH) {
        char path[MAX_PATH] = "";
        GetModuleFileNameA(instance, path, sizeof path);
        AppendToHelpLog("load %s", path);
    }
    return TRUE;
}

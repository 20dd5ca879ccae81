// A soak of the real zorvik.exe: many cycles of what a user does to a window left open, each
// checked on the window, while the process's resident memory, GDI objects and windows are
// watched for growth after the first hundred cycles.
//   soak ZORVIK-EXE FAKE-HELP-LIBRARY CYCLES
// GetGuiResources is a stub in Wine: the GDI objects are counted inside the program by the hook
// of probes.dll, and the windows (the USER objects that the program makes) from outside.
// Exit code 0 when every cycle showed the right view, nothing grew, and the program ended with 0
// on Alt+X.
#include <windows.h>
#include <psapi.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <algorithm>
#include <string>
#include <vector>

#include "calendar/day_numbers.h"
#include "resources/resource.h"
#include "tests/support/help_registration.h"
#include "tests/support/program_window.h"
#include "tests/window/probes.h"

namespace {

// A bound on every wait, far above what any step of a cycle takes.
const DWORD WaitLimit = 30000;
// Growth is measured from these cycles on, once caches and the clipboard have settled.
const int SettledCycle = 100;
const int SampleCycles = 10;
const long long ResidentAllowanceKiB = 1024;

const char *const monthNames[] = {"January", "February", "March", "April", "May", "June", "July",
                                  "August", "September", "October", "November", "December"};

struct Month {
    int month;
    int year;
};

struct Sample {
    long long residentBytes;
    long gdiObjects;
    int windows;
};

PROCESS_INFORMATION zorvik;
HWND zorvikWindow;
HWND frontWindow;
std::string failure;

// The hook answers between two messages of the program, so never halfway through a change of
// view or while a drawing holds a device context. It is set for the one question only and
// removes itself on it: a hook that stays costs the program a slow call into it for every
// message that it sends, and would make each step of the soak many times slower.
LONG_PTR AskInside(const char *request, const char *answer)
{
    // Once the program answers this, it has done with what it was doing, and the hook is not
    // called for the messages of a whole step.
    DWORD_PTR result;
    SendMessageTimeoutA(zorvikWindow, WM_NULL, 0, 0, SMTO_NORMAL, WaitLimit, &result);
    HHOOK hook = SetWindowsHookExA(WH_CALLWNDPROC, AnswerSoakHook, GetModuleHandleA("probes.dll"),
                                   GetWindowThreadProcessId(zorvikWindow, NULL));
    if (!hook)
        return -1;
    RemovePropA(zorvikWindow, answer);
    if (!SendMessageTimeoutA(zorvikWindow, RegisterWindowMessageA(request), (WPARAM)hook, 0,
                             SMTO_NORMAL, WaitLimit, &result))
        UnhookWindowsHookEx(hook);
    return (LONG_PTR)GetPropA(zorvikWindow, answer);
}

Month MonthsFromToday(int steps)
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    int index = now.wYear * 12 + (now.wMonth - 1) + steps;
    return Month{index % 12 + 1, index / 12};
}

int TodayDay(void)
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    return now.wDay;
}

std::string Text(HWND window)
{
    char text[64] = "";
    GetWindowTextA(window, text, sizeof text);
    return text;
}

std::string LabelOf(Month month)
{
    return std::string(monthNames[month.month - 1]) + "  " + std::to_string(month.year);
}

// The cell that holds today's mark in this month, or 0 when the month is not today's.
int MarkedCellOf(Month month, bool today)
{
    if (!today)
        return 0;
    MonthLayout layout = ComputeMonthLayout(month.month, month.year);
    return IDC_CELL_FIRST - 1 + layout.firstWeekday + TodayDay();
}

bool MarkIsOn(int markedCell)
{
    return AskInside(MarkRequest, MarkProperty) == markedCell;
}

// The month label shows the month, and today's day number is selected exactly when it is
// today's month.
bool ViewIs(int steps)
{
    Month month = MonthsFromToday(steps);
    return Text(GetDlgItem(zorvikWindow, IDC_MONTH_YEAR)) == LabelOf(month) &&
           MarkIsOn(MarkedCellOf(month, steps == 0));
}

void HandleOwnMessages(void)
{
    MSG message;
    while (PeekMessageA(&message, NULL, 0, 0, PM_REMOVE))
        DispatchMessageA(&message);
}

template <typename Condition>
bool WaitFor(const char *what, Condition condition)
{
    DWORD start = GetTickCount();
    while (!condition()) {
        if (GetTickCount() - start > WaitLimit) {
            failure = what;
            return false;
        }
        HandleOwnMessages();
        MsgWaitForMultipleObjects(0, NULL, FALSE, 2, QS_ALLINPUT);
    }
    return true;
}

void PostKey(WORD key)
{
    UINT scan = MapVirtualKeyA(key, MAPVK_VK_TO_VSC);
    PostMessageA(zorvikWindow, WM_KEYDOWN, key, 1 | (scan << 16));
    PostMessageA(zorvikWindow, WM_KEYUP, key, 1 | (scan << 16) | 0xC0000000u);
}

void SendCommand(int id)
{
    SendMessageA(zorvikWindow, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                 (LPARAM)GetDlgItem(zorvikWindow, id));
}

bool Step(WORD key, int steps)
{
    PostKey(key);
    return WaitFor(key == VK_UP ? "Up: the next month" : "Down: the month before",
                   [&] { return ViewIs(steps); });
}

bool Today(void)
{
    SendCommand(IDC_TODAY);
    return WaitFor("Today: today's month with its mark", [] { return ViewIs(0); });
}

// Another window in front takes the view back to today's month; stepped away meanwhile, the
// view comes back to it when the program is in front again.
bool SwitchAwayAndBack(void)
{
    SetForegroundWindow(frontWindow);
    if (!WaitFor("another window in front", [] {
            return GetForegroundWindow() == frontWindow && ViewIs(0);
        }))
        return false;
    if (!Step(VK_UP, 1))
        return false;
    SetForegroundWindow(zorvikWindow);
    return WaitFor("back in front: today's month", [] {
        return GetForegroundWindow() == zorvikWindow && ViewIs(0);
    });
}

bool Copy(void)
{
    DWORD before = GetClipboardSequenceNumber();
    SendCommand(IDC_COPY);
    return WaitFor("Copy: a new bitmap on the clipboard and the mark back", [&] {
        return GetClipboardSequenceNumber() != before && IsClipboardFormatAvailable(CF_BITMAP) &&
               ViewIs(0);
    });
}

bool MinimiseAndRestore(void)
{
    if (!Step(VK_UP, 1))
        return false;
    PostMessageA(zorvikWindow, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    if (!WaitFor("minimised", [] { return IsIconic(zorvikWindow) != 0; }))
        return false;
    PostMessageA(zorvikWindow, WM_SYSCOMMAND, SC_RESTORE, 0);
    return WaitFor("restored on today's month",
                   [] { return !IsIconic(zorvikWindow) && ViewIs(0); });
}

// The fake help library appends a line for each call of its entry.
struct HelpLog {
    HANDLE file = INVALID_HANDLE_VALUE;
    std::string pending;
    int calls = 0;

    bool Open(const std::string &path)
    {
        file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, NULL,
                           OPEN_ALWAYS, 0, NULL);
        return file != INVALID_HANDLE_VALUE;
    }

    // Counts the calls among the complete lines appended since the last reading.
    void ReadNewLines(void)
    {
        char buffer[4096];
        DWORD got = 0;
        while (ReadFile(file, buffer, sizeof buffer, &got, NULL) && got > 0) {
            pending.append(buffer, got);
            size_t end;
            while ((end = pending.find('\n')) != std::string::npos) {
                calls += pending.rfind("call", 0) == 0;
                pending.erase(0, end + 1);
            }
        }
    }
};

HelpLog helpLog;

bool Help(void)
{
    int before = helpLog.calls;
    PostKey(VK_F1);
    return WaitFor("F1: a call of the help library", [&] {
        helpLog.ReadNewLines();
        return helpLog.calls > before;
    });
}

bool RunCycle(void)
{
    return Step(VK_UP, 1) && Today() && Step(VK_DOWN, -1) && SwitchAwayAndBack() && Copy() &&
           MinimiseAndRestore() && Help();
}

long CountGdiObjects(void)
{
    return (long)AskInside(GdiCountRequest, GdiCountProperty);
}

struct WindowCount {
    DWORD processId;
    int count;
};

BOOL CALLBACK CountChild(HWND, LPARAM lParam)
{
    ((WindowCount *)lParam)->count++;
    return TRUE;
}

BOOL CALLBACK CountTopLevel(HWND window, LPARAM lParam)
{
    WindowCount *windows = (WindowCount *)lParam;
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == windows->processId) {
        windows->count++;
        EnumChildWindows(window, CountChild, lParam);
    }
    return TRUE;
}

// Every window of the process: top-level ones, shown or not, with all their descendants, and
// message-only ones.
int CountWindows(void)
{
    WindowCount windows = {zorvik.dwProcessId, 0};
    EnumWindows(CountTopLevel, (LPARAM)&windows);
    HWND messageOnly = NULL;
    while ((messageOnly = FindWindowExA(HWND_MESSAGE, messageOnly, NULL, NULL)) != NULL)
        CountTopLevel(messageOnly, (LPARAM)&windows);
    return windows.count;
}

Sample TakeSample(void)
{
    PROCESS_MEMORY_COUNTERS memory = {};
    memory.cb = sizeof memory;
    GetProcessMemoryInfo(zorvik.hProcess, &memory, sizeof memory);
    return Sample{(long long)memory.WorkingSetSize, CountGdiObjects(),
                  CountWindows()};
}

void PrintSample(int cycle, const Sample &sample)
{
    printf("cycle %d: resident %lld KiB, GDI objects %ld, windows %d\n", cycle,
           sample.residentBytes / 1024, sample.gdiObjects, sample.windows);
}

// The samples of the given cycles (1-based, inclusive), as the lowest and highest of a field.
template <typename Field>
std::pair<long long, long long> RangeOf(const std::vector<Sample> &samples, int first, int last,
                                        Field field)
{
    long long lowest = field(samples[first - 1]), highest = lowest;
    for (int cycle = first; cycle <= last; cycle++) {
        lowest = std::min(lowest, field(samples[cycle - 1]));
        highest = std::max(highest, field(samples[cycle - 1]));
    }
    return {lowest, highest};
}

// Grown when even the lowest of the last cycles lies more than `allowed` above the highest of
// the settled ones.
template <typename Field>
bool Grew(const std::vector<Sample> &samples, const char *what, long long allowed, Field field)
{
    int cycles = (int)samples.size();
    std::pair<long long, long long> settled =
        RangeOf(samples, SettledCycle + 1, SettledCycle + SampleCycles, field);
    std::pair<long long, long long> last =
        RangeOf(samples, cycles - SampleCycles + 1, cycles, field);
    printf("%s: cycles %d-%d %lld-%lld, last %d cycles %lld-%lld\n", what, SettledCycle + 1,
           SettledCycle + SampleCycles, settled.first, settled.second, SampleCycles, last.first,
           last.second);
    return last.first > settled.second + allowed;
}

LRESULT CALLBACK FrontWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcA(window, message, wParam, lParam);
}

HWND MakeFrontWindow(void)
{
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = FrontWindowProc;
    windowClass.hInstance = GetModuleHandleA(NULL);
    windowClass.lpszClassName = "ZorvikSoakFront";
    windowClass.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
    RegisterClassA(&windowClass);
    HWND window = CreateWindowA("ZorvikSoakFront", "Soak", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 700,
                                500, 200, 120, NULL, NULL, GetModuleHandleA(NULL), NULL);
    HandleOwnMessages();
    return window;
}

void PressAltX(void)
{
    INPUT keys[4] = {};
    const WORD codes[4] = {VK_MENU, 'X', 'X', VK_MENU};
    for (int i = 0; i < 4; i++) {
        keys[i].type = INPUT_KEYBOARD;
        keys[i].ki.wVk = codes[i];
        keys[i].ki.dwFlags = i < 2 ? 0 : KEYEVENTF_KEYUP;
    }
    SendInput(4, keys, sizeof(INPUT));
}

bool EndsWithZeroOnAltX(void)
{
    SetForegroundWindow(zorvikWindow);
    if (!WaitFor("in front for Alt+X", [] { return GetForegroundWindow() == zorvikWindow; }))
        return false;
    PressAltX();
    DWORD exitCode = 999;
    if (WaitForSingleObject(zorvik.hProcess, WaitLimit) == WAIT_OBJECT_0)
        GetExitCodeProcess(zorvik.hProcess, &exitCode);
    printf("exit code on Alt+X: %lu\n", exitCode);
    if (exitCode != 0)
        failure = "Alt+X did not end the program with 0";
    return exitCode == 0;
}

bool StartZorvik(const char *exe, const std::string &logPath)
{
    SetEnvironmentVariableA("ZORVIK_HELP_LOG", logPath.c_str());
    if (!StartProgram(WindowsPath(exe), NULL, NULL, &zorvik)) {
        failure = "cannot start zorvik.exe";
        return false;
    }
    zorvikWindow = WaitForProgramWindow(zorvik.dwProcessId, "#32770", WaitLimit, 20);
    if (!zorvikWindow) {
        failure = "no window of zorvik.exe";
        return false;
    }
    if (CountGdiObjects() <= 0) {
        failure = "no count of GDI objects from inside zorvik.exe";
        return false;
    }
    return true;
}

bool Soak(int cycles)
{
    std::vector<Sample> samples;
    for (int cycle = 1; cycle <= cycles; cycle++) {
        if (!RunCycle()) {
            printf("cycle %d: %s\n", cycle, failure.c_str());
            return false;
        }
        samples.push_back(TakeSample());
        if (cycle == 1 || cycle == SettledCycle || cycle % 1000 == 0 || cycle == cycles)
            PrintSample(cycle, samples.back());
    }
    bool grew = Grew(samples, "GDI objects", 0,
                     [](const Sample &s) { return (long long)s.gdiObjects; });
    grew |= Grew(samples, "windows", 0, [](const Sample &s) { return (long long)s.windows; });
    // Wine's heaps may still take a few pages after the hundredth cycle (seen: once 384 KiB in
    // one step, then flat); a leak of 100 bytes a cycle passes the allowance in 10,000 cycles.
    grew |= Grew(samples, "resident KiB", ResidentAllowanceKiB,
                 [](const Sample &s) { return s.residentBytes / 1024; });
    if (grew)
        failure = "the process grew after the settled cycles";
    return !grew;
}

std::string TempFile(const char *name)
{
    char temp[MAX_PATH] = "";
    GetTempPathA(sizeof temp, temp);
    return std::string(temp) + name + std::to_string(GetCurrentProcessId()) + ".txt";
}

}  // namespace

int main(int argc, char **argv)
{
    setvbuf(stdout, NULL, _IONBF, 0);
    int cycles = argc == 4 ? atoi(argv[3]) : 0;
    if (cycles < SettledCycle + SampleCycles) {
        fprintf(stderr, "usage: soak ZORVIK-EXE FAKE-HELP-LIBRARY CYCLES (at least %d)\n",
                SettledCycle + SampleCycles);
        return 2;
    }
    SavedKey savedKey;
    savedKey.Save();
    std::string helpLogPath = TempFile("zorvik-soak-help-");
    DeleteFileA(helpLogPath.c_str());
    bool passed = RegisterHelpControl(WindowsPath(argv[2]).c_str()) != FALSE;
    if (!passed)
        failure = "cannot register the fake help library";
    frontWindow = MakeFrontWindow();
    passed = passed && helpLog.Open(helpLogPath) && StartZorvik(argv[1], helpLogPath) &&
             Soak(cycles) && EndsWithZeroOnAltX();
    EndProgram(&zorvik);
    savedKey.Restore();
    CloseHandle(helpLog.file);
    DeleteFileA(helpLogPath.c_str());
    printf("soak of %d cycles: %s%s\n", cycles, passed ? "passed" : "FAILED: ",
           passed ? "" : failure.c_str());
    return passed ? 0 : 1;
}

// Watches a running zorvik.exe from outside, for the end-to-end stepping tests.
//   step_watch watch   prints where the Month Up button and the grid are, then a line for every
//                      change of the month label and of the focus, a "pause" line when the
//                      program, having shown a new month, handles its messages while that month
//                      is still shown (a held button then goes on to the pause after the step),
//                      and a "release" line with the month label that was on view when the
//                      release of the mouse over Month Up reached the program, as the hook of
//                      probes.dll saw it from inside.
//   step_watch keys    prints where the grid and the Today button are, then a line for every
//                      change of the focus and a "hold" line for every hold of a stepping key,
//                      as the hook of probes.dll recorded it inside the program (probes.h).
//   step_watch close   asks the program to close, as its Close button does.
// Every line starts with the kind and the milliseconds since the watch began.
#include <windows.h>
#include <stdio.h>
#include <string.h>

#include "resources/resource.h"
#include "tests/window/probes.h"

namespace {

enum { FindTimeout = 30000, WatchTime = 60000, PumpWait = 5000, TextSize = 64 };
// Holding keys takes longer than one press of the mouse; the line of a hold is looked for
// this often, which is all the watching of keys costs the program.
enum { KeysWatchTime = 120000, KeysPoll = 20, RecordSize = 256 };

LARGE_INTEGER started, frequency;

long Milliseconds(void)
{
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return (long)((now.QuadPart - started.QuadPart) * 1000 / frequency.QuadPart);
}

HWND FindZorvik(void)
{
    for (long waited = 0; waited < FindTimeout; waited += 50) {
        HWND window = FindWindowA("#32770", "Zorvik");
        if (window && IsWindowVisible(window))
            return window;
        Sleep(50);
    }
    return NULL;
}

void PrintCentre(const char *name, HWND control)
{
    RECT rect;
    GetWindowRect(control, &rect);
    printf("%s %ld %ld %ld\n", name, Milliseconds(), (rect.left + rect.right) / 2,
           (rect.top + rect.bottom) / 2);
}

int FocusId(HWND window)
{
    GUITHREADINFO info = {};
    info.cbSize = sizeof info;
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, NULL), &info) || !info.hwndFocus)
        return 0;
    return GetDlgCtrlID(info.hwndFocus);
}

// A held button's repeat takes messages sent from outside only in the pump after each step,
// and pauses right after it. So the moment the program takes our message, with the month just
// seen still on view, is the start of the pause after that month's step. If the month changed
// meanwhile, that was the next step's pump, and the watch goes on with the new month.
bool PumpedOnMonth(HWND window, HWND label, const char *shown)
{
    DWORD_PTR result;
    if (!SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_NORMAL, PumpWait, &result))
        return false;
    char text[TextSize] = "";
    GetWindowTextA(label, text, sizeof text);
    return strcmp(text, shown) == 0;
}

int Watch(void)
{
    HWND window = FindZorvik();
    if (!window) {
        printf("error %ld no window\n", Milliseconds());
        return 1;
    }
    HWND label = GetDlgItem(window, IDC_MONTH_YEAR);
    if (!SetWindowsHookExA(WH_GETMESSAGE, RecordReleaseHook, GetModuleHandleA("probes.dll"),
                           GetWindowThreadProcessId(window, NULL))) {
        printf("error %ld no hook\n", Milliseconds());
        return 1;
    }
    PrintCentre("button", GetDlgItem(window, IDC_MONTH_UP));
    PrintCentre("grid", GetDlgItem(window, IDC_CELL_FIRST + 17));
    char shown[TextSize] = "";
    int focus = -1;
    bool newMonth = false;
    bool releaseSeen = false;
    while (IsWindow(window) && Milliseconds() < WatchTime) {
        char text[TextSize] = "";
        GetWindowTextA(label, text, sizeof text);
        if (strcmp(text, shown) != 0) {
            strcpy(shown, text);
            printf("label %ld %s\n", Milliseconds(), shown);
            newMonth = true;
        }
        int nowFocus = FocusId(window);
        if (nowFocus != focus) {
            focus = nowFocus;
            printf("focus %ld %d\n", Milliseconds(), focus);
        }
        ATOM atRelease = (ATOM)(ULONG_PTR)GetPropA(window, ReleaseProperty);
        if (atRelease && !releaseSeen) {
            char month[TextSize] = "";
            GlobalGetAtomNameA(atRelease, month, sizeof month);
            printf("release %ld %s\n", Milliseconds(), month);
            releaseSeen = true;
        }
        if (newMonth) {
            if (PumpedOnMonth(window, label, shown)) {
                printf("pause %ld\n", Milliseconds());
                newMonth = false;
            }
        } else {
            Sleep(1);
        }
    }
    printf("end %ld\n", Milliseconds());
    return 0;
}

int WatchKeys(void)
{
    HWND window = FindZorvik();
    if (!window) {
        printf("error %ld no window\n", Milliseconds());
        return 1;
    }
    if (!SetWindowsHookExA(WH_GETMESSAGE, RecordKeyHoldHook, GetModuleHandleA("probes.dll"),
                           GetWindowThreadProcessId(window, NULL))) {
        printf("error %ld no hook\n", Milliseconds());
        return 1;
    }
    PrintCentre("grid", GetDlgItem(window, IDC_CELL_FIRST + 17));
    PrintCentre("today", GetDlgItem(window, IDC_TODAY));
    int focus = -1;
    ATOM shownHold = 0;
    while (IsWindow(window) && Milliseconds() < KeysWatchTime) {
        int nowFocus = FocusId(window);
        if (nowFocus != focus) {
            focus = nowFocus;
            printf("focus %ld %d\n", Milliseconds(), focus);
        }
        ATOM hold = (ATOM)(ULONG_PTR)GetPropA(window, KeyHoldProperty);
        if (hold && hold != shownHold) {
            char record[RecordSize] = "";
            GlobalGetAtomNameA(hold, record, sizeof record);
            printf("hold %ld %s\n", Milliseconds(), record);
            shownHold = hold;
        }
        Sleep(KeysPoll);
    }
    printf("end %ld\n", Milliseconds());
    return 0;
}

int Close(void)
{
    HWND window = FindZorvik();
    if (!window)
        return 1;
    PostMessageA(window, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    return 0;
}

}  // namespace

int main(int argc, char **argv)
{
    setvbuf(stdout, NULL, _IONBF, 0);
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&started);
    if (argc == 2 && strcmp(argv[1], "watch") == 0)
        return Watch();
    if (argc == 2 && strcmp(argv[1], "keys") == 0)
        return WatchKeys();
    if (argc == 2 && strcmp(argv[1], "close") == 0)
        return Close();
    fprintf(stderr, "usage: step_watch watch|keys|close\n");
    return 2;
}

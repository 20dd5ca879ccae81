// Benchmark, run by hand under Wine: one step of a held stepping button as the user sees it.
// The real dialog gets a real mouse press on Month Up (SendInput, as a user's press arrives)
// and the program's own repeat runs, with its real pauses, through the program's own message
// processing. Every pause is timed as it begins; the interval between two of them is one pause
// plus one step, so the step as the user sees it is that interval minus the pause the program
// asked for. The hold is released after the given number of steps at the 50 ms pace.
//   wine-run.sh tests/window/step_bench.exe [steps at the 50 ms pace] [holds]
//
// Timing RefreshView calls back to back, without the pauses between them, does not measure
// this: under Wine such steps came out about four times slower than the steps of a real hold
// as another process watching the month label saw them, while the same calls timed with a
// pause between them agreed with that observer.
#include <windows.h>
#include <stdio.h>
#include <stdlib.h>
#include <algorithm>
#include <vector>
#include "resources/resource.h"
#include "tests/support/mouse_input.h"
#include "window/calendar_dialog.h"
#include "window/month_view.h"
#include "window/startup.h"
#include "window/stepping.h"

namespace {

// The paces of a hold: 9 steps, then 20 more, before the 50 ms pace.
enum { SlowSteps = 9, MiddleSteps = 20, SettleTimeout = 60000 };

struct PauseTaken {
    LARGE_INTEGER begun;
    DWORD asked;
    double slept;
};

std::vector<PauseTaken> pausesTaken;
size_t pausesWanted;
POINT buttonCentre;

double Milliseconds(LARGE_INTEGER from, LARGE_INTEGER to)
{
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return 1000.0 * (double)(to.QuadPart - from.QuadPart) / (double)frequency.QuadPart;
}

// The program's pause, timed; the mouse comes up in the last one wanted.
void TimedPause(DWORD milliseconds)
{
    PauseTaken pause;
    QueryPerformanceCounter(&pause.begun);
    pause.asked = milliseconds;
    if (pausesTaken.size() + 1 == pausesWanted)
        SendMouse(MOUSEEVENTF_LEFTUP, buttonCentre);
    Sleep(milliseconds);
    LARGE_INTEGER woken;
    QueryPerformanceCounter(&woken);
    pause.slept = Milliseconds(pause.begun, woken);
    pausesTaken.push_back(pause);
}

// The message processing of the program's loop, until the condition holds.
template <typename Condition> bool ProcessUntil(Condition condition)
{
    DWORD start = GetTickCount();
    while (!condition()) {
        if (GetTickCount() - start > SettleTimeout)
            return false;
        MSG message;
        if (!PeekMessageA(&message, NULL, 0, 0, PM_REMOVE)) {
            MsgWaitForMultipleObjects(0, NULL, FALSE, 10, QS_ALLINPUT);
            continue;
        }
        if (TranslateShortcut(&message) || IsDialogMessageA(mainWindow, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return true;
}

bool HoldIsOver(void)
{
    return GetAsyncKeyState(VK_LBUTTON) >= 0 && GetCapture() == NULL &&
           repeatState.repeatActive == 0 && repeatState.releasePending == 0;
}

struct Series {
    const char *name;
    std::vector<double> values;
};

void Report(Series *series)
{
    std::vector<double> &values = series->values;
    if (values.empty())
        return;
    std::sort(values.begin(), values.end());
    size_t n = values.size();
    printf("  %-22s n %3u  median %6.2f ms  quartiles %6.2f %6.2f ms  min %6.2f  max %6.2f ms\n",
           series->name, (unsigned)n, values[n / 2], values[n / 4], values[3 * n / 4],
           values.front(), values.back());
}

}  // namespace

int main(int argc, char **argv)
{
    int fastSteps = argc > 1 ? atoi(argv[1]) : 70;
    int holds = argc > 2 ? atoi(argv[2]) : 3;
    if (fastSteps < 1)
        fastSteps = 1;
    if (holds < 1)
        holds = 1;
    HINSTANCE instance = GetModuleHandleA(NULL);
    windowIcon = LoadIconA(instance, "ZorvikIcon");
    mainWindow = CreateDialogParamA(instance, "ZorvikBox", NULL, CalendarDlgProc, 0);
    shortcutTable = LoadAcceleratorsA(instance, "ZorvikAccel");
    if (!mainWindow || !shortcutTable) {
        fprintf(stderr, "step_bench: the window could not be made\n");
        return 1;
    }
    UpdateWindow(mainWindow);
    // A press on an inactive window would first bring the view back to today's month.
    SetForegroundWindow(mainWindow);
    if (!ProcessUntil([] { return GetActiveWindow() == mainWindow; })) {
        fprintf(stderr, "step_bench: the window never became active\n");
        return 1;
    }
    RECT button;
    GetWindowRect(GetDlgItem(mainWindow, IDC_MONTH_UP), &button);
    buttonCentre.x = (button.left + button.right) / 2;
    buttonCentre.y = (button.top + button.bottom) / 2;
    repeatPause = TimedPause;

    Series all = {"every pace", {}};
    Series paces[] = {{"200 ms pace", {}}, {"100 ms pace", {}}, {"50 ms pace", {}}};
    Series sleeps = {"pause overrun", {}};
    for (int hold = 0; hold < holds; hold++) {
        pausesTaken.clear();
        pausesWanted = SlowSteps + MiddleSteps + fastSteps;
        SendMouse(MOUSEEVENTF_LEFTDOWN, buttonCentre);
        if (!ProcessUntil(HoldIsOver) || pausesTaken.size() != pausesWanted) {
            fprintf(stderr, "step_bench: the hold did not end after %u pauses (%u seen)\n",
                    (unsigned)pausesWanted, (unsigned)pausesTaken.size());
            return 1;
        }
        for (size_t i = 1; i < pausesTaken.size(); i++) {
            const PauseTaken &before = pausesTaken[i - 1];
            double step = Milliseconds(before.begun, pausesTaken[i].begun) - before.asked;
            all.values.push_back(step);
            paces[before.asked == 200 ? 0 : before.asked == 100 ? 1 : 2].values.push_back(step);
            sleeps.values.push_back(before.slept - before.asked);
        }
    }
    printf("%d holds of Month Up, %d steps each: the interval between two repeated steps minus "
           "the pause asked for\n",
           holds, (int)pausesWanted);
    Report(&all);
    for (Series &pace : paces)
        Report(&pace);
    Report(&sleeps);
    DestroyWindow(mainWindow);
    return 0;
}

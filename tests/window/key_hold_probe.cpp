// What a held stepping key did to the view, recorded inside zorvik.exe by a hook of probes.dll,
// so that the verdict rests on what the program did and when, not on when an observer outside
// happened to look. The hook runs whenever the program looks at its queue, which it does
// between any two steps, and costs the program little more than a look at the month label.
#include "tests/window/probes.h"

#include <stdio.h>
#include <string.h>
#include "resources/resource.h"

namespace {

// lParam of a key-down: bit 30 set for a repeat of a key that was down already.
const LPARAM WasDownBit = 1 << 30;
enum { LabelSize = 32, MonthsShown = 200 * 12 };

const char *const monthNames[12] = {"January", "February", "March", "April", "May", "June",
                                    "July", "August", "September", "October", "November",
                                    "December"};

enum HoldPhase { Idle, Held, Released };

struct KeyHold {
    HoldPhase phase;
    WPARAM key;
    HWND window;
    DWORD firstRepeatAt;   // when the first repeat was taken, 0 before
    DWORD releasedAt;      // when the release reached the program
    DWORD upTime;          // the release's own time stamp, when the key came up
    DWORD lastStepEnd;     // when the program first looked at its queue after the last step
    LONG downsHeld;        // key-downs taken before the release reached the program
    char labelAtPress[LabelSize];
    char labelAtRelease[LabelSize];
    char label[LabelSize];  // as the program last looked at its queue
};

KeyHold hold;
LONG holdCount;

bool IsSteppingKey(WPARAM key)
{
    return key == VK_UP || key == VK_DOWN || key == VK_PRIOR || key == VK_NEXT;
}

// "March  2024" as a count of months; -1 for anything else.
LONG MonthIndex(const char *label)
{
    char name[LabelSize];
    int year;
    if (sscanf(label, "%31s %d", name, &year) != 2)
        return -1;
    for (LONG month = 0; month < 12; month++) {
        if (strcmp(name, monthNames[month]) == 0)
            return year * 12 + month;
    }
    return -1;
}

// The steps of the held key from one label to another, around the wrap of the years shown.
LONG StepsBetween(const char *from, const char *to)
{
    LONG start = MonthIndex(from), end = MonthIndex(to);
    if (start < 0 || end < 0)
        return -1;
    bool forward = hold.key == VK_UP || hold.key == VK_PRIOR;
    LONG months = ((forward ? end - start : start - end) % MonthsShown + MonthsShown) % MonthsShown;
    return hold.key == VK_PRIOR || hold.key == VK_NEXT ? months / 12 : months;
}

void ReadLabel(char *label)
{
    label[0] = '\0';
    GetWindowTextA(GetDlgItem(hold.window, IDC_MONTH_YEAR), label, LabelSize);
}

void StartHold(const MSG *press, DWORD now)
{
    hold = KeyHold{};
    hold.phase = Held;
    hold.key = press->wParam;
    hold.window = GetAncestor(press->hwnd, GA_ROOT);
    hold.downsHeld = 1;
    hold.lastStepEnd = now;
    ReadLabel(hold.labelAtPress);
    strcpy(hold.label, hold.labelAtPress);
}

// The record goes on the window as the global atom of KeyHoldProperty.
void Publish(void)
{
    char record[200];
    snprintf(record, sizeof record,
             "hold %ld key %u downs %ld held %ld after %ld repeating %ld lastAfterRelease %ld "
             "lastAfterUp %ld",
             ++holdCount, (unsigned)hold.key, hold.downsHeld,
             StepsBetween(hold.labelAtPress, hold.labelAtRelease),
             StepsBetween(hold.labelAtRelease, hold.label),
             hold.firstRepeatAt ? (long)(hold.releasedAt - hold.firstRepeatAt) : 0L,
             (long)(hold.lastStepEnd - hold.releasedAt), (long)(hold.lastStepEnd - hold.upTime));
    ATOM old = (ATOM)(ULONG_PTR)GetPropA(hold.window, KeyHoldProperty);
    SetPropA(hold.window, KeyHoldProperty, (HANDLE)(ULONG_PTR)GlobalAddAtomA(record));
    if (old)
        GlobalDeleteAtom(old);
    hold.phase = Idle;
}

void NoteMessage(const MSG *message, bool taken, DWORD now)
{
    bool isDown = message->message == WM_KEYDOWN;
    if (hold.phase == Idle) {
        if (taken && isDown && IsSteppingKey(message->wParam) && !(message->lParam & WasDownBit))
            StartHold(message, now);
        return;
    }
    char label[LabelSize];
    ReadLabel(label);
    if (strcmp(label, hold.label) != 0) {
        strcpy(hold.label, label);
        hold.lastStepEnd = now;
    }
    bool ofKey = message->wParam == hold.key;
    if (message->message == WM_KEYUP && ofKey && !hold.upTime)
        hold.upTime = message->time;
    // The key state follows the input as it enters the queue, not as the program reads it.
    if (hold.phase == Held && GetAsyncKeyState((int)hold.key) >= 0) {
        hold.phase = Released;
        hold.releasedAt = now;
        strcpy(hold.labelAtRelease, hold.label);
    }
    if (hold.phase == Held && taken && isDown && ofKey) {
        hold.downsHeld++;
        if (!hold.firstRepeatAt)
            hold.firstRepeatAt = now;
    }
    if (taken && message->message == WM_KEYUP && ofKey)
        Publish();
}

}  // namespace

PROBE_ENTRY LRESULT CALLBACK RecordKeyHoldHook(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HC_ACTION)
        NoteMessage((const MSG *)lParam, wParam == PM_REMOVE, GetTickCount());
    return CallNextHookEx(NULL, code, wParam, lParam);
}

// Hooks that run inside zorvik.exe for the tests that watch it from outside.
#include "tests/window/probes.h"

#include "resources/resource.h"

// A handle with an empty high word names the object in that slot of the process's handle table,
// whatever its generation; every slot that holds an object is counted, stock objects included.
static LONG_PTR CountGdiObjects(void)
{
    LONG_PTR count = 0;
    for (ULONG_PTR slot = 1; slot <= 0xFFFF; slot++)
        count += GetObjectType((HGDIOBJ)slot) != 0;
    return count;
}

static LONG_PTR FindMark(HWND window)
{
    LONG_PTR mark = 0;
    for (int id = IDC_CELL_FIRST; id <= IDC_CELL_LAST; id++) {
        DWORD selection = (DWORD)SendMessageA(GetDlgItem(window, id), EM_GETSEL, 0, 0);
        if (LOWORD(selection) == HIWORD(selection))
            continue;
        if (mark != 0 || selection != MAKELONG(0, 2))
            return -1;
        mark = id;
    }
    return mark;
}

// Called for every message sent to any window of the program, so it must cost next to nothing
// for all but its own two: their numbers are registered once. Read inside the program, the 42
// cells cost one round trip instead of 42. A request carries its hook, which the hook removes.
PROBE_ENTRY LRESULT CALLBACK AnswerSoakHook(int code, WPARAM wParam, LPARAM lParam)
{
    static UINT gdiCountRequest, markRequest;
    if (!gdiCountRequest) {
        gdiCountRequest = RegisterWindowMessageA(GdiCountRequest);
        markRequest = RegisterWindowMessageA(MarkRequest);
    }
    const CWPSTRUCT *sent = (const CWPSTRUCT *)lParam;
    if (code == HC_ACTION && (sent->message == gdiCountRequest || sent->message == markRequest)) {
        // Gone before it reads, or each message that the reading sends would call it again.
        UnhookWindowsHookEx((HHOOK)sent->wParam);
        if (sent->message == gdiCountRequest)
            SetPropA(sent->hwnd, GdiCountProperty, (HANDLE)CountGdiObjects());
        else
            SetPropA(sent->hwnd, MarkProperty, (HANDLE)FindMark(sent->hwnd));
    }
    return CallNextHookEx(NULL, code, wParam, lParam);
}

// Called whenever the program looks at a message, whether it takes it or leaves it waiting:
// the first look at the release is the moment the release reached the program.
PROBE_ENTRY LRESULT CALLBACK RecordReleaseHook(int code, WPARAM wParam, LPARAM lParam)
{
    const MSG *message = (const MSG *)lParam;
    if (code == HC_ACTION && message->message == WM_LBUTTONUP &&
        GetDlgCtrlID(message->hwnd) == IDC_MONTH_UP) {
        HWND window = GetParent(message->hwnd);
        if (!GetPropA(window, ReleaseProperty)) {
            char label[64] = "";
            GetWindowTextA(GetDlgItem(window, IDC_MONTH_YEAR), label, sizeof label);
            SetPropA(window, ReleaseProperty, (HANDLE)(ULONG_PTR)GlobalAddAtomA(label));
        }
    }
    return CallNextHookEx(NULL, code, wParam, lParam);
}

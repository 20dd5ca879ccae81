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

PROBE_ENTRY LRESULT CALLBACK CountGdiObjectsHook(int code, WPARAM wParam, LPARAM lParam)
{
    const CWPSTRUCT *sent = (const CWPSTRUCT *)lParam;
    if (code == HC_ACTION && sent->message == RegisterWindowMessageA(GdiCountRequest))
        SetPropA(sent->hwnd, GdiCountProperty, (HANDLE)CountGdiObjects());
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

// A hook library that counts, inside the hooked process, the GDI objects that the process holds.
#include "tests/window/gdi_probe.h"

// A handle with an empty high word names the object in that slot of the process's handle table,
// whatever its generation; every slot that holds an object is counted, stock objects included.
static LONG_PTR CountGdiObjects(void)
{
    LONG_PTR count = 0;
    for (ULONG_PTR slot = 1; slot <= 0xFFFF; slot++)
        count += GetObjectType((HGDIOBJ)slot) != 0;
    return count;
}

GDI_PROBE_ENTRY LRESULT CALLBACK CountGdiObjectsHook(int code, WPARAM wParam, LPARAM lParam)
{
    const CWPSTRUCT *sent = (const CWPSTRUCT *)lParam;
    if (code == HC_ACTION && sent->message == RegisterWindowMessageA(GdiCountRequest))
        SetPropA(sent->hwnd, GdiCountProperty, (HANDLE)CountGdiObjects());
    return CallNextHookEx(NULL, code, wParam, lParam);
}

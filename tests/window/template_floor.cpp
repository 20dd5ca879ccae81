// The start-up benchmark's floor: zorvik.exe's own template, icons and shortcut table, started,
// shown and run the way zorvik.exe does it, with a dialog procedure that does nothing but end
// the program. Whatever zorvik.exe takes beyond this program is our own start-up work.
#include <windows.h>

static HWND floorWindow;
static HACCEL floorShortcuts;

static INT_PTR CALLBACK EmptyDlgProc(HWND, UINT message, WPARAM wParam, LPARAM)
{
    if (message == WM_INITDIALOG)
        return TRUE;
    if (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL)
        PostQuitMessage(0);
    return FALSE;
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    STARTUPINFOA startup;
    GetStartupInfoA(&startup);
    int showCommand = SW_SHOWDEFAULT;
    if (startup.dwFlags & STARTF_USESHOWWINDOW)
        showCommand = startup.wShowWindow;
    LoadIconA(instance, "ZorvikIcon");
    floorWindow = CreateDialogParamA(instance, "ZorvikBox", NULL, EmptyDlgProc, 0);
    if (!floorWindow)
        return 1;
    floorShortcuts = LoadAcceleratorsA(instance, "ZorvikAccel");
    ShowWindow(floorWindow, showCommand);
    UpdateWindow(floorWindow);
    MSG message;
    while (GetMessageA(&message, NULL, 0, 0) > 0) {
        if (TranslateAcceleratorA(floorWindow, floorShortcuts, &message))
            continue;
        if (IsDialogMessageA(floorWindow, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return (int)message.wParam;
}

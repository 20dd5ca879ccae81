// A mouse event through SendInput, the path a user's mouse takes, at a point of the screen.
#ifndef ZORVIK_TESTS_SUPPORT_MOUSE_INPUT_H
#define ZORVIK_TESTS_SUPPORT_MOUSE_INPUT_H

#include <windows.h>

inline void SendMouse(DWORD flags, POINT screen)
{
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dx = MulDiv(screen.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
    input.mi.dy = MulDiv(screen.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
    input.mi.dwFlags = flags | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    SendInput(1, &input, sizeof input);
}

#endif

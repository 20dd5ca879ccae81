// Hooks that look into the running zorvik.exe from inside, for the tests that watch it from
// outside. A test loads this library, hooks the program's thread with one of the hooks, and the
// platform loads the library into the program and calls the hook there.
//   CountGdiObjectsHook (WH_CALLWNDPROC): when the program's window is sent the registered
//     message GdiCountRequest, counts the GDI objects that the process holds and leaves the
//     number on the window as the property GdiCountProperty (GetGuiResources is a stub in Wine).
//   RecordReleaseHook (WH_GETMESSAGE): when the program first takes a release of the mouse over
//     Month Up from its queue, leaves the month label then on view on the window, as the global
//     atom of the property ReleaseProperty.
#ifndef ZORVIK_TESTS_WINDOW_PROBES_H
#define ZORVIK_TESTS_WINDOW_PROBES_H

#include <windows.h>

#define GdiCountRequest "ZorvikSoakCountGdiObjects"
#define GdiCountProperty "ZorvikSoakGdiObjects"
#define ReleaseProperty "ZorvikMonthAtRelease"

// Imported, so that a hook's address is the library's own: the platform finds the hook in the
// program at the same offset from the library's start.
#ifdef ZORVIK_PROBES
#define PROBE_ENTRY extern "C" __declspec(dllexport)
#else
#define PROBE_ENTRY extern "C" __declspec(dllimport)
#endif

PROBE_ENTRY LRESULT CALLBACK CountGdiObjectsHook(int code, WPARAM wParam, LPARAM lParam);
PROBE_ENTRY LRESULT CALLBACK RecordReleaseHook(int code, WPARAM wParam, LPARAM lParam);

#endif

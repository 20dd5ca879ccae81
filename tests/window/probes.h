// Hooks that look into the running zorvik.exe from inside, for the tests that watch it from
// outside. A test loads this library, hooks the program's thread with one of the hooks, and the
// platform loads the library into the program and calls the hook there.
//   AnswerSoakHook (WH_CALLWNDPROC): when the program's window is sent one of two registered
//     messages, leaves the answer on the window as a property:
//     GdiCountRequest: in GdiCountProperty, the number of GDI objects that the process holds
//       (GetGuiResources is a stub in Wine);
//     MarkRequest: in MarkProperty, where today's mark is: the id of the one day cell whose day
//       number (its first two characters) is selected, 0 when no cell holds a selection, -1 for
//       anything else (two selections, or another one).
//   RecordReleaseHook (WH_GETMESSAGE): when the program first takes a release of the mouse over
//     Month Up from its queue, leaves the month label then on view on the window, as the global
//     atom of the property ReleaseProperty.
#ifndef ZORVIK_TESTS_WINDOW_PROBES_H
#define ZORVIK_TESTS_WINDOW_PROBES_H

#include <windows.h>

#define GdiCountRequest "ZorvikSoakCountGdiObjects"
#define GdiCountProperty "ZorvikSoakGdiObjects"
#define MarkRequest "ZorvikSoakReadMark"
#define MarkProperty "ZorvikSoakMark"
#define ReleaseProperty "ZorvikMonthAtRelease"

// Imported, so that a hook's address is the library's own: the platform finds the hook in the
// program at the same offset from the library's start.
#ifdef ZORVIK_PROBES
#define PROBE_ENTRY extern "C" __declspec(dllexport)
#else
#define PROBE_ENTRY extern "C" __declspec(dllimport)
#endif

PROBE_ENTRY LRESULT CALLBACK AnswerSoakHook(int code, WPARAM wParam, LPARAM lParam);
PROBE_ENTRY LRESULT CALLBACK RecordReleaseHook(int code, WPARAM wParam, LPARAM lParam);

#endif

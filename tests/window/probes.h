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
//   RecordKeyHoldHook (WH_GETMESSAGE): for every hold of Up, Down, Page Up or Page Down, from
//     its press to the moment the program takes its release, leaves a line on the window as the
//     global atom of KeyHoldProperty:
//       hold N key VK downs D held H after A repeating R lastAfterRelease L lastAfterUp U
//     N counts the holds; D key-downs were taken from the queue and the view moved H steps
//     before the release reached the program, that is, entered its queue; it moved A steps after
//     that; the key had repeated for R ms before it; the last step ended (the program looked at
//     its queue again) L ms after the release reached the program and U ms after the release's
//     own time stamp, the moment the key came up.
#ifndef ZORVIK_TESTS_WINDOW_PROBES_H
#define ZORVIK_TESTS_WINDOW_PROBES_H

#include <windows.h>

#define GdiCountRequest "ZorvikSoakCountGdiObjects"
#define GdiCountProperty "ZorvikSoakGdiObjects"
#define MarkRequest "ZorvikSoakReadMark"
#define MarkProperty "ZorvikSoakMark"
#define ReleaseProperty "ZorvikMonthAtRelease"
#define KeyHoldProperty "ZorvikKeyHold"

// Imported, so that a hook's address is the library's own: the platform finds the hook in the
// program at the same offset from the library's start.
#ifdef ZORVIK_PROBES
#define PROBE_ENTRY extern "C" __declspec(dllexport)
#else
#define PROBE_ENTRY extern "C" __declspec(dllimport)
#endif

PROBE_ENTRY LRESULT CALLBACK AnswerSoakHook(int code, WPARAM wParam, LPARAM lParam);
PROBE_ENTRY LRESULT CALLBACK RecordReleaseHook(int code, WPARAM wParam, LPARAM lParam);
PROBE_ENTRY LRESULT CALLBACK RecordKeyHoldHook(int code, WPARAM wParam, LPARAM lParam);

#endif

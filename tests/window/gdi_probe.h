// Counting the GDI objects of another process from inside it: GetGuiResources is a stub in Wine.
// The soak hooks the program's thread with this library's hook and sends the program's window
// the registered message GdiCountRequest; the hook then counts the objects that the process holds
// and leaves the number on the window as the property GdiCountProperty.
#ifndef ZORVIK_TESTS_WINDOW_GDI_PROBE_H
#define ZORVIK_TESTS_WINDOW_GDI_PROBE_H

#include <windows.h>

#define GdiCountRequest "ZorvikSoakCountGdiObjects"
#define GdiCountProperty "ZorvikSoakGdiObjects"

// Imported, so that its address is the library's own: the platform loads the library into the
// hooked process and finds the hook at the same offset.
#ifdef ZORVIK_GDI_PROBE
#define GDI_PROBE_ENTRY extern "C" __declspec(dllexport)
#else
#define GDI_PROBE_ENTRY extern "C" __declspec(dllimport)
#endif

GDI_PROBE_ENTRY LRESULT CALLBACK CountGdiObjectsHook(int code, WPARAM wParam, LPARAM lParam);

#endif

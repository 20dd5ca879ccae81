// The registration of the HTML Help control library, as the program looks it up. Tests point it
// at their stand-in libraries.
#ifndef ZORVIK_TESTS_OUTPUT_HELP_REGISTRATION_H
#define ZORVIK_TESTS_OUTPUT_HELP_REGISTRATION_H

#include <windows.h>
#include <string.h>

const char helpControlKey[] = "CLSID\\{ADB880A6-D8FF-11CF-9377-00AA003B7A11}\\InprocServer32";

// Creates the key if need be and sets its default value to the path.
inline BOOL RegisterHelpControl(const char *path)
{
    HKEY key;
    if (RegCreateKeyExA(HKEY_CLASSES_ROOT, helpControlKey, 0, NULL, 0, KEY_SET_VALUE, NULL, &key,
                        NULL) != ERROR_SUCCESS)
        return FALSE;
    LONG result = RegSetValueExA(key, "", 0, REG_SZ, (const BYTE *)path, (DWORD)strlen(path) + 1);
    RegCloseKey(key);
    return result == ERROR_SUCCESS;
}

#endif

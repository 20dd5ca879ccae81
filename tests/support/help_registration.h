// The registration of the HTML Help control library in the prefix, as the program looks it up:
// the help tests, the release test and the soak point it at their fake libraries and put it back
// afterwards.
#ifndef ZORVIK_TESTS_SUPPORT_HELP_REGISTRATION_H
#define ZORVIK_TESTS_SUPPORT_HELP_REGISTRATION_H

#include <windows.h>
#include <string.h>
#include <string>
#include <vector>

inline const char helpControlKey[] = "CLSID\\{ADB880A6-D8FF-11CF-9377-00AA003B7A11}\\InprocServer32";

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

struct SavedValue {
    std::string name;
    DWORD type;
    std::vector<BYTE> data;
};

// The key as the prefix has it, with all its values.
struct SavedKey {
    bool existed = false;
    std::vector<SavedValue> values;

    void Save(void);
    void Restore(void) const;
};

#endif

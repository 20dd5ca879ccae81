/*
 * Records the help control's registry key, whether it existed and every value, so Restore can
 * bring it back after a test.
 */
#include "tests/support/help_registration.h"

void SavedKey::Save(void)
{
    HKEY key;
    existed = RegOpenKeyExA(HKEY_CLASSES_ROOT, helpControlKey, 0, KEY_READ, &key) == ERROR_SUCCESS;
    if (!existed)
        return;
    // Enumeration ends at the first value it cannot read, including one whose name or data
    // overflow the buffers.
    for (DWORD index = 0;; index++) {
        char name[256];
        DWORD nameSize = sizeof name;
        BYTE data[2048];
        DWORD dataSize = sizeof data;
        DWORD type = 0;
        if (RegEnumValueA(key, index, name, &nameSize, NULL, &type, data, &dataSize) != ERROR_SUCCESS)
            break;
        values.push_back(SavedValue{name, type, std::vector<BYTE>(data, data + dataSize)});
    }
    RegCloseKey(key);
}

void SavedKey::Restore(void) const
{
    // Deleting first drops values a test added; a key that never existed stays absent.
    RegDeleteKeyA(HKEY_CLASSES_ROOT, helpControlKey);
    if (!existed)
        return;
    HKEY key;
    if (RegCreateKeyExA(HKEY_CLASSES_ROOT, helpControlKey, 0, NULL, 0, KEY_SET_VALUE, NULL, &key,
                        NULL) != ERROR_SUCCESS)
        return;
    for (const SavedValue &value : values)
        RegSetValueExA(key, value.name.c_str(), 0, value.type, value.data.data(),
                       (DWORD)value.data.size());
    RegCloseKey(key);
}

// The registration of the HTML Help control library in the prefix, which the help tests and the
// soak replace with fake libraries and put back afterwards.
#ifndef ZORVIK_TESTS_SUPPORT_HELP_REGISTRATION_H
#define ZORVIK_TESTS_SUPPORT_HELP_REGISTRATION_H

#include <windows.h>
#include <string>
#include <vector>

extern const char helpControlKey[];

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

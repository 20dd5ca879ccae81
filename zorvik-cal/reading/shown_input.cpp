// Inputs in messages.
#include "zorvik-cal/reading/shown_input.h"

#include <stdio.h>

// Inputs up to MaxShownInput bytes are shown whole in messages; a longer one (a pasted file, a
// runaway number) by its first ShownInputStart bytes and its length, so that its message stays a
// line one can read and what is wrong with it is not lost at the end of a megabyte.
enum { MaxShownInput = 160, ShownInputStart = 100 };

std::string ShownInput(const char *text, size_t length)
{
    if (length <= MaxShownInput)
        return std::string(text, length);
    size_t cut = ShownInputStart;
    while (cut > 0 && ((unsigned char)text[cut] & 0xC0) == 0x80)   // never within a UTF-8 character
        cut--;
    char rest[64];
    snprintf(rest, sizeof rest, "... (%llu bytes)", (unsigned long long)length);
    return std::string(text, cut) + rest;
}

// GNSS file names.  Each convention is first recognised by its shape (lengths, separators, where
// the digits stand); a name of that shape whose fields name no time (day 367, hour letter y,
// minute 50) gets the convention's own message, anything else is no file name.
#include "zorvik-cal/reading/file_names.h"

#include <string.h>

#include "zorvik-cal/reading/name_parts.h"
#include "zorvik-cal/reading/product_names.h"
#include "zorvik-cal/reading/rinex_names.h"

int32_t IsPath(const char *text, size_t length)
{
    return memchr(text, '/', length) != NULL || memchr(text, '\\', length) != NULL;
}

// .Z, .gz, .bz2 or .zip at the end: the length before it, and the ending as written.  Where the
// last dot stands tells which endings to compare, as every name has one.
static size_t WithoutCompression(const char *s, size_t n, FileFacts *facts)
{
    size_t length = n > 2 && s[n - 2] == '.' ? 1 : n > 3 && s[n - 3] == '.' ? 2 : n > 4 && s[n - 4] == '.' ? 3 : 0;
    const char *ending = s + n - length;
    int32_t compressed = length == 1   ? SameLetters(ending, "z", 1)
                         : length == 2 ? SameLetters(ending, "gz", 2)
                         : length == 3 && (SameLetters(ending, "bz2", 3) || SameLetters(ending, "zip", 3));
    if (!compressed)
        return n;
    CopyText(facts->compression, sizeof facts->compression, ending, length);
    return n - length - 1;
}

// The name without folders.
static int32_t ReadBaseName(const char *s, size_t n, const InputContext *context, Moment *moment, char *message,
                            size_t size, int32_t *known)
{
    ClearFileFacts(&moment->file);
    n = WithoutCompression(s, n, &moment->file);
    *known = 1;
    if (IsShortName(s, n))
        return ReadShortName(s, n, context, moment, message, size);
    if (IsLongName(s, n))
        return ReadLongName(s, n, context, moment, message, size);
    if (IsProductName(s, n))
        return ReadProductName(s, context, moment, message, size);
    if (IsShortProductName(s, n))
        return ReadShortProductName(s, n, context, moment, message, size);
    *known = 0;
    ClearFileFacts(&moment->file);
    return 0;
}

// No convention's name holds / or \: the whole text is tried first, which most names are, and the
// folders are looked for only where it follows none.
int32_t ReadFileName(const char *s, size_t n, const InputContext *context, Moment *moment, char *message,
                     size_t size, int32_t *known)
{
    int32_t good = ReadBaseName(s, n, context, moment, message, size, known);
    if (*known)
        return good;
    size_t base = n;
    while (base > 0 && s[base - 1] != '/' && s[base - 1] != '\\')
        base--;
    return base > 0 && ReadBaseName(s + base, n - base, context, moment, message, size, known);
}

int32_t ReadBareFileName(const char *s, size_t n, const InputContext *context, Moment *moment)
{
    char unused[256];   // the message of a name that names no time, which ReadFileName gives again
    int32_t known;
    return ReadBaseName(s, n, context, moment, unused, sizeof unused, &known);
}

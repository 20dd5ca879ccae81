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

// .Z, .gz, .bz2 or .zip at the end: the length before it, and the ending as written.  The last
// four bytes are compared with each ending at once (the letters in either case), and the ending
// is stored from them whatever it is, so that a listing that mixes endings costs no guess of the
// processor's about which one comes next.
static size_t WithoutCompression(const char *s, size_t n, FileFacts *facts)
{
    if (n < 5)
        return n;
    const unsigned char *t = (const unsigned char *)s + n - 4;
    uint32_t tail = (uint32_t)t[0] | (uint32_t)t[1] << 8 | (uint32_t)t[2] << 16 | (uint32_t)t[3] << 24;
    int32_t z = ((tail >> 16) | 0x2000) == ('.' | 'z' << 8);
    int32_t gz = ((tail >> 8) | 0x202000) == ('.' | 'g' << 8 | 'z' << 16);
    int32_t bz2 = (tail | 0x00202000) == ('.' | 'b' << 8 | 'z' << 16 | (uint32_t)'2' << 24);
    int32_t zip = (tail | 0x20202000) == ('.' | 'z' << 8 | 'i' << 16 | (uint32_t)'p' << 24);
    size_t length = (size_t)(z + 2 * gz + 3 * (bz2 | zip));   // at most one of them holds
    uint64_t ending = (uint64_t)tail >> (8 * (4 - length));   // its bytes, then zeros
    facts->compression[0] = (char)ending;
    facts->compression[1] = (char)(ending >> 8);
    facts->compression[2] = (char)(ending >> 16);
    facts->compression[3] = 0;
    return n - length - (length != 0);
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

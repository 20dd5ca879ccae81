// Searches for one byte, or two side by side, in the conversion's hot loops: the end of each line
// of standard input, the ".." of a range.  Sixteen bytes at a time where the processor has SSE2
// (every x86-64), eight at a time in a machine word elsewhere and after the last sixteen: this
// beats both a plain loop on long lines and a call to memchr on short ones.
#ifndef ZORVIK_CAL_PROGRAM_SCAN_H
#define ZORVIK_CAL_PROGRAM_SCAN_H

#include <stddef.h>
#include <stdint.h>
#include <string.h>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The first position of c in text[from .. end), or end.
inline size_t FindByte(const char *text, size_t from, size_t end, char c)
{
    size_t i = from;
#if defined(__SSE2__)
    const __m128i wanted = _mm_set1_epi8(c);
    for (; i + 16 <= end; i += 16) {
        __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(text + i));
        unsigned found = (unsigned)_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, wanted));   // a bit where c is
        if (found != 0)
            return i + (size_t)__builtin_ctz(found);
    }
#endif
#if defined(__GNUC__) && defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    const uint64_t ones = 0x0101010101010101ULL, highs = 0x8080808080808080ULL;
    const uint64_t pattern = ones * (unsigned char)c;
    for (; i + 8 <= end; i += 8) {
        uint64_t word;
        memcpy(&word, text + i, 8);
        uint64_t x = word ^ pattern;   // a zero byte where c is
        uint64_t zeros = (x - ones) & ~x & highs;   // exact for the first zero byte
        if (zeros != 0)
            return i + (size_t)(__builtin_ctzll(zeros) >> 3);
    }
#endif
    while (i < end && text[i] != c)
        i++;
    return i;
}

// The first position of two c side by side in text[from .. end), or end: both bytes of each pair
// tested at once, so that a lone c (the dots of a file name) does not stop the search.
inline size_t FindPair(const char *text, size_t from, size_t end, char c)
{
    size_t i = from;
#if defined(__GNUC__) && defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    const uint64_t ones = 0x0101010101010101ULL, highs = 0x8080808080808080ULL;
    const uint64_t pattern = ones * (unsigned char)c;
    for (; i + 9 <= end; i += 8) {
        uint64_t here, next;
        memcpy(&here, text + i, 8);
        memcpy(&next, text + i + 1, 8);
        uint64_t x = (here ^ pattern) | (next ^ pattern);   // a zero byte where a pair starts
        uint64_t zeros = (x - ones) & ~x & highs;   // exact for the first zero byte
        if (zeros != 0)
            return i + (size_t)(__builtin_ctzll(zeros) >> 3);
    }
#endif
    while (i + 1 < end && !(text[i] == c && text[i + 1] == c))
        i++;
    return i + 1 < end ? i : end;
}

#endif

// Runs of digits read eight bytes at a time in a machine word, for the forms that most inputs
// take (YYYY-MM-DD, hh:mm:ss, a long file name's YYYYDDDHHMM): one test for all eight instead of
// a test and a branch for each.  In a word, byte k is the text's byte k.
#ifndef ZORVIK_CAL_READING_DIGIT_WORDS_H
#define ZORVIK_CAL_READING_DIGIT_WORDS_H

#include <stdint.h>
#include <string.h>

// The eight bytes at s, the first in the lowest byte.
inline uint64_t WordAt(const char *s)
{
    uint64_t word;
    memcpy(&word, s, 8);
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    word = __builtin_bswap64(word);
#endif
    return word;
}

// 1 when every byte of the word is a digit: 0x30 to 0x39 has 3 in its high half, and still has
// once 6 is added (which carries no byte into the next).
inline int32_t AllDigitBytes(uint64_t word)
{
    const uint64_t highHalves = 0xF0F0F0F0F0F0F0F0ULL, threes = 0x3030303030303030ULL;
    return (word & highHalves) == threes && ((word + 0x0606060606060606ULL) & highHalves) == threes;
}

// A word of digits as numbers of two digits: byte k becomes digit k * 10 + digit k + 1 (at most
// 99, so no byte carries into the next).  The caller checked the digits.
inline uint64_t DigitPairs(uint64_t word)
{
    uint64_t digits = word - 0x3030303030303030ULL;
    return digits * 10 + (digits >> 8);
}

// Byte k of a word.
inline uint32_t ByteOf(uint64_t word, int32_t k)
{
    return (uint32_t)(word >> (8 * k)) & 0xFF;
}

// The word with its byte k, which held `separator`, made a '0', so that the digits around it are
// tested and paired with the rest: 1 when byte k held it.
inline int32_t SeparatorAsZero(uint64_t *word, int32_t k, char separator)
{
    uint64_t shift = 8 * (uint64_t)k;
    if (ByteOf(*word, k) != (unsigned char)separator)
        return 0;
    *word ^= (uint64_t)((unsigned char)separator ^ '0') << shift;
    return 1;
}

#endif

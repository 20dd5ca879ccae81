// The parts GNSS file names are read from: their characters, the start they write (read in the
// scale of the run), and their periods and samplings.  Each message starts with the convention's
// title.
#ifndef ZORVIK_CAL_READING_NAME_PARTS_H
#define ZORVIK_CAL_READING_NAME_PARTS_H

#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include "calendar/file_names.h"
#include "zorvik-cal/reading/context.h"
#include "zorvik-cal/reading/digit_words.h"
#include "zorvik-cal/record/file_facts.h"
#include "zorvik-cal/record/record.h"

// Inline: a name's shape is checked character by character for every input that starts with a
// letter.
constexpr int32_t IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

constexpr int32_t IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

inline int32_t IsAlnum(char c)
{
    return IsDigit(c) || IsLetter(c);
}

// The kinds of characters a name's runs are made of, as bits, and a table of them by byte, so
// that a run is checked without a call for each character.
enum NameCharacters { NameDigits = 1, NameLetters = 2, NameAlnums = 3, NameUnderscore = 4, NameExtensions = 7 };

struct NameCharacterTable {
    unsigned char kinds[256];
    constexpr NameCharacterTable() : kinds()
    {
        for (int32_t c = 0; c < 256; c++)
            kinds[c] = (unsigned char)(IsDigit((char)c) ? NameDigits : IsLetter((char)c) ? NameLetters
                                                                    : c == '_' ? NameUnderscore : 0);
    }
};
inline constexpr NameCharacterTable nameCharacters;

// 1 when every byte of the word is an ASCII letter or digit.  For a byte below 0x80, adding
// 0x80 - lo sets its high bit when it is lo or more, and adding 0x7F - hi when it is more than hi,
// with no carry into the next byte; letters are compared in lower case (the bit 0x20 set).
inline int32_t AllAlnumBytes(uint64_t word)
{
    const uint64_t ones = 0x0101010101010101ULL, highs = 0x8080808080808080ULL;
    uint64_t lower = word | 0x2020202020202020ULL;
    uint64_t letters = (lower + ones * (0x80 - 'a')) & ~(lower + ones * (0x7F - 'z'));
    uint64_t digits = (word + ones * (0x80 - '0')) & ~(word + ones * (0x7F - '9'));
    return (word & highs) == 0 && ((letters | digits) & highs) == highs;
}

// 1 when every one of s[0 .. n) is of one of the kinds.
inline int32_t AllOf(const char *s, size_t n, int32_t kinds)
{
    for (size_t i = 0; i < n; i++) {
        if (!(nameCharacters.kinds[(unsigned char)s[i]] & kinds))
            return 0;
    }
    return 1;
}

// The same for a run of 8 to 16 digits (a long name's start) or letters and digits (its
// station): two words that overlap.
inline int32_t AllDigits(const char *s, size_t n)
{
    return AllDigitBytes(WordAt(s)) && AllDigitBytes(WordAt(s + n - 8));
}

inline int32_t AllAlnums(const char *s, size_t n)
{
    return AllAlnumBytes(WordAt(s)) && AllAlnumBytes(WordAt(s + n - 8));
}

inline char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? (char)(c - 'A' + 'a') : c;
}

// s[0 .. n) in any case against lower, written in lower case: a letter is one of two bytes that
// differ in the bit 0x20 alone, any other character is itself.
inline int32_t SameLetters(const char *s, const char *lower, size_t n)
{
    for (size_t i = 0; i < n; i++) {
        char want = lower[i];
        if (want >= 'a' && want <= 'z' ? (char)(s[i] | 0x20) != want : s[i] != want)
            return 0;
    }
    return 1;
}

// Two digits, checked already.
inline int32_t TwoDigits(const char *s)
{
    return (s[0] - '0') * 10 + (s[1] - '0');
}
// s[0 .. n) into to (size bytes), cut to fit, ended by a 0.
inline void CopyText(char *to, size_t size, const char *s, size_t n)
{
    n = n < size - 1 ? n : size - 1;
    memcpy(to, s, n);
    to[n] = 0;
}
// 0, with the convention's title and the problem.
int32_t NameFail(char *message, size_t size, FileConvention convention, const char *problem);

// The start the name writes, read in the scale of the run.
struct NameStart {
    int64_t year, doy, hour, minute;
};

int32_t StartInstant(FileConvention convention, const NameStart *start, const InputContext *context,
                     Moment *moment, char *message, size_t size);
// YYYYDDDHHMM, digits checked: YYYYDDDH and DDDHHMM as words of pairs of digits.
inline NameStart ReadLongStart(const char *s)
{
    uint64_t first = DigitPairs(WordAt(s)), last = DigitPairs(WordAt(s + 3));
    NameStart start;
    start.year = ByteOf(first, 0) * 100 + ByteOf(first, 2);
    start.doy = (s[4] - '0') * 100 + ByteOf(first, 5);
    start.hour = ByteOf(last, 4);
    start.minute = ByteOf(last, 6);
    return start;
}
// Two digits and a unit letter.
inline int32_t IsSpan(const char *s)
{
    return IsDigit(s[0]) && IsDigit(s[1]) && IsLetter(s[2]);
}
// 0, with the convention's message for a period or sampling whose unit it does not know.
int32_t PeriodFail(FileConvention convention, const char *s, char *message, size_t size);
int32_t SamplingFail(FileConvention convention, const char *s, char *message, size_t size);

// A period (15M, 01D) and a sampling (30S, 05Z) into the facts: inline, as every long name has
// them.
inline int32_t ReadPeriod(FileConvention convention, const char *s, int32_t startMjd, FileFacts *facts,
                          char *message, size_t size)
{
    CopyText(facts->period, sizeof facts->period, s, 3);
    facts->periodMicros = PeriodMicros(TwoDigits(s), s[2], startMjd);
    return facts->periodMicros != SpanNotAUnit || PeriodFail(convention, s, message, size);
}

inline int32_t ReadSampling(FileConvention convention, const char *s, FileFacts *facts, char *message, size_t size)
{
    CopyText(facts->sampling, sizeof facts->sampling, s, 3);
    facts->samplingMicros = SamplingMicros(TwoDigits(s), s[2]);
    return facts->samplingMicros != SpanNotAUnit || SamplingFail(convention, s, message, size);
}

#endif

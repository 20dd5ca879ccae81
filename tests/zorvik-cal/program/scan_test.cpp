// The word-at-a-time searches against a plain loop: every start in strings of dots, slashes and
// letters of every length up to a few blocks of sixteen, where the first match may fall in any
// byte of a block or a word, in the tail after the last, or nowhere; and the ".." of a range
// beside folders.
#include "zorvik-cal/program/ranges.h"
#include "zorvik-cal/program/scan.h"

#include <gtest/gtest.h>
#include <random>
#include <string>

static size_t PlainByte(const std::string &s, size_t from, char c)
{
    size_t i = from;
    while (i < s.size() && s[i] != c)
        i++;
    return i;
}

static size_t PlainPair(const std::string &s, size_t from, char c)
{
    for (size_t i = from; i + 1 < s.size(); i++) {
        if (s[i] == c && s[i + 1] == c)
            return i;
    }
    return s.size();
}

TEST(Scan, WordsFindWhatAPlainLoopFinds)
{
    std::mt19937 random(20261212);
    const char letters[] = "..a/";
    for (int32_t round = 0; round < 20000; round++) {
        std::string s(random() % 72, 'a');
        for (char &c : s)
            c = letters[random() % 4];
        for (size_t from = 0; from <= s.size(); from++) {
            ASSERT_EQ(FindByte(s.data(), from, s.size(), '.'), PlainByte(s, from, '.')) << s << " from " << from;
            ASSERT_EQ(FindPair(s.data(), from, s.size(), '.'), PlainPair(s, from, '.')) << s << " from " << from;
        }
    }
}

TEST(Scan, RangeDotsAreNotThoseOfFolders)
{
    const struct {
        const char *text;
        size_t dots;
    } cases[] = {
        {"2026-12-12..2026-12-20", 10}, {"../data/algo3460.26o", 20}, {"data/../algo3460.26o", 20},
        {"a\\..\\b..c", 6}, {"ALGO00CAN_R_20263461345_15M_01S_MO.crx.gz", 41}, {"2026...2027", 4},
        {"x..", 1}, {"..", 0}, {".", 1}, {"", 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FindRangeDots(c.text, strlen(c.text)), c.dots) << c.text;
}

/*
 * Tests reading IERS-form leap-second lists into a LeapTable, the built-in table, and GPS/UTC
 * conversion across the inserted second of 2016. FaultOf runs ReadLeapSecondList and turns any
 * fault into its message, so each case compares one string, empty for an accepted list. Lists are
 * built by joining expiry (#@) and update-time (#$) lines with AllEntries, slices of it, or
 * generated SawtoothEntries. The expected messages name the failing line, counted from 1 over the
 * whole text.
 */
#include "calendar/civil.h"
#include "calendar/leap_list_text.h"
#include "calendar/leap_seconds.h"
#include "calendar/time_scales.h"

#include <gtest/gtest.h>
#include <stdio.h>
#include <string.h>
#include <string>

static int64_t UnixOf(int32_t y, int32_t m, int32_t d)
{
    // Unix seconds at 00:00 UTC of a civil date: its MJD less the Unix epoch's, times 86400 s.
    return ((int64_t)MjdOfCivil(y, m, d) - UnixEpochMjd) * 86400;
}

// Every entry of the IERS list (Bulletin C), 1972 to 2017, without its expiry and update lines.
static const char AllEntries[] =
    "2272060800\t10\t# 1 Jan 1972\n2287785600\t11\t# 1 Jul 1972\n2303683200\t12\t# 1 Jan 1973\n"
    "2335219200\t13\t# 1 Jan 1974\n2366755200\t14\t# 1 Jan 1975\n2398291200\t15\t# 1 Jan 1976\n"
    "2429913600\t16\t# 1 Jan 1977\n2461449600\t17\t# 1 Jan 1978\n2492985600\t18\t# 1 Jan 1979\n"
    "2524521600\t19\t# 1 Jan 1980\n2571782400\t20\t# 1 Jul 1981\n2603318400\t21\t# 1 Jul 1982\n"
    "2634854400\t22\t# 1 Jul 1983\n2698012800\t23\t# 1 Jul 1985\n2776982400\t24\t# 1 Jan 1988\n"
    "2840140800\t25\t# 1 Jan 1990\n2871676800\t26\t# 1 Jan 1991\n2918937600\t27\t# 1 Jul 1992\n"
    "2950473600\t28\t# 1 Jul 1993\n2982009600\t29\t# 1 Jul 1994\n3029443200\t30\t# 1 Jan 1996\n"
    "3076704000\t31\t# 1 Jul 1997\n3124137600\t32\t# 1 Jan 1999\n3345062400\t33\t# 1 Jan 2006\n"
    "3439756800\t34\t# 1 Jan 2009\n3550089600\t35\t# 1 Jul 2012\n3644697600\t36\t# 1 Jul 2015\n"
    "3692217600\t37\t# 1 Jan 2017\n";

// The head of the list published on 2025-07-07 (#$), expiring 2026-06-28 (#@), with its comments.
static const char PublishedHead[] =
    "#\tIn the following text, the symbol '#' introduces\n"
    "#\ta comment, which continues from that symbol until\n"
    "#$\t 3960835200\n"
    "#@\t 3991593600\n"
    "#\n";

// What ReadLeapSecondList says of a text: "" when it takes it, else the fault's text.
static std::string FaultOf(const std::string &text, LeapTable *table)
{
    LeapListFault fault;
    // On acceptance the table is filled and the result is empty; otherwise the fault is described
    // into a 256-byte buffer.
    if (ReadLeapSecondList(text.data(), text.size(), table, &fault))
        return "";
    char message[256];
    DescribeLeapListFault(&fault, message, sizeof message);
    return message;
}

// Entries alternating 10 s and 11 s on the first of each month from 1972 on: n of them.
static std::string SawtoothEntries(int32_t n)
{
    std::string text;
    for (int32_t i = 0; i < n; i++) {
        // Worked example: i = 0 gives MJD 41317 (1972-01-01) less 15020, which is 26297 days or
        // 2272060800 s, the first entry of AllEntries. i = 13 gives 1973-02-01. TAI-UTC goes 10,
        // 11, 10, ..., so every step is one second up or down.
        int64_t ntp = ((int64_t)MjdOfCivil(1972 + i / 12, i % 12 + 1, 1) - 15020) * 86400;
        text += std::to_string(ntp) + " " + std::to_string(10 + i % 2) + "\n";
    }
    return text;
}

TEST(LeapSecondList, TakesThePublishedList)
{
    LeapTable table;
    // The published head, every entry and the trailing #h line must read together without a fault.
    ASSERT_EQ(FaultOf(PublishedHead + std::string(AllEntries) + "#h\t16edd0f0 3666784f 37db6bdd e74ced87 59af48f1\n",
                      &table), "");
    // The list gives 28 entries, each matching the built-in table, and its #@ line sets the
    // expiry.
    ASSERT_EQ(table.count, 28);
    EXPECT_EQ(table.expiresUnix, UnixOf(2026, 6, 28));
    LeapTable builtIn;
    LoadBuiltInLeapTable(&builtIn);
    for (int32_t i = 0; i < 28; i++) {
        EXPECT_EQ(table.entries[i].utcUnix, builtIn.entries[i].utcUnix) << i;
        EXPECT_EQ(table.entries[i].taiMinusUtc, builtIn.entries[i].taiMinusUtc) << i;
    }
    // And the limits of the rules: a full table, an expiry 20 years to the second after the update
    // time (or the last entry), a leap second taken back.
    const std::string good[] = {
        "#@ 2442960000\n" + SawtoothEntries(LeapTableCapacity),
        std::string("#$ 3960921600\n#@ 4592073600\n") + AllEntries,                      // 2025-07-08, 2045-07-08
        std::string("#@ 4323369600\n") + AllEntries,                                       // 2037-01-01
        std::string("#$ 5685379200\n#@ 6316444800\n") + AllEntries,                       // 2080-02-29, 2100-02-28
        std::string("#@ 4323369600\n") + AllEntries + "3991852800 38\n3999801600 37\n",  // 2026-07-01, 2026-10-01
    };
    // Each good list sits just inside a rule. One has exactly LeapTableCapacity entries. Others
    // have an expiry exactly 20 years after the #$ time or, with no #$, after the last entry,
    // including 20 years from a 29 February update ending on 28 February 2100. The last has a
    // final entry lowering TAI-UTC from 38 to 37 s.
    for (const std::string &text : good)
        EXPECT_EQ(FaultOf(text, &table), "") << text.substr(0, 40);
}

// Each list that breaks a rule, with what is said of it.
TEST(LeapSecondList, NamesTheLineAndTheRuleOfABadList)
{
    const std::string head = "#$\t3960835200\n#@\t3991593600\n";   // lines 1 and 2; entries from line 3
    const std::string entries = AllEntries;
    // Offsets of the 1973-01-01 and 2017-01-01 entries; substr from them drops every earlier
    // entry, building lists that start late or jump from 10 s straight to 37 s.
    const size_t at1973 = entries.find("2303683200"), at2017 = entries.find("3692217600");
    const struct {
        std::string text;
        const char *message;
    } cases[] = {
        {head + entries + "hello\n",
         "line 31: not an entry (NTP-seconds TAI-UTC), an expiry (#@ NTP-seconds), an update time (#$ NTP-seconds) "
         "or a comment"},
        {head + "2272060800 10 11\n", "line 3: not an entry (NTP-seconds TAI-UTC), an expiry (#@ NTP-seconds), an "
                                      "update time (#$ NTP-seconds) or a comment"},
        {"#$ soon\n#@ 3991593600\n" + entries, "line 1: not an entry (NTP-seconds TAI-UTC), an expiry (#@ "
                                               "NTP-seconds), an update time (#$ NTP-seconds) or a comment"},
        // Thirteen digits are no number of a list, not a number and the next one.
        {head + "2272060800010\n", "line 3: not an entry (NTP-seconds TAI-UTC), an expiry (#@ NTP-seconds), an "
                                   "update time (#$ NTP-seconds) or a comment"},
        // Twelve digits are a number, which the rules then judge; thirteen are none.
        {"#@ 399159360000\n" + entries, "line 1: the expiry, after 9999-12-31, is more than 20 years after the "
                                          "last entry (the list has no update time, #$), 2017-01-01"},
        {"#@ 3991593600000\n" + entries, "line 1: not an entry (NTP-seconds TAI-UTC), an expiry (#@ NTP-seconds), "
                                           "an update time (#$ NTP-seconds) or a comment"},
        {"#@ soon\n" + entries, "line 1: not an entry (NTP-seconds TAI-UTC), an expiry (#@ NTP-seconds), an update "
                                 "time (#$ NTP-seconds) or a comment"},
        {head + "2272060800 10.5\n", "line 3: TAI-UTC must be a whole number of seconds"},
        {head + entries + "999999999999 38\n", "line 31: NTP time 999999999999 lies after 9999-12-31"},
        {"#$ 999999999999\n#@ 3991593600\n" + entries, "line 1: NTP time 999999999999 lies after 9999-12-31"},
        {"#@ 2442960000\n" + SawtoothEntries(LeapTableCapacity + 1), "line 66: more than 64 entries"},
        {head + "2272060800 10\n2287872000 11\n",
         "line 4: 1972-07-02 is not 00:00 UTC of the first day of a month"},
        {head + "2272060800 10\n2287785601 11\n",
         "line 4: 1972-07-01T00:00:01Z is not 00:00 UTC of the first day of a month"},
        {head + "2272060800 10\n2303683200 11\n2287785600 12\n",
         "line 5: the entries must be in order of time, but 1972-07-01 comes after 1973-01-01"},
        {head + "2272060800 10\n2272060800 11\n",
         "line 4: the entries must be in order of time, but 1972-01-01 comes after 1972-01-01"},
        {head + entries.substr(at1973), "line 3: the first entry must be 10 s on 1972-01-01, not 12 s on 1973-01-01"},
        {head + "2272060800 11\n", "line 3: the first entry must be 10 s on 1972-01-01, not 11 s on 1972-01-01"},
        // The lists that once made every GPS time of their years wrong by up to 27 s.
        {head + "2272060800 10\n" + entries.substr(at2017),
         "line 4: TAI-UTC 37 s on 2017-01-01 is not one more or one less than the 10 s before it"},
        {head + "2272060800 10\n2287785600 10\n",
         "line 4: TAI-UTC 10 s on 1972-07-01 is not one more or one less than the 10 s before it"},
        {"#@ 3991593600\n# only comments\n", "no entries (lines NTP-seconds TAI-UTC)"},
        {"", "no entries (lines NTP-seconds TAI-UTC)"},
        {"#$ 3960835200\n" + entries, "no expiry (a line #@ NTP-seconds)"},
        {"#@ 3692217600\n" + entries, "line 1: the expiry, 2017-01-01, is not after the last entry, 2017-01-01"},
        {"#$ 3960835200\n#@ 3691872000\n" + entries,
         "line 2: the expiry, 2016-12-28, is not after the last entry, 2017-01-01"},
        {"#$ 3960921600\n#@ 4592073601\n" + entries,
         "line 2: the expiry, 2045-07-08T00:00:01Z, is more than 20 years after the list's update time (#$), "
         "2025-07-08"},
        {"#$ 3960921600\n#@ 940000000000\n" + entries,
         "line 2: the expiry, after 9999-12-31, is more than 20 years after the list's update time (#$), 2025-07-08"},
        {"#@ 4323456000\n" + entries,
         "line 1: the expiry, 2037-01-02, is more than 20 years after the last entry (the list has no update "
         "time, #$), 2017-01-01"},
        {"#$ 5685379200\n#@ 6316531200\n" + entries,
         "line 2: the expiry, 2100-03-01, is more than 20 years after the list's update time (#$), 2080-02-29"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.substr(0, 80));
        LeapTable table;
        EXPECT_EQ(FaultOf(c.text, &table), c.message);
    }
}

// The list of the machine's tzdata, where there is one.
TEST(LeapSecondList, TakesTheSystemList)
{
#ifdef _WIN32
    GTEST_SKIP() << "no system list on Windows";
#else
    // Without the file the test is skipped rather than failed.
    FILE *file = fopen("/usr/share/zoneinfo/leap-seconds.list", "rb");
    if (!file)
        GTEST_SKIP() << "no /usr/share/zoneinfo/leap-seconds.list (tzdata) on this machine";
    std::string text;
    char buffer[4096];
    // Appends 4096-byte chunks until fread returns 0.
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, file)) > 0;)
        text.append(buffer, n);
    fclose(file);
    LeapTable table;
    EXPECT_EQ(FaultOf(text, &table), "");
    // The list must hold at least the 28 entries up to 2017; a newer list may hold more.
    EXPECT_GE(table.count, 28);
#endif
}

TEST(LeapSeconds, BuiltInTableMatchesTheList)
{
    LeapTable builtIn;
    LoadBuiltInLeapTable(&builtIn);
    ASSERT_EQ(builtIn.count, 28);
    EXPECT_EQ(builtIn.expiresUnix, UnixOf(2026, 6, 28));
    EXPECT_EQ(builtIn.entries[0].utcUnix, UnixOf(1972, 1, 1));
    EXPECT_EQ(builtIn.entries[27].utcUnix, UnixOf(2017, 1, 1));
    EXPECT_EQ(builtIn.entries[27].taiMinusUtc, 37);
    EXPECT_EQ(TaiMinusUtcAt(&builtIn, UnixOf(1980, 1, 6)), 19);   // GPS time = TAI - 19 s
    // Before the first entry there is no TAI-UTC, and the answer is -1.
    EXPECT_EQ(TaiMinusUtcAt(&builtIn, UnixOf(1971, 12, 31)), -1);
    // The last second of 2016-12-31 still has 36 s; 37 s starts at the 2017 midnight.
    EXPECT_EQ(TaiMinusUtcAt(&builtIn, UnixOf(2016, 12, 31) + 86399), 36);
    EXPECT_EQ(TaiMinusUtcAt(&builtIn, UnixOf(2017, 1, 1)), 37);
}

// GPS week 1930 began at GPS 2017-01-01 00:00:00, which was UTC 2016-12-31 23:59:43; the inserted
// second 23:59:60 is GPS second 17 of that week.
TEST(LeapSeconds, GpsTimeAcrossTheLeapSecondOf2016)
{
    LeapTable table;
    LoadBuiltInLeapTable(&table);
    // Seconds from the GPS epoch to the start of week 1930, at 604800 s a week.
    const int64_t week1930 = 1930LL * 604800;
    const int64_t midnight = UnixOf(2017, 1, 1);
    struct Case { int64_t sow; int64_t utc; int32_t leap; int32_t offset; };
    // GPS - UTC is TAI - UTC less 19 s: 17 before the insertion and 18 after. Week second 17 falls
    // in 23:59:60, which comes back as the midnight's Unix second with leap 1 and the old offset
    // 17. Seconds 17 and 18 therefore share one Unix time and differ only in the flag and offset.
    const Case cases[] = {
        {0, midnight - 17, 0, 17},
        {16, midnight - 1, 0, 17},
        {17, midnight, 1, 17},      // 23:59:60, counted by POSIX as the next midnight
        {18, midnight, 0, 18},
        {19, midnight + 1, 0, 18},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sow);
        int32_t leap;
        EXPECT_EQ(UtcOfGpsSeconds(&table, week1930 + c.sow, &leap), c.utc);
        EXPECT_EQ(leap, c.leap);
        // A quarter second past each GPS second checks that the fraction reaches unixMicros
        // unchanged.
        Instant at = InstantOfGps(&table, (week1930 + c.sow) * MicrosPerSecond + 250000);
        EXPECT_EQ(at.unixMicros, c.utc * MicrosPerSecond + 250000);
        EXPECT_EQ(at.gpsMinusUtc, c.offset);
        int64_t microsOfDay;
        int32_t mjd = UtcMjdOf(&at, &microsOfDay);
        // The inserted second belongs to MJD 57753 (2016-12-31), with a time of day past 86400 s;
        // ordinary seconds from midnight on belong to 57754.
        EXPECT_EQ(mjd, c.utc >= midnight && !c.leap ? 57754 : 57753);
        if (c.leap) {
            EXPECT_EQ(microsOfDay, 86400 * MicrosPerSecond + 250000);
        }
    }
    // And back: a UTC instant outside the inserted second.
    Instant at = InstantOfUnix(&table, midnight * MicrosPerSecond);
    // Unix midnight maps to week second 18, not to the inserted second 17, and the Unix second
    // before it maps to 16.
    EXPECT_EQ(at.gpsMicros, (week1930 + 18) * MicrosPerSecond);
    EXPECT_EQ(InstantOfUnix(&table, (midnight - 1) * MicrosPerSecond).gpsMicros, (week1930 + 16) * MicrosPerSecond);
    // Before 1972 the table holds no TAI-UTC, so the instant has no GPS count.
    EXPECT_FALSE(InstantOfUnix(&table, UnixOf(1971, 12, 31) * MicrosPerSecond).hasGps);
}

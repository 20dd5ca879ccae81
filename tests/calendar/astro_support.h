// What the tests of the astronomers' arithmetic share: instants from UTC texts, their counts in
// TT and TAI, and the IERS fixtures.
#ifndef ZORVIK_TESTS_CALENDAR_ASTRO_SUPPORT_H
#define ZORVIK_TESTS_CALENDAR_ASTRO_SUPPORT_H

#include <stdio.h>
#include <string>

#include "calendar/scales.h"
#include "labels_text.h"

inline const LeapTable *BuiltInLeaps(void)
{
    static LeapTable table;
    static int loaded = (LoadBuiltInLeapTable(&table), 1);
    (void)loaded;
    return &table;
}

// The instant of UTC labels "2016-12-31T23:59:60.250000" (the fraction may be left out).
inline Instant InstantOfUtcText(const char *text)
{
    Instant at;
    InstantOfLabels(BuiltInLeaps(), ScaleUtc, LabelsOfText(text), &at);
    return at;
}

inline int64_t CountIn(const Instant &at, TimeScale scale)
{
    ScaleLabels labels;
    LabelsOfInstant(&at, scale, &labels);
    return labels.count;
}

// The count of labels at an MJD and fraction of a day given in microseconds.
inline int64_t CountOfMjd(int64_t mjd, int64_t micros)
{
    return (mjd - 40587) * MicrosPerDay + micros;
}

// A fixture of tests/calendar/iers, whole; under Wine through its drive Z:, the host's root.
inline std::string IersFixture(const char *name)
{
#ifdef _WIN32
    std::string path = std::string("Z:") + ZORVIK_IERS_FIXTURES + "/" + name;
#else
    std::string path = std::string(ZORVIK_IERS_FIXTURES) + "/" + name;
#endif
    std::string text;
    FILE *file = fopen(path.c_str(), "rb");
    if (!file)
        return text;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, file)) > 0)
        text.append(buffer, n);
    fclose(file);
    return text;
}

#endif

// Clock labels to and from "2016-12-31T23:59:60.250000", for the tables of the scale tests.
#ifndef ZORVIK_TESTS_CALENDAR_LABELS_TEXT_H
#define ZORVIK_TESTS_CALENDAR_LABELS_TEXT_H

#include <stdio.h>
#include <string>

#include "calendar/civil.h"
#include "calendar/scales.h"

// Second 60 is the inserted one.
inline ScaleLabels LabelsOfText(const char *text)
{
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, f = 0;
    sscanf(text, "%d-%d-%dT%d:%d:%d.%d", &y, &mo, &d, &h, &mi, &s, &f);
    // The inserted second is built as second 86400 of its own day, one past the last ordinary
    // second, and is marked by the inserted flag.
    ScaleLabels labels = LabelsOfDay(MjdOfCivil(y, mo, d), ((h * 3600LL + mi * 60 + s) * 1000000) + f);
    labels.inserted = s == 60;
    return labels;
}

inline std::string TextOfLabels(ScaleLabels labels)
{
    int64_t micros;
    CivilDate date = CivilOfMjd(MjdOfLabels(labels, &micros));
    // For an inserted label, one second is taken off before the split into hours and minutes. For
    // example, 23:59:60.25 holds 86400.25 s, which gives clock 86399, shown as 23:59 with second
    // 60 and fraction 250000.
    int64_t clock = (micros - (labels.inserted ? MicrosPerSecond : 0)) / MicrosPerSecond;
    char text[64];
    snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%06d", (int)date.year, (int)date.month,
             (int)date.day, (int)(clock / 3600), (int)(clock / 60 % 60),
             (int)(labels.inserted ? 60 : clock % 60), (int)(micros % MicrosPerSecond));
    return text;
}

#endif

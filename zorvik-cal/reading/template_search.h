// --parse: where the fields a template read hold for more than one moment, the earliest of them.
// The reader turns to these when the moment its finest fields name disagrees with the others.
#ifndef ZORVIK_CAL_READING_TEMPLATE_SEARCH_H
#define ZORVIK_CAL_READING_TEMPLATE_SEARCH_H

#include <stddef.h>
#include <stdint.h>

#include "zorvik-cal/reading/template_sources.h"
#include "zorvik-cal/record/record.h"

// An instant's place on one line of time, to find the earliest of several: GPS time where there is
// one (it counts the inserted seconds), POSIX time before 1972.
inline int64_t PlaceOfInstant(const Instant &at)
{
    return at.hasGps ? at.gpsMicros : at.unixMicros - GpsZeroUnix * MicrosPerSecond;
}
// The same for a moment, a date at its midnight in the run's scale.
int64_t MomentPlace(const TemplateReading &reading, const Moment *moment);

// The calendar's first instant, when every field holds there: fields whose first moment lies before
// it (a decimal year in GLONASST, three hours ahead of UTC).
int32_t CalendarStartHolds(const TemplateReading &reading, Moment *moment, char *message, size_t size);

// Groups of fields that each name a moment on their own grid ({sinex} to the second, {mjd} to the
// millionth of a day, {year} to its first day, an ISO week to its Monday) cut it in different
// places: the latest of their first moments, when every field holds there.  LatestOfGroups gives
// that moment (a choice for a Unix time within an inserted second) whether they hold or not.
int32_t LatestOfGroups(const TemplateReading &reading, int32_t choice, Moment *moment, char *message, size_t size);
int32_t LatestSourceHolds(const TemplateReading &reading, Moment *moment, char *message, size_t size);

// The first midnight of GPS, BeiDou or UTC time within the span the fields leave open after start
// (or start itself, as an instant, for a date) where every field holds: fields of those clocks
// change there.
int32_t FirstMidnightThatHolds(const TemplateReading &reading, const Moment *start, int64_t spanMicros,
                               Moment *moment, char *message, size_t size);

// Date fields that name more than a day ({isoweek} without {isoday}, {year} alone) leave the days
// after start open: the first of them where every field holds ({month} beside an ISO week that
// straddles two months holds on one of its days only).
int32_t FirstDayThatHolds(const TemplateReading &reading, const Moment *start, const TemplateSources &sources,
                          Moment *moment, char *message, size_t size);

#endif

// Everything zorvik-cal prints about one date or instant.
#ifndef ZORVIK_CAL_RECORD_RECORD_H
#define ZORVIK_CAL_RECORD_RECORD_H

#include <stddef.h>
#include <stdint.h>

#include "calendar/astro_scales.h"
#include "calendar/civil.h"
#include "calendar/scales.h"
#include "calendar/time_scales.h"
#include "calendar/weeks.h"
#include "zorvik-cal/record/file_facts.h"

// What an input names: a whole UTC day, or an instant.
struct Moment {
    int32_t instant;
    int32_t mjd;          // a date's day; the day an instant's input wrote, when hasCivil
    int32_t hasCivil;     // civil holds the date of mjd already, as read from the input
    CivilDate civil;
    Instant at;           // an instant
    int32_t fractionDigits;   // decimals its seconds were written with (at most 6), for {sec}
    int32_t ut1TakenAsUtc;    // written in UT1 where no IERS day gives UT1-UTC
    FileFacts file;           // what a file name says beside its start
};

// An instant's date and clock fields are its labels in the record's scale; a date's are its own,
// at 00:00:00.  -1 marks a null week or day (before the system's epoch); gpsSowMicros is -1 then too.
struct Record {
    int32_t instant;
    TimeScale scale;
    ScaleLabels labels;
    int32_t mjd, year, month, day, doy;
    int64_t microsOfDay;     // of the second after it within an inserted second (86400 s and over in UTC)
    int32_t leapSecond;      // within an inserted second of the scale (23:59:60 UTC, 02:59:60 GLONASST)
    int32_t hour, minute, second;   // second 60 within an inserted second
    int64_t fractionMicros;
    int32_t fractionDigits;
    int32_t gpsWeek, gpsDay, galWeek, bdsWeek;
    int64_t gpsSowMicros;
    int64_t unixMicros;
    int32_t hasGpsMinusUtc;
    int32_t gpsMinusUtc;
    int32_t taiMinusUtc;     // -1 when none (before 1972, or a date converted without the table)
    Instant at;              // an instant's
    // What the astronomers' fields are computed from, an instant's: its TT labels (from 1972),
    // its UT1 labels (UTC's where UT1 is taken as UTC) and UT1-UTC where the IERS's days give it.
    int32_t hasTt;
    int64_t ttCount;
    ScaleLabels ut1;
    int32_t hasDut1;
    int64_t dut1Micros;
    FileFacts file;          // the moment's
};

// 1 and the record of the moment shown in scale, or 0 and why it cannot be (an instant before
// 1972 in a scale of TAI, or labels beyond the calendar).  table, when not NULL, gives dates their
// TAI-UTC as well; ut1, the IERS's days or NULL, gives instants UT1.
int32_t RecordInScale(const Moment *moment, TimeScale scale, const LeapTable *table, const Ut1Nodes *ut1,
                      Record *record, char *message, size_t size);
// In UTC, which every moment has.
Record RecordOfMoment(const Moment *moment);

// The day of the week (0 = Sunday) and the ISO week date of the record's date: made when asked,
// as few outputs show them.
int32_t WeekdayOfRecord(const Record *r);
IsoWeekDate IsoWeekOfRecord(const Record *r);

// The date fields of a day, and the clock fields of labels on it; for the ranges, which fill a
// day's fields once.
void FillDateFields(Record *r, int32_t mjd, const CivilDate *known);
void FillClockFields(Record *r, ScaleLabels labels, int64_t microsOfDay);
// The weeks of an instant, from its own time in each system, and its TT and UT1.
void FillInstantFields(Record *r, const Instant *at, const Ut1Nodes *ut1);

extern const char *const WeekdayNames[7];
extern const char *const MonthNames[12];

#endif

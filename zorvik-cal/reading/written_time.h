// What a date-time wrote (its date, clock labels, zone and scale) and the instant it names: the
// part the ISO 8601 date-times and the RINEX and SINEX epochs share.
#ifndef ZORVIK_CAL_READING_WRITTEN_TIME_H
#define ZORVIK_CAL_READING_WRITTEN_TIME_H

#include <stddef.h>
#include <stdint.h>

#include "calendar/scales.h"
#include "zorvik-cal/reading/context.h"
#include "zorvik-cal/record/record.h"

// What a date-time wrote: its date and clock labels, and how to read them.
struct WrittenTime {
    int32_t mjd;
    int32_t hasCivil;        // civil is the date of mjd
    CivilDate civil;
    int64_t hour, minute, second;
    int64_t fractionMicros;
    int32_t fractionDigits;
    int64_t zoneMicros;      // local = UTC + zone
    int32_t hasZone;
    TimeScale scale;
    int32_t hasScaleWord;
};


// Nothing written yet but the day and the scale it is read in.
void BeginWrittenTime(WrittenTime *t, int32_t mjd, TimeScale scale);
// ss, ss.fff... or ss,fff...: the whole span s[0 .. length), into second, fraction and its digits.
int32_t ReadWrittenSeconds(const char *s, size_t length, WrittenTime *t);
// A scale word (UTC TAI TT GPST GST BDT GLONASST TDB TCG TCB UT1), s[0 .. n) whole.
int32_t ReadScaleWord(const char *s, size_t n, WrittenTime *t, char *message, size_t size);
// The same for the forms that may end in one: 1 and the scale when s[0 .. *n) ends in a blank and
// a word that names one, which are then cut off; 0 when it has no blank; -1 and the message when
// its last word names no scale.
int32_t CutScaleWord(const char *s, size_t *n, TimeScale *scale, char *message, size_t size);
// The instant of labels in scale, as a moment without a written date: 1, or 0 and what is wrong
// (no such instant, or one outside the calendar).
int32_t MomentOfLabels(const InputContext *context, TimeScale scale, ScaleLabels labels, Moment *moment,
                       char *message, size_t size);
// The instant of the written labels: checked, moved by the zone and read in the scale.
int32_t InstantOfWritten(const InputContext *context, const WrittenTime *t, Moment *moment, char *message,
                         size_t size);

#endif

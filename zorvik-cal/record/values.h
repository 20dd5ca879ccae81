// The values of a record's fields as numbers: the whole numbers templates write, and the numbers
// with six decimals behind the MJD, JD, seconds, Unix time and decimal year.  Writing shows them;
// --parse compares what it read with them.
#ifndef ZORVIK_CAL_RECORD_VALUES_H
#define ZORVIK_CAL_RECORD_VALUES_H

#include <stdint.h>

#include "zorvik-cal/record/fields.h"
#include "zorvik-cal/record/record.h"

enum FieldValueKind {
    ValueOther,          // text (weekday, session, iso, sinex, station ...)
    ValueWhole,
    ValueNull,           // a week before its system's epoch, TAI-UTC before 1972
    ValueSixDecimals     // millionths (MJD, JD, decimal year) or microseconds (seconds, Unix time)
};

// The whole-number fields, as templates write them (a date's MJD among them): ValueWhole,
// ValueNull, or ValueOther for every other field.
FieldValueKind WholeFieldValue(FieldName field, const Record *r, int64_t *value);
// Every field that is a number, the quarter of the hour (0, 15, 30, 45) among them.
FieldValueKind FieldValueOf(FieldName field, const Record *r, int64_t *value);

// The whole-number fields that a record holds as they are written, by field: the member, or
// nullptr where the value is computed (yy, the ISO week ...) or not whole; and whether a negative
// value is null (a week before its system's epoch) rather than a number (an MJD before 1858).  A
// date's MJD is whole, an instant's has decimals: each has its table.  The writer of a million
// lines reads a member where WholeFieldValue would switch on the field.
struct HeldWholeFields {
    int32_t Record::*member[FieldNone + 1];
    bool nullWhereNegative[FieldNone + 1];
};

constexpr HeldWholeFields HeldWholeFieldsOf(int32_t instant)
{
    HeldWholeFields held = {};
    held.member[FieldYear] = &Record::year;
    held.member[FieldMonth] = &Record::month;
    held.member[FieldDay] = &Record::day;
    held.member[FieldDoy] = &Record::doy;
    held.member[FieldMjd] = instant ? nullptr : &Record::mjd;
    held.member[FieldGpsWeek] = &Record::gpsWeek;
    held.member[FieldGpsDay] = &Record::gpsDay;
    held.member[FieldGalWeek] = &Record::galWeek;
    held.member[FieldBdsWeek] = &Record::bdsWeek;
    held.member[FieldHour] = &Record::hour;
    held.member[FieldMinute] = &Record::minute;
    held.member[FieldSecond] = &Record::second;
    held.member[FieldTaiUtc] = &Record::taiMinusUtc;
    for (FieldName field : {FieldGpsWeek, FieldGpsDay, FieldGalWeek, FieldBdsWeek, FieldTaiUtc})
        held.nullWhereNegative[field] = true;
    return held;
}
inline constexpr HeldWholeFields dateWholeFields = HeldWholeFieldsOf(0), instantWholeFields = HeldWholeFieldsOf(1);

// The microseconds of the day, the microsecond before an inserted second standing for all of it.
int64_t DayMicrosUpToInsertion(const Record *r);
// An instant's MJD in millionths of a day, cut: within an inserted second the day's fraction
// stays at that of the microsecond before it, so that the MJD never names the next day while
// the date is still this one.
int64_t MjdMillionths(const Record *r);
// Seconds of day of the clock labels (86400 within 23:59:60), in microseconds.
int64_t SecondsOfDayMicros(const Record *r);
// The decimal year in millionths, cut likewise.
int64_t DecimalYearOfRecord(const Record *r);

// The MJD, JD and decimal year to `decimals` decimals (up to 10 of a day, 13 of a year), cut, in
// units of the last: {jd:.9} writes them, --parse checks what it read against them.
int64_t MjdInDecimals(const Record *r, int32_t decimals);
int64_t JdInDecimals(const Record *r, int32_t decimals);
int64_t DecimalYearInDecimals(const Record *r, int32_t decimals);

#endif

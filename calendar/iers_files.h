// UT1-UTC from the IERS's Earth orientation files, one day a line:
// - the C04 series, the 14 form (year, month, day, MJD, x, y, UT1-UTC, ...; FORMAT(3(I4),I7,
//   2(F11.6),2(F12.7),...), after a header of text) and the 20 form (year, month, day, hour, MJD
//   with two decimals, x, y, UT1-UTC, ...; 4(I4),F10.2,2(F12.6),F12.7,...; "#" comments);
// - the Rapid Service's finals2000A.all and finals.all (and their .data and .daily parts): fixed
//   columns, of which 1-6 hold the date (I2 each), 8-15 the MJD (F8.2), 58 the flag of Bulletin
//   A's UT1-UTC (I or P) and 59-68 the value (F10.7, seconds).  Their last lines, past the
//   predictions, carry a date and no value.
// The form is told from the first line that is one of them.  Each line's date and MJD must agree,
// and the days follow each other one by one.
#ifndef ZORVIK_CALENDAR_IERS_FILES_H
#define ZORVIK_CALENDAR_IERS_FILES_H

#include <stddef.h>
#include <stdint.h>

#include "calendar/ut1.h"

enum IersFault {
    IersGood,
    IersNotALine,          // not a line of the file's form
    IersDateNotMjd,        // the date and the MJD name different days
    IersNotNextDay,        // not the day after the line before (or a value after the predictions ended)
    IersNotSeconds,        // UT1-UTC of a second or more: no UT1-UTC in seconds
    IersNoValues           // no line of either form, or none with a value
};

// IersGood and the table, or the fault and the number of the line it is on (the line count + 1
// for IersNoValues).
IersFault ParseIersFile(const char *text, size_t length, Ut1Table *table, int32_t *line);

#endif

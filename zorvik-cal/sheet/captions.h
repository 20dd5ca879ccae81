// The words on the sheet around the months: title, the year's weeks, the key, the footer.
#ifndef ZORVIK_CAL_SHEET_CAPTIONS_H
#define ZORVIK_CAL_SHEET_CAPTIONS_H

#include <stdint.h>
#include <string>
#include <vector>

#include "calendar/leap_seconds.h"

std::string SheetTitle(int32_t year);
// The year's GPS week range, and the weeks of 1 January in each system; before 1980 one line that
// says why the GPS week column is empty.
std::vector<std::string> SheetWeekLines(int32_t year);
// How to read a day and a row.
std::vector<std::string> SheetKeyLines(void);
// TAI-UTC on 1 January and, when the table in use runs out within the year, that it does.
std::string SheetLeapLine(const LeapTable *table, int32_t year);

#endif

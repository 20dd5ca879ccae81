// Month grids: Sunday first, each day with its day of month, day of year and MJD, each week
// row labelled with its full GPS week.
#ifndef ZORVIK_CAL_WRITING_GRID_H
#define ZORVIK_CAL_WRITING_GRID_H

#include <stdint.h>

#include "zorvik-cal/writing/out_buffer.h"

// today's cell is shown in reverse video when highlight is 1.
void WriteMonthGrid(OutBuffer *out, int32_t year, int32_t month, int32_t todayMjd, int32_t highlight);

#endif

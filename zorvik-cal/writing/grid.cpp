// Month grids.
#include "zorvik-cal/writing/grid.h"

#include <stdio.h>

#include "calendar/civil.h"
#include "calendar/weeks.h"
#include "zorvik-cal/record/record.h"

// Standard terminal escape sequences that turn reverse video on and off. Their lengths are taken
// as sizeof minus the terminating zero.
static const char ReverseOn[] = "\x1b[7m";
static const char ReverseOff[] = "\x1b[27m";
// Holds one seven-column cell or a nine-column week label, plus the terminating zero.
enum { CellSize = 32 };

static void Text(OutBuffer *out, const char *text, int n)
{
    OutAppend(out, text, (size_t)n);
}

static void Title(OutBuffer *out, int32_t year, int32_t month, int32_t firstSunday, int32_t rows)
{
    char line[160];
    // first is the week of the first row whose Sunday has a non-negative GPS week, and last is the
    // final row's week. The GPS text appears only when last is not negative.
    int32_t first = -1, last = FullGpsWeekOfMjd(firstSunday + (rows - 1) * 7);
    for (int32_t row = 0; row < rows && first < 0; row++)
        first = FullGpsWeekOfMjd(firstSunday + row * 7);
    int n = snprintf(line, sizeof line, "%s %04d", MonthNames[month - 1], (int)year);
    if (last >= 0)
        n += snprintf(line + n, sizeof line - (size_t)n, "    GPS weeks %d-%d (10-bit %d-%d)", (int)first,
                      (int)last, (int)(first % 1024), (int)(last % 1024));
    Text(out, line, n);
    // A newline and nine characters, so the heading starts above the week labels. Each weekday
    // name is cut to three letters and right-aligned in nine columns: one day's cell with its
    // two-space gap.
    Text(out, "\n GPS week", 10);
    for (int32_t d = 0; d < 7; d++) {
        n = snprintf(line, sizeof line, "%9.3s", WeekdayNames[d]);
        Text(out, line, n);
    }
    Text(out, "\n", 1);
}

// One of the row's two lines: the days (day of month and day of year) or their MJDs.
static void RowLine(OutBuffer *out, int32_t sunday, int32_t mjdLine, int32_t todayMjd, int32_t highlight)
{
    char cell[CellSize];
    for (int32_t d = 0; d < 7; d++) {
        int32_t mjd = sunday + d;
        int n;
        // Days outside the civil range get a blank cell of the same width, so the later columns
        // stay aligned.
        if (mjd < FirstCivilMjd || mjd > LastCivilMjd)
            n = snprintf(cell, sizeof cell, "%7s", "");
        else if (mjdLine)
            n = snprintf(cell, sizeof cell, "%7d", (int)mjd);
        else
            n = snprintf(cell, sizeof cell, "%3d %3d", (int)CivilOfMjd(mjd).day, (int)DayOfYearOfMjd(mjd));
        Text(out, "  ", 2);
        int32_t marked = highlight && mjd == todayMjd;
        if (marked)
            Text(out, ReverseOn, (int)sizeof ReverseOn - 1);
        Text(out, cell, n);
        if (marked)
            Text(out, ReverseOff, (int)sizeof ReverseOff - 1);
    }
    Text(out, "\n", 1);
}

void WriteMonthGrid(OutBuffer *out, int32_t year, int32_t month, int32_t todayMjd, int32_t highlight)
{
    int32_t first = MjdOfCivil(year, month, 1);
    int32_t last = first + DaysInCivilMonth(year, month) - 1;
    // Stepping back by the weekday gives the Sunday on or before the 1st. For a 31-day month
    // starting on a Saturday, last - firstSunday is 30 + 6 = 36, so rows is 36 / 7 + 1 = 6.
    int32_t firstSunday = first - WeekdayOfMjd(first);
    int32_t rows = (last - firstSunday) / 7 + 1;
    Title(out, year, month, firstSunday, rows);
    for (int32_t row = 0; row < rows; row++) {
        char label[CellSize];
        int32_t sunday = firstSunday + row * 7;
        int32_t week = FullGpsWeekOfMjd(sunday);
        int n = week < 0 ? snprintf(label, sizeof label, "%9s", "") : snprintf(label, sizeof label, "%9d", (int)week);
        Text(out, label, n);
        RowLine(out, sunday, 0, todayMjd, highlight);
        // Nine spaces put the MJD line under the day line, past the week label.
        Text(out, "         ", 9);
        RowLine(out, sunday, 1, todayMjd, highlight);
    }
}

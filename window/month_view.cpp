// Writing a month into the window's controls; redrawing the view; draining the queue.
#include "window/month_view.h"

#include <stdio.h>
#include <string.h>
#include "calendar/day_numbers.h"
#include "resources/resource.h"

ViewState viewState;

enum { LabelSize = 32, CellCount = IDC_CELL_LAST - IDC_CELL_FIRST + 1 };

static const char *const monthNames[12] = {
    "January", "February", "March", "April", "May", "June",
    "July", "August", "September", "October", "November", "December",
};

// The cells whose picture the last rendering changed: those it wrote, and today's marked cell.
// RefreshView redraws these and leaves the others alone.
static HWND cellsChanged[CellCount + 1];
static int cellsChangedCount;

// Whether the control shows exactly what setting this text would leave: the same text, and,
// for a cell, no selection, the caret at the start and no scrolling. A static control answers
// 0 to both questions about an edit control.
static int32_t ShowsAlready(HWND control, const char *text)
{
    DWORD start = 0, end = 0;
    SendMessageA(control, EM_GETSEL, (WPARAM)&start, (LPARAM)&end);
    if (start != 0 || end != 0 || SendMessageA(control, EM_GETFIRSTVISIBLELINE, 0, 0) != 0)
        return 0;
    char shown[LabelSize];
    int length = GetWindowTextA(control, shown, sizeof shown);
    return length < LabelSize - 1 && strcmp(shown, text) == 0;
}

// Setting a text is skipped when it would change nothing, as for the cells that stay empty
// from one month to the next: each setting costs the control a redraw, and under Wine several
// requests to the window server. Returns whether the text was set.
static int32_t SetControlText(HWND control, const char *text)
{
    if (ShowsAlready(control, text))
        return 0;
    SetWindowTextA(control, text);
    return 1;
}

static void SetLabelText(HWND window, int id, const char *text)
{
    SetControlText(GetDlgItem(window, id), text);
}

static void WriteGpsWeeks(HWND window, int32_t firstMjd)
{
    char text[LabelSize] = "";
    int32_t week = GpsWeekOfMjd(firstMjd);
    if (week >= 0)
        snprintf(text, sizeof text, "GPS Weeks %d-%d", (int)week, (int)((week + 5) % 1024));
    SetLabelText(window, IDC_GPS_WEEKS, text);
}

static void WriteMonthYear(HWND window, int32_t month, int32_t year)
{
    char text[LabelSize] = "";
    if (month >= 1 && month <= 12)
        snprintf(text, sizeof text, "%s  %d", monthNames[month - 1], (int)year);
    SetLabelText(window, IDC_MONTH_YEAR, text);
}

// A cell's text: its day of the month, day of the year and MJD, or nothing when no day of
// this month falls in it.
static void FormatCell(const MonthLayout *layout, int cell, char *text, size_t size)
{
    int32_t i = cell - layout->firstWeekday;
    text[0] = '\0';
    if (i >= 0 && i < layout->dayCount)
        snprintf(text, size, "%2.0d   %d\r\n%ld", (int)(i + 1), (int)(layout->firstDayOfYear + i),
                 (long)(layout->firstMjd + i));
}

// Every cell gets its final text in one write: clearing the grid first and then writing the
// days would set the text of every day cell twice. The end is the same: every cell shows its
// text with no selection, so no earlier mark survives this.
static void WriteCells(HWND window, const MonthLayout *layout)
{
    cellsChangedCount = 0;
    for (int cell = 0; cell < CellCount; cell++) {
        char text[LabelSize];
        FormatCell(layout, cell, text, sizeof text);
        HWND control = GetDlgItem(window, IDC_CELL_FIRST + cell);
        if (SetControlText(control, text))
            cellsChanged[cellsChangedCount++] = control;
    }
}

void FillMonthView(HWND window, int32_t shownMonth, int32_t currentMonth, int32_t shownYear,
                   int32_t currentYear, int32_t todayDay, int32_t hideTodayMark)
{
    MonthLayout layout = ComputeMonthLayout(shownMonth, shownYear);
    WriteGpsWeeks(window, layout.firstMjd);
    WriteMonthYear(window, shownMonth, shownYear);
    WriteCells(window, &layout);
    SetLabelText(window, IDC_LEGEND_MJD, "MJD");
    // The day check keeps a day that is not of this month from marking a neighbour's cell.
    if (shownYear == currentYear && shownMonth == currentMonth && !hideTodayMark &&
        todayDay >= 1 && todayDay <= layout.dayCount) {
        HWND cell = GetDlgItem(window, IDC_CELL_FIRST - 1 + layout.firstWeekday + todayDay);
        SendMessageA(cell, EM_SETSEL, 0, 2);
        cellsChanged[cellsChangedCount++] = cell;
    }
}

// The cells that the last rendering changed, as a region of the window's client area.
static HRGN ChangedCellsRegion(HWND window)
{
    HRGN changed = CreateRectRgn(0, 0, 0, 0);
    for (int i = 0; i < cellsChangedCount; i++) {
        RECT cell;
        GetWindowRect(cellsChanged[i], &cell);
        MapWindowPoints(NULL, window, (POINT *)&cell, 2);
        HRGN one = CreateRectRgnIndirect(&cell);
        CombineRgn(changed, changed, one, RGN_OR);
        DeleteObject(one);
    }
    return changed;
}

// A cell that repaints alone covers the box around its day number, which lies under it, so
// the changed cells are redrawn with everything in them, at once, while the rest of the window
// is left alone: the labels repaint themselves when their texts change, and the cells that
// kept their text and had no selection look as they did. Redrawing every control of the
// window instead takes longer than the 50 ms pace of a held stepping button.
void RefreshView(HWND window)
{
    FillMonthView(window, viewState.shownMonth, viewState.currentMonth, viewState.shownYear,
                  viewState.currentYear, viewState.todayDay, viewState.hideTodayMark);
    HRGN changed = ChangedCellsRegion(window);
    RedrawWindow(window, NULL, changed, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    DeleteObject(changed);
}

// A quit request taken here would otherwise be lost inside a copy or a held button; it is
// posted again for the message loop, and the pump stops.
void PumpPendingMessages(HWND window)
{
    MSG message;
    while (PeekMessageA(&message, NULL, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            PostQuitMessage((int)message.wParam);
            return;
        }
        if (!IsDialogMessageA(window, &message)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }
}

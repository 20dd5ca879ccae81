// Today's date while the window stays open. A window left open across midnight moves its mark,
// and its view too when it shows today's month; a month the user stepped to stays on view.
#include "window/day_change.h"

#include <time.h>
#include "window/month_view.h"
#include "window/today.h"

LocalDateReader readLocalDate = CurrentLocalDate;

static int32_t heldBy;
static int32_t changeWaiting;

static void ReadLocalDate(int32_t *dateRead, LocalDate *date)
{
    *date = LocalDate{0, 0, 0};
    *dateRead = readLocalDate(date);
}

void ReadToday(void)
{
    int32_t dateRead;
    LocalDate date;
    ReadLocalDate(&dateRead, &date);
    TakeTodayIntoView(&viewState, dateRead, &date);
}

void FollowDayChange(HWND window)
{
    if (heldBy) {
        changeWaiting = 1;
        return;
    }
    changeWaiting = 0;
    int32_t dateRead;
    LocalDate date;
    ReadLocalDate(&dateRead, &date);
    if (FollowLocalDate(&viewState, dateRead, &date))
        RefreshView(window);
}

void FollowTimeZoneChange(HWND window)
{
    _tzset();
    FollowDayChange(window);
}

void HoldDayChange(int32_t holder)
{
    heldBy |= holder;
}

void ReleaseDayChange(HWND window, int32_t holder)
{
    heldBy &= ~holder;
    if (!heldBy && changeWaiting)
        FollowDayChange(window);
}

// Taking a reading of today's local date into the view state, and following it while the window
// stays open.
#include "window/today.h"

static int32_t IsCoveredMonth(int32_t month, int32_t year)
{
    return month >= 1 && month <= 12 && year >= FirstYear && year <= LastYear;
}

// A clock that cannot be read marks no day: no cell belongs to month 0. The view keeps the
// month it shows, so that a later reading still has something sane to replace.
static void TakeNoDate(ViewState *view)
{
    view->currentMonth = 0;
    view->currentYear = 0;
    view->todayDay = 0;
    if (!IsCoveredMonth(view->shownMonth, view->shownYear)) {
        view->shownMonth = 1;
        view->shownYear = 2000;
    }
}

void TakeTodayIntoView(ViewState *view, int32_t dateRead, const LocalDate *date)
{
    if (!dateRead || date->month < 1 || date->month > 12) {
        TakeNoDate(view);
        return;
    }
    view->currentMonth = date->month;
    view->currentYear = date->year;
    view->todayDay = date->day;
    view->shownMonth = date->month;
    view->shownYear = date->year;
    // A clock beyond the calendar's years shows the nearest month it has. Today's fields
    // keep the reading, so that no cell of that month is taken for today.
    if (date->year > LastYear) {
        view->shownMonth = 12;
        view->shownYear = LastYear;
    } else if (date->year < FirstYear) {
        view->shownMonth = 1;
        view->shownYear = FirstYear;
    }
}

static int32_t SameToday(const ViewState *a, const ViewState *b)
{
    return a->currentMonth == b->currentMonth && a->currentYear == b->currentYear &&
           a->todayDay == b->todayDay;
}

int32_t FollowLocalDate(ViewState *view, int32_t dateRead, const LocalDate *date)
{
    ViewState followed = *view;
    TakeTodayIntoView(&followed, dateRead, date);
    if (SameToday(&followed, view))
        return 0;
    // What Today showed for the day now gone; month 0 is no day, as an unreadable clock gives.
    ViewState lastToday = *view;
    LocalDate lastDate = {view->todayDay, view->currentMonth, view->currentYear};
    TakeTodayIntoView(&lastToday, view->currentMonth != 0, &lastDate);
    if (lastToday.shownMonth != view->shownMonth || lastToday.shownYear != view->shownYear) {
        followed.shownMonth = view->shownMonth;
        followed.shownYear = view->shownYear;
    }
    *view = followed;
    return 1;
}

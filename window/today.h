// Taking a reading of today's local date into the view state, and following it while the window
// stays open.
#ifndef ZORVIK_WINDOW_TODAY_H
#define ZORVIK_WINDOW_TODAY_H

#include <stdint.h>
#include "calendar/clock.h"
#include "window/view_state.h"

// dateRead and date are what CurrentLocalDate gave. Sets today's fields and shows today's
// month, always leaving a month of FirstYear ... LastYear shown.
void TakeTodayIntoView(ViewState *view, int32_t dateRead, const LocalDate *date);

// A later reading of the clock, taken while the window stays open. When it names another day
// than today's fields, they take it; a view that was on the month Today would have shown moves
// as Today would move it, and a month the user stepped to stays. 1 when the view changed.
int32_t FollowLocalDate(ViewState *view, int32_t dateRead, const LocalDate *date);

#endif

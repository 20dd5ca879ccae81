// Today's date while the window stays open: read at every initialisation and activation,
// followed on every tick of the title timer and when the clock or its time zone is changed.
#ifndef ZORVIK_WINDOW_DAY_CHANGE_H
#define ZORVIK_WINDOW_DAY_CHANGE_H

#include <windows.h>
#include <stdint.h>
#include "calendar/clock.h"

// Reads today's local date: CurrentLocalDate in the program, replaceable in tests.
typedef int32_t (*LocalDateReader)(LocalDate *date);
extern LocalDateReader readLocalDate;

// What keeps the clock from changing the view: a press-and-hold (its month is under the user's
// pointer) and a copy (its picture is being captured).
enum { HeldByRepeat = 1, HeldByCopy = 2 };

// Today's date into the view, and today's month shown.
void ReadToday(void);
// Takes a new day into the view and redraws it; waits while the view is held.
void FollowDayChange(HWND window);
// The C runtime keeps the time zone it read first; a change of the system's zone is read anew.
void FollowTimeZoneChange(HWND window);
void HoldDayChange(int32_t holder);
// Ends one holder's hold; a check that came meanwhile is made once nothing holds the view.
void ReleaseDayChange(HWND window, int32_t holder);

#endif

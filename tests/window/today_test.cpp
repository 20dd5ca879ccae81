// Taking today's date into the view state, including a clock that fails or runs past the
// calendar's years, and following a new date while the window stays open.
#include <gtest/gtest.h>
#include "window/today.h"

namespace {

// One row of the TakeTodayIntoView table: the view handed in, the clock's result and reading, and
// the whole view expected back. The reading is day, month, year in that order, as the first row
// shows: {3, 5, 2025} ends with todayDay 3, currentMonth 5 and currentYear 2025.
struct TodayCase {
    const char *what;
    ViewState before;
    // Nonzero when the clock was read. Every row with 0 expects currentMonth, currentYear and
    // todayDay cleared to 0, even a row whose reading holds a real date.
    int32_t dateRead;
    LocalDate date;
    ViewState after;
};

// Fields: shownMonth, shownYear, currentMonth, currentYear, todayDay, hideTodayMark.
const TodayCase todayCases[] = {
    {"an ordinary day replaces a stepped view", {7, 1999, 2, 2024, 14, 0}, 1, {3, 5, 2025},
     {5, 2025, 5, 2025, 3, 0}},
    {"the first covered day", {0, 0, 0, 0, 0, 0}, 1, {1, 1, 1900}, {1, 1900, 1, 1900, 1, 0}},
    {"the last covered day", {0, 0, 0, 0, 0, 0}, 1, {31, 12, 2099}, {12, 2099, 12, 2099, 31, 0}},
    {"the mark stays hidden during a copy", {2, 2024, 2, 2024, 14, 1}, 1, {15, 2, 2024},
     {2, 2024, 2, 2024, 15, 1}},
    {"a year after the calendar shows its last month", {2, 2024, 2, 2024, 14, 0}, 1,
     {1, 1, 2100}, {12, 2099, 1, 2100, 1, 0}},
    {"a far later year as well", {2, 2024, 2, 2024, 14, 0}, 1, {19, 1, 2038 + 1000},
     {12, 2099, 1, 3038, 19, 0}},
    {"a year before the calendar shows its first month", {2, 2024, 2, 2024, 14, 0}, 1,
     {31, 12, 1899}, {1, 1900, 12, 1899, 31, 0}},
    {"an unreadable clock keeps the shown month", {8, 2020, 8, 2020, 31, 0}, 0, {0, 0, 0},
     {8, 2020, 0, 0, 0, 0}},
    {"an unreadable clock at start shows January 2000", {0, 0, 0, 0, 0, 0}, 0, {0, 0, 0},
     {1, 2000, 0, 0, 0, 0}},
    {"an unreadable clock ignores whatever the reading holds", {0, 0, 0, 0, 0, 0}, 0,
     {14, 2, 2024}, {1, 2000, 0, 0, 0, 0}},
    {"an unreadable clock after an out-of-range shown year", {5, 2150, 5, 2150, 1, 0}, 0,
     {0, 0, 0}, {1, 2000, 0, 0, 0, 0}},
    {"a month that no calendar has counts as unreadable", {6, 2010, 6, 2010, 9, 0}, 1,
     {9, 13, 2010}, {6, 2010, 0, 0, 0, 0}},
};

// Compares the six fields one at a time, so a failure names the field that differs and carries the
// case's description.
void ExpectSameView(const ViewState &expected, const ViewState &actual, const char *what)
{
    SCOPED_TRACE(what);
    EXPECT_EQ(expected.shownMonth, actual.shownMonth);
    EXPECT_EQ(expected.shownYear, actual.shownYear);
    EXPECT_EQ(expected.currentMonth, actual.currentMonth);
    EXPECT_EQ(expected.currentYear, actual.currentYear);
    EXPECT_EQ(expected.todayDay, actual.todayDay);
    EXPECT_EQ(expected.hideTodayMark, actual.hideTodayMark);
}

// Each case starts from a copy of its own before-view, so no row depends on what an earlier row
// left behind.
TEST(TakeTodayIntoView, Cases)
{
    for (const TodayCase &c : todayCases) {
        ViewState view = c.before;
        TakeTodayIntoView(&view, c.dateRead, &c.date);
        ExpectSameView(c.after, view, c.what);
    }
}

// Whatever the clock gives, the month handed on to the rendering is one the calendar covers.
TEST(TakeTodayIntoView, ShownMonthAlwaysCovered)
{
    // The int32_t extremes, negative and zero years, and the years on each side of the calendar's
    // ends (1900 and 2099, by the table above). With months -1 to 14 and both clock results, that
    // is 2 × 10 × 16 = 320 calls.
    const int32_t years[] = {INT32_MIN, -1, 0, 99, 1899, 1900, 2099, 2100, 9999, INT32_MAX};
    for (int32_t dateRead = 0; dateRead <= 1; dateRead++) {
        for (int32_t year : years) {
            for (int32_t month = -1; month <= 14; month++) {
                // A zeroed view has shownMonth 0, which is outside 1 to 12, so the checks below
                // pass only if the call itself puts a covered month and year there.
                ViewState view = {0, 0, 0, 0, 0, 0};
                LocalDate date = {1, month, year};
                TakeTodayIntoView(&view, dateRead, &date);
                // Set before the checks, so each failure reports the clock result and the month
                // and year that led to it.
                SCOPED_TRACE(testing::Message() << dateRead << " " << month << "/" << year);
                EXPECT_GE(view.shownMonth, 1);
                EXPECT_LE(view.shownMonth, 12);
                EXPECT_GE(view.shownYear, FirstYear);
                EXPECT_LE(view.shownYear, LastYear);
            }
        }
    }
}

// A FollowLocalDate row: as TodayCase, plus the expected return, 0 when the view comes back
// unchanged and 1 when any field moved, including a clock turning unreadable.
struct FollowCase {
    const char *what;
    ViewState before;
    int32_t dateRead;
    LocalDate date;
    int32_t changed;
    ViewState after;
};

// Fields: shownMonth, shownYear, currentMonth, currentYear, todayDay, hideTodayMark.
const FollowCase followCases[] = {
    {"the same day changes nothing", {7, 1999, 2, 2024, 14, 0}, 1, {14, 2, 2024}, 0,
     {7, 1999, 2, 2024, 14, 0}},
    {"a new day on today's month", {2, 2024, 2, 2024, 14, 0}, 1, {15, 2, 2024}, 1,
     {2, 2024, 2, 2024, 15, 0}},
    {"a new month moves the view that showed today's", {2, 2024, 2, 2024, 29, 0}, 1,
     {1, 3, 2024}, 1, {3, 2024, 3, 2024, 1, 0}},
    {"a stepped view stays", {7, 1999, 2, 2024, 29, 0}, 1, {1, 3, 2024}, 1,
     {7, 1999, 3, 2024, 1, 0}},
    {"a view stepped to the new month stays there", {3, 2024, 2, 2024, 29, 0}, 1, {1, 3, 2024},
     1, {3, 2024, 3, 2024, 1, 0}},
    {"the mark stays hidden during a copy", {2, 2024, 2, 2024, 29, 1}, 1, {1, 3, 2024}, 1,
     {3, 2024, 3, 2024, 1, 1}},
    {"past the calendar's last day the last month stays", {12, 2099, 12, 2099, 31, 0}, 1,
     {1, 1, 2100}, 1, {12, 2099, 1, 2100, 1, 0}},
    {"a day later beyond the calendar", {12, 2099, 1, 2100, 1, 0}, 1, {2, 1, 2100}, 1,
     {12, 2099, 1, 2100, 2, 0}},
    {"a clock that stops being readable keeps the view", {2, 2024, 2, 2024, 29, 0}, 0,
     {0, 0, 0}, 1, {2, 2024, 0, 0, 0, 0}},
    {"a clock readable again shows today's month", {1, 2000, 0, 0, 0, 0}, 1, {1, 3, 2024}, 1,
     {3, 2024, 3, 2024, 1, 0}},
    {"an unreadable clock that stays so", {1, 2000, 0, 0, 0, 0}, 0, {0, 0, 0}, 0,
     {1, 2000, 0, 0, 0, 0}},
};

// The rows show the rule. A view showing the old current month moves to the new one, and a view
// stepped elsewhere stays. After an unreadable clock, with the current fields at 0, the first
// readable date brings the view to today's month.
TEST(FollowLocalDate, Cases)
{
    for (const FollowCase &c : followCases) {
        ViewState view = c.before;
        // Return and view are checked on the same call, so a change to the view that goes
        // unreported fails here.
        EXPECT_EQ(c.changed, FollowLocalDate(&view, c.dateRead, &c.date)) << c.what;
        ExpectSameView(c.after, view, c.what);
    }
}

}  // namespace

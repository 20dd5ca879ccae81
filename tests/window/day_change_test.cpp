// Today's date while the window stays open, on the real dialog. The date is read through a
// replaced reader, so that midnight comes when a test wants it; the time-zone case converts a
// fixed instant with the real C runtime instead.
#include "tests/window/dialog_fixture.h"

#include <stdlib.h>
#include <time.h>
#include "calendar/day_numbers.h"

namespace {

// 20:00 UTC on 29 February 2024: still 29 February in UTC, already 1 March in Tokyo.
const ClockReading LateOnLeapDay = 1709236800;

int32_t ReadLateOnLeapDay(LocalDate *date)
{
    return LocalDateOfReading(LateOnLeapDay, date);
}

const char *const monthNames[] = {"January", "February", "March", "April", "May", "June", "July",
                                  "August", "September", "October", "November", "December"};

class DayChange : public DialogTest {
protected:
    void SetUp() override
    {
        readLocalDate = ReadTestClock;
        testClockDate = LocalDate{29, 2, 2024};
        DialogTest::SetUp();
    }

    // Today as the reader gives it now, and only the checks a test makes itself: the real
    // timer would pick up a change on its own.
    void StartOn(const LocalDate &today)
    {
        testClockDate = today;
        SendMessageA(window, WM_COMMAND, IDC_TODAY, 0);
        KillTimer(window, 1);
    }

    void ShowMonth(int32_t month, int32_t year)
    {
        viewState.shownMonth = month;
        viewState.shownYear = year;
        RefreshView(window);
    }

    // The month on view, and the cell of the given day marked (0: none).
    void ExpectView(int32_t month, int32_t year, int32_t markedDay)
    {
        EXPECT_EQ(month, viewState.shownMonth);
        EXPECT_EQ(year, viewState.shownYear);
        EXPECT_EQ(std::string(monthNames[month - 1]) + "  " + std::to_string(year),
                  ControlText(IDC_MONTH_YEAR));
        std::vector<int> expected;
        if (markedDay)
            expected.push_back(IDC_CELL_FIRST - 1 + ComputeMonthLayout(month, year).firstWeekday +
                               markedDay);
        EXPECT_EQ(expected, SelectedCells());
    }

    void ExpectToday(const LocalDate &today)
    {
        EXPECT_EQ(today.day, viewState.todayDay);
        EXPECT_EQ(today.month, viewState.currentMonth);
        EXPECT_EQ(today.year, viewState.currentYear);
    }
};

struct NewDayCase {
    const char *what;
    LocalDate before;
    int32_t shownMonth, shownYear;
    LocalDate after;
    int32_t expectedMonth, expectedYear, markedDay;
};

const NewDayCase newDayCases[] = {
    {"midnight within today's month", {14, 2, 2024}, 2, 2024, {15, 2, 2024}, 2, 2024, 15},
    {"the month's last midnight moves today's month on", {29, 2, 2024}, 2, 2024, {1, 3, 2024},
     3, 2024, 1},
    {"the year's last midnight", {31, 12, 2024}, 12, 2024, {1, 1, 2025}, 1, 2025, 1},
    {"a month the user stepped to stays", {29, 2, 2024}, 7, 1999, {1, 3, 2024}, 7, 1999, 0},
    {"the mark comes to a stepped month that became today's", {29, 2, 2024}, 3, 2024,
     {1, 3, 2024}, 3, 2024, 1},
    {"the clock set back a day", {1, 3, 2024}, 3, 2024, {29, 2, 2024}, 2, 2024, 29},
};

// On every tick of the title timer, and at once when the user sets the clock.
class NewDay : public DayChange, public testing::WithParamInterface<UINT> {};

TEST_P(NewDay, TodayFollowsTheClock)
{
    for (const NewDayCase &c : newDayCases) {
        SCOPED_TRACE(c.what);
        StartOn(c.before);
        ShowMonth(c.shownMonth, c.shownYear);
        testClockDate = c.after;
        SendMessageA(window, GetParam(), 1, 0);
        ExpectToday(c.after);
        ExpectView(c.expectedMonth, c.expectedYear, c.markedDay);
    }
}

INSTANTIATE_TEST_SUITE_P(DayChange, NewDay, testing::Values(WM_TIMER, WM_TIMECHANGE),
                         [](const testing::TestParamInfo<UINT> &info) {
                             return std::string(info.param == WM_TIMER ? "Tick" : "ClockSet");
                         });

// A tick that finds the same day leaves the controls alone: nothing is rewritten every second.
TEST_F(DayChange, SameDayRewritesNothing)
{
    StartOn(LocalDate{14, 2, 2024});
    SetWindowTextA(Control(IDC_CELL_FIRST + 20), "untouched");
    SendMessageA(window, WM_TIMER, 1, 0);
    EXPECT_EQ("untouched", ControlText(IDC_CELL_FIRST + 20));
    ExpectToday(LocalDate{14, 2, 2024});
}

// The program's own timer, in real time: the new day shows within a tick or two.
TEST_F(DayChange, TheRunningTimerPicksUpANewDay)
{
    StartOn(LocalDate{29, 2, 2024});
    SetTimer(window, 1, 1000, NULL);
    testClockDate = LocalDate{1, 3, 2024};
    DWORD start = GetTickCount();
    MSG message;
    while (viewState.currentMonth != 3 && GetTickCount() - start < 10000) {
        if (PeekMessageA(&message, NULL, 0, 0, PM_REMOVE))
            DispatchMessageA(&message);
        else
            MsgWaitForMultipleObjects(0, NULL, FALSE, 50, QS_ALLINPUT);
    }
    ExpectToday(LocalDate{1, 3, 2024});
    ExpectView(3, 2024, 1);
}

// The C runtime keeps the time zone it read first; a change of the zone is announced to the
// window, which has it read anew. Under Wine the zone is changed through the runtime's own TZ
// variable, which it reads as Windows' runtime does.
class TimeZoneChange : public DayChange, public testing::WithParamInterface<UINT> {
protected:
    void SetUp() override
    {
        _putenv("TZ=UTC0");
        _tzset();
        DayChange::SetUp();
        readLocalDate = ReadLateOnLeapDay;
    }

    void TearDown() override
    {
        DayChange::TearDown();
        _putenv("TZ=");
        _tzset();
    }
};

TEST_P(TimeZoneChange, IsFollowed)
{
    StartOn(LocalDate{});
    ExpectView(2, 2024, 29);
    _putenv("TZ=JST-9");
    SendMessageA(window, WM_TIMER, 1, 0);
    ASSERT_EQ(29, viewState.todayDay) << "the runtime read the new zone by itself";

    SendMessageA(window, GetParam(), 0, 0);
    ExpectToday(LocalDate{1, 3, 2024});
    ExpectView(3, 2024, 1);
}

INSTANTIATE_TEST_SUITE_P(DayChange, TimeZoneChange, testing::Values(WM_TIMECHANGE, WM_SETTINGCHANGE),
                         [](const testing::TestParamInfo<UINT> &info) {
                             return std::string(info.param == WM_TIMECHANGE ? "TimeChange"
                                                                            : "SettingChange");
                         });

}  // namespace

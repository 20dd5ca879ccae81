// The run's clock.
#include "zorvik-cal/program/run_clock.h"

#include <chrono>
#include <stdlib.h>

#include "calendar/civil.h"
#include "calendar/clock.h"
#include "calendar/time_scales.h"

// Takes only a string that strtoll reads to its last byte, so "12abc", "" and "1.5" are all
// refused. The range is checked before the multiplication, so the product in microseconds cannot
// overflow int64.
static int32_t ReadFixedClock(const char *text, int64_t *micros)
{
    char *end;
    long long seconds = strtoll(text, &end, 10);
    if (end == text || *end != '\0' || seconds < -60000000000LL || seconds > 250000000000LL)
        return 0;
    *micros = seconds * MicrosPerSecond;
    return 1;
}

int32_t ReadRunClock(int64_t *nowUnixMicros, int32_t *todayMjd, std::string *message)
{
    const char *fixed = getenv("ZORVIK_CAL_NOW");
    if (fixed && *fixed) {
        // An empty ZORVIK_CAL_NOW counts as unset and falls back to the system clock; only a set,
        // non-empty value that does not read is an error.
        if (!ReadFixedClock(fixed, nowUnixMicros)) {
            *message = std::string("ZORVIK_CAL_NOW=") + fixed + ": not a whole number of seconds since 1970";
            return 0;
        }
    } else {
        using namespace std::chrono;
        *nowUnixMicros = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    }
    LocalDate local;
    // FloorDiv rounds down, so a negative reading such as -1 microsecond gives second -1, the last
    // second of 1969, not second 0.
    if (!LocalDateOfReading(FloorDiv(*nowUnixMicros, MicrosPerSecond), &local) || local.year < 1 ||
        local.year > 9999) {
        *message = "the clock's local date is not within the years 1 to 9999";
        return 0;
    }
    *todayMjd = MjdOfCivil(local.year, local.month, local.day);
    return 1;
}

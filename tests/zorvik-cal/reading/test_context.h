// The context the reading tests read in: the built-in leap-second table, today 2026-12-12, now
// 2026-12-12T00:00:00.123456Z, no UT1-UTC.
#ifndef TESTS_ZORVIK_CAL_READING_TEST_CONTEXT_H
#define TESTS_ZORVIK_CAL_READING_TEST_CONTEXT_H

#include "calendar/leap_seconds.h"
#include "zorvik-cal/reading/context.h"

inline const LeapTable *BuiltInTable(void)
{
    static LeapTable table;
    LoadBuiltInLeapTable(&table);
    return &table;
}

inline InputContext ContextIn(TimeScale scale, int32_t nearMjd = 61386)
{
    return InputContext{61386, 1797033600123456LL, nearMjd, BuiltInTable, scale, NULL};
}

#endif

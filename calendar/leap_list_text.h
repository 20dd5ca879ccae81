// Reading the text of a leap-seconds.list (IERS and tzdata publish it): lines "NTP-seconds
// TAI-UTC # comment", the expiry on the line "#@ NTP-seconds" and the update time on "#$ NTP-seconds".
#ifndef ZORVIK_CALENDAR_LEAP_LIST_TEXT_H
#define ZORVIK_CALENDAR_LEAP_LIST_TEXT_H

#include <stddef.h>
#include <stdint.h>

#include "calendar/leap_seconds.h"

// What is wrong with a leap-second list.  Its texts (DescribeLeapListFault) say the rule.
enum LeapListRule {
    LeapListUnreadableLine,      // not a comment, an entry, "#@ NTP-seconds" or "#$ NTP-seconds"
    LeapListFractionalOffset,    // TAI-UTC with a decimal point
    LeapListPastCalendar,        // a time after 9999-12-31
    LeapListTooManyEntries,      // more than LeapTableCapacity
    LeapListNotMonthStart,       // an entry not at 00:00 UTC of the first day of a month
    LeapListOutOfOrder,          // an entry not after the one before it
    LeapListWrongFirstEntry,     // the first entry is not 10 s on 1972-01-01
    LeapListOffsetJump,          // TAI-UTC not one more or one less than before
    LeapListNoEntries,
    LeapListNoExpiry,
    LeapListExpiryNotAfterEntries,
    LeapListExpiryTooLate,       // more than 20 years after the update time (or the last entry)
};

struct LeapListFault {
    int32_t line;            // 1 ..., or 0 for what the whole list lacks
    LeapListRule rule;
    int64_t atNtp;           // the time on the line: an entry's, the expiry's or the update time
    int64_t offset;          // the entry's TAI-UTC
    int64_t previousOffset;  // the TAI-UTC of the entry before it
    int64_t earlierNtp;      // the entry before it; for the expiry, the last entry or the update time
    int32_t fromUpdate;      // ExpiryTooLate: 1 when measured from the update time, 0 from the last entry
};

// Reads a leap-seconds.list and checks it as it goes: the entries in order of time, each at 00:00
// UTC of the first day of a month, the first 10 s on 1972-01-01 and each one second more or less
// than the one before; an expiry after the last entry and no more than 20 years after the list's
// update time ("#$ NTP-seconds"; without one, after its last entry).  1 and the table, or 0 and
// the first fault.
int32_t ReadLeapSecondList(const char *text, size_t length, LeapTable *table, LeapListFault *fault);

// "line 7: ..." (or, for what the whole list lacks, the rule alone), at most size - 1 bytes.
void DescribeLeapListFault(const LeapListFault *fault, char *text, size_t size);

#endif

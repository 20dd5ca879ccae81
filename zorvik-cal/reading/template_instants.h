// --parse: the fields that name an instant whole ({unix}, {gpsweek} with {gpssow}, {iso}, {sinex},
// an {mjd}, {jd} or {decyear} with its fraction), and clocks of seconds of day, which a GLONASST
// leap second makes ambiguous.
#ifndef ZORVIK_CAL_READING_TEMPLATE_INSTANTS_H
#define ZORVIK_CAL_READING_TEMPLATE_INSTANTS_H

#include <stddef.h>
#include <stdint.h>

#include "zorvik-cal/reading/template_fields.h"
#include "zorvik-cal/reading/written_time.h"
#include "zorvik-cal/record/record.h"

// The most decimals any seconds were written with, so that {sec} and {iso} read back as written.
int32_t FractionDigitsRead(const TemplateReading &reading);

// Seconds of day into the clock: 86400 is 23:59:60.
void ClockOfSecondsOfDay(int64_t seconds, int64_t fractionMicros, WrittenTime *t);

// The instant of written labels.  With choice 0, seconds of day that could be 02:59:60 GLONASST or
// 03:00:00 after it are the first where the leap-second list has it.
int32_t InstantOfClock(const TemplateReading &reading, int32_t fromSecondsOfDay, int32_t choice,
                       const WrittenTime *t, Moment *moment, char *message, size_t size);

// The GPS week of {gpsweek}, or of {gpsweek10} near the context's day; -1 when neither read one.
int64_t FullWeek(const TemplateReading &reading, int32_t day);

// The span of labels the source token cannot tell apart: 1 us for {unix}, a second for {sinex},
// the last decimal asked for ({unix:.3}: 1 ms).
int64_t SpanOfSource(const TemplateReading &reading, int32_t token);

// 1 with *source set and the moment or a message, 0 with *source -1 when no field that names an
// instant whole read a value.  Choice 0 reads a Unix time within an inserted second as that second.
int32_t InstantOfFields(const TemplateReading &reading, int32_t choice, Moment *moment, int32_t *source,
                        char *message, size_t size);

#endif

// Julian and Besselian epochs as inputs: J2000.0, J2026.5, B1950.0 (or J2000), counted in TT as
// astronomers count them unless a scale word follows (J2000.0 TDB is JD 2451545.0 in TDB).
#ifndef ZORVIK_CAL_READING_JULIAN_EPOCHS_H
#define ZORVIK_CAL_READING_JULIAN_EPOCHS_H

#include <stddef.h>
#include <stdint.h>

#include "zorvik-cal/reading/context.h"
#include "zorvik-cal/record/record.h"

// s[0] is J or B.
int32_t ReadAstronomersEpoch(const char *s, size_t n, const InputContext *context, Moment *moment, char *message,
                             size_t size);

#endif

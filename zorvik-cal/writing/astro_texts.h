// Texts of the astronomers' fields of an instant: the Earth rotation angle in degrees, sidereal
// times as clocks (hh:mm:ss.ssss) and in hours, Julian and Besselian epochs (J2026.946129).
// Angles are rounded (an angle a hair below 24h shows as 00:00:00.0000); epochs are cut, as
// years are.
#ifndef ZORVIK_CAL_WRITING_ASTRO_TEXTS_H
#define ZORVIK_CAL_WRITING_ASTRO_TEXTS_H

#include <stddef.h>
#include <stdint.h>

#include "zorvik-cal/record/fields.h"
#include "zorvik-cal/record/record.h"

// 1 and the angle of a field from era to last_h in radians, or 0 where the record has none (a
// date; GMST and GAST, which need TT, before 1972).  The local ones at eastLongitude degrees.
int32_t AngleOfField(const Record *r, FieldName field, double eastLongitude, double *radians);
// The angle as the field writes it, with decimals (OwnDecimals: 6 of a degree or an hour, 4 of
// the clock's second).
size_t WriteAngleField(char *text, FieldName field, double radians, int32_t decimals);
// J2026.946129 or B2026.947982 (OwnDecimals: 6); 0 where the record has no TT.
size_t WriteEpochField(char *text, const Record *r, FieldName field, int32_t decimals);

#endif

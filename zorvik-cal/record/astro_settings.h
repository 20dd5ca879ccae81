// What a run asks of the astronomers' fields beyond a template's: their keys in JSON and lines in
// the block, and the longitude of the local sidereal times.
#ifndef ZORVIK_CAL_RECORD_ASTRO_SETTINGS_H
#define ZORVIK_CAL_RECORD_ASTRO_SETTINGS_H

#include <stdint.h>

struct AstroSettings {
    int32_t shown;               // JSON and the block show TDB, TCG, TCB, UT1, rotation and epochs
    int32_t hasLongitude;
    double eastLongitude;        // degrees, east positive
};

#endif

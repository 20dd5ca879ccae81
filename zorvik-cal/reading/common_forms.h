// The two forms most inputs take, read in one pass: YYYY-MM-DD and YYYY-MM-DDThh:mm:ss[Z] (T, t
// or one space; z too).  They give exactly the moment the general readers give; any text that is
// not plainly one of them (another length, a fraction, a zone offset, a scale word, second 60, a
// day its month lacks) is left to those, which also say what is wrong.
#ifndef ZORVIK_CAL_READING_COMMON_FORMS_H
#define ZORVIK_CAL_READING_COMMON_FORMS_H

#include <stddef.h>
#include <stdint.h>

#include "zorvik-cal/reading/context.h"
#include "zorvik-cal/record/record.h"

// 1 and the moment, or 0 for the general readers to judge the text (and fill the moment).
int32_t ReadCommonForm(const char *s, size_t n, const InputContext *context, Moment *moment);

#endif

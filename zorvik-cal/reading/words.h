// The words: today, yesterday, tomorrow (local dates) and now.
#ifndef ZORVIK_CAL_READING_WORDS_H
#define ZORVIK_CAL_READING_WORDS_H

#include <stddef.h>
#include <stdint.h>

#include "zorvik-cal/reading/context.h"
#include "zorvik-cal/record/record.h"

// The last form tried, so its message lists every form.
int32_t ReadWord(const char *s, size_t n, const InputContext *context, Moment *moment, char *message,
                 size_t size);

#endif

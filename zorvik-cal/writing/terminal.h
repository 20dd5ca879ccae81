// Whether to highlight with escape codes.
#ifndef ZORVIK_CAL_WRITING_TERMINAL_H
#define ZORVIK_CAL_WRITING_TERMINAL_H

#include <stdint.h>
#include <string>

// when: "auto" (standard output is a terminal and NO_COLOR is unset or empty), "always" or "never".
int32_t UseColor(const std::string &when);

#endif

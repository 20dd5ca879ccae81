// What a message shows of an input: all of it, or the start of one longer than a line of a
// terminal or two, with its length.
#ifndef ZORVIK_CAL_READING_SHOWN_INPUT_H
#define ZORVIK_CAL_READING_SHOWN_INPUT_H

#include <stddef.h>
#include <string>

std::string ShownInput(const char *text, size_t length);

#endif

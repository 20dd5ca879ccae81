// Where a number of the sheet stands on the page, from DejaVu Sans's own metrics: the box of its
// advances, and the box of its ink.
#ifndef ZORVIK_TESTS_SHEET_NUMBER_INK_H
#define ZORVIK_TESTS_SHEET_NUMBER_INK_H

#include "zorvik-cal/sheet/layout.h"

struct Extent {
    double left, top, right, bottom;
    const SheetText *text;
};

// The box of its advances, as wide as the text, from the baseline to the top of a digit.
Extent NumberExtent(const SheetText &t);
// The box of its glyphs' ink.
Extent NumberInk(const SheetText &t);

#endif

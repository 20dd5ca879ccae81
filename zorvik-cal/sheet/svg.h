// The sheet as SVG with real <text> elements, so that its words can be searched and selected.
#ifndef ZORVIK_CAL_SHEET_SVG_H
#define ZORVIK_CAL_SHEET_SVG_H

#include <string>

#include "zorvik-cal/sheet/layout.h"

// Appends the document to *bytes.
void WriteSheetSvg(const SheetPage *page, std::string *bytes);

#endif

// The sheet drawn by cairo: a PDF with its text as text and its fonts embedded, or a PNG.
#ifndef ZORVIK_CAL_SHEET_CAIRO_H
#define ZORVIK_CAL_SHEET_CAIRO_H

#include <stdint.h>
#include <string>

#include "zorvik-cal/sheet/layout.h"

// Each appends the file's bytes to *bytes: 1, or 0 and cairo's reason in *message.
// creator names the program and createDate ("2026-12-12T12:00:00Z") the time of the run.
int32_t DrawSheetPdf(const SheetPage *page, const std::string &creator, const std::string &createDate,
                     std::string *bytes, std::string *message);
int32_t DrawSheetPng(const SheetPage *page, int32_t dpi, std::string *bytes, std::string *message);

#endif

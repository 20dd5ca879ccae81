// The year on one page, as a description that every output form draws alike: filled and stroked
// rectangles and runs of text, in points from the page's top left corner.
#ifndef ZORVIK_CAL_SHEET_LAYOUT_H
#define ZORVIK_CAL_SHEET_LAYOUT_H

#include <stdint.h>
#include <string>
#include <vector>

#include "calendar/leap_seconds.h"

static const uint32_t NoColor = 0xFFFFFFFFu;   // colours are 0xRRGGBB
static const double PointsPerInch = 72.0;
static const double SheetMarginPoints = 12 / 25.4 * 72;   // 12 mm: every office printer keeps 10

enum SheetAnchor { AnchorStart, AnchorMiddle, AnchorEnd };

// The family every form names; the PDF and PNG take its faces from fontconfig.
extern const char SheetFontFamily[];

struct SheetText {
    double x, y;            // y is the baseline; x the start, middle or end as anchored
    double size;            // points
    int32_t bold;
    SheetAnchor anchor;
    uint32_t color;
    std::string text;       // UTF-8
};

struct SheetRect {
    double x, y, width, height;
    uint32_t fill;          // NoColor: not filled
    uint32_t stroke;        // NoColor: no outline
    double strokeWidth;     // the outline lies centred on the rectangle's edge
    double radius;          // of the rounded corners
};

// Drawn in this order: shapes, texts, rings over them.
struct SheetPage {
    double width, height;   // points
    std::string title;
    std::vector<SheetRect> shapes;
    std::vector<SheetText> texts;
    std::vector<SheetRect> rings;
};

enum SheetPaper { PaperA4, PaperLetter };

struct SheetRequest {
    int32_t year;                   // 1 ... 9999
    SheetPaper paper;
    int32_t landscape;
    std::vector<int32_t> marks;     // MJDs of days to ring, all within the year
    const LeapTable *leapTable;     // for the footer
    const char *version;
};

SheetPage LayOutSheet(const SheetRequest *request);

#endif

// DejaVu Sans's digits and minus on the sheet.
#include "tests/zorvik-cal/sheet/number_ink.h"

#include <algorithm>

// The ink of a number in DejaVu Sans, from the font's own metrics: every digit advances 0.636 em
// (0.696 em in bold), the minus 0.361 em (0.415 em), and a digit stands 0.743 em tall.
Extent NumberExtent(const SheetText &t)
{
    double ems = 0;
    for (char c : t.text)
        ems += c == '-' ? (t.bold ? 0.415 : 0.361) : (t.bold ? 0.696 : 0.636);
    double width = ems * t.size;
    double left = t.anchor == AnchorStart ? t.x : t.anchor == AnchorMiddle ? t.x - width / 2 : t.x - width;
    return Extent{left, t.y - 0.743 * t.size, left + width, t.y, &t};
}

// The ink of DejaVu Sans's digits and minus, in its units of 1/2048 em, read from the font's glyphs
// (DejaVu Sans 2.37): advance, left and right side bearing, height above and depth below the
// baseline.
struct Glyph {
    double advance, left, right, top, drop;
};

static Glyph GlyphOf(char c, int32_t bold)
{
    static const Glyph Regular[10] = {
        {1303, 135, 136, 1520, 29}, {1303, 225, 189, 1493, 0},  {1303, 150, 205, 1520, 0},
        {1303, 156, 164, 1520, 29}, {1303, 100, 115, 1493, 0},  {1303, 158, 179, 1493, 29},
        {1303, 143, 129, 1520, 29}, {1303, 168, 175, 1493, 0},  {1303, 139, 140, 1520, 29},
        {1303, 129, 144, 1520, 29}};
    static const Glyph Bold[10] = {
        {1425, 98, 98, 1520, 29},   {1425, 231, 141, 1493, 0},  {1425, 162, 178, 1520, 0},
        {1425, 137, 163, 1520, 29}, {1425, 92, 94, 1493, 0},    {1425, 158, 143, 1493, 29},
        {1425, 127, 110, 1518, 29}, {1425, 137, 163, 1493, 0},  {1425, 125, 127, 1520, 29},
        {1425, 106, 131, 1518, 29}};
    if (c == '-')
        return bold ? Glyph{850, 111, 111, 735, -444} : Glyph{739, 100, 100, 643, -479};
    return bold ? Bold[c - '0'] : Regular[c - '0'];
}

// Where a number's ink lies on the page.
Extent NumberInk(const SheetText &t)
{
    double advance = 0, top = -1e9, drop = -1e9;
    for (char c : t.text) {
        Glyph g = GlyphOf(c, t.bold);
        advance += g.advance;
        top = std::max(top, g.top);
        drop = std::max(drop, g.drop);
    }
    double em = t.size / 2048;
    double width = advance * em;
    double start = t.anchor == AnchorStart ? t.x : t.anchor == AnchorMiddle ? t.x - width / 2 : t.x - width;
    return Extent{start + GlyphOf(t.text.front(), t.bold).left * em, t.y - top * em,
                  start + (advance - GlyphOf(t.text.back(), t.bold).right) * em, t.y + drop * em, &t};
}

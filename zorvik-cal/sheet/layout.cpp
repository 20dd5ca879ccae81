// The page: a header, the twelve months in a grid (two across in portrait, three in landscape)
// and a footer, all within the margins.
#include "zorvik-cal/sheet/layout.h"

#include <algorithm>

#include "calendar/civil.h"
#include "calendar/time_scales.h"
#include "calendar/weeks.h"
#include "zorvik-cal/record/record.h"
#include "zorvik-cal/sheet/captions.h"

const char SheetFontFamily[] = "DejaVu Sans";

// Text sizes in points; the numbers in the months shrink from their largest to fit the cells.
static const double TitleSize = 18, SubtitleSize = 8.5, KeySize = 7, FooterSize = 7;
static const double MonthNameSize = 10.5, WeekdaySize = 6.5;
static const double LargestDaySize = 10, LargestWeekSize = 8.5, LargestSmallSize = 7;
// The day of the month stands out at this many times the size of the small numbers beside it.
static const double DayOverSmall = 1.25;
// DejaVu Sans, in its units of 1/2048 em: every digit has the same advance; its ink reaches this
// high above the baseline and this far below it, and keeps at least this far inside its advance
// on either side (the 4 comes closest).  The sheet shows no bold minus.
static const double FontUnit = 1 / 2048.0;
static const double DigitAdvance = 1303 * FontUnit, BoldDigitAdvance = 1425 * FontUnit, MinusAdvance = 739 * FontUnit;
static const double DigitTop = 1520 * FontUnit, DigitDrop = 29 * FontUnit;
static const double DigitSide = 100 * FontUnit, BoldDigitSide = 92 * FontUnit;

static const double HeaderHeight = 43, FooterHeight = 11;
static const double MonthGapY = 4, MonthNameHeight = 11.5, WeekdayHeight = 7;
// Between two months side by side; less, down to the least, where the year's numbers need the width.
static const double MonthGapX = 10, LeastMonthGapX = 4;
// A ring lies along the inside of its cell's edge, within CellInset, so the numbers keep clear of it.
static const double RuleWidth = 0.4, RingWidth = 1.0, RingRadius = 3;
// The ink of every number keeps 0.6 mm clear of the ink of its cell's lines, so that the numbers
// of two neighbouring cells never read as one in print: from a cell's edge, half a rule and that,
// and a hundredth of a point more, which the SVG's places, rounded to hundredths, cannot take away.
static const double TextClearance = 0.6 / 25.4 * 72 + 0.01;
static const double CellInset = RuleWidth / 2 + TextClearance;
static const double LineGap = 1;
// Between the day of month and the day of year: enough that "10 100" never reads as one number.
static const double DayGap = 3;

static const uint32_t Ink = 0x000000, Grey = 0x505050, Shade = 0xEBEBEB, Rule = 0xB4B4B4, RingColor = 0xD0101C;

static const double A4Width = 210 / 25.4 * 72, A4Height = 297 / 25.4 * 72;

struct Box {
    double x, y, width, height;
};

// The sizes and offsets shared by every month on the page.
struct Cells {
    double weekWidth, dayWidth, rowHeight;
    double daySize, smallSize, weekSize;
    double baseline1, baseline2;   // from a row's top
};

static void AddText(SheetPage *page, double x, double y, double size, int32_t bold, SheetAnchor anchor,
                    uint32_t color, const std::string &text)
{
    page->texts.push_back(SheetText{x, y, size, bold, anchor, color, text});
}

static void AddRect(std::vector<SheetRect> *list, Box box, uint32_t fill, uint32_t stroke, double strokeWidth,
                    double radius)
{
    list->push_back(SheetRect{box.x, box.y, box.width, box.height, fill, stroke, strokeWidth, radius});
}

// The width in ems of a number's ink: its advance less the room its first and last character
// keep (a minus keeps as much as a digit).
static double NumberInkEms(int32_t value, int32_t bold)
{
    double digits = (double)std::to_string(value).size() - (value < 0);
    double advance = digits * (bold ? BoldDigitAdvance : DigitAdvance) + (value < 0 ? MinusAdvance : 0);
    return advance - 2 * (bold ? BoldDigitSide : DigitSide);
}

// The largest size, up to largest, at which text `ems` wide fits in width.
static double FittingSize(double largest, double width, double ems)
{
    return std::min(largest, width / ems);
}

// The ink widths in ems of the year's widest numbers in a week cell and in a day cell: its last
// full GPS week (bold) and its longest MJD (never under five digits, so that the cells of
// neighbouring years differ little).
struct WidestNumbers {
    double weekEms, mjdEms;
};

static WidestNumbers WidestNumbersOf(int32_t year)
{
    int32_t first = MjdOfCivil(year, 1, 1), last = MjdOfCivil(year, 12, 31);
    return WidestNumbers{NumberInkEms(std::max(FullGpsWeekOfMjd(last), 1000), 1),
                         std::max({NumberInkEms(first, 0), NumberInkEms(last, 0), NumberInkEms(10000, 0)})};
}

// The width a month needs to show them at their largest small size.
static double MonthWidthNeeded(WidestNumbers widest)
{
    return (widest.weekEms + 7 * widest.mjdEms) * LargestSmallSize + 16 * CellInset;
}

// The week column and the day columns share the month's width so that their widest numbers fit
// at one size, and so shrink alike when a year's numbers are long.  Down a row, the day of month
// above and the MJD below share its height.
static Cells MeasureCells(WidestNumbers widest, double monthWidth, double monthHeight)
{
    Cells cells;
    double shared = (monthWidth - 16 * CellInset) / (widest.weekEms + 7 * widest.mjdEms);
    cells.weekWidth = widest.weekEms * shared + 2 * CellInset;
    cells.dayWidth = (monthWidth - cells.weekWidth) / 7;
    cells.rowHeight = (monthHeight - MonthNameHeight - WeekdayHeight) / 6;
    double inner = cells.dayWidth - 2 * CellInset;
    double lines = cells.rowHeight - 2 * CellInset - LineGap;   // the height of the two lines' digits
    cells.smallSize = FittingSize(LargestSmallSize, inner, widest.mjdEms);
    cells.smallSize = FittingSize(cells.smallSize, lines, DayOverSmall * DigitTop + DigitTop + DigitDrop);
    // Day of month and day of year side by side, DayGap between their advances.
    double dayOfYear = 3 * DigitAdvance - DigitSide;
    cells.daySize = FittingSize(LargestDaySize, inner - dayOfYear * cells.smallSize - DayGap,
                                2 * BoldDigitAdvance - BoldDigitSide);
    cells.daySize = FittingSize(cells.daySize, lines - (DigitTop + DigitDrop) * cells.smallSize, DigitTop);
    // The week stands on the first line with the day of month, no taller.
    cells.weekSize = FittingSize(std::min(LargestWeekSize, cells.daySize), cells.weekWidth - 2 * CellInset,
                                 widest.weekEms);
    double block = DigitTop * cells.daySize + LineGap + (DigitTop + DigitDrop) * cells.smallSize;
    cells.baseline1 = (cells.rowHeight - block) / 2 + DigitTop * cells.daySize;
    cells.baseline2 = cells.baseline1 + LineGap + DigitTop * cells.smallSize;
    return cells;
}

static void LayOutHeader(SheetPage *page, const SheetRequest *request, Box box)
{
    AddText(page, box.x, box.y + 14, TitleSize, 1, AnchorStart, Ink, page->title);
    std::vector<std::string> key = SheetKeyLines();
    for (size_t i = 0; i < key.size(); i++)
        AddText(page, box.x + box.width, box.y + 6.5 + 8.5 * (double)i, KeySize, 0, AnchorEnd, Grey, key[i]);
    std::vector<std::string> weeks = SheetWeekLines(request->year);
    for (size_t i = 0; i < weeks.size(); i++)
        AddText(page, box.x, box.y + 27.5 + 10.5 * (double)i, SubtitleSize, 0, AnchorStart, Ink, weeks[i]);
}

static void LayOutFooter(SheetPage *page, const SheetRequest *request, Box box)
{
    double baseline = box.y + box.height - 2;
    AddText(page, box.x, baseline, FooterSize, 0, AnchorStart, Grey, std::string("zorvik-cal ") + request->version);
    AddText(page, box.x + box.width, baseline, FooterSize, 0, AnchorEnd, Grey,
            SheetLeapLine(request->leapTable, request->year));
}

// Where a number starts (left) or ends (right) so that its ink keeps CellInset from the edge.
static double InkStart(double left, double size, int32_t bold)
{
    return left + CellInset - (bold ? BoldDigitSide : DigitSide) * size;
}

static double InkEnd(double right, double size, int32_t bold)
{
    return right - CellInset + (bold ? BoldDigitSide : DigitSide) * size;
}

static void LayOutDay(SheetPage *page, const Cells *cells, Box cell, int32_t mjd)
{
    CivilDate date = CivilOfMjd(mjd);
    double right = cell.x + cell.width, small = cells->smallSize;
    AddText(page, InkStart(cell.x, cells->daySize, 1), cell.y + cells->baseline1, cells->daySize, 1, AnchorStart,
            Ink, std::to_string(date.day));
    AddText(page, InkEnd(right, small, 0), cell.y + cells->baseline1, small, 0, AnchorEnd, Grey,
            std::to_string(DayOfYearOfMjd(mjd)));
    AddText(page, InkEnd(right, small, 0), cell.y + cells->baseline2, small, 0, AnchorEnd, Ink, std::to_string(mjd));
}

// One week row: its shade, its GPS week, and the days of the month in it.
static void LayOutRow(SheetPage *page, const SheetRequest *request, const Cells *cells, Box row, int32_t sunday,
                      int32_t month)
{
    // Weeks alternate by their count from GPS week 0, so a week split between two months has the
    // same shade in both.
    if (FloorDiv(sunday - GpsWeekZeroMjd, 7) % 2 != 0)
        AddRect(&page->shapes, row, Shade, NoColor, 0, 0);
    Box cell = {row.x, row.y, cells->weekWidth, row.height};
    AddRect(&page->shapes, cell, NoColor, Rule, RuleWidth, 0);
    int32_t week = FullGpsWeekOfMjd(sunday);
    if (week >= 0) {
        double right = cell.x + cell.width;
        AddText(page, InkEnd(right, cells->weekSize, 1), row.y + cells->baseline1, cells->weekSize, 1, AnchorEnd, Ink,
                std::to_string(week));
        AddText(page, InkEnd(right, cells->smallSize, 0), row.y + cells->baseline2, cells->smallSize, 0, AnchorEnd,
                Grey, std::to_string(week % 1024));
    }
    for (int32_t d = 0; d < 7; d++) {
        cell = Box{row.x + cells->weekWidth + d * cells->dayWidth, row.y, cells->dayWidth, row.height};
        AddRect(&page->shapes, cell, NoColor, Rule, RuleWidth, 0);
        int32_t mjd = sunday + d;
        if (CivilOfMjd(mjd).month != month)
            continue;
        LayOutDay(page, cells, cell, mjd);
        if (std::find(request->marks.begin(), request->marks.end(), mjd) != request->marks.end()) {
            double inset = RingWidth / 2;
            Box ring = {cell.x + inset, cell.y + inset, cell.width - 2 * inset, cell.height - 2 * inset};
            AddRect(&page->rings, ring, NoColor, RingColor, RingWidth, RingRadius);
        }
    }
}

static void LayOutMonth(SheetPage *page, const SheetRequest *request, const Cells *cells, Box box, int32_t month)
{
    AddText(page, box.x, box.y + 9, MonthNameSize, 1, AnchorStart, Ink, MonthNames[month - 1]);
    double weekdays = box.y + MonthNameHeight + 5.5;
    AddText(page, box.x + cells->weekWidth / 2, weekdays, WeekdaySize, 0, AnchorMiddle, Grey, "GPS");
    for (int32_t d = 0; d < 7; d++)
        AddText(page, box.x + cells->weekWidth + (d + 0.5) * cells->dayWidth, weekdays, WeekdaySize, 0, AnchorMiddle,
                Grey, std::string(WeekdayNames[d]).substr(0, 3));
    int32_t first = MjdOfCivil(request->year, month, 1);
    int32_t last = first + DaysInCivilMonth(request->year, month) - 1;
    int32_t firstSunday = first - WeekdayOfMjd(first);
    double top = box.y + MonthNameHeight + WeekdayHeight;
    for (int32_t sunday = firstSunday, row = 0; sunday <= last; sunday += 7, row++) {
        Box rowBox = {box.x, top + row * cells->rowHeight, box.width, cells->rowHeight};
        LayOutRow(page, request, cells, rowBox, sunday, month);
    }
}

SheetPage LayOutSheet(const SheetRequest *request)
{
    SheetPage page;
    page.texts.reserve(1400);   // a year has at most 1,341 texts and 544 rectangles
    page.shapes.reserve(600);
    double shortSide = request->paper == PaperLetter ? 612 : A4Width;
    double longSide = request->paper == PaperLetter ? 792 : A4Height;
    page.width = request->landscape ? longSide : shortSide;
    page.height = request->landscape ? shortSide : longSide;
    page.title = SheetTitle(request->year);
    Box content = {SheetMarginPoints, SheetMarginPoints, page.width - 2 * SheetMarginPoints,
                   page.height - 2 * SheetMarginPoints};
    LayOutHeader(&page, request, content);
    LayOutFooter(&page, request, content);

    int32_t columns = request->landscape ? 3 : 2, rows = 12 / columns;
    double areaTop = content.y + HeaderHeight;
    double areaHeight = content.height - HeaderHeight - FooterHeight;
    WidestNumbers widest = WidestNumbersOf(request->year);
    double gapX = std::clamp((content.width - columns * MonthWidthNeeded(widest)) / (columns - 1), LeastMonthGapX,
                             MonthGapX);
    double monthWidth = (content.width - (columns - 1) * gapX) / columns;
    double monthHeight = (areaHeight - (rows - 1) * MonthGapY) / rows;
    Cells cells = MeasureCells(widest, monthWidth, monthHeight);
    for (int32_t month = 1; month <= 12; month++) {
        int32_t column = (month - 1) % columns, row = (month - 1) / columns;
        Box box = {content.x + column * (monthWidth + gapX), areaTop + row * (monthHeight + MonthGapY),
                   monthWidth, monthHeight};
        LayOutMonth(&page, request, &cells, box, month);
    }
    return page;
}

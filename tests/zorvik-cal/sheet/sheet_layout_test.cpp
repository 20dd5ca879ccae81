// The sheet's page description for every year on every paper: the paper's exact size, no text
// under 6 pt, nothing within 10 mm of the edge, no two numbers on top of each other, every number's
// ink 0.6 mm clear of its cell's lines; the rings, the shading and the words around the months.
#include "zorvik-cal/sheet/captions.h"
#include "zorvik-cal/sheet/layout.h"
#include "tests/zorvik-cal/sheet/number_ink.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

#include "calendar/civil.h"

struct Paper {
    SheetPaper paper;
    int32_t landscape;
    double width, height;   // points, from the paper's millimetres or inches
    const char *name;
};

static const Paper Papers[] = {
    {PaperA4, 0, 210 / 25.4 * 72, 297 / 25.4 * 72, "A4 portrait"},
    {PaperA4, 1, 297 / 25.4 * 72, 210 / 25.4 * 72, "A4 landscape"},
    {PaperLetter, 0, 8.5 * 72, 11 * 72, "Letter portrait"},
    {PaperLetter, 1, 11 * 72, 8.5 * 72, "Letter landscape"},
};

static const double TenMillimetres = 10 / 25.4 * 72;

static const LeapTable *BuiltInTable(void)
{
    static LeapTable table;
    LoadBuiltInLeapTable(&table);
    return &table;
}

static SheetPage Page(int32_t year, const Paper &paper, std::vector<int32_t> marks = {})
{
    SheetRequest request;
    request.year = year;
    request.paper = paper.paper;
    request.landscape = paper.landscape;
    request.marks = marks;
    request.leapTable = BuiltInTable();
    request.version = "1.0.0";
    return LayOutSheet(&request);
}

static int32_t IsNumber(const std::string &text)
{
    return !text.empty() && text.find_first_not_of("-0123456789") == std::string::npos;
}

static int32_t Inside(double left, double top, double right, double bottom, const Paper &paper)
{
    return left >= TenMillimetres && top >= TenMillimetres && right <= paper.width - TenMillimetres &&
           bottom <= paper.height - TenMillimetres;
}

// The page cut into squares of SquareSide points, each with what lies in it: the lists emptied and
// kept from page to page, so that the sweep over every year allocates them once.  Their columns.
static const double SquareSide = 16;

template <typename T>
static int32_t EmptySquares(std::vector<std::vector<T>> *squares, double width, double height)
{
    int32_t columns = (int32_t)(width / SquareSide) + 1, rows = (int32_t)(height / SquareSide) + 1;
    squares->resize((size_t)(columns * rows));
    for (std::vector<T> &list : *squares)
        list.clear();
    return columns;
}

static const double ClearOfLines = 0.6 / 25.4 * 72;

// Every number in a cell keeps its ink ClearOfLines from the ink of the cell's four lines, so
// that the numbers of two neighbouring cells never read as one.  A problem for each that does not.
static std::string CrowdedCells(const SheetPage &page)
{
    // Each cell is found from the middle of a number's ink through the squares of the page it covers.
    static std::vector<std::vector<const SheetRect *>> squares;
    int32_t columns = EmptySquares(&squares, page.width, page.height);
    for (const SheetRect &r : page.shapes) {
        if (r.stroke == NoColor)
            continue;   // a shade, not a cell
        int32_t lastRow = (int32_t)((r.y + r.height) / SquareSide);
        int32_t lastColumn = (int32_t)((r.x + r.width) / SquareSide);
        for (int32_t row = (int32_t)(r.y / SquareSide); row <= lastRow; row++) {
            for (int32_t column = (int32_t)(r.x / SquareSide); column <= lastColumn; column++)
                squares[(size_t)(row * columns + column)].push_back(&r);
        }
    }
    std::string found;
    for (const SheetText &t : page.texts) {
        if (!IsNumber(t.text))
            continue;
        Extent ink = NumberInk(t);
        double x = (ink.left + ink.right) / 2, y = (ink.top + ink.bottom) / 2;
        for (const SheetRect *r : squares[(size_t)((int32_t)(y / SquareSide) * columns + (int32_t)(x / SquareSide))]) {
            if (x < r->x || x > r->x + r->width || y < r->y || y > r->y + r->height)
                continue;
            double line = r->strokeWidth / 2;
            double room = std::min({ink.left - (r->x + line), r->x + r->width - line - ink.right,
                                    ink.top - (r->y + line), r->y + r->height - line - ink.bottom});
            if (room < ClearOfLines && std::count(found.begin(), found.end(), '\n') < 5)
                found += "'" + t.text + "' " + std::to_string(room / 72 * 25.4) + " mm from its cell's line\n";
        }
    }
    return found;
}

// Every problem of one page, at most a few, as text for the failure message.
static std::string Problems(const SheetPage &page, const Paper &paper)
{
    std::string found;
    auto problem = [&found](const std::string &text) {
        if (std::count(found.begin(), found.end(), '\n') < 5)
            found += text + "\n";
    };
    if (page.width != paper.width || page.height != paper.height)
        problem("page " + std::to_string(page.width) + " x " + std::to_string(page.height));
    std::vector<Extent> numbers;
    for (const SheetText &t : page.texts) {
        if (t.size < 6)
            problem("'" + t.text + "' at " + std::to_string(t.size) + " pt");
        if (IsNumber(t.text))
            numbers.push_back(NumberExtent(t));
    }
    for (const std::vector<SheetRect> *list : {&page.shapes, &page.rings}) {
        for (const SheetRect &r : *list) {
            double half = r.stroke == NoColor ? 0 : r.strokeWidth / 2;
            if (!Inside(r.x - half, r.y - half, r.x + r.width + half, r.y + r.height + half, paper))
                problem("a rectangle at " + std::to_string(r.x) + ", " + std::to_string(r.y) + " in the margin");
        }
    }
    // Each number is compared with those that share a square of the page with it.
    static std::vector<std::vector<const Extent *>> squares;
    int32_t columns = EmptySquares(&squares, paper.width, paper.height);
    for (const Extent &a : numbers) {
        if (!Inside(a.left, a.top, a.right, a.bottom, paper)) {
            problem("'" + a.text->text + "' in the margin");
            continue;
        }
        for (int32_t row = (int32_t)(a.top / SquareSide); row <= (int32_t)(a.bottom / SquareSide); row++) {
            for (int32_t column = (int32_t)(a.left / SquareSide); column <= (int32_t)(a.right / SquareSide); column++) {
                for (const Extent *b : squares[(size_t)(row * columns + column)]) {
                    if (b->left < a.right && a.left < b->right && b->top < a.bottom && a.top < b->bottom)
                        problem("'" + a.text->text + "' and '" + b->text->text + "' overlap");
                }
                squares[(size_t)(row * columns + column)].push_back(&a);
            }
        }
    }
    return found + CrowdedCells(page);
}

TEST(SheetLayout, EveryYearOnEveryPaperIsReadableAndWithinTheMargins)
{
    for (const Paper &paper : Papers) {
        for (int32_t year = 1; year <= 9999; year++) {
            std::string problems = Problems(Page(year, paper), paper);
            ASSERT_EQ(problems, "") << year << " on " << paper.name;
        }
    }
}

// The text that is exactly this number, which a day's MJD is on the page it is on.
static const SheetText *TextOf(const SheetPage &page, int32_t number)
{
    const SheetText *found = NULL;
    for (const SheetText &t : page.texts) {
        if (t.text == std::to_string(number)) {
            EXPECT_EQ(found, nullptr) << number << " twice on the page";
            found = &t;
        }
    }
    return found;
}

static int32_t Encloses(const SheetRect &r, const Extent &e)
{
    return r.x < e.left && e.right < r.x + r.width && r.y < e.top && e.bottom < r.y + r.height;
}

TEST(SheetLayout, RingsGoAroundTheMarkedDaysOnly)
{
    // A leap year's first, leap and last day, and a day given twice.
    std::vector<int32_t> marks = {MjdOfCivil(2024, 1, 1), MjdOfCivil(2024, 2, 29), MjdOfCivil(2024, 12, 31),
                                  MjdOfCivil(2024, 2, 29)};
    for (const Paper &paper : Papers) {
        SheetPage page = Page(2024, paper, marks);
        ASSERT_EQ(page.rings.size(), 3u) << paper.name;
        for (int32_t mjd = MjdOfCivil(2024, 1, 1); mjd <= MjdOfCivil(2024, 12, 31); mjd++) {
            const SheetText *text = TextOf(page, mjd);
            ASSERT_NE(text, nullptr) << mjd;
            Extent extent = NumberExtent(*text);
            int32_t ringed = 0;
            for (const SheetRect &ring : page.rings)
                ringed += Encloses(ring, extent);
            int32_t marked = std::find(marks.begin(), marks.end(), mjd) != marks.end();
            EXPECT_EQ(ringed, marked) << "MJD " << mjd << " on " << paper.name;
        }
        EXPECT_EQ(Page(2024, paper).rings.size(), 0u) << "nothing is ringed unless asked";
    }
}

// Rows of odd GPS weeks are shaded and the others not, so the shade alternates down a month and
// a week split between two months has the same shade in both.
TEST(SheetLayout, OddGpsWeeksAreShaded)
{
    SheetPage page = Page(2026, Papers[0]);
    int32_t labels = 0;
    for (const SheetText &t : page.texts) {
        if (!t.bold || !IsNumber(t.text) || t.text.size() != 4)
            continue;   // the GPS week labels are the only bold four-digit numbers in 2026
        labels++;
        int32_t shaded = 0;
        for (const SheetRect &r : page.shapes)
            shaded += r.fill != NoColor && Encloses(r, NumberExtent(t));
        EXPECT_EQ(shaded, std::stoi(t.text) % 2) << "GPS week " << t.text;
    }
    EXPECT_EQ(labels, 61);   // 2026 has 53 weeks, 8 of them split between two months
}

TEST(SheetCaptions, WeeksOfTheYear)
{
    struct Case {
        int32_t year;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {1, {"No GPS weeks before 6 January 1980: the GPS week column stays empty"}},
        {1979, {"No GPS weeks before 6 January 1980: the GPS week column stays empty"}},
        {1980,
         {"GPS weeks 0\xE2\x80\x93" "51 (10-bit 0\xE2\x80\x93" "51), from 6 January 1980",
          "1 January 1980: no GPS week yet, no Galileo week yet, no BeiDou week yet"}},
        {1999,
         {"GPS weeks 990\xE2\x80\x93" "1042 (10-bit 990\xE2\x80\x93" "18)",
          "1 January 1999: GPS week 990, no Galileo week yet, no BeiDou week yet"}},
        {2006,
         {"GPS weeks 1356\xE2\x80\x93" "1408 (10-bit 332\xE2\x80\x93" "384)",
          "1 January 2006: GPS week 1356, Galileo week 332, BeiDou week 0"}},
        {2026,
         {"GPS weeks 2399\xE2\x80\x93" "2451 (10-bit 351\xE2\x80\x93" "403)",
          "1 January 2026: GPS week 2399, Galileo week 1375, BeiDou week 1043"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SheetWeekLines(c.year), c.lines) << c.year;
    EXPECT_EQ(SheetTitle(2026), "GNSS calendar 2026");
    EXPECT_EQ(SheetTitle(7), "GNSS calendar 0007");
}

TEST(SheetCaptions, LeapSecondsOnTheFirstOfJanuary)
{
    // The table built in: 10 s from 1972, 37 s from 2017, valid until 28 June 2026.
    const struct {
        int32_t year;
        const char *line;
    } cases[] = {
        {1971, "No TAI-UTC before 1 January 1972"},
        {1972, "TAI-UTC on 1 January 1972: 10 s"},
        {2017, "TAI-UTC on 1 January 2017: 37 s"},
        {2025, "TAI-UTC on 1 January 2025: 37 s"},
        {2026, "TAI-UTC on 1 January 2026: 37 s; the leap-second list in use expires on 28 June 2026"},
        {2027, "TAI-UTC on 1 January 2027: not known; the leap-second list in use ends on 28 June 2026 at 37 s"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SheetLeapLine(BuiltInTable(), c.year), c.line) << c.year;
}

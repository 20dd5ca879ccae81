// The sheet as SVG.  Cairo's SVG surface writes every glyph as a path, which no reader can search
// or select, so the page description is written out here instead: one element per rectangle and
// per run of text, in points, in the order the other forms draw them.
#include "zorvik-cal/sheet/svg.h"

#include <stdio.h>

// A coordinate or size to a hundredth of a point, without trailing zeros.
static std::string Number(double value)
{
    char text[32];
    int n = snprintf(text, sizeof text, "%.2f", value);
    while (n > 0 && text[n - 1] == '0')
        n--;
    if (n > 0 && text[n - 1] == '.')
        n--;
    return std::string(text, (size_t)n);
}

static std::string Color(uint32_t color)
{
    if (color == NoColor)
        return "none";
    char text[8];
    snprintf(text, sizeof text, "#%06x", (unsigned)(color & 0xFFFFFF));
    return text;
}

static void AppendEscaped(std::string *bytes, const std::string &text)
{
    for (char c : text) {
        if (c == '&')
            *bytes += "&amp;";
        else if (c == '<')
            *bytes += "&lt;";
        else if (c == '>')
            *bytes += "&gt;";
        else
            *bytes += c;
    }
}

static void AppendRects(std::string *bytes, const std::vector<SheetRect> &rects)
{
    for (const SheetRect &r : rects) {
        *bytes += "<rect x=\"" + Number(r.x) + "\" y=\"" + Number(r.y) + "\" width=\"" + Number(r.width) +
                  "\" height=\"" + Number(r.height) + "\"";
        if (r.radius > 0)
            *bytes += " rx=\"" + Number(r.radius) + "\"";
        *bytes += " fill=\"" + Color(r.fill) + "\"";
        if (r.stroke != NoColor)
            *bytes += " stroke=\"" + Color(r.stroke) + "\" stroke-width=\"" + Number(r.strokeWidth) + "\"";
        *bytes += "/>\n";
    }
}

static void AppendTexts(std::string *bytes, const std::vector<SheetText> &texts)
{
    static const char *const Anchors[] = {"start", "middle", "end"};
    for (const SheetText &t : texts) {
        *bytes += "<text x=\"" + Number(t.x) + "\" y=\"" + Number(t.y) + "\" font-size=\"" + Number(t.size) + "\"";
        if (t.bold)
            *bytes += " font-weight=\"bold\"";
        if (t.anchor != AnchorStart)
            *bytes += std::string(" text-anchor=\"") + Anchors[t.anchor] + "\"";
        *bytes += " fill=\"" + Color(t.color) + "\">";
        AppendEscaped(bytes, t.text);
        *bytes += "</text>\n";
    }
}

void WriteSheetSvg(const SheetPage *page, std::string *bytes)
{
    // The paper's size in millimetres, which both A4 and Letter have exactly to a tenth.
    std::string width = Number(page->width), height = Number(page->height);
    *bytes += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
              Number(page->width / PointsPerInch * 25.4) + "mm\" height=\"" +
              Number(page->height / PointsPerInch * 25.4) + "mm\" viewBox=\"0 0 " + width + " " + height +
              "\">\n<title>";
    AppendEscaped(bytes, page->title);
    *bytes += "</title>\n<rect width=\"" + width + "\" height=\"" + height + "\" fill=\"#ffffff\"/>\n";
    AppendRects(bytes, page->shapes);
    *bytes += std::string("<g font-family=\"") + SheetFontFamily + ", sans-serif\">\n";
    AppendTexts(bytes, page->texts);
    *bytes += "</g>\n";
    AppendRects(bytes, page->rings);
    *bytes += "</svg>\n";
}

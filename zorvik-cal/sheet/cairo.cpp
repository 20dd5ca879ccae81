// One drawing of the page for cairo's PDF and image surfaces.
#include "zorvik-cal/sheet/cairo.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <math.h>

#include "zorvik-cal/sheet/png.h"

// The write callback cairo calls for each chunk of the PDF stream: the closure is the caller's
// string, so the file builds up in *bytes, and the callback always reports success.
static cairo_status_t AppendBytes(void *closure, const unsigned char *data, unsigned int length)
{
    static_cast<std::string *>(closure)->append(reinterpret_cast<const char *>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

static void SetColor(cairo_t *cr, uint32_t color)
{
    // The colour is packed as 0xRRGGBB, and each byte is scaled to 0..1; 0xD0101C gives red
    // 208/255 ≈ 0.816, green 16/255 ≈ 0.063 and blue 28/255 ≈ 0.110.
    cairo_set_source_rgb(cr, (color >> 16 & 255) / 255.0, (color >> 8 & 255) / 255.0, (color & 255) / 255.0);
}

static void RectPath(cairo_t *cr, const SheetRect *r)
{
    double k = r->radius;
    if (k <= 0) {
        cairo_rectangle(cr, r->x, r->y, r->width, r->height);
        return;
    }
    // The four quarter arcs run clockwise from the top right corner, and cairo joins each arc to
    // the previous one with a straight edge; the new sub-path keeps a line from any current point
    // off the shape.
    cairo_new_sub_path(cr);
    cairo_arc(cr, r->x + r->width - k, r->y + k, k, -M_PI / 2, 0);
    cairo_arc(cr, r->x + r->width - k, r->y + r->height - k, k, 0, M_PI / 2);
    cairo_arc(cr, r->x + k, r->y + r->height - k, k, M_PI / 2, M_PI);
    cairo_arc(cr, r->x + k, r->y + k, k, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

static void DrawRects(cairo_t *cr, const std::vector<SheetRect> &rects)
{
    for (const SheetRect &r : rects) {
        RectPath(cr, &r);
        if (r.fill != NoColor) {
            SetColor(cr, r.fill);
            // The preserve calls keep the path so that the stroke can follow the fill and lie on
            // top of it; new_path then clears it before the next rectangle.
            cairo_fill_preserve(cr);
        }
        if (r.stroke != NoColor) {
            SetColor(cr, r.stroke);
            cairo_set_line_width(cr, r.strokeWidth);
            cairo_stroke_preserve(cr);
        }
        cairo_new_path(cr);
    }
}

static void DrawTexts(cairo_t *cr, const std::vector<SheetText> &texts)
{
    // Unhinted metrics: the advance of a text is the same at every resolution, as in the PDF.
    cairo_font_options_t *options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
    // A regular face and a bold face are made once per call and shared by every text; both are
    // released after the loop.
    cairo_font_face_t *faces[2] = {
        cairo_toy_font_face_create(SheetFontFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL),
        cairo_toy_font_face_create(SheetFontFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD)};
    for (const SheetText &t : texts) {
        cairo_set_font_face(cr, faces[t.bold ? 1 : 0]);
        cairo_set_font_size(cr, t.size);
        double x = t.x;
        if (t.anchor != AnchorStart) {
            cairo_text_extents_t extents;
            cairo_text_extents(cr, t.text.c_str(), &extents);
            // The anchor is moved by the text's advance: with an advance of 20 at x = 100, a
            // middle anchor starts drawing at 90 and an end anchor at 80.
            x -= t.anchor == AnchorMiddle ? extents.x_advance / 2 : extents.x_advance;
        }
        SetColor(cr, t.color);
        cairo_move_to(cr, x, t.y);
        cairo_show_text(cr, t.text.c_str());
    }
    cairo_font_face_destroy(faces[0]);
    cairo_font_face_destroy(faces[1]);
}

static void DrawPage(cairo_t *cr, const SheetPage *page)
{
    // The shapes lie under the numbers and the rings over both, so a ring's stroke is never
    // covered by shading.
    DrawRects(cr, page->shapes);
    DrawTexts(cr, page->texts);
    DrawRects(cr, page->rings);
}

static int32_t Succeeded(cairo_status_t status, std::string *message)
{
    // The message is set only on failure; the function returns 1 or 0.
    if (status != CAIRO_STATUS_SUCCESS)
        *message = cairo_status_to_string(status);
    return status == CAIRO_STATUS_SUCCESS;
}

static cairo_status_t DrawOn(cairo_surface_t *surface, const SheetPage *page, double scale, int32_t paintWhite)
{
    cairo_t *cr = cairo_create(surface);
    // Painting happens before scaling, so white covers every pixel of the image surface whatever
    // the scale.
    if (paintWhite) {
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
    }
    cairo_scale(cr, scale, scale);
    DrawPage(cr, page);
    // The context's status is read before the context is destroyed, which would lose it.
    cairo_status_t status = cairo_status(cr);
    cairo_destroy(cr);
    return status;
}

int32_t DrawSheetPdf(const SheetPage *page, const std::string &creator, const std::string &createDate,
                     std::string *bytes, std::string *message)
{
    // The page size is given in points and every chunk goes to AppendBytes; the drawing is done at
    // scale 1.
    cairo_surface_t *surface = cairo_pdf_surface_create_for_stream(AppendBytes, bytes, page->width, page->height);
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, page->title.c_str());
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, creator.c_str());
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATE_DATE, createDate.c_str());
    cairo_status_t status = DrawOn(surface, page, 1, 0);
    cairo_surface_finish(surface);   // writes the file
    // An error while drawing takes precedence; the surface status is checked only after a clean
    // drawing, and it catches any error raised by finishing the surface.
    if (status == CAIRO_STATUS_SUCCESS)
        status = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    return Succeeded(status, message);
}

int32_t DrawSheetPng(const SheetPage *page, int32_t dpi, std::string *bytes, std::string *message)
{
    double scale = dpi / PointsPerInch;
    // The pixel size is the page in points times dpi / PointsPerInch, rounded to the nearest
    // pixel.
    int width = (int)lround(page->width * scale), height = (int)lround(page->height * scale);
    cairo_surface_t *surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    // When drawing fails, the surface is released and nothing is appended to *bytes.
    if (!Succeeded(DrawOn(surface, page, scale, 1), message)) {
        cairo_surface_destroy(surface);
        return 0;
    }
    // The surface is flushed so that all pending drawing is in memory before its pixels are read
    // directly.
    cairo_surface_flush(surface);
    // The stride is passed on because each row in memory may be longer than width times the pixel
    // size.
    int32_t encoded = EncodePng(cairo_image_surface_get_data(surface), width, height,
                                cairo_image_surface_get_stride(surface), dpi, bytes, message);
    cairo_surface_destroy(surface);
    return encoded;
}

// PNG encoding by libpng.  Zlib level 3 without row filters writes a mostly white page about four
// times faster than cairo's own PNG writer, in a file no larger.
#include "zorvik-cal/sheet/png.h"

#include <math.h>
#include <png.h>
#include <vector>

static void AppendPng(png_structp png, png_bytep data, size_t length)
{
    static_cast<std::string *>(png_get_io_ptr(png))->append(reinterpret_cast<const char *>(data), length);
}

// The output goes to memory, so there is nothing to flush.
static void FlushNothing(png_structp)
{
}

// The error callback for libpng. It must not return to libpng, so it copies the text and then
// jumps to the setjmp in EncodePng, which returns 0.
static void StopOnError(png_structp png, png_const_charp text)
{
    *static_cast<std::string *>(png_get_error_ptr(png)) = text;
    png_longjmp(png, 1);
}

int32_t EncodePng(const unsigned char *pixels, int32_t width, int32_t height, int32_t stride, int32_t dpi,
                  std::string *bytes, std::string *message)
{
    // One row buffer of three bytes per pixel (8-bit RGB) is reused for every row, so memory stays
    // at one row whatever the height.
    std::vector<png_byte> row((size_t)width * 3);
    // The message string is the error pointer, so StopOnError can write libpng's reason into
    // *message before the jump back here.
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, message, StopOnError, NULL);
    png_infop info = png ? png_create_info_struct(png) : NULL;
    if (!info) {
        png_destroy_write_struct(&png, NULL);
        *message = "out of memory";
        return 0;
    }
    // Everything libpng allocates is released here when it stops with an error.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return 0;
    }
    png_set_write_fn(png, bytes, AppendPng, FlushNothing);
    png_set_compression_level(png, 3);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_IHDR(png, info, (png_uint_32)width, (png_uint_32)height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Pixels per inch to pixels per metre, rounded: 300 dpi gives 300 / 0.0254 = 11811.02, so
    // 11811.
    png_uint_32 perMetre = (png_uint_32)lround(dpi / 0.0254);
    png_set_pHYs(png, info, perMetre, perMetre, PNG_RESOLUTION_METER);
    png_write_info(png, info);
    for (int32_t y = 0; y < height; y++) {
        // Each pixel is one 32-bit word whose top byte is ignored. The stride can exceed width *
        // 4.
        const uint32_t *source = reinterpret_cast<const uint32_t *>(pixels + (size_t)y * (size_t)stride);
        for (int32_t x = 0; x < width; x++) {
            // 0x00FF8000 becomes the bytes FF 80 00 (red, green, blue).
            row[3 * (size_t)x] = (png_byte)(source[x] >> 16);
            row[3 * (size_t)x + 1] = (png_byte)(source[x] >> 8);
            row[3 * (size_t)x + 2] = (png_byte)source[x];
        }
        png_write_row(png, row.data());
    }
    // This finishes the stream. The struct is destroyed on success as well as on error.
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return 1;
}

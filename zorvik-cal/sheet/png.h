// PNG files through libpng, fast rather than smallest, with the resolution recorded so that the
// picture prints at the paper's size.
#ifndef ZORVIK_CAL_SHEET_PNG_H
#define ZORVIK_CAL_SHEET_PNG_H

#include <stdint.h>
#include <string>

// pixels: rows of 32-bit 0x00RRGGBB values, stride bytes apart (cairo's RGB24).  Appends the file
// to *bytes: 1, or 0 and libpng's reason in *message.
int32_t EncodePng(const unsigned char *pixels, int32_t width, int32_t height, int32_t stride, int32_t dpi,
                  std::string *bytes, std::string *message);

#endif

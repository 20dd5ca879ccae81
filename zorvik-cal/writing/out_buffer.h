// Output gathered in one large buffer and written in big blocks.
#ifndef ZORVIK_CAL_WRITING_OUT_BUFFER_H
#define ZORVIK_CAL_WRITING_OUT_BUFFER_H

#include <stddef.h>
#include <stdint.h>
#include <stdio.h>

enum { OutBufferSize = 1 << 20 };

struct OutBuffer {
    FILE *stream;
    size_t used;
    int32_t failed;   // a write to the stream failed
    char data[OutBufferSize];
};

void OutOpen(OutBuffer *out, FILE *stream);
// Room for at least n more bytes (n <= OutBufferSize), flushing first if need be.
char *OutReserve(OutBuffer *out, size_t n);
void OutAppend(OutBuffer *out, const char *text, size_t n);
// 1 when everything was written.
int32_t OutFlush(OutBuffer *out);

#endif

// Output gathered in one large buffer and written in big blocks.
#ifndef ZORVIK_CAL_WRITING_OUT_BUFFER_H
#define ZORVIK_CAL_WRITING_OUT_BUFFER_H

#include <stddef.h>
#include <stdint.h>
#include <stdio.h>

// Written to a stream in blocks of about a pipe's size, so that the program fills the next block
// while the reader at the pipe's other end takes the last one; a larger block keeps the two
// waiting for each other.  Without a stream (tests) it gathers everything, up to the whole buffer.
enum { OutBufferSize = 1 << 20, OutBlockSize = 1 << 16 };

struct OutBuffer {
    FILE *stream;
    size_t used;
    size_t flushAt;   // OutBlockSize with a stream, OutBufferSize without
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

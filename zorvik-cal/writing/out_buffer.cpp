// One output buffer: a million short lines become a few hundred writes.
#include "zorvik-cal/writing/out_buffer.h"

#include <string.h>

void OutOpen(OutBuffer *out, FILE *stream)
{
    out->stream = stream;
    out->used = 0;
    // Without a stream the data gathers up to the whole buffer rather than one block.
    out->flushAt = stream ? OutBlockSize : OutBufferSize;
    out->failed = 0;
}

int32_t OutFlush(OutBuffer *out)
{
    if (out->used > 0 && fwrite(out->data, 1, out->used, out->stream) != out->used)
        out->failed = 1;
    out->used = 0;
    if (fflush(out->stream) != 0)
        out->failed = 1;
    return !out->failed;
}

char *OutReserve(OutBuffer *out, size_t n)
{
    // A request that would pass flushAt first writes out what is held. Since used then restarts at
    // zero and n is at most OutBufferSize, the returned room always fits.
    if (out->used + n > out->flushAt) {
        if (out->used > 0 && fwrite(out->data, 1, out->used, out->stream) != out->used)
            out->failed = 1;
        out->used = 0;
    }
    return out->data + out->used;
}

void OutAppend(OutBuffer *out, const char *text, size_t n)
{
    while (n > 0) {
        // Splitting into parts of at most OutBufferSize keeps each reservation within OutReserve's
        // limit, so text longer than the buffer still goes out.
        size_t part = n < (size_t)OutBufferSize ? n : (size_t)OutBufferSize;
        memcpy(OutReserve(out, part), text, part);
        out->used += part;
        text += part;
        n -= part;
    }
}

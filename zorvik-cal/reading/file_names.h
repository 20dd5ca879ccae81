// GNSS file names as inputs: each names the instant its file starts, read in --scale like the
// RINEX epochs.  A path's folders are ignored, and so is a compression ending (.Z, .gz, .bz2,
// .zip, in any case).
//   RINEX short names  ssssdddf.yyt (f 0 for the day, a ... x for an hour), ssssdddhmm.yyt (15 minutes)
//   RINEX long names   SSSSMRCCC_S_YYYYDDDHHMM_PPU[_FRU]_DT.fff
//   IGS product names  AAAVPPPTTT_YYYYDDDHHMM_LEN_SMP_CNT.FMT, and the short aaawwwwd.ext
#ifndef ZORVIK_CAL_READING_FILE_NAMES_H
#define ZORVIK_CAL_READING_FILE_NAMES_H

#include <stddef.h>
#include <stdint.h>

#include "zorvik-cal/reading/context.h"
#include "zorvik-cal/record/record.h"

// 1 when text[0 .. length) names a file through folders (holds / or \), which no other form does.
int32_t IsPath(const char *text, size_t length);

// *known is 1 when the name follows one of the conventions: then 1 and the moment, or 0 and the
// convention's own message.  *known is 0 when it follows none.
int32_t ReadFileName(const char *s, size_t n, const InputContext *context, Moment *moment, char *message,
                     size_t size, int32_t *known);
// 1 and the moment when the whole text, without folders, is a name of one of the conventions that
// names a time; 0 for any other text, which ReadFileName then judges.  Such a name holds no "..",
// so it is never a range.
int32_t ReadBareFileName(const char *s, size_t n, const InputContext *context, Moment *moment);

#endif

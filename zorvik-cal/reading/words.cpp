// The words.
#include "zorvik-cal/reading/words.h"

#include <string.h>

#include "zorvik-cal/reading/parts.h"

static int32_t IsWord(const char *s, size_t n, const char *word)
{
    // The length is compared first, so a prefix such as "to" never matches "today"; the match is
    // case-sensitive.
    return n == strlen(word) && memcmp(s, word, n) == 0;
}

int32_t ReadWord(const char *s, size_t n, const InputContext *context, Moment *moment, char *message,
                 size_t size)
{
    // The dates count from context->todayMjd and each goes through DateInRange, so tomorrow past
    // the calendar's last day fails there.
    if (IsWord(s, n, "today"))
        return DateInRange(context->todayMjd, moment, message, size);
    if (IsWord(s, n, "yesterday"))
        return DateInRange(context->todayMjd - 1, moment, message, size);
    if (IsWord(s, n, "tomorrow"))
        return DateInRange(context->todayMjd + 1, moment, message, size);
    // "now" is an instant, not a date, built from the context's Unix microseconds.
    if (IsWord(s, n, "now"))
        return UnixInstant(context, context->nowUnixMicros, moment, message, size);
    return Fail(message, size,
                "not a date or instant (forms: YYYY-MM-DD, YYYY-DDD, YYYYDDD, YYYY-Www-D, "
                "YYYY-MM-DDThh:mm[:ss][Z] [SCALE], RINEX and SINEX epochs, mjd:N, jd:N, gps:W:D, gpst:W:S, "
                "gps10:W:D, unix:S, J2000.0, B1975.0, today, yesterday, tomorrow, now, FROM..TO; see --help)");
}

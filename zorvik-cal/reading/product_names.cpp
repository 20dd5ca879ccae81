// IGS product names.
#include "zorvik-cal/reading/product_names.h"

#include <stdio.h>

#include "calendar/civil.h"
#include "calendar/file_names.h"
#include "zorvik-cal/reading/name_parts.h"
#include "zorvik-cal/reading/parts.h"

// AAAVPPPTTT_YYYYDDDHHMM_LEN_SMP_CNT.FMT
int32_t IsProductName(const char *s, size_t n)
{
    // Only the shape is checked: ten letters or digits, the 11 start digits at 11, the period at
    // 23, the sampling at 27, the content at 31 and the format at 35. Each underscore and the dot
    // must sit at its fixed place. Values are judged in ReadProductName.
    return n == 38 && AllAlnums(s, 10) && s[10] == '_' && AllDigits(s + 11, 11) && s[22] == '_' &&
           IsSpan(s + 23) && s[26] == '_' && IsSpan(s + 27) && s[30] == '_' && AllOf(s + 31, 3, NameAlnums) &&
           s[34] == '.' && AllOf(s + 35, 3, NameAlnums);
}

int32_t ReadProductName(const char *s, const InputContext *context, Moment *moment, char *message,
                        size_t size)
{
    // The start's digits were checked by IsProductName, so ReadLongStart reads them without
    // checks.
    NameStart start = ReadLongStart(s + 11);
    FileFacts *facts = &moment->file;
    facts->convention = FileIgsLong;
    CopyText(facts->content, sizeof facts->content, s + 31, 3);
    CopyText(facts->format, sizeof facts->format, s + 35, 3);
    if (!StartInstant(FileIgsLong, &start, context, moment, message, size))
        return 0;
    // The period is read after StartInstant because it is given the MJD that StartInstant sets.
    return ReadPeriod(FileIgsLong, s + 23, moment->mjd, facts, message, size) &&
           ReadSampling(FileIgsLong, s + 27, facts, message, size);
}

// aaawwwwd.ext: the extension a letter and up to seven letters, digits or _ (clk_30s).
int32_t IsShortProductName(const char *s, size_t n)
{
    // The length is 8 characters, the dot, and an extension of 1 to 8 characters, so 10 to 17 in
    // all.
    return n >= 10 && n <= 17 && IsLetter(s[0]) && AllOf(s + 1, 2, NameAlnums) && AllOf(s + 3, 5, NameDigits) &&
           s[8] == '.' && IsLetter(s[9]) && AllOf(s + 10, n - 10, NameExtensions);
}

int32_t ReadShortProductName(const char *s, size_t n, const InputContext *context, Moment *moment,
                             char *message, size_t size)
{
    int64_t week;
    // These four characters are digits by IsProductName, so the result is not checked.
    ReadDigits(s + 3, 4, &week);
    int32_t day = s[7] - '0';
    // The character is a digit, so only 8 and 9 fail here.
    if (day > 7) {
        snprintf(message, size, "%s: the day %c is neither 0 (Sunday) to 6 nor 7 (the whole week)",
                 ConventionTitle(FileIgsShort), s[7]);
        return 0;
    }
    // Day 7 names the whole week, which starts on day 0, Sunday. For example, week 2000 day 7
    // starts on the same day as week 2000 day 0.
    int32_t mjd = MjdOfGpsWeekDay((int32_t)week, day == 7 ? 0 : day);
    CivilDate date = CivilOfMjd(mjd);
    // The start is turned back into a year and day at midnight, so that StartInstant checks and
    // builds it as it does for the other names.
    NameStart start = {date.year, DayOfYearOfCivil(date.year, date.month, date.day), 0, 0};
    FileFacts *facts = &moment->file;
    facts->convention = FileIgsShort;
    // The format is everything after the dot, n − 9 characters.
    CopyText(facts->format, sizeof facts->format, s + 9, n - 9);
    // The span is a week for day 7 and a day otherwise.
    facts->periodMicros = day == 7 ? MicrosPerWeek : MicrosPerDay;
    return StartInstant(FileIgsShort, &start, context, moment, message, size);
}

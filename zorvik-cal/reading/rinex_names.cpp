// RINEX file names.
#include "zorvik-cal/reading/rinex_names.h"

#include <stdio.h>
#include <string.h>

#include "calendar/civil.h"
#include "calendar/file_names.h"
#include "zorvik-cal/reading/name_parts.h"

// ssssdddf.yyt or ssssdddhmm.yyt.
int32_t IsShortName(const char *s, size_t n)
{
    size_t dot = n - 4;
    // The length is tested first, so s[dot] is only read when there are 12 or 14 characters.
    if ((n != 12 && n != 14) || s[dot] != '.' || !AllOf(s, 4, NameAlnums) || !AllOf(s + 4, 3, NameDigits) ||
        !IsDigit(s[dot + 1]) || !IsDigit(s[dot + 2]) || !IsLetter(s[dot + 3]))
        return 0;
    // With 12 characters, s[7] is the file letter, which ReadShortName judges. With 14, it is an
    // hour letter followed by two minute digits.
    return n == 12 ? IsAlnum(s[7]) : IsLetter(s[7]) && IsDigit(s[8]) && IsDigit(s[9]);
}

int32_t ReadShortName(const char *s, size_t n, const InputContext *context, Moment *moment, char *message,
                      size_t size)
{
    const char *title = ConventionTitle(FileRinexShort);
    char type = s[n - 1];
    // The file type is the last character, compared in lower case, so "O" and "o" both pass.
    if (!memchr("onglhqpmd", Lower(type), 9)) {
        snprintf(message, size, "%s: the file type %c is none of o n g l h q p m d", title, type);
        return 0;
    }
    NameStart start;
    start.year = YearOfTwoDigits(TwoDigits(s + n - 3), 1980);
    // The day of year is three checked digits at 4 to 6.
    start.doy = (s[4] - '0') * 100 + TwoDigits(s + 5);
    // A '0' in a 12-character name is the whole day, starting at hour 0. Any other letter goes to
    // HourOfLetter, and a negative result means it names no hour.
    start.hour = s[7] == '0' && n == 12 ? 0 : HourOfLetter(s[7]);
    start.minute = n == 14 ? TwoDigits(s + 8) : 0;
    if (start.hour < 0) {
        snprintf(message, size,
                 n == 12 ? "%s: the file letter %c is neither 0 (the whole day) nor a to x (hours 00 to 23)"
                         : "%s: the hour letter %c is not a to x (hours 00 to 23)",
                 title, s[7]);
        return 0;
    }
    // Fifteen-minute files start on the quarter: minute 15 passes, 20 and 60 fail.
    if (n == 14 && (start.minute % 15 != 0 || start.minute > 45)) {
        snprintf(message, size, "%s: minute %02d, but 15-minute files start at 00, 15, 30 or 45", title,
                 (int)start.minute);
        return 0;
    }
    FileFacts *facts = &moment->file;
    facts->convention = FileRinexShort;
    CopyText(facts->station, sizeof facts->station, s, 4);
    CopyText(facts->content, sizeof facts->content, &type, 1);
    // Type d gives the format crx, and every other type gives rnx.
    CopyText(facts->format, sizeof facts->format, Lower(type) == 'd' ? "crx" : "rnx", 3);
    // The span is 15 minutes for a 14-character name, a day for file letter 0, and an hour for an
    // hour letter.
    facts->periodMicros = n == 14 ? 900 * MicrosPerSecond : s[7] == '0' ? MicrosPerDay : 3600 * MicrosPerSecond;
    return StartInstant(FileRinexShort, &start, context, moment, message, size);
}

// G R E J C I S, or M for mixed.
static int32_t IsSystem(char c)
{
    switch (c) {
    case 'G': case 'R': case 'E': case 'J': case 'C': case 'I': case 'S': case 'M': return 1;
    default: return 0;
    }
}

// SSSSMRCCC_S_YYYYDDDHHMM_PPU[_FRU]_DT.fff
int32_t IsLongName(const char *s, size_t n)
{
    // The data type sits at 28, or at 32 when the optional frequency part (4 characters) is
    // present, which makes the name 38 characters instead of 34.
    size_t type = n == 38 ? 32 : 28;
    return (n == 34 || n == 38) && AllAlnums(s, 9) && s[9] == '_' && IsAlnum(s[10]) && s[11] == '_' &&
           AllDigits(s + 12, 11) && s[23] == '_' && IsSpan(s + 24) && s[27] == '_' &&
           (n == 34 || (IsSpan(s + 28) && s[31] == '_')) && AllOf(s + type, 2, NameAlnums) && s[type + 2] == '.' &&
           AllOf(s + type + 3, 3, NameLetters);
}

int32_t ReadLongName(const char *s, size_t n, const InputContext *context, Moment *moment, char *message,
                     size_t size)
{
    const char *title = ConventionTitle(FileRinexLong);
    const char *type = s + (n == 38 ? 32 : 28);
    const char *format = type + 3;
    char source = s[10];
    // The data source is the single character between the first two underscores.
    if (source != 'R' && source != 'S' && source != 'U') {
        snprintf(message, size, "%s: the data source %c is none of R (receiver), S (stream) or U (unknown)",
                 title, s[10]);
        return 0;
    }
    if (!IsSystem(type[0]) || (type[1] != 'O' && type[1] != 'N' && type[1] != 'M')) {
        snprintf(message, size, "%s: the data type %.2s is not a system (G R E J C I S, M mixed) and O, N or M, "
                                "like MO", title, type);
        return 0;
    }
    // SameLetters ignores case, so RNX and rnx both pass.
    if (!SameLetters(format, "rnx", 3) && !SameLetters(format, "crx", 3)) {
        snprintf(message, size, "%s: the format %.3s is neither rnx nor crx", title, format);
        return 0;
    }
    NameStart start = ReadLongStart(s + 12);
    FileFacts *facts = &moment->file;
    facts->convention = FileRinexLong;
    CopyText(facts->station, sizeof facts->station, s, 9);
    CopyText(facts->content, sizeof facts->content, type, 2);
    CopyText(facts->format, sizeof facts->format, format, 3);
    // The start comes first, because ReadPeriod is given the MJD it sets.
    if (!StartInstant(FileRinexLong, &start, context, moment, message, size))
        return 0;
    if (!ReadPeriod(FileRinexLong, s + 24, moment->mjd, facts, message, size))
        return 0;
    // A 34-character name has no frequency part, so it is complete once the period is read.
    return n == 34 || ReadSampling(FileRinexLong, s + 28, facts, message, size);
}

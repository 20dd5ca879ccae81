// GNSS file names.  Each convention is first recognised by its shape (lengths, separators, where
// the digits stand); a name of that shape whose fields name no time (day 367, hour letter y,
// minute 50) gets the convention's own message, anything else is no file name.
#include "zorvik-cal/reading/file_names.h"

#include <stdio.h>
#include <string.h>

#include "calendar/civil.h"
#include "calendar/file_names.h"
#include "zorvik-cal/reading/parts.h"
#include "zorvik-cal/reading/written_time.h"
#include "zorvik-cal/record/file_facts.h"

static int32_t IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

static int32_t IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

static int32_t IsAlnum(char c)
{
    return IsDigit(c) || IsLetter(c);
}

static int32_t AllOf(const char *s, size_t n, int32_t (*is)(char))
{
    for (size_t i = 0; i < n; i++) {
        if (!is(s[i]))
            return 0;
    }
    return 1;
}

static char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? (char)(c - 'A' + 'a') : c;
}

static int32_t SameLetters(const char *s, const char *lower, size_t n)
{
    for (size_t i = 0; i < n; i++) {
        if (Lower(s[i]) != lower[i])
            return 0;
    }
    return 1;
}

// Two digits, checked already.
static int32_t TwoDigits(const char *s)
{
    return (s[0] - '0') * 10 + (s[1] - '0');
}

static void CopyText(char *to, size_t size, const char *s, size_t n)
{
    n = n < size - 1 ? n : size - 1;
    memcpy(to, s, n);
    to[n] = 0;
}

static int32_t NameFail(char *message, size_t size, FileConvention convention, const char *problem)
{
    snprintf(message, size, "%s: %s", ConventionTitle(convention), problem);
    return 0;
}

int32_t IsPath(const char *text, size_t length)
{
    return memchr(text, '/', length) != NULL || memchr(text, '\\', length) != NULL;
}

// The start the name writes, read in the scale of the run.
struct NameStart {
    int64_t year, doy, hour, minute;
};

static int32_t StartInstant(FileConvention convention, const NameStart *start, const InputContext *context,
                            Moment *moment, char *message, size_t size)
{
    const char *title = ConventionTitle(convention);
    char problem[128];
    int32_t mjd;
    if (!CheckYear(start->year, problem, sizeof problem))
        return NameFail(message, size, convention, problem);
    if (start->doy < 1 || start->doy > DaysInCivilYear((int32_t)start->year)) {
        snprintf(message, size, "%s: day %03d, but %04d has %d days", title, (int)start->doy,
                 (int)start->year, (int)DaysInCivilYear((int32_t)start->year));
        return 0;
    }
    if (start->hour > 23) {
        snprintf(message, size, "%s: hour %02d (hours are 00 to 23)", title, (int)start->hour);
        return 0;
    }
    if (start->minute > 59) {
        snprintf(message, size, "%s: minute %02d (minutes are 00 to 59)", title, (int)start->minute);
        return 0;
    }
    mjd = MjdOfYearDay((int32_t)start->year, (int32_t)start->doy);
    WrittenTime t;
    BeginWrittenTime(&t, mjd, context->scale);
    t.hasCivil = 1;
    t.civil = CivilOfYearDay((int32_t)start->year, (int32_t)start->doy);
    t.hour = start->hour;
    t.minute = start->minute;
    if (!InstantOfWritten(context, &t, moment, problem, sizeof problem))
        return NameFail(message, size, convention, problem);
    return 1;
}

// YYYYDDDHHMM, digits checked.
static NameStart ReadLongStart(const char *s)
{
    NameStart start;
    ReadDigits(s, 4, &start.year);
    ReadDigits(s + 4, 3, &start.doy);
    ReadDigits(s + 7, 2, &start.hour);
    ReadDigits(s + 9, 2, &start.minute);
    return start;
}

// Two digits and a unit letter.
static int32_t IsSpan(const char *s)
{
    return IsDigit(s[0]) && IsDigit(s[1]) && IsLetter(s[2]);
}

static int32_t ReadPeriod(FileConvention convention, const char *s, int32_t startMjd, FileFacts *facts,
                          char *message, size_t size)
{
    CopyText(facts->period, sizeof facts->period, s, 3);
    facts->periodMicros = PeriodMicros(TwoDigits(s), s[2], startMjd);
    if (facts->periodMicros == SpanNotAUnit) {
        snprintf(message, size, "%s: the period %.3s is not two digits and M, H, D, Y or U, like 01D",
                 ConventionTitle(convention), s);
        return 0;
    }
    return 1;
}

static int32_t ReadSampling(FileConvention convention, const char *s, FileFacts *facts, char *message, size_t size)
{
    CopyText(facts->sampling, sizeof facts->sampling, s, 3);
    facts->samplingMicros = SamplingMicros(TwoDigits(s), s[2]);
    if (facts->samplingMicros == SpanNotAUnit) {
        snprintf(message, size, "%s: the sampling %.3s is not two digits and C, Z, S, M, H, D or U, like 30S",
                 ConventionTitle(convention), s);
        return 0;
    }
    return 1;
}

// ssssdddf.yyt or ssssdddhmm.yyt.
static int32_t IsShortName(const char *s, size_t n)
{
    size_t dot = n - 4;
    if ((n != 12 && n != 14) || s[dot] != '.' || !AllOf(s, 4, IsAlnum) || !AllOf(s + 4, 3, IsDigit) ||
        !IsDigit(s[dot + 1]) || !IsDigit(s[dot + 2]) || !IsLetter(s[dot + 3]))
        return 0;
    return n == 12 ? IsAlnum(s[7]) : IsLetter(s[7]) && IsDigit(s[8]) && IsDigit(s[9]);
}

static int32_t ReadShortName(const char *s, size_t n, const InputContext *context, Moment *moment, char *message,
                             size_t size)
{
    const char *title = ConventionTitle(FileRinexShort);
    char type = s[n - 1];
    if (!memchr("onglhqpmd", Lower(type), 9)) {
        snprintf(message, size, "%s: the file type %c is none of o n g l h q p m d", title, type);
        return 0;
    }
    NameStart start;
    start.year = YearOfTwoDigits(TwoDigits(s + n - 3), 1980);
    start.doy = (s[4] - '0') * 100 + TwoDigits(s + 5);
    start.hour = s[7] == '0' && n == 12 ? 0 : HourOfLetter(s[7]);
    start.minute = n == 14 ? TwoDigits(s + 8) : 0;
    if (start.hour < 0) {
        snprintf(message, size,
                 n == 12 ? "%s: the file letter %c is neither 0 (the whole day) nor a to x (hours 00 to 23)"
                         : "%s: the hour letter %c is not a to x (hours 00 to 23)",
                 title, s[7]);
        return 0;
    }
    if (n == 14 && (start.minute % 15 != 0 || start.minute > 45)) {
        snprintf(message, size, "%s: minute %02d, but 15-minute files start at 00, 15, 30 or 45", title,
                 (int)start.minute);
        return 0;
    }
    FileFacts *facts = &moment->file;
    facts->convention = FileRinexShort;
    CopyText(facts->station, sizeof facts->station, s, 4);
    CopyText(facts->content, sizeof facts->content, &type, 1);
    CopyText(facts->format, sizeof facts->format, Lower(type) == 'd' ? "crx" : "rnx", 3);
    facts->periodMicros = n == 14 ? 900 * MicrosPerSecond : s[7] == '0' ? MicrosPerDay : 3600 * MicrosPerSecond;
    return StartInstant(FileRinexShort, &start, context, moment, message, size);
}

// SSSSMRCCC_S_YYYYDDDHHMM_PPU[_FRU]_DT.fff
static int32_t IsLongName(const char *s, size_t n)
{
    size_t type = n == 38 ? 32 : 28;
    return (n == 34 || n == 38) && AllOf(s, 9, IsAlnum) && s[9] == '_' && IsAlnum(s[10]) && s[11] == '_' &&
           AllOf(s + 12, 11, IsDigit) && s[23] == '_' && IsSpan(s + 24) && s[27] == '_' &&
           (n == 34 || (IsSpan(s + 28) && s[31] == '_')) && AllOf(s + type, 2, IsAlnum) && s[type + 2] == '.' &&
           AllOf(s + type + 3, 3, IsLetter);
}

static int32_t ReadLongName(const char *s, size_t n, const InputContext *context, Moment *moment, char *message,
                            size_t size)
{
    const char *title = ConventionTitle(FileRinexLong);
    const char *type = s + (n == 38 ? 32 : 28);
    const char *format = type + 3;
    if (!memchr("RSU", s[10], 3)) {
        snprintf(message, size, "%s: the data source %c is none of R (receiver), S (stream) or U (unknown)",
                 title, s[10]);
        return 0;
    }
    if (!memchr("GREJCISM", type[0], 8) || !memchr("ONM", type[1], 3)) {
        snprintf(message, size, "%s: the data type %.2s is not a system (G R E J C I S, M mixed) and O, N or M, "
                                "like MO", title, type);
        return 0;
    }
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
    if (!StartInstant(FileRinexLong, &start, context, moment, message, size))
        return 0;
    if (!ReadPeriod(FileRinexLong, s + 24, moment->mjd, facts, message, size))
        return 0;
    return n == 34 || ReadSampling(FileRinexLong, s + 28, facts, message, size);
}

// AAAVPPPTTT_YYYYDDDHHMM_LEN_SMP_CNT.FMT
static int32_t IsProductName(const char *s, size_t n)
{
    return n == 38 && AllOf(s, 10, IsAlnum) && s[10] == '_' && AllOf(s + 11, 11, IsDigit) && s[22] == '_' &&
           IsSpan(s + 23) && s[26] == '_' && IsSpan(s + 27) && s[30] == '_' && AllOf(s + 31, 3, IsAlnum) &&
           s[34] == '.' && AllOf(s + 35, 3, IsAlnum);
}

static int32_t ReadProductName(const char *s, const InputContext *context, Moment *moment, char *message,
                               size_t size)
{
    NameStart start = ReadLongStart(s + 11);
    FileFacts *facts = &moment->file;
    facts->convention = FileIgsLong;
    CopyText(facts->content, sizeof facts->content, s + 31, 3);
    CopyText(facts->format, sizeof facts->format, s + 35, 3);
    if (!StartInstant(FileIgsLong, &start, context, moment, message, size))
        return 0;
    return ReadPeriod(FileIgsLong, s + 23, moment->mjd, facts, message, size) &&
           ReadSampling(FileIgsLong, s + 27, facts, message, size);
}

static int32_t IsExtensionCharacter(char c)
{
    return IsAlnum(c) || c == '_';
}

// aaawwwwd.ext: the extension a letter and up to seven letters, digits or _ (clk_30s).
static int32_t IsShortProductName(const char *s, size_t n)
{
    return n >= 10 && n <= 17 && IsLetter(s[0]) && AllOf(s + 1, 2, IsAlnum) && AllOf(s + 3, 5, IsDigit) &&
           s[8] == '.' && IsLetter(s[9]) && AllOf(s + 10, n - 10, IsExtensionCharacter);
}

static int32_t ReadShortProductName(const char *s, size_t n, const InputContext *context, Moment *moment,
                                    char *message, size_t size)
{
    int64_t week;
    ReadDigits(s + 3, 4, &week);
    int32_t day = s[7] - '0';
    if (day > 7) {
        snprintf(message, size, "%s: the day %c is neither 0 (Sunday) to 6 nor 7 (the whole week)",
                 ConventionTitle(FileIgsShort), s[7]);
        return 0;
    }
    int32_t mjd = MjdOfGpsWeekDay((int32_t)week, day == 7 ? 0 : day);
    CivilDate date = CivilOfMjd(mjd);
    NameStart start = {date.year, DayOfYearOfCivil(date.year, date.month, date.day), 0, 0};
    FileFacts *facts = &moment->file;
    facts->convention = FileIgsShort;
    CopyText(facts->format, sizeof facts->format, s + 9, n - 9);
    facts->periodMicros = day == 7 ? MicrosPerWeek : MicrosPerDay;
    return StartInstant(FileIgsShort, &start, context, moment, message, size);
}

// .Z, .gz, .bz2 or .zip at the end: the length before it, and the ending as written.
static size_t WithoutCompression(const char *s, size_t n, FileFacts *facts)
{
    struct Ending { const char *text; size_t length; };
    static const Ending endings[] = {{"z", 1}, {"gz", 2}, {"bz2", 3}, {"zip", 3}};
    for (const Ending &e : endings) {
        const char *ending = e.text;
        size_t length = e.length;
        if (n > length + 1 && s[n - length - 1] == '.' && SameLetters(s + n - length, ending, length)) {
            CopyText(facts->compression, sizeof facts->compression, s + n - length, length);
            return n - length - 1;
        }
    }
    return n;
}

int32_t ReadFileName(const char *s, size_t n, const InputContext *context, Moment *moment, char *message,
                     size_t size, int32_t *known)
{
    size_t base = n;
    if (IsPath(s, n)) {   // two searches of the whole name, which most names pass at once
        while (base > 0 && s[base - 1] != '/' && s[base - 1] != '\\')
            base--;
    } else {
        base = 0;
    }
    s += base;
    n -= base;
    ClearFileFacts(&moment->file);
    n = WithoutCompression(s, n, &moment->file);
    *known = 1;
    if (IsShortName(s, n))
        return ReadShortName(s, n, context, moment, message, size);
    if (IsLongName(s, n))
        return ReadLongName(s, n, context, moment, message, size);
    if (IsProductName(s, n))
        return ReadProductName(s, context, moment, message, size);
    if (IsShortProductName(s, n))
        return ReadShortProductName(s, n, context, moment, message, size);
    *known = 0;
    ClearFileFacts(&moment->file);
    return 0;
}

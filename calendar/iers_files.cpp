// Reading the IERS's Earth orientation files.
#include "calendar/iers_files.h"

#include "calendar/civil.h"
#include "calendar/time_scales.h"

enum IersForm { FormNone, FormC04, FormFinals };

// What one line gives.
struct DayValue {
    int32_t mjd;
    int64_t microsOfDay;
    int32_t hasValue;
    int64_t ticks;   // UT1-UTC in 0.1 us
};

struct Text {
    const char *begin;
    const char *end;
};

static int32_t IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r';
}

static int32_t IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

static Text Trimmed(Text t)
{
    while (t.begin < t.end && IsBlank(*t.begin))
        t.begin++;
    while (t.end > t.begin && IsBlank(t.end[-1]))
        t.end--;
    return t;
}

// Columns first ... last (from 1) of a line, cut where the line ends.
static Text Columns(Text line, int32_t first, int32_t last)
{
    Text t;
    size_t length = (size_t)(line.end - line.begin);
    t.begin = line.begin + ((size_t)first - 1 < length ? (size_t)first - 1 : length);
    t.end = line.begin + ((size_t)last < length ? (size_t)last : length);
    return t;
}

// A decimal number with at most `decimals` decimals, in units of 10^-decimals; 1 when the whole
// text (blanks around it aside) is one.  Nine digits before the point at most: no field here has more.
static int32_t ReadFixed(Text field, int32_t decimals, int64_t *value)
{
    Text t = Trimmed(field);
    const char *s = t.begin;
    int32_t negative = s < t.end && (*s == '-' || *s == '+') ? *s++ == '-' : 0;
    int64_t v = 0;
    int32_t digits = 0, places = -1;
    for (; s < t.end; s++) {
        if (*s == '.' && places < 0) {
            places = 0;
            continue;
        }
        if (!IsDigit(*s) || ++digits > 9 + decimals || (places >= 0 && ++places > decimals))
            return 0;
        v = v * 10 + (*s - '0');
    }
    if (digits == 0)
        return 0;
    for (int32_t p = places < 0 ? 0 : places; p < decimals; p++)
        v *= 10;
    *value = negative ? -v : v;
    return 1;
}

static int32_t ReadWhole(Text field, int64_t *value)
{
    Text t = Trimmed(field);
    return t.begin < t.end && IsDigit(*t.begin) && ReadFixed(t, 0, value);
}

// The blank-separated words of a line, at most `capacity`; their number.
static int32_t Words(Text line, Text *words, int32_t capacity)
{
    int32_t n = 0;
    const char *s = line.begin;
    while (n < capacity) {
        while (s < line.end && IsBlank(*s))
            s++;
        if (s == line.end)
            break;
        words[n].begin = s;
        while (s < line.end && !IsBlank(*s))
            s++;
        words[n++].end = s;
    }
    return n;
}

// The MJD of a date written as numbers, or 0 when it names none.
static int32_t MjdOfNumbers(int64_t year, int64_t month, int64_t day)
{
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > DaysInCivilMonth((int32_t)year, (int32_t)month))
        return 0;
    return MjdOfCivil((int32_t)year, (int32_t)month, (int32_t)day);
}

static int32_t IsSeconds(int64_t ticks)
{
    return ticks > -Ut1TicksPerSecond && ticks < Ut1TicksPerSecond;
}

// The C04 series: "Y M D MJD x y UT1-UTC ..." (14) or "Y M D H MJD.ff x y UT1-UTC ..." (20).
static IersFault ReadC04Line(Text line, DayValue *day)
{
    Text w[8];
    int32_t n = Words(line, w, 8);
    int64_t year, month, dayOfMonth, hour = 0, mjd, x, y;
    int32_t twenty = n >= 8 && w[3].end - w[3].begin <= 2;
    const Text *rest = w + (twenty ? 4 : 3);
    if (n < 7 || !ReadWhole(w[0], &year) || !ReadWhole(w[1], &month) || !ReadWhole(w[2], &dayOfMonth) ||
        (twenty && (!ReadWhole(w[3], &hour) || hour > 23)) || !ReadFixed(rest[0], twenty ? 2 : 0, &mjd) ||
        !ReadFixed(rest[1], 6, &x) || !ReadFixed(rest[2], 6, &y) || !ReadFixed(rest[3], 7, &day->ticks))
        return IersNotALine;
    int32_t civil = MjdOfNumbers(year, month, dayOfMonth);
    // The 20 form's MJD carries the hour, in hundredths of a day.
    if (civil == 0 || (twenty ? mjd != (int64_t)civil * 100 + hour * 100 / 24 || hour * 100 % 24 != 0 : mjd != civil))
        return IersDateNotMjd;
    day->mjd = civil;
    day->microsOfDay = hour * 3600 * MicrosPerSecond;
    day->hasValue = 1;
    return IsSeconds(day->ticks) ? IersGood : IersNotSeconds;
}

// finals2000A.all, finals.all: the columns of the Rapid Service's description.
static IersFault ReadFinalsLine(Text line, DayValue *day)
{
    int64_t yy, month, dayOfMonth, mjd;
    if (!ReadWhole(Columns(line, 1, 2), &yy) || !ReadWhole(Columns(line, 3, 4), &month) ||
        !ReadWhole(Columns(line, 5, 6), &dayOfMonth) || !ReadFixed(Columns(line, 8, 15), 2, &mjd) || mjd % 100 != 0)
        return IersNotALine;
    // Two-digit years: 19yy up to 1999-12-31 (MJD 51543), 20yy from then on.
    int32_t civil = MjdOfNumbers(yy + (mjd / 100 <= 51543 ? 1900 : 2000), month, dayOfMonth);
    if (civil == 0 || civil != mjd / 100)
        return IersDateNotMjd;
    day->mjd = civil;
    day->microsOfDay = 0;
    Text flag = Trimmed(Columns(line, 58, 58)), value = Trimmed(Columns(line, 59, 68));
    day->hasValue = flag.begin < flag.end || value.begin < value.end;
    if (!day->hasValue)
        return IersGood;
    if (flag.end - flag.begin != 1 || (*flag.begin != 'I' && *flag.begin != 'P') || !ReadFixed(value, 7, &day->ticks))
        return IersNotALine;
    return IsSeconds(day->ticks) ? IersGood : IersNotSeconds;
}

// A finals line has its MJD's point in column 13; a C04 line has a digit there.
static IersForm FormOfLine(Text line)
{
    if (line.end - line.begin >= 15 && line.begin[12] == '.')
        return FormFinals;
    return FormC04;
}

// Header text comes before the first day: lines that start with something other than a digit.
static int32_t IsHeaderOrComment(Text line, IersForm form)
{
    Text t = Trimmed(line);
    if (t.begin == t.end || *t.begin == '#')
        return 1;
    return form == FormNone && !IsDigit(*t.begin);
}

// One line of the file: its value into the table.
static IersFault TakeLine(Text line, IersForm *form, int32_t *ended, Ut1Table *table)
{
    if (IsHeaderOrComment(line, *form))
        return IersGood;
    if (*form == FormNone)
        *form = FormOfLine(line);
    DayValue day;
    IersFault fault = *form == FormFinals ? ReadFinalsLine(line, &day) : ReadC04Line(line, &day);
    if (fault != IersGood)
        return fault;
    if (!day.hasValue) {
        *ended = !table->ticks.empty();
        return IersGood;
    }
    if (table->ticks.empty()) {
        table->firstMjd = day.mjd;
        table->microsOfDay = day.microsOfDay;
    } else if (*ended || day.mjd != table->firstMjd + (int64_t)table->ticks.size() ||
               day.microsOfDay != table->microsOfDay) {
        return IersNotNextDay;
    }
    table->ticks.push_back((int32_t)day.ticks);
    return IersGood;
}

IersFault ParseIersFile(const char *text, size_t length, Ut1Table *table, int32_t *line)
{
    const char *end = text + length;
    IersForm form = FormNone;
    int32_t ended = 0;
    table->firstMjd = 0;
    table->microsOfDay = 0;
    table->ticks.clear();
    *line = 0;
    for (const char *s = text; s < end;) {
        const char *eol = s;
        while (eol < end && *eol != '\n')
            eol++;
        ++*line;
        IersFault fault = TakeLine(Text{s, eol}, &form, &ended, table);
        if (fault != IersGood)
            return fault;
        s = eol < end ? eol + 1 : end;
    }
    if (table->ticks.empty()) {
        ++*line;
        return IersNoValues;
    }
    return IersGood;
}

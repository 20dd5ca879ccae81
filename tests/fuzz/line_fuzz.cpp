// Input lines: the bytes go through the call that converts each line of standard input, in each
// output form, and through ParseInput itself, whose every accepted input must name a day within 0001-01-01 ...
// 9999-12-31 and read back the same from the texts the program prints for it.
#include <stdio.h>
#include <string.h>
#include <string>

#include "calendar/civil.h"
#include "tests/fuzz/fuzz_support.h"
#include "zorvik-cal/convert.h"
#include "zorvik-cal/texts.h"

static OutBuffer out;
static const char *fuzzInput;
static size_t fuzzLength;

#define CHECK(condition) FUZZ_CHECK(condition, fuzzInput, fuzzLength)

// Every line of the bytes through the call that converts a line of standard input, in each output
// form.  (The command line's target reads its standard input through the stream reader itself.)
static void AsLinesOfInput(const char *text, size_t size)
{
    static FormatTemplate allFields;
    static int32_t compiled = 0;
    if (!compiled) {
        std::string message;
        compiled = CompileTemplate("{year}-{month:02}-{day:02} {weekday} {doy:03} {mjd} {jd} {gpsweek} "
                                   "{gpsweek10} {gpsday} {gpssow} {isoyear}-W{isoweek}-{isoday} {galweek} "
                                   "{bdsweek} {unix} {yy} {wd}",
                                   &allFields, &message);
        CHECK(compiled);
    }
    const OutputForm forms[3] = {OutputBlock, OutputJson, OutputTemplate};
    for (OutputForm form : forms) {
        Conversion conversion;
        conversion.form = form;
        conversion.compiled = allFields;
        conversion.context = FuzzContext(FuzzTodayMjd);
        conversion.datesNeedTable = 0;
        conversion.step = ReadRangeStep("1d");
        conversion.ranges = 0;
        conversion.out = &out;
        conversion.written = 0;
        conversion.failures = 0;
        OutOpen(&out, NullStream());
        int64_t line = 0;
        for (size_t start = 0; start < size;) {
            const char *eol = (const char *)memchr(text + start, '\n', size - start);
            size_t end = eol ? (size_t)(eol - text) : size;
            ConvertInput(&conversion, text + start, end - start, "line", ++line);
            start = end + 1;
        }
        CHECK(OutFlush(&out));
    }
}

static int32_t Parse(const std::string &text, int32_t nearMjd, Moment *moment)
{
    InputContext context = FuzzContext(nearMjd);
    char message[256];
    memset(message, 0, sizeof message);
    int32_t good = ParseInput(text.data(), text.size(), &context, moment, message, sizeof message);
    CHECK(good || (message[0] != 0 && memchr(message, 0, sizeof message) != NULL));
    return good;
}

static std::string Text(size_t (*write)(char *, const Record *), const Record &r)
{
    char text[FieldTextSize];
    size_t n = write(text, &r);
    CHECK(n < FieldTextSize);
    return std::string(text, n);
}

static std::string Seconds(int64_t micros)
{
    char text[FieldTextSize];
    return std::string(text, WriteSeconds(text, micros));
}

// The record's fields agree with each other and with the calendar.
static void CheckRecord(const Record &r)
{
    CHECK(r.mjd >= FirstCivilMjd && r.mjd <= LastCivilMjd);
    CivilDate civil = CivilOfMjd(r.mjd);
    CHECK(r.year == civil.year && r.month == civil.month && r.day == civil.day);
    CHECK(r.doy == DayOfYearOfCivil(r.year, r.month, r.day));
    CHECK(r.weekday == WeekdayOfMjd(r.mjd));
    IsoWeekDate iso = IsoWeekOfRecord(&r);
    CHECK(iso.week >= 1 && iso.week <= 53 && iso.day >= 1 && iso.day <= 7);
    // An instant's MJD, printed to the millionth of a day, stays within its UTC date.
    CHECK(FloorDiv(MjdMillionths(&r), 1000000) == r.mjd);
}

// A date reads back as the same day from its ISO date, MJD, JD and GPS week and day.
static void CheckDateReadsBack(const Record &r)
{
    std::string texts[4] = {Text(WriteDate, r), "mjd:" + Text(WriteMjd, r), "jd:" + Text(WriteJd, r), ""};
    if (r.gpsWeek >= 0)
        texts[3] = "gps:" + std::to_string(r.gpsWeek) + ":" + std::to_string(r.gpsDay);
    for (const std::string &text : texts) {
        Moment back;
        if (text.empty())
            continue;
        CHECK(Parse(text, FuzzTodayMjd, &back));
        CHECK(!back.instant && back.mjd == r.mjd);
    }
}

// An instant reads back as the same microsecond from its Unix time and, from 1980 on, from its GPS
// week and seconds, which also name an inserted second; its UTC date reads back as its day.
static void CheckInstantReadsBack(const Record &r, const Moment &moment)
{
    Moment back;
    CHECK(Parse(Text(WriteDate, r), FuzzTodayMjd, &back));
    CHECK(!back.instant && back.mjd == r.mjd);
    CHECK(Parse("unix:" + Seconds(r.unixMicros), FuzzTodayMjd, &back));
    CHECK(back.instant && back.at.unixMicros == moment.at.unixMicros);
    if (r.gpsWeek < 0)
        return;
    CHECK(Parse("gpst:" + std::to_string(r.gpsWeek) + ":" + Seconds(r.gpsSowMicros), FuzzTodayMjd, &back));
    CHECK(back.instant && back.at.gpsMicros == moment.at.gpsMicros);
    CHECK(back.at.unixMicros == moment.at.unixMicros && back.at.leapSecond == moment.at.leapSecond);
}

// The same text with 10-bit GPS weeks resolved near today and near both ends of the calendar.
static void CheckParse(const std::string &text)
{
    const int32_t nears[3] = {FuzzTodayMjd, FirstCivilMjd, LastCivilMjd};
    for (int32_t near : nears) {
        Moment moment;
        if (!Parse(text, near, &moment))
            continue;
        Record r = RecordOfMoment(&moment);
        CheckRecord(r);
        if (r.instant)
            CheckInstantReadsBack(r, moment);
        else
            CheckDateReadsBack(r);
    }
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzSetUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzInput = (const char *)data;
    fuzzLength = size;
    CheckParse(std::string(fuzzInput, size));
    AsLinesOfInput(fuzzInput, size);
    return 0;
}

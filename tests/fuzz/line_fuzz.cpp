// Input lines: the bytes go through the call that converts each line of standard input, in each
// output form and in two time scales, and FROM..TO lines also in every scale with their elements
// checked (range_check.h); and the whole input goes through ParseInput itself, whose every
// accepted input must name a day within 0001-01-01 ... 9999-12-31 and read back the same from the
// texts the program prints for it, in every time scale.
#include <stdio.h>
#include <string.h>
#include <string>

#include "calendar/civil.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/fuzz/range_check.h"
#include "zorvik-cal/program/convert.h"
#include "zorvik-cal/program/ranges.h"
#include "zorvik-cal/writing/texts.h"

static OutBuffer out;

enum { FormRangeElements = 3 };

// A scale other than UTC, which the input picks.
static TimeScale OtherScale(const char *text, size_t size)
{
    return (TimeScale)(1 + FuzzHash(text, size, 1) % (ScaleCount - 1));
}

// Every line of the bytes through the call that converts a line of standard input, in each output
// form, in UTC and in one other scale; of a range only the first elements, which CheckRangeLine
// reads more of.  (The command line's target reads its standard input through the stream reader
// itself.)
static void AsLinesOfInput(const char *text, size_t size)
{
    static FormatTemplate allFields;
    static int32_t compiled = 0;
    if (!compiled) {
        std::string message;
        compiled = CompileTemplate("{year}-{month:02}-{day:02} {weekday} {doy:03} {mjd} {jd} {gpsweek} "
                                   "{gpsweek10} {gpsday} {gpssow} {isoyear}-W{isoweek}-{isoday} {galweek} "
                                   "{bdsweek} {unix} {yy} {wd} {hour}:{minute}:{second} {sec} {sod:05} {session}"
                                   "{quarter} {iso} {decyear} {tai_utc} {sinex} {jd:.10} {mjd:.3} {decyear:.13} "
                                   "{sec:.6} {unix:.2} {era} {gmst} {gast} {lmst:.6} {last_h:.9} {jepoch:.13} {bepoch}",
                                   &allFields, &message);
        CHECK(compiled);
    }
    const TimeScale scales[2] = {ScaleUtc, OtherScale(text, size)};
    const OutputForm forms[3] = {OutputBlock, OutputJson, OutputTemplate};
    for (TimeScale scale : scales) {
        for (OutputForm form : forms) {
            Conversion conversion;
            BeginConversion(&conversion, form, &allFields, FuzzContext(FuzzTodayMjd, scale), PickStep(text, size, 0),
                            &out);
            conversion.astro = AstroSettings{ScaleIsAstronomical(scale), 1, -70.4048};
            conversion.usesUt1 = 1;
            OutOpen(&out, NullStream());
            int64_t line = 0;
            for (size_t start = 0; start < size;) {
                const char *eol = (const char *)memchr(text + start, '\n', size - start);
                size_t end = eol ? (size_t)(eol - text) : size;
                LimitRangeElements(FormRangeElements);
                ConvertInput(&conversion, text + start, end - start, "line", ++line);
                start = end + 1;
            }
            LimitRangeElements(INT64_MAX);
            CHECK(conversion.written >= line);
            CHECK(OutFlush(&out));
        }
    }
}

// The ranges among the lines, in every scale, each with a step of its own.
static void RangesOfInput(const char *text, size_t size)
{
    for (size_t start = 0; start < size;) {
        const char *eol = (const char *)memchr(text + start, '\n', size - start);
        size_t end = eol ? (size_t)(eol - text) : size;
        const char *line = text + start;
        size_t length = end - start;
        if (FindRangeDots(line, length) < length) {
            for (int32_t scale = 0; scale < ScaleCount; scale++)
                CheckRangeLine(line, length, (TimeScale)scale, PickStep(line, length, (uint32_t)scale + 1));
        }
        start = end + 1;
    }
}

static Moment Parsed(const std::string &text)
{
    Moment moment;
    CHECK(FuzzParse(text.data(), text.size(), FuzzContext(FuzzTodayMjd), &moment));
    return moment;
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

// The record's fields agree with each other and with the calendar, in its own scale.
static void CheckRecord(const Record &r)
{
    CHECK(r.mjd >= FirstCivilMjd && r.mjd <= LastCivilMjd);
    CivilDate civil = CivilOfMjd(r.mjd);
    CHECK(r.year == civil.year && r.month == civil.month && r.day == civil.day);
    CHECK(r.doy == DayOfYearOfCivil(r.year, r.month, r.day));
    IsoWeekDate iso = IsoWeekOfRecord(&r);
    CHECK(iso.week >= 1 && iso.week <= 53 && iso.day >= 1 && iso.day <= 7);
    // The MJD and the decimal year, printed to the millionth, are cut: never the next day or year.
    CHECK(FloorDiv(MjdMillionths(&r), 1000000) == r.mjd);
    CHECK(FloorDiv(DecimalYearOfRecord(&r), 1000000) == r.year);
    // Their exact decimals begin with those six, whatever number is asked for (as far as the
    // value is positive: below MJD 0 a cut goes down, away from zero).
    if (r.instant && r.mjd >= 0) {
        char text[FieldTextSize];
        struct Count {
            size_t (*six)(char *, const Record *);
            size_t (*exact)(char *, const Record *, int32_t);
            int32_t most;
        };
        const Count counts[] = {{WriteMjd, WriteMjdDecimals, 10}, {WriteJd, WriteJdDecimals, 10},
                        {WriteDecimalYear, WriteDecimalYearDecimals, 13}};
        for (const auto &count : counts) {
            std::string six = Text(count.six, r);
            CHECK(std::string(text, count.exact(text, &r, 6)) == six);
            CHECK(std::string(text, count.exact(text, &r, count.most)).compare(0, six.size(), six) == 0);
        }
    }
}

// A date reads back as the same day from its ISO date, ordinal dates, ISO week date, MJD, JD and
// GPS week and day, and its SINEX epoch is its 00:00:00.
static void CheckDateReadsBack(const Record &r)
{
    char ordinal[16];
    snprintf(ordinal, sizeof ordinal, "%04d-%03d", (int)r.year, (int)r.doy);
    std::string texts[] = {Text(WriteDate, r), Text(WriteIsoWeek, r), ordinal,
                           std::string(ordinal, 4) + std::string(ordinal + 5), "mjd:" + Text(WriteMjd, r),
                           "jd:" + Text(WriteJd, r),
                           r.gpsWeek >= 0 ? "gps:" + std::to_string(r.gpsWeek) + ":" + std::to_string(r.gpsDay) : ""};
    for (const std::string &text : texts) {
        if (text.empty())
            continue;
        Moment back = Parsed(text);
        CHECK(!back.instant && back.mjd == r.mjd);
    }
    Moment midnight = Parsed(Text(WriteSinex, r));
    Record back = RecordOfMoment(&midnight);
    CHECK(midnight.instant && back.mjd == r.mjd && back.microsOfDay == 0);
}

static int32_t SameInstant(const Moment &a, const Moment &b)
{
    return a.instant && b.instant && a.at.unixMicros == b.at.unixMicros && a.at.leapSecond == b.at.leapSecond;
}

// The MJD and JD texts are cut to the millionth of a day (86.4 ms): they read back as an instant
// of the same UTC day at most that much earlier, or a second more within an inserted second, or,
// for a JD of .5, as the day itself.
static void CheckCutReadsBack(const std::string &text, const Moment &moment, const Record &utc)
{
    Moment back = Parsed(text);
    if (!back.instant) {
        CHECK(back.mjd == utc.mjd && utc.microsOfDay < 86400);
        return;
    }
    int64_t earlier = moment.at.unixMicros - back.at.unixMicros;
    CHECK(RecordOfMoment(&back).mjd == utc.mjd);
    CHECK(earlier >= 0 && earlier < 86400 + (moment.at.leapSecond ? MicrosPerSecond : 0));
}

// Labels read back name the instant, or in the astronomers' scales the first instant that has
// them: the microsecond before it, where the two share them.  UT1 taken as UTC outside the IERS's
// days has UTC's labels, which within UT1-UTC of the days' ends are UT1's of an instant inside.
static void CheckLabelsReadBack(const std::string &text, const Moment &moment, const Record &shown)
{
    Moment back = Parsed(text);
    if (!ScaleIsAstronomical(shown.scale)) {
        CHECK(SameInstant(back, moment));
        return;
    }
    Record r;
    char message[128];
    CHECK(back.instant &&
          RecordInScale(&back, shown.scale, FuzzLeapTable(), FuzzUt1Nodes(), &r, message, sizeof message));
    int64_t later = r.labels.count - shown.labels.count;
    if (shown.scale == ScaleUt1 && !shown.hasDut1) {
        CHECK(later == 0 || later == 1);
        return;
    }
    int64_t earlier = moment.at.unixMicros - back.at.unixMicros;
    CHECK(later == 0 && r.labels.inserted == shown.labels.inserted && (earlier == 0 || earlier == 1));
}

// The instant shown in a scale reads back from its ISO 8601 text with the scale word, and from its
// UTC text, to the microsecond; from its SINEX epoch, to the second.
static void CheckInScale(const Moment &moment, TimeScale scale)
{
    Record r;
    char message[128];
    if (!RecordInScale(&moment, scale, FuzzLeapTable(), FuzzUt1Nodes(), &r, message, sizeof message)) {
        // Only scales of TAI before 1972, and the ends of the calendar in another scale.
        CHECK(scale != ScaleUtc);
        return;
    }
    CheckRecord(r);
    std::string word = scale == ScaleUtc ? "" : std::string(" ") + ScaleName(scale);
    CheckLabelsReadBack(Text(WriteIso, r) + word, moment, r);
    CHECK(SameInstant(Parsed(Text(WriteUtc, r)), moment));
    // SINEX has no way to write 02:59:60 GLONASST: its seconds of day are UTC's 86400; nor UT1's
    // when it is UTC's.
    if (r.leapSecond && (scale == ScaleGlonasst || scale == ScaleUt1))
        return;
    std::string sinex = Text(WriteSinex, r) + " " + ScaleName(scale);
    Moment second;
    if (!FuzzParse(sinex.data(), sinex.size(), FuzzContext(FuzzTodayMjd), &second)) {
        // Cut to its second, the first second of TAI-UTC may fall before it; in TCB, which ran
        // 2.5 s behind TT then, the first few.
        int64_t start = FuzzLeapTable()->entries[0].utcUnix * MicrosPerSecond;
        CHECK(!ScaleHasLeapSeconds(scale) && moment.at.unixMicros < start + 4 * MicrosPerSecond);
        return;
    }
    Record back;
    CHECK(RecordInScale(&second, scale, FuzzLeapTable(), FuzzUt1Nodes(), &back, message, sizeof message));
    int64_t whole = r.labels.count - r.fractionMicros;
    CHECK((back.labels.count == whole && back.labels.inserted == r.labels.inserted) ||
          (ScaleIsAstronomical(scale) && back.labels.count - whole <= 1 && back.labels.count >= whole));
}

// An instant reads back as the same microsecond from its Unix time and, from 1980 on, from its GPS
// week and seconds, which also name an inserted second; its UTC date reads back as its day; and
// so it does from its texts in every scale.
static void CheckInstantReadsBack(const Moment &moment)
{
    Record r = RecordOfMoment(&moment);
    Moment back = Parsed(Text(WriteDate, r));
    CHECK(!back.instant && back.mjd == r.mjd);
    back = Parsed("unix:" + Seconds(r.unixMicros));
    CHECK(back.instant && back.at.unixMicros == moment.at.unixMicros);
    CheckCutReadsBack("mjd:" + Text(WriteMjd, r), moment, r);
    CheckCutReadsBack("jd:" + Text(WriteJd, r), moment, r);
    for (int32_t scale = 0; scale < ScaleCount; scale++)
        CheckInScale(moment, (TimeScale)scale);
    if (r.gpsWeek < 0)
        return;
    back = Parsed("gpst:" + std::to_string(r.gpsWeek) + ":" + Seconds(r.gpsSowMicros));
    CHECK(back.instant && back.at.gpsMicros == moment.at.gpsMicros);
    CHECK(SameInstant(back, moment));
}

// The same text with 10-bit GPS weeks resolved near today and near both ends of the calendar, and
// with epochs read in another scale.
static void CheckParse(const std::string &text)
{
    const InputContext contexts[4] = {FuzzContext(FuzzTodayMjd), FuzzContext(FirstCivilMjd),
                                      FuzzContext(LastCivilMjd),
                                      FuzzContext(FuzzTodayMjd, OtherScale(text.data(), text.size()))};
    for (const InputContext &context : contexts) {
        Moment moment;
        if (!FuzzParse(text.data(), text.size(), context, &moment))
            continue;
        Record r = RecordOfMoment(&moment);
        CheckRecord(r);
        if (r.instant)
            CheckInstantReadsBack(moment);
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
    FuzzBeginInput(data, size);
    const char *text = (const char *)data;
    CheckParse(std::string(text, size));
    AsLinesOfInput(text, size);
    RangesOfInput(text, size);
    return 0;
}

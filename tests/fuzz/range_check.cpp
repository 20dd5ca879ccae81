// FROM..TO lines for the line target.
#include "tests/fuzz/range_check.h"

#include <string.h>
#include <string>
#include <vector>

#include "calendar/astro_scales.h"
#include "calendar/label_steps.h"
#include "tests/fuzz/fuzz_support.h"
#include "zorvik-cal/program/convert.h"
#include "zorvik-cal/program/ranges.h"
#include "zorvik-cal/reading/parts.h"

static const char *const Steps[] = {"1d", "1s", "1h", "15m", "0.25s", "30s", "2w", "3d", "0.000001s", "86401s",
                                    "1m", "7d"};

static OutBuffer out;

const char *PickStep(const char *text, size_t length, uint32_t salt)
{
    return Steps[FuzzHash(text, length, salt) % (sizeof Steps / sizeof Steps[0])];
}

// A line ends its blanks with a CR too (a file from Windows); the ends of a range do not.
static std::string WithoutBlanks(const char *s, size_t n, int32_t line)
{
    while (n > 0 && (s[n - 1] == ' ' || s[n - 1] == '\t' || (line && s[n - 1] == '\r')))
        n--;
    while (n > 0 && (s[0] == ' ' || s[0] == '\t')) {
        s++;
        n--;
    }
    return std::string(s, n);
}

static std::vector<std::string> Split(const std::string &text, char separator)
{
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + 1)
        parts.push_back(text.substr(start, at - start));
    parts.push_back(text.substr(start));
    return parts;
}

// The labels an end stands for in the scale (an instant's own, a date's 00:00:00), when that
// names an instant within the calendar.
static int32_t EndLabels(const Moment &end, TimeScale scale, ScaleLabels *labels)
{
    if (end.instant) {
        Record r;
        char message[128];
        if (!RecordInScale(&end, scale, FuzzLeapTable(), FuzzUt1Nodes(), &r, message, sizeof message))
            return 0;
        *labels = r.labels;
        return 1;
    }
    *labels = LabelsOfDay(end.mjd, 0);
    Instant at;
    char message[128];
    return InstantOfScaleLabels(FuzzLeapTable(), FuzzUt1Nodes(), scale, *labels, &at) == LabelsGood &&
           InstantInRange(at.unixMicros, message, sizeof message);
}

// Dates at whole-day steps from FROM, none after TO, and, unless the limit cut it, the last
// within a step of TO.
static void CheckDates(const std::vector<std::string> &lines, const Moment &from, const Moment &to,
                       int64_t stepMicros)
{
    CHECK(stepMicros % MicrosPerDay == 0);
    int64_t days = stepMicros / MicrosPerDay;
    InputContext context = FuzzContext(FuzzTodayMjd);
    int32_t previous = 0;
    for (size_t i = 0; i < lines.size(); i++) {
        std::vector<std::string> fields = Split(lines[i], '|');
        Moment day;
        CHECK(FuzzParse(fields.back().data(), fields.back().size(), context, &day) && !day.instant);
        CHECK(i == 0 ? day.mjd == from.mjd : day.mjd == previous + days);
        CHECK(day.mjd <= to.mjd);
        previous = day.mjd;
    }
    if (lines.size() < RangeElementLimit)
        CHECK(previous + days > to.mjd);
}

// The labels of one element: its ISO 8601 text with the scale read back, which must be the
// instant its Unix time names, on the date its date fields name.  Labels of the astronomers'
// scales read back as the first instant that has them: the microsecond before, where two share them.
static ScaleLabels ElementLabels(const std::string &line, TimeScale scale, Moment *at)
{
    std::vector<std::string> fields = Split(line, '|');
    CHECK(fields.size() == 2 || fields.size() == 3);
    std::string text = fields[0] + (scale == ScaleUtc ? "" : std::string(" ") + ScaleName(scale));
    CHECK(FuzzParse(text.data(), text.size(), FuzzContext(FuzzTodayMjd), at) && at->instant);
    CHECK(fields.back() == fields[0].substr(0, 10));
    if (fields.size() == 3) {
        std::string unix = "unix:" + fields[1];
        Moment named;
        CHECK(FuzzParse(unix.data(), unix.size(), FuzzContext(FuzzTodayMjd), &named));
        int64_t earlier = named.at.unixMicros - at->at.unixMicros;
        CHECK(earlier == 0 || (ScaleIsAstronomical(scale) && earlier == 1));
    }
    Record r;
    char message[128];
    CHECK(RecordInScale(at, scale, FuzzLeapTable(), FuzzUt1Nodes(), &r, message, sizeof message));
    return r.labels;
}

// Steps add to the labels; only one-second steps in a scale with leap seconds visit an inserted
// second, which has the count of the second after it.
static int32_t OneStepApart(ScaleLabels a, ScaleLabels b, int64_t stepMicros, int32_t visitsInserted)
{
    if (visitsInserted && a.inserted)
        return b.count == a.count && !b.inserted;
    return b.count == a.count + stepMicros && (visitsInserted || !b.inserted);
}

// Later labels are later instants.  GPS time counts inserted seconds too; the POSIX count gives
// one the count of the second after it, but there are none before GPS time begins (1972).
static int32_t Before(const Instant &a, const Instant &b)
{
    if (a.hasGps && b.hasGps)
        return a.gpsMicros < b.gpsMicros;
    return a.unixMicros < b.unixMicros;
}

static void CheckInstants(const std::vector<std::string> &lines, ScaleLabels first, ScaleLabels last,
                          TimeScale scale, int64_t stepMicros)
{
    int32_t visitsInserted = stepMicros == MicrosPerSecond && ScaleHasLeapSeconds(scale);
    ScaleLabels previous = first;
    Moment previousAt;
    for (size_t i = 0; i < lines.size(); i++) {
        Moment at;
        ScaleLabels labels = ElementLabels(lines[i], scale, &at);
        CHECK(i == 0 ? CompareLabels(labels, first) == 0 : OneStepApart(previous, labels, stepMicros, visitsInserted));
        CHECK(CompareLabels(labels, last) <= 0);
        CHECK(i == 0 || Before(previousAt.at, at.at));
        previous = labels;
        previousAt = at;
    }
    if (lines.size() < RangeElementLimit) {
        // The next step, taken without an inserted second, which could only come before it.
        ScaleLabels next = {previous.count + (visitsInserted && previous.inserted ? 0 : stepMicros), 0};
        CHECK(CompareLabels(next, last) > 0);
    }
}

void CheckRangeLine(const char *line, size_t length, TimeScale scale, const char *step)
{
    // The Unix time asks each element for its instant; without it only the labels are made.
    static FormatTemplate withUnix, labelsOnly;
    static int32_t compiled = 0;
    if (!compiled) {
        std::string message;
        compiled = CompileTemplate("{iso}|{unix}|{year:04}-{month:02}-{day:02}", &withUnix, &message) &&
                   CompileTemplate("{iso}|{year:04}-{month:02}-{day:02}", &labelsOnly, &message);
        CHECK(compiled);
    }
    Conversion conversion;
    BeginConversion(&conversion, OutputTemplate, FuzzHash(line, length, scale) % 2 ? &withUnix : &labelsOnly,
                    FuzzContext(FuzzTodayMjd, scale), step, &out);
    OutOpen(&out, NullStream());
    LimitRangeElements(RangeElementLimit);
    ConvertInput(&conversion, line, length, "line", 1);
    LimitRangeElements(INT64_MAX);
    CHECK(conversion.step.good && conversion.ranges == 1);
    std::string output(out.data, out.used);
    CHECK(OutFlush(&out));

    // The ends as the program reads them, when both are inputs of their own.
    std::string text = WithoutBlanks(line, length, 1);
    size_t dots = FindRangeDots(text.data(), text.size());
    std::string fromText = WithoutBlanks(text.data(), dots, 0);
    std::string toText = WithoutBlanks(text.data() + dots + 2, text.size() - dots - 2, 0);
    Moment from, to;
    int32_t endsRead = FuzzParse(fromText.data(), fromText.size(), conversion.context, &from) &&
                       FuzzParse(toText.data(), toText.size(), conversion.context, &to);
    ScaleLabels first, last;
    int32_t dates = endsRead && !from.instant && !to.instant;
    int32_t endsHaveLabels = endsRead && !dates && EndLabels(from, scale, &first) && EndLabels(to, scale, &last);
    if (conversion.failures > 0) {
        CHECK(output == "\n" && conversion.written == 1);
        // A range fails only for a bad end, a step that does not fit it, or its end before its start.
        CHECK(!endsRead || (dates && (conversion.step.micros % MicrosPerDay != 0 || to.mjd < from.mjd)) ||
              (!dates && (!endsHaveLabels || CompareLabels(last, first) < 0)));
        return;
    }
    CHECK(endsRead && (dates || endsHaveLabels));
    CHECK(output.size() > 0 && output.back() == '\n');
    std::vector<std::string> lines = Split(output.substr(0, output.size() - 1), '\n');
    CHECK(lines.size() >= 1 && lines.size() <= RangeElementLimit && (int64_t)lines.size() == conversion.written);
    if (dates)
        CheckDates(lines, from, to, conversion.step.micros);
    else
        CheckInstants(lines, first, last, scale, conversion.step.micros);
}

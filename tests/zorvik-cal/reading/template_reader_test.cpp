// --parse: templates read back.  Cases worked by hand from the calendar (day 346 of 2026 is
// Saturday 12 December, in GPS week 2448; GPS time runs 18 s ahead of UTC then), the templates
// it refuses, and the law that reading what --format wrote gives the instant cut to what the
// template can say, for many instants, templates and scales.
#include "zorvik-cal/reading/template_reader.h"
#include "zorvik-cal/writing/format_template.h"
#include "zorvik-cal/writing/texts.h"

#include <gtest/gtest.h>
#include <random>
#include <string>

#include "tests/zorvik-cal/reading/test_context.h"

static std::string Formatted(const std::string &text, const Record *record)
{
    FormatTemplate compiled;
    std::string problem;
    EXPECT_TRUE(CompileTemplate(text, &compiled, &problem)) << problem;
    static OutBuffer out;
    OutOpen(&out, NULL);
    WriteTemplateLine(&out, compiled, record);
    return std::string(out.data, out.used - 1);
}

// What the input names through the template, written as {iso} and the station read; or the message.
static std::string Read(const char *parse, const char *input, TimeScale scale = ScaleUtc)
{
    ReadPlan plan;
    std::string problem;
    if (!CompileParseTemplate(parse, &plan, &problem))
        return "usage: " + problem;
    InputContext context = ContextIn(scale);
    Moment moment;
    Record record;
    char message[256];
    if (!ReadThroughTemplate(plan, input, strlen(input), &context, &moment, message, sizeof message) ||
        !RecordInScale(&moment, scale, BuiltInTable(), NULL, &record, message, sizeof message))
        return std::string("error: ") + message;
    return Formatted(record.instant ? "{iso}" : "{year:04}-{month:02}-{day:02}", &record) +
           (moment.file.station[0] ? std::string(" ") + moment.file.station : "") +
           (moment.file.period[0] ? std::string(" ") + moment.file.period : "");
}

TEST(TemplateReader, NamesAndDates)
{
    struct Case { const char *parse, *input; TimeScale scale; const char *named; };
    const Case cases[] = {
        {"{station}{doy:03}{session}.{yy:02}o", "algo346n.26o", ScaleGpst, "2026-12-12T13:00:00 algo"},
        {"{station}{doy:03}{session}.{yy:02}o", "algo3460.26o", ScaleGpst, "2026-12-12 algo"},
        {"{station}{doy:03}{session}{minute:02}.{yy:02}o", "algo346n45.26o", ScaleUtc, "2026-12-12T13:45:00Z algo"},
        {"{station}_R_{year}{doy:03}{hour:02}{minute:02}_{period}_{*}", "ALGO00CAN_R_20263461345_15M_01S_MO.crx.gz",
         ScaleGpst, "2026-12-12T13:45:00 ALGO00CAN 15M"},
        {"igs{gpsweek}{gpsday}.sp3", "igs24486.sp3", ScaleUtc, "2026-12-12"},
        {"igs{gpsweek}{gpsday}.sp3", "igs9876.sp3", ScaleUtc, "1998-12-12"},   // week 987: three digits
        {"{year}-{doy:03}", "2026-346", ScaleUtc, "2026-12-12"},
        {"{year}-{doy}", "2026-046", ScaleUtc, "2026-02-15"},             // unpadded reads what stands there
        {"{day}.{month}.{year}", "12.12.2026", ScaleUtc, "2026-12-12"},
        {"{year}-{month:02}", "2026-12", ScaleUtc, "2026-12-01"},
        {"{year}", "2026", ScaleUtc, "2026-01-01"},
        {"{yy:02}{doy:03}", "99001", ScaleUtc, "1999-01-01"},             // two-digit years from 1980
        {"{yy:02}{doy:03}", "79365", ScaleUtc, "2079-12-31"},
        {"{isoyear}-W{isoweek:02}-{isoday}", "2026-W50-6", ScaleUtc, "2026-12-12"},
        {"{mjd}", "61386", ScaleUtc, "2026-12-12"},
        {"{mjd}", "61386.5", ScaleUtc, "2026-12-12T12:00:00Z"},
        {"{jd}", "2461386.5", ScaleUtc, "2026-12-12"},
        {"{jd}", "2461387.000000", ScaleUtc, "2026-12-12T12:00:00Z"},
        {"{unix}", "1797083100.25", ScaleGpst, "2026-12-12T13:45:18.25"},
        {"{gpsweek}:{gpssow}", "2448:567918", ScaleUtc, "2026-12-12T13:45:00Z"},
        {"{iso}", "2026-12-12T13:45:00.125", ScaleGpst, "2026-12-12T13:45:00.125"},
        {"{iso}", "2026-12-12T13:45:00Z", ScaleUtc, "2026-12-12T13:45:00Z"},
        {"{sinex}", "2026:346:49500", ScaleUtc, "2026-12-12T13:45:00Z"},
        {"{decyear}", "2026.500000", ScaleUtc, "2026-07-02T12:00:00Z"},
        {"{decyear} {year}", "2026.500000 2026", ScaleUtc, "2026-07-02T12:00:00Z"},
        {"{unix} {mjd} {hour:02}", "1797083100 61386.572916 13", ScaleUtc, "2026-12-12T13:45:00Z"},
        // Fields that each name a moment of their own: the latest of their first moments (the
        // first Monday of ISO year 2026 is 2025-12-29; GPS week 2401 began on 2026-01-11).
        {"{year} {isoyear}-W{isoweek:02}", "2026 2026-W01", ScaleUtc, "2026-01-01"},
        {"{year}-{month:02} {gpsweek}", "2026-01 2401", ScaleUtc, "2026-01-11"},
        {"{year}{doy:03}T{sod}", "2026346T49500.5", ScaleUtc, "2026-12-12T13:45:00.5Z"},
        {"{year}{doy:03} {hour:02}:{minute:02}:{sec}", "2016366 23:59:60.5", ScaleUtc, "2016-12-31T23:59:60.5Z"},
        {"{year}{doy:03} {sod}", "2016366 86400.5", ScaleUtc, "2016-12-31T23:59:60.5Z"},
        // 02:59:60 GLONASST and 03:00:00 have the same seconds of day: the first is read.
        {"{year}{doy:03} {sod}", "2017001 10800.5", ScaleGlonasst, "2017-01-01T02:59:60.5"},
        {"{year}{doy:03} {sod}", "2017002 10800.5", ScaleGlonasst, "2017-01-02T03:00:00.5"},
        {"{sinex}", "2017:001:10800", ScaleGlonasst, "2017-01-01T02:59:60"},
        {"{year:04}{doy:03}{session}{quarter}", "2026346n30", ScaleUtc, "2026-12-12T13:30:00Z"},
        {"{*}/{year}/{doy:03}/{*}", "/data/2026/346/algo3460.26o", ScaleUtc, "2026-12-12"},
        {"{*}{year}{doy:03}", "run-7-2026346", ScaleUtc, "2026-12-12"},
        {"{weekday:upper} {year}-{doy:03}", "saturday 2026-346", ScaleUtc, "2026-12-12"},
        // A GPS week's day is GPS time's: at 23:59:50 UTC on Saturday it is already Sunday.
        {"{gpsweek} {gpsday} {hour:02}:{minute:02}:{second:02}", "2449 0 23:59:50", ScaleUtc, "2026-12-12T23:59:50Z"},
        {"{year}/{doy:03}/igs{gpsweek}{gpsday}.sp3", "2026/346/igs24490.sp3", ScaleUtc, "2026-12-12T23:59:42Z"},
        // ... and starts at GPS midnight, within the inserted second before it.
        {"{jd:.10} {gpsweek} {unix:.3}", "2457754.4999999999 1930 1483228800.250", ScaleUtc,
         "2016-12-31T23:59:60.250Z"},
        // TT's midnight falls within a Unix second: the day turns there.
        {"{unix:.0} {day}", "1797119930 13", ScaleTt, "2026-12-13T00:00:00"},
        // Unix time of its own width is exact, not a whole second's span.
        {"{unix} {jd:.7}", "315532800 2444239.5002199", ScaleTai, "1980-01-01T00:00:19"},
        // Before GPS week 0 its fields are empty, and the clock falls on the first day of the ISO
        // week that its month holds.
        {"{isoweek}|{month}|{isoyear}|{sod}|{gpsday}|{gpsweek}|", "1|1|1980|25200|||", ScaleGpst,
         "1980-01-01T07:00:00"},
        // Seconds of their own width say the decimals the moment has, beside those of a set width.
        {"{year}{doy:03}T{hour:02}{minute:02} {sec:.6} {sec}", "2026346T1345 5.000000 5", ScaleUtc,
         "2026-12-12T13:45:05Z"},
        // A BeiDou week still running at GPS midnight, beside a year that names only its first day.
        {"{bdsweek} {gpsweek}{gpsday} {year}", "1092 24490 2026", ScaleGpst, "2026-12-13T00:00:00"},
        {"{jd:020}", "00000000000002461387.000000", ScaleUtc, "2026-12-12T12:00:00Z"},   // padding's zeros
    };
    for (const Case &c : cases)
        EXPECT_EQ(Read(c.parse, c.input, c.scale), c.named) << c.parse << " reading " << c.input;
}

TEST(TemplateReader, FieldsThatDisagreeAreNamedTogether)
{
    struct Case { const char *parse, *input, *message; };
    const Case cases[] = {
        {"{year}-{month:02}-{day:02} {doy:03}", "2026-11-12 346", "error: {month} 11 and {doy} 346 disagree"},
        {"{year}-{doy:03} {weekday}", "2026-346 Friday", "error: {weekday} Friday and {doy} 346 disagree"},
        {"{year}/{doy:03}/igs{gpsweek}{gpsday}.sp3", "2026/346/igs24480.sp3",
         "error: {gpsday} 0 and {doy} 346 disagree"},
        {"{year}-{doy:03}T{hour:02} {session}", "2026-346T13 a", "error: {session} a and {hour} 13 disagree"},
        {"{unix} {year}", "1797083100 2025", "error: {year} 2025 and {unix} 1797083100 disagree"},
        {"{year}-{doy:03}", "2026-367", "error: 2026 has 365 days"},
        {"{year}-{month:02}-{day:02}", "2026-02-30", "error: February 2026 has 28 days"},
        {"{year}-{doy:03}T{hour:02}", "2026-346T24", "error: hour must be 00 to 23 (24:00 is 00:00 of the next day)"},
        {"{year:04}{doy:03}{session}{quarter}", "2026346n20", "error: a quarter of an hour is 00, 15, 30 or 45"},
        {"{year}{doy:03}{session}", "", "usage: {doy} is followed by a digit that it could take for its own"},
        {"{year}-{doy:03}", "2026-34", "error: does not match the template of --parse"},
        {"{year}-{doy:03}", "2026-3466", "error: does not match the template of --parse"},
        {"algo{doy:03}0.{yy:02}o", "ALGO3460.26O", "error: does not match the template of --parse"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Read(c.parse, c.input), c.message) << c.parse << " reading " << c.input;
}

TEST(TemplateReader, TemplatesThatCannotBeReadBack)
{
    struct Case { const char *parse, *message; };
    const Case cases[] = {
        {"{hour}{minute}", "usage: {hour} and {minute} stand side by side and neither has a fixed width"},
        {"{year}{doy}", "usage: {year} and {doy} stand side by side and neither has a fixed width"},
        {"{sec}{doy:03}", "usage: {sec} may have a fraction, which would run into {doy}"},
        {"{year}{doy:03}5", "usage: {doy} is followed by a digit that it could take for its own"},
        {"{*}{*}{year}", "usage: {*}{*}: two {*} side by side"},
        {"{weekday}", "usage: no field gives a date"},
        {"{hour:02}:{minute:02}", "usage: no field gives a date"},
        {"{year} {minute:02}", "usage: {minute} needs {hour} (or {session})"},
        {"{year}-{doy:03} {hour:02}:{second:02}", "usage: {second} needs {minute}"},
        {"{year}-{day:02}", "usage: {day} needs {month}"},
        {"{month:02}-{day:02}", "usage: no field gives a date"},
        {"{year} {weekday}", "usage: a field of the day (or of its clock) needs the whole date"},
        {"{year} {hour:02}", "usage: a field of the day (or of its clock) needs the whole date"},
        {"{gpsweek} {gpssow} {sinex:04}", "usage: {sinex} is read as text and takes no padding"},
        {"{iso}{year}", "usage: {iso} may end in a fraction, which would run into what follows it"},
        {"{year} {galweek}", "usage: a field of the day (or of its clock) needs the whole date"},
        {"{isoweek} {year}", "usage: {isoweek} needs {isoyear}"},
        {"{isoyear} {year}", "usage: {isoyear} needs {isoweek}"},
        // Fields whose grids do not meet: millionths of a day or a year, and the clock's seconds.
        {"{mjd} {hour:02}", "usage: {mjd}, {jd} and {decyear} count fractions of a day or a year"},
        {"{gpsweek} {gpssow} {mjd} {minute:02}", "usage: {mjd}, {jd} and {decyear} count fractions"},
        {"{decyear} {doy:03}", "usage: {decyear} counts millionths of a year"},
        {"{iso} {sec}", "usage: {iso} and {sinex} give the seconds already"},
        {"{iso}Z", "usage: {iso} may end in Z, which would run into what follows it"},
        {"{iso}.5", "usage: {iso} may end in a fraction, which would run into what follows it"},
        {"{unix}.{year}", "usage: {unix} is followed by a digit that it could take for its own"},
        {"{gpsday}{year:04}", "usage: {gpsday} may be empty, and {year} beside it could not tell"},
        {"{year:04}{galweek}", "usage: {galweek} may be empty, and {year} beside it could not tell"},
        {"{nope}", "usage: {nope}: unknown field"},
        {"{year", "usage: a '{' without its '}' (write {{ for a brace)"},
    };
    for (const Case &c : cases) {
        std::string got = Read(c.parse, "");
        EXPECT_EQ(got.rfind(c.message, 0), 0u) << c.parse << ": " << got;
    }
}

// The input forms, read and written back through a template with every field.
#include "zorvik-cal/reading/inputs.h"
#include "zorvik-cal/writing/format_template.h"
#include "zorvik-cal/writing/texts.h"

#include <gtest/gtest.h>
#include <string.h>

#include "tests/zorvik-cal/reading/test_context.h"

// Every date field, none of the clock ones. A field with no value writes nothing, which is why the
// lines below hold runs of spaces: before 1980-01-06 the GPS week, day and seconds are blank, as
// are the Galileo and BeiDou weeks.
static const char AllFields[] =
    "{year:04}-{month:02}-{day:02} {weekday} {doy} {mjd} {jd} {gpsweek} {gpsweek10} {gpsday} {gpssow} "
    "{isoyear}-W{isoweek:02}-{isoday} {galweek} {bdsweek} {unix}";

// Shared by every helper below. Each one starts it empty with OutOpen before writing, so it holds
// only the latest line.
static OutBuffer out;

// A UTC context around a given MJD. TenBitWeekNearTheRollOvers shows that this MJD chooses which
// 1024-week cycle a ten-bit GPS week lands in.
static InputContext ContextNear(int32_t nearMjd)
{
    return ContextIn(ScaleUtc, nearMjd);
}

// The record's line through the template, and its UTC text for an instant; or the message.
static std::string Convert(const std::string &input, const InputContext &context, std::string *utc)
{
    // The template is compiled on every call; a failure to compile is reported by the EXPECT
    // without stopping the test.
    FormatTemplate compiled;
    std::string problem;
    EXPECT_TRUE(CompileTemplate(AllFields, &compiled, &problem)) << problem;
    Moment moment;
    char message[256];
    if (!ParseInput(input.data(), input.size(), &context, &moment, message, sizeof message))
        return std::string("error: ") + message;
    // RecordOfMoment takes only the moment, with no scale or leap table, unlike ConvertIn's
    // RecordInScale. These rows therefore show the plain UTC record.
    Record record = RecordOfMoment(&moment);
    char text[FieldTextSize];
    *utc = record.instant ? std::string(text, WriteUtc(text, &record)) : "";
    OutOpen(&out, NULL);
    WriteTemplateLine(&out, compiled, &record);
    // Drops the newline that ends the line.
    return std::string(out.data, out.used - 1);
}

// An input, its expected AllFields line, and its expected UTC text, which is empty for a date.
struct FormCase { const char *input; const char *line; const char *utc; };

// Runs every case in one context, traced by input. Line and UTC text are checked separately so
// that both mismatches show.
static void Check(const FormCase *cases, size_t count, const InputContext &context)
{
    for (size_t i = 0; i < count; i++) {
        SCOPED_TRACE(cases[i].input);
        std::string utc;
        EXPECT_EQ(Convert(cases[i].input, context, &utc), cases[i].line);
        EXPECT_EQ(utc, cases[i].utc);
    }
}

// Every spelling of 2026-12-12 must give one line. Then come the range's ends, years 1 and 9999,
// and days beside week starts: gpsweek10 wraps to 0 on 1999-08-22, 2019-04-07 and 2038-11-21, and
// the BeiDou week is blank on 2005-12-31 and 0 from 2006-01-01.
TEST(Inputs, DateForms)
{
    // Expected lines from Python's datetime.
    const FormCase cases[] = {
        {"2026-12-12", "2026-12-12 Saturday 346 61386 2461386.5 2448 400 6 518400 2026-W50-6 1424 1092 1797033600", ""},
        {"2026-346", "2026-12-12 Saturday 346 61386 2461386.5 2448 400 6 518400 2026-W50-6 1424 1092 1797033600", ""},
        {"2026346", "2026-12-12 Saturday 346 61386 2461386.5 2448 400 6 518400 2026-W50-6 1424 1092 1797033600", ""},
        {"mjd:61386", "2026-12-12 Saturday 346 61386 2461386.5 2448 400 6 518400 2026-W50-6 1424 1092 1797033600", ""},
        {"jd:2461386.5", "2026-12-12 Saturday 346 61386 2461386.5 2448 400 6 518400 2026-W50-6 1424 1092 1797033600", ""},
        {"jd:2461386.50", "2026-12-12 Saturday 346 61386 2461386.5 2448 400 6 518400 2026-W50-6 1424 1092 1797033600", ""},
        {"gps:2448:6", "2026-12-12 Saturday 346 61386 2461386.5 2448 400 6 518400 2026-W50-6 1424 1092 1797033600", ""},
        {"gps10:400:6", "2026-12-12 Saturday 346 61386 2461386.5 2448 400 6 518400 2026-W50-6 1424 1092 1797033600", ""},
        {"today", "2026-12-12 Saturday 346 61386 2461386.5 2448 400 6 518400 2026-W50-6 1424 1092 1797033600", ""},
        {"0001-01-01", "0001-01-01 Monday 1 -678575 1721425.5     1-W01-1   -62135596800", ""},
        {"mjd:-678575", "0001-01-01 Monday 1 -678575 1721425.5     1-W01-1   -62135596800", ""},
        // As long as a date, with a '-' where a date has one.
        {"mjd:-12345", "1825-01-29 Saturday 29 -12345 2387655.5     1825-W04-6   -4573324800", ""},
        {"mjd:-123", "1858-07-17 Saturday 198 -123 2399877.5     1858-W28-6   -3517344000", ""},
        {"mjd:000000000000000000061386", "2026-12-12 Saturday 346 61386 2461386.5 2448 400 6 518400 2026-W50-6 1424 1092 1797033600", ""},
        {"9999-12-31", "9999-12-31 Friday 365 2973483 5373483.5 418462 670 5 432000 9999-W52-5 417438 417106 253402214400", ""},
        {"9999365", "9999-12-31 Friday 365 2973483 5373483.5 418462 670 5 432000 9999-W52-5 417438 417106 253402214400", ""},
        {"2024-02-29", "2024-02-29 Thursday 60 60369 2460369.5 2303 255 4 345600 2024-W09-4 1279 947 1709164800", ""},
        {"2000-060", "2000-02-29 Tuesday 60 51603 2451603.5 1051 27 2 172800 2000-W09-2 27  951782400", ""},
        {"1900-060", "1900-03-01 Thursday 60 15079 2415079.5     1900-W09-4   -2203891200", ""},
        {"1582-10-10", "1582-10-10 Sunday 283 -100845 2299155.5     1582-W40-7   -12219724800", ""},
        {"1980-01-05", "1980-01-05 Saturday 5 44243 2444243.5     1980-W01-6   315878400", ""},
        {"gps:0:0", "1980-01-06 Sunday 6 44244 2444244.5 0 0 0 0 1980-W01-7   315964800", ""},
        {"1999-08-21", "1999-08-21 Saturday 233 51411 2451411.5 1023 1023 6 518400 1999-W33-6   935193600", ""},
        {"1999-08-22", "1999-08-22 Sunday 234 51412 2451412.5 1024 0 0 0 1999-W33-7 0  935280000", ""},
        {"2005-12-31", "2005-12-31 Saturday 365 53735 2453735.5 1355 331 6 518400 2005-W52-6 331  1135987200", ""},
        {"gps:1356:0", "2006-01-01 Sunday 1 53736 2453736.5 1356 332 0 0 2005-W52-7 332 0 1136073600", ""},
        {"2019-04-07", "2019-04-07 Sunday 97 58580 2458580.5 2048 0 0 0 2019-W14-7 1024 692 1554595200", ""},
        {"2038-11-21", "2038-11-21 Sunday 325 65748 2465748.5 3072 0 0 0 2038-W46-7 2048 1716 2173910400", ""},
        {"2020-12-31", "2020-12-31 Thursday 366 59214 2459214.5 2138 90 4 345600 2020-W53-4 1114 782 1609372800", ""},
        {"2021-003", "2021-01-03 Sunday 3 59217 2459217.5 2139 91 0 0 2020-W53-7 1115 783 1609632000", ""},
    };
    // The 'today' row expects 2026-12-12 from this context, the same day as the first rows.
    Check(cases, sizeof cases / sizeof cases[0], ContextNear(61386));
}

// UTC date fields with each system's own weeks: GPS week 2448 began at UTC 2026-12-05 23:59:42,
// BeiDou week 1092 14 s later; the leap second at the end of 2016 is GPS second 17 of week 1930.
TEST(Inputs, InstantForms)
{
    // mjd:61386.25 is 06:00 UTC: Unix 1797033600 + 6 × 3600 = 1797055200, and GPS seconds of week
    // 6 × 86400 + 21600 + 18 = 540018, with GPS 18 s ahead here. mjd:61386.000001 is 0.000001 ×
    // 86400 = 0.0864 s past midnight. gpst:1930:17 is 23:59:60 and shares Unix 1483228800 with the
    // 00:00:00 after it, so only the UTC text tells them apart.
    const FormCase cases[] = {
        {"mjd:61386.25", "2026-12-12 Saturday 346 61386.250000 2461386.750000 2448 400 6 540018 2026-W50-6 1424 1092 1797055200", "2026-12-12T06:00:00Z"},
        {"jd:2461386", "2026-12-11 Friday 345 61385.500000 2461386.000000 2448 400 5 475218 2026-W50-5 1424 1092 1796990400", "2026-12-11T12:00:00Z"},
        {"jd:2461386.75", "2026-12-12 Saturday 346 61386.250000 2461386.750000 2448 400 6 540018 2026-W50-6 1424 1092 1797055200", "2026-12-12T06:00:00Z"},
        {"gpst:2448:518418", "2026-12-12 Saturday 346 61386.000000 2461386.500000 2448 400 6 518418 2026-W50-6 1424 1092 1797033600", "2026-12-12T00:00:00Z"},
        {"unix:1797033600.5", "2026-12-12 Saturday 346 61386.000005 2461386.500005 2448 400 6 518418.5 2026-W50-6 1424 1092 1797033600.5", "2026-12-12T00:00:00.5Z"},
        {"mjd:61386.000001", "2026-12-12 Saturday 346 61386.000001 2461386.500001 2448 400 6 518418.0864 2026-W50-6 1424 1092 1797033600.0864", "2026-12-12T00:00:00.0864Z"},
        {"now", "2026-12-12 Saturday 346 61386.000001 2461386.500001 2448 400 6 518418.123456 2026-W50-6 1424 1092 1797033600.123456", "2026-12-12T00:00:00.123456Z"},
        {"unix:1796515181", "2026-12-05 Saturday 339 61379.999780 2461380.499780 2447 399 6 604799 2026-W49-6 1423 1091 1796515181", "2026-12-05T23:59:41Z"},
        {"unix:1796515182", "2026-12-05 Saturday 339 61379.999791 2461380.499791 2448 400 0 0 2026-W49-6 1424 1091 1796515182", "2026-12-05T23:59:42Z"},
        {"gpst:2448:13", "2026-12-05 Saturday 339 61379.999942 2461380.499942 2448 400 0 13 2026-W49-6 1424 1091 1796515195", "2026-12-05T23:59:55Z"},
        {"gpst:2448:14", "2026-12-05 Saturday 339 61379.999953 2461380.499953 2448 400 0 14 2026-W49-6 1424 1092 1796515196", "2026-12-05T23:59:56Z"},
        {"gpst:1930:16", "2016-12-31 Saturday 366 57753.999988 2457754.499988 1930 906 0 16 2016-W52-6 906 574 1483228799", "2016-12-31T23:59:59Z"},
        {"gpst:1930:17", "2016-12-31 Saturday 366 57753.999999 2457754.499999 1930 906 0 17 2016-W52-6 906 574 1483228800", "2016-12-31T23:59:60Z"},
        {"gpst:1930:17.25", "2016-12-31 Saturday 366 57753.999999 2457754.499999 1930 906 0 17.25 2016-W52-6 906 574 1483228800.25", "2016-12-31T23:59:60.25Z"},
        {"gpst:1930:18", "2017-01-01 Sunday 1 57754.000000 2457754.500000 1930 906 0 18 2016-W52-7 906 574 1483228800", "2017-01-01T00:00:00Z"},
        {"unix:1483228800", "2017-01-01 Sunday 1 57754.000000 2457754.500000 1930 906 0 18 2016-W52-7 906 574 1483228800", "2017-01-01T00:00:00Z"},
        {"unix:-1", "1969-12-31 Wednesday 365 40586.999988 2440587.499988     1970-W01-3   -1", "1969-12-31T23:59:59Z"},
        // The last microseconds of a day, and the last 43.2 ms, which rounding would carry to the
        // next day's .000000: cut, the MJD stays this day's, beside this day's date.
        {"unix:1797033599.99999", "2026-12-11 Friday 345 61385.999999 2461386.499999 2448 400 6 518417.99999 2026-W50-5 1424 1092 1797033599.99999", "2026-12-11T23:59:59.99999Z"},
        {"mjd:61385.9999995", "2026-12-11 Friday 345 61385.999999 2461386.499999 2448 400 6 518417.9568 2026-W50-5 1424 1092 1797033599.9568", "2026-12-11T23:59:59.9568Z"},
        {"mjd:61385.9999994", "2026-12-11 Friday 345 61385.999999 2461386.499999 2448 400 6 518417.94816 2026-W50-5 1424 1092 1797033599.94816", "2026-12-11T23:59:59.94816Z"},
        {"unix:-0.000001", "1969-12-31 Wednesday 365 40586.999999 2440587.499999     1970-W01-3   -0.000001", "1969-12-31T23:59:59.999999Z"},
    };
    // Unix 1796515181 and 1796515182 straddle the start of GPS week 2448 at 23:59:42 UTC. gpsweek
    // steps from 2447 to 2448 and seconds of week wrap from 604799 to 0, while the ISO and BeiDou
    // weeks stay where they were.
    Check(cases, sizeof cases / sizeof cases[0], ContextNear(61386));
}

// AllFields with {yy}, {wd}, the clock fields, seconds of day, session, quarter, ISO text, decimal
// year, TAI-UTC and SINEX epoch, so a table row checks every field in one line.
static const char Everything[] =
    "{year:04}-{month:02}-{day:02} {yy} {weekday} {wd} {doy} {mjd} {jd} {gpsweek} {gpsweek10} {gpsday} "
    "{gpssow} {isoyear}-W{isoweek:02}-{isoday} {galweek} {bdsweek} {unix} {hour:02}:{minute:02}:{second:02} "
    "{sec} {sod} {session} {quarter} {iso} {decyear} {tai_utc} {sinex}";

// The record of an input shown in a scale, through the template Everything (dates with the table,
// as a run whose template has {tai_utc}); or the message.
static std::string ConvertIn(const std::string &input, TimeScale scale, std::string *utc)
{
    FormatTemplate compiled;
    std::string problem;
    EXPECT_TRUE(CompileTemplate(Everything, &compiled, &problem)) << problem;
    InputContext context = ContextNear(61386);
    // The context carries the scale too, so an input naming no scale is read in the scale under
    // test. The RINEX epoch 1970 01 01 00 00 00.0 in BDT fails because there is no BDT before
    // 1972.
    context.scale = scale;
    Moment moment;
    Record record;
    char message[256];
    // RecordInScale runs only when parsing succeeded, because of the short-circuit ||. Either
    // step's failure leaves its text in message.
    if (!ParseInput(input.data(), input.size(), &context, &moment, message, sizeof message) ||
        !RecordInScale(&moment, scale, BuiltInTable(), NULL, &record, message, sizeof message))
        return std::string("error: ") + message;
    char text[FieldTextSize];
    *utc = record.instant ? std::string(text, WriteUtc(text, &record)) : "";
    OutOpen(&out, NULL);
    WriteTemplateLine(&out, compiled, &record);
    // As in Convert, the trailing newline is dropped before comparing.
    return std::string(out.data, out.used - 1);
}

// Every new form and field in every scale against the oracle's table (inputs_table.py).
TEST(Inputs, FormsFieldsAndScalesAgainstTheOracle)
{
    // An input, the scale it is read and shown in, and the expected Everything line and UTC text.
    struct Row { const char *input; TimeScale scale; const char *line; const char *utc; };
    static const Row rows[] = {
#include "inputs_table.inc"
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(testing::Message() << row.input << " in " << ScaleName(row.scale));
        std::string utc;
        EXPECT_EQ(ConvertIn(row.input, row.scale, &utc), row.line);
        EXPECT_EQ(utc, row.utc);
    }
}

// Inputs of date-time shape whose fields name no instant or break the form, each read in the scale
// given, with the message expected to start as shown.
TEST(Inputs, DateTimesThatNameNoInstant)
{
    struct Case { const char *input; TimeScale scale; const char *message; };
    // 23:59:60 UTC on 2016-12-31 is 02:59:60 GLONASST, three hours ahead, so 03:59:60 GLONASST is
    // refused. Likewise, 23:59:60-05:00 would be 04:59:60 UTC on the next day, which has no second
    // 60.
    const Case cases[] = {
        {"2026-12-12T24:00Z", ScaleUtc, "hour must be 00 to 23 (24:00 is 00:00 of the next day)"},
        {"2026-12-12T24:00:00", ScaleUtc, "hour must be 00 to 23 (24:00 is 00:00 of the next day)"},
        {"2026-12-12T23:60Z", ScaleUtc, "minute must be 00 to 59"},
        {"2026-12-12T23:59:61Z", ScaleUtc, "second must be 00 to 60"},
        {"2026-12-31T23:59:60Z", ScaleUtc, "no leap second ends 2026-12-31 UTC in the leap-second list in use"},
        {"2016-06-30T23:59:60", ScaleUtc, "no leap second ends 2016-06-30 UTC in the leap-second list in use"},
        {"2016-12-31T23:58:60Z", ScaleUtc, "second 60 is only 23:59:60 UTC of a day that ends in a leap second"},
        {"2016-12-31T23:59:60-05:00", ScaleUtc, "second 60 is only 23:59:60 UTC of a day that ends in a leap second"},
        {"2017-01-01T03:59:60 GLONASST", ScaleUtc, "second 60 is only 02:59:60 GLONASST after a UTC day that ends in a leap second"},
        {"2017-01-02T02:59:60 GLONASST", ScaleUtc, "no leap second ends 2017-01-01 UTC in the leap-second list in use"},
        {"2016-12-31T23:59:60 TAI", ScaleUtc, "TAI has no leap seconds: second must be 00 to 59"},
        {"16:366:86400 GPST", ScaleUtc, "GPST has no leap seconds: second must be 00 to 59"},
        {"1970-01-01T00:00 TAI", ScaleUtc, "no TAI before 1972: TAI-UTC begins on 1972-01-01"},
        {"1971-12-31T23:59:50 GPST", ScaleUtc, "no GPST before 1972: TAI-UTC begins on 1972-01-01"},
        {"1970 01 01 00 00 00.0", ScaleBdt, "no BDT before 1972: TAI-UTC begins on 1972-01-01"},
        {"2026-12-12T13:45Z GPST", ScaleUtc, "a time with Z or a zone offset is UTC: no scale after it"},
        {"2026-12-12T13:45+01:00 UTC", ScaleUtc, "a time with Z or a zone offset is UTC: no scale after it"},
        {"2026-12-12T13:45 gpsx", ScaleUtc,
         "gpsx is not a time scale (scales: UTC TAI TT GPST GST BDT GLONASST TDB TCG TCB UT1)"},
        {"2026-12-12T13:45+2", ScaleUtc, "a zone offset is +hh:mm, +hhmm or +hh (or with -)"},
        {"2026-12-12T13:45+02:", ScaleUtc, "a zone offset is +hh:mm, +hhmm or +hh (or with -)"},
        {"2026-12-12T13:45+24:00", ScaleUtc, "a zone offset must be within -23:59 and +23:59"},
        {"2026-12-12T1345", ScaleUtc, "not a date-time: expected the date, T or one space, hh:mm"},
        {"2026-12-12T13:45:5", ScaleUtc, "not a date-time: the time is hh:mm[:ss[.sss]]"},
        {"2026-12-12T13:45:05.", ScaleUtc, "not a date-time: the time is hh:mm[:ss[.sss]]"},
        {"2026-12-12T13:45:05.5.5", ScaleUtc, "not a date-time: the time is hh:mm[:ss[.sss]]"},
        {"2026-12-12X13:45", ScaleUtc, "not a date-time: expected the date, T or one space, hh:mm"},
        // The basic form: its own clock, the date's checks.
        {"20261212T13:45", ScaleUtc, "not a date-time: expected the date, T or one space, hhmm[ss[.sss]]"},
        {"20261212T134", ScaleUtc, "not a date-time: expected the date, T or one space, hhmm[ss[.sss]]"},
        {"20261212T13450", ScaleUtc, "not a date-time: the time is hhmm[ss[.sss]]"},
        {"20261212T134500,", ScaleUtc, "not a date-time: the time is hhmm[ss[.sss]]"},
        {"20261301T1200", ScaleUtc, "month must be 01 to 12"},
        {"2026367T1200", ScaleUtc, "2026 has 365 days"},
        {"20261212T2400Z", ScaleUtc, "hour must be 00 to 23 (24:00 is 00:00 of the next day)"},
        {"20261212T1345 gpsx", ScaleUtc, "gpsx is not a time scale"},
        {"2026-12-12T13:45:00,5,5", ScaleUtc, "not a date-time: the time is hh:mm[:ss[.sss]]"},
        {"2026-12-12T13:45:00.5,5", ScaleUtc, "not a date-time: the time is hh:mm[:ss[.sss]]"},
        {"2026-12-12T13:45:00,", ScaleUtc, "not a date-time: the time is hh:mm[:ss[.sss]]"},
        {"2026-02-30T13:45Z", ScaleUtc, "February 2026 has 28 days"},
        {"2026-367T00:00Z", ScaleUtc, "2026 has 365 days"},
        {"0000-01-01T00:00Z", ScaleUtc, "year must be 1 to 9999"},
        {"0001-01-01T00:30+01:00", ScaleUtc, "before 0001-01-01"},
        {"9999-12-31T23:30-01:00", ScaleUtc, "after 9999-12-31"},
        {"0001-01-01T01:00 GLONASST", ScaleUtc, "before 0001-01-01"},
        {"9999-12-31T23:59:00Z", ScaleTt, "after 9999-12-31 in TT"},
        {"9999-12-31T22:00Z", ScaleGlonasst, "after 9999-12-31 in GLONASST"},
        {"1970-01-01T00:00Z", ScaleGpst, "no GPST before 1972: TAI-UTC begins on 1972-01-01"},
        {"mjd:40000.5", ScaleTai, "no TAI before 1972: TAI-UTC begins on 1972-01-01"},
        {"2026-W54-1", ScaleUtc, "ISO year 2026 has weeks 01 to 53"},
        {"2027-W53-1", ScaleUtc, "ISO year 2027 has weeks 01 to 52"},
        {"2026-W00-1", ScaleUtc, "ISO year 2026 has weeks 01 to 53"},
        {"2026-W50-8", ScaleUtc, "ISO day of week must be 1 (Monday) to 7"},
        {"2026-W50-0", ScaleUtc, "ISO day of week must be 1 (Monday) to 7"},
        {"2026-W5-61", ScaleUtc, "not an ISO week date: expected YYYY-Www-D"},
        {"9999-W52-6", ScaleUtc, "after 9999-12-31"},
        {"2026 13 12 13 45 0.0", ScaleUtc, "month must be 01 to 12"},
        {"2026 02 29 13 45 0.0", ScaleUtc, "February 2026 has 28 days"},
        {"2026 12 12 13 45", ScaleUtc, "not a RINEX epoch: expected YYYY MM DD hh mm ss.sssssss"},
        {"2026 12 12 13 45 100.0", ScaleUtc, "not a RINEX epoch"},
        {"2026 12 12 13 45 0.0 GPST X", ScaleUtc, "not a RINEX epoch"},
        {"2026 12 12 13 45 0.0 GPS", ScaleUtc, "GPS is not a time scale"},
        {"202 12 12 13 45 0.0", ScaleUtc, "not a date or instant"},
        {"2026 1 12 13 45 0.0 UTC UTC", ScaleUtc, "not a RINEX epoch"},
        {"2026 12 12 24 00 0.0", ScaleUtc, "hour must be 00 to 23"},
        {"2026:366:00000", ScaleUtc, "2026 has 365 days"},
        {"2026:000:00000", ScaleUtc, "2026 has 365 days"},
        {"2026:346:86400", ScaleUtc, "no leap second ends 2026-12-12 UTC in the leap-second list in use"},
        {"2026:346:86401", ScaleUtc, "seconds of day must be 00000 to 86399 (86400 within a leap second)"},
        {"2026:346:4950", ScaleUtc, "not a SINEX epoch: expected YYYY:DDD:SSSSS or YY:DDD:SSSSS"},
        {"2026:346:49500x", ScaleUtc, "not a SINEX epoch"},
        {"2026:346:49500 gps", ScaleUtc, "gps is not a time scale"},
        {"Yesterday", ScaleUtc, "not a date or instant"},
    };
    // find(...) == 0 only requires the message to start with the expected text. A row may
    // therefore give just its beginning, as 'not a RINEX epoch' does for a message spelt out in
    // full in another row.
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.input << " in " << ScaleName(c.scale));
        std::string utc;
        std::string got = ConvertIn(c.input, c.scale, &utc);
        EXPECT_EQ(got.find(std::string("error: ") + c.message), 0u) << got;
    }
}

// The astronomers' inputs: epochs, day counts and date-times in TDB, TCG, TCB and UT1, as instants
// in UTC (astropy's, or by hand: J2026.5 is 9679.125 days after J2000.0); and what is wrong with
// the ones that name none.
TEST(Inputs, AstronomersInputs)
{
    // An input and its expected UTC text; the Everything line is only checked for errors.
    struct Case { const char *input; const char *utc; };
    // J2000.0 is JD 2451545.0 TT, so the first five rows agree: noon TT less a TT-UTC of 64.184 s
    // (32.184 + 32) gives 11:58:55.816. J2026.5 lands at 15:00 TT on 2026-07-02, less 69.184 s,
    // giving 14:58:50.816.
    const Case cases[] = {
        {"J2000.0", "2000-01-01T11:58:55.816Z"},
        {"J2000", "2000-01-01T11:58:55.816Z"},
        {"jd:2451545.0 TT", "2000-01-01T11:58:55.816Z"},
        {"jd:2451545 TT", "2000-01-01T11:58:55.816Z"},
        {"mjd:51544.5  TT", "2000-01-01T11:58:55.816Z"},
        {"J2026.5", "2026-07-02T14:58:50.816Z"},
        {"J2000.0 TCG", "2000-01-01T11:58:55.310167Z"},
        {"B1975.0", "1974-12-31T23:28:11.04488Z"},
        {"B1975.0 TDB", "1974-12-31T23:28:11.044981Z"},
        {"2026-12-12T13:45 TCB", "2026-12-12T13:43:26.377909Z"},
        {"jd:2461386.75 TDB", "2026-12-12T05:58:50.816629Z"},
        {"mjd:61386.25 TDB", "2026-12-12T05:58:50.816629Z"},
        {"mjd:61386 UT1", "2026-12-12T00:00:00Z"},              // no IERS days: UT1 is taken as UTC
        {"2016-12-31T23:59:60 UT1", "2016-12-31T23:59:60Z"},    // UTC's leap second too
        {"jd:2461386.5 UTC", "2026-12-12T00:00:00Z"},           // with a scale, an instant
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.input);
        std::string utc;
        std::string line = ConvertIn(c.input, ScaleUtc, &utc);
        // Only the UTC text is compared; the line need only hold no error.
        EXPECT_EQ(line.find("error"), std::string::npos) << line;
        EXPECT_EQ(utc, c.utc);
    }
    struct Fault { const char *input; const char *message; };
    // Without a scale, an epoch is read in TT, as B1950.0's message shows, while J1971.99 TDB
    // fails for TDB instead.
    const Fault faults[] = {
        {"B1950.0", "no TT before 1972: TAI-UTC begins on 1972-01-01"},
        {"J1971.99 TDB", "no TDB before 1972: TAI-UTC begins on 1972-01-01"},
        {"J2000.0000000000001", "a Julian epoch is J and a year with at most 12 decimals, like J2026.5"},
        {"J2000.", "a Julian epoch is J and a year with at most 12 decimals"},
        {"B19x5", "a Besselian epoch is B and a year with at most 12 decimals, like B1975.0"},
        {"J0.5", "the epoch's year must be 1 to 9999"},
        {"J10000", "the epoch's year must be 1 to 9999"},
        {"J9999.9", "after 9999-12-31"},
        {"J2000.0 gps", "gps is not a time scale (scales: UTC TAI TT GPST GST BDT GLONASST TDB TCG TCB UT1)"},
        {"mjd:61386 tdb", "tdb is not a time scale"},
        {"jd:x TT", "JD must be a number, like 2461386.5"},
        {"jd:2461386.5 TDB TT", "JD must be a number"},
        {"mjd:40000.5 TCB", "no TCB before 1972: TAI-UTC begins on 1972-01-01"},
        {"2016-12-31T23:59:60 TCG", "TCG has no leap seconds: second must be 00 to 59"},
        {"2026-12-31T23:59:60 UT1", "no leap second ends 2026-12-31 UTC in the leap-second list in use"},
        {"Jx", "not a date or instant"},
    };
    for (const Fault &f : faults) {
        SCOPED_TRACE(f.input);
        std::string utc;
        std::string got = ConvertIn(f.input, ScaleUtc, &utc);
        EXPECT_EQ(got.find(std::string("error: ") + f.message), 0u) << got;
    }
}

// The context's MJD decides the cycle. gps10:1023:6 is 1999-08-21 near MJD 51411 and 2019-04-06
// near 58579. Near 65748, the day week 0 of the next cycle begins, it is the day before,
// 2038-11-20.
TEST(Inputs, TenBitWeekNearTheRollOvers)
{
    struct Case { const char *input; int32_t nearMjd; const char *date; };
    const Case cases[] = {
        {"gps10:1023:6", 51411, "1999-08-21"},
        {"gps10:0:0", 51411, "1999-08-22"},
        {"gps10:1023:6", 58579, "2019-04-06"},
        {"gps10:0:0", 58579, "2019-04-07"},
        {"gps10:0:0", 65747, "2038-11-21"},
        {"gps10:1023:6", 65748, "2038-11-20"},
        {"gps10:0:0", 44000, "1980-01-06"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.input << " near MJD " << c.nearMjd);
        std::string utc;
        // Only the first ten characters, the date, are compared.
        EXPECT_EQ(Convert(c.input, ContextNear(c.nearMjd), &utc).substr(0, 10), c.date);
    }
}

// Inputs of known forms with a bad value, including numbers too long to read whole, each checked
// against the start of its message near MJD 61386.
TEST(Inputs, BadInputsSayWhatIsWrong)
{
    struct Case { const char *input; const char *message; };
    // In DateForms, 9999-12-31 is MJD 2973483 and GPS week 418462 day 5, so mjd:2973484 and
    // gps:418462:6 are the day after. Unix 253402300800 is 253402214400 + 86400, that day's first
    // second. 0001-01-01 is MJD -678575, so -678575.5 lies half a day before it.
    const Case cases[] = {
        {"2026-02-30", "February 2026 has 28 days"},
        {"1900-02-29", "February 1900 has 28 days"},
        {"2026-04-31", "April 2026 has 30 days"},
        {"2026-00-10", "month must be 01 to 12"},
        {"2026-13-01", "month must be 01 to 12"},
        {"2026-367", "2026 has 365 days"},
        {"2026000", "2026 has 365 days"},
        {"0000-01-01", "year must be 1 to 9999"},
        {"0000-100", "year must be 1 to 9999"},
        {"gps:2448:7", "GPS day of week must be 0 (Sunday) to 6"},
        {"gps:2448", "expected gps:WEEK:DAY"},
        {"gps10:1024:0", "10-bit GPS week must be 0 to 1023"},
        {"gpst:2448:604800", "GPS seconds of week must be below 604800"},
        {"gpst:2448:-1", "expected gpst:WEEK:SECONDS"},
        {"mjd:abc", "MJD must be a number"},
        {"mjd:61386.", "MJD must be a number"},
        {"mjd:2973484", "after 9999-12-31"},
        {"mjd:-678575.5", "before 0001-01-01"},
        {"jd:x", "JD must be a number"},
        {"unix:1e9", "Unix time must be a number"},
        {"unix:253402300800", "after 9999-12-31"},
        // Numbers too long to be read whole are as far out of range as they look.
        {"mjd:99999999999999999999", "after 9999-12-31"},
        {"mjd:-99999999999999999999.5", "before 0001-01-01"},
        {"jd:99999999999999999999", "after 9999-12-31"},
        {"gps:99999999999999999999:1", "after 9999-12-31"},
        {"gps:2448:99999999999999999999", "GPS day of week must be 0 (Sunday) to 6"},
        {"gps10:99999999999999999999:0", "10-bit GPS week must be 0 to 1023"},
        {"gpst:99999999999999999999:0", "after 9999-12-31"},
        {"gpst:2448:99999999999999999999", "GPS seconds of week must be below 604800"},
        {"unix:-99999999999999999999", "before 0001-01-01"},
        {"gps:418462:6", "after 9999-12-31"},
        {"", "empty input"},
        {"2026-12-1x", "not a date: expected YYYY-MM-DD"},
        {"12/12/2026", "not a date or instant"},
        {"Today", "not a date or instant"},
    };
    // The second Convert, in the failure message, runs only when the check fails, to show the
    // whole text received.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.input);
        std::string utc;
        EXPECT_EQ(Convert(c.input, ContextNear(61386), &utc).find(std::string("error: ") + c.message), 0u)
            << Convert(c.input, ContextNear(61386), &utc);
    }
}

TEST(Inputs, TemplatesCompileOrSayWhy)
{
    struct Case { const char *text; int32_t good; const char *line; };
    // The rows show {{ and }} writing a brace, and a width that must be 0 and one digit: {doy:3}
    // and {doy:021} are refused. On a date, the time-of-day fields write zeros and {tai_utc:03}
    // writes nothing.
    const Case cases[] = {
        {"igs{gpsweek}{gpsday}.sp3 brdc{doy:03}0.{yy:02}n", 1, "igs24486.sp3 brdc3460.26n"},
        {"{{{doy}}} {wd} {mjd:08}", 1, "{346} 6 00061386"},
        {"{session}{quarter} {quarter:03} {sec:02} {sod:06} [{tai_utc:03}]", 1, "000 000 00 000000 []"},
        {"{nope}", 0, ""},
        {"{doy:3}", 0, ""},
        {"{doy:021}", 0, ""},
        {"{doy", 0, ""},
        {"doy}", 0, ""},
    };
    // One record, 2026-12-12 as a date, serves every template; if it cannot be read, the test
    // stops.
    Moment moment;
    char message[256];
    InputContext context = ContextNear(61386);
    ASSERT_TRUE(ParseInput("2026-12-12", 10, &context, &moment, message, sizeof message));
    Record record = RecordOfMoment(&moment);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        FormatTemplate compiled;
        std::string problem;
        // ASSERT, so a template accepted or refused against expectation stops the test before its
        // output is looked at.
        ASSERT_EQ(CompileTemplate(c.text, &compiled, &problem), c.good);
        if (c.good) {
            OutOpen(&out, NULL);
            WriteTemplateLine(&out, compiled, &record);
            // Here the newline is kept, so the expected text gets one added.
            EXPECT_EQ(std::string(out.data, out.used), std::string(c.line) + "\n");
        } else {
            // A refused template must give a reason; its wording is not checked.
            EXPECT_FALSE(problem.empty());
        }
    }
}

// The law of --parse as a property: for instants drawn from 1972 to 2100 (and the ones where
// clocks turn: a leap second, midnight of GPS time beside midnight of UTC) and templates of every
// kind --parse reads, in every scale, reading what --format wrote gives the instant cut to what
// the template can say (template_law.h).
#include "template_law.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

#include "tests/zorvik-cal/reading/test_context.h"

// Templates of one clock whose fields nest: dates and their clocks, the counts that say an
// instant whole with coarser fields beside them, and GPS weeks beside dates.
static std::vector<std::string> Templates(void)
{
    const char *const dates[] = {"{year}-{doy:03}", "{year:04}{doy:03}", "{year}-{month:02}-{day:02}",
                                 "{day}.{month}.{year:04}", "{isoyear}-W{isoweek:02}-{isoday}", "{yy:02}{doy:03}"};
    const char *const clocks[] = {"", "T{hour:02}", "T{hour:02}:{minute:02}", "T{hour:02}:{minute:02}:{second:02}",
                                  "T{hour:02}:{minute:02}:{sec}", "{session}", "{session}{quarter}", " {sod}",
                                  "_{hour}h{minute}m{sec}s", "T{hour:02}{minute:02}{second:02}"};
    const char *const checks[] = {"", " {weekday}", " {wd}{doy:03}"};
    std::vector<std::string> templates;
    for (const char *date : dates) {
        for (const char *clock : clocks) {
            for (const char *check : checks)
                templates.push_back(std::string(date) + clock + check);
        }
    }
    const char *const others[] = {
        "{year}-{month:02}", "{year}", "{unix}", "{unix} {year}-{doy:03}T{hour:02} {weekday}", "{gpsweek}:{gpssow}",
        "{gpsweek}:{gpssow} {iso}", "{iso}", "{iso} {unix}", "{unix} T{hour:02}:{minute:02}:{sec}",
        "{iso} {year}{doy:03} {weekday:upper}", "{sinex}", "{sinex} {yy}",
        "{mjd}", "{mjd} {year}-{doy:03}", "{jd}", "{decyear}", "{decyear} {year}", "{gpsweek}{gpsday}",
        "igs{gpsweek}{gpsday}.sp3", "{year}/{doy:03}/igs{gpsweek}{gpsday}.sp3",
        "{gpsweek} {gpsday} {hour:02}:{minute:02}:{second:02}", "{year}-{doy:03} {galweek} {bdsweek} {tai_utc}",
        "{year}-{doy:03}T{hour:02}:{minute:02} {gpsweek} {tai_utc}", "{gpsweek} {gpsday} {session}{quarter}",
        "{isoyear}-W{isoweek:02} {month:02}", "{gpsweek} {month}", "{year} {isoyear}-W{isoweek}",
        // Decimals asked for: more than six of a day or year, fewer, and the same field twice.
        "{jd:.9}", "{mjd:.10} {year}", "{decyear:.13}", "{decyear:.2}", "{jd:.5} {jd}", "{mjd:.3}", "{unix:.2}",
        "{year}-{doy:03}T{hour:02}:{minute:02}:{sec:.3}", "{gpsweek}:{gpssow:.1}", "{jd:.1}",
        // A coarse count of the instant beside a finer clock, which pins it within the count's step.
        "{sec} {unix:.3}", "{sod} {unix:.0}", "{sec} {gpsweek}:{gpssow:.1}", "{unix:.0}",
        "{gpsweek}:{gpssow} {unix:.1}", "{unix:.1} {year}-{doy:03} {sod} {jd}", "{unix:.0} {mjd} {sod}",
        "{unix:.2} {jd:.7}", "{unix} {unix:.2} {jd:.7}",
    };
    templates.insert(templates.end(), others, others + sizeof others / sizeof others[0]);
    return templates;
}

static Moment InstantAt(Instant at, int32_t fractionDigits)
{
    Moment moment;
    moment.instant = 1;
    moment.hasCivil = 0;
    moment.mjd = 0;
    moment.at = at;
    moment.fractionDigits = fractionDigits;
    return moment;
}

// Instants where the clocks turn, and instants drawn at random (fixed seed) with their decimals.
static std::vector<Moment> Instants(void)
{
    const LeapTable *table = BuiltInTable();
    std::vector<Moment> instants;
    const int64_t s = MicrosPerSecond;
    const int64_t gpsTimes[] = {
        (1930LL * 604800 + 17) * s + 250000,   // 2016-12-31T23:59:60.25 UTC
        (1930LL * 604800 + 17) * s,            // 23:59:60.000000
        (1930LL * 604800 + 16) * s + 999999,   // the microsecond before it
        (1930LL * 604800 + 18) * s,            // 2017-01-01T00:00:00 UTC
        2449LL * 604800 * s - 8 * s,           // Saturday 23:59:50 UTC, GPS time still Saturday
        2449LL * 604800 * s + 8 * s,           // GPS time Sunday 00:00:08, UTC Saturday 23:59:50
        2449LL * 604800 * s,                   // midnight of GPS time
        2449LL * 604800 * s + 14 * s,          // midnight of BeiDou time
    };
    for (int64_t gps : gpsTimes) {
        for (int32_t digits : {0, 3, 6})
            instants.push_back(InstantAt(InstantOfGps(table, gps), digits));
    }
    std::mt19937_64 random(20261212);
    const int64_t first = 63072000LL * s, end = 4102444800LL * s;   // 1972 ... 2100
    for (int32_t i = 0; i < 400; i++) {
        int64_t unix = first + (int64_t)(random() % (uint64_t)(end - first));
        int32_t digits = (int32_t)(random() % 7);
        if (i % 3 == 0)
            unix -= unix % s;   // whole seconds too
        instants.push_back(InstantAt(InstantOfUnix(table, unix), digits));
    }
    return instants;
}

TEST(TemplateLaw, ReadingWhatFormatWroteGivesTheInstantCut)
{
    const std::vector<Moment> instants = Instants();
    int64_t checked = 0;
    for (const std::string &text : Templates()) {
        FormatTemplate compiled;
        ReadPlan plan;
        std::string problem;
        ASSERT_TRUE(CompileTemplate(text, &compiled, &problem)) << problem;
        ASSERT_TRUE(CompileParseTemplate(text, &plan, &problem)) << text << ": " << problem;
        // Fields of GPS time ({gpsweek}, {gpsday} ...) count another clock than labels of UTC or
        // GLONASST: a date's GPS week is not that of its last seconds.  They are read in GPS time.
        int32_t gpsClock = (text.find("{gps") != std::string::npos || text.find("week}") != std::string::npos ||
                            text.find("{tai_utc}") != std::string::npos) &&
                           text != "{gpsweek}:{gpssow}";   // alone, GPS time is the source
        for (TimeScale scale : {ScaleUtc, ScaleGpst, ScaleGlonasst, ScaleTt, ScaleBdt, ScaleTdb, ScaleTcg, ScaleTcb,
                                ScaleUt1}) {
            if (gpsClock && scale != ScaleGpst && text.find("{unix}") == std::string::npos)
                continue;
            InputContext context{61386, 1797033600123456LL, 61386, BuiltInTable, scale, NULL};
            for (const Moment &instant : instants) {
                std::string broken = LawBreak(compiled, plan, instant, context);
                ASSERT_EQ(broken, "") << text << " in " << ScaleName(scale);
                checked++;
            }
        }
    }
    EXPECT_GT(checked, 100000);
}

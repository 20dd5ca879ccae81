// GNSS file names as inputs: every convention against the oracle's table (names_table.py), the
// conventions' own messages, and names that follow no convention.
#include "zorvik-cal/reading/inputs.h"
#include "zorvik-cal/reading/name_parts.h"
#include "zorvik-cal/writing/format_template.h"
#include "zorvik-cal/writing/texts.h"

#include <gtest/gtest.h>
#include <string>

#include "tests/zorvik-cal/reading/test_context.h"

// One line carrying the date, clock, session, GPS week and day, ISO and Unix time, and the three
// file facts in brackets. Each oracle row checks all of them with a single string, and an empty
// bracket pair is a fact the name does not give.
static const char Template[] =
    "{year:04}-{doy:03} {hour:02}:{minute:02} {session} {gpsweek}:{gpsday} {iso} {unix} "
    "[{station}] [{period}] [{sampling}]";

// Reads a name as a whole input in the given scale. Returns "" on success, or the parser's message
// after "error: ", so success and each failure compare as one string.
static std::string Read(const std::string &name, TimeScale scale, Moment *moment)
{
    InputContext context = ContextIn(scale);
    char message[256];
    if (!ParseInput(name.data(), name.size(), &context, moment, message, sizeof message))
        return std::string("error: ") + message;
    return "";
}

// Compiles the template on each call, makes the record in the given scale with the built-in leap
// table, and writes one line. It drops the line's last byte, the newline, so results compare to
// text without one.
static std::string Line(const Moment *moment, TimeScale scale, const char *text)
{
    FormatTemplate compiled;
    std::string problem;
    EXPECT_TRUE(CompileTemplate(text, &compiled, &problem)) << problem;
    Record record;
    char message[256];
    if (!RecordInScale(moment, scale, BuiltInTable(), NULL, &record, message, sizeof message))
        return std::string("error: ") + message;
    // Static and reused; OutOpen starts it empty before each line.
    static OutBuffer out;
    OutOpen(&out, NULL);
    WriteTemplateLine(&out, compiled, &record);
    return std::string(out.data, out.used - 1);
}

// A negative count becomes "", matching the oracle's empty columns for a period or sampling a name
// does not give. Otherwise the text is as long as WriteSeconds reports.
static std::string Seconds(int64_t micros)
{
    char text[FieldTextSize];
    return micros < 0 ? "" : std::string(text, WriteSeconds(text, micros));
}

// Each row is read in its own scale and checked three ways: its line through Template, its
// convention's key, and every fact the parse keeps in moment.file.
TEST(FileNames, EveryConventionAgainstTheOracle)
{
    struct Row {
        const char *name;
        TimeScale scale;
        const char *line, *convention, *station, *period, *sampling, *content, *format, *compression;
    };
    static const Row rows[] = {
#include "names_table.inc"
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(testing::Message() << row.name << " in " << ScaleName(row.scale));
        Moment moment;
        ASSERT_EQ(Read(row.name, row.scale, &moment), "");
        EXPECT_EQ(Line(&moment, row.scale, Template), row.line);
        const FileFacts &f = moment.file;
        EXPECT_STREQ(ConventionKey(f.convention), row.convention);
        EXPECT_STREQ(f.station, row.station);
        EXPECT_EQ(Seconds(f.periodMicros), row.period);
        EXPECT_EQ(Seconds(f.samplingMicros), row.sampling);
        EXPECT_STREQ(f.content, row.content);
        EXPECT_STREQ(f.format, row.format);
        EXPECT_STREQ(f.compression, row.compression);
    }
}

// The expected lines show :upper and :lower changing letters only: algo becomes ALGO, session n
// becomes N, the weekday becomes SATURDAY, and digits pass through.
TEST(FileNames, TextFieldsTurnTheirLetters)
{
    Moment moment;
    ASSERT_EQ(Read("algo346n.26d.Z", ScaleGpst, &moment), "");
    EXPECT_EQ(Line(&moment, ScaleGpst,
                   "{station:upper}{doy:03}{session:upper}.{yy:02}D {station:lower} {weekday:upper}"),
              "ALGO346N.26D algo SATURDAY");
    // In the long name, the start 13:45 gives minute 45 and session n, since a to x stand for
    // hours 00 to 23. The station and period come out lowered.
    ASSERT_EQ(Read("ALGO00CAN_R_20263461345_15M_01S_MO.crx.gz", ScaleGpst, &moment), "");
    EXPECT_EQ(Line(&moment, ScaleGpst, "{station:lower}{doy:03}{session}{minute:02}.{yy:02}d {period:lower}"),
              "algo00can346n45.26d 15m");
    // Every other input says nothing of a file.
    ASSERT_EQ(Read("2026-12-12T13:45Z", ScaleUtc, &moment), "");
    // A plain date-time gives no file: its facts write nothing, and its convention is FileNone.
    EXPECT_EQ(Line(&moment, ScaleUtc, "[{station}] [{period}] [{sampling:upper}]"), "[] [] []");
    EXPECT_EQ(moment.file.convention, FileNone);
}

// A name of a convention's shape whose fields name no time gets that convention's message.
TEST(FileNames, ConventionsOwnMessages)
{
    struct Case { const char *name; const char *message; };
    const Case cases[] = {
        {"algo3670.26o", "RINEX short name: day 367, but 2026 has 365 days"},
        {"algo3670.24o", "RINEX short name: day 367, but 2024 has 366 days"},
        {"algo0000.26o.Z", "RINEX short name: day 000, but 2026 has 365 days"},
        {"algo346y.26o", "RINEX short name: the file letter y is neither 0 (the whole day) nor a to x "
                         "(hours 00 to 23)"},
        {"algo3461.26o", "RINEX short name: the file letter 1 is neither 0 (the whole day) nor a to x "
                         "(hours 00 to 23)"},
        {"algo346y15.26o", "RINEX short name: the hour letter y is not a to x (hours 00 to 23)"},
        {"algo346a50.26o", "RINEX short name: minute 50, but 15-minute files start at 00, 15, 30 or 45"},
        {"algo346a60.26o", "RINEX short name: minute 60, but 15-minute files start at 00, 15, 30 or 45"},
        {"algo3460.26x", "RINEX short name: the file type x is none of o n g l h q p m d"},
        {"ALGO00CAN_R_20263670000_01D_30S_MO.crx.gz", "RINEX long name: day 367, but 2026 has 365 days"},
        {"ALGO00CAN_R_20263462400_01D_30S_MO.crx", "RINEX long name: hour 24 (hours are 00 to 23)"},
        {"ALGO00CAN_R_20263461360_15M_01S_MO.crx", "RINEX long name: minute 60 (minutes are 00 to 59)"},
        {"ALGO00CAN_R_00003461300_15M_01S_MO.crx", "RINEX long name: year must be 1 to 9999"},
        {"ALGO00CAN_X_20263461345_15M_01S_MO.crx", "RINEX long name: the data source X is none of R (receiver), "
                                                   "S (stream) or U (unknown)"},
        {"ALGO00CAN_R_20263461345_15X_01S_MO.crx", "RINEX long name: the period 15X is not two digits and M, H, D, "
                                                   "Y or U, like 01D"},
        {"ALGO00CAN_R_20263461345_00D_01S_MO.crx", "RINEX long name: the period 00D is not two digits and M, H, D, "
                                                   "Y or U, like 01D"},
        {"ALGO00CAN_R_20263461345_15M_01Y_MO.crx", "RINEX long name: the sampling 01Y is not two digits and C, Z, S, "
                                                   "M, H, D or U, like 30S"},
        {"ALGO00CAN_R_20263461345_15M_01S_XO.crx", "RINEX long name: the data type XO is not a system (G R E J C I S, "
                                                   "M mixed) and O, N or M, like MO"},
        {"ALGO00CAN_R_20263461345_15M_01S_MO.txt", "RINEX long name: the format txt is neither rnx nor crx"},
        {"IGS0OPSFIN_20263660000_01D_15M_ORB.SP3.gz", "IGS product name: day 366, but 2026 has 365 days"},
        {"IGS0OPSFIN_20263460000_01D_15Q_ORB.SP3", "IGS product name: the sampling 15Q is not two digits and C, Z, S, "
                                                   "M, H, D or U, like 30S"},
        {"igs24488.sp3.Z", "IGS short product name: the day 8 is neither 0 (Sunday) to 6 nor 7 (the whole week)"},
    };
    // Each name is read in GPST and the whole message must match, so both the convention's prefix
    // and its wording are checked.
    for (const Case &c : cases) {
        Moment moment;
        EXPECT_EQ(Read(c.name, ScaleGpst, &moment), std::string("error: ") + c.message) << c.name;
    }
}

// Names of another shape are no file names: the message of inputs that are nothing.
TEST(FileNames, OtherNamesAreNotDates)
{
    // Most of these have a convention's shape with one part too short, too long, missing or
    // misplaced. The last name is two literals joined, ending in .tar.
    for (const char *name : {"report.txt", "algo346.26o", "algo34600.26o", "algo3460.26", "algo3460.2o6",
                             "algo_3460.26o", "ALGO00CAN_R_2026346134_15M_01S_MO.crx", "ALGO00CAN_R_20263461345_15M_MO",
                             "igs2448.sp3", "igs24486.", "igs24486.3sp", "data/", "a/b/c", "ALGO00CAN_R_20263461345"
                             "_15M_01S_MO.crx.tar"}) {
        Moment moment;
        std::string got = Read(name, ScaleUtc, &moment);
        // rfind from position 0 can only match at the start, so this checks that the message
        // begins with that text, whatever follows.
        EXPECT_EQ(got.rfind("error: not a date or instant", 0), 0u) << name << ": " << got;
    }
}

// A name's runs of characters are tested a word at a time: every byte, at every place of runs of
// eight to sixteen, must be judged as the table of kinds judges it alone.
TEST(FileNames, RunsOfCharactersByWordsAsByTheTable)
{
    // Digit runs and alphanumeric runs, at lengths 8 to 16, every position and every byte value: 2
    // × 108 × 256 = 55296 checks.
    for (int32_t kinds : {NameDigits, NameAlnums}) {
        for (size_t n = 8; n <= 16; n++) {
            for (size_t at = 0; at < n; at++) {
                for (int32_t byte = 0; byte < 256; byte++) {
                    // The filler passes by itself, so the byte put at 'at' alone decides the
                    // answer.
                    std::string run(n, kinds == NameDigits ? '7' : 'k');
                    // A capital and a digit go in the two places after 'at', wrapping to the run's
                    // start. Since n is at least 8, they never land on 'at' itself.
                    if (kinds == NameAlnums)
                        run[(at + 1) % n] = 'Q', run[(at + 2) % n] = '0';
                    run[at] = (char)byte;
                    // The run passes exactly when that one byte has the tested kind in the table,
                    // since every other byte does.
                    int32_t expected = (nameCharacters.kinds[byte] & kinds) != 0;
                    // Both word-at-a-time checks are called with the run's full length n, so the
                    // varied byte can sit in any place of a word or the tail.
                    int32_t got = kinds == NameDigits ? AllDigits(run.data(), n) : AllAlnums(run.data(), n);
                    ASSERT_EQ(got, expected) << kinds << " " << n << " " << at << " " << byte;
                }
            }
        }
    }
}

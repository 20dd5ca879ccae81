// Arguments through CLI11; options may come before or after the inputs.
#include "zorvik-cal/program/options.h"

#include <stdlib.h>

#include <CLI/CLI.hpp>

// The text CLI11 prints above the option list for --help, handed to the CLI::App constructor in
// ParseOptions.
static const char Description[] =
    "zorvik-cal: calendar grids with day of year, MJD and full GPS weeks, and conversions between\n"
    "dates, day numbers, GPS/Galileo/BeiDou weeks and instants.\n\n"
    "  zorvik-cal                   this month          zorvik-cal MONTH YEAR   that month\n"
    "  zorvik-cal YEAR              the twelve months   zorvik-cal -3           last, this, next month\n"
    "  zorvik-cal INPUT...          convert each input  zorvik-cal -            one input per line of stdin\n"
    "  zorvik-cal YEAR --sheet FILE the year on one page, as PDF, SVG or PNG\n";

// Printed below the option list for --help through app.footer, so --help shows the input forms,
// scales, template fields and exit statuses.
static const char Footer[] =
    "Inputs (the calendar is proleptic Gregorian from 0001-01-01 to 9999-12-31: no switch from the\n"
    "Julian calendar in 1582; years always have four digits):\n"
    "  2026-12-12             a date                 2026-346, 2026346     year and day of year\n"
    "  2026-W50-6             ISO week date          yesterday, today, tomorrow   local dates\n"
    "  2026-12-12T13:45:00Z   an instant: T or one space, seconds and fraction optional, Z, +02:00,\n"
    "                         -0500 or no zone (UTC); 2026-346T13:45 with the day of year\n"
    "  2026-12-12T13:45 GPST  in a time scale: UTC TAI TT GPST GST BDT GLONASST TDB TCG TCB UT1\n"
    "  '2026 12 12 13 45  0.0000000', '26 12 12 13 45  0.0'   a RINEX epoch (in --scale)\n"
    "  2026:346:49500, 26:346:49500   a SINEX epoch: year, day of year, seconds of day (in --scale)\n"
    "  mjd:61386              Modified Julian Date   mjd:61386.25          an instant (UTC)\n"
    "  jd:2461386.5           Julian Date; .5 is a date, other fractions an instant (UTC)\n"
    "  gps:2448:6             full GPS week and day (0 = Sunday)\n"
    "  gpst:2448:518418       GPS week and seconds of week (GPS time), an instant\n"
    "  gps10:400:6            10-bit GPS week: the date nearest --near (default today)\n"
    "  unix:1797033600        seconds since 1970-01-01 00:00:00 UTC, an instant\n"
    "  jd:2451545.0 TT, mjd:61386.25 TDB   a day count in a time scale: an instant\n"
    "  J2000.0, J2026.5, B1975.0   Julian and Besselian epochs, in TT unless a time scale follows\n"
    "  now                    the current instant\n"
    "  20261212T134500Z       the ISO 8601 basic form; date-times also take t and z in lower case and\n"
    "                         a comma before the fraction (2026-12-12t13:45:00,5z), scale words any case\n"
    "  algo3460.26o, algo346n15.26d.Z, ALGO00CAN_R_20263461345_15M_01S_MO.crx.gz,\n"
    "  2448/IGS0OPSFIN_20263460000_01D_15M_ORB.SP3.gz, igs24486.sp3.Z, brdc3460.26n\n"
    "                         a GNSS file name (folders, .Z .gz .bz2 .zip aside): its start, in --scale\n"
    "  FROM..TO               every date or instant from FROM to TO, --step apart (a date beside an\n"
    "                         instant is its 00:00:00 in --scale); with --cover, the starts of the files\n"
    "                         of length --step that overlap it\n"
    "Time scales: TAI = UTC + (TAI-UTC), TT = TAI + 32.184 s, GPST = GST = TAI - 19 s, BDT = GPST - 14 s,\n"
    "GLONASST = UTC + 3 h, with TAI-UTC from the leap-second list (checked as it is read; a warning says\n"
    "when it breaks a rule or has expired); none but UTC and GLONASST before 1972.  23:59:60 only where\n"
    "the list has a leap second.\n"
    "TDB - TT is ERFA's series at the geocentre; TCG and TCB as the IAU resolutions have them (ERFA).\n"
    "UT1 = UTC + (UT1-UTC) from --iers FILE; without it, or outside its days, UT1 is taken as UTC and\n"
    "a warning says so.  JSON has TDB, TCG and TCB beside TT; with --scale TDB, TCG, TCB or UT1, --iers\n"
    "or --longitude, JSON and the block show these scales, UT1, UT1-UTC, the rotation angle, sidereal\n"
    "times and epochs too.\n\n"
    "--format fields: {year} {yy} {month} {day} {doy} {weekday} {wd} {mjd} {jd} {gpsweek} {gpsweek10}\n"
    "  {gpsday} {gpssow} {isoyear} {isoweek} {isoday} {galweek} {bdsweek} {unix} {hour} {minute}\n"
    "  {second} {sec} {sod} {session} {quarter} {iso} {decyear} {tai_utc} {sinex}, and what a file name\n"
    "  says: {station} {period} {sampling}; {doy:03} pads with zeros to 3 digits, {station:upper} and\n"
    "  {station:lower} turn letters; {{ and }} are braces.  Example: 'igs{gpsweek}{gpsday}.sp3'\n"
    "  Of instants: {era} (degrees), {gmst} {gast} (hh:mm:ss.ssss), {lmst} {last} (at --longitude),\n"
    "  {gmst_h} {gast_h} {lmst_h} {last_h} (hours), {jepoch} {bepoch} (J2026.946129, B2026.947982).\n"
    "  {jd:.9} gives 9 decimals (cut), as far as a microsecond goes: up to 10 for {mjd} {jd}, 6 for\n"
    "  {sec} {sod} {gpssow} {unix} and the clocks, 8 for {era}, 9 for hours, 13 for years and epochs.\n"
    "--parse reads inputs through such a template, {*} for any text, as in\n"
    "  --parse '{station}{doy:03}{session}.{yy:02}o'\n"
    "  --format '{station:upper}00CAN_R_{year}{doy:03}{hour:02}00_01H_30S_MO.rnx'\n\n"
    "Exit status: 0 when every input converted, 1 when one or more did not (the others are still\n"
    "printed), 2 for a usage error.  NO_COLOR turns the highlight of today off unless --color is given.";

// Degrees, east positive: a number from -360 to 360.
static std::string CheckLongitude(std::string &value)
{
    // end stays NULL when strtod is skipped, so the whole-text test below then fails as well.
    char *end = NULL;
    // An empty value or one longer than 32 characters gets 1000, which is out of range, so it is
    // refused without being handed to strtod.
    double degrees = value.empty() || value.size() > 32 ? 1000 : strtod(value.c_str(), &end);
    // strtod must use up the whole text ("12abc" fails), the negated range test also refuses NaN,
    // and the character set refuses forms strtod would take, such as "1e2", "inf", "0x10" or
    // leading blanks: "-70.4048" passes, "1e2" is in range at 100 but is refused here.
    if (end != value.c_str() + value.size() || !(degrees >= -360 && degrees <= 360) ||
        value.find_first_not_of("+-.0123456789") != std::string::npos)
        return value + ": the longitude must be degrees east, -360 to 360, like -70.4048";
    // An empty string tells CLI11's Validator that the value is good; any other text is its error
    // message.
    return std::string();
}

// A whole number of dots per inch; CLI11's own range check would take 100.5 and call it out of range.
static std::string CheckDpi(std::string &value)
{
    // One to four digits only, so std::stoi never sees a sign, a blank or a number that overflows;
    // "100.5" and "-5" fail here and give dpi 0, which the range test then refuses.
    int32_t whole = !value.empty() && value.size() <= 4 && value.find_first_not_of("0123456789") == std::string::npos;
    int32_t dpi = whole ? std::stoi(value) : 0;
    // "0600" gives 600 and passes; "601" and "19" are refused with the value named.
    return dpi >= 20 && dpi <= 600 ? std::string() : value + ": the resolution must be 20 to 600 dots per inch";
}

// The year on one page, zorvik-cal YEAR --sheet FILE: every other option of it needs --sheet.
static void AddSheetOptions(CLI::App *app, CalOptions *options)
{
    static const char Group[] = "Sheet";
    // The defaults are set before parsing, because CLI11 writes a variable only when its option is
    // given.
    options->hasSheet = 0;
    options->paper = "a4";
    options->landscape = 0;
    options->hasDpi = 0;
    options->dpi = 150;
    // each runs once for every value given, so hasSheet becomes 1 whenever --sheet appears, even
    // as --sheet ''.
    CLI::Option *sheet = app->add_option("--sheet", options->sheet,
                                         "the year on one page: FILE.svg, .pdf or .png (PDF, PNG by the Linux build)")
        ->option_text("FILE")
        ->group(Group)
        ->each([options](const std::string &) { options->hasSheet = 1; });
    // needs(sheet) makes any of these options without --sheet a parse error, which ParseOptions
    // turns into ExitUsage.
    app->add_option("--sheet-format", options->sheetFormat, "pdf, svg or png, whatever the ending (- needs it)")
        ->option_text("FORM")
        ->group(Group)
        ->check(CLI::IsMember({"pdf", "svg", "png"}, CLI::ignore_case))
        ->needs(sheet);
    app->add_option("--paper", options->paper, "a4 (the default) or letter")
        ->option_text("SIZE")
        ->group(Group)
        ->check(CLI::IsMember({"a4", "letter"}, CLI::ignore_case))
        ->needs(sheet);
    app->add_flag("--landscape", options->landscape, "the page turned, the months three across")
        ->option_text(" ")
        ->group(Group)
        ->needs(sheet);
    // dpi keeps 150 when --dpi is absent; hasDpi, set by the each callback, tells a given 150 from
    // the default.
    app->add_option("--dpi", options->dpi, "a PNG sheet's resolution, 20 to 600 (default 150)")
        ->option_text("N")
        ->group(Group)
        ->check(CLI::Validator(CheckDpi, "", "dpi"))
        ->each([options](const std::string &) { options->hasDpi = 1; })
        ->needs(sheet);
    // allow_extra_args(false) makes each --mark take exactly one value, so inputs after it stay
    // inputs; TakeAll keeps every repetition in marks, in order.
    app->add_option("--mark", options->marks, "ring that day (repeatable; today too); nothing unless asked")
        ->option_text("DATE")
        ->group(Group)
        ->allow_extra_args(false)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
        ->needs(sheet);
}

// Reads argv into options; on help, the version or a parse error it prints through app.exit and
// returns 0 with the status to exit with.
int32_t ParseOptions(int argc, char **argv, CalOptions *options, int *exitStatus)
{
    CLI::App app(Description, "zorvik-cal");
    app.footer(Footer);
    // ZORVIK_VERSION is a macro the build must define; --version prints this line and exits
    // through the ParseError path with status 0.
    app.set_version_flag("--version", std::string("zorvik-cal ") + ZORVIK_VERSION);
    options->json = 0;
    options->threeMonths = 0;
    options->color = "auto";
    // add_flag binds to bool here; the values are copied into the int32_t fields only after a
    // successful parse.
    bool json = false, three = false;
    CLI::Option *jsonOption = app.add_flag("--json", json, "one JSON object per input (JSON Lines)");
    // excludes(jsonOption) makes --format together with --json a usage error, so at most one
    // output form is asked for.
    CLI::Option *formatOption = app.add_option("--format", options->format, "one line per input from TEMPLATE")
        ->option_text("TEMPLATE")
        ->excludes(jsonOption);
    CLI::Option *parseOption = app.add_option("--parse", options->parse, "read every input through TEMPLATE (any "
                                              "text for {*})")
        ->option_text("TEMPLATE");
    app.add_option("--color", options->color, "highlight today: auto (on a terminal), always, never")
        ->option_text("WHEN")
        ->check(CLI::IsMember({"auto", "always", "never"}));
    // Left empty when not given, which NearMjd in run.cpp takes as today.
    app.add_option("--near", options->near, "the date that gps10: inputs are resolved near")->option_text("DATE");
    app.add_option("--leap-seconds", options->leapList, "the leap-second list to use (leap-seconds.list form)")
        ->option_text("FILE");
    options->scale = "UTC";
    options->step = "1d";
    // As a transform, IsMember with ignore_case replaces the value with the listed spelling, so
    // "gpst" is stored as "GPST" before ScaleOfName reads it.
    app.add_option("--scale", options->scale, "the time scale instants are shown in (and RINEX/SINEX epochs read in)")
        ->option_text("SCALE")
        ->transform(CLI::IsMember({"UTC", "TAI", "TT", "GPST", "GST", "BDT", "GLONASST", "TDB", "TCG", "TCB", "UT1"},
                                  CLI::ignore_case));
    app.add_option("--iers", options->iers, "UT1-UTC from an IERS file: the C04 series, finals2000A.all, finals.all")
        ->option_text("FILE");
    // Kept as text so CheckLongitude sees exactly what was typed; it becomes a number only after
    // parsing succeeds.
    std::string longitude;
    CLI::Option *longitudeOption =
        app.add_option("--longitude", longitude, "east longitude in degrees, of {lmst} and {last}")
            ->option_text("DEG")
            ->check(CLI::Validator(CheckLongitude, "", "longitude"));
    app.add_option("--step", options->step, "between the dates or instants of FROM..TO: N and s, m, h, d or w")
        ->option_text("STEP");
    bool cover = false;
    app.add_flag("--cover", cover, "FROM..TO: the files of length --step that overlap it");
    app.add_flag("-3", three, "the previous, current and next month");
    AddSheetOptions(&app, options);
    app.add_option("inputs", options->inputs, "dates, instants, or MONTH YEAR, YEAR, -")->option_text("INPUT...");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError &error) {
        // app.exit prints the help, version or error and returns its status: 0 for help and
        // version, anything else becomes ExitUsage (2).
        int status = app.exit(error);
        *exitStatus = status == 0 ? 0 : ExitUsage;
        return 0;
    }
    options->json = json;
    // count() tells whether the option was given, so --format '' or --parse '' still count as
    // given with an empty template.
    options->hasFormat = formatOption->count() > 0;
    options->hasParse = parseOption->count() > 0;
    options->hasLongitude = longitudeOption->count() > 0;
    // strtod needs no end check here, since CheckLongitude has already accepted the whole text.
    options->eastLongitude = options->hasLongitude ? strtod(longitude.c_str(), NULL) : 0;
    options->threeMonths = three;
    options->cover = cover;
    return 1;
}

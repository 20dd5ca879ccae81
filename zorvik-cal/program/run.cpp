// zorvik-cal's run: options, the clock, then grids, conversions or the sheet.
#include "zorvik-cal/program/run.h"

#include <string.h>

#include "calendar/civil.h"
#include "zorvik-cal/program/convert.h"
#include "zorvik-cal/program/iers_file.h"
#include "zorvik-cal/program/leap_list.h"
#include "zorvik-cal/program/options.h"
#include "zorvik-cal/program/run_clock.h"
#include "zorvik-cal/program/sheet_command.h"
#include "zorvik-cal/reading/inputs.h"
#include "zorvik-cal/reading/template_reader.h"
#include "zorvik-cal/reading/shown_input.h"
#include "zorvik-cal/writing/grid.h"
#include "zorvik-cal/writing/terminal.h"

#ifdef _WIN32
// A NULL path makes ChooseLeapList use the compiled-in table.
static const char *const SystemLeapList = NULL;   // no list on Windows: the table built in
#else
static const char *const SystemLeapList = "/usr/share/zoneinfo/leap-seconds.list";
#endif

// Shared by the grids and conversions: opened in RunZorvikCal only when no sheet is asked for, and
// flushed by FinishOutput.
static OutBuffer out;
// Static so that the context's ut1 pointer stays good after AstronomersSetting returns.
static Ut1Nodes ut1Nodes;   // of --iers
// Both are set once by ReadRunClock in RunZorvikCal, before any grid, conversion or sheet reads
// them.
static int64_t runNowMicros;
static int32_t runTodayMjd;

// Returns ExitUsage, so a caller can return its result as the exit status.
static int32_t UsageError(const std::string &message)
{
    fprintf(stderr, "zorvik-cal: %s (see --help)\n", message.c_str());
    return ExitUsage;
}

static int32_t AllDigits(const std::string &text, size_t minLength, size_t maxLength)
{
    return text.size() >= minLength && text.size() <= maxLength &&
           text.find_first_not_of("0123456789") == std::string::npos;
}

// Inputs that ask for grids: YEAR (1 to 4 digits), MONTH YEAR, or none.
static int32_t AsksForGrid(const std::vector<std::string> &inputs)
{
    // "2026" and "12 2026" ask for grids; "2026-12-12", "123 2026" and three inputs do not. "0"
    // passes here and is refused later by the year check.
    return inputs.empty() || (inputs.size() == 1 && AllDigits(inputs[0], 1, 4)) ||
           (inputs.size() == 2 && AllDigits(inputs[0], 1, 2) && AllDigits(inputs[1], 1, 4));
}

static int32_t FinishOutput(int32_t status)
{
    // A failed flush makes the status ExitBadInput, whatever the grids or conversions returned.
    if (!OutFlush(&out)) {
        fprintf(stderr, "zorvik-cal: cannot write the output\n");
        return ExitBadInput;
    }
    return status;
}

static void MonthGrid(int32_t year, int32_t month, int32_t highlight)
{
    // A blank line goes between grids, never before the first.
    if (out.used > 0)
        OutAppend(&out, "\n", 1);
    WriteMonthGrid(&out, year, month, runTodayMjd, highlight);
}

static int32_t Grids(const CalOptions &options)
{
    if (options.json || options.hasFormat)
        return UsageError("--json and --format apply to conversions, not to calendar grids");
    if (options.hasParse)
        return UsageError("--parse reads the inputs to convert: give them, or - for standard input");
    CivilDate today = CivilOfMjd(runTodayMjd);
    int32_t year = today.year, month = today.month;
    int32_t wholeYear = options.inputs.size() == 1;
    if (!options.inputs.empty()) {
        // std::stoi cannot overflow here, since AsksForGrid allowed at most four digits; the year
        // is the last input in both forms.
        year = std::stoi(options.inputs.back());
        month = wholeYear ? 1 : std::stoi(options.inputs[0]);
        if (year < 1 || year > 9999)
            return UsageError(options.inputs.back() + ": the year must be 1 to 9999");
        if (month < 1 || month > 12)
            return UsageError(options.inputs[0] + ": the month must be 1 to 12");
    }
    if (wholeYear && options.threeMonths)
        return UsageError("-3 shows three months around one month, not a whole year");
    int32_t highlight = UseColor(options.color);
    if (wholeYear) {
        for (int32_t m = 1; m <= 12; m++)
            MonthGrid(year, m, highlight);
    } else if (options.threeMonths) {
        // January 2026 gives index 24312, so i runs over 24311 (December 2025) to 24313 (February
        // 2026); months in year 0 or 10000 are left out at the calendar's ends.
        int32_t index = year * 12 + month - 1;   // months since January of year 0
        for (int32_t i = index - 1; i <= index + 1; i++) {
            if (i / 12 >= 1 && i / 12 <= 9999)
                MonthGrid(i / 12, i % 12 + 1, highlight);
        }
    } else {
        MonthGrid(year, month, highlight);
    }
    return FinishOutput(0);
}

static int32_t NearMjd(const CalOptions &options, int32_t *nearMjd)
{
    *nearMjd = runTodayMjd;
    if (options.near.empty())
        return 1;
    // --near is read in UTC with no UT1, and resolved near today, since it is the value that sets
    // "near" itself.
    InputContext context = {runTodayMjd, runNowMicros, runTodayMjd, LeapTableInUse, ScaleUtc, NULL};
    Moment moment;
    char message[256];
    if (!ParseInput(options.near.data(), options.near.size(), &context, &moment, message, sizeof message)) {
        UsageError("--near " + options.near + ": " + message);
        return 0;
    }
    *nearMjd = RecordOfMoment(&moment).mjd;
    return 1;
}

// The astronomers' options: the --iers file read, the longitude given to the local fields.
static int32_t AstronomersSetting(const CalOptions &options, FormatTemplate *compiled, InputContext *context)
{
    // A local sidereal field in the template without --longitude is a usage error, found before
    // any input is read.
    if (options.hasFormat && !options.hasLongitude) {
        for (const TemplatePiece &piece : compiled->pieces) {
            if (piece.field != FieldNone && IsLocalField(piece.field)) {
                UsageError(std::string("--format: {") + FieldNameText(piece.field) + "} needs --longitude DEG");
                return 0;
            }
        }
    }
    compiled->eastLongitude = options.eastLongitude;
    context->ut1 = NULL;
    if (options.iers.empty())
        return 1;
    std::string problem;
    // LoadIersFile gets the leap table, so --iers loads the leap list even when no input needs it.
    if (!LoadIersFile(options.iers.c_str(), LeapTableInUse(), &ut1Nodes, &problem)) {
        fprintf(stderr, "zorvik-cal: --iers %s: %s\n", options.iers.c_str(), problem.c_str());
        return 0;
    }
    context->ut1 = &ut1Nodes;
    return 1;
}

// What shows UT1: the scale, the template's rotation fields, or the astronomers' keys and lines.
static void SetAstronomersOutput(const CalOptions &options, Conversion *conversion)
{
    TimeScale scale = conversion->context.scale;
    // The astronomers' keys and lines appear with an astronomical scale, --iers or --longitude.
    conversion->astro.shown = ScaleIsAstronomical(scale) || !options.iers.empty() || options.hasLongitude;
    conversion->astro.hasLongitude = options.hasLongitude;
    conversion->astro.eastLongitude = options.eastLongitude;
    int32_t fields = 0;
    for (const TemplatePiece &piece : conversion->compiled.pieces)
        fields |= piece.field != FieldNone && IsUt1Field(piece.field);
    // With a template only its UT1 fields decide; with JSON or the block it is whether the
    // astronomers' output is shown. --scale UT1 always needs it.
    conversion->usesUt1 = scale == ScaleUt1 || (conversion->form == OutputTemplate ? fields : conversion->astro.shown);
    conversion->ut1Warning =
        Ut1NotAppliedWarning(options.iers.empty() ? NULL : options.iers.c_str(), conversion->context.ut1);
}

static int32_t Conversions(const CalOptions &options, FILE *input)
{
    if (options.threeMonths)
        return UsageError("-3 shows calendar grids; it takes no dates to convert");
    // --json comes first; CLI11 has already refused --json together with --format.
    OutputForm form = options.json ? OutputJson : options.hasFormat ? OutputTemplate : OutputBlock;
    FormatTemplate compiled;
    std::string message;
    if (options.hasFormat && !CompileTemplate(options.format, &compiled, &message))
        return UsageError("--format: " + message);
    if (options.hasFormat && TemplateUsesField(compiled, FieldAny))
        return UsageError("--format: {*} stands for any text that --parse reads; --format has none to write");
    ReadPlan plan;
    if (options.hasParse && !CompileParseTemplate(options.parse, &plan, &message))
        return UsageError("--parse: " + message);
    int32_t nearMjd;
    if (!NearMjd(options, &nearMjd))
        return ExitUsage;
    TimeScale scale = ScaleUtc;
    // The result is not checked: CLI11 has already limited --scale to the listed names, and scale
    // keeps UTC if the name is not found.
    ScaleOfName(options.scale.data(), options.scale.size(), &scale);
    InputContext context = {runTodayMjd, runNowMicros, nearMjd, LeapTableInUse, scale, NULL};
    if (!AstronomersSetting(options, &compiled, &context))
        return ExitUsage;
    Conversion conversion;
    BeginConversion(&conversion, form, options.hasFormat ? &compiled : NULL, context, options.step, &out);
    SetAstronomersOutput(options, &conversion);
    conversion.cover = options.cover;
    conversion.parse = options.hasParse ? &plan : NULL;
    const std::vector<std::string> &inputs = options.inputs;
    // Only a lone "-" reads standard input, one input per line.
    if (inputs.size() == 1 && inputs[0] == "-") {
        if (!ConvertStream(&conversion, input)) {
            fprintf(stderr, "zorvik-cal: cannot read standard input\n");
            conversion.failures++;
        }
    } else {
        // A "-" among other inputs is refused before any input is converted, so nothing is
        // printed.
        for (size_t i = 0; i < inputs.size(); i++) {
            if (inputs[i] == "-")
                return UsageError("- (standard input) must be the only input");
        }
        for (size_t i = 0; i < inputs.size(); i++)
            ConvertInput(&conversion, inputs[i].data(), inputs[i].size(), "argument", (int64_t)i + 1);
    }
    // A bad --step is a bad input even when no range needed it.
    if (!conversion.step.good && conversion.ranges == 0) {
        const std::string &step = conversion.step.text;
        fprintf(stderr, "zorvik-cal: --step %s: %s\n", ShownInput(step.data(), step.size()).c_str(),
                conversion.step.problem.c_str());
        conversion.failures++;
    }
    // Any failed input, or a bad --step, makes the exit status 1; the good inputs are printed all
    // the same.
    return FinishOutput(conversion.failures > 0 ? ExitBadInput : 0);
}

// The sheet does not use the output buffer: WriteSheet writes and gives the exit status itself.
static int32_t Sheet(const CalOptions &options)
{
    int32_t nearMjd;
    if (!NearMjd(options, &nearMjd))
        return ExitUsage;
    InputContext context = {runTodayMjd, runNowMicros, nearMjd, LeapTableInUse, ScaleUtc, NULL};
    return WriteSheet(options, &context);
}

int RunZorvikCal(int argc, char **argv, FILE *input, FILE *output)
{
    CalOptions options;
    int exitStatus;
    // Help, --version and usage errors end the run here, before the clock or the leap list is
    // read.
    if (!ParseOptions(argc, argv, &options, &exitStatus))
        return exitStatus;
    std::string message;
    if (!ReadRunClock(&runNowMicros, &runTodayMjd, &message))
        return UsageError(message);
    // FloorDiv rounds toward minus infinity, so a clock before 1970 still gives the second that
    // holds it.
    int64_t nowUnix = FloorDiv(runNowMicros, MicrosPerSecond);
    if (options.leapList.empty()) {
        // The system's list is only chosen here; per leap_list.h it is read on first need.
        ChooseLeapList(SystemLeapList, nowUnix);
    } else if (!ChooseGivenLeapList(options.leapList.c_str(), nowUnix, &message)) {
        // A list that is not there is a mistake in the command, whether or not an input needs it.
        fprintf(stderr, "zorvik-cal: --leap-seconds %s: %s\n", options.leapList.c_str(), message.c_str());
        return ExitUsage;
    }
    // --sheet goes before grids and conversions, and before the output buffer is opened.
    if (options.hasSheet)
        return Sheet(options);
    OutOpen(&out, output);
    // Through --parse every input is text to read, 2026 as much as 2026-12-12.
    if (AsksForGrid(options.inputs) && !(options.hasParse && !options.inputs.empty()))
        return Grids(options);
    return Conversions(options, input);
}

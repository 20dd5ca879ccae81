// The sheet's command line: which year, which form, which days to ring; then the page, written whole.
#include "zorvik-cal/program/sheet_command.h"

#include <stdio.h>
#include <unistd.h>

#include "calendar/civil.h"
#include "zorvik-cal/reading/inputs.h"
#ifdef ZORVIK_SHEET_CAIRO
#include "zorvik-cal/sheet/cairo.h"
#endif
#include "zorvik-cal/sheet/file.h"
#include "zorvik-cal/sheet/svg.h"

// The order of these matches Names in FormOfName, and FormUnknown doubles as the count of known
// forms in its loop.
enum SheetForm { FormPdf, FormSvg, FormPng, FormUnknown };

// Callers that report success as 1 return !Usage(...), which turns the printed status into their
// 0.
static int32_t Usage(const std::string &message)
{
    fprintf(stderr, "zorvik-cal: %s (see --help)\n", message.c_str());
    return ExitUsage;
}

// Lowers ASCII letters only and ignores the locale, so "PDF", "Pdf" and "pdf" all match the same
// name.
static std::string LowerCase(std::string text)
{
    for (char &c : text)
        c = (char)(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return text;
}

static SheetForm FormOfName(const std::string &name)
{
    static const char *const Names[] = {"pdf", "svg", "png"};
    for (int32_t form = FormPdf; form < FormUnknown; form++) {
        if (LowerCase(name) == Names[form])
            return (SheetForm)form;
    }
    return FormUnknown;
}

static SheetForm FormOfFile(const std::string &path)
{
    // Only the last dot counts, and only when no '/' follows it: "out.d/year" is FormUnknown,
    // while "year.SVG" is FormSvg. "year." gives an empty extension and so FormUnknown.
    size_t dot = path.rfind('.');
    if (dot == std::string::npos || path.find('/', dot) != std::string::npos)
        return FormUnknown;
    return FormOfName(path.substr(dot + 1));
}

// The year: the one input, 1 to 4 digits, or this year without one.  1, or 0 after the message.
static int32_t SheetYear(const CalOptions &options, int32_t todayMjd, int32_t *year)
{
    const std::vector<std::string> &inputs = options.inputs;
    if (options.json || options.hasFormat || options.threeMonths)
        return !Usage("--sheet draws a whole year; it takes no --json, --format or -3");
    if (inputs.empty()) {
        *year = CivilOfMjd(todayMjd).year;
        return 1;
    }
    // Digits only, so "-5", "+5" and " 2025" all fail here rather than in stoi.
    if (inputs.size() != 1 || inputs[0].empty() || inputs[0].find_first_not_of("0123456789") != std::string::npos)
        return !Usage("--sheet draws a whole year: give the YEAR alone (1 to 9999)");
    *year = inputs[0].size() <= 4 ? std::stoi(inputs[0]) : 0;
    if (*year < 1)
        return !Usage(inputs[0] + ": the year must be 1 to 9999");
    return 1;
}

static int32_t SheetMarks(const CalOptions &options, const InputContext *context, int32_t year,
                          std::vector<int32_t> *marks)
{
    for (const std::string &mark : options.marks) {
        Moment moment;
        char reason[256];
        // Marks are read just like conversion inputs, with the same context. Each must then be a
        // date, not an instant, and lie in the sheet's year.
        if (!ParseInput(mark.data(), mark.size(), context, &moment, reason, sizeof reason))
            return !Usage("--mark " + mark + ": " + reason);
        if (moment.instant)
            return !Usage("--mark " + mark + ": a date is needed, not an instant");
        if (CivilOfMjd(moment.mjd).year != year)
            return !Usage("--mark " + mark + ": not in " + std::to_string(year));
        marks->push_back(moment.mjd);
    }
    return 1;
}

#ifdef ZORVIK_SHEET_CAIRO
// The time of the run for the PDF's metadata, so that a fixed clock gives the same file.
static std::string RunTimeText(int64_t nowUnixMicros)
{
    // FloorDiv keeps ofDay within 0 to 86399 for times before 1970. For example, 86399 seconds
    // gives 1970-01-01T23:59:59Z.
    int64_t seconds = FloorDiv(nowUnixMicros, MicrosPerSecond);
    int32_t mjd = MjdOfUnixSeconds(seconds);
    int64_t ofDay = seconds - UnixSecondsOfMjd(mjd);
    CivilDate date = CivilOfMjd(mjd);
    char text[32];
    snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02dZ", (int)date.year, (int)date.month, (int)date.day,
             (int)(ofDay / 3600), (int)(ofDay / 60 % 60), (int)(ofDay % 60));
    return text;
}

static int32_t DrawWithCairo(const SheetPage *page, SheetForm form, const CalOptions &options, int64_t nowUnixMicros,
                             std::string *bytes, std::string *message)
{
    std::string reason;
    int32_t drawn = form == FormPng ? DrawSheetPng(page, options.dpi, bytes, &reason)
                                    : DrawSheetPdf(page, std::string("zorvik-cal ") + ZORVIK_VERSION,
                                                   RunTimeText(nowUnixMicros), bytes, &reason);
    if (!drawn)
        *message = "cannot draw the sheet: " + reason;
    return drawn;
}
#endif

static int32_t Render(const SheetPage *page, SheetForm form, const CalOptions &options, int64_t nowUnixMicros,
                      std::string *bytes, std::string *message)
{
#ifdef ZORVIK_SHEET_CAIRO
    // Without cairo, FormMadeHere has already refused every form but SVG, so SVG is the only form
    // that reaches the writer below.
    if (form != FormSvg)
        return DrawWithCairo(page, form, options, nowUnixMicros, bytes, message);
#else
    (void)form, (void)options, (void)nowUnixMicros, (void)message;
#endif
    WriteSheetSvg(page, bytes);
    return 1;
}

// PDF and PNG are drawn with cairo, which the Windows build and the 32-bit Linux test build go
// without; SVG needs nothing but the page.  1, or 0 after the one line that says so.
static int32_t FormMadeHere(SheetForm form, const std::string &sheet)
{
#ifndef ZORVIK_SHEET_CAIRO
    if (form != FormSvg) {
#ifdef _WIN32
        fprintf(stderr, "zorvik-cal: --sheet %s: PDF and PNG sheets are made by the Linux build of zorvik-cal; "
                        "this one writes SVG\n", sheet.c_str());
#else
        fprintf(stderr, "zorvik-cal: --sheet %s: this build of zorvik-cal was made without cairo, which draws PDF "
                        "and PNG sheets; it writes SVG\n", sheet.c_str());
#endif
        return 0;
    }
#else
    (void)form, (void)sheet;
#endif
    return 1;
}

int32_t WriteSheet(const CalOptions &options, const InputContext *context)
{
    int32_t toStdout = options.sheet == "-";
    SheetForm form = options.sheetFormat.empty() ? FormOfFile(options.sheet) : FormOfName(options.sheetFormat);
    // Standard output has no file name to take a form from, so it must name one. This is checked
    // before FormUnknown so that the message says what is missing.
    if (toStdout && options.sheetFormat.empty())
        return Usage("--sheet -: standard output needs --sheet-format pdf, svg or png");
    if (form == FormUnknown)
        return Usage("--sheet " + options.sheet + ": the name must end in .pdf, .svg or .png, or give --sheet-format");
    if (!FormMadeHere(form, options.sheet))
        return ExitUsage;
    // SVG is text and may go to a terminal; only the binary forms are held back.
    if (toStdout && form != FormSvg && isatty(fileno(stdout)))
        return Usage("--sheet -: a PDF or PNG is no text for a terminal; send standard output to a file or a pipe");
    if (options.hasDpi && form != FormPng)
        return Usage("--dpi applies to PNG sheets only");
    SheetRequest request;
    // The year and the marks are read only after every check on the form, so a bad --sheet is
    // reported before a bad YEAR.
    if (!SheetYear(options, context->todayMjd, &request.year) ||
        !SheetMarks(options, context, request.year, &request.marks))
        return ExitUsage;
    // Any paper other than "letter", in any case, gives A4, including an empty or mistyped name.
    request.paper = LowerCase(options.paper) == "letter" ? PaperLetter : PaperA4;
    request.landscape = options.landscape;
    request.leapTable = context->leapTable();
    request.version = ZORVIK_VERSION;
    SheetPage page = LayOutSheet(&request);
    std::string bytes, message;
    // The && means nothing is written when drawing fails, and message then holds the drawing's
    // reason.
    int32_t written = Render(&page, form, options, context->nowUnixMicros, &bytes, &message) &&
                      (toStdout ? WriteToStandardOutput(bytes, &message) : WriteWholeFile(options.sheet, bytes, &message));
    if (!written) {
        fprintf(stderr, "zorvik-cal: %s\n", message.c_str());
        return ExitBadInput;
    }
    return 0;
}

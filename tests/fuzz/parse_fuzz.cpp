// --parse: the law, for any template both --format and --parse take.  The input is an instant
// (any input form, on the first line) and the template (the rest); the instant is also taken at
// the ends of the calendar and where clocks turn.  For each, in a scale the input picks, reading
// what --format wrote through --parse gives the instant cut to what the template can say
// (tests/zorvik-cal/reading/template_law.h).  The input's own lines are read through the template
// too, which must give a moment or a message, never more.
//
// The law is of time: templates with {station}, {period} or {sampling}, which are empty for an
// instant that is no file's, are read but not held to it; nor are fields of GPS or UTC time
// ({gpsweek}, {gpsday}, {tai_utc} ...) read beside the date and clock fields of another scale than
// GPST without {unix}, which count another clock.
#include <string.h>
#include <string>
#include <vector>

#include "tests/fuzz/fuzz_support.h"
#include "tests/zorvik-cal/reading/template_law.h"

static std::vector<Moment> instants;

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzSetUp();
    InputContext context = FuzzContext(FuzzTodayMjd);
    const char *const inputs[] = {
        "0001-01-01T00:00:00Z", "9999-12-31T23:59:59.999999Z", "2016-12-31T23:59:60.25Z", "gpst:1930:16.999999",
        "2017-01-01T02:59:60.5 GLONASST", "gpst:2449:0", "gpst:2448:604792", "gpst:2449:14", "1971-12-31T23:59:59Z",
        "2026-12-12T13:45:00.125Z", "1999-08-21T23:59:47Z", "2079-12-31T23:59:59.5Z", "1980-01-01T00:00:00Z",
    };
    for (const char *input : inputs) {
        Moment moment;
        if (FuzzParse(input, strlen(input), context, &moment))
            instants.push_back(moment);
    }
    return 0;
}

// What the law holds for in the scale: fields of one clock.
static int32_t UnderTheLaw(const FormatTemplate &compiled, TimeScale scale)
{
    if (TemplateUsesField(compiled, FieldStation) || TemplateUsesField(compiled, FieldPeriod) ||
        TemplateUsesField(compiled, FieldSampling))
        return 0;
    static const FieldName gpsClock[] = {FieldGpsWeek, FieldGpsWeek10, FieldGpsDay, FieldGpsSow, FieldGalWeek,
                                         FieldBdsWeek, FieldTaiUtc};
    int32_t otherClock = 0, labels = 0;
    for (FieldName field : gpsClock)
        otherClock |= TemplateUsesField(compiled, field);
    for (const TemplatePiece &piece : compiled.pieces) {
        int32_t ofGpsClock = 0;
        for (FieldName field : gpsClock)
            ofGpsClock |= piece.field == field;
        labels |= piece.field != FieldNone && piece.field != FieldUnix && !ofGpsClock;
    }
    // Alone, GPS week and seconds name an instant of GPS time whole, in any scale.
    int32_t gpsTime = TemplateUsesField(compiled, FieldGpsSow) && !labels;
    return !otherClock || gpsTime || scale == ScaleGpst || TemplateUsesField(compiled, FieldUnix);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzBeginInput(data, size);
    const char *text = (const char *)data;
    const char *newline = (const char *)memchr(text, '\n', size);
    size_t firstLength = newline ? (size_t)(newline - text) : 0;
    std::string templateText = newline ? std::string(newline + 1, size - firstLength - 1) : std::string(text, size);
    TimeScale scale = (TimeScale)(FuzzHash(text, size, 7) % ScaleCount);
    InputContext context = FuzzContext(FuzzTodayMjd, scale);

    ReadPlan plan;
    std::string message;
    if (!CompileParseTemplate(templateText, &plan, &message)) {
        CHECK(!message.empty());
        return 0;
    }
    // Any text through the template: a moment, or a message.
    for (const std::string &input : {std::string(text, firstLength), templateText}) {
        Moment moment;
        char problem[256] = "";
        if (!ReadThroughTemplate(plan, input.data(), input.size(), &context, &moment, problem, sizeof problem))
            CHECK(problem[0] != 0);
    }
    FormatTemplate compiled;
    if (!CompileTemplate(templateText, &compiled, &message) || TemplateUsesField(compiled, FieldAny) ||
        !UnderTheLaw(compiled, scale))
        return 0;
    std::vector<Moment> tried = instants;
    Moment own;
    if (newline && FuzzParse(text, firstLength, context, &own) && own.instant)
        tried.push_back(own);
    for (const Moment &instant : tried) {
        std::string broken = LawBreak(compiled, plan, instant, context);
        if (!broken.empty()) {
            for (char &c : broken)
                c = c == 0 ? '@' : c;
            fprintf(stderr, "in %s: %s\n", ScaleName(scale), broken.c_str());
            CHECK(broken.empty());
        }
    }
    return 0;
}

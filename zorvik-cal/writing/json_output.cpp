// --json output through nlohmann/json, which does the escaping.
#include "zorvik-cal/writing/json_output.h"

#include <nlohmann/json.hpp>

#include "calendar/julian_epochs.h"
#include "calendar/sidereal.h"
#include "zorvik-cal/writing/astro_texts.h"
#include "zorvik-cal/writing/texts.h"

using Json = nlohmann::ordered_json;

static Json OptionalNumber(int64_t value)
{
    return value < 0 ? Json(nullptr) : Json(value);
}

// Whole seconds as an integer, others as a number with their fraction.
static Json Seconds(int64_t micros)
{
    if (micros % MicrosPerSecond == 0)
        return Json(micros / MicrosPerSecond);
    return Json((double)micros / (double)MicrosPerSecond);
}

static std::string Text(size_t (*write)(char *, const Record *), const Record *r)
{
    char text[FieldTextSize];
    size_t n = write(text, r);
    return std::string(text, n);
}

// The instant in each scale, ISO 8601 without a zone; null where the scale has no labels for it.
static void ScaleKeys(Json &object, const Record *r)
{
    static const char *const keys[] = {"tai", "tt", "gpst", "gst", "bdt", "glonasst"};
    static const TimeScale scales[] = {ScaleTai, ScaleTt, ScaleGpst, ScaleGst, ScaleBdt, ScaleGlonasst};
    for (size_t i = 0; i < sizeof keys / sizeof keys[0]; i++) {
        ScaleLabels labels;
        char text[FieldTextSize];
        if (LabelsOfInstant(&r->at, scales[i], &labels))
            object[keys[i]] = std::string(text, WriteLabels(text, labels, 0, 0));
        else
            object[keys[i]] = nullptr;
    }
}

static Json TextOrNull(const char *text)
{
    return text[0] ? Json(text) : Json(nullptr);
}

// What a file name said; --parse's station, period and sampling too.
static Json FileObject(const FileFacts *f)
{
    Json file;
    const char *convention = ConventionKey(f->convention);
    file["convention"] = convention ? Json(convention) : Json(nullptr);
    file["station"] = TextOrNull(f->station);
    file["period_s"] = f->periodMicros < 0 ? Json(nullptr) : Seconds(f->periodMicros);
    file["sampling_s"] = f->samplingMicros < 0 ? Json(nullptr) : Seconds(f->samplingMicros);
    file["content"] = TextOrNull(f->content);
    file["format"] = TextOrNull(f->format);
    file["compression"] = TextOrNull(f->compression);
    return file;
}

static Json LabelsText(ScaleLabels labels)
{
    char text[FieldTextSize];
    return std::string(text, WriteLabels(text, labels, 0, 0));
}

// TDB, TCG and TCB like TT (null before 1972): they need nothing but the instant, so every
// instant has them.
static void CoordinateScaleKeys(Json &object, const Record *r)
{
    static const char *const keys[] = {"tdb", "tcg", "tcb"};
    static const TimeScale scales[] = {ScaleTdb, ScaleTcg, ScaleTcb};
    for (size_t i = 0; i < sizeof keys / sizeof keys[0]; i++)
        object[keys[i]] = r->hasTt ? LabelsText(CoordinateLabels(scales[i], r->ttCount)) : Json(nullptr);
}

static Json Angle(const Record *r, FieldName field, double eastLongitude, double unitsPerRadian)
{
    double radians;
    return AngleOfField(r, field, eastLongitude, &radians) ? Json(radians * unitsPerRadian) : Json(nullptr);
}

// UT1 and UT1-UTC (null where it is not applied), the rotation angle and sidereal times, the
// epochs: only in runs that ask for them, as UT1 without an IERS file is only UTC, with a warning.
static void AstronomersKeys(Json &object, const Record *r, const AstroSettings *astro)
{
    object["ut1"] = LabelsText(r->ut1);
    object["dut1"] = r->hasDut1 ? Json((double)r->dut1Micros / (double)MicrosPerSecond) : Json(nullptr);
    object["era_deg"] = Angle(r, FieldEra, 0, DegreesPerRadian);
    object["gmst_h"] = Angle(r, FieldGmst, 0, HoursPerRadian);
    object["gast_h"] = Angle(r, FieldGast, 0, HoursPerRadian);
    if (astro->hasLongitude) {
        object["lmst_h"] = Angle(r, FieldLmst, astro->eastLongitude, HoursPerRadian);
        object["last_h"] = Angle(r, FieldLast, astro->eastLongitude, HoursPerRadian);
    }
    object["jyear"] = r->hasTt ? Json(JulianEpochOfTt(r->ttCount)) : Json(nullptr);
    object["byear"] = r->hasTt ? Json(BesselianEpochOfTt(r->ttCount)) : Json(nullptr);
}

// Input texts may hold any bytes; invalid UTF-8 is replaced rather than failing the line.
static void WriteLine(OutBuffer *out, const Json &object)
{
    std::string line = object.dump(-1, ' ', false, Json::error_handler_t::replace);
    line += '\n';
    OutAppend(out, line.data(), line.size());
}

void WriteJsonRecord(OutBuffer *out, const std::string &input, const Record *r, int32_t leapListExpired,
                     const AstroSettings *astro)
{
    Json object;
    object["input"] = input;
    object["date"] = Text(WriteDate, r);
    object["weekday"] = WeekdayNames[WeekdayOfRecord(r)];
    object["doy"] = r->doy;
    if (r->instant) {
        object["utc"] = Text(WriteUtc, r);
        object["mjd"] = (double)MjdMillionths(r) / 1e6;
        // One rounding each, from the exact count: the shortest text is then the six decimals.
        object["jd"] = (double)(MjdMillionths(r) + 2400000500000LL) / 1e6;
        object["unix"] = Seconds(r->unixMicros);
    } else {
        object["mjd"] = r->mjd;
        object["jd"] = r->mjd + 2400000.5;
    }
    object["gps_week"] = OptionalNumber(r->gpsWeek);
    object["gps_week10"] = OptionalNumber(r->gpsWeek < 0 ? -1 : r->gpsWeek % 1024);
    object["gps_day"] = OptionalNumber(r->gpsDay);
    if (r->instant)
        object["gps_sow"] = r->gpsSowMicros < 0 ? Json(nullptr) : Seconds(r->gpsSowMicros);
    object["iso_week"] = Text(WriteIsoWeek, r);
    object["gal_week"] = OptionalNumber(r->galWeek);
    object["bds_week"] = OptionalNumber(r->bdsWeek);
    if (r->instant) {
        object["gps_utc_offset"] = r->hasGpsMinusUtc ? Json(r->gpsMinusUtc) : Json(nullptr);
        object["leap_seconds_expired"] = leapListExpired != 0;
        ScaleKeys(object, r);
        CoordinateScaleKeys(object, r);
        object["sod"] = Seconds(SecondsOfDayMicros(r));
        object["decyear"] = (double)DecimalYearOfRecord(r) / 1e6;
        object["tai_utc"] = r->taiMinusUtc < 0 ? Json(nullptr) : Json(r->taiMinusUtc);
        if (astro->shown)
            AstronomersKeys(object, r, astro);
    }
    if (HasFileFacts(&r->file))
        object["file"] = FileObject(&r->file);
    WriteLine(out, object);
}

void WriteJsonError(OutBuffer *out, const std::string &input, const std::string &message)
{
    Json object;
    object["input"] = input;
    object["error"] = message;
    WriteLine(out, object);
}

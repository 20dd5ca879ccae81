// Labels in the astronomers' scales.
#include "calendar/astro_scales.h"

#include <math.h>

#include "calendar/coordinate_times.h"
#include "calendar/tdb_series.h"

// The series' values at whole days, kept for the whole run: a memo, which never changes an answer.
static TdbNodes SharedNodes;

static int64_t TdbOffset(void *, int64_t ttCount)
{
    return TdbMinusTtMicros(&SharedNodes, ttCount);
}

static int64_t TcgOffset(void *, int64_t ttCount)
{
    return TcgMinusTtMicros(ttCount);
}

static int64_t TcbOffset(void *, int64_t ttCount)
{
    return TcbMinusTtMicros(&SharedNodes, ttCount);
}

static LabelOffset OffsetOfScale(TimeScale scale)
{
    return scale == ScaleTdb ? TdbOffset : scale == ScaleTcg ? TcgOffset : TcbOffset;
}

ScaleLabels CoordinateLabels(TimeScale scale, int64_t ttCount)
{
    ScaleLabels labels;
    labels.count = ttCount + OffsetOfScale(scale)(NULL, ttCount);
    labels.inserted = 0;
    return labels;
}

// UT1-TAI in microseconds at a TAI count, from the nearest day's value outside the days: the
// offset that reading labels back iterates on must be there everywhere.
static int64_t Ut1Offset(void *nodes, int64_t taiCount)
{
    const Ut1Nodes *ut1 = (const Ut1Nodes *)nodes;
    double seconds;
    if (!Ut1MinusTaiAt(ut1, taiCount, &seconds))
        seconds = taiCount < ut1->taiCounts.front() ? ut1->ut1MinusTai.front() : ut1->ut1MinusTai.back();
    return (int64_t)floor(seconds * 1e6 + 0.5);
}

static int64_t Ut1Count(const Ut1Nodes *ut1, int64_t taiCount)
{
    return taiCount + Ut1Offset((void *)ut1, taiCount);
}

// 1 and the instant's TAI count when the IERS's days cover it.
static int32_t CoveredTai(const Ut1Nodes *ut1, const Instant *at, int64_t *taiCount)
{
    ScaleLabels tai;
    double unused;
    if (!ut1 || !LabelsOfInstant(at, ScaleTai, &tai))
        return 0;
    *taiCount = tai.count;
    return Ut1MinusTaiAt(ut1, tai.count, &unused);
}

int32_t LabelsInScale(const Ut1Nodes *ut1, const Instant *at, TimeScale scale, ScaleLabels *labels)
{
    if (!ScaleIsAstronomical(scale))
        return LabelsOfInstant(at, scale, labels);
    if (scale == ScaleUt1) {
        int64_t tai;
        if (!CoveredTai(ut1, at, &tai))
            return LabelsOfInstant(at, ScaleUtc, labels);
        labels->count = Ut1Count(ut1, tai);
        labels->inserted = 0;
        return 1;
    }
    ScaleLabels tt;
    if (!LabelsOfInstant(at, ScaleTt, &tt))
        return 0;
    *labels = CoordinateLabels(scale, tt.count);
    return 1;
}

// Labels from those of the IERS's first day to those of its last are UT1's, which has no leap
// seconds; others are UTC's.  (Within UT1-UTC of the ends, an instant outside the days, whose
// labels are UTC's, reads back as the one inside that has them as UT1's.)
static LabelsFault Ut1Instant(const LeapTable *table, const Ut1Nodes *ut1, ScaleLabels labels, Instant *at)
{
    if (!ut1 || ut1->taiCounts.empty() || labels.count < Ut1Count(ut1, ut1->taiCounts.front()) ||
        labels.count > Ut1Count(ut1, ut1->taiCounts.back()))
        return InstantOfLabels(table, ScaleUtc, labels, at);
    if (labels.inserted)
        return LabelsNoSecond60;
    int64_t tai = BaseCountOfLabels(Ut1Offset, (void *)ut1, labels.count);
    return InstantOfLabels(table, ScaleTai, ScaleLabels{tai, 0}, at);
}

LabelsFault InstantOfScaleLabels(const LeapTable *table, const Ut1Nodes *ut1, TimeScale scale, ScaleLabels labels,
                                 Instant *at)
{
    if (!ScaleIsAstronomical(scale))
        return InstantOfLabels(table, scale, labels, at);
    if (scale == ScaleUt1)
        return Ut1Instant(table, ut1, labels, at);
    if (labels.inserted)
        return LabelsNoSecond60;
    int64_t tt = BaseCountOfLabels(OffsetOfScale(scale), NULL, labels.count);
    return InstantOfLabels(table, ScaleTt, ScaleLabels{tt, 0}, at);
}

int32_t Ut1MinusUtcMicros(const Ut1Nodes *ut1, const Instant *at, int64_t *micros)
{
    int64_t tai;
    if (!CoveredTai(ut1, at, &tai))
        return 0;
    *micros = Ut1Count(ut1, tai) - at->unixMicros;
    return 1;
}

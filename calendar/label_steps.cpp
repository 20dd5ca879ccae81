// Steps along a scale's clock labels.
#include "calendar/label_steps.h"

void StartLabelSteps(LabelSteps *steps, const LeapTable *table, TimeScale scale, int64_t stepMicros,
                     ScaleLabels from)
{
    steps->table = table;
    steps->scale = scale;
    steps->stepMicros = stepMicros;
    steps->visitsInserted = stepMicros == MicrosPerSecond && ScaleHasLeapSeconds(scale);
    steps->nextInsertion = steps->visitsInserted ? NextInsertionCount(table, scale, from.count) : INT64_MAX;
}

// One second after 23:59:59.f is 23:59:60.f when the day ends in an inserted second, whose count
// is that of 00:00:00.f; the second after that is 00:00:00.f itself.  Longer steps count an
// inserted second as the second after it, as they count every label.
ScaleLabels NextLabelStep(LabelSteps *steps, ScaleLabels at)
{
    ScaleLabels next;
    next.inserted = 0;
    if (at.inserted && steps->visitsInserted) {
        next.count = at.count;
        return next;
    }
    next.count = at.count + steps->stepMicros;
    if (steps->visitsInserted && at.count < steps->nextInsertion && next.count >= steps->nextInsertion) {
        next.inserted = 1;
        steps->nextInsertion = NextInsertionCount(steps->table, steps->scale, steps->nextInsertion);
    }
    return next;
}

int32_t CompareLabels(ScaleLabels a, ScaleLabels b)
{
    if (a.count != b.count)
        return a.count < b.count ? -1 : 1;
    if (a.inserted != b.inserted)
        return a.inserted ? -1 : 1;
    return 0;
}

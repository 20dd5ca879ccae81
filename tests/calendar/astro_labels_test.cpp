// TDB, TCG and TCB as microsecond labels: the nodes give the series' own microseconds, and labels
// lead back to the first count that has them.
#include "calendar/coordinate_times.h"
#include "calendar/tdb_series.h"
#include "astro_support.h"

#include <gtest/gtest.h>
#include <math.h>
#include <memory>
#include <random>

static const int64_t From1972 = CountOfMjd(41317, 0);
static const int64_t To2100 = CountOfMjd(88069, 0);
static const int64_t To9999 = CountOfMjd(2973483, 0);

static std::unique_ptr<TdbNodes> FreshNodes(void)
{
    return std::unique_ptr<TdbNodes>(new TdbNodes());
}

// The error bound that the nodes' comment derives (2.1e-10 s), checked where the series' terms
// change fastest and slowest alike: random instants to the end of the calendar, and a dense run
// of them within a few days.
TEST(TdbNodes, CubicWithinItsBound)
{
    std::unique_ptr<TdbNodes> nodes = FreshNodes();
    std::mt19937_64 random(25);
    double largest = 0;
    for (int32_t i = 0; i < 3000; i++) {
        int64_t tt = From1972 + (int64_t)(random() % (uint64_t)(To9999 - From1972));
        largest = fmax(largest, fabs(InterpolatedTdbMinusTt(nodes.get(), tt) - TdbMinusTt(tt)));
    }
    for (int64_t tt = CountOfMjd(61386, 0); tt < CountOfMjd(61390, 0); tt += 3600 * MicrosPerSecond + 1)
        largest = fmax(largest, fabs(InterpolatedTdbMinusTt(nodes.get(), tt) - TdbMinusTt(tt)));
    EXPECT_LT(largest, 2.1e-10);
    EXPECT_LT(largest * 4, TdbInterpolationBound);
    RecordProperty("largest_interpolation_error_s", testing::PrintToString(largest));
}

// Through the nodes or not, the same microseconds: the nodes are a cache, never a second answer.
TEST(TdbNodes, MicrosecondsAreTheSeries)
{
    std::unique_ptr<TdbNodes> nodes = FreshNodes();
    std::mt19937_64 random(1972);
    for (int32_t i = 0; i < 10000; i++) {
        int64_t tt = From1972 + (int64_t)(random() % (uint64_t)(To2100 - From1972));
        ASSERT_EQ(TdbMinusTtMicros(nodes.get(), tt), TdbMinusTtMicros(NULL, tt)) << tt;
        ASSERT_EQ(TcbMinusTtMicros(nodes.get(), tt), TcbMinusTtMicros(NULL, tt)) << tt;
    }
}

static int32_t exactCalls;
static double ExactForTest(int64_t)
{
    exactCalls++;
    return 2.4999999e-6;
}

// Near halfway the rounding is left to the series; elsewhere the value rounds by itself.
TEST(TdbNodes, RoundingNearHalfwayAsksTheSeries)
{
    struct Case { double seconds; int64_t micros; int32_t asks; };
    const Case cases[] = {
        {1.2e-6, 1, 0}, {-1.7e-6, -2, 0}, {2.4989e-6, 2, 0}, {2.5011e-6, 3, 0},
        {2.5000000004e-6, 2, 1}, {2.4999999996e-6, 2, 1},
    };
    for (const Case &c : cases) {
        exactCalls = 0;
        EXPECT_EQ(RoundedMicros(c.seconds, ExactForTest, 0), c.micros) << c.seconds;
        EXPECT_EQ(exactCalls, c.asks) << c.seconds;
    }
}

static int64_t TdbOffset(void *nodes, int64_t tt)
{
    return TdbMinusTtMicros((TdbNodes *)nodes, tt);
}

static int64_t TcgOffset(void *, int64_t tt)
{
    return TcgMinusTtMicros(tt);
}

static int64_t TcbOffset(void *nodes, int64_t tt)
{
    return TcbMinusTtMicros((TdbNodes *)nodes, tt);
}

// Offsets that gain or lose a microsecond every 1000: gaps and shared labels a thousand times as
// often as the real ones have them.
static int64_t Gaining(void *, int64_t base)
{
    return base / 1000;
}

static int64_t Losing(void *, int64_t base)
{
    return 37000000 - base / 1000;
}

static int64_t Swinging(void *, int64_t base)
{
    return (int64_t)floor(900.0 * sin((double)base / 2e5) + 0.5);
}

// The first base count at the label: its label is at least the one asked for, the count before's is not.
TEST(LabelsBack, FirstBaseCountAtTheLabel)
{
    std::unique_ptr<TdbNodes> nodes = FreshNodes();
    struct Case { const char *name; LabelOffset offset; void *context; int64_t from, to, step; };
    const Case cases[] = {
        {"TDB", TdbOffset, nodes.get(), From1972, To2100, 7777777777777},
        {"TCG", TcgOffset, NULL, From1972, To2100, 7777777777777},
        {"TCB", TcbOffset, nodes.get(), From1972, To2100, 7777777777777},
        {"TCB, the series at every call", TcbOffset, NULL, From1972, To2100, 77777777777777},
        {"gaining", Gaining, NULL, -5000, 5000, 1},
        {"losing", Losing, NULL, 995000, 1005000, 1},
        {"swinging", Swinging, NULL, 0, 4000000, 13},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        for (int64_t label = c.from; label < c.to; label += c.step) {
            int64_t base = BaseCountOfLabels(c.offset, c.context, label);
            ASSERT_GE(base + c.offset(c.context, base), label) << label;
            ASSERT_LT(base - 1 + c.offset(c.context, base - 1), label) << label;
        }
    }
}

// A count's own labels lead back to it, or to the count before it where the two share them.
TEST(LabelsBack, CountsComeBack)
{
    std::unique_ptr<TdbNodes> nodes = FreshNodes();
    std::mt19937_64 random(2026);
    const LabelOffset offsets[] = {TdbOffset, TcgOffset, TcbOffset};
    for (int32_t i = 0; i < 3000; i++) {
        int64_t tt = From1972 + (int64_t)(random() % (uint64_t)(To2100 - From1972));
        for (LabelOffset offset : offsets) {
            int64_t label = tt + offset(nodes.get(), tt);
            int64_t base = BaseCountOfLabels(offset, nodes.get(), label);
            ASSERT_TRUE(base == tt || (base == tt - 1 && base + offset(nodes.get(), base) == label)) << tt;
        }
    }
}

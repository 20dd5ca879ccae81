// TCG and TCB, the coordinate times of the IAU resolutions, as ERFA computes them, and the step
// from a scale's labels back to the count they derive from.
//
// TCG - TT = L_G / (1 - L_G) (TT - T0) and TCB - TDB = L_B / (1 - L_B) (TDB - T0) + TDB0 / (1 - L_B),
// with L_G = 6.969290134e-10, L_B = 1.550519768e-8, TDB0 = -6.55e-5 s and T0 =
// 1977-01-01T00:00:32.184 TT (eraTttcg, eraTdbtcb).
#ifndef ZORVIK_CALENDAR_COORDINATE_TIMES_H
#define ZORVIK_CALENDAR_COORDINATE_TIMES_H

#include <stdint.h>

#include "calendar/tdb_series.h"

// In seconds, at a TT count.
double TcgMinusTt(int64_t ttCount);
double TcbMinusTt(int64_t ttCount);
// Rounded to the microsecond; nodes (or NULL) as for TdbMinusTtMicros.
int64_t TcgMinusTtMicros(int64_t ttCount);
int64_t TcbMinusTtMicros(TdbNodes *nodes, int64_t ttCount);

// A scale whose label count is a base count plus offset(context, base count), rounded to the
// microsecond: TDB, TCG and TCB on TT, UT1 on TAI.  Such labels run at a rate within 1e-5 of the
// base, so that the label count never decreases as the base count grows; but a label count may be
// that of two base counts (where the offset falls by a microsecond) or of none (where it grows by
// one).  The base count of labels: the first one whose label count is at least labelCount.
typedef int64_t (*LabelOffset)(void *context, int64_t baseCount);
int64_t BaseCountOfLabels(LabelOffset offset, void *context, int64_t labelCount);

#endif

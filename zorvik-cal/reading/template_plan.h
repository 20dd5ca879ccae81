// --parse TEMPLATE: how each field of a template is read, planned once: its kind, the digits it
// takes, and whether fields side by side can be told apart.
//
// Digits of fields side by side are shared out from the run of digits they stand on: each field
// of fixed width ({doy:03}, {gpsday}, {quarter}) takes its own, and the one field of no fixed
// width in the run ({year}, {gpsweek}) takes the rest.  A template where that is not enough to
// tell where one field ends and the next begins is refused when it is compiled.
#ifndef ZORVIK_CAL_READING_TEMPLATE_PLAN_H
#define ZORVIK_CAL_READING_TEMPLATE_PLAN_H

#include <stddef.h>
#include <stdint.h>
#include <string>
#include <vector>

#include "zorvik-cal/record/fields.h"

enum ReadTokenKind {
    TokenLiteral, TokenAny, TokenDigits, TokenDecimal, TokenWeekday, TokenSession, TokenIso, TokenSinex,
    TokenStation, TokenSpan
};

struct ReadToken {
    ReadTokenKind kind;
    std::string literal;      // TokenLiteral
    FieldName field;
    int32_t minDigits;        // of the whole part: 1, or the padding
    int32_t maxDigits;        // the most a value of the field has, or the padding when wider
    int32_t nullable;         // the field is empty where it has no value (a week before its epoch)
    int32_t sign;             // a minus may come first
    int32_t digitsAfter;      // a field of no fixed width: the digits the fields after it in its run take
    int32_t decimals;         // those the template asks for ({unix:.3}), or OwnDecimals
};

struct ReadPlan {
    std::vector<ReadToken> tokens;
};

// 1 and the plan of a compiled template, or 0 and why it cannot be read back.
int32_t PlanTemplateReading(const FormatTemplate &compiled, ReadPlan *plan, std::string *message);

inline int32_t IsNumberToken(const ReadToken &t)
{
    return t.kind == TokenDigits || t.kind == TokenDecimal;
}

// A field of digits of one width.
inline int32_t IsFixedToken(const ReadToken &t)
{
    return t.kind == TokenDigits && t.minDigits == t.maxDigits;
}

#endif

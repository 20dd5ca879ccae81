// --parse TEMPLATE, first half: the text of an input matched against a template, field by field,
// without a guess.  Literal text matches exactly; {*} matches any text (the least that lets the
// rest match); a field reads the text --format writes for it.
//
// Digits of fields side by side are shared out from the run of digits they stand on: each field
// of fixed width ({doy:03}, {gpsday}, {quarter}) takes its own, and the one field of no fixed
// width in the run ({year}, {gpsweek}) takes the rest.  A template where that is not enough to
// tell where one field ends and the next begins is refused when it is compiled.
#ifndef ZORVIK_CAL_READING_TEMPLATE_MATCH_H
#define ZORVIK_CAL_READING_TEMPLATE_MATCH_H

#include <stddef.h>
#include <stdint.h>
#include <string>
#include <vector>

#include "zorvik-cal/reading/parts.h"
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
};

// What a field token read.
struct Capture {
    int32_t present;          // 0 for a field that was empty (null), or not matched
    const char *text;
    size_t length;
    Decimal number;           // TokenDigits and TokenDecimal
    int32_t index;            // TokenWeekday: 0 = Sunday; TokenSession: the hour, or -1 for a date's 0
};

struct ReadPlan {
    std::vector<ReadToken> tokens;
};

// 1 and the plan of a compiled template, or 0 and why it cannot be read back.
int32_t PlanTemplateReading(const FormatTemplate &compiled, ReadPlan *plan, std::string *message);

// 1 when text[0 .. length) matches the plan whole; captures has one entry for each token.
int32_t MatchTemplate(const ReadPlan &plan, const char *text, size_t length, std::vector<Capture> *captures);

#endif

// --parse TEMPLATE: the text of an input matched against a template's plan, field by field,
// without a guess.  Literal text matches exactly; {*} matches any text (the least that lets the
// rest match); a field reads the text --format writes for it.
#ifndef ZORVIK_CAL_READING_TEMPLATE_MATCH_H
#define ZORVIK_CAL_READING_TEMPLATE_MATCH_H

#include <stddef.h>
#include <stdint.h>
#include <vector>

#include "zorvik-cal/reading/parts.h"
#include "zorvik-cal/reading/template_plan.h"

// What a field token read.
struct Capture {
    int32_t present;          // 0 for a field that was empty (null), or not matched
    const char *text;
    size_t length;
    Decimal number;           // TokenDigits and TokenDecimal
    int32_t index;            // TokenWeekday: 0 = Sunday; TokenSession: the hour, or -1 for a date's 0
};

// 1 when text[0 .. length) matches the plan whole; captures has one entry for each token.
int32_t MatchTemplate(const ReadPlan &plan, const char *text, size_t length, std::vector<Capture> *captures);

#endif

// The one-pass reader of YYYY-MM-DD and YYYY-MM-DDThh:mm:ss[Z] against the general readers: on
// texts of those shapes with every slot varied (digits out of range, other characters, second 60,
// the last days of months, leap years), whatever it takes it must read exactly as they do, and
// it must take the plain forms themselves.
#include "zorvik-cal/reading/common_forms.h"
#include "zorvik-cal/reading/date_times.h"
#include "zorvik-cal/reading/dates.h"

#include <gtest/gtest.h>
#include <random>
#include <string>

#include "tests/zorvik-cal/reading/test_context.h"

static std::string Shown(const Moment &m)
{
    char text[256];
    snprintf(text, sizeof text, "instant %d mjd %d civil %d:%d-%d-%d digits %d", m.instant, m.mjd, m.hasCivil,
             m.civil.year, m.civil.month, m.civil.day, m.instant ? m.fractionDigits : 0);
    std::string shown = text;
    if (m.instant) {
        snprintf(text, sizeof text, " unix %lld gps %d:%lld (%d) leap %d ut1 %d", (long long)m.at.unixMicros,
                 m.at.hasGps, (long long)m.at.gpsMicros, m.at.gpsMinusUtc, m.at.leapSecond, m.ut1TakenAsUtc);
        shown += text;
    }
    return shown;
}

// The general readers' moment, or "" where they refuse the text.
static std::string General(const std::string &s, const InputContext &context)
{
    Moment moment;
    moment.ut1TakenAsUtc = 0;
    char message[256];
    int32_t good = s.size() == 10 ? ReadYearMonthDay(s.data(), s.size(), &context, &moment, message, sizeof message)
                                  : ReadIsoDateTime(s.data(), s.size(), &context, &moment, message, sizeof message);
    return good ? Shown(moment) : "";
}

static std::string Fast(const std::string &s, const InputContext &context)
{
    Moment moment;
    moment.ut1TakenAsUtc = 0;
    return ReadCommonForm(s.data(), s.size(), &context, &moment) ? Shown(moment) : "";
}

TEST(CommonForms, ThePlainFormsAreTakenAsTheGeneralReadersReadThem)
{
    InputContext context{61386, 1797033600123456LL, 61386, BuiltInTable, ScaleGpst, NULL};
    const char *const plain[] = {"2026-12-12", "0001-01-01", "9999-12-31", "2024-02-29", "1858-11-17",
                                 "2026-12-12T13:45:00Z", "2026-12-12t13:45:00z", "2026-12-12 13:45:00",
                                 "2016-12-31T23:59:59Z", "2017-01-01T00:00:00Z", "1971-12-31T23:59:59Z",
                                 "0001-01-01T00:00:00", "9999-12-31T23:59:59Z"};
    for (const char *text : plain) {
        std::string fast = Fast(text, context);
        EXPECT_NE(fast, "") << text;
        EXPECT_EQ(fast, General(text, context)) << text;
    }
    // Left to the general readers, which say what is wrong or read what the one pass does not.
    const char *const others[] = {"2026-02-29", "2026-13-01", "2026-00-10", "0000-01-01", "2026-12-1a",
                                  "2016-12-31T23:59:60Z", "2026-12-12T24:00:00Z", "2026-12-12T13:60:00Z",
                                  "2026-12-12T13:45:00+", "2026-12-12X13:45:00Z", "2026-12-12T13:45:00.5",
                                  "2026-W50-6", "2026-12-12T13-45:00Z"};
    for (const char *text : others)
        EXPECT_EQ(Fast(text, context), "") << text;
}

TEST(CommonForms, WhateverTheOnePassTakesReadsAsTheGeneralReadersRead)
{
    InputContext context{61386, 1797033600123456LL, 61386, BuiltInTable, ScaleUtc, NULL};
    std::mt19937_64 random(20261212);
    const std::string shape = "dddd-dd-ddTdd:dd:ddZ";
    const char odd[] = "0123456789-:Tt zZ/+.a?\xC3";   // ? and 0xC3 share a half with the digits
    int32_t taken = 0;
    for (int32_t i = 0; i < 200000; i++) {
        size_t length = i % 3 == 0 ? 10 : i % 3 == 1 ? 19 : 20;
        std::string s = shape.substr(0, length);
        for (size_t k = 0; k < length; k++) {
            if (s[k] == 'd')
                s[k] = (char)('0' + random() % 10);
        }
        // Plausible fields more often than not: months, days, hours, minutes and seconds near
        // their ends.
        if (random() % 2) {
            int32_t month = 1 + (int32_t)(random() % 12), day = 27 + (int32_t)(random() % 5);
            s[5] = (char)('0' + month / 10), s[6] = (char)('0' + month % 10);
            s[8] = (char)('0' + day / 10), s[9] = (char)('0' + day % 10);
        }
        if (length > 10 && random() % 2) {
            int32_t hour = 20 + (int32_t)(random() % 5), minute = 55 + (int32_t)(random() % 6);
            int32_t second = 55 + (int32_t)(random() % 7);
            s[11] = (char)('0' + hour / 10), s[12] = (char)('0' + hour % 10);
            s[14] = (char)('0' + minute / 10), s[15] = (char)('0' + minute % 10);
            s[17] = (char)('0' + second / 10), s[18] = (char)('0' + second % 10);
        }
        if (random() % 4 == 0)
            s[random() % length] = odd[random() % (sizeof odd - 1)];
        std::string fast = Fast(s, context);
        if (fast.empty())
            continue;
        taken++;
        ASSERT_EQ(fast, General(s, context)) << s;
    }
    EXPECT_GT(taken, 20000);
}

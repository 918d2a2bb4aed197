/*
 * Checks that DateTime accepts well-formed ISO dates, refuses impossible ones, and keeps its tick
 * count through text and back. Ticks start at 0 on 0001-01-01.
 */
#include <gtest/gtest.h>

#include "base/date_time.h"

using Vantle::Base::DateTime;

namespace {

TEST(DateTimeTest, ParsesIsoFormsAndRejectsImpossibleDates) {
    struct Case {
        const char* text;
        bool valid;
    };
    // Date and time must both exist: 29 February passes in 2024, a leap year, and fails in 2026. A
    // trailing Z is accepted but the offset +02:00 is not, and an hour without minutes is refused.
    const Case cases[] = {
        {"2026-12-23", true},           {"2026-12-23T09:30", true},
        {"2026-12-23T09:30:15", true},  {"2026-12-23 09:30:15.5", true},
        {"2026-12-23T09:30:15Z", true}, {"2026-12-23T09:30:15+02:00", false},
        {"2024-02-29", true},           {"2026-02-29", false},
        {"2026-02-31", false},          {"2026-13-01", false},
        {"2026-12-23T24:00", false},    {"2026-12-23T09:30:60", false},
        {"yesterday", false},           {"2026-12-23T09", false},
        {"2026-12-23Tx", false},        {"2026-12-23T-1:30", false},
        {"2026-12-23T09:-5", false},    {"2026-12-23T09:30:15.5x", false},
    };
    for (const Case& c : cases) EXPECT_EQ(DateTime::Parse(c.text).has_value(), c.valid) << c.text;
}

TEST(DateTimeTest, TicksCountFromTheYearOneAndRoundTripAtFullPrecision) {
    EXPECT_EQ(DateTime::FromCivil(1, 1, 1).ticks, 0);
    // 1970-01-01 is 62,135,596,800 seconds after 0001-01-01.
    EXPECT_EQ(DateTime::FromCivil(1970, 1, 1).ticks / DateTime::TicksPerSecond, 62'135'596'800LL);
    DateTime t = DateTime::FromCivil(2026, 12, 23, 9, 30, 15);
    // An uneven count, so that a digit lost in the text would change the ticks read back.
    t.ticks += 1234567;
    auto back = DateTime::Parse(t.ToIso8601());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->ticks, t.ticks);
    EXPECT_EQ(t.Year(), 2026);
    EXPECT_EQ(t.Month(), 12);
    EXPECT_EQ(t.Day(), 23);
    EXPECT_EQ(t.Hour(), 9);
    // 23 December plus 9 days is 1 January.
    EXPECT_EQ(t.AddDays(9).Month(), 1) << "into the next year";
}

}  // namespace

/*
 * Checks four things: fw::Str's decimal text for 32-bit integers, fw::Chr's UTF-8 encoding of code
 * points, the random source, and that Date fills in its short date and time. In the random tests,
 * ScriptRnd queues fixed values and SeedRnd seeds a repeatable generator. Rnd and Random::InRange
 * draw from that one source, and RndConsumed counts every value taken from it.
 */
#include <gtest/gtest.h>

#include <set>

#include "framework/date.h"
#include "framework/random.h"
#include "framework/testing.h"
#include "framework/text.h"
#include "framework_fixture.h"

using RandomTest = FrameworkTest;

TEST(Text, StrIsPlainDecimal) {
    // The lowest value is written as -2147483647 - 1 because the literal 2147483648 does not fit
    // an int, so negating it would not give the int minimum.
    const std::pair<std::int32_t, const char*> cases[] = {
        {0, "0"},
        {7, "7"},
        {-35, "-35"},
        {1234567, "1234567"},
        {2147483647, "2147483647"},
        {-2147483647 - 1, "-2147483648"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(fw::Str(value), text) << value;
}

TEST(Text, ChrAndEndOfLine) {
    EXPECT_EQ(fw::Chr(13), "\r");
    EXPECT_EQ(fw::Chr(39), "'");
    EXPECT_EQ(fw::Chr(65), "A");
    // Code points above 127 come back as their UTF-8 bytes: 233 takes two bytes, 0x20AC three.
    EXPECT_EQ(fw::Chr(233), "\xC3\xA9");         // é
    EXPECT_EQ(fw::Chr(0x20AC), "\xE2\x82\xAC");  // €
    EXPECT_EQ(fw::EndOfLine(), "\n");
}

TEST_F(RandomTest, ScriptedValuesComeInOrderThenRunOut) {
    fw::testing::ScriptRnd({0.5, 0.0, 0.999});
    EXPECT_EQ(fw::Rnd(), 0.5);
    EXPECT_EQ(fw::Rnd(), 0.0);
    EXPECT_EQ(fw::testing::RndConsumed(), 2u);
    fw::Random random;
    // InRange takes the next value from the same queue as Rnd: 0.999 in 1..3 gives 3.
    EXPECT_EQ(random.InRange(1, 3), 3);  // 0.999 on the same source
    EXPECT_EQ(fw::testing::RndConsumed(), 3u);
    // Once the queue is empty, Rnd throws rather than falling back to a generated value, and the
    // failed draw is not counted.
    EXPECT_THROW(fw::Rnd(), fw::RandomValuesExhausted);
    EXPECT_EQ(fw::testing::RndConsumed(), 3u);
}

// The expectations fit lo + floor(v * (hi - lo + 1)). For example, 0.3334 * 3 = 1.0002 gives 1 + 1
// = 2, and 0.9999999 * 11 = 10.99999 gives -5 + 10 = 5.
TEST_F(RandomTest, InRangeSplitsTheUnitIntervalEvenly) {
    const std::pair<double, int> cases[] = {
        {0.0, 1}, {0.3333, 1}, {0.3334, 2}, {0.6667, 3}, {0.9999999, 3}};
    fw::Random random;
    for (const auto& [value, expected] : cases) {
        fw::testing::ScriptRnd({value});
        EXPECT_EQ(random.InRange(1, 3), expected) << value;
    }
    fw::testing::ScriptRnd({0.0, 0.9999999});
    EXPECT_EQ(random.InRange(-5, 5), -5);
    EXPECT_EQ(random.InRange(-5, 5), 5);
}

TEST_F(RandomTest, SeededGeneratorIsRepeatableAndStaysBelowOne) {
    fw::testing::SeedRnd(42);
    std::vector<double> first;
    for (int i = 0; i < 1000; ++i)
        first.push_back(fw::Rnd());
    EXPECT_EQ(fw::testing::RndConsumed(), 1000u);
    // Seeding again with the same number replays the same thousand values in order.
    fw::testing::SeedRnd(42);
    for (double v : first)
        EXPECT_EQ(fw::Rnd(), v);

    std::set<int> seen;
    fw::Random random;
    // Each turn draws twice, once through Rnd and once through InRange; 20000 turns are enough for
    // all six faces to show up.
    for (int i = 0; i < 20000; ++i) {
        const double v = fw::Rnd();
        ASSERT_GE(v, 0.0);
        ASSERT_LT(v, 1.0);
        seen.insert(random.InRange(1, 6));
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 5, 6}));
}

TEST(DateText, ShortDateAndTimeAreFilledIn) {
    fw::Date now;
    EXPECT_FALSE(now.ShortDate().empty());
    EXPECT_NE(now.ShortTime().find(':'), std::string::npos);
}

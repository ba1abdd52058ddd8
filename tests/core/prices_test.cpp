// Item prices and price texts.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "core/round_state.h"
#include "framework/testing.h"

namespace {

class CorePrices : public ::testing::Test {
  protected:
    void TearDown() override { fw::testing::ClearRndScript(); }
};

// A value of Rnd that draws `cents` from a row whose maximum is M.
double RndForCents(std::int32_t cents, std::int32_t M) {
    return (cents + 0.5) / M;
}

TEST_F(CorePrices, ScriptedDrawsFollowTheRowAndItsFallback) {
    const double top = std::nextafter(1.0, 0.0);
    const struct {
        const char* item;
        std::vector<double> values;
        std::int32_t price;
        std::size_t consumed;
    } cases[] = {
        // The first draw fits.
        {"a watch", {RndForCents(300, 900)}, 300, 1},
        {"a watch", {top}, 899, 1},
        {"a back pack", {top}, 1499, 1},
        {"a pencil", {top}, 44, 1},
        // Below the minimum: redrawn until it fits.
        {"pencil bag", {0.0, 0.1, RndForCents(178, 179)}, 178, 3},
        // The fifth redraw is drawn and then replaced by the minimum.
        {"an extra milk", {0.0, 0.0, 0.0, 0.0, 0.0, top}, 35, 6},
        {"a magazine", {0.1, 0.2, 0.3, 0.4, 0.5, 0.6}, 299, 6},
        // A fit on the fourth redraw ends it there.
        {"an extra milk", {0.0, 0.0, 0.0, 0.0, RndForCents(40, 45)}, 40, 5},
        // No row: one draw, priced at 0.
        {"a DVD", {0.7}, 0, 1},
        {"stickers", {0.7}, 0, 1},
        {"A WATCH", {0.7}, 0, 1},
        {"", {0.7}, 0, 1},
    };
    for (const auto& c : cases) {
        fw::testing::ScriptRnd(c.values);
        EXPECT_EQ(mGLobals::mSetPriceRange(c.item), c.price) << c.item;
        EXPECT_EQ(fw::testing::RndConsumed(), c.consumed) << c.item;
    }
}

TEST_F(CorePrices, EveryItemPricesWithinItsRowOverManyDraws) {
    mGLobals::mLoadWords();
    const struct {
        const char* item;
        std::int32_t low, high;  // both reached
    } rows[] = {{"a watch", 300, 899},      {"pencil bag", 75, 178},  {"a pencil", 30, 44},
                {"a back pack", 800, 1499}, {"a book mark", 10, 89},  {"an orange", 20, 94},
                {"an extra milk", 35, 44},  {"a pack of gum", 33, 78}};
    fw::testing::SeedRnd(11);
    for (const auto& row : rows) {
        std::int32_t seenLow = INT_MAX, seenHigh = INT_MIN;
        for (int i = 0; i < 4000; ++i) {
            const std::int32_t p = mGLobals::mSetPriceRange(row.item);
            seenLow = std::min(seenLow, p);
            seenHigh = std::max(seenHigh, p);
        }
        EXPECT_EQ(seenLow, row.low) << row.item;
        EXPECT_EQ(seenHigh, row.high) << row.item;
    }
    // Every drawable item has a price from 10 to 1499, except the five without a
    // row, which price at 0.
    for (std::size_t i = 0; i < mGLobals::sItems.size(); ++i) {
        const std::int32_t p = mGLobals::mSetPriceRange(mGLobals::sItems[i]);
        if (i >= 61) {
            EXPECT_EQ(p, 0) << mGLobals::sItems[i];
        } else {
            EXPECT_GE(p, 10) << mGLobals::sItems[i];
            EXPECT_LE(p, 1499) << mGLobals::sItems[i];
        }
    }
}

TEST_F(CorePrices, FallbackComesAsOftenAsFiveLowDraws) {
    // "an extra milk" runs from 35 to 44; a draw is below 35 with chance 35/45,
    // so about 28% of the prices come through the fifth redraw as 35, and 35
    // then makes up far more than an even share.
    fw::testing::SeedRnd(3);
    int at35 = 0;
    const int calls = 20000;
    for (int i = 0; i < calls; ++i)
        at35 += mGLobals::mSetPriceRange("an extra milk") == 35;
    const double share = static_cast<double>(at35) / calls;
    EXPECT_GT(share, 0.28);
    EXPECT_LT(share, 0.40);
}

TEST(CorePriceText, WritesDollarsAndTwoDigitCents) {
    const struct {
        std::int32_t cents;
        const char* text;
    } cases[] = {
        {0, "$0.00"},     {7, "$0.07"},       {10, "$0.10"},    {99, "$0.99"},
        {100, "$1.00"},   {999, "$9.99"},     {1000, "$10.00"}, {1205, "$12.05"},
        {2459, "$24.59"}, {2600, "$26.00"},   {-35, "-$0.35"},  {-200, "-$2.00"},
        {-7, "-$0.07"},   {-1205, "-$12.05"}, {-100, "-$1.00"}, {INT_MIN, "-$21474836.48"}};
    for (const auto& c : cases)
        EXPECT_EQ(mGLobals::mConvertPrice(c.cents), c.text) << c.cents;
}

}  // namespace

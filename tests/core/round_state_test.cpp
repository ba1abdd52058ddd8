// The word lists and the name, item and number draws.
#include "core/round_state.h"

#include <gtest/gtest.h>

#include <cmath>

#include "framework/random.h"
#include "framework/testing.h"
#include "tests/core/core_test_support.h"

using core_test::RndFor;

namespace {

// Each test starts from a reset round, and TearDown drops any scripted values so they cannot feed
// the next test's draws.
class CoreRoundState : public ::testing::Test {
  protected:
    void SetUp() override { core_test::ResetRound(3, false, 10); }
    void TearDown() override { fw::testing::ClearRndScript(); }
};

TEST_F(CoreRoundState, WordListsHoldEveryEntryAndReloadAlike) {
    // The lists are copied first, so that after the reload below they can be compared for
    // equality.
    const auto names = mGLobals::sNames;
    const auto items = mGLobals::sItems;
    mGLobals::mLoadWords();
    EXPECT_EQ(mGLobals::sNames, names);
    EXPECT_EQ(mGLobals::sItems, items);
    for (const auto& name : names)
        EXPECT_FALSE(name.empty());
    for (const auto& item : items)
        EXPECT_FALSE(item.empty());
    EXPECT_EQ(names[0], "Joey");
    EXPECT_EQ(names[50], "Walter");
    EXPECT_EQ(names[51], "Alicia");
    EXPECT_EQ(names[75], "Fran");
    EXPECT_EQ(items[0], "a pack of gum");
    // The item list holds the same entry at two positions, so duplicates are expected.
    EXPECT_EQ(items[39], "a watch");
    EXPECT_EQ(items[54], "a watch");
    EXPECT_EQ(items[65], "stickers");
}

TEST_F(CoreRoundState, NameDrawSetsTheGenderOfItsBand) {
    const struct {
        std::int32_t index;
        const char* gender;
    } cases[] = {{0, "male"},  {9, "male"},  {10, "female"}, {19, "female"},
                 {20, "male"}, {29, "male"}, {30, "female"}, {39, "female"},
                 {40, "male"}, {50, "male"}, {51, "female"}, {60, "female"},
                 {61, "male"}, {70, "male"}, {71, "female"}, {74, "female"}};
    for (const auto& c : cases) {
        // 9999 lies outside 0–74, so no case's index is taken for the previous one and redrawn.
        mGLobals::iLastNameSelected = 9999;
        fw::testing::ScriptRnd({RndFor(c.index, 75)});
        EXPECT_EQ(mGLobals::mGetName(), c.index);
        EXPECT_EQ(mGLobals::sGender, c.gender) << "index " << c.index;
        EXPECT_EQ(mGLobals::iLastNameSelected, c.index);
    }
}

TEST_F(CoreRoundState, NameDrawNeverRepeatsTheLastIndexAndNeverGivesTheLastName) {
    // The last index is redrawn, as often as it comes.
    mGLobals::iLastNameSelected = 12;
    fw::testing::ScriptRnd({RndFor(12, 75), RndFor(12, 75), RndFor(40, 75)});
    EXPECT_EQ(mGLobals::mGetName(), 40);
    // Three values are used: two rejected draws of 12, then 40.
    EXPECT_EQ(fw::testing::RndConsumed(), 3u);
    EXPECT_EQ(mGLobals::sGender, "male");

    // The largest draw gives 74, never "Fran" at 75.
    fw::testing::ScriptRnd({std::nextafter(1.0, 0.0)});
    EXPECT_EQ(mGLobals::mGetName(), 74);

    // Over many draws: never the same index twice in a row.
    fw::testing::SeedRnd(7);
    // A fixed seed makes the 3000 draws repeat identically on every run.
    std::int32_t previous = mGLobals::mGetName();
    for (int i = 0; i < 3000; ++i) {
        const std::int32_t next = mGLobals::mGetName();
        ASSERT_NE(next, previous);
        ASSERT_GE(next, 0);
        ASSERT_LE(next, 74);
        previous = next;
    }
}

TEST_F(CoreRoundState, ItemAndNumberDrawsTakeOneValueAndStayInRange) {
    const double top = std::nextafter(1.0, 0.0);
    const struct {
        std::int32_t n;
        double rnd;
        std::int32_t expected;
    } numbers[] = {{1, 0.0, 1},       {1, top, 1},   {2, 0.49, 1}, {2, 0.5, 2},       {3, top, 3},
                   {5000, top, 5000}, {87, top, 87}, {50, 0.0, 1}, {100, 0.999, 100}, {7, 0.5, 4}};
    for (const auto& c : numbers) {
        fw::testing::ScriptRnd({c.rnd});
        EXPECT_EQ(mGLobals::mGetRandomNum(c.n), c.expected) << c.n << " at " << c.rnd;
        // The count starts again with each ScriptRnd, so exactly one value is used per draw.
        EXPECT_EQ(fw::testing::RndConsumed(), 1u);
    }

    // Item draws span 65 places: 0.0 gives 0 and the top value gives 64.
    fw::testing::ScriptRnd({0.0, top, RndFor(39, 65), RndFor(39, 65)});
    EXPECT_EQ(mGLobals::mGetItem(), 0);
    EXPECT_EQ(mGLobals::mGetItem(), 64);  // "stickers" at 65 is never drawn
    // No memory: the same item may come twice in a row.
    EXPECT_EQ(mGLobals::mGetItem(), 39);
    EXPECT_EQ(mGLobals::mGetItem(), 39);
}

}  // namespace

// The problem record without a window: placeholders, dispatch, the problem-number
// draw and the recipe notation.
#include "core/problem_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>

#include "core/round_state.h"
#include "framework/testing.h"
#include "tests/core/core_test_support.h"

using core_test::RndFor;

namespace {

// Opens the protected steps and notation to the tests.
class Record : public ProblemRecord {
  public:
    using ProblemRecord::a;
    using ProblemRecord::BoyNameA;
    using ProblemRecord::ByGender;
    using ProblemRecord::Draw;
    using ProblemRecord::DrawAtLeast;
    using ProblemRecord::DrawBelowAdds;
    using ProblemRecord::DrawBelowBecomes;
    using ProblemRecord::DrawBounded;
    using ProblemRecord::GirlNameA;
    using ProblemRecord::iItem1;
    using ProblemRecord::iItem2;
    using ProblemRecord::iItem3;
    using ProblemRecord::iName1;
    using ProblemRecord::iName2;
    using ProblemRecord::iName3;
    using ProblemRecord::iPrice;
    using ProblemRecord::iRandom1;
    using ProblemRecord::iRandomizer;
    using ProblemRecord::Item;
    using ProblemRecord::iTemp1;
    using ProblemRecord::iTemp2;
    using ProblemRecord::Layout;
    using ProblemRecord::Money;
    using ProblemRecord::mSPpt1;
    using ProblemRecord::NameA;
    using ProblemRecord::NameBNotA;
    using ProblemRecord::NameCNotAB;
    using ProblemRecord::Offsets;
    using ProblemRecord::PickWord;
    using ProblemRecord::Plain;
    using ProblemRecord::PriceOfItem;
    using ProblemRecord::sItem3;
    using ProblemRecord::sName1;
    using ProblemRecord::sName3;
    using ProblemRecord::sPrice;
    using ProblemRecord::sTemp1;
    using ProblemRecord::sTemp2;
    using ProblemRecord::Tips;
};

// Each test starts from the round a fresh start leaves: mode 3, guidance off, 10 questions.
// TearDown drops any Rnd script left over, so values one test did not read never feed the next
// test.
class CoreProblemRecord : public ::testing::Test {
  protected:
    void SetUp() override { core_test::ResetRound(3, false, 10); }
    void TearDown() override { fw::testing::ClearRndScript(); }

    // A record that shows a previous question.
    static void FillPrevious(Record& r) {
        // Distinct non-empty values in every field mRunProblem may write. Each expectation then
        // shows whether a call overwrote a field or left it. Position 4 and the tip text work the
        // same way.
        r.sProblemString = "previous";
        for (std::size_t i = 1; i <= 10; ++i)
            r.sAnswerStrings[i] = "c" + std::to_string(i);
        r.iCorrectAnswerIs = 4;
        mGLobals::sTipsString = "previous tip";
    }
};

TEST_F(CoreProblemRecord, PlaceholdersLeaveAnEmptyQuestionInEveryLayout) {
    for (std::int32_t number = 88; number <= 100; ++number) {
        for (std::int32_t layout = 1; layout <= 3; ++layout) {
            Record r;
            FillPrevious(r);
            // No draw from 75 names can give 9999, so a changed value proves that a name was
            // drawn.
            mGLobals::iLastNameSelected = 9999;
            // RndFor(15, 75) makes the one name draw land on index 15. The expectations below show
            // that index stored as iLastNameSelected and its gender, female, made current.
            fw::testing::ScriptRnd({RndFor(15, 75)});
            r.mRunProblem(number, layout);
            EXPECT_EQ(r.sProblemString, "");
            for (std::size_t i = 1; i <= 10; ++i)
                EXPECT_EQ(r.sAnswerStrings[i], "");
            EXPECT_EQ(r.sAnswerStrings[0], "");
            EXPECT_EQ(r.iCorrectAnswerIs, 0);
            EXPECT_EQ(mGLobals::sTipsString, "");
            // Its one name draw still counts.
            EXPECT_EQ(fw::testing::RndConsumed(), 1u);
            EXPECT_EQ(mGLobals::iLastNameSelected, 15);
            EXPECT_EQ(mGLobals::sGender, "female");
            // The number and layout are kept as given, even though the placeholder writes no
            // question.
            EXPECT_EQ(r.ProbNumber(), number);
            EXPECT_EQ(r.Randomizer(), layout);
        }
    }
}

TEST_F(CoreProblemRecord, NumbersNoBankHoldsChangeNothing) {
    // 0 and below run no bank; 101 and above reach the last bank, which holds
    // none of them. A layout outside 1 to 3 sets no caption.
    const struct {
        std::int32_t number, layout;
    } cases[] = {{0, 1}, {-5, 2}, {101, 1}, {1000, 3}, {91, 0}, {100, 4}};
    for (const auto& c : cases) {
        Record r;
        FillPrevious(r);
        mGLobals::iLastNameSelected = 9999;
        // A layout outside 1 to 3 still runs the recipe, which draws its name.
        fw::testing::ScriptRnd({RndFor(3, 75)});
        r.mRunProblem(c.number, c.layout);
        // Only 88 to 100 clear the question text. 91 and 100 are placeholders, yet with layouts 0
        // and 4 their captions and position 4 stay as FillPrevious left them. Their tip text is
        // still cleared.
        EXPECT_EQ(r.sProblemString, c.number <= 100 && c.number >= 88 ? "" : "previous")
            << c.number;
        EXPECT_EQ(r.sAnswerStrings[1], "c1");
        EXPECT_EQ(r.sAnswerStrings[10], "c10");
        EXPECT_EQ(r.iCorrectAnswerIs, 4);
        const bool placeholder = c.number >= 88 && c.number <= 100;
        EXPECT_EQ(mGLobals::sTipsString, placeholder ? "" : "previous tip") << c.number;
    }
}

TEST_F(CoreProblemRecord, ProblemNumberDrawKeepsToThePracticeMode) {
    const double top = std::nextafter(1.0, 0.0);
    // Worked traces, where the number is the drawn whole part plus 1. In mode 2, RndFor(49, 87)
    // gives 50, below 51, so it is redrawn, and RndFor(50, 87) gives 51 after two draws. With 60
    // posed last, the draws give 60 (the last number), then 6 (out of range), then 60 again, and
    // finally 62 on the fourth draw. Mode 1 draws from 50 and modes 2 and 3 from 87, so the top
    // value gives 50 or 87.
    const struct {
        std::int32_t mode;
        std::int32_t last;
        std::int32_t flagged;  // 0: none
        std::vector<double> values;
        std::int32_t number;
        std::size_t consumed;
    } cases[] = {
        {1, 9999, 0, {0.0}, 1, 1},
        {1, 9999, 0, {top}, 50, 1},
        {2, 9999, 0, {RndFor(49, 87), RndFor(50, 87)}, 51, 2},
        {2, 9999, 0, {top}, 87, 1},
        {3, 9999, 0, {0.0}, 1, 1},
        {3, 9999, 0, {top}, 87, 1},
        // The number posed last starts another pass, with a fresh draw.
        {1, 10, 0, {RndFor(9, 50), RndFor(10, 50)}, 11, 2},
        {2, 60, 0, {RndFor(59, 87), RndFor(5, 87), RndFor(59, 87), RndFor(61, 87)}, 62, 4},
        // A flagged number of the range is skipped.
        {1, 9999, 12, {RndFor(11, 50), RndFor(12, 50)}, 13, 2},
    };
    for (const auto& c : cases) {
        Record r;
        mGLobals::iDifficultyIs = c.mode;
        mGLobals::iLastProbNumber = c.last;
        // bProbBeenAsked is shared state. Clearing it for each case keeps an earlier case's flag
        // from skipping a number here, and the fill after the loop leaves it clear for later
        // tests.
        mGLobals::bProbBeenAsked.fill(false);
        if (c.flagged) mGLobals::bProbBeenAsked[static_cast<std::size_t>(c.flagged)] = true;
        fw::testing::ScriptRnd(c.values);
        r.mSPpt1();
        EXPECT_EQ(r.ProbNumber(), c.number) << "mode " << c.mode;
        EXPECT_EQ(mGLobals::iLastProbNumber, c.number);
        EXPECT_EQ(fw::testing::RndConsumed(), c.consumed) << "mode " << c.mode;
    }
    mGLobals::bProbBeenAsked.fill(false);
}

TEST_F(CoreProblemRecord, ProblemNumbersCoverTheModeRangeAndNeverRepeat) {
    const struct { std::int32_t mode, low, high; } modes[] = {{1, 1, 50}, {2, 51, 87}, {3, 1, 87}};
    fw::testing::SeedRnd(5);
    for (const auto& m : modes) {
        mGLobals::iDifficultyIs = m.mode;
        // 9999 lies outside every mode's range, so the first draw of each mode has no number to
        // avoid.
        mGLobals::iLastProbNumber = 9999;
        Record r;
        std::set<std::int32_t> seen;
        std::int32_t previous = 0;
        for (int i = 0; i < 3000; ++i) {
            r.mSPpt1();
            // Only consecutive numbers are compared. Afterwards the set must hold exactly high -
            // low + 1 numbers, e.g. 37 for mode 2, so every number of the range was posed at least
            // once.
            ASSERT_NE(r.ProbNumber(), previous);
            previous = r.ProbNumber();
            seen.insert(previous);
        }
        EXPECT_EQ(*seen.begin(), m.low);
        EXPECT_EQ(*seen.rbegin(), m.high);
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(m.high - m.low + 1));
    }
}

TEST_F(CoreProblemRecord, DrawFormsTakeTheirValuesInOrder) {
    Record r;
    // Traces, where a draw of n gives the whole part of Rnd times n, plus 1. Draw(10) at 0.95
    // gives 10. DrawAtLeast(10, 5) reads 0.1, 0.3 and 0.5 as 2, 4 and 6, and stops at 6.
    // DrawBelowBecomes(30, 2, 2) turns 0.0, a 1, into 2 without a redraw. DrawBounded(10, 2, 5, 2)
    // redraws a 1 five times and then takes 2, six draws in all, but it stops at 8 from 0.75.
    // DrawBelowAdds(100, 50, 50) turns 1 into 51 and leaves 100 as it is.
    const struct {
        const char* form;
        std::function<std::int32_t()> draw;
        std::vector<double> values;
        std::int32_t result;
        std::size_t consumed;
    } cases[] = {
        {"draw 10", [] { return Record::Draw(10); }, {0.95}, 10, 1},
        {"draw 10, at least 5 (redrawn until)",
         [] { return Record::DrawAtLeast(10, 5); },
         {0.1, 0.3, 0.5},
         6,
         3},
        {"draw 10, at least 5, fits at once",
         [] { return Record::DrawAtLeast(10, 5); },
         {0.4},
         5,
         1},
        {"draw 30, below 2 becomes 2",
         [] { return Record::DrawBelowBecomes(30, 2, 2); },
         {0.0},
         2,
         1},
        {"draw 10, at least 2: 5 redraws, then 2",
         [] { return Record::DrawBounded(10, 2, 5, 2); },
         {0, 0, 0, 0, 0, 0},
         2,
         6},
        {"bounded draw stops redrawing once it fits",
         [] { return Record::DrawBounded(10, 2, 5, 2); },
         {0.0, 0.0, 0.75},
         8,
         3},
        {"draw 100, below 50 has 50 added",
         [] { return Record::DrawBelowAdds(100, 50, 50); },
         {0.0},
         51,
         1},
        {"draw 100, below 50 has 50 added, fits",
         [] { return Record::DrawBelowAdds(100, 50, 50); },
         {0.995},
         100,
         1},
    };
    // Each case scripts its own values, so RndConsumed counts only that form's draws, which is how
    // redraws are seen.
    for (const auto& c : cases) {
        fw::testing::ScriptRnd(c.values);
        EXPECT_EQ(c.draw(), c.result) << c.form;
        EXPECT_EQ(fw::testing::RndConsumed(), c.consumed) << c.form;
    }
}

TEST_F(CoreProblemRecord, NamesItemsAndTheirLoops) {
    Record r;
    // Name B right after name A never needs its loop; name C equal to name A is
    // drawn again.
    fw::testing::ScriptRnd(
        {RndFor(3, 75), RndFor(5, 75), RndFor(3, 75), RndFor(5, 75), RndFor(7, 75)});
    // These calls read 3, then 5, then 3 and 5 again (both rejected for name C), and finally 7:
    // five values in all. Name and item indexes are the whole part itself, without the +1 of Draw.
    r.NameA();
    r.NameBNotA();
    r.NameCNotAB();
    EXPECT_EQ(r.iName1, 3);
    EXPECT_EQ(r.iName2, 5);
    EXPECT_EQ(r.iName3, 7);
    EXPECT_EQ(r.sName3, "Terry");
    EXPECT_EQ(fw::testing::RndConsumed(), 5u);

    // A girl's name redraws name A while it is a boy's; a boy's name the reverse.
    fw::testing::ScriptRnd({RndFor(0, 75), RndFor(20, 75), RndFor(10, 75)});
    r.GirlNameA();
    EXPECT_EQ(r.sName1, "Cindy");
    EXPECT_EQ(mGLobals::sGender, "female");
    // Index 11 is rejected as a girl's name, so BoyNameA takes 50 on its second draw.
    fw::testing::ScriptRnd({RndFor(11, 75), RndFor(50, 75)});
    r.BoyNameA();
    EXPECT_EQ(r.sName1, "Walter");
    EXPECT_EQ(fw::testing::RndConsumed(), 2u);

    // An item takes one draw; its price is the price of its text.
    fw::testing::ScriptRnd({RndFor(54, 65)});
    // RndFor(54, 65) picks item 54 of 65, whose text is "a watch". PriceOfItem then prices that
    // text, here 300 from the watch's row of 300 to 899.
    r.Item(3);
    EXPECT_EQ(r.iItem3, 54);
    EXPECT_EQ(r.sItem3, "a watch");
    EXPECT_EQ(fw::testing::RndConsumed(), 1u);
    fw::testing::ScriptRnd({RndFor(300, 900)});
    EXPECT_EQ(r.PriceOfItem(3), 300);
}

TEST_F(CoreProblemRecord, PronounsLayoutsAndCaptions) {
    const struct {
        const char* gender;
        const char* pronoun;
    } genders[] = {{"male", "he"}, {"female", "she"}, {"", "she"}};
    for (const auto& g : genders) {
        mGLobals::sGender = g.gender;
        // Only "male" chooses the first word. Any other gender, the empty one included, chooses
        // the second.
        EXPECT_EQ(Record::ByGender("he", "she"), g.pronoun);
    }

    // A word pick: the first equal value names the word; any other leaves the field.
    const struct {
        std::int32_t drawn;
        const char* word;
    } picks[] = {{1, "pears"}, {3, "plums"}, {0, "kept"}, {4, "kept"}};
    for (const auto& p : picks) {
        std::string field = "kept";
        // Words are numbered from 1, so 1 is pears and 3 is plums. 0 and 4 match no word and leave
        // the field unchanged.
        Record::PickWord(p.drawn, field, {"pears", "figs", "plums"});
        EXPECT_EQ(field, p.word) << p.drawn;
    }

    // Each offset is added to T = 10 and the suffix is appended, so -16 gives "-6 beans". A
    // negative sum is written as it is.
    EXPECT_EQ(
        Record::Offsets(10, {5, 7, 1, -2, -5, 0, 3, -3, 6, -16}, " beans"),
        (std::array<std::string, 10>{"15 beans", "17 beans", "11 beans", "8 beans", "5 beans",
                                     "10 beans", "13 beans", "7 beans", "16 beans", "-6 beans"}));
    // Plain values stand as they are, offsets beside them from T.
    EXPECT_EQ(
        Record::Offsets(10, {Record::Plain(3), 0, -1, Record::Plain(-4), Record::Plain(0), 2,
                             Record::Plain(10), 5, -15, 1}),
        (std::array<std::string, 10>{"3", "10", "9", "-4", "0", "12", "10", "15", "-5", "11"}));
    {
        Record r;
        r.iRandomizer = 1;
        // Layout 1, correct at position 1, base 0: each caption is its value written as a price
        // text, so -35 gives "-$0.35".
        r.Money(1, 1, 0, {0, 7, 99, 100, 1205, -35, 2600, 10, 999, 1000});
        EXPECT_EQ(r.sAnswerStrings[1], "$0.00");
        EXPECT_EQ(r.sAnswerStrings[2], "$0.07");
        EXPECT_EQ(r.sAnswerStrings[3], "$0.99");
        EXPECT_EQ(r.sAnswerStrings[4], "$1.00");
        EXPECT_EQ(r.sAnswerStrings[5], "$12.05");
        EXPECT_EQ(r.sAnswerStrings[6], "-$0.35");
        EXPECT_EQ(r.sAnswerStrings[7], "$26.00");
        EXPECT_EQ(r.sAnswerStrings[8], "$0.10");
        EXPECT_EQ(r.sAnswerStrings[9], "$9.99");
        EXPECT_EQ(r.sAnswerStrings[10], "$10.00");
    }

    // Only the layout of the drawn number writes its captions and position.
    const std::array<std::string, 10> one{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    const std::array<std::string, 10> two{"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"};
    for (std::int32_t layout = 0; layout <= 3; ++layout) {
        Record r;
        r.iRandomizer = layout;
        // Only the call whose layout equals iRandomizer writes captions and the correct position.
        // With 0 or 3, neither call matches, so every caption stays empty and the position stays
        // 0.
        r.Layout(1, 6, one);
        r.Layout(2, 3, two);
        const std::string first = layout == 1 ? "1" : layout == 2 ? "a" : "";
        EXPECT_EQ(r.sAnswerStrings[1], first) << layout;
        EXPECT_EQ(r.iCorrectAnswerIs, layout == 1 ? 6 : layout == 2 ? 3 : 0);
        EXPECT_EQ(r.sAnswerStrings[0], "");
    }
    // Tips writes the shared guidance text directly.
    Record::Tips("add then subtract");
    EXPECT_EQ(mGLobals::sTipsString, "add then subtract");
}

TEST_F(CoreProblemRecord, MoneyCaptionsAndTheFieldsTheyGoThrough) {
    // Only the drawn layout writes captions, position and fields.
    for (std::int32_t layout = 0; layout <= 3; ++layout) {
        Record r;
        r.iRandomizer = layout;
        // Base 500 plus each offset gives layout 1's second caption as 500 + 0, layout 2's as 500
        // + 8 and layout 3's as 500 + 2. Plain(42) stands as 42, so layout 1 leaves iTemp1 at 42
        // and "$0.42". Layout 2's last offset, -500, leaves 0 and "$0.00". Layout 3 passes no
        // fields, so they stay unset.
        r.Money(1, 2, 500, {-1, 0, 1, 2, 3, 4, 5, 6, 7, Record::Plain(42)}, {r.iTemp1, r.sTemp1});
        r.Money(2, 3, 500, {9, 8, 0, 6, 5, 4, 3, 2, 1, -500}, {r.iTemp1, r.sTemp1});
        r.Money(3, 4, 500, {1, 2, 3, 0, 5, 6, 7, 8, 9, 10});
        const char* const seconds[] = {"", "$5.00", "$5.08", "$5.02"};
        const std::string second = seconds[layout];
        EXPECT_EQ(r.sAnswerStrings[2], second) << layout;
        EXPECT_EQ(r.iCorrectAnswerIs, layout == 0 ? 0 : layout + 1);
        // The fields keep the last caption's amount and text; layout 3 names none.
        EXPECT_EQ(r.iTemp1, layout == 1 ? 42 : 0) << layout;
        EXPECT_EQ(r.sTemp1, layout == 1 ? "$0.42" : layout == 2 ? "$0.00" : "") << layout;
    }

    // The correct caption through one pair of fields, every other through another.
    {
        Record r;
        r.iRandomizer = 2;
        // With base -100, the correct caption at position 4 is 2500 - 100 = 2400, and it goes to
        // the first pair. The second pair ends on position 10: 2459 - 100 = 2359.
        r.Money(2, 4, -100, {2600, 2800, 2659, 2500, 2650, 2610, 2590, 2576, 2550, 2459},
                {r.iTemp1, r.sTemp1}, {r.iTemp2, r.sTemp2});
        EXPECT_EQ(r.sAnswerStrings[4], "$24.00");
        EXPECT_EQ(r.sAnswerStrings[10], "$23.59");
        EXPECT_EQ(r.iTemp1, 2400);
        EXPECT_EQ(r.sTemp1, "$24.00");
        EXPECT_EQ(r.iTemp2, 2359);
        EXPECT_EQ(r.sTemp2, "$23.59");
    }

    // A wrong amount below 1 cent is replaced, in position order; the correct one
    // never is.
    {
        Record r;
        r.iRandomizer = 3;
        fw::testing::ScriptRnd({0.1, 0.7, 0.9});
        // Base 0, correct at position 2. Position 3 holds -1, so DrawAtLeast(10, 5) reads 0.1 (2,
        // too low) and then 0.7 (8). Position 5 holds 0 and reads 0.9 (10). The correct 0 at
        // position 2 is kept, and iPrice ends on position 10's value of 10.
        r.Money(3, 2, 0, {1, 0, -1, 5, 0, 2, 3, 4, 6, 10}, {r.iPrice, r.sPrice},
                [] { return Record::DrawAtLeast(10, 5); });
        EXPECT_EQ(fw::testing::RndConsumed(), 3u);
        EXPECT_EQ(r.sAnswerStrings[1], "$0.01");
        EXPECT_EQ(r.sAnswerStrings[2], "$0.00");
        EXPECT_EQ(r.sAnswerStrings[3], "$0.08");
        EXPECT_EQ(r.sAnswerStrings[5], "$0.10");
        EXPECT_EQ(r.sAnswerStrings[10], "$0.10");
        EXPECT_EQ(r.iCorrectAnswerIs, 2);
        EXPECT_EQ(r.iPrice, 10);
        EXPECT_EQ(r.sPrice, "$0.10");
    }
}

}  // namespace

// The bank of problems 51 to 60: each recipe in each layout with scripted random
// values (exact text, captions, correct position, guidance word, values drawn and
// the last name index left behind), every recipe over many seeds, and the borders
// of the bank's range.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/problem_record.h"
#include "core/round_state.h"
#include "framework/testing.h"
#include "framework/text.h"
#include "tests/problems/bank_test_support.h"

namespace {

using bank_test::Held;
using bank_test::InRange;
using bank_test::kCindy;
using bank_test::kJoey;
using bank_test::kMichael;
using bank_test::kNoName;
using bank_test::NameAt;
using bank_test::Num;
using bank_test::Price;
using bank_test::Pronoun;
using Case = bank_test::ScriptedNameCase;

// The record, with the bank of problems 51 to 60 reachable.
using Record = bank_test::BankRecord<&bank_test::RecordView::mSPpt3dot1>;

using Bank = bank_test::FemaleStartBankTest<Record>;

// ---- Scripted questions -------------------------------------------------------

const std::vector<Case> kCases = {
    // Marbles: the name is drawn though not shown; both redraws below 15 fall
    // back to 15, one redraw in range keeps it, 20 at once.
    {51,
     1,
     {NameAt(kMichael), Num(14, 20), Num(1, 20), Num(14, 20)},
     "There are 15 students in the class.  If we were to split 75 marbles evenly among all the "
     "students how many marbles would each student get?",
     "3 marbles|4 marbles|5 marbles|6 marbles|7 marbles|8 marbles|9 marbles|10 marbles|2 "
     "marbles|1 marble",
     3,
     "divide",
     kMichael},
    {51,
     2,
     {NameAt(kJoey), Num(3, 20), Num(17, 20)},
     "There are 17 students in the class.  If we were to split 85 marbles evenly among all the "
     "students how many marbles would each student get?",
     "2 marbles|3 marbles|4 marbles|5 marbles|6 marbles|7 marbles|8 marbles|9 marbles|1 "
     "marble|10 marbles",
     4,
     "divide",
     kJoey},
    {51,
     3,
     {NameAt(kCindy), Num(20, 20)},
     "There are 20 students in the class.  If we were to split 100 marbles evenly among all the "
     "students how many marbles would each student get?",
     "10 marbles|8 marbles|7 marbles|6 marbles|0 marbles|1 marble|2 marbles|3 marbles|4 "
     "marbles|5 marbles",
     10,
     "divide",
     kCindy},

    // Books in back packs. Name B repeating name A is redrawn inside the name
    // draw; name C repeating name A, then name B, is drawn again by the recipe.
    // Books 1, 1, 1 fall back to 2: T = 6, and T - 5 reads "1 books".
    {52,
     2,
     {NameAt(kJoey), NameAt(kJoey), NameAt(kCindy), NameAt(kJoey), NameAt(kCindy), NameAt(kMichael),
      Num(1, 5), Num(1, 5), Num(1, 5)},
     "Joey, Cindy, and Michael each have 2 books in their back packs.  What is the total number "
     "of books?",
     "16 books|13 books|1 books|3 books|4 books|5 books|6 books|7 books|8 books|9 books",
     7,
     "multiply",
     kMichael},
    {52,
     1,
     {NameAt(kCindy), NameAt(kJoey), NameAt(kMichael), Num(1, 5), Num(3, 5)},
     "Cindy, Joey, and Michael each have 3 books in their back packs.  What is the total number "
     "of books?",
     "6 books|7 books|8 books|9 books|10 books|11 books|12 books|13 books|14 books|19 books",
     4,
     "multiply",
     kMichael},
    {52,
     3,
     {NameAt(kMichael), NameAt(kCindy), NameAt(kJoey), Num(5, 5)},
     "Michael, Cindy, and Joey each have 5 books in their back packs.  What is the total number "
     "of books?",
     "17 books|19 books|21 books|23 books|25 books|10 books|12 books|15 books|20 books|18 books",
     8,
     "multiply",
     kJoey},

    // A dozen fruit: each of the four picks.
    {53,
     1,
     {NameAt(kJoey), NameAt(kCindy), Num(1, 4)},
     "Joey and Cindy have a dozen apples.  How many apples would each get if they were to share "
     "equally?",
     "nine|none|one|two|three|four|five|six|seven|eight",
     8,
     "divide",
     kCindy},
    {53,
     2,
     {NameAt(kCindy), NameAt(kJoey), Num(2, 4)},
     "Cindy and Joey have a dozen bananas.  How many bananas would each get if they were to "
     "share equally?",
     "six|seven|eight|nine|ten|one|two|three|four|five",
     1,
     "divide",
     kJoey},
    {53,
     3,
     {NameAt(kMichael), NameAt(kJoey), Num(3, 4)},
     "Michael and Joey have a dozen pears.  How many pears would each get if they were to share "
     "equally?",
     "one|three|four|five|six|seven|eight|nine|ten|eleven",
     5,
     "divide",
     kJoey},
    {53,
     1,
     {NameAt(kJoey), NameAt(kMichael), Num(4, 4)},
     "Joey and Michael have a dozen peaches.  How many peaches would each get if they were to "
     "share equally?",
     "nine|none|one|two|three|four|five|six|seven|eight",
     8,
     "divide",
     kMichael},

    // Tires: four draws below 25 give 30 cars, not 25; 25 cars give the
    // smallest caption, 84; 50 cars the largest T.
    {54,
     1,
     {NameAt(kJoey), Num(24, 50), Num(1, 50), Num(12, 50), Num(24, 50)},
     "There are 4 tires on each car.  Joey counted 30 cars in the mall parking lot.  How many "
     "tires were there total?",
     "115|116|117|118|119|120|121|122|123|124",
     6,
     "multiply",
     kJoey},
    {54,
     3,
     {NameAt(kCindy), Num(24, 50), Num(25, 50)},
     "There are 4 tires on each car.  Cindy counted 25 cars in the mall parking lot.  How many "
     "tires were there total?",
     "99|101|94|92|96|108|121|84|100|116",
     9,
     "multiply",
     kCindy},
    {54,
     2,
     {NameAt(kMichael), Num(50, 50)},
     "There are 4 tires on each car.  Michael counted 50 cars in the mall parking lot.  How many "
     "tires were there total?",
     "205|201|199|188|192|196|200|204|208|212",
     7,
     "multiply",
     kMichael},

    // Train miles: no name is drawn. Four draws below 100 give 110, not 100.
    {55,
     1,
     {Num(99, 350), Num(1, 350), Num(50, 350), Num(99, 350)},
     "The train travels 110 miles each day of the week.  How many miles does it travel each "
     "week?",
     "750 miles|760 miles|770 miles|780 miles|790 miles|775 miles|771 miles|769 miles|765 "
     "miles|777 miles",
     3,
     "multiply",
     kNoName},
    {55,
     3,
     {Num(100, 350)},
     "The train travels 100 miles each day of the week.  How many miles does it travel each "
     "week?",
     "701 miles|702 miles|703 miles|705 miles|710 miles|720 miles|665 miles|680 miles|690 "
     "miles|700 miles",
     10,
     "multiply",
     kNoName},
    {55,
     2,
     {Num(2, 350), Num(350, 350)},
     "The train travels 350 miles each day of the week.  How many miles does it travel each "
     "week?",
     "2430 miles|2440 miles|2443 miles|2445 miles|2447 miles|2449 miles|2450 miles|2460 "
     "miles|2465 miles|2470 miles",
     7,
     "multiply",
     kNoName},

    // Ten percent off a shirt, the fraction of a cent dropped: the fallback
    // $11.00; $15.37 saves $1.53, with $1.54 beside it; $10.09 and $22.00 give the
    // smallest and the largest captions.
    {56,
     1,
     {NameAt(kJoey), Num(999, 2200), Num(1, 2200), Num(500, 2200), Num(999, 2200)},
     "Joey found a shirt priced $11.00.  The store was having a 10% off sale.  How much did Joey "
     "save?  (Do not round.)",
     "$1.10|$1.11|$1.12|$1.13|$1.14|$1.15|$1.20|$1.05|$1.06|$1.07",
     1,
     "multiply or divide",
     kJoey},
    {56,
     1,
     {NameAt(kCindy), Num(1537, 2200)},
     "Cindy found a shirt priced $15.37.  The store was having a 10% off sale.  How much did "
     "Cindy save?  (Do not round.)",
     "$1.53|$1.54|$1.55|$1.56|$1.57|$1.58|$1.63|$1.48|$1.49|$1.50",
     1,
     "multiply or divide",
     kCindy},
    {56,
     3,
     {NameAt(kMichael), Num(999, 2200), Num(1009, 2200)},
     "Michael found a shirt priced $10.09.  The store was having a 10% off sale.  How much did "
     "Michael save?  (Do not round.)",
     "$0.99|$0.98|$0.97|$0.96|$0.95|$1.20|$0.80|$0.90|$1.00|$1.10",
     9,
     "multiply or divide",
     kMichael},
    {56,
     2,
     {NameAt(kJoey), Num(2200, 2200)},
     "Joey found a shirt priced $22.00.  The store was having a 10% off sale.  How much did Joey "
     "save?  (Do not round.)",
     "$2.17|$2.18|$2.20|$2.15|$2.22|$2.24|$2.27|$2.30|$2.35|$2.40",
     3,
     "multiply or divide",
     kJoey},

    // A quarter off shoes: the fallback $16.00; $15.03 saves $3.75, with $3.76
    // beside it; $15.00 and $30.00 give the smallest and the largest captions.
    {57,
     1,
     {NameAt(kCindy), Num(1499, 3000), Num(1, 3000), Num(750, 3000), Num(1499, 3000)},
     "Cindy found shoes priced $16.00.  The store was having a 25% off sale.  How much did Cindy "
     "save?  (Do not round.)",
     "$3.85|$4.01|$4.02|$4.03|$4.04|$4.05|$4.10|$3.95|$3.96|$4.00",
     10,
     "multiply or divide",
     kCindy},
    {57,
     1,
     {NameAt(kJoey), Num(1503, 3000)},
     "Joey found shoes priced $15.03.  The store was having a 25% off sale.  How much did Joey "
     "save?  (Do not round.)",
     "$3.60|$3.76|$3.77|$3.78|$3.79|$3.80|$3.85|$3.70|$3.71|$3.75",
     10,
     "multiply or divide",
     kJoey},
    {57,
     3,
     {NameAt(kMichael), Num(1, 3000), Num(1499, 3000), Num(1500, 3000)},
     "Michael found shoes priced $15.00.  The store was having a 25% off sale.  How much did "
     "Michael save?  (Do not round.)",
     "$3.74|$3.73|$3.72|$3.71|$3.70|$3.95|$3.55|$3.75|$3.65|$3.85",
     8,
     "multiply or divide",
     kMichael},
    {57,
     2,
     {NameAt(kCindy), Num(3000, 3000)},
     "Cindy found shoes priced $30.00.  The store was having a 25% off sale.  How much did Cindy "
     "save?  (Do not round.)",
     "$7.47|$7.50|$7.48|$7.45|$7.52|$7.54|$7.57|$7.60|$7.65|$7.70",
     2,
     "multiply or divide",
     kCindy},

    // Library books: each school; the fallback 325 students, and 250 and 600.
    {58,
     1,
     {NameAt(kJoey), Num(249, 600), Num(1, 600), Num(100, 600), Num(249, 600), Num(1, 3)},
     "325 students attend Washington School.  If each student checks out 3 library books how "
     "many books will be checked out total?",
     "971|972|973|974|975|976|977|978|979|980",
     5,
     "multiply",
     kJoey},
    {58,
     3,
     {NameAt(kCindy), Num(600, 600), Num(2, 3)},
     "600 students attend Lincoln School.  If each student checks out 3 library books how many "
     "books will be checked out total?",
     "1740|1750|1782|1791|1794|1797|1800|1803|1806|1850",
     7,
     "multiply",
     kCindy},
    {58,
     2,
     {NameAt(kMichael), Num(1, 600), Num(250, 600), Num(3, 3)},
     "250 students attend Roosevelt School.  If each student checks out 3 library books how many "
     "books will be checked out total?",
     "735|738|741|744|747|750|753|756|759|762",
     6,
     "multiply",
     kMichael},

    // Silent reading: each school; the fallback 20 days, and 100 and 10.
    {59,
     1,
     {NameAt(kJoey), Num(9, 100), Num(1, 100), Num(5, 100), Num(9, 100), Num(1, 3)},
     "Students at Grand Elementary School practice silent reading for 20 minutes each day.  How "
     "many minutes do they read over a period 20 days?",
     "320|340|360|380|400|420|440|445|460|465",
     5,
     "multiply",
     kJoey},
    {59,
     2,
     {NameAt(kCindy), Num(100, 100), Num(2, 3)},
     "Students at Cherry Street School practice silent reading for 20 minutes each day.  How "
     "many minutes do they read over a period 100 days?",
     "1940|1950|1960|1970|1980|2000|2020|2030|2035|2040",
     6,
     "multiply",
     kCindy},
    {59,
     3,
     {NameAt(kMichael), Num(9, 100), Num(10, 100), Num(3, 3)},
     "Students at Town Elementary School practice silent reading for 20 minutes each day.  How "
     "many minutes do they read over a period 10 days?",
     "158|160|180|185|190|195|200|220|222|240",
     7,
     "multiply",
     kMichael},

    // Miles a day: the pronoun follows the drawn name's gender; 20 miles give the
    // smallest caption, the fallback 25 a week of 175, 100 miles a week of 700.
    {60,
     1,
     {NameAt(kJoey), Num(20, 100)},
     "The local text book sales person travels 140 miles a week.  If he travels the same "
     "distance each day how far does he travel each day?  (Calculate using a seven day week.)",
     "10 miles|20 miles|30 miles|31 miles|35 miles|40 miles|42 miles|45 miles|50 miles|55 miles",
     2,
     "divide",
     kJoey},
    {60,
     3,
     {NameAt(kCindy), Num(19, 100), Num(1, 100), Num(10, 100), Num(19, 100)},
     "The local text book sales person travels 175 miles a week.  If she travels the same "
     "distance each day how far does she travel each day?  (Calculate using a seven day week.)",
     "20 miles|21 miles|22 miles|23 miles|24 miles|25 miles|26 miles|27 miles|30 miles|35 miles",
     6,
     "divide",
     kCindy},
    {60,
     2,
     {NameAt(kMichael), Num(100, 100)},
     "The local text book sales person travels 700 miles a week.  If he travels the same "
     "distance each day how far does he travel each day?  (Calculate using a seven day week.)",
     "97 miles|98 miles|99 miles|100 miles|101 miles|102 miles|103 miles|105 miles|106 "
     "miles|110 miles",
     4,
     "divide",
     kMichael},
};

class ScriptedQuestion : public Bank, public ::testing::WithParamInterface<Case> {};

TEST_P(ScriptedQuestion, PosesTheProblemItsDrawsGive) {
    bank_test::ExpectPoses(r, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Bank, ScriptedQuestion, ::testing::ValuesIn(kCases),
                         bank_test::IndexedCaseName);

// ---- Every recipe over many seeds ---------------------------------------------

using fw::Str;

// The word that a pick of 1 to the number of words names.
std::string Picked(std::int32_t pick, const std::vector<std::string>& words) {
    InRange(pick, 1, static_cast<std::int32_t>(words.size()));
    return words.at(static_cast<std::size_t>(pick - 1));
}

// The saving on a price from low to high cents: the price over `divisor` in
// whole cents. The price text stands in sTemp1, and the last caption's amount
// and text are left in iTemp2 and sTemp2.
std::string Saved(const Record& r, std::int32_t low, std::int32_t high, std::int32_t divisor) {
    InRange(r.iRandom1, low, high);
    EXPECT_EQ(r.sTemp1, Price(r.iRandom1));
    EXPECT_EQ(r.sTemp2, r.sAnswerStrings[10]);
    EXPECT_EQ(Price(r.iTemp2), r.sTemp2);
    return Price(r.iRandom1 / divisor);
}

// The correct caption of each recipe, worked out from the values it drew, and
// the bounds its draws keep.
const std::map<int, std::function<std::string(const Record&)>> kAnswers = {
    {51,
     [](const Record& r) {
         InRange(r.iRandom1, 15, 20);
         EXPECT_EQ(r.iTemp1, 5 * r.iRandom1);
         return std::string("5 marbles");
     }},
    {52,
     [](const Record& r) {
         bank_test::ExpectThreeDifferentNames(r);
         InRange(r.iRandom1, 2, 5);
         return Str(Held(r.iTemp5, 3 * r.iRandom1)) + " books";
     }},
    {53,
     [](const Record& r) {
         EXPECT_NE(r.iName1, r.iName2);
         EXPECT_EQ(r.sTemp1, Picked(r.iRandom1, {"apples", "bananas", "pears", "peaches"}));
         return std::string("six");
     }},
    {54,
     [](const Record& r) {
         InRange(r.iRandom1, 25, 50);
         return Str(Held(r.iTemp1, 4 * r.iRandom1));
     }},
    {55,
     [](const Record& r) {
         EXPECT_EQ(mGLobals::iLastNameSelected, kNoName) << "no name is drawn";
         InRange(r.iRandom1, 100, 350);
         return Str(Held(r.iTemp1, 7 * r.iRandom1)) + " miles";
     }},
    {56, [](const Record& r) { return Saved(r, 1000, 2200, 10); }},
    {57, [](const Record& r) { return Saved(r, 1500, 3000, 4); }},
    {58,
     [](const Record& r) {
         InRange(r.iRandom1, 250, 600);
         EXPECT_EQ(r.sTemp5, Picked(r.iRandom2, {"Washington", "Lincoln", "Roosevelt"}));
         return Str(Held(r.iTemp1, 3 * r.iRandom1));
     }},
    {59,
     [](const Record& r) {
         InRange(r.iRandom1, 10, 100);
         EXPECT_EQ(r.sTemp1, Picked(r.iRandom2, {"Grand Elementary School", "Cherry Street School",
                                                 "Town Elementary School"}));
         return Str(Held(r.iTemp1, 20 * r.iRandom1));
     }},
    {60,
     [](const Record& r) {
         InRange(r.iRandom1, 20, 100);
         EXPECT_EQ(r.iTemp1, 7 * r.iRandom1);
         EXPECT_EQ(r.sTemp1, Pronoun("he", "she"));
         return Str(r.iRandom1) + " miles";
     }},
};

TEST_F(Bank, EveryRecipeHoldsItsAnswerOnceAtThreeDifferentPositions) {
    bank_test::ExpectAnswersOverSeeds(
        r, 51, 60, 300,
        [](const Record& rec, int number, int layout) {
            EXPECT_EQ(rec.ProbNumber(), number);
            EXPECT_EQ(rec.Randomizer(), layout);
            // No two captions alike, so the answer stands once; none negative.
            std::set<std::string> captions;
            for (std::size_t position = 1; position <= 10; ++position) {
                const std::string& caption = rec.sAnswerStrings[position];
                captions.insert(caption);
                EXPECT_EQ(caption.find('-'), std::string::npos) << caption;
            }
            EXPECT_EQ(captions.size(), 10u);
            return kAnswers.at(number)(rec);
        },
        [] { mGLobals::iLastNameSelected = kNoName; });
}

// ---- The borders of the range -------------------------------------------------

TEST_F(Bank, NumberOutsideItsRangeChangesNothing) {
    fw::testing::SeedRnd(7);
    r.mRunProblem(58, 2);
    const std::string gender = mGLobals::sGender;
    const std::string school = r.sTemp5;
    const std::int32_t books = r.iTemp1;
    for (std::int32_t number : {0, 50, 61, -51}) {
        SCOPED_TRACE(number);
        bank_test::ExpectChangesNothing(r, [&] { r.RunBank(number); });
        EXPECT_EQ(mGLobals::sGender, gender);
        EXPECT_EQ(r.sTemp5, school);
        EXPECT_EQ(r.iTemp1, books);
    }
}

// The question cycle's dispatch brings 51 and 60 to this bank, and neither 50
// nor 61 (whatever their own banks pose).
TEST_F(Bank, DispatchBringsFiftyOneToSixtyHereAndNotTheirNeighbours) {
    const auto pose = [this](std::int32_t number) {
        r.sProblemString.clear();
        mGLobals::sTipsString.clear();
        fw::testing::SeedRnd(11);
        r.mRunProblem(number, 1);
        return r.sProblemString;
    };
    const std::string marbles = "marbles evenly among all the students";
    const std::string salesPerson = "The local text book sales person";
    EXPECT_NE(pose(51).find(marbles), std::string::npos);
    EXPECT_EQ(pose(50).find(marbles), std::string::npos);
    EXPECT_EQ(pose(60).find(salesPerson), 0u);
    EXPECT_EQ(pose(61).find(salesPerson), std::string::npos);
}

}  // namespace

// The bank of problems 61 to 72: each recipe with scripted random values (exact
// text, captions, correct position, guidance word, values drawn and the last name
// index), every recipe in every layout over many seeds, and the border between
// this bank and the one before it.
#include <gtest/gtest.h>

#include <algorithm>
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
using bank_test::NameAt;
using bank_test::Num;
using bank_test::Price;
using Case = bank_test::ScriptedNameCase;

// The record, with the bank of problems 61 to 90 reachable.
using Record = bank_test::BankRecord<&bank_test::RecordView::mSPpt4>;

using Bank = bank_test::FemaleStartBankTest<Record>;

// ---- Scripted questions -------------------------------------------------------

const std::vector<Case> kCases = {
    // The fewest students; the first school.
    {61,
     1,
     {NameAt(kJoey), Num(300, 600), Num(1, 3)},
     "There are 2100 text books currently on loan to students at Plains Junior High.  If each "
     "student gets 7 books how many students are there?",
     "300 students|307 students|314 students|321 students|293 students|286 students|279 "
     "students|305 students|295 students|310 students",
     1,
     "divide",
     0},
    // Four draws below 300 give 315 students; the second school.
    {61,
     2,
     {NameAt(kJoey), Num(299, 600), Num(1, 600), Num(150, 600), Num(298, 600), Num(2, 3)},
     "There are 2205 text books currently on loan to students at City Magnet Junior High.  If each "
     "student gets 7 books how many students are there?",
     "365 students|343 students|336 students|329 students|322 students|294 students|301 "
     "students|308 students|315 students|305 students",
     9,
     "divide",
     0},
    // A redraw reaches the most students; the third school.
    {61,
     3,
     {NameAt(kCindy), Num(1, 600), Num(299, 600), Num(600, 600), Num(3, 3)},
     "There are 4200 text books currently on loan to students at Cardinal Junior High.  If each "
     "student gets 7 books how many students are there?",
     "620 students|610 students|579 students|585 students|588 students|590 students|593 "
     "students|597 students|599 students|600 students",
     10,
     "divide",
     10},
    // Four prices below 20 cents give 26 cents: 38 items.
    {62,
     1,
     {NameAt(kJoey), Num(19, 99), Num(1, 99), Num(10, 99), Num(19, 99), Num(1, 3)},
     "If a marker costs $0.26 each how many can you buy for $10.00?",
     "35|28|36|37|38|39|41|43|48|53",
     5,
     "divide",
     0},
    // The dearest price buys 10: zero and negative captions.
    {62,
     2,
     {NameAt(kJoey), Num(99, 99), Num(2, 3)},
     "If a pen costs $0.99 each how many can you buy for $10.00?",
     "-10|-2|-1|0|5|10|11|15|20|21",
     6,
     "divide",
     0},
    // 21 cents buys 47, the fraction of 47.6 dropped.
    {62,
     3,
     {NameAt(kMichael), Num(21, 99), Num(3, 3)},
     "If a pencil costs $0.21 each how many can you buy for $10.00?",
     "42|72|69|68|67|61|58|57|47|37",
     9,
     "divide",
     20},
    // A redraw gives 5: 15 stands twice.
    {63,
     1,
     {NameAt(kJoey), Num(1, 5), Num(5, 5)},
     "Each day 3 students are picked to help move 5 mats in the gym at 11 o'clock.  How many mats "
     "were moved each day last week?",
     "25|5|4|20|7|15|8|-1|1|15",
     2,
     "multiply",
     0},
    // 2 mats: 10 stands twice, and 0 and negatives.
    {63,
     2,
     {NameAt(kJoey), Num(2, 5)},
     "Each day 3 students are picked to help move 2 mats in the gym at 11 o'clock.  How many mats "
     "were moved each day last week?",
     "4|10|14|2|10|11|1|0|-1|-2",
     4,
     "multiply",
     0},
    // Three draws of 1 give 3 mats: 6 stands twice.
    {63,
     3,
     {NameAt(kJoey), Num(1, 5), Num(1, 5), Num(1, 5)},
     "Each day 3 students are picked to help move 3 mats in the gym at 11 o'clock.  How many mats "
     "were moved each day last week?",
     "4|13|-7|21|-2|15|3|6|0|6",
     7,
     "multiply",
     0},
    // No name is drawn; four draws of 1 give the side 2.
    {64,
     1,
     {Num(1, 15), Num(1, 15), Num(1, 15), Num(1, 15)},
     "Side 3 of a square is 2 inches long.  What is the perimeter of the square?",
     "3 inches|4 inches|5 inches|6 inches|7 inches|8 inches|9 inches|10 inches|11 inches|12 inches",
     6,
     "multiply",
     9999},
    // The smallest caption is 2 inches.
    {64,
     2,
     {Num(2, 15)},
     "Side 3 of a square is 2 inches long.  What is the perimeter of the square?",
     "15 inches|2 inches|14 inches|3 inches|5 inches|7 inches|8 inches|9 inches|10 inches|13 "
     "inches",
     7,
     "multiply",
     9999},
    // The longest side.
    {64,
     3,
     {Num(15, 15)},
     "Side 3 of a square is 15 inches long.  What is the perimeter of the square?",
     "65 inches|63 inches|62 inches|61 inches|55 inches|56 inches|57 inches|58 inches|59 inches|60 "
     "inches",
     10,
     "multiply",
     9999},
    // Equal draws make the first side one longer.
    {65,
     1,
     {Num(10, 18), Num(10, 24)},
     "The long side of the rectangle is 11 inches.  The short side of the rectangle is 10 inches.  "
     "What is the perimeter?",
     "39 inches|41 inches|42 inches|43 inches|45 inches|47 inches|49 inches|51 inches|52 inches|37 "
     "inches",
     3,
     "multiply and add",
     9999},
    // The second side drawn is the long side.
    {65,
     2,
     {Num(6, 18), Num(24, 24)},
     "The long side of the rectangle is 24 inches.  The short side of the rectangle is 6 inches.  "
     "What is the perimeter?",
     "50 inches|53 inches|55 inches|57 inches|59 inches|60 inches|61 inches|63 inches|65 inches|70 "
     "inches",
     6,
     "multiply and add",
     9999},
    // Both sides from their fallbacks.
    {65,
     3,
     {Num(5, 18), Num(1, 18), Num(2, 18), Num(3, 18), Num(3, 24), Num(1, 24), Num(2, 24),
      Num(3, 24)},
     "The long side of the rectangle is 8 inches.  The short side of the rectangle is 6 inches.  "
     "What is the perimeter?",
     "29 inches|33 inches|35 inches|37 inches|27 inches|25 inches|23 inches|18 inches|28 inches|38 "
     "inches",
     9,
     "multiply and add",
     9999},
    // The third name repeats the first and is drawn again; four draws of 1 give 6 sticks.
    {66,
     1,
     {NameAt(kJoey), NameAt(kCindy), NameAt(kJoey), NameAt(kMichael), Num(1, 5), Num(1, 5),
      Num(1, 5), Num(1, 5)},
     "Joey, Cindy, and Michael each have 6 sticks of gum.  How many sticks of gum do they have "
     "total?",
     "24|21|15|18|27|19|17|16|20|23",
     4,
     "multiply",
     20},
    // The third name is drawn again while it repeats the first, then the second.
    {66,
     2,
     {NameAt(kJoey), NameAt(kCindy), NameAt(kJoey), NameAt(kJoey), NameAt(kCindy), NameAt(kMichael),
      Num(2, 5)},
     "Joey, Cindy, and Michael each have 2 sticks of gum.  How many sticks of gum do they have "
     "total?",
     "8|7|0|5|4|3|6|9|12|15",
     7,
     "multiply",
     20},
    // Three different names at once.
    {66,
     3,
     {NameAt(kJoey), NameAt(kCindy), NameAt(kMichael), Num(5, 5)},
     "Joey, Cindy, and Michael each have 5 sticks of gum.  How many sticks of gum do they have "
     "total?",
     "20|24|21|18|17|16|12|13|14|15",
     10,
     "multiply",
     20},
    // 70, 70 and 71 average 70.
    {67,
     1,
     {NameAt(kJoey), NameAt(kCindy), NameAt(kMichael), Num(70, 100), Num(70, 100), Num(71, 100)},
     "On a recent test Joey scored 70, Cindy scored 70, and Michael scored 71.  What was the "
     "average score?  (Truncate decimals.  Do not round.)",
     "70 points|68 points|72 points|65 points|75 points|63 points|77 points|61 points|79 points|80 "
     "points",
     1,
     "add then divide",
     20},
    // 99, 100 and 100 average 99; the third name repeats the first and is drawn again.
    {67,
     2,
     {NameAt(kCindy), NameAt(kJoey), NameAt(kCindy), NameAt(kMichael), Num(99, 100), Num(100, 100),
      Num(100, 100)},
     "On a recent test Cindy scored 99, Joey scored 100, and Michael scored 100.  What was the "
     "average score?  (Truncate decimals.  Do not round.)",
     "95 points|97 points|99 points|101 points|103 points|104 points|96 points|102 points|106 "
     "points|92 points",
     3,
     "add then divide",
     20},
    // Every score from its fallback: 75, 85 and 90 average 83.
    {67,
     3,
     {NameAt(kJoey), NameAt(kCindy), NameAt(kMichael), Num(69, 100), Num(1, 100), Num(50, 100),
      Num(69, 100), Num(69, 100), Num(1, 100), Num(50, 100), Num(69, 100), Num(69, 100),
      Num(1, 100), Num(50, 100), Num(69, 100)},
     "On a recent test Joey scored 75, Cindy scored 85, and Michael scored 90.  What was the "
     "average score?  (Truncate decimals.  Do not round.)",
     "73 points|78 points|79 points|80 points|81 points|83 points|85 points|88 points|90 points|95 "
     "points",
     6,
     "add then divide",
     20},
    // 30, 30 and 31 seconds average 30; the race car.
    {68,
     1,
     {NameAt(kMichael), Num(30, 59), Num(30, 60), Num(31, 60), Num(1, 2)},
     "The race car made 3 laps of the track.  The times were: 30 seconds, 30 seconds, and 31 "
     "seconds.  What was the average time to complete a lap?  (Truncate decimals.  Do not round.)",
     "25 seconds|28 seconds|30 seconds|32 seconds|35 seconds|37 seconds|39 seconds|40 seconds|23 "
     "seconds|20 seconds",
     3,
     "add then divide",
     20},
    // 59, 60 and 60 average 59; the horse.
    {68,
     2,
     {NameAt(kMichael), Num(59, 59), Num(60, 60), Num(60, 60), Num(2, 2)},
     "The horse made 3 laps of the track.  The times were: 59 seconds, 60 seconds, and 60 seconds. "
     " What was the average time to complete a lap?  (Truncate decimals.  Do not round.)",
     "54 seconds|56 seconds|57 seconds|59 seconds|61 seconds|63 seconds|65 seconds|67 seconds|68 "
     "seconds|69 seconds",
     4,
     "add then divide",
     20},
    // Every lap from its fallback: 60, 50 and 55 average 55.
    {68,
     3,
     {NameAt(kJoey), Num(29, 59), Num(1, 59), Num(10, 59), Num(29, 59), Num(29, 60), Num(1, 60),
      Num(10, 60), Num(29, 60), Num(29, 60), Num(1, 60), Num(10, 60), Num(29, 60), Num(2, 2)},
     "The horse made 3 laps of the track.  The times were: 60 seconds, 50 seconds, and 55 seconds. "
     " What was the average time to complete a lap?  (Truncate decimals.  Do not round.)",
     "45 seconds|48 seconds|52 seconds|53 seconds|50 seconds|55 seconds|60 seconds|57 seconds|58 "
     "seconds|65 seconds",
     6,
     "add then divide",
     0},
    // A sum of 35 gives 8, not 9: negative captions.
    {69,
     1,
     {Num(7, 100), Num(8, 100), Num(10, 100), Num(10, 100)},
     "Average the following list of numbers.  Exclude the 3rd number from all calculations.  "
     "(Truncate decimals.  Do not round.)\r7\r8\r25\r10\r10",
     "6|8|11|10|13|3|18|-2|23|-7",
     2,
     "add then divide",
     9999},
    // A fourth entry below 5 shows as 5; the smallest average.
    {69,
     2,
     {Num(1, 100), Num(1, 100), Num(4, 100), Num(1, 100)},
     "Average the following list of numbers.  Exclude the 3rd number from all calculations.  "
     "(Truncate decimals.  Do not round.)\r1\r1\r25\r5\r1",
     "-8|0|4|2|5|8|9|11|12|13",
     4,
     "add then divide",
     9999},
    // Four entries of 100 average 100: the 25 is left out.
    {69,
     3,
     {Num(100, 100), Num(100, 100), Num(100, 100), Num(100, 100)},
     "Average the following list of numbers.  Exclude the 3rd number from all calculations.  "
     "(Truncate decimals.  Do not round.)\r100\r100\r25\r100\r100",
     "112|90|110|98|94|97|95|100|104|102",
     8,
     "add then divide",
     9999},
    // Four draws below 3 give 12 cartons.
    {70,
     1,
     {Num(2, 11), Num(1, 11), Num(2, 11), Num(1, 11)},
     "Each carton of eggs contains one dozen eggs.  The store had 12 cartons left on the shelf.  "
     "How many eggs were there in all?",
     "144 eggs|156 eggs|132 eggs|150 eggs|138 eggs|147 eggs|141 eggs|154 eggs|155 eggs|134 eggs",
     1,
     "multiply",
     9999},
    // The fewest cartons.
    {70,
     2,
     {Num(3, 11)},
     "Each carton of eggs contains one dozen eggs.  The store had 3 cartons left on the shelf.  "
     "How many eggs were there in all?",
     "12 eggs|18 eggs|24 eggs|30 eggs|36 eggs|42 eggs|48 eggs|54 eggs|60 eggs|35 eggs",
     5,
     "multiply",
     9999},
    // The most cartons a draw gives.
    {70,
     3,
     {Num(11, 11)},
     "Each carton of eggs contains one dozen eggs.  The store had 11 cartons left on the shelf.  "
     "How many eggs were there in all?",
     "156 eggs|150 eggs|138 eggs|126 eggs|130 eggs|131 eggs|133 eggs|120 eggs|132 eggs|144 eggs",
     9,
     "multiply",
     9999},
    // The cheapest pen.
    {71,
     1,
     {NameAt(kJoey), Num(50, 124)},
     "Joey needs to buy 2 ink pens.  Each ink pen costs $0.50.  How much money does Joey need.",
     "$1.20|$1.01|$0.90|$0.95|$0.96|$0.97|$0.88|$0.99|$1.00|$1.10",
     9,
     "multiply",
     0},
    // The dearest pen a draw gives.
    {71,
     2,
     {NameAt(kCindy), Num(124, 124)},
     "Cindy needs to buy 2 ink pens.  Each ink pen costs $1.24.  How much money does Cindy need.",
     "$2.43|$2.34|$2.45|$2.46|$2.48|$2.49|$2.70|$2.51|$2.52|$2.53",
     5,
     "multiply",
     10},
    // Four draws below 50 cents give $1.25.
    {71,
     3,
     {NameAt(kMichael), Num(49, 124), Num(1, 124), Num(20, 124), Num(49, 124)},
     "Michael needs to buy 2 ink pens.  Each ink pen costs $1.25.  How much money does Michael "
     "need.",
     "$2.44|$2.35|$2.46|$2.47|$2.49|$2.50|$2.51|$2.63|$3.00|$2.57",
     6,
     "multiply",
     20},
    // The discount of 1234 cents drops its fraction: 246.
    {72,
     1,
     {NameAt(kJoey), Num(1234, 2500)},
     "Joey's bill came to $12.34.  The cashier then took 20% off the total.  How much did Joey "
     "pay?  (Truncate the result of the discount.  Do not round.)",
     "$9.86|$9.88|$9.90|$10.08|$9.78|$10.18|$9.73|$9.82|$10.38|$9.38",
     2,
     "multiply or divide then subtract",
     0},
    // Four bills below $10.00 give $12.00.
    {72,
     2,
     {NameAt(kCindy), Num(999, 2500), Num(1, 2500), Num(500, 2500), Num(999, 2500)},
     "Cindy's bill came to $12.00.  The cashier then took 20% off the total.  How much did Cindy "
     "pay?  (Truncate the result of the discount.  Do not round.)",
     "$9.50|$9.40|$9.30|$9.60|$9.70|$9.80|$9.90|$10.00|$10.10|$9.65",
     4,
     "multiply or divide then subtract",
     10},
    // The smallest bill.
    {72,
     3,
     {NameAt(kMichael), Num(1000, 2500)},
     "Michael's bill came to $10.00.  The cashier then took 20% off the total.  How much did "
     "Michael pay?  (Truncate the result of the discount.  Do not round.)",
     "$8.10|$7.60|$7.70|$7.80|$7.90|$7.92|$7.94|$7.96|$7.98|$8.00",
     10,
     "multiply or divide then subtract",
     20},
};

// gtest builds a new fixture object for each case, so the record r that one case fills cannot
// carry over into the next.
class ScriptedQuestion : public Bank, public ::testing::WithParamInterface<Case> {};

TEST_P(ScriptedQuestion, PosesTheProblemItsDrawsGive) {
    // The scripted values are fed in draw order, so a case with redraws tests the fallback as well
    // as the plain path: in 61 layout 2, the draws 299, 1, 150 and 298 all fall under 300, the
    // count falls back to 315 students, and the text shows 2205 books.
    bank_test::ExpectPoses(r, GetParam());
}

// ValuesIn turns every entry of kCases into its own test; each pair of number and layout, from 61
// to 72 and layouts 1 to 3, occurs once in kCases.
INSTANTIATE_TEST_SUITE_P(Bank, ScriptedQuestion, ::testing::ValuesIn(kCases), bank_test::CaseName);

// ---- Every recipe over many seeds ---------------------------------------------

using fw::Str;

// Three people, each named by the index drawn for them, no two alike.
void ExpectThreePeople(const Record& r) {
    // Three distinct indices are checked first. The lines after tie each shown name to the entry
    // of mGLobals::sNames at its own index, so a recipe that redraws a repeated index must also
    // refresh the matching name.
    bank_test::ExpectThreeDifferentNames(r);
    EXPECT_EQ(r.sName1, mGLobals::sNames[static_cast<std::size_t>(r.iName1)]);
    EXPECT_EQ(r.sName2, mGLobals::sNames[static_cast<std::size_t>(r.iName2)]);
    EXPECT_EQ(r.sName3, mGLobals::sNames[static_cast<std::size_t>(r.iName3)]);
}

// The correct caption of each recipe, worked out from the values it drew, and
// the bounds its draws keep.
using Answer = std::function<std::string(const Record&)>;
// at(number) below throws std::out_of_range for a number with no entry, so each number from 61 to
// 72 needs one. Each lambda checks the bounds of its recipe's drawn values and then returns the
// caption expected to be correct.
const std::map<int, Answer> kAnswers = {
    {61,
     [](const Record& r) {
         // Students range from 300 to 600, and the book count in the text is seven per student:
         // 300 students give 2100 books, as in the first scripted case.
         InRange(r.iRandom1, 300, 600);
         EXPECT_EQ(r.iTemp1, r.iRandom1 * 7);
         // The answer is the drawn student count itself, not the book total shown in the text.
         return Str(r.iRandom1) + " students";
     }},
    {62,
     [](const Record& r) {
         // Prices run from 20 to 99 cents against $10.00, which is 1000 cents.
         InRange(r.iRandom1, 20, 99);
         // Integer division drops the fraction: 1000 / 21 is 47, not 47.6, and 1000 / 99 is 10,
         // the count the scripted case finds among zero and negative captions.
         return Str(Held(r.iTemp2, 1000 / r.iRandom1));
     }},
    {63,
     [](const Record& r) {
         // Mats run from 2 to 5; the 3 students in the text never enter the answer.
         InRange(r.iRandom1, 2, 5);
         // The answer is the mat count itself, with no unit. Other captions may repeat, as 15 does
         // twice in the scripted case for 5 mats.
         return Str(r.iRandom1);
     }},
    {64,
     [](const Record& r) {
         // A side is 2 to 15 inches, and the perimeter is four sides, so 2 gives 8 inches and 15
         // gives 60.
         InRange(r.iRandom1, 2, 15);
         return Str(Held(r.iTemp1, 4 * r.iRandom1)) + " inches";
     }},
    {65,
     [](const Record& r) {
         // The recipe never leaves the two sides equal: equal draws of 10 make the first side 11,
         // as the scripted case shows.
         EXPECT_NE(r.iRandom1, r.iRandom2);
         // The larger draw is the long side whatever the draw order; iTemp1 must hold it and
         // iTemp2 the short one.
         const std::int32_t longSide = std::max(r.iRandom1, r.iRandom2);
         const std::int32_t shortSide = std::min(r.iRandom1, r.iRandom2);
         EXPECT_EQ(r.iTemp1, longSide);
         EXPECT_EQ(r.iTemp2, shortSide);
         // The perimeter is twice the sum of the sides: 11 and 10 give 42 inches, and 24 and 6
         // give 60.
         return Str(Held(r.iTemp5, 2 * (longSide + shortSide))) + " inches";
     }},
    {66,
     [](const Record& r) {
         ExpectThreePeople(r);
         // Sticks run from 2 to 6 for each of three people. The fallback of 6, reached by four
         // draws of 1, gives a total of 18.
         InRange(r.iRandom1, 2, 6);
         return Str(Held(r.iTemp1, 3 * r.iRandom1));
     }},
    {67,
     [](const Record& r) {
         ExpectThreePeople(r);
         // Each of the three scores must lie between 70 and 100.
         for (std::int32_t score : {r.iRandom1, r.iRandom2, r.iRandom3})
             InRange(score, 70, 100);
         // Integer division truncates the average: 75, 85 and 90 sum to 250, and 250 / 3 gives 83,
         // not 83.33.
         return Str(Held(r.iTemp1, (r.iRandom1 + r.iRandom2 + r.iRandom3) / 3)) + " points";
     }},
    {68,
     [](const Record& r) {
         // Every lap time must lie between 30 and 60 seconds.
         for (std::int32_t lap : {r.iRandom1, r.iRandom2, r.iRandom3})
             InRange(lap, 30, 60);
         // The fourth draw picks the racer: 1 names the race car, and any other value names the
         // horse.
         const std::string racer = r.iRandom4 == 1 ? "The race car " : "The horse ";
         // rfind from position 0 matches only at the very start, so this checks that the text
         // opens with the racer, trailing space included.
         EXPECT_EQ(r.sProblemString.rfind(racer, 0), 0u);
         // 59, 60 and 60 sum to 179, and 179 / 3 truncates to 59.
         return Str(Held(r.iTemp5, (r.iRandom1 + r.iRandom2 + r.iRandom3) / 3)) + " seconds";
     }},
    {69,
     [](const Record& r) {
         // Only the fourth listed entry, iRandom3, is bounded here. A draw below 5 is shown and
         // used as 5, so the draws 1, 1, 4 and 1 list 1, 1, 25, 5 and 1.
         InRange(r.iRandom3, 5, 100);
         // The fixed third entry, 25, is excluded, so four values are averaged: 1 + 1 + 5 + 1 = 8
         // gives 2, and 7 + 8 + 10 + 10 = 35 gives 8 after truncation.
         return Str(Held(r.iTemp1, (r.iRandom1 + r.iRandom2 + r.iRandom3 + r.iRandom4) / 4));
     }},
    {70,
     [](const Record& r) {
         // Cartons run from 3 to 12 at a dozen eggs each: the fallback of 12 cartons gives 144
         // eggs, and the fewest cartons give 36.
         InRange(r.iRandom1, 3, 12);
         return Str(Held(r.iTemp1, 12 * r.iRandom1)) + " eggs";
     }},
    {71,
     [](const Record& r) {
         // Pen prices run from 50 to 125 cents; the top is reached only through the fallback,
         // after four draws below 50.
         InRange(r.iRandom1, 50, 125);
         // Two pens at 125 cents cost 250 cents, the $2.50 caption of the scripted case.
         return Price(2 * r.iRandom1);
     }},
    {72,
     [](const Record& r) {
         // Bills run from 1000 to 2500 cents.
         InRange(r.iRandom1, 1000, 2500);
         // The 20% discount is a fifth of the bill, truncated to whole cents before subtracting:
         // 1234 / 5 gives 246, so the pay is 988 cents, or $9.88.
         return Price(r.iRandom1 - r.iRandom1 / 5);
     }},
};

// Recipes that draw no name leave the last name and its gender alone.
const std::set<int> kNoName = {64, 65, 69, 70};

// Numbers 61 through 72 are run. The check lambda ignores the layout, since no correct caption in
// kAnswers depends on it.
TEST_F(Bank, EveryRecipeHoldsItsAnswerOnceAtThreeDifferentPositions) {
    bank_test::ExpectAnswersOverSeeds(
        r, 61, 72, 300,
        [](const Record& rec, int number, int) {
            // The answer is worked out, and its bound checks run, before the captions are checked
            // for it.
            const std::string answer = kAnswers.at(number)(rec);
            bank_test::ExpectStandsOnce(rec, answer);
            // The recipes in kNoName draw no name, so the last name index and the gender must
            // still hold the values the reset lambda below stores.
            if (kNoName.count(number) != 0) {
                EXPECT_EQ(mGLobals::iLastNameSelected, 33);
                EXPECT_EQ(mGLobals::sGender, "female");
            }
            return answer;
        },
        [] {
            // These are the same values the no-name check above expects; change one and the other
            // must change with it.
            mGLobals::iLastNameSelected = 33;
            mGLobals::sGender = "female";
        });
}

// ---- The border with the bank before ------------------------------------------

TEST_F(Bank, NumberOutsideItsRangeChangesNothing) {
    // Two draws, the name and a bill of 1234 cents, set up a known state for problem 72 in layout
    // 2.
    fw::testing::ScriptRnd({NameAt(kJoey), Num(1234, 2500)});
    r.mRunProblem(72, 2);
    // Exactly two draws consumed shows that this recipe used the whole script and asked for
    // nothing more.
    EXPECT_EQ(fw::testing::RndConsumed(), 2u);
    // In layout 2, the answer for a 1234-cent bill, $9.88, stands at position 4.
    EXPECT_EQ(r.iCorrectAnswerIs, 4);
    EXPECT_EQ(mGLobals::iLastNameSelected, kJoey);
    // The bill kept here is compared after each out-of-range call, as one more field that must
    // stay untouched.
    const std::int32_t bill = r.iRandom1;
    // 60 sits just below 61 and 91 just above 90; 0 is tried as well.
    for (std::int32_t number : {60, 91, 0}) {
        SCOPED_TRACE(number);
        bank_test::ExpectChangesNothing(r, [&] { r.RunBank(number); });
        EXPECT_EQ(r.iRandom1, bill);
    }
}

TEST_F(Bank, SixtyOneIsTheFirstNumberThisBankPoses) {
    // This fragment of the 61 text appears whichever school is drawn, because the school's name
    // follows it.
    const std::string story = " text books currently on loan to students at ";
    // These are the same three draws as the first scripted case for 61: Joey, 300 students and the
    // first school.
    fw::testing::ScriptRnd({NameAt(kJoey), Num(300, 600), Num(1, 3)});
    r.mRunProblem(61, 1);
    // Three draws consumed shows that 61 in layout 1 draws a name, a count and a school, and
    // nothing more.
    EXPECT_EQ(fw::testing::RndConsumed(), 3u);
    EXPECT_NE(r.sProblemString.find(story), std::string::npos);
    // 60 goes to the bank before this one, whatever that bank holds.
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        fw::testing::SeedRnd(seed);
        // Clearing first matters: if 60 left the text unwritten, the 61 text from above would
        // remain and the check would fail.
        r.sProblemString.clear();
        r.mRunProblem(60, 1);
        EXPECT_EQ(r.sProblemString.find(story), std::string::npos) << "seed " << seed;
    }
}

}  // namespace

// The bank of problems 1 to 30: each recipe with scripted random values (exact
// text, captions, correct position, guidance word and values drawn), and every
// recipe in every layout over many seeds.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/problem_record.h"
#include "core/round_state.h"
#include "framework/testing.h"
#include "framework/text.h"
#include "tests/problems/bank_test_support.h"

namespace {

using bank_test::Cents;
using bank_test::Held;
using bank_test::ItemAt;
using bank_test::kCindy;
using bank_test::kJoey;
using bank_test::kMichael;
using bank_test::NameAt;
using bank_test::Num;
using bank_test::Price;
using Case = bank_test::ScriptedCase;

// The record, with the bank of problems 1 to 30 reachable.
using Record = bank_test::BankRecord<&bank_test::RecordView::mSPpt2>;

using Bank = bank_test::BankTest<Record>;

// ---- Scripted questions -------------------------------------------------------

const std::vector<Case> kCases = {
    // Shopping.
    {1,
     1,
     {NameAt(kJoey), ItemAt(4), Cents(40, 45)},
     "Joey had $26.00.  Yesterday he bought a pencil for $0.40.  How much did he have left?",
     "$25.60|$27.60|$26.19|$27.40|$26.10|$25.70|$25.50|$25.36|$25.10|$24.19",
     1,
     "subtract"},
    // An item without a price costs $0.00.
    {20,
     3,
     {NameAt(kCindy), ItemAt(62), 0.5},
     "Cindy had $32.00.  Yesterday she bought a DVD for $0.00.  How much did she have left?",
     "$27.80|$28.00|$29.00|$27.80|$26.50|$32.00|$25.90|$25.76|$25.50|$30.00",
     6,
     "subtract"},
    // The dearer item second; T - 50 is 0 and is replaced by a drawn amount.
    {5,
     1,
     {NameAt(kMichael), ItemAt(21), Cents(40, 55), ItemAt(8), Cents(90, 125), Num(3100, 5000)},
     "Michael bought an apple for $0.40, and a ruler for $0.90.  What is the difference in "
     "price between the two items?",
     "$31.00|$0.10|$0.20|$0.40|$0.50|$0.60|$0.70|$0.80|$0.90|$1.00",
     5,
     "subtract"},
    // An item without a price is drawn again; equal prices give T = 0, and each
    // wrong amount below 1 cent becomes a drawn $30.00 to $50.00 (one redrawn).
    {5,
     3,
     {NameAt(kMichael), ItemAt(62), 0.5, ItemAt(4), Cents(40, 45), ItemAt(4), Cents(40, 45),
      Num(3000, 5000), Num(1, 5000), Num(5000, 5000), Num(4000, 5000), Num(3500, 5000)},
     "Michael bought a pencil for $0.40, and a pencil for $0.40.  What is the difference in "
     "price between the two items?",
     "$30.00|$50.00|$40.00|$35.00|$0.05|$0.06|$0.00|$0.10|$0.11|$0.12",
     7,
     "subtract"},
    {9,
     2,
     {NameAt(kJoey), ItemAt(39), Cents(500, 900)},
     "Joey bought a watch for $5.00.  Before buying this item he had $9.15.  How much does Joey "
     "have now?",
     "$1.22|$1.25|$4.10|$4.15|$5.00|$7.05|$1.00|$2.00|$2.02|$3.33",
     4,
     "subtract"},
    // A price below its minimum six times: the fifth redraw is drawn and then
    // becomes the minimum.
    {9,
     3,
     {NameAt(kCindy), ItemAt(22), Cents(4, 45), Cents(0, 45), Cents(34, 45), Cents(10, 45),
      Cents(20, 45), Cents(30, 45)},
     "Cindy bought an extra milk for $0.35.  Before buying this item she had $4.50.  How much "
     "does Cindy have now?",
     "$4.00|$4.01|$4.02|$4.05|$4.10|$4.15|$4.25|$4.50|$4.75|$4.99",
     6,
     "subtract"},

    // Totals.
    {4,
     1,
     {NameAt(kCindy), Num(9, 250), Num(1, 250), Num(10, 250), Num(1, 250)},
     "Cindy has 10 blue marbles.  She bought a bag that contained 1 more blue marbles.  How many "
     "blue marbles does Cindy have?",
     "-9|-4|1|6|11|16|21|26|31|36",
     5,
     "add"},
    {6,
     2,
     {NameAt(kJoey), Num(9, 59), Num(10, 59), Num(59, 59), Num(20, 59), Num(30, 59)},
     "Joey studies for 10 minutes on Monday, 59 minutes on Tuesday, 20 minutes on Wednesday, and "
     "30 minutes on Thursday.  How many minutes did Joey study total?",
     "109|114|118|119|120|124|129|134|139|144",
     4,
     "addition"},
    {7,
     3,
     {NameAt(kJoey), Num(49, 100), Num(50, 100), Num(29, 80), Num(30, 80), Num(1, 10)},
     "Last summer Joey collected 50 grasshoppers, 30 lady bugs, and 1 spiders. How many bugs "
     "did he collect?",
     "93 bugs|91 bugs|86 bugs|82 bugs|76 bugs|77 bugs|78 bugs|79 bugs|80 bugs|81 bugs",
     10,
     "addition"},
    {8,
     3,
     {NameAt(kJoey), NameAt(kCindy), Num(1, 30), Num(3, 30)},
     "Joey has 2 beans.  Cindy has 3 beans.  How many beans would they have if they put their "
     "beans together?",
     "25 beans|-5 beans|13 beans|-2 beans|12 beans|-1 beans|11 beans|0 beans|5 beans|10 beans",
     9,
     "addition"},
    // The counts come first; a girl's name is drawn again.
    {10,
     2,
     {Num(1, 10), Num(1, 25), Num(1, 15), Num(1, 20), NameAt(kCindy), NameAt(kMichael)},
     "Last week Michael counted birds on the playground.  On Monday he saw 1.  On Tuesday he saw "
     "1.  On Wednesday he saw 1.  On Thursday he saw 1.  How many birds did Michael see on the "
     "playground last week?",
     "-1 birds|4 birds|9 birds|5 birds|6 birds|7 birds|8 birds|14 birds|13 birds|13 birds",
     2,
     "addition"},
    {19,
     1,
     {NameAt(kJoey), NameAt(kCindy), Num(1, 10), Num(1, 10)},
     "Joey has 1 gold fish.  Cindy has 1 guppies.  How many fish do they have combined?",
     "0 fish|1 fish|2 fish|3 fish|4 fish|5 fish|6 fish|7 fish|12 fish|17 fish",
     3,
     "add"},
    {21,
     1,
     {NameAt(kJoey), Num(3, 10), Num(5, 10)},
     "Joey needed to measure a rectangle.  The sides were: 3 inches, 3 inches, 5 inches, and 5 "
     "inches.  What is the perimeter of the rectangle?",
     "18 inches|19 inches|20 inches|21 inches|11 inches|12 inches|13 inches|14 inches|15 "
     "inches|16 inches",
     10,
     "add"},
    {24,
     2,
     {NameAt(kCindy), Num(1, 50), Num(50, 50)},
     "Cindy counted 2 rocks before lunch.  She counted 50 more rocks after lunch.  How many rocks "
     "did she count total?",
     "51|52|53|54|55|56|57|62|67|72",
     2,
     "add"},
    {27,
     3,
     {NameAt(kJoey), Num(1, 40), Num(1, 25), Num(1, 30)},
     "Joey counted cars in local store parking lots.  He counted 1 at the grocery.  He counted 1 "
     "at the video store.  He counted 1 at the auto shop.  How many cars did Joey count?",
     "-47 cars|53 cars|3 cars|4 cars|8 cars|13 cars|-7 cars|-2 cars|1 cars|2 cars",
     3,
     "add"},
    {30,
     2,
     {NameAt(kJoey), Num(1, 2), Num(2, 2), Num(1, 2)},
     "Joey jogged 30 minutes on Monday, 25 minutes on Thursday, and 35 minutes on Friday.  How "
     "many minutes did Joey jog total?",
     "65|70|75|80|85|90|95|100|110|115",
     6,
     "add"},

    // Take-away.
    {3,
     1,
     {NameAt(kJoey), NameAt(kCindy), Num(4, 10), Num(3, 10), Num(5, 10)},
     "Joey had 5 cards. He gave Cindy two of them.  How many cards does Joey have now?",
     "8|10|4|1|-2|3|6|0|9|-3",
     6,
     "subtract"},
    {3,
     3,
     {NameAt(kCindy), NameAt(kJoey), Num(10, 10)},
     "Cindy had 10 cards. She gave Joey two of them.  How many cards does Cindy have now?",
     "13|12|4|11|5|10|6|9|7|8",
     10,
     "subtract"},
    // A boy's name drawn again; more given away than held is drawn again; T = 0.
    {11,
     2,
     {NameAt(kJoey), NameAt(kCindy), Num(1, 10), Num(2, 10), Num(2, 10), Num(9, 10), Num(10, 10),
      Num(4, 10)},
     "Cindy had 2 pencils.  She then received 2 more.  Deciding she had too many pencils she "
     "gave 4 to friends.  How many pencils did she have left?",
     "1 pencil|2 pencils|3 pencils|0 pencils|5 pencils|10 pencils|14 pencils|16 pencils|20 "
     "pencils|25 pencils",
     4,
     "add and subtract"},
    {22,
     3,
     {NameAt(kJoey), Num(1, 300)},
     "Joey estimated that the tree had one thousand leaves.  If 1 leaves fell off how many "
     "leaves would there be left on the tree?",
     "995 leaves|996 leaves|998 leaves|999 leaves|1000 leaves|1002 leaves|1003 leaves|1009 "
     "leaves|991 leaves|1021 leaves",
     4,
     "subtract"},
    {23,
     2,
     {NameAt(kJoey), Num(49, 100)},
     "There are 99 empty seats in the theatre.  If 20 seats are taken how many empty seats will "
     "remain.",
     "79|74|84|69|89|80|78|77|81|83",
     1,
     "subtract"},
    {25,
     1,
     {NameAt(kJoey), Num(1, 20)},
     "The big race is 6 days from today.  In three days how many days will there be until the "
     "big race?",
     "-3|-2|-1|0|1|2|3|4|5|6",
     7,
     "subtraction"},

    // Number lists.
    {15,
     3,
     {NameAt(kJoey), Num(1, 500), Num(1, 500), Num(1, 500)},
     "What is the total of the first two numbers in the following list:\r1\r1\r1\r",
     "-90|-48|-28|-24|2|17|24|33|37|46",
     5,
     "addition"},
    {16,
     2,
     {NameAt(kJoey), Num(120, 500), Num(120, 500), Num(5, 500)},
     "Total the first and third numbers in the following list:\r120\r120\r5\r",
     "35|125|190|213|130|128|203|129|103|114",
     2,
     "addition"},
    {17,
     1,
     {NameAt(kJoey), Num(1, 500), Num(500, 500), Num(12, 250)},
     "After subtracting the third number in the following list from the first number what is "
     "the result?\r312\r500\r12\r",
     "285|295|300|305|310|315|320|302|303|304",
     3,
     "subtraction"},
    {17,
     3,
     {NameAt(kJoey), Num(250, 500), Num(7, 500), Num(250, 250)},
     "After subtracting the third number in the following list from the first number what is "
     "the result?\r250\r7\r250\r",
     "-25|-10|-8|-6|-4|-2|0|2|4|6",
     7,
     "subtraction"},
    {18,
     1,
     {NameAt(kJoey), Num(10, 100), Num(20, 333), Num(333, 333)},
     "What is the result of subtracting the first number in the following list from the total "
     "of the second and third numbers?\r25\r75\r333\r",
     "378|383|388|382|381|384|385|393|373|416",
     2,
     "add then subtract"},

    // Trick and fixed answers.
    // "a watch" stands at two indexes: neither may follow the other.
    {2,
     1,
     {NameAt(kJoey), ItemAt(39), ItemAt(54), ItemAt(39), ItemAt(1), ItemAt(54), ItemAt(1),
      ItemAt(2)},
     "Joey received a watch, a candy bar, and breath mints.  How many different items did Joey "
     "receive?",
     "0 items|1 item|2 items|3 items|4 items|5 items|6 items|7 items|8 items|9 items",
     4,
     "addition"},
    {12,
     1,
     {NameAt(kJoey), Num(1, 6), Num(1, 5), Num(4, 5)},
     "Joey had 2 blue markers, 2 red markers, and 4 yellow markers.  How many blue markers did "
     "Joey have total?",
     "2|1|0|-1|4|8|3|4|5|6",
     1,
     "zero plus any number equals the number"},
    {13,
     2,
     {NameAt(kJoey), Num(1, 10), Num(1, 10)},
     "The carpenter has 4 boards that are 6 feet long and 8 boards that are 8 feet long.  How "
     "many boards does the carpenter have?",
     "17 boards|14 boards|13 boards|16 boards|15 boards|12 boards|18 boards|19 boards|20 "
     "boards|21 boards",
     6,
     "length of boards does not affect number of boards"},
    {14,
     3,
     {NameAt(kJoey), Num(5, 10)},
     "Five boys ate 5 hamburgers at 11 o'clock on fourth street.  How many nickels do you need "
     "to have a dozen?",
     "1|6|5|5|4|10|15|22|26|12",
     10,
     "dozen always equals 12"},
    {26,
     2,
     {NameAt(kCindy), ItemAt(0), ItemAt(0), ItemAt(16), ItemAt(0)},
     "Cindy has a pack of gum, a pack of gum, and a calculator in a bag.  She left a pack of gum "
     "at home.  How many items does Cindy have in the bag?",
     "5|0|1|2|3|4|6|8|9|10",
     5,
     "addition"},
    {28,
     3,
     {NameAt(kJoey), Num(1, 10), Num(1, 10), Num(1, 10)},
     "If Joey has 2 puppets, 2 bows, and 2 buttons in a box.  How many different items does he "
     "have in the box?",
     "8|2|40|5|7|6|6|5|3|4",
     9,
     "add"},
    {29,
     2,
     {NameAt(kJoey)},
     "Joey jogged 1 mile on Monday, a half mile on Tuesday, and 1 mile on Thursday.  How far did "
     "Joey jog total?",
     "one mile|two and a half miles|three miles|one quarter mile|one half mile|two miles|three "
     "miles|six miles|one tenth of a mile|eight miles",
     2,
     "add"},
};

// Joins the bank fixture, which supplies the record r, with a Case parameter, so the single test
// body below runs once for each scripted entry.
class ScriptedQuestion : public Bank, public ::testing::WithParamInterface<Case> {};

// Each run passes its Case to ExpectPoses along with the fixture's record. A case carries the
// recipe number, the layout, the scripted draws in the order they are consumed, the expected text,
// the ten captions, the correct position and the guidance word.
TEST_P(ScriptedQuestion, PosesTheProblemItsDrawsGive) {
    bank_test::ExpectPoses(r, GetParam());
}

// Makes one test per entry of kCases, named by CaseName. Every recipe from 1 to 30 has at least
// one entry, and recipes 3, 5, 9 and 17 each have two, under different layouts or draws.
INSTANTIATE_TEST_SUITE_P(Bank, ScriptedQuestion, ::testing::ValuesIn(kCases), bank_test::CaseName);

// ---- Every recipe over many seeds ---------------------------------------------

using fw::Str;

// The correct caption of each recipe, worked out from the values it drew, and
// the bounds its draws keep.
using Answer = std::function<std::string(const Record&, int layout)>;
// Maps each recipe number from 1 to 30, each exactly once, to a checker that takes the finished
// record and its layout. The checker asserts the bounds that recipe's draws must keep and returns
// the caption that must be marked correct. Most checkers pass the record's stored result, together
// with the value recomputed here from its iRandom or price fields, to Held.
const std::map<int, Answer> kAnswers = {
    {1, [](const Record& r, int) { return Price(Held(r.iTemp1, 2600 - r.iPrice)); }},
    {2,
     [](const Record& r, int layout) {
         // The three items must differ pairwise. In the scripted case a second "a watch" is
         // redrawn, giving a watch, a candy bar and breath mints.
         EXPECT_NE(r.sItem1, r.sItem2);
         EXPECT_NE(r.sItem1, r.sItem3);
         EXPECT_NE(r.sItem2, r.sItem3);
         // Only layout 2 spells the count out; every other layout expects the digit, as the layout
         // 1 case shows with "3 items" at position 4.
         return std::string(layout == 2 ? "three items" : "3 items");
     }},
    {3,
     [](const Record& r, int) {
         // At least five cards must be held before two are given away, so the answer is never
         // below 3.
         EXPECT_GE(r.iRandom1, 5);
         // Cards held minus the two given away: 5 gives 3 and 10 gives 8, the captions at
         // positions 6 and 10 of the two scripted cases.
         return Str(Held(r.iTemp1, r.iRandom1 - 2));
     }},
    {4,
     [](const Record& r, int) {
         // The starting count of marbles must be at least 10.
         EXPECT_GE(r.iRandom1, 10);
         // The total is recomputed from the starting count plus the bag: 10 + 1 = 11, shown at
         // position 5, with the stored total read from iTemp2 rather than iTemp1.
         return Str(Held(r.iTemp2, r.iRandom1 + r.iRandom2));
     }},
    {5,
     [](const Record& r, int) {
         // Both prices must be positive. In the layout 3 case an item priced $0.00 is drawn again
         // before any price is used.
         EXPECT_GT(r.iTemp1, 0);
         EXPECT_GT(r.iTemp2, 0);
         // The difference is taken without sign, so either order of the two prices works. $0.40
         // and $0.90 give 50 cents, shown as "$0.50", and two $0.40 prices give "$0.00".
         return Price(Held(r.iTemp3, std::abs(r.iTemp1 - r.iTemp2)));
     }},
    {6,
     [](const Record& r, int) {
         // Each of the four days must have at least 10 minutes of study.
         for (std::int32_t day : {r.iRandom1, r.iRandom2, r.iRandom3, r.iRandom4})
             EXPECT_GE(day, 10);
         // Minutes summed over the four days: 10 + 59 + 20 + 30 = 119, shown at position 4.
         return Str(Held(r.iTemp1, r.iRandom1 + r.iRandom2 + r.iRandom3 + r.iRandom4));
     }},
    {7,
     [](const Record& r, int) {
         // At least 50 grasshoppers and at least 30 lady bugs are required; the spiders have no
         // lower bound here.
         EXPECT_GE(r.iRandom1, 50);
         EXPECT_GE(r.iRandom2, 30);
         // The sum is stored in iTemp5: 50 + 30 + 1 = 81, shown as "81 bugs" at position 10.
         return Str(Held(r.iTemp5, r.iRandom1 + r.iRandom2 + r.iRandom3)) + " bugs";
     }},
    {8,
     [](const Record& r, int) {
         // Each child must hold at least two beans.
         EXPECT_GE(r.iRandom1, 2);
         EXPECT_GE(r.iRandom2, 2);
         // Two beans and three beans give "5 beans", shown at position 9.
         return Str(Held(r.iTemp1, r.iRandom1 + r.iRandom2)) + " beans";
     }},
    {9,
     [](const Record& r, int) {
         // The stored starting amount must be the price plus 415 cents, so the answer is $4.15
         // whatever the price. $5.00 gives $9.15, and $0.35 gives $4.50.
         EXPECT_EQ(r.iTemp2, r.iPrice + 415);
         return std::string("$4.15");
     }},
    {10,
     [](const Record& r, int) {
         // Recipe 10 must end with a boy's name; in the scripted case Cindy is drawn first and
         // replaced by Michael.
         EXPECT_EQ(mGLobals::sGender, "male");
         // Four daily counts of 1 give "4 birds", shown at position 2.
         return Str(Held(r.iTemp1, r.iRandom1 + r.iRandom2 + r.iRandom3 + r.iRandom4)) + " birds";
     }},
    {11,
     [](const Record& r, int) {
         // Recipe 11 must end with a girl's name; the scripted case draws Joey and then Cindy.
         EXPECT_EQ(mGLobals::sGender, "female");
         // Held plus received minus given away, checked against the value stored in iTemp5.
         const std::int32_t left = Held(r.iTemp5, r.iRandom1 + r.iRandom2 - r.iRandom3);
         // No more pencils may be given away than are held; the scripted case redraws 9 and 10
         // before accepting 4.
         EXPECT_GE(left, 0);
         // Only a count of exactly one takes the singular. The scripted 2 + 2 - 4 = 0 gives "0
         // pencils" at position 4.
         return Str(left) + (left == 1 ? " pencil" : " pencils");
     }},
    {12, [](const Record& r, int) { return Str(r.iRandom1); }},
    {13,
     [](const Record& r, int) { return Str(Held(r.iTemp1, r.iRandom1 + r.iRandom2)) + " boards"; }},
    {14, [](const Record&, int) { return std::string("12"); }},
    {15, [](const Record& r, int) { return Str(Held(r.iTemp1, r.iRandom1 + r.iRandom2)); }},
    {16, [](const Record& r, int) { return Str(Held(r.iTemp1, r.iRandom1 + r.iRandom3)); }},
    {17,
     [](const Record& r, int) {
         // The first number in the list must be at least 250, which the layout 3 case meets
         // exactly.
         EXPECT_GE(r.iRandom1, 250);
         // First minus third: 312 - 12 = 300 at position 3, and 250 - 250 = 0 at position 7.
         return Str(Held(r.iTemp1, r.iRandom1 - r.iRandom3));
     }},
    {18,
     [](const Record& r, int) {
         // The first number must be at least 25, and the second must be no smaller than the first.
         EXPECT_GE(r.iRandom1, 25);
         EXPECT_GE(r.iRandom2, r.iRandom1);
         // Second plus third minus first: 75 + 333 - 25 = 383, shown at position 2.
         return Str(Held(r.iTemp1, r.iRandom2 + r.iRandom3 - r.iRandom1));
     }},
    {19,
     [](const Record& r, int) { return Str(Held(r.iTemp1, r.iRandom1 + r.iRandom2)) + " fish"; }},
    {20, [](const Record& r, int) { return Price(Held(r.iTemp1, 3200 - r.iPrice)); }},
    {21, [](const Record& r,
            int) { return Str(Held(r.iTemp1, 2 * (r.iRandom1 + r.iRandom2))) + " inches"; }},
    {22, [](const Record& r, int) { return Str(Held(r.iTemp2, 1000 - r.iRandom2)) + " leaves"; }},
    {23,
     [](const Record& r, int) {
         // At least 50 empty seats must be drawn, which is more than the 20 taken.
         EXPECT_GE(r.iRandom1, 50);
         // Empty seats minus the 20 taken: 99 - 20 = 79, shown at position 1.
         return Str(Held(r.iTemp3, r.iRandom1 - 20));
     }},
    {24, [](const Record& r, int) { return Str(Held(r.iTemp1, r.iRandom1 + r.iRandom2)); }},
    {25,
     [](const Record& r, int) {
         // The race must be at least five days away.
         EXPECT_GE(r.iRandom1, 5);
         // Days left after three have passed: 6 - 3 = 3, shown at position 7.
         return Str(Held(r.iTemp1, r.iRandom1 - 3));
     }},
    {26, [](const Record&, int) { return std::string("3"); }},
    {27, [](const Record& r,
            int) { return Str(Held(r.iTemp1, r.iRandom1 + r.iRandom2 + r.iRandom3)) + " cars"; }},
    {28, [](const Record&, int) { return std::string("3"); }},
    {29,
     [](const Record&, int layout) {
         // Layout 1 expects the figure "2.5 miles", while the other layouts expect the words, as
         // the layout 2 case shows at position 2.
         return std::string(layout == 1 ? "2.5 miles" : "two and a half miles");
     }},
    {30, [](const Record&, int) { return std::string("90"); }},
};

// Checks every recipe from 1 to 30 in every layout through ExpectAnswersOverSeeds, which receives
// the record, the range 1 to 30, the value 200 and a checker for each finished question.
TEST_F(Bank, EveryRecipeHoldsItsAnswerAtThreeDifferentPositions) {
    bank_test::ExpectAnswersOverSeeds(r, 1, 30, 200, [](const Record& rec, int number, int layout) {
        // Positions 1 to 10 must each hold a non-empty caption; index 0 of sAnswerStrings is not
        // checked.
        for (std::size_t position = 1; position <= 10; ++position)
            EXPECT_NE(rec.sAnswerStrings[position], "") << "position " << position;
        // at() throws for a number with no entry, so any number outside 1 to 30 reaching here is
        // reported as a failure rather than passing unchecked.
        return kAnswers.at(number)(rec, layout);
    });
}

// Numbers outside 1 to 30 must leave the record as the last valid problem left it.
TEST_F(Bank, NumberOutsideItsRangeChangesNothing) {
    // A fixed seed makes the reference run repeatable.
    fw::testing::SeedRnd(5);
    // Recipe 4 in layout 2 sets a name and a total in iTemp2 that serve as the baseline.
    r.mRunProblem(4, 2);
    const std::string name = r.sName1;
    const std::int32_t sum = r.iTemp2;
    // Covers zero, a negative number, the first number past 30, and one well beyond it.
    for (std::int32_t number : {0, 31, 91, -1}) {
        SCOPED_TRACE(number);
        // Each out-of-range RunBank call is wrapped in ExpectChangesNothing.
        bank_test::ExpectChangesNothing(r, [&] { r.RunBank(number); });
        // The name and total from recipe 4 must survive every out-of-range call.
        EXPECT_EQ(r.sName1, name);
        EXPECT_EQ(r.iTemp2, sum);
    }
}

}  // namespace

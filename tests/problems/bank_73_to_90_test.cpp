// Problems 73 to 90 of the bank of problems 61 to 90: each recipe with scripted
// random values (exact text, captions, correct position, guidance word, values
// drawn and the last name left behind), every recipe in every layout over many
// seeds, and the numbers at which the bank hands over to the placeholders and to
// the bank of problems 91 to 100.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/problem_record.h"
#include "core/round_state.h"
#include "framework/testing.h"
#include "framework/text.h"
#include "tests/problems/bank_test_support.h"

namespace {

using bank_test::Captions;
using bank_test::Held;
using bank_test::kCindy;
using bank_test::kJoey;
using bank_test::kMichael;
using bank_test::kNoName;
using bank_test::NameAt;
using bank_test::Num;
using bank_test::Price;
using bank_test::Pronoun;
using Case = bank_test::ScriptedNameCase;
using fw::Str;

// The record, with this bank and the one after it reachable.
class Record : public bank_test::RecordView {
  public:
    // Run one bank itself for a number, without the cycle's clearing.
    void RunBank61To90(std::int32_t number) {
        iProbNumber = number;
        mSPpt4();
    }
    void RunBank91To100(std::int32_t number) {
        iProbNumber = number;
        mSPpt5();
    }
};

constexpr int kSally = 11;  // female

// Ten expected captions: each number followed by the unit, joined by "|".
std::string Numbers(std::initializer_list<int> numbers, const std::string& unit = "") {
    std::string joined;
    for (const int n : numbers) {
        if (!joined.empty()) joined += "|";
        joined += std::to_string(n) + unit;
    }
    return joined;
}

using Bank = bank_test::BankTest<Record>;

// ---- Scripted questions -------------------------------------------------------

const std::string kCr = fw::Chr(13);

const std::vector<Case> kCases = {
    // Rounding: 3.7 and 8.2 give 4 x 8; tenths of 4 keep the number, 5 raise it.
    {{73,
      1,
      {Num(3, 9), Num(7, 9), Num(8, 9), Num(2, 9)},
      "Round the following two numbers to the nearest whole number and multiply them: 3.7 , 8.2 .",
      Numbers({30, 31, 32, 33, 34, 35, 36, 37, 42, 27}),
      3,
      "round and multiply"},
     kNoName},
    {{73,
      2,
      {Num(3, 9), Num(4, 9), Num(9, 9), Num(5, 9)},
      "Round the following two numbers to the nearest whole number and multiply them: 3.4 , 9.5 .",
      Numbers({25, 28, 29, 30, 31, 32, 35, 37, 39, 40}),
      4,
      "round and multiply"},
     kNoName},
    {{73,
      3,
      {Num(1, 9), Num(1, 9), Num(1, 9), Num(4, 9)},
      "Round the following two numbers to the nearest whole number and multiply them: 1.1 , 1.4 .",
      Numbers({-4, -3, -2, -1, 0, 1, 2, 3, 6, 11}),
      6,
      "round and multiply"},
     kNoName},

    // Doubling: a drawn 1 becomes 6 snails; a pick of 2 means four weeks.
    {{74,
      1,
      {NameAt(kJoey), Num(1, 5), Num(2, 2)},
      "There are 6 snails in the fish tank.  The number of snails doubles each week.  How many "
      "snails will there be at the end of 4 weeks?",
      Numbers({78, 81, 86, 95, 96, 101, 106, 111, 114, 117}, " snails"),
      5,
      "multi-part multiplication problem"},
     kJoey},
    {{74,
      2,
      {NameAt(kJoey), Num(5, 5), Num(1, 2)},
      "There are 5 snails in the fish tank.  The number of snails doubles each week.  How many "
      "snails will there be at the end of 3 weeks?",
      Numbers({39, 43, 41, 55, 50, 45, 40, 35, 30, 25}, " snails"),
      7,
      "multi-part multiplication problem"},
     kJoey},
    {{74,
      3,
      {NameAt(kCindy), Num(2, 5), Num(1, 2)},
      "There are 2 snails in the fish tank.  The number of snails doubles each week.  How many "
      "snails will there be at the end of 3 weeks?",
      Numbers({19, 24, 8, 31, 1, 41, 26, -9, 6, 16}, " snails"),
      10,
      "multi-part multiplication problem"},
     kCindy},

    // Envelopes: three blanks after the first sentence; the fallbacks 10 and 50.
    {{75,
      2,
      {NameAt(kJoey), Num(5, 9), Num(10, 49)},
      "Joey was assigned the task of sorting tickets for the school fair.   He was to divide 50 "
      "tickets evenly into 5 envelopes.  How many tickets did Joey put into each envelope?",
      Numbers({25, 6, 7, 9, 11, 13, 15, 20, 10, 0}, " tickets"),
      9,
      "divide"},
     kJoey},
    {{75,
      3,
      {NameAt(kCindy), Num(1, 9), Num(9, 49)},
      "Cindy was assigned the task of sorting tickets for the school fair.   She was to divide 500 "
      "tickets evenly into 10 envelopes.  How many tickets did Cindy put into each envelope?",
      Numbers({62, 60, 38, 40, 45, 46, 47, 48, 49, 50}, " tickets"),
      10,
      "divide"},
     kCindy},

    // The number list shows the first, the third and the second number drawn.
    {{76,
      1,
      {Num(4, 10), Num(3, 10), Num(250, 500)},
      "For the following list of 3 numbers multiply the first number by the third and then add "
      "the second." +
          kCr + "4" + kCr + "250" + kCr + "3" + kCr,
      Numbers({262, 263, 264, 265, 267, 272, 257, 256, 255, 252}),
      1,
      "multiply then add"},
     kNoName},
    {{76,
      2,
      {Num(1, 10), Num(1, 10), Num(1, 500)},
      "For the following list of 3 numbers multiply the first number by the third and then add "
      "the second." +
          kCr + "1" + kCr + "1" + kCr + "1" + kCr,
      Numbers({-8, 2, 12, 3, 5, 7, 1, -1, -3, -5}),
      2,
      "multiply then add"},
     kNoName},

    // Quarts: the question ends in a full stop; a drawn 1 becomes 10 gallons.
    {{77,
      1,
      {Num(2, 9)},
      "There are four quarts in a gallon.  How many quarts are there in 2 gallons.",
      Numbers({3, 6, 8, 11, 13, 15, 18, -2, 1, 14}, " quarts"),
      3,
      "multiply"},
     kNoName},
    {{77,
      3,
      {Num(1, 9)},
      "There are four quarts in a gallon.  How many quarts are there in 10 gallons.",
      Numbers({42, 38, 51, 50, 47, 45, 41, 40, 39, 35}, " quarts"),
      8,
      "multiply"},
     kNoName},

    // Three people: a third name equal to the first and then to the second is
    // drawn again until it differs from both. " paper clips " doubles blanks.
    {{78,
      2,
      {NameAt(kJoey), NameAt(kCindy), NameAt(kJoey), NameAt(kCindy), NameAt(kMichael), Num(1, 10),
       Num(1, 10), Num(1, 10), Num(1, 3)},
      "Joey has 3 paper clips .  Cindy has 3 paper clips .  Michael has 3 paper clips .  How many "
      "paper clips  would each person have if they were combined and then divided equally?",
      Numbers({9, 0, 2, 6, 4, -12, -7, 3, 13, 18}),
      8,
      "add then divide"},
     kMichael},
    {{78,
      1,
      {NameAt(kJoey), NameAt(kCindy), NameAt(kMichael), Num(10, 10), Num(10, 10), Num(10, 10),
       Num(2, 3)},
      "Joey has 30 collectors cards.  Cindy has 30 collectors cards.  Michael has 30 collectors "
      "cards.  How many collectors cards would each person have if they were combined and then "
      "divided equally?",
      Numbers({28, 29, 30, 31, 32, 35, 40, 20, 25, 50}),
      3,
      "add then divide"},
     kMichael},
    {{78,
      3,
      {NameAt(kCindy), NameAt(kJoey), NameAt(kSally), Num(1, 10), Num(2, 10), Num(3, 10),
       Num(3, 3)},
      "Cindy has 3 colored pencils.  Joey has 6 colored pencils.  Sally has 9 colored pencils.  "
      "How many colored pencils would each person have if they were combined and then divided "
      "equally?",
      Numbers({1, -4, 16, 11, 10, 9, 8, 7, 6, 5}),
      9,
      "add then divide"},
     kSally},

    // Calls: both fallbacks (10 calls, 11 days); a third redraw that succeeds.
    {{79,
      1,
      {NameAt(kJoey), Num(9, 50), Num(9, 50), Num(9, 50), Num(9, 50), Num(9, 20), Num(9, 20),
       Num(9, 20), Num(9, 20), Num(1, 3)},
      "The school office receives 10 phone calls each day.  How many calls do they receive over "
      "a 11 day period?",
      Numbers({116, 100, 105, 108, 109, 110, 111, 112, 115, 120}, " calls"),
      6,
      "multiply"},
     kJoey},
    {{79,
      2,
      {NameAt(kJoey), Num(10, 50), Num(1, 20), Num(2, 20), Num(3, 20), Num(10, 20), Num(2, 3)},
      "The local library receives 10 phone calls each day.  How many calls do they receive over "
      "a 10 day period?",
      Numbers({98, 102, 104, 95, 97, 99, 100, 101, 103, 105}, " calls"),
      7,
      "multiply"},
     kJoey},
    {{79,
      3,
      {NameAt(kJoey), Num(5, 50), Num(50, 50), Num(20, 20), Num(3, 3)},
      "The snack shop receives 50 phone calls each day.  How many calls do they receive over a "
      "20 day period?",
      Numbers({999, 1001, 1002, 995, 1005, 980, 990, 1000, 1010, 1020}, " calls"),
      8,
      "multiply"},
     kJoey},

    // Pizza bill: the smallest and the largest share.
    {{80,
      1,
      {NameAt(kJoey), Num(1, 100)},
      "5 students ordered 2 pizzas at the one local pizza shop.  The total of the order was "
      "$10.05.  If the students were to split the bill evenly how much would each student pay?",
      "$1.51|$1.56|$1.76|$1.91|$1.96|$2.00|$2.01|$2.02|$2.06|$2.11",
      7,
      "divide"},
     kJoey},
    {{80,
      3,
      {NameAt(kJoey), Num(100, 100)},
      "5 students ordered 2 pizzas at the one local pizza shop.  The total of the order was "
      "$15.00.  If the students were to split the bill evenly how much would each student pay?",
      "$2.50|$2.75|$2.90|$3.00|$3.10|$3.25|$3.35|$3.45|$3.50|$4.00",
      4,
      "divide"},
     kJoey},

    // Taxis: no name; a drawn 1 becomes 10 taxis; the passengers-only caption
    // repeats another distractor for 5 and 10 taxis.
    {{81,
      1,
      {Num(2, 9)},
      "Each of the 2 taxis has three passengers.  How many people are in the taxis?",
      Numbers({-2, 3, 5, 7, 8, 9, 10, 12, 6, 15}, " people"),
      5,
      "don't forget the driver, multiply"},
     kNoName},
    {{81,
      2,
      {Num(1, 9)},
      "Each of the 10 taxis has three passengers.  How many people are in the taxis?",
      Numbers({90, 38, 30, 37, 43, 35, 45, 30, 40, 50}, " people"),
      9,
      "don't forget the driver, multiply"},
     kNoName},
    {{81,
      3,
      {Num(5, 9)},
      "Each of the 5 taxis has three passengers.  How many people are in the taxis?",
      Numbers({23, 15, 21, 19, 18, 30, 25, 10, 15, 20}, " people"),
      10,
      "don't forget the driver, multiply"},
     kNoName},

    // Savings: the pronoun follows the name.
    {{82,
      1,
      {NameAt(kJoey), Num(1, 500)},
      "Joey puts $5.01 into a savings account each month.  How much money will he have saved in "
      "1 year?",
      "$60.12|$60.07|$60.17|$60.06|$60.18|$60.02|$60.22|$59.87|$60.37|$59.62",
      1,
      "multiply"},
     kJoey},
    {{82,
      3,
      {NameAt(kCindy), Num(500, 500)},
      "Cindy puts $10.00 into a savings account each month.  How much money will she have saved "
      "in 1 year?",
      "$119.99|$119.90|$119.75|$119.50|$120.00|$120.10|$120.50|$121.00|$120.03|$120.04",
      5,
      "multiply"},
     kCindy},

    // Quarters: four draws below 5 give 7 quarters.
    {{83,
      2,
      {NameAt(kCindy), Num(1, 20), Num(2, 20), Num(3, 20), Num(4, 20)},
      "If Cindy were to exchange $1.75 in mixed currency for the same amount of money in quarters "
      "how many quarters would she receive?",
      Numbers({-3, -1, 1, 3, 5, 7, 8, 12, 13, 17}),
      6,
      "divide"},
     kCindy},
    {{83,
      1,
      {NameAt(kJoey), Num(20, 20)},
      "If Joey were to exchange $5.00 in mixed currency for the same amount of money in quarters "
      "how many quarters would he receive?",
      Numbers({15, 18, 20, 22, 25, 27, 28, 21, 19, 30}),
      3,
      "divide"},
     kJoey},

    // Tables: no name; four draws below 10 give 11 tables.
    {{84,
      2,
      {Num(9, 100), Num(9, 100), Num(9, 100), Num(9, 100)},
      "If each picnic table can seat 8 people how many tables will be needed for 88 people?",
      Numbers({18, 6, 12, -13, -5, 3, 11, 19, 27, 35}, " tables"),
      7,
      "divide"},
     kNoName},
    {{84,
      3,
      {Num(100, 100)},
      "If each picnic table can seat 8 people how many tables will be needed for 800 people?",
      Numbers({132, 103, 107, 99, 84, 101, 108, 116, 100, 85}, " tables"),
      9,
      "divide"},
     kNoName},

    // Room: four draws below 10 give a wall of 21 feet; the wall is a caption.
    {{85,
      1,
      {NameAt(kJoey), Num(9, 20), Num(9, 20), Num(9, 20), Num(9, 20)},
      "Joey needs to find the perimeter of the room in inches.  The room is square.  One wall is "
      "21 feet wide.  What is the distance around the room?",
      Numbers({1003, 1004, 1005, 21, 1008, 1009, 1010, 1011, 1020, 1014}, " inches"),
      5,
      "multi-part multiplication"},
     kJoey},
    {{85,
      3,
      {NameAt(kJoey), Num(10, 20)},
      "Joey needs to find the perimeter of the room in inches.  The room is square.  One wall is "
      "10 feet wide.  What is the distance around the room?",
      Numbers({10, 478, 479, 482, 481, 474, 486, 468, 480, 492}, " inches"),
      9,
      "multi-part multiplication"},
     kJoey},

    // Ice cubes: the answer is the melting time of one cube after the hour.
    {{86,
      1,
      {NameAt(kJoey), Num(3, 3), Num(12, 12)},
      "Joey found that it takes 7 minutes for an ice cube to melt at the current temperature.  If "
      "3 ice cubes were gotten out of the freezer at 12:00 what time will it be when the last ice "
      "cube has melted?",
      "12:07|12:08|12:09|12:21|12:54|12:55|12:56|12:57|12:58|12:30",
      1,
      "3 cubes make 1 group, multiply by 1"},
     kJoey},
    {{86,
      2,
      {NameAt(kJoey), Num(2, 3), Num(3, 12)},
      "Joey found that it takes 6 minutes for an ice cube to melt at the current temperature.  If "
      "3 ice cubes were gotten out of the freezer at 3:00 what time will it be when the last ice "
      "cube has melted?",
      "3:29|3:50|3:51|3:52|3:06|3:18|3:44|3:45|3:07|3:08",
      5,
      "3 cubes make 1 group, multiply by 1"},
     kJoey},
    {{86,
      3,
      {NameAt(kJoey), Num(1, 3), Num(1, 12)},
      "Joey found that it takes 5 minutes for an ice cube to melt at the current temperature.  If "
      "3 ice cubes were gotten out of the freezer at 1:00 what time will it be when the last ice "
      "cube has melted?",
      "1:06|1:07|1:15|1:31|1:40|1:41|1:55|1:56|1:05|1:59",
      9,
      "3 cubes make 1 group, multiply by 1"},
     kJoey},

    // Seconds: four draws below 2 give 6 hours.
    {{87,
      2,
      {NameAt(kJoey), Num(1, 5), Num(1, 5), Num(1, 5), Num(1, 5)},
      "There are 60 minutes in an hour.  Joey wants to know how many seconds are in 6 hours.  How "
      "many seconds are there in 6 hours?",
      Numbers({21660, 21540, 21555, 21570, 2160, 21594, 21600, 21606, 21630, 21645}, " seconds"),
      7,
      "multi-part multiplication"},
     kJoey},
    {{87,
      1,
      {NameAt(kJoey), Num(2, 5)},
      "There are 60 minutes in an hour.  Joey wants to know how many seconds are in 2 hours.  How "
      "many seconds are there in 2 hours?",
      Numbers({7161, 7140, 7200, 7230, 240, 7260, 7270, 7195, 7199, 7203}, " seconds"),
      3,
      "multi-part multiplication"},
     kJoey},
};

class ScriptedQuestion : public Bank, public ::testing::WithParamInterface<Case> {};

TEST_P(ScriptedQuestion, PosesTheProblemItsDrawsGive) {
    bank_test::ExpectPoses(r, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Bank, ScriptedQuestion, ::testing::ValuesIn(kCases), bank_test::CaseName);

// ---- Every recipe over many seeds ---------------------------------------------

// The lines of a problem text, split at its carriage returns.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::stringstream in(text);
    std::string line;
    while (std::getline(in, line, '\r'))
        lines.push_back(line);
    return lines;
}

// The correct caption of each recipe, worked out from what it drew or showed,
// and the bounds its draws keep.
using Answer = std::function<std::string(const Record&)>;
const std::map<int, Answer> kAnswers = {
    {73,
     [](const Record& r) {
         // The two numbers as the text shows them, rounded half up.
         double first = 0, second = 0;
         const auto colon = r.sProblemString.find(": ");
         EXPECT_EQ(std::sscanf(r.sProblemString.c_str() + colon + 2, "%lf , %lf", &first, &second),
                   2);
         return Str(
             Held(r.iTemp1, static_cast<std::int32_t>(std::lround(first) * std::lround(second))));
     }},
    {74,
     [](const Record& r) {
         bank_test::InRange(r.iRandom1, 2, 6);
         EXPECT_TRUE(r.iRandom2 == 3 || r.iRandom2 == 4);
         const std::int32_t weeks = r.iRandom2 == 4 ? 16 : 8;
         EXPECT_EQ(r.iTemp4, r.iRandom2 == 4 ? r.iRandom1 * 8 : 0);
         return Str(Held(r.iTemp3, r.iRandom1 * weeks)) + " snails";
     }},
    {75,
     [](const Record& r) {
         bank_test::InRange(r.iRandom1, 2, 10);
         bank_test::InRange(r.iRandom2, 10, 50);
         EXPECT_EQ(r.iTemp1, r.iRandom1 * r.iRandom2);
         EXPECT_EQ(r.sTemp1, Pronoun("He", "She"));
         return Str(r.iRandom2) + " tickets";
     }},
    {76,
     [](const Record& r) {
         // First times third plus second, as the list shows them.
         const auto lines = Lines(r.sProblemString);
         EXPECT_EQ(lines.size(), 4u);
         if (lines.size() != 4) return std::string();
         const std::int32_t T = std::stoi(lines[1]) * std::stoi(lines[3]) + std::stoi(lines[2]);
         return Str(Held(r.iTemp1, T));
     }},
    {77,
     [](const Record& r) {
         bank_test::InRange(r.iRandom1, 2, 10);
         return Str(Held(r.iTemp1, r.iRandom1 * 4)) + " quarts";
     }},
    {78,
     [](const Record& r) {
         bank_test::ExpectThreeDifferentNames(r);
         EXPECT_EQ(r.iTemp1 + r.iTemp2 + r.iTemp3, 3 * (r.iRandom1 + r.iRandom2 + r.iRandom3));
         return Str(Held(r.iTemp5, r.iRandom1 + r.iRandom2 + r.iRandom3));
     }},
    {79,
     [](const Record& r) {
         bank_test::InRange(r.iRandom1, 10, 50);
         bank_test::InRange(r.iRandom2, 10, 20);
         return Str(Held(r.iTemp1, r.iRandom1 * r.iRandom2)) + " calls";
     }},
    {80,
     [](const Record& r) {
         // The last caption's amount and text stay in the caption fields.
         EXPECT_EQ(r.sTemp3, r.sAnswerStrings[10]);
         EXPECT_EQ(Price(r.iTemp3), r.sTemp3);
         EXPECT_EQ(r.iTemp2, 5 * r.iTemp1);
         return Price(Held(r.iTemp1, r.iRandom1 + 200));
     }},
    {81,
     [](const Record& r) {
         bank_test::InRange(r.iRandom1, 2, 10);
         return Str(Held(r.iTemp1, r.iRandom1 * 4)) + " people";
     }},
    {82,
     [](const Record& r) {
         EXPECT_EQ(r.sTemp5, r.sAnswerStrings[10]);
         EXPECT_EQ(Price(r.iTemp5), r.sTemp5);
         EXPECT_EQ(r.sTemp2, Pronoun("he", "she"));
         return Price(12 * Held(r.iTemp1, 500 + r.iRandom1));
     }},
    {83,
     [](const Record& r) {
         bank_test::InRange(r.iRandom1, 5, 20);
         EXPECT_EQ(r.sTemp1, Price(r.iRandom1 * 25));
         EXPECT_EQ(r.sTemp2, Pronoun("he", "she"));
         return Str(r.iRandom1);
     }},
    {84,
     [](const Record& r) {
         bank_test::InRange(r.iRandom1, 10, 100);
         EXPECT_EQ(r.iTemp1, r.iRandom1 * 8);
         return Str(r.iRandom1) + " tables";
     }},
    {85,
     [](const Record& r) {
         bank_test::InRange(r.iRandom1, 10, 21);
         return Str(Held(r.iTemp1, r.iRandom1 * 48)) + " inches";
     }},
    {86,
     [](const Record& r) {
         bank_test::InRange(r.iRandom2, 1, 12);
         return Str(r.iRandom2) + ":0" + Str(Held(r.iTemp1, r.iRandom1 + 4));
     }},
    {87,
     [](const Record& r) {
         bank_test::InRange(r.iRandom1, 2, 6);
         return Str(Held(r.iTemp1, r.iRandom1 * 3600)) + " seconds";
     }},
};

TEST_F(Bank, EveryRecipeHoldsItsAnswerOnceAtThreeDifferentPositions) {
    bank_test::ExpectAnswersOverSeeds(r, 73, 87, 300, [](const Record& q, int number, int) {
        const std::string answer = kAnswers.at(number)(q);
        bank_test::ExpectStandsOnce(q, answer);
        return answer;
    });
}

// ---- Where the bank begins and ends -------------------------------------------

TEST_F(Bank, After87ComeThePlaceholders) {
    // 87 is the last real problem: its name and its hours are drawn.
    fw::testing::ScriptRnd({NameAt(kMichael), Num(3, 5)});
    r.mRunProblem(87, 3);
    EXPECT_EQ(fw::testing::RndConsumed(), 2u);
    EXPECT_NE(r.sProblemString, "");
    EXPECT_EQ(r.iCorrectAnswerIs, 8);

    // 88 to 91, in every layout, after a real problem: one name drawn, and an
    // empty question that no position answers.
    for (const std::int32_t number : {88, 89, 90, 91}) {
        for (int layout = 1; layout <= 3; ++layout) {
            SCOPED_TRACE("problem " + std::to_string(number) + " layout " + std::to_string(layout));
            fw::testing::ScriptRnd({NameAt(kJoey), Num(1, 500)});
            r.mRunProblem(82, layout);
            fw::testing::ScriptRnd({NameAt(kCindy)});
            r.mRunProblem(number, layout);
            EXPECT_EQ(fw::testing::RndConsumed(), 1u);
            EXPECT_EQ(r.sProblemString, "");
            EXPECT_EQ(Captions(r), "|||||||||");
            EXPECT_EQ(r.iCorrectAnswerIs, 0);
            EXPECT_EQ(mGLobals::sTipsString, "");
            EXPECT_EQ(mGLobals::iLastNameSelected, kCindy);
            EXPECT_EQ(mGLobals::sGender, "female");
        }
    }
}

TEST_F(Bank, TheBankEndsAt90WhereTheOtherPlaceholderBankBegins) {
    // 90 and 91 pose the same empty question; what tells them apart is the
    // bank that holds each. A bank given a number it does not hold draws
    // nothing and leaves the question as it was.
    fw::testing::ScriptRnd({NameAt(kJoey), Num(2, 5)});
    r.mRunProblem(87, 1);
    const auto nothingRuns = [&](const char* what, const std::function<void()>& call) {
        SCOPED_TRACE(what);
        fw::testing::ScriptRnd({});
        bank_test::ExpectChangesNothing(r, call);
    };
    nothingRuns("61 to 90 given 91", [&] { r.RunBank61To90(91); });
    nothingRuns("61 to 90 given 60", [&] { r.RunBank61To90(60); });
    nothingRuns("91 to 100 given 90", [&] { r.RunBank91To100(90); });
    EXPECT_EQ(mGLobals::sTipsString, "multi-part multiplication");

    fw::testing::ScriptRnd({NameAt(kCindy)});
    r.RunBank61To90(90);
    EXPECT_EQ(fw::testing::RndConsumed(), 1u);
    EXPECT_EQ(r.iCorrectAnswerIs, 0);
    fw::testing::ScriptRnd({NameAt(kJoey)});
    r.RunBank91To100(91);
    EXPECT_EQ(fw::testing::RndConsumed(), 1u);
    EXPECT_EQ(mGLobals::iLastNameSelected, kJoey);
}

}  // namespace

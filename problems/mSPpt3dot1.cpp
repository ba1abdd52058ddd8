// Problem bank 51 to 60: the first multiplication and division recipes. Each arm
// of the chain is one recipe, its steps in the order they draw: every draw takes
// the next value of the one random source, so the order is part of the problem.
#include <array>
#include <cstdint>
#include <string>

#include "core/problem_record.h"
#include "framework/text.h"

using fw::Str;

void ProblemRecord::mSPpt3dot1() {
    // The story of problems 56 and 57: the saving on a price drawn from `minimum`
    // to `maximum` cents (3 redraws, then `fallback`) at a sale of `rate` off.
    // Their captions are $(T + k), T the price in iRandom1 over the rate's divisor,
    // the fraction dropped; each amount goes through iTemp2 and sTemp2 in turn.
    // (The recipes drop the fraction only after the offset is added to the
    // quotient; for every price that the draw gives, 1000 cents or more, that is
    // the same amount.)
    const auto saleStory = [this](std::int32_t maximum, std::int32_t minimum, std::int32_t fallback,
                                  const char* goods, const char* rate) {
        NameA();
        iRandom1 = DrawBounded(maximum, minimum, 3, fallback);
        sTemp1 = PriceText(iRandom1);
        sProblemString = sName1 + " found " + goods + " priced " + sTemp1 +
                         ".  The store was having a " + rate + " off sale.  How much did " +
                         sName1 + " save?  (Do not round.)";
        Tips("multiply or divide");
    };

    if (iProbNumber == 51) {
        // Marbles split evenly: five each, whatever the class.
        NameA();
        iRandom1 = DrawBounded(20, 15, 2, 15);
        iTemp1 = iRandom1 * 5;
        sProblemString = "There are " + Str(iRandom1) +
                         " students in the class.  If we were to split " + Str(iTemp1) +
                         " marbles evenly among all the students how many marbles would each "
                         "student get?";
        Tips("divide");
        Layout(1, 3,
               {"3 marbles", "4 marbles", "5 marbles", "6 marbles", "7 marbles", "8 marbles",
                "9 marbles", "10 marbles", "2 marbles", "1 marble"});
        Layout(2, 4,
               {"2 marbles", "3 marbles", "4 marbles", "5 marbles", "6 marbles", "7 marbles",
                "8 marbles", "9 marbles", "1 marble", "10 marbles"});
        Layout(3, 10,
               {"10 marbles", "8 marbles", "7 marbles", "6 marbles", "0 marbles", "1 marble",
                "2 marbles", "3 marbles", "4 marbles", "5 marbles"});
    } else if (iProbNumber == 52) {
        // Books in three back packs.
        NameA();
        NameBNotA();
        NameCNotAB();
        iRandom1 = DrawBounded(5, 2, 2, 2);
        sProblemString = sName1 + ", " + sName2 + ", and " + sName3 + " each have " +
                         Str(iRandom1) + " books in their back packs.  " +
                         "What is the total number of books?";
        Tips("multiply");
        iTemp5 = 3 * iRandom1;
        Layout(1, 4, Offsets(iTemp5, {-3, -2, -1, 0, 1, 2, 3, 4, 5, 10}, " books"));
        Layout(2, 7, Offsets(iTemp5, {10, 7, -5, -3, -2, -1, 0, 1, 2, 3}, " books"));
        Layout(3, 8, Offsets(iTemp5, {2, 4, 6, 8, 10, -5, -3, 0, 5, 3}, " books"));
    } else if (iProbNumber == 53) {
        // A dozen fruit shared by two: six each, whatever the fruit.
        NameA();
        NameB();
        iRandom1 = DrawBounded(4, 1, 0, 1);
        PickWord(iRandom1, sTemp1, {"apples", "bananas", "pears", "peaches"});
        sProblemString = sName1 + " and " + sName2 + " have a dozen " + sTemp1 + ".  How many " +
                         sTemp1 + " would each get if they were to share equally?";
        Tips("divide");
        Layout(1, 8,
               {"nine", "none", "one", "two", "three", "four", "five", "six", "seven", "eight"});
        Layout(2, 1,
               {"six", "seven", "eight", "nine", "ten", "one", "two", "three", "four", "five"});
        Layout(3, 5,
               {"one", "three", "four", "five", "six", "seven", "eight", "nine", "ten", "eleven"});
    } else if (iProbNumber == 54) {
        // Tires in the parking lot.
        NameA();
        iRandom1 = DrawBounded(50, 25, 3, 30);
        sProblemString = "There are 4 tires on each car.  " + sName1 + " counted " + Str(iRandom1) +
                         " cars in the mall parking lot.  " + "How many tires were there total?";
        Tips("multiply");
        iTemp1 = 4 * iRandom1;
        Layout(1, 6, Offsets(iTemp1, {-5, -4, -3, -2, -1, 0, 1, 2, 3, 4}));
        Layout(2, 7, Offsets(iTemp1, {5, 1, -1, -12, -8, -4, 0, 4, 8, 12}));
        Layout(3, 9, Offsets(iTemp1, {-1, 1, -6, -8, -4, 8, 21, -16, 0, 16}));
    } else if (iProbNumber == 55) {
        // Train miles in a week; no name is drawn.
        iRandom1 = DrawBounded(350, 100, 3, 110);
        sProblemString = "The train travels " + Str(iRandom1) +
                         " miles each day of the week.  How many miles does it travel each week?";
        Tips("multiply");
        iTemp1 = iRandom1 * 7;
        Layout(1, 3, Offsets(iTemp1, {-20, -10, 0, 10, 20, 5, 1, -1, -5, 7}, " miles"));
        Layout(2, 7, Offsets(iTemp1, {-20, -10, -7, -5, -3, -1, 0, 10, 15, 20}, " miles"));
        Layout(3, 10, Offsets(iTemp1, {1, 2, 3, 5, 10, 20, -35, -20, -10, 0}, " miles"));
    } else if (iProbNumber == 56) {
        // Ten percent saved on a shirt, in whole cents.
        saleStory(2200, 1000, 1100, "a shirt", "10%");
        const std::int32_t T = Quotient(iRandom1, 10);
        Money(1, 1, T, {0, 1, 2, 3, 4, 5, 10, -5, -4, -3}, {iTemp2, sTemp2});
        Money(2, 3, T, {-3, -2, 0, -5, 2, 4, 7, 10, 15, 20}, {iTemp2, sTemp2});
        Money(3, 9, T, {-1, -2, -3, -4, -5, 20, -20, -10, 0, 10}, {iTemp2, sTemp2});
    } else if (iProbNumber == 57) {
        // A quarter saved on shoes, in whole cents.
        saleStory(3000, 1500, 1600, "shoes", "25%");
        const std::int32_t T = Quotient(iRandom1, 4);
        Money(1, 10, T, {-15, 1, 2, 3, 4, 5, 10, -5, -4, 0}, {iTemp2, sTemp2});
        Money(2, 2, T, {-3, 0, -2, -5, 2, 4, 7, 10, 15, 20}, {iTemp2, sTemp2});
        Money(3, 8, T, {-1, -2, -3, -4, -5, 20, -20, 0, -10, 10}, {iTemp2, sTemp2});
    } else if (iProbNumber == 58) {
        // Library books checked out at a picked school.
        NameA();
        iRandom1 = DrawBounded(600, 250, 3, 325);
        iRandom2 = Draw(3);
        PickWord(iRandom2, sTemp5, {"Washington", "Lincoln", "Roosevelt"});
        sProblemString = Str(iRandom1) + " students attend " + sTemp5 +
                         " School.  If each student checks out 3 library books how many books "
                         "will be checked out total?";
        Tips("multiply");
        iTemp1 = iRandom1 * 3;
        Layout(1, 5, Offsets(iTemp1, {-4, -3, -2, -1, 0, 1, 2, 3, 4, 5}));
        Layout(2, 6, Offsets(iTemp1, {-15, -12, -9, -6, -3, 0, 3, 6, 9, 12}));
        Layout(3, 7, Offsets(iTemp1, {-60, -50, -18, -9, -6, -3, 0, 3, 6, 50}));
    } else if (iProbNumber == 59) {
        // Minutes of silent reading at a picked school.
        NameA();
        iRandom1 = DrawBounded(100, 10, 3, 20);
        iRandom2 = Draw(3);
        PickWord(iRandom2, sTemp1,
                 {"Grand Elementary School", "Cherry Street School", "Town Elementary School"});
        sProblemString = "Students at " + sTemp1 +
                         " practice silent reading for 20 minutes each day.  How many minutes do "
                         "they read over a period " +
                         Str(iRandom1) + " days?";
        Tips("multiply");
        iTemp1 = 20 * iRandom1;
        Layout(1, 5, Offsets(iTemp1, {-80, -60, -40, -20, 0, 20, 40, 45, 60, 65}));
        Layout(2, 6, Offsets(iTemp1, {-60, -50, -40, -30, -20, 0, 20, 30, 35, 40}));
        Layout(3, 7, Offsets(iTemp1, {-42, -40, -20, -15, -10, -5, 0, 20, 22, 40}));
    } else if (iProbNumber == 60) {
        // Miles a day of a sales person; only the name's gender shows.
        NameA();
        sTemp1 = ByGender("he", "she");
        iRandom1 = DrawBounded(100, 20, 3, 25);
        iTemp1 = iRandom1 * 7;
        sProblemString = "The local text book sales person travels " + Str(iTemp1) +
                         " miles a week.  If " + sTemp1 +
                         " travels the same distance each day how far does " + sTemp1 +
                         " travel each day?  (Calculate using a seven day week.)";
        Tips("divide");
        Layout(1, 2, Offsets(iRandom1, {-10, 0, 10, 11, 15, 20, 22, 25, 30, 35}, " miles"));
        Layout(2, 4, Offsets(iRandom1, {-3, -2, -1, 0, 1, 2, 3, 5, 6, 10}, " miles"));
        Layout(3, 6, Offsets(iRandom1, {-5, -4, -3, -2, -1, 0, 1, 2, 5, 10}, " miles"));
    }
}

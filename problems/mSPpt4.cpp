// Problem bank 61 to 90: multiplication and division; 88 to 90 hold no problem.
// Each arm of the chain is one recipe, its steps in the order they draw: every
// draw takes the next value of the one random source, so the order is part of
// the problem.
#include <array>
#include <cstdint>
#include <string>

#include "core/problem_record.h"
#include "core/round_state.h"
#include "framework/runtime.h"
#include "framework/text.h"

namespace {

using fw::Chr;
using fw::Str;

}  // namespace

void ProblemRecord::mSPpt4() {
    if (iProbNumber == 61) {
        // Students at a junior high, seven text books each.
        NameA();
        iRandom1 = DrawBounded(600, 300, 3, 315);
        iTemp1 = iRandom1 * 7;
        iRandom2 = Draw(3);
        PickWord(iRandom2, sTemp2, {"Plains", "City Magnet", "Cardinal"});
        sProblemString =
            "There are " + Str(iTemp1) + " text books currently on loan to students at " + sTemp2 +
            " Junior High.  " + "If each student gets 7 books how many students are there?";
        Tips("divide");
        Layout(1, 1, Offsets(iRandom1, {0, 7, 14, 21, -7, -14, -21, 5, -5, 10}, " students"));
        Layout(2, 9, Offsets(iRandom1, {50, 28, 21, 14, 7, -21, -14, -7, 0, -10}, " students"));
        Layout(3, 10, Offsets(iRandom1, {20, 10, -21, -15, -12, -10, -7, -3, -1, 0}, " students"));
    } else if (iProbNumber == 62) {
        // Writing items that $10.00 buys at a price in cents.
        NameA();
        iRandom1 = DrawBounded(99, 20, 3, 26);
        sTemp1 = PriceText(iRandom1);
        iTemp2 = Quotient(1000, iRandom1);
        iRandom2 = Draw(3);
        PickWord(iRandom2, sTemp3, {"a marker", "a pen", "a pencil"});
        sProblemString =
            "If " + sTemp3 + " costs " + sTemp1 + " each how many can you buy for $10.00?";
        Tips("divide");
        Layout(1, 5, Offsets(iTemp2, {-3, -10, -2, -1, 0, 1, 3, 5, 10, 15}));
        Layout(2, 6, Offsets(iTemp2, {-20, -12, -11, -10, -5, 0, 1, 5, 10, 11}));
        Layout(3, 9, Offsets(iTemp2, {-5, 25, 22, 21, 20, 14, 11, 10, 0, -10}));
    } else if (iProbNumber == 63) {
        // Mats moved each day: the answer is the daily number the text states.
        NameA();
        iRandom1 = DrawBounded(5, 2, 2, 3);
        sProblemString = "Each day 3 students are picked to help move " + Str(iRandom1) +
                         " mats in the gym at 11 o" + Chr(39) + "clock.  " +
                         "How many mats were moved each day last week?";
        Tips("multiply");
        // The products of T are plain values.
        const std::int32_t T = iRandom1;
        Layout(1, 2,
               Offsets(T, {Plain(T * 5), 0, -1, Plain(T * 4), 2, Plain(T * 3), 3, -6, -4, 10}));
        Layout(2, 4,
               Offsets(T, {Plain(T * 2), Plain(T * 5), Plain(T * 7), 0, 8, 9, -1, -2, -3, -4}));
        Layout(3, 7,
               Offsets(T, {1, 10, -10, Plain(T * 7), -5, Plain(T * 5), 0, 3, -3, Plain(T * 2)}));
    } else if (iProbNumber == 64) {
        // Perimeter of a square from one side; no name is drawn.
        iRandom1 = DrawBounded(15, 2, 3, 2);
        iTemp1 = iRandom1 * 4;
        sProblemString = "Side 3 of a square is " + Str(iRandom1) +
                         " inches long.  What is the perimeter of the square?";
        Tips("multiply");
        Layout(1, 6, Offsets(iTemp1, {-5, -4, -3, -2, -1, 0, 1, 2, 3, 4}, " inches"));
        Layout(2, 7, Offsets(iTemp1, {7, -6, 6, -5, -3, -1, 0, 1, 2, 5}, " inches"));
        Layout(3, 10, Offsets(iTemp1, {5, 3, 2, 1, -5, -4, -3, -2, -1, 0}, " inches"));
    } else if (iProbNumber == 65) {
        // Perimeter of a rectangle; equal draws make the first side one longer, so
        // the long side is always the longer.
        iRandom1 = DrawBounded(18, 6, 3, 8);
        iRandom2 = DrawBounded(24, 4, 3, 6);
        if (iRandom1 == iRandom2) iRandom1 = iRandom1 + 1;
        if (iRandom1 < iRandom2) {
            iTemp1 = iRandom2;
            iTemp2 = iRandom1;
        } else {
            iTemp1 = iRandom1;
            iTemp2 = iRandom2;
        }
        iTemp5 = iTemp1 + iTemp1 + iTemp2 + iTemp2;
        sProblemString = "The long side of the rectangle is " + Str(iTemp1) + " inches.  " +
                         "The short side of the rectangle is " + Str(iTemp2) + " inches.  " +
                         "What is the perimeter?";
        Tips("multiply and add");
        Layout(1, 3, Offsets(iTemp5, {-3, -1, 0, 1, 3, 5, 7, 9, 10, -5}, " inches"));
        Layout(2, 6, Offsets(iTemp5, {-10, -7, -5, -3, -1, 0, 1, 3, 5, 10}, " inches"));
        Layout(3, 9, Offsets(iTemp5, {1, 5, 7, 9, -1, -3, -5, -10, 0, 10}, " inches"));
    } else if (iProbNumber == 66) {
        // Sticks of gum of three people; the third name is drawn again while it
        // repeats the first or second, so the story names three people.
        NameA();
        NameB();
        NameCNotAB();
        iRandom1 = DrawBounded(5, 2, 3, 6);
        iTemp1 = 3 * iRandom1;
        sProblemString = sName1 + ", " + sName2 + ", and " + sName3 + " each have " +
                         Str(iRandom1) +
                         " sticks of gum.  How many sticks of gum do they have total?";
        Tips("multiply");
        const std::int32_t T = iTemp1;
        Layout(1, 4, Offsets(T, {6, 3, -3, 0, 9, 1, -1, -2, 2, 5}));
        Layout(2, 7, Offsets(T, {2, 1, Plain(0), -1, -2, -3, 0, 3, 6, 9}));
        Layout(3, 10, Offsets(T, {5, 9, 6, 3, 2, 1, -3, -2, -1, 0}));
    } else if (iProbNumber == 67) {
        // Average of three test scores, the fraction dropped; the third name is
        // drawn again while it repeats the first or second.
        NameA();
        NameB();
        NameCNotAB();
        iRandom1 = DrawBounded(100, 70, 3, 75);
        iRandom2 = DrawBounded(100, 70, 3, 85);
        iRandom3 = DrawBounded(100, 70, 3, 90);
        iTemp1 = Quotient(iRandom1 + iRandom2 + iRandom3, 3);
        sProblemString = "On a recent test " + sName1 + " scored " + Str(iRandom1) + ", " + sName2 +
                         " scored " + Str(iRandom2) + ", and " + sName3 + " scored " +
                         Str(iRandom3) + ".  " +
                         "What was the average score?  (Truncate decimals.  Do not round.)";
        Tips("add then divide");
        Layout(1, 1, Offsets(iTemp1, {0, -2, 2, -5, 5, -7, 7, -9, 9, 10}, " points"));
        Layout(2, 3, Offsets(iTemp1, {-4, -2, 0, 2, 4, 5, -3, 3, 7, -7}, " points"));
        Layout(3, 6, Offsets(iTemp1, {-10, -5, -4, -3, -2, 0, 2, 5, 7, 12}, " points"));
    } else if (iProbNumber == 68) {
        // Average time of three laps, the fraction dropped; the first lap's draw
        // tops out at 59 and only its fallback gives 60.
        NameA();
        iRandom1 = DrawBounded(59, 30, 3, 60);
        iRandom2 = DrawBounded(60, 30, 3, 50);
        iRandom3 = DrawBounded(60, 30, 3, 55);
        iRandom4 = Draw(2);
        sTemp1 = iRandom4 == 1 ? "race car" : "horse";
        iTemp5 = Quotient(iRandom1 + iRandom2 + iRandom3, 3);
        sProblemString = "The " + sTemp1 +
                         " made 3 laps of the track.  The times were: " + Str(iRandom1) +
                         " seconds, " + Str(iRandom2) + " seconds, and " + Str(iRandom3) +
                         " seconds.  What was the " +
                         "average time to complete a lap?  (Truncate decimals.  Do not round.)";
        Tips("add then divide");
        Layout(1, 3, Offsets(iTemp5, {-5, -2, 0, 2, 5, 7, 9, 10, -7, -10}, " seconds"));
        Layout(2, 4, Offsets(iTemp5, {-5, -3, -2, 0, 2, 4, 6, 8, 9, 10}, " seconds"));
        Layout(3, 6, Offsets(iTemp5, {-10, -7, -3, -2, -5, 0, 5, 2, 3, 10}, " seconds"));
    } else if (iProbNumber == 69) {
        // Average of a list of five, its third entry (always 25) left out: the
        // four drawn numbers over 4, the fraction dropped.
        iRandom1 = Draw(100);
        iRandom2 = Draw(100);
        iRandom3 = DrawBounded(100, 5, 0, 5);
        iRandom4 = Draw(100);
        iTemp1 = Quotient(iRandom1 + iRandom2 + iRandom3 + iRandom4, 4);
        sProblemString =
            "Average the following list of numbers.  Exclude the 3rd number from all "
            "calculations.  (Truncate decimals.  Do not round.)" +
            Chr(13) + Str(iRandom1) + Chr(13) + Str(iRandom2) + Chr(13) + "25" + Chr(13) +
            Str(iRandom3) + Chr(13) + Str(iRandom4);
        Tips("add then divide");
        Layout(1, 2, Offsets(iTemp1, {-2, 0, 3, 2, 5, -5, 10, -10, 15, -15}));
        Layout(2, 4, Offsets(iTemp1, {-10, -2, 2, 0, 3, 6, 7, 9, 10, 11}));
        Layout(3, 8, Offsets(iTemp1, {12, -10, 10, -2, -6, -3, -5, 0, 4, 2}));
    } else if (iProbNumber == 70) {
        // Eggs in cartons of a dozen; the fallback is one carton above the draw's
        // maximum.
        iRandom1 = DrawBounded(11, 3, 3, 12);
        iTemp1 = 12 * iRandom1;
        sProblemString = "Each carton of eggs contains one dozen eggs.  The store had " +
                         Str(iRandom1) + " cartons left on the shelf.  " +
                         "How many eggs were there in all?";
        Tips("multiply");
        Layout(1, 1, Offsets(iTemp1, {0, 12, -12, 6, -6, 3, -3, 10, 11, -10}, " eggs"));
        Layout(2, 5, Offsets(iTemp1, {-24, -18, -12, -6, 0, 6, 12, 18, 24, -1}, " eggs"));
        Layout(3, 9, Offsets(iTemp1, {24, 18, 6, -6, -2, -1, 1, -12, 0, 12}, " eggs"));
    } else if (iProbNumber == 71) {
        // Two ink pens at a price in cents.
        NameA();
        iRandom1 = DrawBounded(124, 50, 3, 125);
        sPrice = PriceText(iRandom1);
        sProblemString = sName1 + " needs to buy 2 ink pens.  Each ink pen costs " + sPrice +
                         ".  How much money does " + sName1 + " need.";
        Tips("multiply");
        // Captions $(T + k), T twice the price, each amount through iTemp5 and its
        // text through sTemp5.
        const std::int32_t T = iRandom1 * 2;
        Money(1, 9, T, {20, 1, -10, -5, -4, -3, -12, -1, 0, 10}, {iTemp5, sTemp5});
        Money(2, 5, T, {-5, -14, -3, -2, 0, 1, 22, 3, 4, 5}, {iTemp5, sTemp5});
        Money(3, 6, T, {-6, -15, -4, -3, -1, 0, 1, 13, 50, 7}, {iTemp5, sTemp5});
    } else if (iProbNumber == 72) {
        // A bill with 20% taken off; the discount drops its fraction of a cent.
        NameA();
        iRandom1 = DrawBounded(2500, 1000, 3, 1200);
        sTemp4 = PriceText(iRandom1);
        sProblemString = sName1 + Chr(39) + "s bill came to " + sTemp4 +
                         ".  The cashier then took 20% off the total.  How much did " + sName1 +
                         " pay?  " + "(Truncate the result of the discount.  Do not round.)";
        Tips("multiply or divide then subtract");
        iTemp1 = Quotient(iRandom1, 5);
        iTemp2 = iRandom1 - iTemp1;
        // Captions $(T + k), T the amount paid: each caption's amount is worked out
        // afresh the same way, so iTemp1 keeps the discount while iTemp2 takes the
        // amount of each caption in turn and sPrice its text.
        const std::int32_t T = iTemp2;
        Money(1, 2, T, {-2, 0, 2, 20, -10, 30, -15, -6, 50, -50}, {iTemp2, sPrice});
        Money(2, 4, T, {-10, -20, -30, 0, 10, 20, 30, 40, 50, 5}, {iTemp2, sPrice});
        Money(3, 10, T, {10, -40, -30, -20, -10, -8, -6, -4, -2, 0}, {iTemp2, sPrice});
    } else if (iProbNumber == 73) {
        // Two decimal numbers rounded to whole numbers and multiplied. The text
        // shows the drawn digits; the rounding comes after it.
        iRandom1 = Draw(9);
        iRandom2 = Draw(9);
        iRandom3 = Draw(9);
        iRandom4 = Draw(9);
        sProblemString =
            "Round the following two numbers to the nearest whole number and multiply them: " +
            Str(iRandom1) + "." + Str(iRandom2) + " , " + Str(iRandom3) + "." + Str(iRandom4) +
            " .";
        Tips("round and multiply");
        if (iRandom2 > 4) iRandom1 = iRandom1 + 1;
        if (iRandom4 > 4) iRandom3 = iRandom3 + 1;
        iTemp1 = iRandom1 * iRandom3;
        Layout(1, 3, Offsets(iTemp1, {-2, -1, 0, 1, 2, 3, 4, 5, 10, -5}));
        Layout(2, 4, Offsets(iTemp1, {-5, -2, -1, 0, 1, 2, 5, 7, 9, 10}));
        Layout(3, 6, Offsets(iTemp1, {-5, -4, -3, -2, -1, 0, 1, 2, 5, 10}));
    } else if (iProbNumber == 74) {
        // Snails that double in number every week, for 3 or 4 weeks.
        NameA();
        iRandom1 = DrawBounded(5, 2, 0, 6);
        iRandom2 = Draw(2);
        iRandom2 = iRandom2 == 2 ? 4 : 3;
        sProblemString = "There are " + Str(iRandom1) +
                         " snails in the fish tank.  The number of snails doubles each week.  " +
                         "How many snails will there be at the end of " + Str(iRandom2) + " weeks?";
        Tips("multi-part multiplication problem");
        if (iRandom2 == 4) {
            iTemp1 = iRandom1 * 2;
            iTemp2 = iTemp1 * 2;
            iTemp4 = iTemp2 * 2;
            iTemp3 = iTemp4 * 2;
        } else {
            iTemp1 = iRandom1 * 2;
            iTemp2 = iTemp1 * 2;
            iTemp3 = iTemp2 * 2;
        }
        Layout(1, 5, Offsets(iTemp3, {-18, -15, -10, -1, 0, 5, 10, 15, 18, 21}, " snails"));
        Layout(2, 7, Offsets(iTemp3, {-1, 3, 1, 15, 10, 5, 0, -5, -10, -15}, " snails"));
        Layout(3, 10, Offsets(iTemp3, {3, 8, -8, 15, -15, 25, 10, -25, -10, 0}, " snails"));
    } else if (iProbNumber == 75) {
        // Tickets shared evenly into envelopes.
        NameA();
        iRandom1 = DrawBounded(9, 2, 0, 10);
        iRandom2 = DrawBounded(49, 10, 0, 50);
        iTemp1 = iRandom1 * iRandom2;
        sTemp1 = ByGender("He", "She");
        sProblemString =
            sName1 + " was assigned the task of sorting tickets for the school fair.   " + sTemp1 +
            " was to divide " + Str(iTemp1) + " tickets evenly into " + Str(iRandom1) +
            " envelopes.  " + "How many tickets did " + sName1 + " put into each envelope?";
        Tips("divide");
        Layout(1, 4, Offsets(iRandom2, {-3, -2, -1, 0, 1, 2, 3, 5, 7, 10}, " tickets"));
        Layout(2, 9, Offsets(iRandom2, {15, -4, -3, -1, 1, 3, 5, 10, 0, -10}, " tickets"));
        Layout(3, 10, Offsets(iRandom2, {12, 10, -12, -10, -5, -4, -3, -2, -1, 0}, " tickets"));
    } else if (iProbNumber == 76) {
        // A list of three numbers: the first times the third plus the second. The
        // list shows iRandom3 second and iRandom2 third.
        iRandom1 = Draw(10);
        iRandom2 = Draw(10);
        iRandom3 = Draw(500);
        sProblemString = ListText(
            "For the following list of 3 numbers multiply the first number by the third and then "
            "add the second.",
            iRandom1, iRandom3, iRandom2);
        Tips("multiply then add");
        iTemp1 = iRandom1 * iRandom2 + iRandom3;
        Layout(1, 1, Offsets(iTemp1, {0, 1, 2, 3, 5, 10, -5, -6, -7, -10}));
        Layout(2, 2, Offsets(iTemp1, {-10, 0, 10, 1, 3, 5, -1, -3, -5, -7}));
        Layout(3, 7, Offsets(iTemp1, {-10, -5, -4, -3, -2, -1, 0, 1, 5, 10}));
    } else if (iProbNumber == 77) {
        // Quarts in a number of gallons.
        iRandom1 = DrawBounded(9, 2, 0, 10);
        iTemp1 = iRandom1 * 4;
        sProblemString = "There are four quarts in a gallon.  How many quarts are there in " +
                         Str(iRandom1) + " gallons.";
        Tips("multiply");
        Layout(1, 3, Offsets(iTemp1, {-5, -2, 0, 3, 5, 7, 10, -10, -7, 6}, " quarts"));
        Layout(2, 4, Offsets(iTemp1, {-5, -2, -1, 0, 1, 2, 5, 7, 10, 11}, " quarts"));
        Layout(3, 8, Offsets(iTemp1, {2, -2, 11, 10, 7, 5, 1, 0, -1, -5}, " quarts"));
    } else if (iProbNumber == 78) {
        // Three people pool what they have and share it equally. The third name
        // is drawn again while it repeats either other one, so that the story
        // always names three people.
        NameA();
        NameB();
        NameCNotAB();
        iRandom1 = Draw(10);
        iTemp1 = iRandom1 * 3;
        iRandom2 = Draw(10);
        iTemp2 = iRandom2 * 3;
        iRandom3 = Draw(10);
        iTemp3 = iRandom3 * 3;
        iRandom4 = Draw(3);
        if (iRandom4 == 1) {
            sTemp1 = " paper clips ";
        } else if (iRandom4 == 2) {
            sTemp1 = " collectors cards";
        } else {
            sTemp1 = " colored pencils";
        }
        iTemp5 = Quotient(iTemp1 + iTemp2 + iTemp3, 3);
        sProblemString = sName1 + " has " + Str(iTemp1) + sTemp1 + ".  " + sName2 + " has " +
                         Str(iTemp2) + sTemp1 + ".  " + sName3 + " has " + Str(iTemp3) + sTemp1 +
                         ".  " + "How many" + sTemp1 +
                         " would each person have if they were combined and then divided equally?";
        Tips("add then divide");
        Layout(1, 3, Offsets(iTemp5, {-2, -1, 0, 1, 2, 5, 10, -10, -5, 20}));
        Layout(2, 8, Offsets(iTemp5, {6, -3, -1, 3, 1, -15, -10, 0, 10, 15}));
        Layout(3, 9, Offsets(iTemp5, {-5, -10, 10, 5, 4, 3, 2, 1, 0, -1}));
    } else if (iProbNumber == 79) {
        // Phone calls that a picked place receives over a number of days.
        NameA();
        iRandom1 = DrawBounded(50, 10, 3, 10);
        iRandom2 = DrawBounded(20, 10, 3, 11);
        iRandom5 = Draw(3);
        PickWord(iRandom5, sTemp5, {" school office ", " local library ", " snack shop "});
        iTemp1 = iRandom1 * iRandom2;
        sProblemString = "The" + sTemp5 + "receives " + Str(iRandom1) + " phone calls each day.  " +
                         "How many calls do they receive over a " + Str(iRandom2) + " day period?";
        Tips("multiply");
        Layout(1, 6, Offsets(iTemp1, {6, -10, -5, -2, -1, 0, 1, 2, 5, 10}, " calls"));
        Layout(2, 7, Offsets(iTemp1, {-2, 2, 4, -5, -3, -1, 0, 1, 3, 5}, " calls"));
        Layout(3, 8, Offsets(iTemp1, {-1, 1, 2, -5, 5, -20, -10, 0, 10, 20}, " calls"));
    } else if (iProbNumber == 80) {
        // Five students split a pizza bill. The total is five times one share, so
        // the even split always comes out in whole cents.
        NameA();
        iRandom1 = Draw(100);
        iTemp1 = iRandom1 + 200;
        iTemp2 = iTemp1 * 5;
        sTemp1 = PriceText(iTemp2);
        sProblemString =
            "5 students ordered 2 pizzas at the one local pizza shop.  "
            "The total of the order was " +
            sTemp1 + ".  " +
            "If the students were to split the bill evenly how much would each "
            "student pay?";
        Tips("divide");
        // Captions $(T + k), T one share, each amount through iTemp3 and its text
        // through sTemp3.
        const std::int32_t T = iTemp1;
        Money(1, 7, T, {-50, -45, -25, -10, -5, -1, 0, 1, 5, 10}, {iTemp3, sTemp3});
        Money(2, 2, T, {-10, 0, 10, 15, 20, 25, 30, -1, 1, -5}, {iTemp3, sTemp3});
        Money(3, 4, T, {-50, -25, -10, 0, 10, 25, 35, 45, 50, 100}, {iTemp3, sTemp3});
    } else if (iProbNumber == 81) {
        // People in taxis: three passengers and the driver in each.
        iRandom1 = DrawBounded(9, 2, 0, 10);
        iTemp1 = iRandom1 * 4;
        sProblemString = "Each of the " + Str(iRandom1) +
                         " taxis has three passengers.  How many people are in the taxis?";
        Tips("don" + Chr(39) + "t forget the driver, multiply");
        // One caption is iRandom1 x 3, the passengers alone.
        const std::int32_t p = iRandom1 * 3;
        Layout(1, 5, Offsets(iTemp1, {-10, -5, -3, -1, 0, 1, 2, 4, Plain(p), 7}, " people"));
        Layout(2, 9, Offsets(iTemp1, {50, -2, Plain(p), -3, 3, -5, 5, -10, 0, 10}, " people"));
        Layout(3, 10, Offsets(iTemp1, {3, Plain(p), 1, -1, -2, 10, 5, -10, -5, 0}, " people"));
    } else if (iProbNumber == 82) {
        // A year of monthly savings.
        NameA();
        iRandom1 = Draw(500);
        iTemp1 = 500 + iRandom1;
        sTemp1 = PriceText(iTemp1);
        sTemp2 = ByGender("he", "she");
        sProblemString = sName1 + " puts " + sTemp1 +
                         " into a savings account each month.  How much money will " + sTemp2 +
                         " have saved in 1 year?";
        Tips("multiply");
        // Captions $(T + k), T a year of savings, each amount through iTemp5 and its
        // text through sTemp5.
        const std::int32_t T = iTemp1 * 12;
        Money(1, 1, T, {0, -5, 5, -6, 6, -10, 10, -25, 25, -50}, {iTemp5, sTemp5});
        Money(2, 4, T, {-50, -25, -10, 0, 10, 25, 50, 65, 95, 1}, {iTemp5, sTemp5});
        Money(3, 5, T, {-1, -10, -25, -50, 0, 10, 50, 100, 3, 4}, {iTemp5, sTemp5});
    } else if (iProbNumber == 83) {
        // An amount of money changed into quarters.
        NameA();
        iRandom1 = DrawBounded(20, 5, 3, 7);
        iTemp1 = iRandom1 * 25;
        sTemp1 = PriceText(iTemp1);
        sTemp2 = ByGender("he", "she");
        sProblemString = "If " + sName1 + " were to exchange " + sTemp1 +
                         " in mixed currency for the same amount of money in quarters how many " +
                         "quarters would " + sTemp2 + " receive?";
        Tips("divide");
        Layout(1, 3, Offsets(iRandom1, {-5, -2, 0, 2, 5, 7, 8, 1, -1, 10}));
        Layout(2, 6, Offsets(iRandom1, {-10, -8, -6, -4, -2, 0, 1, 5, 6, 10}));
        Layout(3, 8, Offsets(iRandom1, {6, 7, 3, 1, -1, -2, -4, 0, 10, 4}));
    } else if (iProbNumber == 84) {
        // Picnic tables of 8 seats for a number of people.
        iRandom1 = DrawBounded(100, 10, 3, 11);
        iTemp1 = iRandom1 * 8;
        sProblemString =
            "If each picnic table can seat 8 people how many tables will be needed for " +
            Str(iTemp1) + " people?";
        Tips("divide");
        Layout(1, 2, Offsets(iRandom1, {-8, 0, 8, 16, 24, -1, 1, 3, -3, 10}, " tables"));
        Layout(2, 7, Offsets(iRandom1, {7, -5, 1, -24, -16, -8, 0, 8, 16, 24}, " tables"));
        Layout(3, 9, Offsets(iRandom1, {32, 3, 7, -1, -16, 1, 8, 16, 0, -15}, " tables"));
    } else if (iProbNumber == 85) {
        // The perimeter of a square room: the wall in feet, the answer in inches.
        NameA();
        iRandom1 = DrawBounded(20, 10, 3, 21);
        iTemp1 = (iRandom1 * 4) * 12;
        sProblemString = sName1 + " needs to find the perimeter of the room in inches.  " +
                         "The room is square.  One wall is " + Str(iRandom1) + " feet wide.  " +
                         "What is the distance around the room?";
        Tips("multi-part multiplication");
        // One caption is W, the wall's length iRandom1.
        const std::int32_t W = iRandom1;
        Layout(1, 5, Offsets(iTemp1, {-5, -4, -3, Plain(W), 0, 1, 2, 3, 12, 6}, " inches"));
        Layout(2, 8, Offsets(iTemp1, {-1, Plain(W), 2, 1, -18, -12, -6, 0, 12, 18}, " inches"));
        Layout(3, 9, Offsets(iTemp1, {Plain(W), -2, -1, 2, 1, -6, 6, -12, 0, 12}, " inches"));
    } else if (iProbNumber == 86) {
        // Three ice cubes that melt at the same time: the last one has melted
        // when one would have, M minutes after the full hour H.
        NameA();
        iRandom1 = Draw(3);
        iTemp1 = iRandom1 + 4;
        iRandom2 = Draw(12);
        sProblemString = sName1 + " found that it takes " + Str(iTemp1) +
                         " minutes for an ice cube to melt at the current temperature.  " +
                         "If 3 ice cubes were gotten out of the freezer at " + Str(iRandom2) +
                         ":00 what time will " + "it be when the last ice cube has melted?";
        Tips("3 cubes make 1 group, multiply by 1");
        const std::string H = Str(iRandom2);
        const std::int32_t M = iTemp1;
        Layout(
            1, 1,
            {H + ":0" + Str(M), H + ":0" + Str(M + 1), H + ":0" + Str(M + 2), H + ":" + Str(M * 3),
             H + ":54", H + ":55", H + ":56", H + ":57", H + ":58", H + ":30"});
        Layout(2, 5,
               {H + ":29", H + ":50", H + ":51", H + ":52", H + ":0" + Str(M), H + ":" + Str(M * 3),
                H + ":44", H + ":45", H + ":0" + Str(M + 1), H + ":0" + Str(M + 2)});
        Layout(3, 9,
               {H + ":0" + Str(M + 1), H + ":0" + Str(M + 2), H + ":" + Str(M * 3), H + ":31",
                H + ":40", H + ":41", H + ":55", H + ":56", H + ":0" + Str(M), H + ":59"});
    } else if (iProbNumber == 87) {
        // Seconds in a number of hours; T is worked out after the guidance word.
        NameA();
        iRandom1 = DrawBounded(5, 2, 3, 6);
        sProblemString = "There are 60 minutes in an hour.  " + sName1 +
                         " wants to know how many seconds are in " + Str(iRandom1) +
                         " hours.  How many seconds are there in " + Str(iRandom1) + " hours?";
        Tips("multi-part multiplication");
        iTemp1 = (iRandom1 * 60) * 60;
        // One caption is 60 x n x n (n = iRandom1).
        const std::int32_t s = (60 * iRandom1) * iRandom1;
        Layout(1, 3, Offsets(iTemp1, {-39, -60, 0, 30, Plain(s), 60, 70, -5, -1, 3}, " seconds"));
        Layout(2, 7, Offsets(iTemp1, {60, -60, -45, -30, Plain(s), -6, 0, 6, 30, 45}, " seconds"));
        Layout(3, 8, Offsets(iTemp1, {1, 150, 120, 90, 60, Plain(s), 6, 0, -6, -45}, " seconds"));
    } else if (iProbNumber == 88) {
        mPlaceholder();
    } else if (iProbNumber == 89) {
        mPlaceholder();
    } else if (iProbNumber == 90) {
        mPlaceholder();
    }
}

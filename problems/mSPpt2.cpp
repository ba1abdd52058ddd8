// Problem bank 1 to 30: the addition and subtraction recipes. Each arm of the
// chain is one recipe, its steps in the order they draw: every draw takes the
// next value of the one random source, so the order is part of the problem.
#include <array>
#include <cstdint>
#include <string>

#include "core/problem_record.h"
#include "core/round_state.h"
#include "framework/runtime.h"
#include "framework/text.h"

namespace {

using fw::Str;

// Captions Str(T + k) + " pencil" or " pencils", chosen for each caption's own
// number: only 1 is singular.
std::array<std::string, 10> Pencils(std::int32_t T, const std::array<std::int32_t, 10>& k) {
    // One caption per offset, so the ten offsets of a layout give ten answer texts in the same
    // order.
    std::array<std::string, 10> captions;
    for (std::size_t i = 0; i < captions.size(); ++i) {
        // Each caption's own number picks the word. With T = 0, offset 0 gives "0 pencils", offset
        // 1 gives "1 pencil" and offset 2 gives "2 pencils".
        const std::int32_t n = T + k[i];
        captions[i] = Str(n) + (n == 1 ? " pencil" : " pencils");
    }
    return captions;
}

}  // namespace

// Picks one recipe by iProbNumber; each recipe draws its values, builds sProblemString, sets a tip
// and fills answer layouts 1 to 3. A number outside 1 to 30 matches no arm, so nothing is drawn or
// changed. In every Layout and Money call below, the second argument is the 1-based position of
// the caption that equals the answer. For example, in problem 3 layout 1 passes 6, and its offset
// list holds 0 in sixth place.
void ProblemRecord::mSPpt2() {
    // The caption rule of problems 1 and 20: captions $(K - P), that is $(-P + K),
    // for the starting sum K of each position and the price P in iPrice. The
    // correct amount goes through iTemp1 and sTemp2, every other one through
    // iTemp2 and sTemp3.
    const auto moneyLeft = [this](std::int32_t layout, std::int32_t correct, const Terms& K) {
        // With T = -iPrice, each starting sum K in the list becomes the caption K - P. For a
        // 350-cent price, 2600 gives 2250 and 2800 gives 2450. The list entry equal to the story's
        // sum yields the answer iTemp1.
        Money(layout, correct, -iPrice, K, {iTemp1, sTemp2}, {iTemp2, sTemp3});
    };

    // The story of problems 1 and 20: money left from a starting sum, given in
    // cents and as the text the problem states, after one purchase.
    const auto moneyLeftStory = [this](std::int32_t sum, const char* sumText) {
        // The name is drawn before the item and its price. The caller's moneyLeft calls come after
        // this story, so the captions see the final iPrice.
        NameA();
        Item(1);
        // Amounts are in cents, as the sums 2600 for "$26.00" and 3200 for "$32.00" show.
        // PriceText turns an amount into the stated money text.
        iPrice = PriceOfItem(1);
        sPrice = PriceText(iPrice);
        sTemp1 = ByGender("he", "she");
        // The correct amount left. For a 350-cent item bought from $26.00, this is 2600 - 350 =
        // 2250 cents.
        iTemp1 = sum - iPrice;
        sProblemString = sName1 + " had " + sumText + ".  Yesterday " + sTemp1 + " bought " +
                         sItem1 + " for " + sPrice + ".  How much did " + sTemp1 + " have left?";
        Tips("subtract");
    };

    if (iProbNumber == 1) {
        // Money left from $26.00.
        moneyLeftStory(2600, "$26.00");
        // Position 1 holds 2600, the starting sum, so caption 1 is the correct 2600 - P. The other
        // sums give near misses.
        moneyLeft(1, 1, {2600, 2800, 2659, 2780, 2650, 2610, 2590, 2576, 2550, 2459});
        // Here 2600 sits fourth, matching the correct position 4.
        moneyLeft(2, 4, {2780, 2800, 2659, 2600, 2650, 2610, 2590, 2576, 2550, 2459});
        // Here 2600 sits sixth, matching position 6.
        moneyLeft(3, 6, {2780, 2800, 2659, 2780, 2650, 2600, 2590, 2576, 2550, 2459});
    } else if (iProbNumber == 2) {
        // How many different items. The item list holds "a watch" at two indexes,
        // so the items are told apart by their texts.
        NameA();
        Item(1);
        Item(2);
        // Item texts are compared rather than indexes. Each retry takes another draw, so how many
        // values this problem consumes depends on how many repeats come up.
        while (sItem2 == sItem1) {
            Item(2);
            // Called on every pass of each redraw loop in this file.
            fw::RuntimeBackgroundTask();
        }
        Item(3);
        // The third item must differ from both earlier ones; the first item is never redrawn.
        while (sItem3 == sItem2 || sItem3 == sItem1) {
            Item(3);
            fw::RuntimeBackgroundTask();
        }
        sProblemString = sName1 + " received " + sItem1 + ", " + sItem2 + ", and " + sItem3 +
                         ".  How many different items did " + sName1 + " receive?";
        Tips("addition");
        // The answer is fixed at three distinct items, so the captions are plain text. "3 items"
        // is fourth here, "three items" is third in layout 2 and "3 items" is fifth in layout 3.
        Layout(1, 4,
               {"0 items", "1 item", "2 items", "3 items", "4 items", "5 items", "6 items",
                "7 items", "8 items", "9 items"});
        Layout(2, 3,
               {"one item", "two items", "three items", "four items", "five items", "six items",
                "seven items", "eight items", "nine items", "ten items"});
        Layout(3, 5,
               {"4 items", "6 items", "7 items", "9 items", "3 items", "5 items", "2 items",
                "1 item", "10 items", "8 items"});
    } else if (iProbNumber == 3) {
        // Cards given to a friend.
        NameA();
        // sGender is read after NameA and before NameB. Any value other than "male" or "female"
        // leaves sTemp3 as it was.
        if (mGLobals::sGender == "male") sTemp3 = " He ";
        if (mGLobals::sGender == "female") sTemp3 = " She ";
        NameB();
        iRandom1 = DrawAtLeast(10, 5);
        sRandom1 = Str(iRandom1);
        sProblemString = sName1 + " had " + sRandom1 + " cards." + sTemp3 + "gave " + sName2 +
                         " two of them.  How many cards does " + sName1 + " have now?";
        Tips("subtract");
        // Two cards are given away, so 9 cards leave 7. Layout 1 then reads 12, 14, 8, 5, 2, 7,
        // 10, 4, 13, 1, with 7 sixth.
        iTemp1 = iRandom1 - 2;
        Layout(1, 6, Offsets(iTemp1, {5, 7, 1, -2, -5, 0, 3, -3, 6, -6}));
        Layout(2, 8, Offsets(iTemp1, {1, 2, 3, 6, -2, -3, 4, 0, 5, -1}));
        Layout(3, 10, Offsets(iTemp1, {5, 4, -4, 3, -3, 2, -2, 1, -1, 0}));
    } else if (iProbNumber == 4) {
        // Blue marbles.
        NameA();
        sTemp1 = ByGender(" He ", " She ");
        iRandom1 = DrawAtLeast(250, 10);
        sRandom1 = Str(iRandom1);
        iRandom2 = Draw(250);
        sRandom2 = Str(iRandom2);
        sProblemString = sName1 + " has " + sRandom1 + " blue marbles. " + sTemp1 +
                         "bought a bag that contained " + sRandom2 +
                         " more blue marbles.  How many blue marbles does " + sName1 + " have?";
        Tips("add");
        // For 120 and 37 marbles the answer is 157. Layout 1 then steps by 5 from 137 to 182, with
        // 157 fifth.
        iTemp2 = iRandom1 + iRandom2;
        Layout(1, 5, Offsets(iTemp2, {-20, -15, -10, -5, 0, 5, 10, 15, 20, 25}));
        Layout(2, 3, Offsets(iTemp2, {-2, -1, 0, 1, 2, 3, 4, 5, 6, 7}));
        Layout(3, 9, Offsets(iTemp2, {8, 7, 6, 5, 4, 3, 2, 1, 0, -1}));
    } else if (iProbNumber == 5) {
        // The difference between two prices. An item without a price is drawn
        // again, so neither price is 0.
        NameA();
        // Redraws item k and its price until the price is at least 1 cent, then leaves the final
        // price in the caller's variable.
        const auto pricedItem = [this](int k, std::int32_t& price) {
            Item(k);
            price = PriceOfItem(k);
            while (price < 1) {
                Item(k);
                price = PriceOfItem(k);
                fw::RuntimeBackgroundTask();
            }
        };
        pricedItem(1, iTemp1);
        sTemp1 = PriceText(iTemp1);
        pricedItem(2, iTemp2);
        sTemp2 = PriceText(iTemp2);
        // The two tests cover every case exactly once, and equal prices give 0 through the first.
        // So iTemp3 is the absolute difference: 1299 and 450 give 849.
        if (iTemp2 <= iTemp1) iTemp3 = iTemp1 - iTemp2;
        if (iTemp1 < iTemp2) iTemp3 = iTemp2 - iTemp1;
        sProblemString = sName1 + " bought " + sItem1 + " for " + sTemp1 + ", and " + sItem2 +
                         " for " + sTemp2 +
                         ".  What is the difference in price between the two items?";
        Tips("subtract");
        // Captions $(T + k); a wrong amount below 1 cent becomes a drawn $30.00 to
        // $50.00. Each amount goes through iPrice, its text through sPrice.
        const std::int32_t T = iTemp3;
        // Used for a wrong amount below 1 cent; each use takes a further draw from the source.
        const auto drawn = [] { return DrawAtLeast(5000, 3000); };
        // With T = 30, offsets -50 and -40 fall below 1 cent, and -30 gives 0 cents. All three are
        // replaced by drawn amounts.
        Money(1, 5, T, {-50, -40, -30, -10, 0, 10, 20, 30, 40, 50}, {iPrice, sPrice}, drawn);
        Money(2, 3, T, {-15, -41, 0, -11, -6, 10, 200, 312, 14, 50}, {iPrice, sPrice}, drawn);
        Money(3, 7, T, {-1, -2, -3, -4, 5, 6, 0, 10, 11, 12}, {iPrice, sPrice}, drawn);
    } else if (iProbNumber == 6) {
        // Minutes studied.
        NameA();
        iRandom1 = DrawAtLeast(59, 10);
        iRandom2 = DrawAtLeast(59, 10);
        iRandom3 = DrawAtLeast(59, 10);
        iRandom4 = DrawAtLeast(59, 10);
        // The answer is the sum of the four days, e.g. 12 + 30 + 45 + 59 = 146.
        iTemp1 = iRandom1 + iRandom2 + iRandom3 + iRandom4;
        sProblemString = sName1 + " studies for " + Str(iRandom1) + " minutes on Monday, " +
                         Str(iRandom2) + " minutes on Tuesday, " + Str(iRandom3) +
                         " minutes on Wednesday, and " + Str(iRandom4) + " minutes on Thursday.  " +
                         "How many minutes did " + sName1 + " study total?";
        Tips("addition");
        // Offset 0 comes first, so the correct total is caption 1. The other captions sit 1 to 13
        // above it.
        Layout(1, 1, Offsets(iTemp1, {0, 1, 2, 3, 4, 5, 10, 11, 12, 13}));
        Layout(2, 4, Offsets(iTemp1, {-10, -5, -1, 0, 1, 5, 10, 15, 20, 25}));
        Layout(3, 7, Offsets(iTemp1, {-10, -5, -4, -3, -2, -1, 0, 1, 2, 3}));
    } else if (iProbNumber == 7) {
        // Bugs collected.
        NameA();
        iRandom1 = DrawAtLeast(100, 50);
        iRandom2 = DrawAtLeast(80, 30);
        iRandom3 = Draw(10);
        sTemp1 = ByGender(" he ", " she ");
        sProblemString = "Last summer " + sName1 + " collected " + Str(iRandom1) + " " +
                         "grasshoppers, " + Str(iRandom2) + " " + "lady bugs, and " +
                         Str(iRandom3) + " " + "spiders. How many bugs did" + sTemp1 + "collect?";
        Tips("addition");
        // Spiders count as bugs here: 60 + 40 + 7 = 107.
        iTemp5 = iRandom1 + iRandom2 + iRandom3;
        sTemp5 = Str(iTemp5);
        Layout(1, 2, Offsets(iTemp5, {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8}, " bugs"));
        Layout(2, 8, Offsets(iTemp5, {-14, -10, -5, -4, -3, -2, -1, 0, 1, 5}, " bugs"));
        Layout(3, 10, Offsets(iTemp5, {12, 10, 5, 1, -5, -4, -3, -2, -1, 0}, " bugs"));
    } else if (iProbNumber == 8) {
        // Beans put together.
        NameA();
        NameB();
        // Both bean counts use the same bound and replacement, and both are drawn after the two
        // names.
        iRandom1 = DrawBelowBecomes(30, 2, 2);
        iRandom2 = DrawBelowBecomes(30, 2, 2);
        sProblemString = sName1 + " has " + Str(iRandom1) + " beans.  " + sName2 + " has " +
                         Str(iRandom2) + " beans.  " +
                         "How many beans would they have if they put their beans together?";
        // For 12 and 9 beans the total is 21; layout 1 places it second.
        iTemp1 = iRandom1 + iRandom2;
        Tips("addition");
        Layout(1, 2, Offsets(iTemp1, {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8}, " beans"));
        Layout(2, 5, Offsets(iTemp1, {-5, -4, -3, -2, 0, 5, 7, 8, 9, 10}, " beans"));
        Layout(3, 9, Offsets(iTemp1, {20, -10, 8, -7, 7, -6, 6, -5, 0, 5}, " beans"));
    } else if (iProbNumber == 9) {
        // Money before the purchase was the price plus $4.15.
        NameA();
        Item(1);
        iPrice = PriceOfItem(1);
        sPrice = PriceText(iPrice);
        sTemp1 = ByGender("he", "she");
        // The stated starting money is the price plus 415 cents. So the amount left is 415 cents
        // whatever item is drawn, and the captions are fixed texts with "$4.15" third, fourth and
        // sixth.
        iTemp2 = iPrice + 415;
        sTemp2 = PriceText(iTemp2);
        sProblemString = sName1 + " bought " + sItem1 + " for " + sPrice + ".  " +
                         "Before buying this item " + sTemp1 + " had " + sTemp2 + ".  " +
                         "How much does " + sName1 + " have now?";
        Tips("subtract");
        Layout(1, 3,
               {"$2.00", "$3.95", "$4.15", "$5.05", "$2.98", "$3.65", "$4.66", "$5.02", "$1.00",
                "$1.80"});
        Layout(2, 4,
               {"$1.22", "$1.25", "$4.10", "$4.15", "$5.00", "$7.05", "$1.00", "$2.00", "$2.02",
                "$3.33"});
        Layout(3, 6,
               {"$4.00", "$4.01", "$4.02", "$4.05", "$4.10", "$4.15", "$4.25", "$4.50", "$4.75",
                "$4.99"});
    } else if (iProbNumber == 10) {
        // Birds a boy saw.
        iRandom1 = Draw(10);
        iRandom2 = Draw(25);
        iRandom3 = Draw(15);
        iRandom4 = Draw(20);
        BoyNameA();
        sProblemString = "Last week " + sName1 + " counted birds on the playground.  " +
                         "On Monday he saw " + Str(iRandom1) + ".  On Tuesday he saw " +
                         Str(iRandom2) + ".  " + "On Wednesday he saw " + Str(iRandom3) +
                         ".  On Thursday he saw " + Str(iRandom4) + ".  " + "How many birds did " +
                         sName1 + " see on the playground last week?";
        // For example, 3 + 20 + 8 + 11 = 42 birds.
        iTemp1 = iRandom1 + iRandom2 + iRandom3 + iRandom4;
        Tips("addition");
        Layout(1, 7, Offsets(iTemp1, {-6, -5, -4, -3, -2, -1, 0, 1, 2, 3}, " birds"));
        Layout(2, 2, Offsets(iTemp1, {-5, 0, 5, 1, 2, 3, 4, 10, 9, 9}, " birds"));
        Layout(3, 9, Offsets(iTemp1, {6, 2, -3, 1, 3, 4, 10, -5, 0, 11}, " birds"));
    } else if (iProbNumber == 11) {
        // Pencils received and given away; no more are given away than were held.
        GirlNameA();
        iRandom1 = DrawAtLeast(10, 2);
        iRandom2 = DrawAtLeast(10, 2);
        iRandom3 = Draw(10);
        // The total held before any are given away; the loop below tests the gift count against
        // it.
        iTemp1 = iRandom1 + iRandom2;
        // Redraws the gift count until it is no more than the pencils held, so iTemp5 below is
        // never negative.
        while (iTemp1 < iRandom3) {
            iRandom3 = Draw(10);
            fw::RuntimeBackgroundTask();
        }
        sProblemString = sName1 + " had " + Str(iRandom1) + " pencils.  She then received " +
                         Str(iRandom2) + " more.  " +
                         "Deciding she had too many pencils she gave " + Str(iRandom3) +
                         " to friends.  " + "How many pencils did she have left?";
        Tips("add and subtract");
        iTemp5 = (iRandom1 + iRandom2) - iRandom3;
        // With iTemp5 = 1, offset 0 in sixth place gives "1 pencil", and every other caption of
        // this layout is plural.
        Layout(1, 6, Pencils(iTemp5, {5, 6, 7, 8, 9, 0, 1, 2, 3, 4}));
        Layout(2, 4, Pencils(iTemp5, {1, 2, 3, 0, 5, 10, 14, 16, 20, 25}));
        Layout(3, 1, Pencils(iTemp5, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    } else if (iProbNumber == 12) {
        // How many blue markers: the red (r) and yellow (y) ones play no part.
        NameA();
        // The red and yellow counts are drawn and shown even though the answer is the blue count
        // alone.
        iRandom1 = DrawBelowBecomes(6, 2, 2);
        sRandom1 = Str(iRandom1);
        iRandom2 = DrawBelowBecomes(5, 2, 2);
        sRandom2 = Str(iRandom2);
        iRandom3 = DrawBelowBecomes(5, 2, 2);
        sRandom3 = Str(iRandom3);
        sProblemString = sName1 + " had " + sRandom1 + " blue markers, " + sRandom2 +
                         " red markers, and " + sRandom3 +
                         " yellow markers.  How many blue markers did " + sName1 + " have total?";
        Tips("zero plus any number equals the number");
        const std::int32_t r = iRandom2;
        const std::int32_t y = iRandom3;
        // r and r + y become the tempting sums "blue plus red" and "all markers". With 4 blue, 3
        // red and 2 yellow, captions 7 and 9 appear beside the correct 4 in first place.
        Layout(1, 1, Offsets(iRandom1, {0, -1, -2, -3, r, r + y, 1, 2, 3, 4}));
        Layout(2, 4, Offsets(iRandom1, {5, 3, 1, 0, -1, 6, r, r + y, y, 4}));
        Layout(3, 8, Offsets(iRandom1, {r, 1, 2, r + y, 3, 4, 5, 0, -1, -2}));
    } else if (iProbNumber == 13) {
        // How many boards: their lengths play no part.
        NameA();
        iRandom1 = DrawBelowBecomes(10, 2, 4);
        sRandom1 = Str(iRandom1);
        iRandom2 = DrawBelowBecomes(10, 2, 8);
        sRandom2 = Str(iRandom2);
        sProblemString = "The carpenter has " + sRandom1 + " boards that are 6 feet long and " +
                         sRandom2 + " boards that " +
                         "are 8 feet long.  How many boards does the carpenter have?";
        Tips("length of boards does not affect number of boards");
        // Only the counts are added: 5 six-foot boards and 3 eight-foot boards give 8.
        iTemp1 = iRandom1 + iRandom2;
        Layout(1, 5, Offsets(iTemp1, {1, 2, 3, 4, 0, 5, 6, 7, 8, 9}, " boards"));
        Layout(2, 6, Offsets(iTemp1, {5, 2, 1, 4, 3, 0, 6, 7, 8, 9}, " boards"));
        Layout(3, 7, Offsets(iTemp1, {7, 8, 9, 6, 5, 4, 0, 1, 2, 3}, " boards"));
    } else if (iProbNumber == 14) {
        // A dozen, whatever the hamburgers (n).
        NameA();
        iRandom1 = Draw(10);
        sRandom1 = Str(iRandom1);
        sProblemString = "Five boys ate " + sRandom1 +
                         " hamburgers at 11 o'clock on fourth street.  How many nickels do you "
                         "need to have a dozen?";
        Tips("dozen always equals 12");
        const std::string& n = sRandom1;
        // The answer "12" is fifth, eighth and tenth in the three layouts. The hamburger count n
        // appears only as a distractor.
        Layout(1, 5, {"1", "2", "5", "11", "12", "15", n, "4", "10", "3"});
        Layout(2, 8, {"2", "4", "1", "13", "22", ".05", "11", "12", n, "5"});
        Layout(3, 10, {"1", "6", "5", n, "4", "10", "15", "22", "26", "12"});
    } else if (iProbNumber == 15) {
        // The first plus the second number of a list.
        NameA();
        iRandom1 = Draw(500);
        iRandom2 = Draw(500);
        iRandom3 = Draw(500);
        sProblemString =
            ListText("What is the total of the first two numbers in the following list:", iRandom1,
                     iRandom2, iRandom3);
        Tips("addition");
        // First plus second; the third value appears only in the text. So 120, 45 and 300 give
        // 165.
        iTemp1 = iRandom1 + iRandom2;
        Layout(1, 3, Offsets(iTemp1, {-50, -25, 0, 20, 21, 42, 2, -1, 55, -55}));
        Layout(2, 8, Offsets(iTemp1, {-6, 32, -3, 4, -15, 22, -10, 0, 9, -1}));
        Layout(3, 5, Offsets(iTemp1, {-92, -50, -30, -26, 0, 15, 22, 31, 35, 44}));
    } else if (iProbNumber == 16) {
        // The first plus the third number of a list.
        NameA();
        iRandom1 = Draw(500);
        iRandom2 = Draw(500);
        iRandom3 = Draw(500);
        sProblemString =
            ListText("Total the first and third numbers in the following list:", iRandom1, iRandom2,
                     iRandom3);
        Tips("addition");
        // First plus third, skipping the middle value: 120, 45 and 300 give 420.
        iTemp1 = iRandom1 + iRandom3;
        Layout(1, 1, Offsets(iTemp1, {0, 5, 15, 10, -10, -2, -55, -9, 18, 6}));
        Layout(2, 2, Offsets(iTemp1, {-90, 0, 65, 88, 5, 3, 78, 4, -22, -11}));
        Layout(3, 7, Offsets(iTemp1, {-7, -3, -1, 4, 10, 65, 0, 90, -11, 1}));
    } else if (iProbNumber == 17) {
        // The first minus the third number of a list.
        NameA();
        iRandom1 = DrawBelowBecomes(500, 250, 312);
        iRandom2 = Draw(500);
        iRandom3 = Draw(250);
        sProblemString = ListText(
            "After subtracting the third number in the following list from the first number "
            "what is the result?",
            iRandom1, iRandom2, iRandom3);
        Tips("subtraction");
        // First minus third: 400 and 120 give 280, third in layout 1.
        iTemp1 = iRandom1 - iRandom3;
        Layout(1, 3, Offsets(iTemp1, {-15, -5, 0, 5, 10, 15, 20, 2, 3, 4}));
        Layout(2, 6, Offsets(iTemp1, {-5, -4, -3, -2, -1, 0, 1, 2, 3, 4}));
        Layout(3, 7, Offsets(iTemp1, {-25, -10, -8, -6, -4, -2, 0, 2, 4, 6}));
    } else if (iProbNumber == 18) {
        // The second plus the third minus the first number of a list.
        NameA();
        iRandom1 = DrawBelowBecomes(100, 25, 25);
        // This draw's threshold and replacement come from the first value, so iRandom1 must be
        // drawn before it.
        iRandom2 = DrawBelowBecomes(333, iRandom1, iRandom1 + 50);
        iRandom3 = Draw(333);
        sProblemString = ListText(
            "What is the result of subtracting the first number in the following list from the "
            "total of the second and third numbers?",
            iRandom1, iRandom2, iRandom3);
        Tips("add then subtract");
        // Second plus third, less the first: 60, 200 and 100 give 240.
        iTemp1 = (iRandom2 + iRandom3) - iRandom1;
        Layout(1, 2, Offsets(iTemp1, {-5, 0, 5, -1, -2, 1, 2, 10, -10, 33}));
        Layout(2, 8, Offsets(iTemp1, {-6, 1, 2, 3, 11, 9, 7, 0, -5, -10}));
        Layout(3, 10, Offsets(iTemp1, {4, 3, -4, -3, 15, 10, 5, -2, -1, 0}));
    } else if (iProbNumber == 19) {
        // Gold fish and guppies.
        NameA();
        NameB();
        iRandom1 = Draw(10);
        iRandom2 = Draw(10);
        // Gold fish and guppies both count as fish, so 4 and 6 give 10.
        iTemp1 = iRandom1 + iRandom2;
        sProblemString = sName1 + " has " + Str(iRandom1) + " gold fish.  " + sName2 + " has " +
                         Str(iRandom2) + " guppies.  " + "How many fish do they have combined?";
        Tips("add");
        Layout(1, 3, Offsets(iTemp1, {-2, -1, 0, 1, 2, 3, 4, 5, 10, 15}, " fish"));
        Layout(2, 6, Offsets(iTemp1, {-5, -4, -3, -2, -1, 0, 1, 2, 3, 4}, " fish"));
        Layout(3, 10, Offsets(iTemp1, {10, 20, 5, 3, 1, -1, -3, -5, -10, 0}, " fish"));
    } else if (iProbNumber == 20) {
        // Money left from $32.00.
        moneyLeftStory(3200, "$32.00");
        // 3200, the starting sum, is first here, fourth in layout 2 and sixth in layout 3,
        // matching the correct positions.
        moneyLeft(1, 1, {3200, 2800, 2659, 2780, 2799, 3500, 2590, 2576, 2900, 2459});
        moneyLeft(2, 4, {2780, 3100, 2659, 3200, 2650, 2610, 2590, 2576, 2550, 2900});
        moneyLeft(3, 6, {2780, 2800, 2900, 2780, 2650, 3200, 2590, 2576, 2550, 3000});
    } else if (iProbNumber == 21) {
        // Perimeter of a rectangle.
        NameA();
        iRandom1 = Draw(10);
        iRandom2 = Draw(10);
        sProblemString =
            sName1 + " needed to measure a rectangle.  The sides were: " + Str(iRandom1) +
            " inches, " + Str(iRandom1) + " inches, " + Str(iRandom2) + " inches, and " +
            Str(iRandom2) + " inches.  What is the perimeter of the rectangle?";
        // Each side length counts twice: sides 3 and 7 give 20, which layout 1 places last.
        iTemp1 = iRandom1 + iRandom1 + iRandom2 + iRandom2;
        Tips("add");
        Layout(1, 10, Offsets(iTemp1, {2, 3, 4, 5, -5, -4, -3, -2, -1, 0}, " inches"));
        Layout(2, 1, Offsets(iTemp1, {0, 2, 3, 4, 5, 6, 7, 8, 9, 10}, " inches"));
        Layout(3, 4, Offsets(iTemp1, {-10, -5, -1, 0, 1, 2, 4, 6, 10, 15}, " inches"));
    } else if (iProbNumber == 22) {
        // Leaves falling from a tree of one thousand.
        NameA();
        iTemp1 = 1000;
        iRandom2 = Draw(300);
        sProblemString = sName1 + " estimated that the tree had one thousand leaves.  If " +
                         Str(iRandom2) +
                         " leaves fell off how many leaves would there be left on the tree?";
        // The fixed 1000 minus the drawn fallen leaves: 1000 - 275 = 725.
        iTemp2 = iTemp1 - iRandom2;
        Tips("subtract");
        Layout(1, 2, Offsets(iTemp2, {-20, 0, 20, -10, 1, 10, 15, -1, -15, 42}, " leaves"));
        Layout(2, 3, Offsets(iTemp2, {90, -40, 0, -20, 60, -10, 10, -5, 3, -1}, " leaves"));
        Layout(3, 4, Offsets(iTemp2, {-4, -3, -1, 0, 1, 3, 4, 10, -8, 22}, " leaves"));
    } else if (iProbNumber == 23) {
        // Seats taken in a theatre.
        NameA();
        iRandom1 = DrawBelowAdds(100, 50, 50);
        sProblemString = "There are " + Str(iRandom1) +
                         " empty seats in the theatre.  If 20 seats are taken " +
                         "how many empty seats will remain.";
        // Twenty seats are taken from the drawn empty seats, so 80 empty seats leave 60.
        iTemp3 = iRandom1 - 20;
        Tips("subtract");
        Layout(1, 4, Offsets(iTemp3, {-3, -2, -1, 0, 1, 2, 3, 5, -5, 10}));
        Layout(2, 1, Offsets(iTemp3, {0, -5, 5, -10, 10, 1, -1, -2, 2, 4}));
        Layout(3, 8, Offsets(iTemp3, {1, -1, -2, -3, -4, -5, -10, 0, 10, 20}));
    } else if (iProbNumber == 24) {
        // Rocks before and after lunch.
        NameA();
        iRandom1 = DrawBelowBecomes(50, 2, 2);
        iRandom2 = DrawBelowBecomes(50, 2, 2);
        // The capitalized pronoun starts a sentence; the lower-case one is used mid-sentence.
        sTemp4 = ByGender("He", "She");
        sTemp5 = ByGender("he", "she");
        sProblemString = sName1 + " counted " + Str(iRandom1) + " rocks before lunch.  " + sTemp4 +
                         " counted " + Str(iRandom2) +
                         " more rocks after lunch.  How many rocks did " + sTemp5 + " count total?";
        Tips("add");
        iTemp1 = iRandom1 + iRandom2;
        Layout(1, 5, Offsets(iTemp1, {-4, -3, -2, -1, 0, 1, 2, 3, 4, 5}));
        Layout(2, 2, Offsets(iTemp1, {-1, 0, 1, 2, 3, 4, 5, 10, 15, 20}));
        Layout(3, 9, Offsets(iTemp1, {1, 3, -5, -6, -7, -8, -9, -10, 0, 10}));
    } else if (iProbNumber == 25) {
        // Days left until a race, three days on.
        NameA();
        iRandom1 = DrawBelowAdds(20, 5, 5);
        sProblemString = "The big race is " + Str(iRandom1) +
                         " days from today.  In three days how many days will there be until "
                         "the big race?";
        Tips("subtraction");
        // Three days pass, so a race 12 days away is then 9 days away.
        iTemp1 = iRandom1 - 3;
        Layout(1, 7, Offsets(iTemp1, {-6, -5, -4, -3, -2, -1, 0, 1, 2, 3}));
        Layout(2, 3, Offsets(iTemp1, {-2, -1, 0, 1, 2, 3, 4, 5, 6, 7}));
        Layout(3, 2, Offsets(iTemp1, {-1, 0, 1, 2, 3, 4, 5, 10, 15, 20}));
    } else if (iProbNumber == 26) {
        // Items left in the bag: the one at home is not counted.
        NameA();
        // Four items are drawn with no check for repeats. The answer counts only the three items
        // in the bag, so the captions are fixed text with "3" second, fifth and ninth.
        Item(1);
        Item(2);
        Item(3);
        Item(4);
        sTemp1 = ByGender("He", "She");
        sProblemString = sName1 + " has " + sItem1 + ", " + sItem2 + ", and " + sItem3 +
                         " in a bag.  " + sTemp1 + " left " + sItem4 + " at home.  " +
                         "How many items does " + sName1 + " have in the bag?";
        Tips("addition");
        Layout(1, 2, {"2", "3", "4", "1", "5", "6", "8", "9", "10", "12"});
        Layout(2, 5, {"5", "0", "1", "2", "3", "4", "6", "8", "9", "10"});
        Layout(3, 9, {"10", "8", "7", "5", "4", "1", "0", "2", "3", "6"});
    } else if (iProbNumber == 27) {
        // Cars at three stores.
        NameA();
        iRandom1 = Draw(40);
        iRandom2 = Draw(25);
        iRandom3 = Draw(30);
        sTemp1 = ByGender("He", "She");
        sProblemString = sName1 + " counted cars in local store parking lots.  " + sTemp1 + " " +
                         "counted " + Str(iRandom1) + " at the grocery.  " + sTemp1 + " " +
                         "counted " + Str(iRandom2) + " at the video store.  " + sTemp1 + " " +
                         "counted " + Str(iRandom3) + " at the auto shop.  " +
                         "How many cars did " + sName1 + " count?";
        Tips("add");
        iTemp1 = iRandom1 + iRandom2 + iRandom3;
        Layout(1, 4, Offsets(iTemp1, {-2, -3, -4, 0, -10, 10, -5, 5, -1, 1}, " cars"));
        Layout(2, 5, Offsets(iTemp1, {-3, -10, -5, -2, 0, 2, 5, 10, -4, 42}, " cars"));
        Layout(3, 3, Offsets(iTemp1, {-50, 50, 0, 1, 5, 10, -10, -5, -2, -1}, " cars"));
    } else if (iProbNumber == 28) {
        // Puppets, bows and buttons: three different items, whatever their sum S.
        NameA();
        iRandom1 = DrawBelowBecomes(10, 2, 2);
        iRandom2 = DrawBelowBecomes(10, 2, 2);
        iRandom3 = DrawBelowBecomes(10, 2, 2);
        sTemp1 = ByGender("he", "she");
        sProblemString = "If " + sName1 + " has " + Str(iRandom1) + " puppets, " + Str(iRandom2) +
                         " bows, and " + Str(iRandom3) + " buttons " +
                         "in a box.  How many different items does " + sTemp1 + " have in the box?";
        Tips("add");
        iTemp3 = iRandom1 + iRandom2 + iRandom3;
        // S, the total count, appears only among the distractors. The answer is "3" for three
        // kinds of item, placed third, fifth and ninth.
        const std::int32_t S = iTemp3;
        Layout(1, 3, {Str(S), Str(S - 1), "3", "7", "13", "15", "18", "20", "34", "11"});
        Layout(2, 5, {"5", "6", "1", "2", "3", Str(S), Str(S + 5), "7", "0", "10"});
        Layout(3, 9, {"8", "2", "40", Str(S - 1), Str(S + 1), Str(S), "6", "5", "3", "4"});
    } else if (iProbNumber == 29) {
        // How far jogged.
        NameA();
        // Nothing is drawn after the name: 1 + 0.5 + 1 = 2.5 miles. The fixed correct captions sit
        // first, second and seventh.
        sProblemString = sName1 +
                         " jogged 1 mile on Monday, a half mile on Tuesday, and 1 mile on "
                         "Thursday.  " +
                         "How far did " + sName1 + " jog total?";
        Tips("add");
        Layout(1, 1,
               {"2.5 miles", "3 miles", "3.5 miles", "4 miles", "4.5 miles", "5 miles", "5.5 miles",
                "6 miles", "6.5 miles", "7 miles"});
        Layout(
            2, 2,
            {"one mile", "two and a half miles", "three miles", "one quarter mile", "one half mile",
             "two miles", "three miles", "six miles", "one tenth of a mile", "eight miles"});
        Layout(
            3, 7,
            {"one mile", "one and a half miles", "two miles", "three miles", "three and half miles",
             "one half mile", "two and a half miles", "six miles", "nine miles", "a half mile"});
    } else if (iProbNumber == 30) {
        // Minutes jogged on three picked weekdays: always 90.
        NameA();
        // These three draws only choose day names. A 1 picks the first day of each pair; any other
        // value picks the second.
        iRandom1 = Draw(2);
        iRandom2 = Draw(2);
        iRandom3 = Draw(2);
        sTemp1 = iRandom1 == 1 ? "Monday" : "Tuesday";
        sTemp2 = iRandom2 == 1 ? "Wednesday" : "Thursday";
        sTemp3 = iRandom3 == 1 ? "Friday" : "Saturday";
        // The minutes are fixed at 30 + 25 + 35 = 90 whichever days were drawn, so "90" is third,
        // sixth and eighth.
        sProblemString = sName1 + " jogged 30 minutes on " + sTemp1 + ", 25 minutes on " + sTemp2 +
                         ", and 35 minutes on " + sTemp3 + ".  " + "How many minutes did " +
                         sName1 + " jog total?";
        Tips("add");
        Layout(1, 3, {"70", "80", "90", "40", "50", "60", "25", "35", "45", "55"});
        Layout(2, 6, {"65", "70", "75", "80", "85", "90", "95", "100", "110", "115"});
        Layout(3, 8, {"70", "75", "80", "85", "89", "95", "100", "90", "91", "92"});
    }
}

// Problem bank 31 to 50: addition and subtraction. Each arm of the chain is one
// recipe, its steps in the order they draw: every draw takes the next value of the
// one random source, so the order is part of the problem. Every recipe draws a name
// first, also where the story names nobody.
#include <array>
#include <cstdint>
#include <string>

#include "core/problem_record.h"
#include "framework/text.h"

namespace {

using fw::Chr;
using fw::Str;

// The text of the temperature problems: yesterday's reading, then today's.
std::string TemperatureText(std::int32_t yesterday, std::int32_t today) {
    return "Yesterday it was " + Str(yesterday) + " degrees outside.  Today it is " + Str(today) +
           " degrees.  " + "What is the difference between the two temperatures?";
}

}  // namespace

void ProblemRecord::mSPpt3() {
    // The story of problems 36 and 37: a lower temperature in iRandom1 (a draw below
    // 73 raised by a drawn 1 to 3), a higher one in iRandom3, 1 to 6 degrees above
    // it, and their difference in iTemp1.
    const auto temperatures = [this] {
        NameA();
        iRandom1 = Draw(85);
        iRandom2 = Draw(3);
        if (iRandom1 < 73) iRandom1 = iRandom1 + iRandom2;
        iRandom3 = Draw(6);
        iRandom3 = iRandom3 + iRandom1;
        iTemp1 = iRandom3 - iRandom1;
    };

    // The sales of problems 44 and 45: two days of 2 to 5 each and a third day of
    // `lastMinimum` to `lastMaximum`, each a draw below its minimum taking the
    // minimum; iTemp1 becomes what is still to sell to reach `goal`.
    const auto stillToSell = [this](std::int32_t goal, std::int32_t lastMaximum,
                                    std::int32_t lastMinimum) {
        iRandom1 = DrawBounded(5, 2, 0, 2);
        iRandom2 = DrawBounded(5, 2, 0, 2);
        iRandom3 = DrawBounded(lastMaximum, lastMinimum, 0, lastMinimum);
        iTemp1 = iRandom1 + iRandom2 + iRandom3;
        iTemp1 = goal - iTemp1;
    };

    // The story of problems 49 and 50: a purchase of `fixed` items and then a
    // number of pie crusts. The item drawn is never shown.
    const auto pieCrusts = [this](const char* purchase, std::int32_t fallback, std::int32_t fixed) {
        NameA();
        Item(1);
        iRandom1 = DrawBounded(3, 2, 0, fallback);
        iTemp1 = fixed + iRandom1;
        sProblemString = sName1 + " purchased " + purchase + ", and " + Str(iRandom1) +
                         " pie crusts.  How many items did " + sName1 + " buy?";
        Tips("add");
    };

    if (iProbNumber == 31) {
        // Men in a room: one left and one entered.
        NameA();
        iRandom1 = DrawBounded(10, 2, 0, 2);
        sProblemString = "There were " + Str(iRandom1) +
                         " men in the room.  One man left the room and one man entered.  " +
                         "How many men are now in the room?";
        Tips("subtract and add");
        Layout(1, 6, Offsets(iRandom1, {-5, -4, -3, -2, -1, 0, 1, 2, 3, 4}));
        Layout(2, 7, Offsets(iRandom1, {-6, -5, -4, -3, -2, -1, 0, 1, 2, 3}));
        Layout(3, 10, Offsets(iRandom1, {-4, -3, -2, -1, 5, 4, 3, 2, 1, 0}));
    } else if (iProbNumber == 32) {
        // People in two houses. Both counts are drawn before either is tested.
        NameA();
        iRandom1 = Draw(5);
        iRandom2 = Draw(5);
        if (iRandom1 < 2) iRandom1 = 2;
        if (iRandom2 < 2) iRandom2 = 3;
        iRandom3 = Draw(500);
        iRandom4 = Draw(500);
        sProblemString = Str(iRandom1) + " people live in the house at " + Str(iRandom3) +
                         " Second Street.  " + Str(iRandom2) + " people live in the house at " +
                         Str(iRandom4) + " East Fifth Street.  " +
                         "How many people live in both houses?";
        Tips("add");
        iTemp1 = iRandom1 + iRandom2;
        Layout(1, 10, Offsets(iTemp1, {10, -5, 5, -3, -2, -1, 3, 2, 1, 0}));
        Layout(2, 1, Offsets(iTemp1, {0, 1, 2, -1, -2, 5, -5, 10, -10, 6}));
        Layout(3, 7, Offsets(iTemp1, {10, -5, 5, -3, -2, -1, 0, 1, 2, 3}));
    } else if (iProbNumber == 33) {
        // How much a plant grew between two measurements.
        NameA();
        iRandom1 = DrawBounded(10, 2, 0, 2);
        iRandom2 = DrawBounded(10, 2, 0, 2);
        iTemp1 = iRandom1 + iRandom2;
        iTemp2 = iTemp1 - iRandom1;
        sProblemString = "The plant was " + Str(iRandom1) +
                         " inches tall the first time it was measured.  " + "It was " +
                         Str(iTemp1) + " inches tall the second time it was measured.  " +
                         "What is the difference in height between the two measurements?";
        Tips("subtraction");
        Layout(1, 8, Offsets(iTemp2, {5, 4, 3, -4, -3, -2, -1, 0, 1, 2}, " inches"));
        Layout(2, 2, Offsets(iTemp2, {-5, 0, 5, 6, 7, 8, 9, 10, -1, -2}, " inches"));
        Layout(3, 1, Offsets(iTemp2, {0, -1, -2, -3, -4, -5, 10, 5, 2, 1}, " inches"));
    } else if (iProbNumber == 34) {
        // Crayons left after a second person took some.
        NameA();
        NameB();
        iRandom1 = DrawBelowAdds(110, 50, 50);
        iRandom2 = DrawBelowAdds(25, 10, 10);
        iTemp1 = iRandom1 - iRandom2;
        sProblemString = sName1 + " had " + Str(iRandom1) + " crayons in a box.  " + sName2 +
                         " took " + Str(iRandom2) + " crayons from the box.  " +
                         "How many crayons were left?";
        Tips("subtraction");
        Layout(1, 5, Offsets(iTemp1, {-4, -3, -2, -1, 0, 1, 2, 3, 4, 5}, " crayons"));
        Layout(2, 8, Offsets(iTemp1, {20, -2, 2, -1, 1, -10, -5, 0, 5, 10}, " crayons"));
        Layout(3, 2, Offsets(iTemp1, {-1, 0, 1, 10, -10, 5, -5, 6, -6, 3}, " crayons"));
    } else if (iProbNumber == 35) {
        // Blocks walked to the deli (n; m) and on to the mall (k). Two captions are
        // T + m + k and the plain value n + m + k.
        NameA();
        NameB();
        iRandom1 = DrawBounded(6, 2, 0, 2);
        iRandom2 = DrawBounded(8, 2, 0, 2);
        iRandom3 = DrawBounded(8, 3, 0, 3);
        iTemp1 = (iRandom2 + iRandom3) - iRandom1;
        sProblemString = sName1 + " walked " + Str(iRandom1) + " blocks to the deli.  " + sName2 +
                         " walked " + Str(iRandom2) + " blocks to the deli, and then " +
                         Str(iRandom3) + " blocks to the mall.  " + "How much further did " +
                         sName2 + " walk?";
        Tips("add then subtract");
        const std::int32_t T = iTemp1;
        const std::int32_t mk = iRandom2 + iRandom3;
        const std::int32_t nmk = iRandom1 + iRandom2 + iRandom3;
        Layout(1, 4, Offsets(T, {-3, -2, -1, 0, 1, 2, 3, 4, mk, Plain(nmk)}, " blocks"));
        Layout(2, 5, Offsets(T, {Plain(nmk), -2, -1, 10, 0, mk, 3, 4, 5, 6}, " blocks"));
        Layout(3, 6, Offsets(T, {mk, -2, -5, 11, Plain(nmk), 0, 1, 3, 5, 7}, " blocks"));
    } else if (iProbNumber == 36) {
        // Temperature difference, warmer today.
        temperatures();
        sProblemString = TemperatureText(iRandom1, iRandom3);
        Tips("subtraction");
        Layout(1, 7, Offsets(iTemp1, {-10, -5, -4, -3, -2, -1, 0, 1, 2, 5}, " degrees"));
        Layout(2, 9, Offsets(iTemp1, {-5, 9, 7, 5, 4, 3, 2, 1, 0, -1}, " degrees"));
        Layout(3, 10, Offsets(iTemp1, {-10, 10, 6, 3, 2, 1, -5, -3, -1, 0}, " degrees"));
    } else if (iProbNumber == 37) {
        // Temperature difference, colder today.
        temperatures();
        sProblemString = TemperatureText(iRandom3, iRandom1);
        Tips("subtraction");
        Layout(1, 1, Offsets(iTemp1, {0, -1, 1, 2, 3, 4, 5, 10, 11, 15}, " degrees"));
        Layout(2, 3, Offsets(iTemp1, {-1, 5, 0, 1, 2, 10, 3, 4, 7, 12}, " degrees"));
        Layout(3, 4, Offsets(iTemp1, {2, 1, -1, 0, 3, 5, 4, 9, 10, 13}, " degrees"));
    } else if (iProbNumber == 38) {
        // Copies made in the office from Monday to Thursday.
        NameA();
        sTemp1 = ByGender("he", "she");
        sTemp2 = ByGender("His", "Her");
        sTemp3 = ByGender("his", "her");
        iRandom1 = DrawBounded(35, 25, 0, 25);
        iRandom2 = DrawBounded(35, 25, 0, 25);
        iRandom3 = DrawBounded(35, 25, 0, 25);
        iRandom4 = DrawBounded(35, 25, 0, 25);
        iTemp1 = iRandom1 + iRandom2 + iRandom3 + iRandom4;
        sProblemString = sName1 + " helped make copies in the office.  On Monday " + sTemp1 +
                         " made " + Str(iRandom1) + " copies.  " + sTemp2 +
                         " totals for Tuesday, Wednesday, and Thursday were " + Str(iRandom2) +
                         ", " + Str(iRandom3) + ", and " + Str(iRandom4) +
                         " respectively.  What was " + sTemp3 + " total for the week?";
        Tips("add");
        Layout(1, 2, Offsets(iTemp1, {-1, 0, 1, -2, 2, -3, 3, -4, 5, -10}, " copies"));
        Layout(2, 4, Offsets(iTemp1, {-9, -7, -5, 0, 5, 7, 9, -10, -11, 10}, " copies"));
        Layout(3, 6, Offsets(iTemp1, {-3, -2, -1, -5, -7, 0, 5, 3, 7, 11}, " copies"));
    } else if (iProbNumber == 39) {
        // Money spent on three items, each priced on its own (an item may repeat).
        NameA();
        Item(1);
        iTemp1 = PriceOfItem(1);
        sTemp1 = PriceText(iTemp1);
        Item(2);
        iTemp2 = PriceOfItem(2);
        sTemp2 = PriceText(iTemp2);
        Item(3);
        iTemp3 = PriceOfItem(3);
        sTemp3 = PriceText(iTemp3);
        iTemp4 = iTemp1 + iTemp2 + iTemp3;
        sTemp4 = PriceText(iTemp4);
        sProblemString = sName1 + " bought " + sItem1 + ", " + sItem2 + ", and " + sItem3 + ".  " +
                         "The price of " + sItem1 + " was " + sTemp1 + ".  " + "The price of " +
                         sItem2 + " was " + sTemp2 + ".  " + "The price of " + sItem3 + " was " +
                         sTemp3 + ".  " + "How much did " + sName1 + " spend?";
        Tips("addition");
        // Captions $(T + k), T the money spent.
        const std::int32_t T = iTemp4;
        Money(1, 1, T, {0, -5, -50, -25, 1, 5, 7, 8, 11, 16});
        Money(2, 7, T, {-25, -20, -15, -10, -6, -5, 0, 5, 11, 55});
        Money(3, 9, T, {-100, -75, -50, -25, -10, -5, -2, -1, 0, 5});
    } else if (iProbNumber == 40) {
        // Minutes of instrument practice on Monday and on Wednesday.
        NameA();
        sTemp1 = ByGender("He", "She");
        iRandom1 = DrawBounded(60, 45, 4, 45);
        iRandom2 = DrawBounded(60, 45, 4, 45);
        iRandom3 = Draw(4);
        PickWord(iRandom3, sTemp5, {"guitar", "trumpet", "drums", "saxophone"});
        iTemp1 = iRandom1 + iRandom2;
        sProblemString = sName1 + " practiced playing the " + sTemp5 + " for " + Str(iRandom1) +
                         " minutes on Monday.  " + sTemp1 + " practiced " + Str(iRandom2) +
                         " minutes on Wednesday.  " + "How many minutes did " + sName1 +
                         " practice total?";
        Tips("add");
        Layout(1, 9, Offsets(iTemp1, {3, -15, -10, -5, -4, -3, -2, -1, 0, 5}, " minutes"));
        Layout(2, 10, Offsets(iTemp1, {1, 5, 7, 10, -5, -4, -3, -2, -1, 0}, " minutes"));
        Layout(3, 3, Offsets(iTemp1, {-5, -3, 0, 3, 5, 7, 9, 10, -10, -8}, " minutes"));
    } else if (iProbNumber == 41) {
        // Books that still fit into a box that holds 12.
        NameA();
        iRandom1 = DrawBounded(10, 2, 5, 2);
        iTemp1 = 12 - iRandom1;
        sProblemString = sName1 + " has a box that can hold 12 books.  There are " + Str(iRandom1) +
                         " already in the box.  How many more books can be put into the box?";
        Tips("subtract");
        Layout(1, 2, Offsets(iTemp1, {-1, 0, 1, 2, 3, 4, 5, 10, 15, 20}));
        Layout(2, 4, Offsets(iTemp1, {-3, -2, -1, 0, 1, 2, 3, 4, 5, 10}));
        Layout(3, 6, Offsets(iTemp1, {-5, -4, -3, -2, -1, 0, 1, 2, 3, 4}));
    } else if (iProbNumber == 42) {
        // Distance around the classroom: each wall width counts twice.
        NameA();
        iRandom1 = DrawBounded(35, 10, 5, 10);
        iRandom2 = DrawBounded(25, 10, 5, 10);
        iTemp4 = iRandom1 + iRandom1 + iRandom2 + iRandom2;
        sProblemString = sName1 +
                         " measured the width of the walls in the classroom.  The wall "
                         "mesasured: " +
                         Str(iRandom1) + " feet, " + Str(iRandom1) + " feet, " + Str(iRandom2) +
                         " feet, and " + Str(iRandom2) +
                         " feet.  What is the distance around the room?";
        Tips("add");
        Layout(1, 5, Offsets(iTemp4, {-4, -3, -2, -1, 0, 1, 2, 3, 4, 5}, " feet"));
        Layout(2, 6, Offsets(iTemp4, {1, -3, 7, 5, 3, 0, -1, -2, -5, -7}, " feet"));
        Layout(3, 8, Offsets(iTemp4, {-6, 4, -4, 3, -3, -1, -5, 0, 5, 1}, " feet"));
    } else if (iProbNumber == 43) {
        // Calculators returned from a case of 50.
        NameA();
        iRandom1 = DrawBounded(10, 2, 5, 2);
        iTemp5 = 50 - iRandom1;
        sProblemString = sName1 + Chr(39) +
                         "s teacher received a case of 50 calculators for use in the science "
                         "lab.  " +
                         Str(iRandom1) +
                         " of the calculators had to be returned.  How many calculators did the "
                         "class have to " +
                         "to begin working with?";
        Tips("subtract");
        Layout(1, 1, Offsets(iTemp5, {0, 1, 2, 3, 4, 5, -1, -2, -3, -4}, " calculators"));
        Layout(2, 2, Offsets(iTemp5, {-1, 0, 1, 5, 10, 12, 15, -5, -7, -9}, " calculators"));
        Layout(3, 7, Offsets(iTemp5, {5, -10, -5, -3, -2, -1, 0, 1, 2, 3}, " calculators"));
    } else if (iProbNumber == 44) {
        // Boxes of cookies a girl still has to sell to reach 20.
        GirlNameA();
        stillToSell(20, 5, 2);
        sProblemString =
            sName1 + " needed to sell 20 boxes of cookies to meet her fund raising goal." +
            "  On Monday she sold " + Str(iRandom1) + " boxes.  On Wednesday she sold " +
            Str(iRandom2) + " boxes.  On Friday she sold " + Str(iRandom3) +
            " boxes.  How many more boxes of cookies" + " does " + sName1 +
            " need to sell to reach her goal?";
        Tips("add then subtract");
        Layout(1, 7, Offsets(iTemp1, {-6, -5, -4, -3, -2, -1, 0, 1, 2, 3}));
        Layout(2, 9, Offsets(iTemp1, {-3, 2, 1, 10, 8, 6, -5, -1, 0, 5}));
        Layout(3, 4, Offsets(iTemp1, {-3, -2, -1, 0, 1, 2, 3, 5, 7, 9}));
    } else if (iProbNumber == 45) {
        // Cans of popcorn a boy still has to sell to reach 25.
        BoyNameA();
        stillToSell(25, 10, 3);
        sProblemString = sName1 +
                         " needs to sell 25 cans of popcorn to meet his fund raising goal." +
                         "  On Tuesday he sold " + Str(iRandom1) + " cans.  On Wednesday he sold " +
                         Str(iRandom2) + " cans.  On Saturday he sold " + Str(iRandom3) +
                         " cans.  How many more cans of popcorn" + " does " + sName1 +
                         " need to sell to reach his goal?";
        Tips("add then subtract");
        Layout(1, 6, Offsets(iTemp1, {-5, -6, 5, -4, -2, 0, -1, 1, 10, 9}));
        Layout(2, 5, Offsets(iTemp1, {-5, 2, 1, 9, 0, 5, -3, -1, 8, 6}));
        Layout(3, 3, Offsets(iTemp1, {-5, -2, 0, -1, 1, 2, 3, 6, 7, 10}));
    } else if (iProbNumber == 46) {
        // Video tapes left over when a container holds 30.
        NameA();
        iRandom1 = DrawBounded(15, 10, 1, 10);
        iRandom2 = DrawBounded(15, 10, 1, 10);
        iRandom3 = DrawBounded(15, 10, 1, 10);
        iTemp1 = iRandom1 + iRandom2 + iRandom3;
        if (iTemp1 <= 30) {
            iTemp1 = 30 - iTemp1;
        } else {
            iTemp1 = iTemp1 - 30;
        }
        sProblemString =
            "The school librarian received three packages containing video tapes.  "
            "The first package contained " +
            Str(iRandom1) + " tapes.  " + "The second package contained " + Str(iRandom2) +
            " tapes.  " + "The third package contained " + Str(iRandom3) + " tapes.  " +
            "The librarian will put them in a container that can hold up to 30 video tapes.  " +
            "How many will she have left over?";
        Tips("add then subtract");
        Layout(1, 1, Offsets(iTemp1, {0, -1, -2, -3, -4, -5, 1, 2, 3, 4}));
        Layout(2, 4, Offsets(iTemp1, {-3, -2, -1, 0, 1, 2, 3, 5, 7, 10}));
        Layout(3, 9, Offsets(iTemp1, {10, -10, -3, -2, 5, 3, 2, 1, 0, -1}));
    } else if (iProbNumber == 47) {
        // Weight of three sacks.
        NameA();
        iRandom1 = DrawBounded(5, 2, 1, 2);
        iRandom2 = DrawBounded(5, 2, 1, 2);
        iRandom3 = DrawBounded(5, 2, 1, 2);
        iTemp1 = iRandom1 + iRandom2 + iRandom3;
        sProblemString = sName1 + " has 3 sacks.  They weigh " + Str(iRandom1) + " pounds, " +
                         Str(iRandom2) + " pounds, and " + Str(iRandom3) + " pounds.  " +
                         "What would be the total weight if all three sacks were combined?";
        Tips("add");
        Layout(1, 7, Offsets(iTemp1, {10, -5, 5, -3, -2, -1, 0, 1, 2, 3}, " pounds"));
        Layout(2, 2, Offsets(iTemp1, {-10, 0, 1, 2, 5, 6, 10, -1, -2, -3}, " pounds"));
        Layout(3, 5, Offsets(iTemp1, {-5, -3, -2, -1, 0, 1, 2, 3, 5, 10}, " pounds"));
    } else if (iProbNumber == 48) {
        // An exercise on three days; the first two days share one count.
        NameA();
        sTemp2 = ByGender("He", "She");
        iRandom1 = Draw(4);
        PickWord(iRandom1, sTemp1, {"push ups", "jumping jacks", "chin ups", "sit ups"});
        iRandom2 = DrawBounded(25, 15, 2, 15);
        iRandom3 = DrawBounded(25, 15, 2, 15);
        iTemp5 = iRandom2 + iRandom2 + iRandom3;
        sProblemString = sName1 + " did " + sTemp1 + " three days last week.  " + sTemp2 + " did " +
                         Str(iRandom2) + " one day.  " + sTemp2 + " did " + Str(iRandom2) + " " +
                         sTemp1 + " the next day, and " + Str(iRandom3) + " " + sTemp1 +
                         " the third day.  How many " + sTemp1 + " did " + sName1 + " do total?";
        Tips("addition");
        const std::string unit = " " + sTemp1;
        Layout(1, 1, Offsets(iTemp5, {0, -1, -2, -3, -4, -5, 9, 10, 8, 1}, unit));
        Layout(2, 6, Offsets(iTemp5, {-5, -4, -3, -2, -1, 0, 1, 2, 3, 5}, unit));
        Layout(3, 10, Offsets(iTemp5, {15, -10, 10, -5, -3, -1, 5, 2, 1, 0}, unit));
    } else if (iProbNumber == 49) {
        // Milk, bread, eggs and pie crusts: three items and the crusts.
        pieCrusts("1 gallon of milk, 1 loaf of bread, a carton of eggs", 3, 3);
        Layout(1, 6, Offsets(iTemp1, {-8, -4, -3, -2, -1, 0, 1, 2, 3, 4}, " items"));
        Layout(2, 7, Offsets(iTemp1, {11, -5, 5, 3, 2, 1, 0, -1, -2, -3}, " items"));
        Layout(3, 9, Offsets(iTemp1, {3, 4, 5, -5, -4, -3, -2, -1, 0, 1}, " items"));
    } else if (iProbNumber == 50) {
        // Milk, bread, cheese and pie crusts: four items and the crusts.
        pieCrusts("2 cartons of milk, 1 loaf of bread, a 2 pound brick of cheese", 2, 4);
        Layout(1, 9, Offsets(iTemp1, {-8, -4, -3, -2, -1, 1, 3, 2, 0, 4}, " items"));
        Layout(2, 1, Offsets(iTemp1, {0, -5, 5, 3, 2, 1, 11, -1, -2, -3}, " items"));
        Layout(3, 2, Offsets(iTemp1, {3, 0, 5, -5, -4, -3, -2, -1, 2, 1}, " items"));
    }
}

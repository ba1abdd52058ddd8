// The bank of problems 31 to 50: each recipe with scripted random values (exact
// text, captions, correct position, guidance word and values drawn), every recipe
// in every layout over many seeds, and the borders of the bank's range.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/problem_record.h"
#include "core/round_state.h"
#include "framework/testing.h"
#include "framework/text.h"
#include "tests/problems/bank_test_support.h"

namespace {

using bank_test::Captions;
using bank_test::Cents;
using bank_test::Held;
using bank_test::InRange;
using bank_test::ItemAt;
using bank_test::kCindy;
using bank_test::kJoey;
using bank_test::kMichael;
using bank_test::NameAt;
using bank_test::Num;
using bank_test::Price;
using bank_test::Pronoun;
using Case = bank_test::ScriptedCase;

// The record, with the bank of problems 31 to 50 reachable.
using Record = bank_test::BankRecord<&bank_test::RecordView::mSPpt3>;

using Bank = bank_test::BankTest<Record>;

// ---- Scripted questions -------------------------------------------------------

const std::vector<Case> kCases = {
    {31,
     1,
     {NameAt(kJoey), Num(4, 10)},
     "There were 4 men in the room.  One man left the room and one man entered.  How many men are "
     "now in the room?",
     "-1|0|1|2|3|4|5|6|7|8",
     6,
     "subtract and add"},
    // A draw of 1 gives 2 men; layout 2 then runs from -4 to 5.
    {31,
     2,
     {NameAt(kJoey), Num(1, 10)},
     "There were 2 men in the room.  One man left the room and one man entered.  How many men are "
     "now in the room?",
     "-4|-3|-2|-1|0|1|2|3|4|5",
     7,
     "subtract and add"},
    {31,
     3,
     {NameAt(kJoey), Num(10, 10)},
     "There were 10 men in the room.  One man left the room and one man entered.  How many men are "
     "now in the room?",
     "6|7|8|9|15|14|13|12|11|10",
     10,
     "subtract and add"},
    {32,
     1,
     {NameAt(kJoey), Num(5, 5), Num(2, 5), Num(1, 500), Num(2, 500)},
     "5 people live in the house at 1 Second Street.  2 people live in the house at 2 East Fifth "
     "Street.  How many people live in both houses?",
     "17|2|12|4|5|6|10|9|8|7",
     10,
     "add"},
    // A draw of 1 gives 2 people in the first house but 3 in the second; the house numbers may be
    // equal.
    {32,
     2,
     {NameAt(kJoey), Num(1, 5), Num(1, 5), Num(500, 500), Num(500, 500)},
     "2 people live in the house at 500 Second Street.  3 people live in the house at 500 East "
     "Fifth Street.  How many people live in both houses?",
     "5|6|7|4|3|10|0|15|-5|11",
     1,
     "add"},
    {32,
     3,
     {NameAt(kJoey), Num(2, 5), Num(3, 5), Num(250, 500), Num(99, 500)},
     "2 people live in the house at 250 Second Street.  3 people live in the house at 99 East "
     "Fifth Street.  How many people live in both houses?",
     "15|0|10|2|3|4|5|6|7|8",
     7,
     "add"},
    {33,
     1,
     {NameAt(kJoey), Num(3, 10), Num(7, 10)},
     "The plant was 3 inches tall the first time it was measured.  It was 10 inches tall the "
     "second time it was measured.  What is the difference in height between the two measurements?",
     "12 inches|11 inches|10 inches|3 inches|4 inches|5 inches|6 inches|7 inches|8 inches|9 inches",
     8,
     "subtraction"},
    // Draws of 1 give 2 and 2; the unit follows negative values and 1 alike.
    {33,
     2,
     {NameAt(kJoey), Num(1, 10), Num(1, 10)},
     "The plant was 2 inches tall the first time it was measured.  It was 4 inches tall the second "
     "time it was measured.  What is the difference in height between the two measurements?",
     "-3 inches|2 inches|7 inches|8 inches|9 inches|10 inches|11 inches|12 inches|1 inches|0 "
     "inches",
     2,
     "subtraction"},
    {33,
     3,
     {NameAt(kJoey), Num(10, 10), Num(10, 10)},
     "The plant was 10 inches tall the first time it was measured.  It was 20 inches tall the "
     "second time it was measured.  What is the difference in height between the two measurements?",
     "10 inches|9 inches|8 inches|7 inches|6 inches|5 inches|20 inches|15 inches|12 inches|11 "
     "inches",
     1,
     "subtraction"},
    // The second name may not repeat the first: it is drawn again. A count below its minimum has
    // the minimum added.
    {34,
     1,
     {NameAt(kJoey), NameAt(kJoey), NameAt(kCindy), Num(49, 110), Num(9, 25)},
     "Joey had 99 crayons in a box.  Cindy took 19 crayons from the box.  How many crayons were "
     "left?",
     "76 crayons|77 crayons|78 crayons|79 crayons|80 crayons|81 crayons|82 crayons|83 crayons|84 "
     "crayons|85 crayons",
     5,
     "subtraction"},
    {34,
     2,
     {NameAt(kCindy), NameAt(kJoey), Num(110, 110), Num(10, 25)},
     "Cindy had 110 crayons in a box.  Joey took 10 crayons from the box.  How many crayons were "
     "left?",
     "120 crayons|98 crayons|102 crayons|99 crayons|101 crayons|90 crayons|95 crayons|100 "
     "crayons|105 crayons|110 crayons",
     8,
     "subtraction"},
    {34,
     3,
     {NameAt(kMichael), NameAt(kCindy), Num(50, 110), Num(25, 25)},
     "Michael had 50 crayons in a box.  Cindy took 25 crayons from the box.  How many crayons were "
     "left?",
     "24 crayons|25 crayons|26 crayons|35 crayons|15 crayons|30 crayons|20 crayons|31 crayons|19 "
     "crayons|28 crayons",
     2,
     "subtraction"},
    // The second walker went less far: the correct value is -1.
    {35,
     1,
     {NameAt(kJoey), NameAt(kCindy), Num(6, 6), Num(1, 8), Num(2, 8)},
     "Joey walked 6 blocks to the deli.  Cindy walked 2 blocks to the deli, and then 3 blocks to "
     "the mall.  How much further did Cindy walk?",
     "-4 blocks|-3 blocks|-2 blocks|-1 blocks|0 blocks|1 blocks|2 blocks|3 blocks|4 blocks|11 "
     "blocks",
     4,
     "add then subtract"},
    {35,
     2,
     {NameAt(kJoey), NameAt(kJoey), NameAt(kMichael), Num(1, 6), Num(8, 8), Num(8, 8)},
     "Joey walked 2 blocks to the deli.  Michael walked 8 blocks to the deli, and then 8 blocks to "
     "the mall.  How much further did Michael walk?",
     "18 blocks|12 blocks|13 blocks|24 blocks|14 blocks|30 blocks|17 blocks|18 blocks|19 blocks|20 "
     "blocks",
     5,
     "add then subtract"},
    {35,
     3,
     {NameAt(kCindy), NameAt(kMichael), Num(3, 6), Num(4, 8), Num(5, 8)},
     "Cindy walked 3 blocks to the deli.  Michael walked 4 blocks to the deli, and then 5 blocks "
     "to the mall.  How much further did Michael walk?",
     "15 blocks|4 blocks|1 blocks|17 blocks|12 blocks|6 blocks|7 blocks|9 blocks|11 blocks|13 "
     "blocks",
     6,
     "add then subtract"},
    // A first temperature below 73 is raised by the second draw.
    {36,
     1,
     {NameAt(kJoey), Num(72, 85), Num(3, 3), Num(1, 6)},
     "Yesterday it was 75 degrees outside.  Today it is 76 degrees.  What is the difference "
     "between the two temperatures?",
     "-9 degrees|-4 degrees|-3 degrees|-2 degrees|-1 degrees|0 degrees|1 degrees|2 degrees|3 "
     "degrees|6 degrees",
     7,
     "subtraction"},
    // From 73 up the first temperature stays; the raise is drawn all the same.
    {36,
     2,
     {NameAt(kJoey), Num(73, 85), Num(3, 3), Num(6, 6)},
     "Yesterday it was 73 degrees outside.  Today it is 79 degrees.  What is the difference "
     "between the two temperatures?",
     "1 degrees|15 degrees|13 degrees|11 degrees|10 degrees|9 degrees|8 degrees|7 degrees|6 "
     "degrees|5 degrees",
     9,
     "subtraction"},
    {36,
     3,
     {NameAt(kJoey), Num(41, 85), Num(1, 3), Num(5, 6)},
     "Yesterday it was 42 degrees outside.  Today it is 47 degrees.  What is the difference "
     "between the two temperatures?",
     "-5 degrees|15 degrees|11 degrees|8 degrees|7 degrees|6 degrees|0 degrees|2 degrees|4 "
     "degrees|5 degrees",
     10,
     "subtraction"},
    // The same draws as problem 36 in layout 3, the temperatures the other way round.
    {37,
     1,
     {NameAt(kJoey), Num(41, 85), Num(1, 3), Num(5, 6)},
     "Yesterday it was 47 degrees outside.  Today it is 42 degrees.  What is the difference "
     "between the two temperatures?",
     "5 degrees|4 degrees|6 degrees|7 degrees|8 degrees|9 degrees|10 degrees|15 degrees|16 "
     "degrees|20 degrees",
     1,
     "subtraction"},
    {37,
     2,
     {NameAt(kJoey), Num(85, 85), Num(2, 3), Num(6, 6)},
     "Yesterday it was 91 degrees outside.  Today it is 85 degrees.  What is the difference "
     "between the two temperatures?",
     "5 degrees|11 degrees|6 degrees|7 degrees|8 degrees|16 degrees|9 degrees|10 degrees|13 "
     "degrees|18 degrees",
     3,
     "subtraction"},
    {37,
     3,
     {NameAt(kJoey), Num(1, 85), Num(1, 3), Num(1, 6)},
     "Yesterday it was 3 degrees outside.  Today it is 2 degrees.  What is the difference between "
     "the two temperatures?",
     "3 degrees|2 degrees|0 degrees|1 degrees|4 degrees|6 degrees|5 degrees|10 degrees|11 "
     "degrees|14 degrees",
     4,
     "subtraction"},
    // A girl takes "she", "Her" and "her"; a draw below 25 gives 25.
    {38,
     1,
     {NameAt(kCindy), Num(35, 35), Num(24, 35), Num(30, 35), Num(1, 35)},
     "Cindy helped make copies in the office.  On Monday she made 35 copies.  Her totals for "
     "Tuesday, Wednesday, and Thursday were 25, 30, and 25 respectively.  What was her total for "
     "the week?",
     "114 copies|115 copies|116 copies|113 copies|117 copies|112 copies|118 copies|111 copies|120 "
     "copies|105 copies",
     2,
     "add"},
    {38,
     2,
     {NameAt(kJoey), Num(1, 35), Num(1, 35), Num(1, 35), Num(1, 35)},
     "Joey helped make copies in the office.  On Monday he made 25 copies.  His totals for "
     "Tuesday, Wednesday, and Thursday were 25, 25, and 25 respectively.  What was his total for "
     "the week?",
     "91 copies|93 copies|95 copies|100 copies|105 copies|107 copies|109 copies|90 copies|89 "
     "copies|110 copies",
     4,
     "add"},
    {38,
     3,
     {NameAt(kMichael), Num(35, 35), Num(35, 35), Num(35, 35), Num(35, 35)},
     "Michael helped make copies in the office.  On Monday he made 35 copies.  His totals for "
     "Tuesday, Wednesday, and Thursday were 35, 35, and 35 respectively.  What was his total for "
     "the week?",
     "137 copies|138 copies|139 copies|135 copies|133 copies|140 copies|145 copies|143 copies|147 "
     "copies|151 copies",
     6,
     "add"},
    // An item without a price costs $0.00 (one draw all the same).
    {39,
     1,
     {NameAt(kJoey), ItemAt(4), Cents(40, 45), ItemAt(62), 0.5, ItemAt(39), Cents(500, 900)},
     "Joey bought a pencil, a DVD, and a watch.  The price of a pencil was $0.40.  The price of a "
     "DVD was $0.00.  The price of a watch was $5.00.  How much did Joey spend?",
     "$5.40|$5.35|$4.90|$5.15|$5.41|$5.45|$5.47|$5.48|$5.51|$5.56",
     1,
     "addition"},
    // An item may come twice, each time with its own price; a price below its minimum five times
    // over becomes the minimum.
    {39,
     2,
     {NameAt(kCindy), ItemAt(22), Cents(4, 45), Cents(0, 45), Cents(34, 45), Cents(10, 45),
      Cents(20, 45), Cents(30, 45), ItemAt(6), Cents(10, 90), ItemAt(22), Cents(44, 45)},
     "Cindy bought an extra milk, a book mark, and an extra milk.  The price of an extra milk was "
     "$0.35.  The price of a book mark was $0.10.  The price of an extra milk was $0.44.  How much "
     "did Cindy spend?",
     "$0.64|$0.69|$0.74|$0.79|$0.83|$0.84|$0.89|$0.94|$1.00|$1.44",
     7,
     "addition"},
    // Nothing priced: T is 0 and the amounts below zero show with a minus sign.
    {39,
     3,
     {NameAt(kMichael), ItemAt(61), 0.5, ItemAt(62), 0.5, ItemAt(62), 0.5},
     "Michael bought a MP3 player, a DVD, and a DVD.  The price of a MP3 player was $0.00.  The "
     "price of a DVD was $0.00.  The price of a DVD was $0.00.  How much did Michael spend?",
     "-$1.00|-$0.75|-$0.50|-$0.25|-$0.10|-$0.05|-$0.02|-$0.01|$0.00|$0.05",
     9,
     "addition"},
    // Five draws below 45 give 45; a time of 45 or more is not drawn again.
    {40,
     1,
     {NameAt(kCindy), Num(44, 60), Num(1, 60), Num(1, 60), Num(1, 60), Num(1, 60), Num(10, 60),
      Num(60, 60), Num(3, 4)},
     "Cindy practiced playing the drums for 45 minutes on Monday.  She practiced 60 minutes on "
     "Wednesday.  How many minutes did Cindy practice total?",
     "108 minutes|90 minutes|95 minutes|100 minutes|101 minutes|102 minutes|103 minutes|104 "
     "minutes|105 minutes|110 minutes",
     9,
     "add"},
    // The fourth redraw is used when it reaches 45.
    {40,
     2,
     {NameAt(kJoey), Num(1, 60), Num(1, 60), Num(1, 60), Num(1, 60), Num(50, 60), Num(45, 60),
      Num(1, 4)},
     "Joey practiced playing the guitar for 50 minutes on Monday.  He practiced 45 minutes on "
     "Wednesday.  How many minutes did Joey practice total?",
     "96 minutes|100 minutes|102 minutes|105 minutes|90 minutes|91 minutes|92 minutes|93 "
     "minutes|94 minutes|95 minutes",
     10,
     "add"},
    {40,
     3,
     {NameAt(kMichael), Num(60, 60), Num(60, 60), Num(2, 4)},
     "Michael practiced playing the trumpet for 60 minutes on Monday.  He practiced 60 minutes on "
     "Wednesday.  How many minutes did Michael practice total?",
     "115 minutes|117 minutes|120 minutes|123 minutes|125 minutes|127 minutes|129 minutes|130 "
     "minutes|110 minutes|112 minutes",
     3,
     "add"},
    // Six draws of 1: the count falls back to 2.
    {41,
     1,
     {NameAt(kJoey), Num(1, 10), Num(1, 10), Num(1, 10), Num(1, 10), Num(1, 10), Num(1, 10)},
     "Joey has a box that can hold 12 books.  There are 2 already in the box.  How many more books "
     "can be put into the box?",
     "9|10|11|12|13|14|15|20|25|30",
     2,
     "subtract"},
    // Ten books in the box: layout 2 begins with -1 and 0.
    {41,
     2,
     {NameAt(kJoey), Num(10, 10)},
     "Joey has a box that can hold 12 books.  There are 10 already in the box.  How many more "
     "books can be put into the box?",
     "-1|0|1|2|3|4|5|6|7|12",
     4,
     "subtract"},
    // The fifth redraw is used when it reaches 2.
    {41,
     3,
     {NameAt(kJoey), Num(1, 10), Num(1, 10), Num(1, 10), Num(1, 10), Num(1, 10), Num(7, 10)},
     "Joey has a box that can hold 12 books.  There are 7 already in the box.  How many more books "
     "can be put into the box?",
     "0|1|2|3|4|5|6|7|8|9",
     6,
     "subtract"},
    // Each width counts twice.
    {42,
     1,
     {NameAt(kJoey), Num(9, 35), Num(12, 35), Num(20, 25)},
     "Joey measured the width of the walls in the classroom.  The wall mesasured: 12 feet, 12 "
     "feet, 20 feet, and 20 feet.  What is the distance around the room?",
     "60 feet|61 feet|62 feet|63 feet|64 feet|65 feet|66 feet|67 feet|68 feet|69 feet",
     5,
     "add"},
    {42,
     2,
     {NameAt(kJoey), Num(1, 35), Num(1, 35), Num(1, 35), Num(1, 35), Num(1, 35), Num(1, 35),
      Num(9, 25), Num(9, 25), Num(9, 25), Num(9, 25), Num(9, 25), Num(9, 25)},
     "Joey measured the width of the walls in the classroom.  The wall mesasured: 10 feet, 10 "
     "feet, 10 feet, and 10 feet.  What is the distance around the room?",
     "41 feet|37 feet|47 feet|45 feet|43 feet|40 feet|39 feet|38 feet|35 feet|33 feet",
     6,
     "add"},
    {42,
     3,
     {NameAt(kJoey), Num(35, 35), Num(25, 25)},
     "Joey measured the width of the walls in the classroom.  The wall mesasured: 35 feet, 35 "
     "feet, 25 feet, and 25 feet.  What is the distance around the room?",
     "114 feet|124 feet|116 feet|123 feet|117 feet|119 feet|115 feet|120 feet|125 feet|121 feet",
     8,
     "add"},
    {43,
     1,
     {NameAt(kJoey), Num(1, 10), Num(1, 10), Num(1, 10), Num(1, 10), Num(1, 10), Num(1, 10)},
     "Joey's teacher received a case of 50 calculators for use in the science lab.  2 of the "
     "calculators had to be returned.  How many calculators did the class have to to begin working "
     "with?",
     "48 calculators|49 calculators|50 calculators|51 calculators|52 calculators|53 calculators|47 "
     "calculators|46 calculators|45 calculators|44 calculators",
     1,
     "subtract"},
    {43,
     2,
     {NameAt(kCindy), Num(10, 10)},
     "Cindy's teacher received a case of 50 calculators for use in the science lab.  10 of the "
     "calculators had to be returned.  How many calculators did the class have to to begin working "
     "with?",
     "39 calculators|40 calculators|41 calculators|45 calculators|50 calculators|52 calculators|55 "
     "calculators|35 calculators|33 calculators|31 calculators",
     2,
     "subtract"},
    {43,
     3,
     {NameAt(kMichael), Num(1, 10), Num(5, 10)},
     "Michael's teacher received a case of 50 calculators for use in the science lab.  5 of the "
     "calculators had to be returned.  How many calculators did the class have to to begin working "
     "with?",
     "50 calculators|35 calculators|40 calculators|42 calculators|43 calculators|44 calculators|45 "
     "calculators|46 calculators|47 calculators|48 calculators",
     7,
     "subtract"},
    // A boy's name is drawn again until a girl's comes.
    {44,
     1,
     {NameAt(kJoey), NameAt(kMichael), NameAt(kCindy), Num(5, 5), Num(5, 5), Num(5, 5)},
     "Cindy needed to sell 20 boxes of cookies to meet her fund raising goal.  On Monday she sold "
     "5 boxes.  On Wednesday she sold 5 boxes.  On Friday she sold 5 boxes.  How many more boxes "
     "of cookies does Cindy need to sell to reach her goal?",
     "-1|0|1|2|3|4|5|6|7|8",
     7,
     "add then subtract"},
    {44,
     2,
     {NameAt(kCindy), Num(1, 5), Num(3, 5), Num(4, 5)},
     "Cindy needed to sell 20 boxes of cookies to meet her fund raising goal.  On Monday she sold "
     "2 boxes.  On Wednesday she sold 3 boxes.  On Friday she sold 4 boxes.  How many more boxes "
     "of cookies does Cindy need to sell to reach her goal?",
     "8|13|12|21|19|17|6|10|11|16",
     9,
     "add then subtract"},
    {44,
     3,
     {NameAt(kCindy), Num(1, 5), Num(1, 5), Num(1, 5)},
     "Cindy needed to sell 20 boxes of cookies to meet her fund raising goal.  On Monday she sold "
     "2 boxes.  On Wednesday she sold 2 boxes.  On Friday she sold 2 boxes.  How many more boxes "
     "of cookies does Cindy need to sell to reach her goal?",
     "11|12|13|14|15|16|17|19|21|23",
     4,
     "add then subtract"},
    // A girl's name is drawn again until a boy's comes.
    {45,
     1,
     {NameAt(kCindy), NameAt(kJoey), Num(5, 5), Num(5, 5), Num(10, 10)},
     "Joey needs to sell 25 cans of popcorn to meet his fund raising goal.  On Tuesday he sold 5 "
     "cans.  On Wednesday he sold 5 cans.  On Saturday he sold 10 cans.  How many more cans of "
     "popcorn does Joey need to sell to reach his goal?",
     "0|-1|10|1|3|5|4|6|15|14",
     6,
     "add then subtract"},
    // Saturday falls back to 3.
    {45,
     2,
     {NameAt(kJoey), Num(1, 5), Num(1, 5), Num(2, 10)},
     "Joey needs to sell 25 cans of popcorn to meet his fund raising goal.  On Tuesday he sold 2 "
     "cans.  On Wednesday he sold 2 cans.  On Saturday he sold 3 cans.  How many more cans of "
     "popcorn does Joey need to sell to reach his goal?",
     "13|20|19|27|18|23|15|17|26|24",
     5,
     "add then subtract"},
    {45,
     3,
     {NameAt(kMichael), Num(3, 5), Num(4, 5), Num(7, 10)},
     "Michael needs to sell 25 cans of popcorn to meet his fund raising goal.  On Tuesday he sold "
     "3 cans.  On Wednesday he sold 4 cans.  On Saturday he sold 7 cans.  How many more cans of "
     "popcorn does Michael need to sell to reach his goal?",
     "6|9|11|10|12|13|14|17|18|21",
     3,
     "add then subtract"},
    // Each package below 10 after its one redraw holds 10: T is 0.
    {46,
     1,
     {NameAt(kJoey), Num(9, 15), Num(9, 15), Num(9, 15), Num(9, 15), Num(9, 15), Num(9, 15)},
     "The school librarian received three packages containing video tapes.  The first package "
     "contained 10 tapes.  The second package contained 10 tapes.  The third package contained 10 "
     "tapes.  The librarian will put them in a container that can hold up to 30 video tapes.  How "
     "many will she have left over?",
     "0|-1|-2|-3|-4|-5|1|2|3|4",
     1,
     "add then subtract"},
    {46,
     2,
     {NameAt(kJoey), Num(15, 15), Num(1, 15), Num(12, 15), Num(13, 15)},
     "The school librarian received three packages containing video tapes.  The first package "
     "contained 15 tapes.  The second package contained 12 tapes.  The third package contained 13 "
     "tapes.  The librarian will put them in a container that can hold up to 30 video tapes.  How "
     "many will she have left over?",
     "7|8|9|10|11|12|13|15|17|20",
     4,
     "add then subtract"},
    {46,
     3,
     {NameAt(kJoey), Num(15, 15), Num(15, 15), Num(15, 15)},
     "The school librarian received three packages containing video tapes.  The first package "
     "contained 15 tapes.  The second package contained 15 tapes.  The third package contained 15 "
     "tapes.  The librarian will put them in a container that can hold up to 30 video tapes.  How "
     "many will she have left over?",
     "25|5|12|13|20|18|17|16|15|14",
     9,
     "add then subtract"},
    // Two draws of 1 give 2 pounds; the unit follows the negative first caption.
    {47,
     2,
     {NameAt(kJoey), Num(1, 5), Num(1, 5), Num(1, 5), Num(1, 5), Num(1, 5), Num(1, 5)},
     "Joey has 3 sacks.  They weigh 2 pounds, 2 pounds, and 2 pounds.  What would be the total "
     "weight if all three sacks were combined?",
     "-4 pounds|6 pounds|7 pounds|8 pounds|11 pounds|12 pounds|16 pounds|5 pounds|4 pounds|3 "
     "pounds",
     2,
     "add"},
    {47,
     1,
     {NameAt(kJoey), Num(1, 5), Num(4, 5), Num(5, 5), Num(3, 5)},
     "Joey has 3 sacks.  They weigh 4 pounds, 5 pounds, and 3 pounds.  What would be the total "
     "weight if all three sacks were combined?",
     "22 pounds|7 pounds|17 pounds|9 pounds|10 pounds|11 pounds|12 pounds|13 pounds|14 pounds|15 "
     "pounds",
     7,
     "add"},
    {47,
     3,
     {NameAt(kJoey), Num(5, 5), Num(5, 5), Num(5, 5)},
     "Joey has 3 sacks.  They weigh 5 pounds, 5 pounds, and 5 pounds.  What would be the total "
     "weight if all three sacks were combined?",
     "10 pounds|12 pounds|13 pounds|14 pounds|15 pounds|16 pounds|17 pounds|18 pounds|20 pounds|25 "
     "pounds",
     5,
     "add"},
    // Three draws below 15 give 15; the first count stands for two days.
    {48,
     1,
     {NameAt(kCindy), Num(2, 4), Num(1, 25), Num(1, 25), Num(1, 25), Num(14, 25), Num(20, 25)},
     "Cindy did jumping jacks three days last week.  She did 15 one day.  She did 15 jumping jacks "
     "the next day, and 20 jumping jacks the third day.  How many jumping jacks did Cindy do "
     "total?",
     "50 jumping jacks|49 jumping jacks|48 jumping jacks|47 jumping jacks|46 jumping jacks|45 "
     "jumping jacks|59 jumping jacks|60 jumping jacks|58 jumping jacks|51 jumping jacks",
     1,
     "addition"},
    {48,
     2,
     {NameAt(kJoey), Num(4, 4), Num(20, 25), Num(18, 25)},
     "Joey did sit ups three days last week.  He did 20 one day.  He did 20 sit ups the next day, "
     "and 18 sit ups the third day.  How many sit ups did Joey do total?",
     "53 sit ups|54 sit ups|55 sit ups|56 sit ups|57 sit ups|58 sit ups|59 sit ups|60 sit ups|61 "
     "sit ups|63 sit ups",
     6,
     "addition"},
    {48,
     3,
     {NameAt(kMichael), Num(3, 4), Num(25, 25), Num(25, 25)},
     "Michael did chin ups three days last week.  He did 25 one day.  He did 25 chin ups the next "
     "day, and 25 chin ups the third day.  How many chin ups did Michael do total?",
     "90 chin ups|65 chin ups|85 chin ups|70 chin ups|72 chin ups|74 chin ups|80 chin ups|77 chin "
     "ups|76 chin ups|75 chin ups",
     10,
     "addition"},
    // The item is drawn but never shown; a draw of 1 gives 3 pie crusts.
    {49,
     1,
     {NameAt(kJoey), ItemAt(3), Num(1, 3)},
     "Joey purchased 1 gallon of milk, 1 loaf of bread, a carton of eggs, and 3 pie crusts.  How "
     "many items did Joey buy?",
     "-2 items|2 items|3 items|4 items|5 items|6 items|7 items|8 items|9 items|10 items",
     6,
     "add"},
    {49,
     2,
     {NameAt(kJoey), ItemAt(64), Num(2, 3)},
     "Joey purchased 1 gallon of milk, 1 loaf of bread, a carton of eggs, and 2 pie crusts.  How "
     "many items did Joey buy?",
     "16 items|0 items|10 items|8 items|7 items|6 items|5 items|4 items|3 items|2 items",
     7,
     "add"},
    {49,
     3,
     {NameAt(kJoey), ItemAt(0), Num(3, 3)},
     "Joey purchased 1 gallon of milk, 1 loaf of bread, a carton of eggs, and 3 pie crusts.  How "
     "many items did Joey buy?",
     "9 items|10 items|11 items|1 items|2 items|3 items|4 items|5 items|6 items|7 items",
     9,
     "add"},
    // A draw of 1 gives 2 pie crusts here.
    {50,
     1,
     {NameAt(kJoey), ItemAt(3), Num(1, 3)},
     "Joey purchased 2 cartons of milk, 1 loaf of bread, a 2 pound brick of cheese, and 2 pie "
     "crusts.  How many items did Joey buy?",
     "-2 items|2 items|3 items|4 items|5 items|7 items|9 items|8 items|6 items|10 items",
     9,
     "add"},
    {50,
     2,
     {NameAt(kJoey), ItemAt(64), Num(3, 3)},
     "Joey purchased 2 cartons of milk, 1 loaf of bread, a 2 pound brick of cheese, and 3 pie "
     "crusts.  How many items did Joey buy?",
     "7 items|2 items|12 items|10 items|9 items|8 items|18 items|6 items|5 items|4 items",
     1,
     "add"},
    {50,
     3,
     {NameAt(kJoey), ItemAt(0), Num(2, 3)},
     "Joey purchased 2 cartons of milk, 1 loaf of bread, a 2 pound brick of cheese, and 2 pie "
     "crusts.  How many items did Joey buy?",
     "9 items|6 items|11 items|1 items|2 items|3 items|4 items|5 items|8 items|7 items",
     2,
     "add"},
};

// Fixture for the scripted table. The Bank fixture supplies the record r, and each parameter is
// one Case row: the problem number, the layout (1 to 3), the values the random source is scripted
// to return in order, the exact problem text, the ten captions joined by '|', the 1-based position
// of the correct caption, and the guidance word.
class ScriptedQuestion : public Bank, public ::testing::WithParamInterface<Case> {};

// One test per row of kCases. Problems 31 to 50 each have three rows, one per layout, so 60 tests
// are made; problem 47 lists layout 2 before layout 1, which only changes the order.
TEST_P(ScriptedQuestion, PosesTheProblemItsDrawsGive) {
    // The record and the whole row go to ExpectPoses, so one Case decides the draws, the text, the
    // captions, the position and the tips word. Rows with redraws, such as 34 layout 1 with its
    // repeated name or 40 layout 1 with its run of low times, list every value the recipe asks
    // for, including the ones it throws away.
    bank_test::ExpectPoses(r, GetParam());
}

// ValuesIn walks kCases in table order, and CaseName builds each instantiated test's name from its
// row.
INSTANTIATE_TEST_SUITE_P(Bank, ScriptedQuestion, ::testing::ValuesIn(kCases), bank_test::CaseName);

// ---- Every recipe over many seeds ---------------------------------------------

using fw::Str;

// The sum of the three day counts of problems 44 and 45 (2 to 5 each, the third
// day from `thirdLow` to `thirdHigh`).
std::int32_t ThreeDays(const Record& r, std::int32_t thirdLow, std::int32_t thirdHigh) {
    // Bounds come first, then the sum. In problem 44 layout 2 the days are 2, 3 and 4, all within
    // 2 to 5, so the function returns 9, and the caller takes that from 20 to give 11.
    InRange(r.iRandom1, 2, 5);
    InRange(r.iRandom2, 2, 5);
    // Only the third day's bounds change between callers. Problem 44 keeps 2 to 5; problem 45
    // passes 3 to 10 for Saturday, where a scripted draw of 2 ends as 3.
    InRange(r.iRandom3, thirdLow, thirdHigh);
    return r.iRandom1 + r.iRandom2 + r.iRandom3;
}

// The correct caption of each recipe, worked out from the values it drew, and
// the bounds its draws keep.
using Answer = std::function<std::string(const Record&)>;
// One checker per problem number from 31 to 50. Each asserts the bounds its draws must keep,
// compares any stored temp with the value recomputed from the draws, and returns the caption text
// that must stand among the ten. The seed test looks numbers up with std::map::at, which throws
// std::out_of_range for a missing number, so a recipe added to the bank needs a checker here.
const std::map<int, Answer> kAnswers = {
    {31,
     [](const Record& r) {
         // One man leaves and one enters, so the correct count is the drawn count itself. In
         // layout 1, 4 men give the caption "4".
         InRange(r.iRandom1, 2, 10);
         return Str(r.iRandom1);
     }},
    {32,
     [](const Record& r) {
         // Each house holds 2 to 5 people, so the correct sum runs from 4 to 10.
         InRange(r.iRandom1, 2, 5);
         InRange(r.iRandom2, 2, 5);
         // House numbers appear only in the text and may be equal, as the 500 and 500 row shows;
         // they play no part in the answer.
         InRange(r.iRandom3, 1, 500);
         InRange(r.iRandom4, 1, 500);
         // Held gets the record's stored total and the sum recomputed from the draws, and its
         // result becomes the bare-number caption. With 5 and 2 people the caption is "7".
         return Str(Held(r.iTemp1, r.iRandom1 + r.iRandom2));
     }},
    {33,
     [](const Record& r) {
         // The second draw is the growth, not the second height: draws of 3 and 7 read as 3 inches
         // and then 10 inches.
         InRange(r.iRandom1, 2, 10);
         InRange(r.iRandom2, 2, 10);
         // iTemp1 holds the second measurement, the sum of start and growth, e.g. 3 + 7 = 10.
         EXPECT_EQ(r.iTemp1, r.iRandom1 + r.iRandom2);
         // The difference is the growth draw, read back through iTemp2; in the example above it
         // gives "7 inches".
         return Str(Held(r.iTemp2, r.iRandom2)) + " inches";
     }},
    {34,
     [](const Record& r) {
         // After a low draw is raised by its minimum, the box holds 50 to 110 crayons and 10 to 25
         // are taken. A scripted 49 becomes 99 and a scripted 9 becomes 19.
         InRange(r.iRandom1, 50, 110);
         InRange(r.iRandom2, 10, 25);
         // The taker must differ from the owner; the recipe draws the second name again when it
         // repeats the first.
         EXPECT_NE(r.sName1, r.sName2);
         // The remainder lies between 25 and 100. From 99 and 19 it is "80 crayons".
         return Str(Held(r.iTemp1, r.iRandom1 - r.iRandom2)) + " crayons";
     }},
    {35,
     [](const Record& r) {
         // The first walker goes 2 to 6 blocks; the second goes 2 to 8 blocks to the deli and then
         // 3 to 8 to the mall.
         InRange(r.iRandom1, 2, 6);
         InRange(r.iRandom2, 2, 8);
         InRange(r.iRandom3, 3, 8);
         EXPECT_NE(r.sName1, r.sName2);
         // The result may be negative. 2 + 3 - 6 gives "-1 blocks", and at the other end it
         // reaches 8 + 8 - 2 = 14.
         return Str(Held(r.iTemp1, r.iRandom2 + r.iRandom3 - r.iRandom1)) + " blocks";
     }},
    {36,
     [](const Record& r) {
         // Only the first temperature and the gap between the two readings are bounded; iRandom3
         // is the higher reading, and iRandom2 is not checked here.
         InRange(r.iRandom1, 2, 85);
         // The gap is 1 to 6 degrees. For example, 73 and 79 give 6.
         InRange(r.iRandom3 - r.iRandom1, 1, 6);
         // The caption is the positive gap, "6 degrees" in that example.
         return Str(Held(r.iTemp1, r.iRandom3 - r.iRandom1)) + " degrees";
     }},
    {37,
     [](const Record& r) {
         // The bounds match problem 36. The text shows the higher value first (47 then 42), but
         // the checker still takes iRandom3 - iRandom1 with iRandom3 the higher reading, so the
         // caption stays positive: "5 degrees".
         InRange(r.iRandom1, 2, 85);
         InRange(r.iRandom3 - r.iRandom1, 1, 6);
         return Str(Held(r.iTemp1, r.iRandom3 - r.iRandom1)) + " degrees";
     }},
    {38,
     [](const Record& r) {
         // Each of the four days is 25 to 35 once draws below 25 are raised, so the week totals
         // 100 to 140.
         for (std::int32_t day : {r.iRandom1, r.iRandom2, r.iRandom3, r.iRandom4})
             InRange(day, 25, 35);
         // The pronouns follow the global gender string, which the recipe sets for the drawn name.
         const bool male = mGLobals::sGender == "male";
         // The three pronoun slots are joined without spaces, so the subject, the capitalised
         // possessive and the lower-case possessive are checked in one comparison.
         EXPECT_EQ(r.sTemp1 + r.sTemp2 + r.sTemp3, male ? "heHishis" : "sheHerher");
         // 35 + 25 + 30 + 25 gives "115 copies".
         return Str(Held(r.iTemp1, r.iRandom1 + r.iRandom2 + r.iRandom3 + r.iRandom4)) + " copies";
     }},
    {39,
     [](const Record& r) {
         // Each item's price text must be the formatted form of the cents stored beside it, so an
         // unpriced item stored as 0 shows "$0.00".
         EXPECT_EQ(r.sTemp1, Price(r.iTemp1));
         EXPECT_EQ(r.sTemp2, Price(r.iTemp2));
         EXPECT_EQ(r.sTemp3, Price(r.iTemp3));
         // The total is the sum of the three cents values: 40 + 0 + 500 = 540 in layout 1.
         const std::int32_t T = Held(r.iTemp4, r.iTemp1 + r.iTemp2 + r.iTemp3);
         // sTemp4 carries the total's text too, and the caption is that same string, "$5.40".
         EXPECT_EQ(r.sTemp4, Price(T));
         return Price(T);
     }},
    {40,
     [](const Record& r) {
         // Both practice times are 45 to 60 after the redraws, giving totals from 90 to 120.
         InRange(r.iRandom1, 45, 60);
         InRange(r.iRandom2, 45, 60);
         // The instrument does not appear in the caption, so it is only checked to be one of the
         // four known names; the name is streamed on failure.
         const std::set<std::string> instruments = {"guitar", "trumpet", "drums", "saxophone"};
         EXPECT_EQ(instruments.count(r.sTemp5), 1u) << r.sTemp5;
         // sTemp1 holds the capitalised pronoun that begins the second sentence.
         EXPECT_EQ(r.sTemp1, Pronoun("He", "She"));
         // 45 + 60 gives "105 minutes".
         return Str(Held(r.iTemp1, r.iRandom1 + r.iRandom2)) + " minutes";
     }},
    {41,
     [](const Record& r) {
         // The box already holds 2 to 10 books, so the space left for the 12 runs from 2 to 10.
         InRange(r.iRandom1, 2, 10);
         // 12 - 10 gives the bare-number caption "2".
         return Str(Held(r.iTemp1, 12 - r.iRandom1));
     }},
    {42,
     [](const Record& r) {
         // Length is 10 to 35 and width 10 to 25 once low draws are raised.
         InRange(r.iRandom1, 10, 35);
         InRange(r.iRandom2, 10, 25);
         // Each measurement counts twice in the distance around. 12 and 20 give 2*12 + 2*20 = "64
         // feet", stored in iTemp4.
         return Str(Held(r.iTemp4, 2 * r.iRandom1 + 2 * r.iRandom2)) + " feet";
     }},
    {43,
     [](const Record& r) {
         // 2 to 10 calculators are returned, which leaves 40 to 48.
         InRange(r.iRandom1, 2, 10);
         // The result is held in iTemp5. 50 - 2 gives "48 calculators".
         return Str(Held(r.iTemp5, 50 - r.iRandom1)) + " calculators";
     }},
    {44,
     [](const Record& r) {
         // Problem 44 draws names again until a girl's comes, so the global gender must read
         // "female" whatever the first draws were.
         EXPECT_EQ(mGLobals::sGender, "female");
         // Twenty boxes less three days of 2 to 5 leaves 5 to 14. Selling 2, 3 and 4 leaves "11".
         return Str(Held(r.iTemp1, 20 - ThreeDays(r, 2, 5)));
     }},
    {45,
     [](const Record& r) {
         // Problem 45 draws again until a boy's name comes, so the gender must read "male".
         EXPECT_EQ(mGLobals::sGender, "male");
         // 25 less a total of 7 to 20 leaves 5 to 18. Selling 3, 4 and 7 leaves "11".
         return Str(Held(r.iTemp1, 25 - ThreeDays(r, 3, 10)));
     }},
    {46,
     [](const Record& r) {
         // Each package holds 10 to 15 tapes, so the overflow past the 30-tape container is 0 to
         // 15; it is 0 only when all three packages hold 10.
         for (std::int32_t package : {r.iRandom1, r.iRandom2, r.iRandom3})
             InRange(package, 10, 15);
         // 15 + 12 + 13 - 30 gives "10".
         return Str(Held(r.iTemp1, r.iRandom1 + r.iRandom2 + r.iRandom3 - 30));
     }},
    {47,
     [](const Record& r) {
         // Each sack weighs 2 to 5 pounds, so the total is 6 to 15.
         for (std::int32_t sack : {r.iRandom1, r.iRandom2, r.iRandom3})
             InRange(sack, 2, 5);
         // 4 + 5 + 3 gives "12 pounds".
         return Str(Held(r.iTemp1, r.iRandom1 + r.iRandom2 + r.iRandom3)) + " pounds";
     }},
    {48,
     [](const Record& r) {
         // The exercise name is also the caption's unit, so it is checked against the four known
         // names.
         const std::set<std::string> exercises = {"push ups", "jumping jacks", "chin ups",
                                                  "sit ups"};
         EXPECT_EQ(exercises.count(r.sTemp1), 1u) << r.sTemp1;
         // sTemp2 holds the capitalised pronoun.
         EXPECT_EQ(r.sTemp2, Pronoun("He", "She"));
         // Only the two counts are bounded, 15 to 25 each.
         InRange(r.iRandom2, 15, 25);
         InRange(r.iRandom3, 15, 25);
         // iRandom2 is added twice because the first count stands for both the first day and the
         // next. 20 + 20 + 18 gives "58 sit ups", with the unit taken from sTemp1.
         return Str(Held(r.iTemp5, r.iRandom2 + r.iRandom2 + r.iRandom3)) + " " + r.sTemp1;
     }},
    {49,
     [](const Record& r) {
         // There are 2 or 3 pie crusts.
         InRange(r.iRandom1, 2, 3);
         // The milk, the bread and the eggs add 3 items. 3 + 3 gives "6 items".
         return Str(Held(r.iTemp1, 3 + r.iRandom1)) + " items";
     }},
    {50,
     [](const Record& r) {
         // The pie crust range is the same as in problem 49.
         InRange(r.iRandom1, 2, 3);
         // Two cartons of milk, the bread and the cheese add 4 items. 4 + 2 gives "6 items".
         return Str(Held(r.iTemp1, 4 + r.iRandom1)) + " items";
     }},
};

// Run over many seeds, the checkers cover draws the scripted table cannot reach one by one.
TEST_F(Bank, EveryRecipeHoldsItsAnswerOnceAtThreeDifferentPositions) {
    // The helper gets the range 31 to 50 and 300. For each posed record it calls back with the
    // record and the problem number, and ignores the third argument. The callback returns the
    // caption it worked out to the helper.
    bank_test::ExpectAnswersOverSeeds(r, 31, 50, 300, [](const Record& rec, int number, int) {
        // at() throws for a number without a checker, so a gap in kAnswers shows up as an error
        // rather than as an empty caption.
        const std::string correct = kAnswers.at(number)(rec);
        // The record is checked to hold the computed caption once among its ten captions.
        bank_test::ExpectStandsOnce(rec, correct);
        return correct;
    });
}

// ---- The bank's range and the layouts it knows ---------------------------------

TEST_F(Bank, DispatchTellsTheBordersOfTheRangeApart) {
    // Each number posed on a fresh record from the same random values.
    const auto pose = [](std::int32_t number) {
        // A fresh record for each number, so values left by an earlier pose cannot shape the next
        // text.
        Record fresh;
        // The same seed for every number, so differences between texts come from the recipe
        // chosen, not from the draws.
        fw::testing::SeedRnd(7);
        fresh.mRunProblem(number, 1);
        // The tips live in a global, so they are read back right after posing, before the next
        // pose writes over them.
        return std::make_pair(fresh.sProblemString, mGLobals::sTipsString);
    };
    const auto [text30, tips30] = pose(30);
    // Problem 30 lies below the bank's range and poses its own jogging text.
    EXPECT_NE(text30.find(" jogged 30 minutes on "), std::string::npos) << text30;
    const auto [text31, tips31] = pose(31);
    // rfind with a start of 0 can only match at the front, so this checks that the text of 31
    // begins with "There were ".
    EXPECT_EQ(text31.rfind("There were ", 0), 0u) << text31;
    EXPECT_EQ(tips31, "subtract and add");
    const auto [text50, tips50] = pose(50);
    // The last number inside the range still poses problem 50's purchase text.
    EXPECT_NE(text50.find(" purchased 2 cartons of milk"), std::string::npos) << text50;
    EXPECT_EQ(tips50, "add");
    // Cleared so that whatever tips51 holds comes only from posing 51, not from problem 50.
    mGLobals::sTipsString.clear();
    const auto [text51, tips51] = pose(51);
    // 51 is past the range's end. Its text must not be problem 50's: "pie crusts" must be missing
    // and the whole texts must differ.
    EXPECT_EQ(text51.find("pie crusts"), std::string::npos) << text51;
    EXPECT_NE(text51, text50);
}

// Numbers outside 31 to 50 must leave the record exactly as it was.
TEST_F(Bank, NumberOutsideItsRangeChangesNothing) {
    fw::testing::SeedRnd(5);
    // Posing problem 35 first fills the record with values, so any write by an out-of-range call
    // would show.
    r.mRunProblem(35, 2);
    // The numbers sit on both sides of the range, including its neighbours 30 and 51.
    for (std::int32_t number : {0, 30, 51, 100}) {
        SCOPED_TRACE(number);
        // RunBank is called directly, so only the bank's own handling of the number is under test.
        bank_test::ExpectChangesNothing(r, [&] { r.RunBank(number); });
    }
}

// For every recipe, an unknown layout must still write text and tips but keep the previous
// captions and correct position.
TEST_F(Bank, LayoutOutsideOneToThreeLeavesThePreviousCaptions) {
    for (int number = 31; number <= 50; ++number) {
        SCOPED_TRACE(number);
        // Seeded by the problem number, so each pass draws its own values.
        fw::testing::SeedRnd(static_cast<std::uint64_t>(number));
        // A different problem in layout 2 sets the captions and correct position that must
        // survive. Problem 50 stands in when 31 is under test, so the earlier problem is never the
        // one being checked.
        r.mRunProblem(number == 31 ? 50 : 31, 2);
        // Snapshot taken before the layouts under test run.
        const std::string captions = Captions(r);
        const std::int32_t correct = r.iCorrectAnswerIs;
        for (std::int32_t layout : {0, 4}) {
            // Both texts are cleared first, so the non-empty checks prove the later call wrote
            // them again.
            r.sProblemString.clear();
            mGLobals::sTipsString.clear();
            // Layouts 0 and 4 lie just outside the 1 to 3 the bank knows.
            r.mRunProblem(number, layout);
            EXPECT_NE(r.sProblemString, "");
            EXPECT_NE(mGLobals::sTipsString, "");
            // The captions and the correct position must still be those of the earlier problem.
            EXPECT_EQ(Captions(r), captions);
            EXPECT_EQ(r.iCorrectAnswerIs, correct);
        }
    }
}

}  // namespace

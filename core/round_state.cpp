// The round state, the word lists, and the name, item and number draws.
#include "core/round_state.h"

#include "core/quiz_window.h"
#include "core/rnd_draw.h"
#include "framework/runtime.h"
#include "framework/text.h"

namespace mGLobals {

std::int32_t iDifficultyIs = 0;
bool bTips = false;
std::int32_t iTotalQuestions = 0;
std::int32_t iQuestionsRemaining = 0;
std::int32_t iScore = 0;
std::string sWrongAnswerList;
std::string sTipsString;
std::int32_t iLastProbNumber = 0;
std::array<bool, 101> bProbBeenAsked{};
std::array<std::string, 76> sNames;
std::array<std::string, 66> sItems;
std::int32_t iLastNameSelected = 0;
std::string sGender;
std::string sTheFont;

namespace {

// The gender bands in these comments are the ones mGetName tests; band 40 to 50 holds eleven
// names, so every later band starts one past the tens, and a name moved across a band changes the
// gender it is given.
constexpr std::array<const char*, 76> kNames = {
    // 0 to 9, male
    "Joey", "Billy", "Bob", "Randy", "John", "Martin", "Jerry", "Terry", "Leslie", "Robert",
    // 10 to 19, female
    "Cindy", "Sally", "Mandy", "Jackie", "Jodi", "Wilma", "Betty", "Martha", "Isabelle", "Lucy",
    // 20 to 29, male
    "Michael", "Mike", "Jared", "Matt", "Mathew", "Andy", "Andrew", "Gil", "Gerard", "Juan",
    // 30 to 39, female
    "Patricia", "Patti", "Patty", "Jeanette", "Jeanie", "Anna", "Alice", "Marie", "Maria", "Kathy",
    // 40 to 50, male
    "Marc", "Ed", "Edward", "Peter", "Jon", "Nathan", "Jacob", "Hector", "George", "Darian",
    "Walter",
    // 51 to 60, female
    "Alicia", "Bonnie", "Sheila", "Judy", "Juanita", "Janice", "Shelby", "Heather", "Augusta",
    "Martique",
    // 61 to 70, male
    "Howard", "Herbie", "Thom", "Roy", "Justin", "Roger", "Raphael", "Samuel", "Jonah", "Alvin",
    // 71 to 75, female
    "Skyler", "Megan", "Terri", "Markella", "Fran"};

// Copied one for one into sItems; mGetItem draws an index into this order.
constexpr std::array<const char*, 66> kItems = {
    "a pack of gum", "a candy bar", "breath mints", "an ink pen", "a pencil", "an eraser",
    "a book mark", "bubble gum", "a ruler", "licorice",
    //
    "a notebook", "pencils", "ink pens", "erasers", "book covers", "pencil bag", "a calculator",
    "batteries", "snack chips", "cookies",
    //
    "a desert", "an apple", "an extra milk", "a banana", "a pencil sharpener", "a marker",
    "a stapler", "glue", "a desk organizer", "paper clips",
    //
    "folders", "a protractor", "a compass", "colored pencils", "water colors set",
    "a paper back book", "a magazine", "a can of soda", "shoe laces", "a watch",
    //
    "a poster", "a basketball", "a softball", "a football", "a baseball", "a soccer ball",
    "a t-shirt", "a sweat shirt", "a lunch box", "a back pack",
    //
    "a ball cap", "floppy disks", "a blank CD", "a blank video tape", "a watch", "a bracelet",
    "gym socks", "a comb", "a brush", "a toothbrush",
    //
    "an orange", "a MP3 player", "a DVD", "a thumb drive", "a DVD-RW", "stickers"};

}  // namespace

// Until this runs, sNames and sItems hold empty strings; a second call writes the same texts
// again.
void mLoadWords() {
    for (std::size_t i = 0; i < sNames.size(); ++i)
        sNames[i] = kNames[i];
    for (std::size_t i = 0; i < sItems.size(); ++i)
        sItems[i] = kItems[i];
}

std::int32_t mGetName() {
    // Index 75 is never drawn.
    std::int32_t x = detail::WholeRnd(75);
    // Redraws until the index differs from the last one, yielding to the runtime's background task
    // on each retry; after a reset the 9999 mark is never drawn, so the first draw always stands.
    while (x == iLastNameSelected) {
        x = detail::WholeRnd(75);
        fw::RuntimeBackgroundTask();
    }
    // Every x from 0 to 74 falls in exactly one band: x = 50 (Walter) gives "male", x = 51
    // (Alicia) gives "female".
    if (x < 10) sGender = "male";
    if (x >= 10 && x <= 19) sGender = "female";
    if (x >= 20 && x <= 29) sGender = "male";
    if (x >= 30 && x <= 39) sGender = "female";
    if (x >= 40 && x <= 50) sGender = "male";
    if (x >= 51 && x <= 60) sGender = "female";
    if (x >= 61 && x <= 70) sGender = "male";
    if (x >= 71) sGender = "female";
    iLastNameSelected = x;
    return x;
}

std::int32_t mGetItem() {
    // Index 65 is never drawn.
    return detail::WholeRnd(65);
}

// For n = 6 the draw is 0 to 5, so the result is 1 to 6; for n = 0 it is 1.
std::int32_t mGetRandomNum(std::int32_t n) {
    // The 1 is added after the truncation: Rnd is below 1, so the result never
    // exceeds n.
    return detail::WholeRnd(n) + 1;
}

void mAddToWrongAnswers() {
    // Reads the problem text shown in StaticText2 of the quiz window at the moment of the call, so
    // sTipsString must already hold the guidance word of that same question.
    const std::string shown = wMainProg::Instance()->StaticText2().Text();
    // Each entry ends with two Chr(13) characters, which separate it from the next.
    sWrongAnswerList = sWrongAnswerList + shown + " " + sTipsString + fw::Chr(13) + fw::Chr(13);
}

}  // namespace mGLobals

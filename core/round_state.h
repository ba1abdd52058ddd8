// The round state: the options of the round, the running counters, the
// wrong-answer list, the word lists, and the helpers every problem recipe draws
// names, items, numbers and prices with. One of each for the whole run.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace mGLobals {

extern std::int32_t iDifficultyIs;        // 1 add and subtract, 2 multiply and divide, 3 mix
extern bool bTips;                        // guidance shown
extern std::int32_t iTotalQuestions;      // questions per round
extern std::int32_t iQuestionsRemaining;  // questions still to answer
extern std::int32_t iScore;               // correct answers this round
extern std::string sWrongAnswerList;      // text, " ", guidance word, Chr(13) + Chr(13) per miss
extern std::string sTipsString;           // guidance word of the question on display
extern std::int32_t iLastProbNumber;      // problem number posed last
extern std::array<bool, 101> bProbBeenAsked;
extern std::array<std::string, 76> sNames;
extern std::array<std::string, 66> sItems;
extern std::int32_t iLastNameSelected;  // 9999 when no name was drawn since the reset
extern std::string sGender;             // "male" or "female": the band of the last name
extern std::string sTheFont;            // the interface font

// Fills the name list and the item list.
void mLoadWords();
// A random index into sNames (0 to 74), never the index it returned last; sets
// sGender and iLastNameSelected.
std::int32_t mGetName();
// A random index into sItems (0 to 64).
std::int32_t mGetItem();
// A random whole number from 1 to n.
std::int32_t mGetRandomNum(std::int32_t n);
// A random price in cents for an item text, from the item's minimum up to one cent
// below its maximum; 0 for a text without a row in the price table.
std::int32_t mSetPriceRange(const std::string& item);
// An amount in cents as its price text: "$12.05"; "-$0.35" below zero.
std::string mConvertPrice(std::int32_t amount);
// Appends the problem on display in the quiz window and its guidance word to the
// wrong-answer list.
void mAddToWrongAnswers();

}  // namespace mGLobals

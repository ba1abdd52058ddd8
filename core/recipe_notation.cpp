// The terms in which the problem banks write their recipes: draws, names, items,
// prices, pronouns, layouts and the guidance word.
#include <stdexcept>

#include "core/problem_record.h"
#include "core/round_state.h"
#include "framework/runtime.h"
#include "framework/text.h"

// ---- Draws -----------------------------------------------------------------

std::int32_t ProblemRecord::Draw(std::int32_t n) {
    // Every draw in the notation goes through mGetRandomNum with the same n.
    return mGLobals::mGetRandomNum(n);
}

// Redraws with no cap, unlike DrawBounded, so m must be a value the draw can reach.
std::int32_t ProblemRecord::DrawAtLeast(std::int32_t n, std::int32_t m) {
    std::int32_t x = Draw(n);
    while (x < m) {
        x = Draw(n);
        fw::RuntimeBackgroundTask();
    }
    return x;
}

// One draw only. With m = 3 and f = 5, a draw of 2 gives 5 and a draw of 7 gives 7.
std::int32_t ProblemRecord::DrawBelowBecomes(std::int32_t n, std::int32_t m, std::int32_t f) {
    std::int32_t x = Draw(n);
    if (x < m) x = f;
    return x;
}

// Up to `redraws` extra draws, each made only while x is still below m. With m = 4, redraws = 2
// and draws 1 then 3, the result is f.
std::int32_t ProblemRecord::DrawBounded(std::int32_t n, std::int32_t m, int redraws,
                                        std::int32_t f) {
    std::int32_t x = Draw(n);
    for (int i = 0; i < redraws; ++i) {
        if (x < m) x = Draw(n);
    }
    if (x < m) x = f;
    return x;
}

// With m = 5 and c = 10, a draw of 3 gives 13 and a draw of 8 gives 8.
std::int32_t ProblemRecord::DrawBelowAdds(std::int32_t n, std::int32_t m, std::int32_t c) {
    std::int32_t x = Draw(n);
    if (x < m) x = x + c;
    return x;
}

// ---- Division ----------------------------------------------------------------

std::int32_t ProblemRecord::Quotient(std::int32_t dividend, std::int32_t divisor) {
    // The cast drops the fraction toward zero, so 7 / 2 gives 3 and -7 / 2 gives -3.
    return static_cast<std::int32_t>(static_cast<double>(dividend) / static_cast<double>(divisor));
}

// ---- Names -------------------------------------------------------------------

namespace {

// Draws a name into the index and text fields of one name.
void DrawName(std::int32_t& index, std::string& text) {
    // The text is read from sNames at the drawn index, so the two fields always agree.
    index = mGLobals::mGetName();
    text = mGLobals::sNames[static_cast<std::size_t>(index)];
}

}  // namespace

void ProblemRecord::NameA() {
    DrawName(iName1, sName1);
}

void ProblemRecord::NameB() {
    DrawName(iName2, sName2);
}

void ProblemRecord::NameBNotA() {
    NameB();
    // Yields once per redraw until name B's index differs from name A's.
    while (iName2 == iName1) {
        NameB();
        fw::RuntimeBackgroundTask();
    }
}

void ProblemRecord::NameC() {
    DrawName(iName3, sName3);
}

void ProblemRecord::NameCNotAB() {
    NameC();
    // Name A and name B must already be drawn, since their indexes are what name C must avoid.
    while (iName3 == iName2 || iName3 == iName1) {
        NameC();
        fw::RuntimeBackgroundTask();
    }
}

void ProblemRecord::NameAUnless(const char* redrawnGender) {
    NameA();
    // The loop tests only mGLobals::sGender, so it ends when a draw leaves sGender other than
    // redrawnGender.
    while (mGLobals::sGender == redrawnGender) {
        NameA();
        fw::RuntimeBackgroundTask();
    }
}

void ProblemRecord::GirlNameA() {
    NameAUnless("male");
}

void ProblemRecord::BoyNameA() {
    NameAUnless("female");
}

// ---- Items and prices --------------------------------------------------------

namespace {

// Maps 1 to 5 onto slots 0 to 4; any other k throws before a field is touched.
std::size_t ItemSlot(int k) {
    if (k < 1 || k > 5) throw std::out_of_range("no item " + std::to_string(k));
    return static_cast<std::size_t>(k - 1);
}

}  // namespace

std::int32_t& ProblemRecord::ItemIndex(int k) {
    std::int32_t* const indexes[] = {&iItem1, &iItem2, &iItem3, &iItem4, &iItem5};
    return *indexes[ItemSlot(k)];
}

std::string& ProblemRecord::ItemText(int k) {
    std::string* const texts[] = {&sItem1, &sItem2, &sItem3, &sItem4, &sItem5};
    return *texts[ItemSlot(k)];
}

// The index is stored first, and the text is then read from sItems at that index.
void ProblemRecord::Item(int k) {
    ItemIndex(k) = mGLobals::mGetItem();
    ItemText(k) = mGLobals::sItems[static_cast<std::size_t>(ItemIndex(k))];
}

// Prices by the item's text, so item k must be drawn first.
std::int32_t ProblemRecord::PriceOfItem(int k) {
    return mGLobals::mSetPriceRange(ItemText(k));
}

std::string ProblemRecord::PriceText(std::int32_t cents) {
    return mGLobals::mConvertPrice(cents);
}

// ---- Pronouns ----------------------------------------------------------------

std::string ProblemRecord::ByGender(const std::string& male, const std::string& other) {
    // Any value other than "male", "female" included, gives `other`.
    return mGLobals::sGender == "male" ? male : other;
}

// With words {"red", "blue", "green"}, a draw of 2 sets "blue", while 0 or 4 leaves the field
// unchanged.
void ProblemRecord::PickWord(std::int32_t drawn, std::string& field,
                             std::initializer_list<const char*> words) {
    std::int32_t value = 1;
    for (const char* word : words) {
        if (drawn == value) {
            field = word;
            return;
        }
        ++value;
    }
}

// ---- Problem texts -----------------------------------------------------------

std::string ProblemRecord::ListText(const std::string& question, std::int32_t first,
                                    std::int32_t second, std::int32_t third) {
    // The lines are separated and ended by character 13, so the text ends with a carriage return.
    const std::string cr = fw::Chr(13);
    return question + cr + fw::Str(first) + cr + fw::Str(second) + cr + fw::Str(third) + cr;
}

// ---- Answer layouts and the guidance word ------------------------------------

void ProblemRecord::Layout(std::int32_t layout, std::int32_t correct,
                           const std::array<std::string, 10>& captions) {
    // Each recipe calls this once per layout; only the call matching iRandomizer writes, and the
    // others leave the captions alone.
    if (iRandomizer != layout) return;
    for (std::size_t position = 1; position <= 10; ++position) {
        sAnswerStrings[position] = captions[position - 1];
    }
    iCorrectAnswerIs = correct;
}

// With T = 50, offset -3 gives 47, and Plain(12) gives 12 whatever T is.
std::int32_t ProblemRecord::Term::Of(std::int32_t T) const {
    if (plain) return number;
    // Whole-number arithmetic wraps as the recipes' Int32 sums do.
    return static_cast<std::int32_t>(static_cast<std::int64_t>(T) + number);
}

ProblemRecord::Term ProblemRecord::Plain(std::int32_t value) {
    Term term(value);
    term.plain = true;
    return term;
}

// With T = 20, terms {0, 1, -1, ...} and unit " apples", the captions begin "20 apples", "21
// apples", "19 apples".
std::array<std::string, 10> ProblemRecord::Offsets(std::int32_t T, const Terms& k,
                                                   const std::string& unit) {
    std::array<std::string, 10> captions;
    for (std::size_t i = 0; i < captions.size(); ++i)
        captions[i] = fw::Str(k[i].Of(T)) + unit;
    return captions;
}

void ProblemRecord::Money(std::int32_t layout, std::int32_t correct, std::int32_t T,
                          const Terms& k) {
    MoneyCaptions(layout, correct, T, k, nullptr, nullptr, nullptr);
}

void ProblemRecord::Money(std::int32_t layout, std::int32_t correct, std::int32_t T, const Terms& k,
                          MoneyFields each, std::int32_t (*wrongBelowOneCent)()) {
    // The same fields receive every caption, so they end with position 10's amount and text.
    MoneyCaptions(layout, correct, T, k, &each, &each, wrongBelowOneCent);
}

void ProblemRecord::Money(std::int32_t layout, std::int32_t correct, std::int32_t T, const Terms& k,
                          MoneyFields right, MoneyFields wrong) {
    MoneyCaptions(layout, correct, T, k, &right, &wrong, nullptr);
}

void ProblemRecord::MoneyCaptions(std::int32_t layout, std::int32_t correct, std::int32_t T,
                                  const Terms& k, MoneyFields* right, MoneyFields* wrong,
                                  std::int32_t (*wrongBelowOneCent)()) {
    // The layout is checked before any replacement draw, so layouts not chosen make no draws.
    if (iRandomizer != layout) return;
    std::array<std::string, 10> captions;
    for (std::size_t i = 0; i < captions.size(); ++i) {
        const bool isCorrect = static_cast<std::int32_t>(i + 1) == correct;
        std::int32_t amount = k[i].Of(T);
        // Replacements are drawn in position order, only where one is needed.
        if (!isCorrect && wrongBelowOneCent != nullptr && amount < 1) amount = wrongBelowOneCent();
        captions[i] = PriceText(amount);
        // A null pointer stores nothing. `wrong` ends with the last wrong position's amount, and
        // `right` with the correct one's.
        if (MoneyFields* const fields = isCorrect ? right : wrong) {
            fields->amount = amount;
            fields->text = captions[i];
        }
    }
    // The iRandomizer check in Layout passes again here, so the captions and the correct position
    // are written.
    Layout(layout, correct, captions);
}

void ProblemRecord::Tips(const std::string& word) {
    // The word reaches the screen only when mSPUpdateScreen copies it to the guidance line.
    mGLobals::sTipsString = word;
}

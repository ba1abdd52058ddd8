// The problem record: the question being posed, the working fields its recipe
// draws into, the problem banks that fill it, and the recipe notation in which
// every bank writes its recipes. The quiz window derives from it; a bank can run
// on a record without a window.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>

class ProblemRecord {
  public:
    ProblemRecord() = default;
    virtual ~ProblemRecord() = default;

    std::int32_t iYourAnswerIs = 0;              // position chosen, 1 to 10; 0 none
    std::string sProblemString;                  // the problem text
    std::array<std::string, 11> sAnswerStrings;  // captions at positions 1 to 10
    std::int32_t iCorrectAnswerIs = 0;           // position of the correct caption

    // Poses problem `number` in answer layout `layout` without a window: clears
    // the working fields, sets the number and layout, and runs the bank that holds
    // the number (the dispatch of the question cycle).
    void mRunProblem(std::int32_t number, std::int32_t layout);

    std::int32_t ProbNumber() const { return iProbNumber; }
    std::int32_t Randomizer() const { return iRandomizer; }

  protected:
    // Working fields, cleared before every question.
    std::int32_t iRandom1 = 0, iRandom2 = 0, iRandom3 = 0, iRandom4 = 0, iRandom5 = 0;
    std::string sRandom1, sRandom2, sRandom3, sRandom4, sRandom5;
    std::int32_t iItem1 = 0, iItem2 = 0, iItem3 = 0, iItem4 = 0, iItem5 = 0;
    std::string sItem1, sItem2, sItem3, sItem4, sItem5;
    std::int32_t iTemp1 = 0, iTemp2 = 0, iTemp3 = 0, iTemp4 = 0, iTemp5 = 0;
    std::string sTemp1, sTemp2, sTemp3, sTemp4, sTemp5;
    std::int32_t iPrice = 0;
    std::string sPrice;
    std::int32_t iProbNumber = 0;  // written only by the question cycle
    std::int32_t iRandomizer = 0;  // answer layout 1 to 3; written only by the cycle
    bool bProbFound = false;
    std::int32_t a = 0;
    std::int32_t iName1 = 0, iName2 = 0, iName3 = 0, iName4 = 0, iName5 = 0;
    std::string sName1, sName2, sName3, sName4, sName5;

    // Steps of the question cycle that need no window.
    void mSPResetVariables();
    void mSPRandomizeProblem();
    void mSPpt1();       // draws the problem number for the practice mode
    void mSPDispatch();  // runs the bank whose range holds iProbNumber

    // The problem banks.
    void mSPpt2();      // 1 to 30
    void mSPpt3();      // 31 to 50
    void mSPpt3dot1();  // 51 to 60
    void mSPpt4();      // 61 to 90
    void mSPpt5();      // 91 to 100

    // ---- Recipe notation ----------------------------------------------------
    // Draws. Loops yield to the event loop once per pass; the others never yield.
    static std::int32_t Draw(std::int32_t n);                         // draw n
    static std::int32_t DrawAtLeast(std::int32_t n, std::int32_t m);  // redrawn until >= m
    static std::int32_t DrawBelowBecomes(std::int32_t n, std::int32_t m, std::int32_t f);
    static std::int32_t DrawBounded(std::int32_t n, std::int32_t m, int redraws, std::int32_t f);
    static std::int32_t DrawBelowAdds(std::int32_t n, std::int32_t m, std::int32_t c);

    // Division: both operands as Double, the quotient back to Int32 with its
    // fraction dropped.
    static std::int32_t Quotient(std::int32_t dividend, std::int32_t divisor);

    // Names: name A into iName1/sName1, B into iName2/sName2, C into iName3/sName3.
    void NameA();
    void NameB();       // no loop
    void NameBNotA();   // redrawn while equal to name A's index
    void NameC();       // no loop
    void NameCNotAB();  // redrawn while equal to name B's or A's index
    void GirlNameA();   // name A, redrawn while sGender = "male"
    void BoyNameA();    // name A, redrawn while sGender = "female"

    // Items: item k (1 to 4) into iItemk/sItemk.
    void Item(int k);
    std::int32_t PriceOfItem(int k);                   // mSetPriceRange(sItemk)
    static std::string PriceText(std::int32_t cents);  // mConvertPrice

    // Pronoun by gender: `male` when sGender = "male", else `other`.
    static std::string ByGender(const std::string& male, const std::string& other);
    // Word pick by a chain of equality tests: the drawn value 1 sets `field` to the
    // first word, 2 to the second and so on; a value that matches none leaves it.
    static void PickWord(std::int32_t drawn, std::string& field,
                         std::initializer_list<const char*> words);

    // Answer layouts. When iRandomizer equals `layout`, positions 1 to 10 receive
    // the captions in order and iCorrectAnswerIs becomes `correct`.
    void Layout(std::int32_t layout, std::int32_t correct,
                const std::array<std::string, 10>& captions);

    // The number of one caption in a list of ten about T. A whole number k stands
    // for T + k, an offset from T (0 is T itself); Plain(v) stands for the value v
    // itself, for a caption that the recipe gives as a value of its own, such as
    // n + m + k.
    struct Term {
        Term(std::int32_t offset) : number(offset) {}  // implicit: an offset is written as k
        std::int32_t Of(std::int32_t T) const;         // the caption's number
        std::int32_t number;
        bool plain = false;
    };
    static Term Plain(std::int32_t value);
    using Terms = std::array<Term, 10>;

    // Captions Str(n) + unit for the number n of each term.
    static std::array<std::string, 10> Offsets(std::int32_t T, const Terms& k,
                                               const std::string& unit = "");

    // Money captions $(T + k), the terms as in Offsets: when iRandomizer equals
    // `layout`, positions 1 to 10 in turn receive the price text of their amount,
    // and then iCorrectAnswerIs becomes `correct`. Some recipes work out each
    // caption in working fields of their own (`amount` receives the amount, then
    // `text` its price text), which keep the last amount and text they received:
    // - `each`: every caption goes through these fields. A recipe that replaces
    //   amounts also names `wrongBelowOneCent`: the amount of a wrong caption that
    //   is below 1 cent becomes what that function returns (it may draw), before
    //   the amount goes into the fields.
    // - `right` and `wrong`: the correct caption goes through `right`, every other
    //   through `wrong`.
    struct MoneyFields {
        std::int32_t& amount;
        std::string& text;
    };
    void Money(std::int32_t layout, std::int32_t correct, std::int32_t T, const Terms& k);
    void Money(std::int32_t layout, std::int32_t correct, std::int32_t T, const Terms& k,
               MoneyFields each, std::int32_t (*wrongBelowOneCent)() = nullptr);
    void Money(std::int32_t layout, std::int32_t correct, std::int32_t T, const Terms& k,
               MoneyFields right, MoneyFields wrong);

    // A question over a list of three numbers: the question on the first line,
    // each number on a line of its own, every line ended by a carriage return.
    static std::string ListText(const std::string& question, std::int32_t first,
                                std::int32_t second, std::int32_t third);

    // Sets the guidance word.
    static void Tips(const std::string& word);

    // The placeholder recipe of problems 88 to 100.
    void mPlaceholder();

  private:
    // Name A, drawn again while sGender equals `redrawnGender`.
    void NameAUnless(const char* redrawnGender);
    // The index and text fields of item k (1 to 5).
    std::int32_t& ItemIndex(int k);
    std::string& ItemText(int k);
    // The money captions, every form of Money: the fields of the correct caption
    // and of the others, each null where the recipe names none.
    void MoneyCaptions(std::int32_t layout, std::int32_t correct, std::int32_t T, const Terms& k,
                       MoneyFields* right, MoneyFields* wrong, std::int32_t (*wrongBelowOneCent)());
};

// What the tests of the problem banks share: a record whose working fields they
// can read, random values that make a draw give a chosen result, the captions of
// a record as one text, the fixtures that load the word lists, the check of a
// question posed from scripted values (with or without the last name it leaves),
// the sweep of a bank's recipes over many seeds, the check that a call changes
// nothing of the question on display, and small checks the answers share.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "core/problem_record.h"
#include "core/round_state.h"
#include "framework/testing.h"

namespace bank_test {

// A record whose working fields and banks the tests can reach.
class RecordView : public ProblemRecord {
  public:
    using ProblemRecord::iItem1;
    using ProblemRecord::iItem2;
    using ProblemRecord::iItem3;
    using ProblemRecord::iItem4;
    using ProblemRecord::iItem5;
    using ProblemRecord::iName1;
    using ProblemRecord::iName2;
    using ProblemRecord::iName3;
    using ProblemRecord::iName4;
    using ProblemRecord::iName5;
    using ProblemRecord::iPrice;
    using ProblemRecord::iRandom1;
    using ProblemRecord::iRandom2;
    using ProblemRecord::iRandom3;
    using ProblemRecord::iRandom4;
    using ProblemRecord::iRandom5;
    using ProblemRecord::iTemp1;
    using ProblemRecord::iTemp2;
    using ProblemRecord::iTemp3;
    using ProblemRecord::iTemp4;
    using ProblemRecord::iTemp5;
    using ProblemRecord::sItem1;
    using ProblemRecord::sItem2;
    using ProblemRecord::sItem3;
    using ProblemRecord::sItem4;
    using ProblemRecord::sItem5;
    using ProblemRecord::sName1;
    using ProblemRecord::sName2;
    using ProblemRecord::sName3;
    using ProblemRecord::sName4;
    using ProblemRecord::sName5;
    using ProblemRecord::sPrice;
    using ProblemRecord::sRandom1;
    using ProblemRecord::sRandom2;
    using ProblemRecord::sRandom3;
    using ProblemRecord::sRandom4;
    using ProblemRecord::sRandom5;
    using ProblemRecord::sTemp1;
    using ProblemRecord::sTemp2;
    using ProblemRecord::sTemp3;
    using ProblemRecord::sTemp4;
    using ProblemRecord::sTemp5;

    // The banks, each posing its own range of problem numbers.
    using ProblemRecord::mSPpt2;
    using ProblemRecord::mSPpt3;
    using ProblemRecord::mSPpt3dot1;
    using ProblemRecord::mSPpt4;
    using ProblemRecord::mSPpt5;
};

// A record that runs one bank itself for a number, without the question cycle's
// clearing; `bank` is one of the banks RecordView reaches.
template <void (ProblemRecord::*bank)()>
class BankRecord : public RecordView {
  public:
    void RunBank(std::int32_t number) {
        iProbNumber = number;
        (this->*bank)();
    }
};

// Random values that make a draw give a chosen result.
inline double NameAt(int index) {
    return (index + 0.5) / 75.0;
}  // mGetName: index
inline double ItemAt(int index) {
    return (index + 0.5) / 65.0;
}  // mGetItem: index
inline double Num(int value, int n) {
    return (value - 0.5) / n;
}  // draw n: value
inline double Cents(int cents, int maximum) {
    return (cents + 0.5) / maximum;
}  // a price

// Names: Joey (0, male), Cindy (10, female), Michael (20, male).
inline constexpr int kJoey = 0;
inline constexpr int kCindy = 10;
inline constexpr int kMichael = 20;

// The last name index while no name was drawn since the reset.
inline constexpr int kNoName = 9999;

// The captions at positions 1 to 10, joined by "|".
inline std::string Captions(const ProblemRecord& r) {
    std::string joined;
    for (std::size_t position = 1; position <= 10; ++position) {
        if (position > 1) joined += "|";
        joined += r.sAnswerStrings[position];
    }
    return joined;
}

// Each test starts from loaded word lists, no last name and no guidance word, and
// leaves the random source seeded again; it poses its questions on `r`.
template <class Record>
class BankTest : public ::testing::Test {
  protected:
    void SetUp() override {
        mGLobals::mLoadWords();
        mGLobals::iLastNameSelected = kNoName;
        mGLobals::sTipsString.clear();
    }
    void TearDown() override { fw::testing::ClearRndScript(); }

    Record r;
};

// As BankTest, and the last name's gender starts as "female".
template <class Record>
class FemaleStartBankTest : public BankTest<Record> {
  protected:
    void SetUp() override {
        BankTest<Record>::SetUp();
        mGLobals::sGender = "female";
    }
};

// A question posed from scripted random values, and what it shows.
struct ScriptedCase {
    int number;
    int layout;
    std::vector<double> values;  // every one of them is drawn, none more
    std::string text;
    std::string captions;  // positions 1 to 10, joined by "|"
    int correct;
    std::string tips;
};

// A scripted question and the last name index its draws leave behind (kNoName
// when they draw no name).
struct ScriptedNameCase : ScriptedCase {
    int lastName;
};

inline void PrintTo(const ScriptedCase& c, std::ostream* os) {
    *os << "problem " << c.number << " layout " << c.layout;
}
inline void PrintTo(const ScriptedNameCase& c, std::ostream* os) {
    PrintTo(static_cast<const ScriptedCase&>(c), os);
}

// The name of a case's test: "Problem", the number, "Layout", the layout.
inline const auto CaseName = [](const auto& info) {
    return "Problem" + std::to_string(info.param.number) + "Layout" +
           std::to_string(info.param.layout);
};

// The same followed by "Case" and the case's index, for tables that pose one
// problem in one layout more than once.
inline const auto IndexedCaseName = [](const auto& info) {
    return CaseName(info) + "Case" + std::to_string(info.index);
};

// Poses the case's problem on `r` and expects its text, captions, correct
// position, guidance word and the number of values drawn.
inline void ExpectPoses(ProblemRecord& r, const ScriptedCase& c) {
    fw::testing::ScriptRnd(c.values);
    r.mRunProblem(c.number, c.layout);
    EXPECT_EQ(fw::testing::RndConsumed(), c.values.size());
    EXPECT_EQ(r.sProblemString, c.text);
    EXPECT_EQ(Captions(r), c.captions);
    EXPECT_EQ(r.iCorrectAnswerIs, c.correct);
    EXPECT_EQ(mGLobals::sTipsString, c.tips);
}

// The same, and the last name index the draws leave.
inline void ExpectPoses(ProblemRecord& r, const ScriptedNameCase& c) {
    ExpectPoses(r, static_cast<const ScriptedCase&>(c));
    EXPECT_EQ(mGLobals::iLastNameSelected, c.lastName);
}

// What the sweep below does before each question: nothing.
struct NoPreparation {
    void operator()() const {}
};

// Poses every problem from `first` to `last` in each layout from `seeds` seeds,
// each after `prepare()`, and expects a correct position from 1 to 10, caption 0
// empty, a problem text, a guidance word, and at the correct position the caption
// that `answer(r, number, layout)` works out from the values drawn; across the
// three layouts of a problem the correct positions differ.
template <class Record, class Answer, class Prepare = NoPreparation>
void ExpectAnswersOverSeeds(Record& r, int first, int last, std::uint64_t seeds, Answer answer,
                            Prepare prepare = {}) {
    for (int number = first; number <= last; ++number) {
        std::set<std::int32_t> positions;
        for (int layout = 1; layout <= 3; ++layout) {
            for (std::uint64_t seed = 1; seed <= seeds; ++seed) {
                SCOPED_TRACE("problem " + std::to_string(number) + " layout " +
                             std::to_string(layout) + " seed " + std::to_string(seed));
                fw::testing::SeedRnd(seed * 100 + static_cast<std::uint64_t>(number));
                prepare();
                r.mRunProblem(number, layout);
                ASSERT_GE(r.iCorrectAnswerIs, 1);
                ASSERT_LE(r.iCorrectAnswerIs, 10);
                positions.insert(r.iCorrectAnswerIs);
                EXPECT_EQ(r.sAnswerStrings[0], "");
                EXPECT_NE(r.sProblemString, "");
                EXPECT_NE(mGLobals::sTipsString, "");
                const std::string correct = answer(static_cast<const Record&>(r), number, layout);
                EXPECT_EQ(r.sAnswerStrings[static_cast<std::size_t>(r.iCorrectAnswerIs)], correct);
                if (::testing::Test::HasFailure()) return;
            }
        }
        EXPECT_EQ(positions.size(), 3u) << "problem " << number;
    }
}

// Expects `caption` once among the captions. Caption 0 is empty, so an empty
// `caption` fails.
inline void ExpectStandsOnce(const ProblemRecord& r, const std::string& caption) {
    EXPECT_EQ(std::count(r.sAnswerStrings.begin(), r.sAnswerStrings.end(), caption), 1)
        << "the correct caption stands once: " << caption;
}

// Runs `call` and expects the question on `r`, the guidance word, the last name
// and the random values drawn to stay as they were.
inline void ExpectChangesNothing(const ProblemRecord& r, const std::function<void()>& call) {
    const std::string text = r.sProblemString;
    const std::string captions = Captions(r);
    const std::int32_t correct = r.iCorrectAnswerIs;
    const std::string tips = mGLobals::sTipsString;
    const std::int32_t lastName = mGLobals::iLastNameSelected;
    const std::size_t drawn = fw::testing::RndConsumed();
    call();
    EXPECT_EQ(fw::testing::RndConsumed(), drawn);
    EXPECT_EQ(r.sProblemString, text);
    EXPECT_EQ(Captions(r), captions);
    EXPECT_EQ(r.iCorrectAnswerIs, correct);
    EXPECT_EQ(mGLobals::sTipsString, tips);
    EXPECT_EQ(mGLobals::iLastNameSelected, lastName);
}

// T as the test computes it from the values drawn; the recipe's working field
// must hold it.
inline std::int32_t Held(std::int32_t field, std::int32_t T) {
    EXPECT_EQ(field, T) << "the working field of the correct value";
    return T;
}

// Expects a drawn value from `low` to `high`.
inline void InRange(std::int32_t value, std::int32_t low, std::int32_t high) {
    EXPECT_GE(value, low);
    EXPECT_LE(value, high);
}

// An amount of cents as the captions show it.
inline std::string Price(std::int32_t cents) {
    return mGLobals::mConvertPrice(cents);
}

// The pronoun of the name drawn last.
inline std::string Pronoun(const char* male, const char* female) {
    return mGLobals::sGender == "male" ? male : female;
}

// Expects the three names drawn to be three different people.
inline void ExpectThreeDifferentNames(const RecordView& r) {
    EXPECT_NE(r.iName1, r.iName2);
    EXPECT_NE(r.iName2, r.iName3);
    EXPECT_NE(r.iName1, r.iName3);
}

}  // namespace bank_test

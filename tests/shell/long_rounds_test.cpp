// Many whole rounds in every practice mode, through the selection, quiz and
// results windows as a student plays them, with every question and every result
// checked against the round.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <random>
#include <set>
#include <string>

#include "framework/text.h"
#include "shell_fixture.h"
#include "tests/support/temp_folder.h"
#include "tests/support/wav_bytes.h"

namespace fs = std::filesystem;

namespace {

// Fixture that points the program at a temporary folder of very short sound files, so a test can
// play many rounds without waiting on real audio.
class LongRounds : public ShellTest {
  protected:
    // The base SetUp runs first. ForgetAll comes after the folder is set, so the program looks its
    // sounds up in the new folder.
    void SetUp() override {
        ShellTest::SetUp();
        // The program's sounds, each a few milliseconds long, so that the waits at
        // the end of a round take no time worth counting.
        folder_ = test_support::MakeTempFolder("long-rounds");
        for (const char* name :
             {"AnswerSelect", "AnswerSelect2", "CorrectAnswer", "WrongAnswer", "chime", "myBeep"}) {
            std::ofstream(folder_ / (std::string(name) + ".wav"), std::ios::binary)
                << test_support::WavBytes(2);
        }
        fw::testing::SetResourceFolder(folder_.string());
        resources_testing::ForgetAll();
    }
    // The base TearDown runs before the folder is removed, so the folder is deleted only after the
    // base fixture is done.
    void TearDown() override {
        ShellTest::TearDown();
        fs::remove_all(folder_);
    }

    fs::path folder_;
};

// The quiz window names its ten answer buttons RadioButton1 to RadioButton10, so position is the
// 1-based place of the answer on screen.
fw::RadioButton& Answer(const wMainProg& quiz, int position) {
    return quiz.Find<fw::RadioButton>("RadioButton" + std::to_string(position));
}

// One practice mode. It holds the inclusive range of problem numbers the mode may pose, the mode's
// line on the results window, and the selection window's button for the mode.
struct Mode {
    const char* name;
    int low, high;
    const char* resultsText;
    fw::RadioButton& (wExerciseSelection::*button)() const;
};

// Lets gtest print a parameter by its name in failure messages.
std::ostream& operator<<(std::ostream& out, const Mode& mode) {
    return out << mode.name;
}

class LongRoundsInMode : public LongRounds, public ::testing::WithParamInterface<Mode> {};

// 80 rounds of 25 questions give 2000 questions, which the final check counts on to cover every
// number in the widest range, 1 to 87.
constexpr int kRounds = 80;
constexpr int kQuestions = 25;

TEST_P(LongRoundsInMode, ThousandsOfQuestionsKeepTheRightScoreAndMisses) {
    const Mode& mode = GetParam();
    // The fixed seed makes the student's choices the same on every run.
    std::mt19937 player(12345);  // the student's choices, apart from the program's draws
    const std::string cr = fw::Chr(13);
    const std::string eol = fw::EndOfLine();

    Start();
    std::set<int> posed;
    for (int round = 1; round <= kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        auto selection = wExerciseSelection::OpenInstance();
        ASSERT_TRUE(selection);
        // Even rounds turn guidance on with RadioButton4 and odd rounds turn it off with
        // RadioButton5. The results window is checked against this choice.
        const bool guidance = round % 2 == 0;
        fw::testing::Click(((*selection).*mode.button)());
        fw::testing::Click(guidance ? selection->RadioButton4() : selection->RadioButton5());
        fw::testing::Click(selection->RadioButton10());  // 25 questions
        fw::testing::Click(selection->PushButton1());    // Begin

        int score = 0;
        int previous = 0;
        std::string missed;
        for (int question = 1; question <= kQuestions; ++question) {
            SCOPED_TRACE("question " + std::to_string(question));
            auto quiz = wMainProg::OpenInstance();
            ASSERT_TRUE(quiz);
            const int number = quiz->ProbNumber();
            ASSERT_GE(number, mode.low);
            ASSERT_LE(number, mode.high);
            // No problem number may follow itself. previous starts each round at 0, which lies
            // below every mode's range.
            ASSERT_NE(number, previous);
            previous = number;
            posed.insert(number);

            const std::string text = quiz->StaticText2().Text();
            ASSERT_FALSE(text.empty()) << "problem " << number;
            for (int position = 1; position <= 10; ++position) {
                ASSERT_FALSE(Answer(*quiz, position).Caption().empty())
                    << "problem " << number << " position " << position;
            }
            const int correct = quiz->iCorrectAnswerIs;
            ASSERT_GE(correct, 1);
            ASSERT_LE(correct, 10);
            const std::string tips = mGLobals::sTipsString;
            ASSERT_FALSE(tips.empty());
            EXPECT_EQ(quiz->StaticText6().Text(), tips);

            const bool right = player() % 2 == 0;
            // A wrong choice is one of the nine other positions.
            const int choice =
                right ? correct : (correct + static_cast<int>(player() % 9)) % 10 + 1;
            // For example, if the correct answer is 3 and the draw gives 8, the choice is (3 + 8)
            // % 10 + 1 = 2. Draws from 0 to 8 reach every position except the correct one.
            ASSERT_EQ(choice == correct, right);
            fw::testing::Click(Answer(*quiz, choice));
            fw::testing::Click(quiz->PushButton1());  // Check My Answer

            if (right) {
                ++score;
            } else {
                // Each miss adds the problem text, a blank, the tips and two carriage returns, the
                // same form the program's list is compared against.
                missed += text + " " + tips + cr + cr;
            }
            // Score, miss list and remaining count are checked after every answer, not only at the
            // end of the round.
            ASSERT_EQ(mGLobals::iScore, score);
            ASSERT_EQ(mGLobals::sWrongAnswerList, missed);
            ASSERT_EQ(mGLobals::iQuestionsRemaining, kQuestions - question);
        }

        // The results window opens only after the end-of-round waits, so the test polls for it.
        ASSERT_TRUE(fw::testing::WaitUntil([] { return wResults::OpenInstance() != nullptr; }));
        auto results = wResults::OpenInstance();
        EXPECT_FALSE(wMainProg::OpenInstance());
        EXPECT_EQ(results->StaticText1().Text(),
                  "You scored " + std::to_string(score) + " out of 25 questions.");
        EXPECT_EQ(results->StaticText2().Text(), mode.resultsText);
        EXPECT_EQ(results->StaticText3().Text(), guidance ? "Guidance ON" : "Guidance OFF");
        // A perfect round shows only the congratulation. Otherwise the window shows a heading, the
        // misses, a rule of 34 dashes and the advice.
        const std::string report =
            score == kQuestions
                ? "Congratulations.  You answered all questions correctly."
                : "Problems missed this round:" + eol + eol + missed + eol + std::string(34, '-') +
                      eol +
                      "Review questions that you missed with a teacher or parent to gain a "
                      "better understanding of how to work specific scenarios.";
        EXPECT_EQ(results->EditField2().Text(), report);
        // Again leads back to the selection window that the next round opens.
        fw::testing::Click(results->PushButton2());  // Again
    }
    // Across all rounds, every number from low to high must have been posed at least once.
    EXPECT_EQ(static_cast<int>(posed.size()), mode.high - mode.low + 1)
        << "numbers never posed in " << kRounds * kQuestions << " questions";
    EXPECT_EQ(fw::testing::UnhandledExceptionCount(), 0) << fw::testing::LastUnhandledException();
}

// The mode's name becomes the suffix of each test's name.
INSTANTIATE_TEST_SUITE_P(
    EveryPracticeMode, LongRoundsInMode,
    ::testing::Values(Mode{"AdditionAndSubtraction", 1, 50, "Addition and Subtraction",
                           &wExerciseSelection::RadioButton1},
                      Mode{"MultiplicationAndDivision", 51, 87, "Multiplication and Division",
                           &wExerciseSelection::RadioButton2},
                      Mode{"Mix", 1, 87, "ALL", &wExerciseSelection::RadioButton3}),
    [](const ::testing::TestParamInfo<Mode>& param) { return std::string(param.param.name); });

}  // namespace

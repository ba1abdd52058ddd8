// Whole rounds, from the selection window through the quiz to the results and the
// next round, with and without the sound files.
#include <string>

#include "framework/date.h"
#include "shell_fixture.h"

namespace {

using ShellRound = ShellTest;

// Rebuilds the report shown after a round with misses: a heading, a blank line, the list, a line
// of 34 dashes and the advice sentence.
std::string ExpectedReport(const std::string& missed) {
    const std::string eol = fw::EndOfLine();
    return "Problems missed this round:" + eol + eol + missed + eol + std::string(34, '-') + eol +
           "Review questions that you missed with a teacher or parent to gain a better "
           "understanding of how to work specific scenarios.";
}

// Starts the program, chooses addition and subtraction and 5 questions, and Begins.
// The problems are held to 1 to 30 by marking 31 to 50 as asked.
void BeginAdditionRoundOf5() {
    fw::testing::StartApplication(Startup);
    auto selection = wExerciseSelection::OpenInstance();
    ASSERT_TRUE(selection);
    fw::testing::Click(selection->RadioButton1());
    fw::testing::Click(selection->RadioButton6());
    // The loop sets indexes 31 to 50 inclusive, so bProbBeenAsked needs at least 51 entries.
    for (std::size_t i = 31; i <= 50; ++i)
        mGLobals::bProbBeenAsked[i] = true;
    fw::testing::Click(selection->PushButton1());
    // An ASSERT inside this void helper returns only from the helper, so the tests wrap each call
    // in ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(wMainProg::OpenInstance());
}

TEST_F(ShellRound, FiveQuestionsEndInTheResultsAndAgainStartsAFreshRound) {
    ASSERT_NO_FATAL_FAILURE(BeginAdditionRoundOf5());
    auto firstSelection = wExerciseSelection::OpenInstance();

    // This pattern has three right answers. The score is lower when a question's correct position
    // falls outside 1 to 10, because AnswerRound then counts that question as missed.
    const Played played = AnswerRound({true, false, true, true, false});
    EXPECT_EQ(played.score, 3) << "a question without a correct answer position";
    ASSERT_TRUE(fw::testing::WaitUntil([] { return wResults::OpenInstance() != nullptr; }));
    // The quiz window has to close once the last answer is in, which leaves the results window as
    // the only open window.
    EXPECT_TRUE(fw::testing::WaitUntil([] { return !wMainProg::OpenInstance(); }));

    auto results = wResults::OpenInstance();
    EXPECT_EQ(Front(), results.get());
    EXPECT_EQ(fw::testing::OpenWindows().size(), 1u);
    EXPECT_EQ(mGLobals::iScore, played.score);
    EXPECT_EQ(results->StaticText1().Text(),
              "You scored " + std::to_string(played.score) + " out of 5 questions.");
    EXPECT_EQ(results->StaticText2().Text(), "Addition and Subtraction");
    EXPECT_EQ(results->StaticText3().Text(), "Guidance OFF");
    EXPECT_NE(results->StaticText4().Text().find(fw::Date().ShortDate() + "  "), std::string::npos)
        << results->StaticText4().Text();
    EXPECT_EQ(results->EditField2().Text(), ExpectedReport(played.missed));
    // The menu item for ending the round stays disabled while the results window is showing.
    EXPECT_FALSE(fw::testing::MenuItemEnabled("FileEndThisRound"));

    // Again must close the results window, open a new selection window with radio buttons 3, 5 and
    // 7 set, and reset the state to mode 3, 10 questions, score 0 and an empty list. Both sounds
    // are expected to play.
    fw::testing::Click(results->PushButton2());  // Again

    auto selection = wExerciseSelection::OpenInstance();
    ASSERT_TRUE(selection);
    EXPECT_TRUE(results->IsClosed());
    EXPECT_EQ(fw::testing::OpenWindows().size(), 1u);
    EXPECT_EQ(Front(), selection.get());
    EXPECT_TRUE(selection->RadioButton3().Value());
    EXPECT_TRUE(selection->RadioButton5().Value());
    EXPECT_TRUE(selection->RadioButton7().Value());
    EXPECT_EQ(mGLobals::iDifficultyIs, 3);
    EXPECT_EQ(mGLobals::iTotalQuestions, 10);
    EXPECT_EQ(mGLobals::iScore, 0);
    EXPECT_EQ(mGLobals::sWrongAnswerList, "");
    EXPECT_TRUE(IsPlaying(CorrectAnswer()));
    EXPECT_TRUE(IsPlaying(chime()));
    EXPECT_EQ(fw::testing::UnhandledExceptionCount(), 0) << fw::testing::LastUnhandledException();
}

TEST_F(ShellRound, DoubleClickOnAgainDoesNotBeginARound) {
    ASSERT_NO_FATAL_FAILURE(BeginAdditionRoundOf5());
    AnswerRound({true, false, true, true, true});
    auto results = wResults::OpenInstance();
    ASSERT_TRUE(results);

    fw::testing::Click(results->PushButton2());  // Again
    auto selection = wExerciseSelection::OpenInstance();
    ASSERT_TRUE(selection);
    // The second click of the double click lands on Begin in the new window.
    fw::testing::ClickAtOnce(selection->PushButton1());
    EXPECT_FALSE(wMainProg::OpenInstance());
    EXPECT_EQ(Front(), selection.get());
    EXPECT_EQ(mGLobals::iTotalQuestions, 10);

    // A separate later click on Begin has to start the round as usual.
    fw::testing::Click(selection->PushButton1());  // a click of its own
    EXPECT_TRUE(wMainProg::OpenInstance());
    EXPECT_EQ(fw::testing::UnhandledExceptionCount(), 0) << fw::testing::LastUnhandledException();
}

TEST_F(ShellRound, MissingSoundFilesNeverStopAHandler) {
    // With no resource folder and no cached sounds, chime() returns nothing. The whole round must
    // still run without an unhandled exception.
    fw::testing::SetResourceFolder(std::nullopt);
    resources_testing::ForgetAll();
    ASSERT_FALSE(chime());

    ASSERT_NO_FATAL_FAILURE(BeginAdditionRoundOf5());
    // Begin closes the selection window and keeps the choices from RadioButton1 and RadioButton6:
    // mode 1 and 5 questions.
    EXPECT_FALSE(wExerciseSelection::OpenInstance());
    EXPECT_EQ(mGLobals::iDifficultyIs, 1);
    EXPECT_EQ(mGLobals::iTotalQuestions, 5);

    const Played played = AnswerRound({false, true, false, false, true});
    ASSERT_TRUE(fw::testing::WaitUntil([] { return wResults::OpenInstance() != nullptr; }));
    auto results = wResults::OpenInstance();
    EXPECT_EQ(results->EditField2().Text(), ExpectedReport(played.missed));

    fw::testing::Click(results->PushButton2());  // Again
    auto selection = wExerciseSelection::OpenInstance();
    ASSERT_TRUE(selection);
    EXPECT_TRUE(results->IsClosed());
    EXPECT_EQ(selection->StaticText1().Text(), "Guidance will not be displayed.");
    EXPECT_TRUE(fw::testing::AutoWaitCursorEnabled());

    // RadioButton4 turns guidance on and updates the text, and RadioButton9 sets the count to 20.
    // These handlers still run without the sound files.
    fw::testing::Click(selection->RadioButton4());
    EXPECT_TRUE(mGLobals::bTips);
    EXPECT_EQ(selection->StaticText1().Text(), "Guidance will be displayed.");
    fw::testing::Click(selection->RadioButton9());
    EXPECT_EQ(mGLobals::iTotalQuestions, 20);

    // A close event sent to the application object, followed by the Quit menu item, still has to
    // end with status 0.
    fw::AppObject()->Event_Close();
    fw::ChooseMenuItem("FileQuit");
    EXPECT_EQ(fw::testing::QuitCode(), std::optional<int>(0));
    EXPECT_EQ(fw::testing::UnhandledExceptionCount(), 0) << fw::testing::LastUnhandledException();
}

}  // namespace

// The exercise-selection window: its option buttons and Begin.
#include <functional>
#include <string>

#include "shell_fixture.h"

namespace {

using ShellSelection = ShellTest;

// The steps run in order on one window, so each row gives the state after all earlier clicks.
// Buttons 1 to 3 set difficulty 1 to 3, 4 and 5 turn guidance on and off, and 6 to 10 set 5, 10,
// 15, 20 or 25 questions.
TEST_F(ShellSelection, OptionButtonsStoreTheirOptionAndTheGuidanceStatus) {
    Start();
    auto w = wExerciseSelection::OpenInstance();
    ASSERT_TRUE(w);
    const std::string on = "Guidance will be displayed.";
    const std::string off = "Guidance will not be displayed.";

    // A click changes only its own group's value. Clicking button 4 twice shows that choosing a
    // selected button again keeps the state.
    const struct {
        fw::RadioButton& button;
        std::int32_t mode, questions;
        bool tips;
        const std::string& status;
    } steps[] = {
        {w->RadioButton1(), 1, 10, false, off}, {w->RadioButton2(), 2, 10, false, off},
        {w->RadioButton8(), 2, 15, false, off}, {w->RadioButton4(), 2, 15, true, on},
        {w->RadioButton4(), 2, 15, true, on},   {w->RadioButton3(), 3, 15, true, on},
        {w->RadioButton6(), 3, 5, true, on},    {w->RadioButton5(), 3, 5, false, off},
        {w->RadioButton9(), 3, 20, false, off}, {w->RadioButton10(), 3, 25, false, off},
        {w->RadioButton7(), 3, 10, false, off}, {w->RadioButton4(), 3, 10, true, on},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE("after " + s.button.Caption());
        fw::testing::Click(s.button);
        EXPECT_TRUE(s.button.Value());
        EXPECT_EQ(mGLobals::iDifficultyIs, s.mode);
        EXPECT_EQ(mGLobals::iTotalQuestions, s.questions);
        EXPECT_EQ(mGLobals::bTips, s.tips);
        // The status label follows the guidance choice on every click, not only when the window
        // opens.
        EXPECT_EQ(w->StaticText1().Text(), s.status);
        // Each choice plays the choice sound.
        EXPECT_TRUE(IsPlaying(AnswerSelect2()));
    }
    EXPECT_EQ(fw::testing::UnhandledExceptionCount(), 0);
}

// Each case starts from a fresh start-up, makes its choices, then presses Begin. The untouched
// case checks that the defaults reach the quiz.
TEST_F(ShellSelection, BeginOpensTheQuizWindowWithTheChosenOptionsAndCloses) {
    const struct {
        const char* name;
        std::function<void(wExerciseSelection&)> choose;
        std::int32_t mode, questions;
        bool tips;
    } cases[] = {
        {"untouched", [](wExerciseSelection&) {}, 3, 10, false},
        {"off, on, addition, 5",
         [](wExerciseSelection& w) {
             // Guidance goes off and then on, so the later click wins. Addition with 5 questions
             // then gives mode 1, five questions and guidance on.
             fw::testing::Click(w.RadioButton5());
             fw::testing::Click(w.RadioButton4());
             fw::testing::Click(w.RadioButton1());
             fw::testing::Click(w.RadioButton6());
         },
         1, 5, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fw::testing::Reset();
        resources_testing::ForgetAll();
        Start();
        auto selection = wExerciseSelection::OpenInstance();
        ASSERT_TRUE(selection);
        c.choose(*selection);

        // Begin closes the selection window and leaves the quiz window as the only one, in front.
        fw::testing::Click(selection->PushButton1());

        auto quiz = wMainProg::OpenInstance();
        ASSERT_TRUE(quiz);
        EXPECT_FALSE(wExerciseSelection::OpenInstance());
        EXPECT_TRUE(selection->IsClosed());
        EXPECT_EQ(Front(), quiz.get());
        EXPECT_EQ(fw::testing::OpenWindows().size(), 1u);
        EXPECT_EQ(mGLobals::iDifficultyIs, c.mode);
        EXPECT_EQ(mGLobals::iTotalQuestions, c.questions);
        EXPECT_EQ(mGLobals::bTips, c.tips);
        // The quiz window's label StaticText6 is visible exactly when guidance was chosen.
        EXPECT_EQ(quiz->StaticText6().Visible(), c.tips);
        EXPECT_TRUE(IsPlaying(AnswerSelect()));
        EXPECT_EQ(fw::testing::UnhandledExceptionCount(), 0);
    }
}

}  // namespace

// The results window: its summary lines, date, report and buttons.
#include <string>

#include "framework/date.h"
#include "shell_fixture.h"

namespace {

using ShellResults = ShellTest;

// Builds one wrong-answer list entry the way the fixture's AnswerRound does: the problem text, a
// blank, the guidance word, then two carriage returns.
std::string Miss(const std::string& text, const std::string& tip) {
    return text + " " + tip + fw::Chr(13) + fw::Chr(13);
}

TEST_F(ShellResults, ShowsTheSummaryAndTheReportOfTheRound) {
    const std::string eol = fw::EndOfLine();
    // The first problem holds a carriage return of its own, so the window must show the list
    // unchanged, including line breaks inside a problem.
    const std::string list = Miss("Ann has 3 pens." + fw::Chr(13) + "How many?", "add") +
                             Miss("Bob has $1.05.", "subtract") + Miss("Cy buys 2.", "add");
    const std::string missedReport =
        "Problems missed this round:" + eol + eol + list + eol +
        "----------------------------------" + eol +
        "Review questions that you missed with a teacher or parent to gain a better "
        "understanding of how to work specific scenarios.";
    const std::string perfect = "Congratulations.  You answered all questions correctly.";

    // Mode 3 expects "ALL", modes 1 and 2 expect the operation names, and mode 0 expects an empty
    // line. The congratulation text is expected only in the case with an empty list and a full
    // score.
    const struct {
        std::int32_t score, total, mode;
        bool tips;
        std::string list;
        const char* scoreLine;
        const char* modeLine;
        const char* guidanceLine;
        std::string report;
    } cases[] = {
        {5, 5, 3, true, "", "You scored 5 out of 5 questions.", "ALL", "Guidance ON", perfect},
        {7, 10, 1, false, list, "You scored 7 out of 10 questions.", "Addition and Subtraction",
         "Guidance OFF", missedReport},
        {0, 3, 2, true, list, "You scored 0 out of 3 questions.", "Multiplication and Division",
         "Guidance ON", missedReport},
        {7, 10, 0, false, list, "You scored 7 out of 10 questions.", "", "Guidance OFF",
         missedReport},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scoreLine + std::string(" / mode ") + std::to_string(c.mode));
        // Resetting before each case lets Instance build a new window from the globals set just
        // below.
        fw::testing::Reset();
        mGLobals::iScore = c.score;
        mGLobals::iTotalQuestions = c.total;
        mGLobals::iDifficultyIs = c.mode;
        mGLobals::bTips = c.tips;
        mGLobals::sWrongAnswerList = c.list;

        // The window fills in the date line when it is built. The test reads the clock before and
        // after Instance and accepts either reading, so a minute that turns over during
        // construction still passes.
        const fw::Date before;
        auto w = wResults::Instance();
        const fw::Date after;

        EXPECT_EQ(w->Title(), "Quorvane v1.9k Results");
        EXPECT_EQ(w->Width(), 494);
        EXPECT_EQ(w->Height(), 388);
        EXPECT_EQ(w->StaticText1().Text(), c.scoreLine);
        EXPECT_EQ(w->StaticText2().Text(), c.modeLine);
        EXPECT_EQ(w->StaticText3().Text(), c.guidanceLine);
        EXPECT_EQ(w->EditField2().Text(), c.report);
        const std::string dateLine = w->StaticText4().Text();
        EXPECT_TRUE(dateLine == before.ShortDate() + "  " + before.ShortTime() ||
                    dateLine == after.ShortDate() + "  " + after.ShortTime())
            << dateLine;
        EXPECT_EQ(w->EditField1().Text(), "");
        // Focus may reach the name field only after construction, so the test polls for up to 1000
        // instead of checking once.
        EXPECT_TRUE(fw::testing::WaitUntil([&] { return w->EditField1().HasFocus(); }, 1000));
        EXPECT_FALSE(w->EditField3().Visible());
        // The window only reads the round state.
        EXPECT_EQ(mGLobals::iScore, c.score);
        EXPECT_EQ(mGLobals::sWrongAnswerList, c.list);
    }
    EXPECT_EQ(fw::testing::UnhandledExceptionCount(), 0);
}

TEST_F(ShellResults, QuitEndsWithStatus0) {
    Start();
    // Closing the selection window opened at startup leaves the results window as the only one.
    wExerciseSelection::OpenInstance()->Close();
    auto w = wResults::Instance();
    fw::testing::TypeText(w->EditField1(), "Ada");
    EXPECT_EQ(w->EditField1().Text(), "Ada");

    // Quit must end the program with status 0, even with a name typed into the field.
    fw::testing::Click(w->PushButton3());
    EXPECT_EQ(fw::testing::QuitCode(), std::optional<int>(0));
    EXPECT_EQ(fw::testing::UnhandledExceptionCount(), 0);
}

}  // namespace

// The quiz window opened as a round begins: its layout and opening, answering
// with the mouse, the end of the round and "End This Round".
#include "core/quiz_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "core/resources.h"
#include "core/round_state.h"
#include "core/round_windows.h"
#include "framework/application.h"
#include "framework/menu.h"
#include "framework/testing.h"
#include "framework/text.h"
#include "tests/core/core_test_support.h"
#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;
using core_test::RndFor;

namespace {

// Length of every written sound. Advancing events by this much after the last answer lets any
// pending sound run out, so a second results call would show.
constexpr int kSoundMs = 250;

// Each test gets a clean framework and an empty temporary resource folder; sounds and pictures
// load from it only when a test writes them. It also gets a menu bar with End This Round, hooks in
// place of the results and selection windows, and Rnd seeded to 42 so questions repeat from run to
// run.
class CoreQuizWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        fw::testing::Reset();
        // Drops resources cached from an earlier test, whose folder TearDown removes.
        resources_testing::ForgetAll();
        folder_ = test_support::MakeTempFolder("core-quiz");
        fw::testing::SetResourceFolder(folder_.string());

        // The application's menu bar, with "End This Round" as the shell makes it.
        auto app = std::make_shared<fw::Application>();
        auto bar = std::make_shared<fw::MenuBar>();
        auto file = std::make_shared<fw::MenuItem>();
        file->Name = "FileMenu";
        file->Text = "File";
        auto endRound = std::make_shared<fw::MenuItem>();
        endRound->Name = "FileEndThisRound";
        endRound->Text = "End This Round";
        file->Append(endRound);
        bar->Append(file);
        app->SetMenuBar(bar);
        // The End This Round test finds the item by its Name, FileEndThisRound.
        fw::RegisterAppObject(app);

        // Runs in place of the results window and records what the quiz window shows at that
        // moment. Its two clicks test that input arriving while it runs is dropped, so
        // answerAfterClicks_ still holds the last real answer.
        RoundWindows::ShowResults = [this] {
            ++resultsShown_;
            // The answer's sound has ended before the results show.
            soundsPlayingAtResults_ = IsPlaying(CorrectAnswer()) || IsPlaying(WrongAnswer());
            scoreAtResults_ = Quiz().StaticText3().Text();
            remainingAtResults_ = Quiz().StaticText4().Text();
            // A click that comes while the handler runs is never handled.
            fw::testing::Click(Quiz().RadioButton2());
            fw::testing::Click(Quiz().PushButton1());
            answerAfterClicks_ = Quiz().iYourAnswerIs;
        };
        RoundWindows::ShowExerciseSelection = [this] { ++selectionShown_; };
        fw::testing::SeedRnd(42);
    }

    // The hooks capture this, so they are cleared before the fixture goes away.
    void TearDown() override {
        fw::testing::Reset();
        RoundWindows::ShowResults = nullptr;
        RoundWindows::ShowExerciseSelection = nullptr;
        resources_testing::ForgetAll();
        fs::remove_all(folder_);
    }

    void WriteSounds() {
        for (const char* name :
             {"AnswerSelect2.wav", "myBeep.wav", "CorrectAnswer.wav", "WrongAnswer.wav"}) {
            // Each sound the window plays gets a real WAV of kSoundMs, so IsPlaying can be
            // observed. Without these files, every sound is missing.
            core_test::WriteWav(folder_ / name, kSoundMs);
        }
    }
    void WriteBackgrounds() {
        // Small one-colour pictures under the three names the background is drawn from.
        core_test::WriteBmp(folder_ / "blueGradient.pict", 8, 8, 0x0000FF);
        core_test::WriteBmp(folder_ / "yellowGradient.pict", 8, 8, 0xFFFF00);
        core_test::WriteBmp(folder_ / "greenGradient.pict", 8, 8, 0x00FF00);
    }

    // Opens the quiz window as "Begin" does, after the selection window's reset.
    wMainProg& Open(std::int32_t mode, bool tips, std::int32_t total) {
        // ResetRound stands in for the selection window's reset, so the window opens on the given
        // mode, guidance setting and total.
        core_test::ResetRound(mode, tips, total);
        quiz_ = wMainProg::Instance();
        return *quiz_;
    }
    wMainProg& Quiz() { return *quiz_; }

    // Chooses the answer at `position`, marked correct or not, and checks it.
    void Answer(int position, bool correct) {
        wMainProg& w = Quiz();
        // For a wrong answer, the next position is marked correct, with 10 wrapping to 1, so the
        // chosen position never matches. For example, position 2 marks 3.
        w.iCorrectAnswerIs = correct ? position : (position % 10) + 1;
        fw::testing::Click(Button(position));
        ASSERT_EQ(w.iYourAnswerIs, position);
        // The first click chooses and this one submits. The ASSERT between them stops the test if
        // the choice did not register.
        fw::testing::Click(w.PushButton1());
    }
    fw::RadioButton& Button(int position) {
        fw::RadioButton* buttons[] = {&Quiz().RadioButton1(), &Quiz().RadioButton2(),
                                      &Quiz().RadioButton3(), &Quiz().RadioButton4(),
                                      &Quiz().RadioButton5(), &Quiz().RadioButton6(),
                                      &Quiz().RadioButton7(), &Quiz().RadioButton8(),
                                      &Quiz().RadioButton9(), &Quiz().RadioButton10()};
        // Positions run from 1 to 10. Anything else indexes outside the array.
        return *buttons[position - 1];
    }
    std::string Miss(const wMainProg& w) const {
        // The text a miss appends to sWrongAnswerList: the question shown, a space, the guidance
        // text and two carriage returns. It must be taken before answering, because the answer
        // replaces the question.
        return w.StaticText2().Text() + " " + mGLobals::sTipsString + fw::Chr(13) + fw::Chr(13);
    }

    fs::path folder_;
    std::shared_ptr<wMainProg> quiz_;
    int resultsShown_ = 0;
    int selectionShown_ = 0;
    // Start values the hook would overwrite, so a hook that never ran fails the checks.
    bool soundsPlayingAtResults_ = true;
    std::string scoreAtResults_, remainingAtResults_;
    std::int32_t answerAfterClicks_ = -1;
};

TEST_F(CoreQuizWindow, OpensWithTheRoundOptionsAndAQuestion) {
    const struct {
        std::int32_t mode;
        bool tips;
        std::int32_t total;
        const char* modeText;
        std::int32_t low, high;
    } cases[] = {{1, true, 25, "Add and Subtract ", 1, 50},
                 {2, false, 5, "Multiply and Divide", 51, 87},
                 {3, true, 10, "Mixed", 1, 87},
                 // A mode that no option button stores keeps the layout's text.
                 {0, false, 15, "Practice Mode", 0, 0}};
    // Mode 0 has no question range, so only the window's texts are checked for it. The other modes
    // also check that the number posed falls in their range and that the labels and buttons show
    // the record.
    for (const auto& c : cases) {
        wMainProg& w = Open(c.mode, c.tips, c.total);
        EXPECT_EQ(w.Title(), "Quorvane v1.9k");
        EXPECT_EQ(w.Width(), 521);
        EXPECT_EQ(w.Height(), 484);
        EXPECT_EQ(w.StaticText7().Text(), c.modeText);
        EXPECT_EQ(w.StaticText1().Text(), "Total Questions: " + fw::Str(c.total));
        EXPECT_EQ(w.StaticText4().Text(), "Questions Remaining: " + fw::Str(c.total));
        EXPECT_EQ(w.StaticText3().Text(), "Score: 0");
        EXPECT_EQ(mGLobals::iQuestionsRemaining, c.total);
        EXPECT_EQ(w.StaticText6().Visible(), c.tips);
        EXPECT_EQ(w.iYourAnswerIs, 0);
        if (c.mode != 0) {
            EXPECT_GE(w.ProbNumber(), c.low);
            EXPECT_LE(w.ProbNumber(), c.high);
            EXPECT_EQ(mGLobals::iLastProbNumber, w.ProbNumber());
            // The window shows the record.
            EXPECT_EQ(w.StaticText2().Text(), w.sProblemString);
            EXPECT_EQ(w.RadioButton1().Caption(), w.sAnswerStrings[1]);
            EXPECT_EQ(w.RadioButton10().Caption(), w.sAnswerStrings[10]);
            EXPECT_EQ(w.StaticText6().Text(), mGLobals::sTipsString);
        }
        // Closing and running events lets this window go before the next case opens one.
        w.Close();
        fw::testing::ProcessEvents();
    }
    EXPECT_EQ(fw::testing::UnhandledExceptionCount(), 0);
}

TEST_F(CoreQuizWindow, BackgroundIsOneOfThreeOnBothCanvases) {
    WriteBackgrounds();
    const struct {
        double rnd;
        std::shared_ptr<fw::Picture> (*picture)();
    } cases[] = {{RndFor(0, 3), blueGradient},
                 {RndFor(1, 3), yellowGradient},
                 {RndFor(2, 3), greenGradient}};
    for (const auto& c : cases) {
        // The first scripted value picks background 0, 1 or 2 of 3. The varied values after it
        // feed the question's draws.
        std::vector<double> values{c.rnd};
        const auto more = core_test::VariedValues();
        values.insert(values.end(), more.begin(), more.end());
        fw::testing::ScriptRnd(values);
        wMainProg& w = Open(2, false, 10);
        ASSERT_TRUE(c.picture());
        // Both canvases hold the same picture object that the resource accessor returns.
        EXPECT_EQ(w.Canvas1().Backdrop(), c.picture());
        EXPECT_EQ(w.Canvas2().Backdrop(), c.picture());
        w.Close();
        fw::testing::ProcessEvents();
    }
}

TEST_F(CoreQuizWindow, AnsweringKeepsScoreCountAndMisses) {
    WriteSounds();
    wMainProg& w = Open(1, false, 3);

    // No choice: a beep and nothing else.
    const std::string question = w.StaticText2().Text();
    const std::int32_t number = w.ProbNumber();
    // Submitting with no choice only beeps: nothing is counted and the same question stays.
    fw::testing::Click(w.PushButton1());
    EXPECT_TRUE(IsPlaying(myBeep()));
    EXPECT_FALSE(IsPlaying(CorrectAnswer()) || IsPlaying(WrongAnswer()));
    EXPECT_EQ(mGLobals::iQuestionsRemaining, 3);
    EXPECT_EQ(w.StaticText4().Text(), "Questions Remaining: 3");
    EXPECT_EQ(w.ProbNumber(), number);
    EXPECT_EQ(w.StaticText2().Text(), question);

    // The last choice counts.
    fw::testing::Click(w.RadioButton3());
    EXPECT_EQ(w.iYourAnswerIs, 3);
    EXPECT_TRUE(IsPlaying(AnswerSelect2()));
    // Set before submitting, so choosing 7 last makes this a correct answer even though 3 was
    // chosen first.
    w.iCorrectAnswerIs = 7;
    fw::testing::Click(w.RadioButton7());
    EXPECT_EQ(w.iYourAnswerIs, 7);
    EXPECT_TRUE(w.RadioButton7().Value());
    EXPECT_FALSE(w.RadioButton3().Value());
    fw::testing::Click(w.PushButton1());
    EXPECT_TRUE(IsPlaying(CorrectAnswer()));
    EXPECT_EQ(mGLobals::iScore, 1);
    EXPECT_EQ(w.StaticText3().Text(), "Score: 1");
    EXPECT_EQ(w.StaticText4().Text(), "Questions Remaining: 2");
    EXPECT_EQ(mGLobals::sWrongAnswerList, "");
    // The next question is up, with no choice made.
    EXPECT_EQ(w.iYourAnswerIs, 0);
    for (int p = 1; p <= 10; ++p)
        EXPECT_FALSE(Button(p).Value()) << p;
    EXPECT_NE(w.ProbNumber(), number);

    // A wrong answer logs the problem on display and its guidance word, although
    // guidance is off.
    std::string expectedList = Miss(w);
    Answer(2, false);
    EXPECT_TRUE(IsPlaying(WrongAnswer()));
    EXPECT_EQ(mGLobals::iScore, 1);
    EXPECT_EQ(w.StaticText3().Text(), "Score: 1");
    EXPECT_EQ(w.StaticText4().Text(), "Questions Remaining: 1");
    EXPECT_EQ(mGLobals::sWrongAnswerList, expectedList);
    EXPECT_EQ(resultsShown_, 0);

    // A second miss on the last question: appended after the first; the results
    // show once, after the sound, and the quiz window closes.
    expectedList += Miss(w);
    Answer(10, false);
    EXPECT_EQ(mGLobals::sWrongAnswerList, expectedList);
    EXPECT_EQ(resultsShown_, 1);
    EXPECT_FALSE(soundsPlayingAtResults_);
    EXPECT_EQ(scoreAtResults_, "Score: 1");
    EXPECT_EQ(remainingAtResults_, "Questions Remaining: 0");
    EXPECT_EQ(answerAfterClicks_, 10);  // clicks inside the handler were dropped
    EXPECT_TRUE(w.IsClosed());
    EXPECT_EQ(mGLobals::iQuestionsRemaining, 0);
    EXPECT_EQ(fw::testing::UnhandledExceptionCount(), 0);
}

TEST_F(CoreQuizWindow, LastAnswerWaitsForItsSoundThenShowsResultsOnce) {
    WriteSounds();
    // Both outcomes of a one-question round must end the same way, and the round is reopened for
    // each.
    for (const bool correct : {true, false}) {
        resultsShown_ = 0;
        wMainProg& w = Open(3, true, 1);
        const std::string miss = Miss(w);
        Answer(5, correct);
        EXPECT_EQ(resultsShown_, 1);
        EXPECT_FALSE(soundsPlayingAtResults_);
        EXPECT_EQ(scoreAtResults_, correct ? "Score: 1" : "Score: 0");
        EXPECT_EQ(remainingAtResults_, "Questions Remaining: 0");
        EXPECT_EQ(mGLobals::sWrongAnswerList, correct ? "" : miss);
        EXPECT_EQ(answerAfterClicks_, 5);
        EXPECT_TRUE(w.IsClosed());
        // Waiting the sound's length again must bring no second results call.
        fw::testing::ProcessEvents(kSoundMs);
        EXPECT_EQ(resultsShown_, 1);
    }
}

TEST_F(CoreQuizWindow, MissingSoundsNeverStopTheAnswer) {
    // The resource folder is empty: every sound is missing.
    wMainProg& w = Open(1, false, 2);
    fw::testing::Click(w.PushButton1());  // the beep is missing
    Answer(4, true);
    EXPECT_EQ(w.StaticText3().Text(), "Score: 1");
    EXPECT_EQ(w.StaticText4().Text(), "Questions Remaining: 1");
    EXPECT_EQ(w.iYourAnswerIs, 0);
    const std::string miss = Miss(w);
    // With every sound missing, the last answer still reaches the results, and the window closes.
    Answer(4, false);
    EXPECT_EQ(mGLobals::sWrongAnswerList, miss);
    EXPECT_EQ(resultsShown_, 1);
    EXPECT_TRUE(w.IsClosed());
    EXPECT_EQ(fw::testing::UnhandledExceptionCount(), 0);
}

TEST_F(CoreQuizWindow, EndThisRoundReturnsToTheSelectionWithoutResults) {
    wMainProg& w = Open(2, false, 10);
    EXPECT_TRUE(fw::testing::MenuItemEnabled("FileEndThisRound"));
    Answer(1, true);
    // Ending the round after one answer calls the selection hook, never the results, and closes
    // the window.
    fw::ChooseMenuItem("FileEndThisRound");
    EXPECT_EQ(selectionShown_, 1);
    EXPECT_EQ(resultsShown_, 0);
    EXPECT_TRUE(w.IsClosed());
    fw::testing::ProcessEvents();
    EXPECT_FALSE(fw::testing::MenuItemEnabled("FileEndThisRound"));

    // Without a selection window to go to, the round stays where it is.
    RoundWindows::ShowExerciseSelection = nullptr;
    wMainProg& again = Open(2, false, 10);
    fw::ChooseMenuItem("FileEndThisRound");
    // With the hook null, choosing the item raises one unhandled exception and the window stays
    // open.
    EXPECT_EQ(fw::testing::UnhandledExceptionCount(), 1);
    EXPECT_FALSE(again.IsClosed());
}

TEST_F(CoreQuizWindow, ProblemTextShowsWholeAndShrinksOnlyAsFarAsItMust) {
    wMainProg& w = Open(1, false, 10);
    fw::Label& label = w.StaticText2();
    std::string sentences;
    for (int i = 0; i < 9; ++i)
        sentences += "Jodi sold 17 boxes of cookies to the neighbours on her street.  ";
    const std::string cr = fw::Chr(13);
    // Short texts keep size 18. 420 characters, or a seven-line list, need a smaller size.
    const struct {
        std::string text;
        bool shrinks;
    } cases[] = {
        {"How many pencils does Joey have now?", false},
        {sentences.substr(0, 200), false},
        {sentences.substr(0, 420), true},
        {"Which number is the largest?" + cr + "12" + cr + "7" + cr + "30" + cr + "4" + cr + "18" +
             cr + "22" + cr,
         true},
    };
    for (const auto& c : cases) {
        w.sProblemString = c.text;
        w.mSPUpdateScreen();
        EXPECT_EQ(label.Text(), c.text);
        EXPECT_TRUE(label.TextFits()) << c.text;
        EXPECT_EQ(label.TextSize() < 18, c.shrinks) << c.text;
        // Checks that the shrink goes no further than needed: one size larger must not fit.
        if (label.TextSize() < 18) {
            // One size larger would not have shown it whole.
            label.SetTextSize(label.TextSize() + 1);
            EXPECT_FALSE(label.TextFits()) << c.text;
        }
    }
    // A short text after a long one is back at the usual size.
    w.sProblemString = "What is 2 + 2?";
    // A short text after a shrink is back at 18, so each update sets the size afresh rather than
    // only lowering it.
    w.mSPUpdateScreen();
    EXPECT_EQ(label.TextSize(), 18);
}

TEST_F(CoreQuizWindow, EveryProblemShowsWhole) {
    // Uses the real resource folder and forgets anything cached from the temporary one.
    fw::testing::SetResourceFolder(QUORVANE_TEST_RESOURCES);
    resources_testing::ForgetAll();
    wMainProg& w = Open(3, true, 10);
    fw::Label& label = w.StaticText2();
    std::size_t longest = 0;
    for (std::int32_t number = 1; number <= 87; ++number) {
        for (std::uint64_t seed = 1; seed <= 30; ++seed) {
            // Seeds differ by number and by try. Each of the 87 numbers runs 30 times, with the
            // layout cycling through 1 to 3.
            fw::testing::SeedRnd(seed * 1000 + static_cast<std::uint64_t>(number));
            w.mRunProblem(number, static_cast<std::int32_t>(seed % 3) + 1);
            w.mSPUpdateScreen();
            ASSERT_FALSE(w.sProblemString.empty()) << "problem " << number;
            ASSERT_TRUE(label.TextFits()) << "problem " << number << ": " << w.sProblemString;
            for (int position = 1; position <= 10; ++position) {
                fw::RadioButton& answer = Button(position);
                // Each answer's drawn content must fit inside its button's width.
                ASSERT_LE(fw::testing::RenderedContentWidth(answer), answer.Width())
                    << "problem " << number << ": " << answer.Caption();
            }
            longest = std::max(longest, w.sProblemString.size());
        }
        // The longest texts and the number lists, as a student sees them: every
        // line drawn, the last one clear of the label's bottom edge.
        if (number == 46 || number == 69 || number == 76) {
            fw::testing::ProcessEvents(20);
            const auto lines = fw::testing::DrawnTextLines(label);
            // A text's line count is its carriage returns plus one. Every line must be drawn, and
            // the last must end above the label's bottom edge.
            const auto textLines =
                std::count(w.sProblemString.begin(), w.sProblemString.end(), '\r') + 1;
            ASSERT_GE(static_cast<std::ptrdiff_t>(lines.size()), textLines) << "problem " << number;
            EXPECT_LT(lines.back().bottom, label.Top() + label.Height() - 1)
                << "problem " << number;
        }
    }
    // Confirms that texts over 300 characters were among those checked.
    EXPECT_GT(longest, 300u);
}

TEST_F(CoreQuizWindow, ShowsItsPicturesAndTheQuestion) {
    // The program's own pictures, and a question from a bank that has recipes.
    fw::testing::SetResourceFolder(QUORVANE_TEST_RESOURCES);
    resources_testing::ForgetAll();
    wMainProg* w = nullptr;
    // Reopens with new seeds, closing the previous window each time, until a question with text
    // comes up. It makes at most 200 tries.
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        if (w) w->Close();
        fw::testing::SeedRnd(seed);
        w = &Open(1, true, 10);
        if (!w->sProblemString.empty()) break;
    }
    fw::testing::ProcessEvents(50);
    const fw::testing::Snapshot shot = fw::testing::GrabWindow(*w);
    // The left edge shows the background picture, not a plain colour.
    std::set<std::uint32_t> colours;
    // One column, five pixels in. More than 10 colours there show a picture rather than a single
    // fill colour.
    for (int y = 0; y < shot.height; ++y)
        colours.insert(shot.At(5, y));
    EXPECT_GT(colours.size(), 10u);
    EXPECT_FALSE(fw::testing::DrawnTextLines(w->StaticText2()).empty());
}

}  // namespace

// The quiz window: its layout, its opening, the question cycle's display, the
// answer choices, "Check My Answer" and "End This Round".
#include "core/quiz_window.h"

#include <string>

#include "core/resources.h"
#include "core/round_state.h"
#include "core/round_windows.h"
#include "framework/application.h"
#include "framework/errors.h"
#include "framework/menu.h"
#include "framework/random.h"
#include "framework/text.h"

namespace {

constexpr fw::Color kNavy = 0x000080;
constexpr fw::Color kBlack = 0x000000;
constexpr fw::Color kGuidanceRed = 0xED181E;
constexpr fw::Color kWhite = 0xFFFFFF;

// The same menu item name is used to attach the handler and to enable the item.
const char* const kEndThisRoundItem = "FileEndThisRound";

// The problem text's size, and the smallest size a long text is set in so that
// it shows whole.
constexpr int kProblemTextSize = 18;
// mShowProblemText shrinks the problem text one point at a time from 18 and stops at this size
// even if the text still does not fit.
constexpr int kSmallestProblemTextSize = 10;

// Tops of the five rows of answer buttons inside the group box; both columns share them.
constexpr int kAnswerTops[] = {281, 308, 335, 363, 391};
constexpr int kLeftColumn = 41;
constexpr int kRightColumn = 264;

}  // namespace

// ---- Building the window -------------------------------------------------------

// Each control is one row of the window's layout table, which the formatter would
// otherwise spread over a line per field.
// clang-format off
void wMainProg::Layout() {
    // A fixed-size window with no close box: the round is left through mEndRound or End This
    // Round, and both close it. Event_Open replaces this title.
    Apply({.title = "Quorvane v-.-", .width = 521, .height = 484, .resizable = false,
           .placement = fw::Placement::Centered, .backColor = kWhite, .closeButton = false,
           .minimizeButton = true, .maximizeButton = false, .visible = true});
}

void wMainProg::CreateControls() {
    _CreateControls0();
}

void wMainProg::_CreateControls0() {
    using K = fw::ControlKind;
    // The two background canvases first, so that every other control lies in
    // front of them.
    AddControl({.kind = K::Canvas, .name = "Canvas2", .left = 248, .top = -1, .width = 273,
                .height = 485, .tabIndex = 0});
    // Canvas1 spans 0 to 252 and Canvas2 starts at 248, so they overlap by four pixels and leave
    // no gap.
    AddControl({.kind = K::Canvas, .name = "Canvas1", .left = 0, .top = -1, .width = 252,
                .height = 485, .tabIndex = 1});
    AddControl({.kind = K::Placard, .name = "Placard1", .left = 12, .top = 10, .width = 500,
                .height = 65, .tabIndex = 2});

    AddControl({.kind = K::Label, .name = "StaticText3", .parent = "Placard1", .left = 291,
                .top = 14, .width = 191, .height = 25, .text = "Score: 0", .textSize = 22,
                .textColor = kNavy, .tabIndex = 0});
    AddControl({.kind = K::Label, .name = "StaticText4", .parent = "Placard1", .left = 16,
                .top = 44, .width = 271, .height = 26, .text = "Questions Remaining: -",
                .textSize = 22, .textColor = kNavy, .tabIndex = 1});
    AddControl({.kind = K::Label, .name = "StaticText1", .parent = "Placard1", .left = 291,
                .top = 44, .width = 221, .height = 26, .text = "Total Questions: -",
                .textSize = 22, .textColor = kNavy, .tabIndex = 2});
    AddControl({.kind = K::Label, .name = "StaticText7", .parent = "Placard1", .left = 20,
                .top = 14, .width = 267, .height = 25, .text = "Practice Mode", .textSize = 22,
                .textColor = kNavy, .tabIndex = 3});

    // The problem label; its size here is only the start, since mShowProblemText resets and
    // shrinks it for each question.
    AddControl({.kind = K::Label, .name = "StaticText2", .left = 17, .top = 105, .width = 487,
                .height = 144, .text = "-", .textSize = kProblemTextSize, .textColor = kBlack,
                .multiline = true, .tabIndex = 3});
    // The guidance line starts hidden, and Event_Open shows it only when tips are on.
    AddControl({.kind = K::Label, .name = "StaticText6", .left = 17, .top = 78, .width = 495,
                .height = 24, .text = "-", .font = "Charcoal", .textSize = 18,
                .textColor = kGuidanceRed, .visible = false, .tabIndex = 4});

    AddControl({.kind = K::PushButton, .name = "PushButton1", .left = 87, .top = 438,
                .width = 360, .height = 36, .text = "Check My Answer", .textSize = 18,
                .defaultButton = true, .tabIndex = 5});
    PushButton1().Action = [this](fw::PushButton& sender) { PushButton1_Action(sender); };

    AddControl({.kind = K::GroupBox, .name = "GroupBox1", .left = 32, .top = 252, .width = 460,
                .height = 174, .text = "Select An Answer", .textSize = 14, .tabIndex = 6});

    using Handler = void (wMainProg::*)(fw::RadioButton&);
    // Indexed by position minus one, so button k gets handler k.
    static constexpr Handler kAnswerHandlers[] = {
        &wMainProg::RadioButton1_Action, &wMainProg::RadioButton2_Action,
        &wMainProg::RadioButton3_Action, &wMainProg::RadioButton4_Action,
        &wMainProg::RadioButton5_Action, &wMainProg::RadioButton6_Action,
        &wMainProg::RadioButton7_Action, &wMainProg::RadioButton8_Action,
        &wMainProg::RadioButton9_Action, &wMainProg::RadioButton10_Action};
    // Positions 1 to 5 run down the left column, 6 to 10 down the right one.
    for (int position = 1; position <= 10; ++position) {
        // Position 7 goes to the right column (left 264) at kAnswerTops[1] = 308. Tab order runs 0
        // to 9 within the group box.
        AddControl({.kind = K::RadioButton, .name = "RadioButton" + std::to_string(position),
                    .parent = "GroupBox1", .left = position <= 5 ? kLeftColumn : kRightColumn,
                    .top = kAnswerTops[(position - 1) % 5], .width = 219, .height = 24,
                    .text = "-", .textSize = 18, .tabIndex = position - 1});
        const Handler handler = kAnswerHandlers[position - 1];
        // The handler is captured by value, so each button keeps its own, not the last one set by
        // the loop.
        AnswerButton(position).Action = [this, handler](fw::RadioButton& sender) {
            (this->*handler)(sender);
        };
    }
}
// clang-format on

void wMainProg::AddMenuHandlers() {
    AddMenuHandler(kEndThisRoundItem, [this] { return _FileEndThisRound_Action(); });
}

// ---- Controls --------------------------------------------------------------------

fw::RadioButton& wMainProg::AnswerButton(int position) const {
    // The name is built just as at creation; a position outside 1 to 10 names no control that was
    // created.
    return Find<fw::RadioButton>("RadioButton" + std::to_string(position));
}

// ---- Window events ---------------------------------------------------------------

void wMainProg::Event_Open() {
    fw::Random backgroundDraw;
    // No choice yet, so "Check My Answer" beeps until a button is chosen.
    iYourAnswerIs = 0;
    // No draw gives 9999, so the first question may be any number.
    mGLobals::iLastProbNumber = 9999;
    SetTitle("Quorvane v1.9k");

    // Any other mode leaves the label's "Practice Mode" text.
    if (mGLobals::iDifficultyIs == 1) StaticText7().SetText("Add and Subtract ");
    if (mGLobals::iDifficultyIs == 2) StaticText7().SetText("Multiply and Divide");
    if (mGLobals::iDifficultyIs == 3) StaticText7().SetText("Mixed");

    StaticText1().SetText("Total Questions: " + fw::Str(mGLobals::iTotalQuestions));
    // The count restarts at the total on every opening.
    mGLobals::iQuestionsRemaining = mGLobals::iTotalQuestions;
    StaticText4().SetText("Questions Remaining: " + fw::Str(mGLobals::iQuestionsRemaining));
    StaticText6().SetVisible(mGLobals::bTips);

    // Both canvases show the same one of the three backgrounds.
    const std::int32_t r = backgroundDraw.InRange(1, 3);
    using PictureAccessor = std::shared_ptr<fw::Picture> (*)();
    PictureAccessor background = nullptr;
    if (r <= 1) background = blueGradient;
    if (r == 2) background = yellowGradient;
    if (r >= 3) background = greenGradient;
    Canvas1().SetBackdrop(background());
    Canvas2().SetBackdrop(background());

    // The first question is posed only after the status labels are set.
    mSetProblem();
}

void wMainProg::Event_Close() {}

// A missing application throws NilObjectException. The menu bar and the item go through fw::Deref,
// each with its own message.
void wMainProg::Event_EnableMenuItems() {
    fw::Application* app = fw::AppObject();
    if (!app) throw fw::NilObjectException("no application");
    const auto item = fw::Deref(app->MenuBar(), "no menu bar").FindItem(kEndThisRoundItem);
    fw::Deref(item, "no menu item FileEndThisRound").Enabled = true;
}

bool wMainProg::_FileEndThisRound_Action() {
    // Shows the exercise selection before this window closes.
    RoundWindows::Call(RoundWindows::ShowExerciseSelection, "ShowExerciseSelection");
    Close();
    return false;
}

// ---- Question cycle ----------------------------------------------------------------

void wMainProg::mSetProblem() {
    // Order matters. The reset clears the last question, the layout is drawn before the bank reads
    // it, the number is drawn before the dispatch chooses a bank, and only then is the screen
    // filled.
    mSPResetVariables();
    mSPRandomizeProblem();
    mSPpt1();
    mSPDispatch();
    mSPUpdateScreen();
}

void wMainProg::mSPUpdateScreen() {
    // Position 0 of sAnswerStrings is never shown; buttons 1 to 10 take positions 1 to 10.
    mShowProblemText(sProblemString);
    for (int position = 1; position <= 10; ++position) {
        AnswerButton(position).SetCaption(sAnswerStrings[static_cast<std::size_t>(position)]);
    }
    StaticText6().SetText(mGLobals::sTipsString);
}

void wMainProg::mShowProblemText(const std::string& text) {
    // A text that fits keeps the usual size; a longer one is set just small enough
    // to show whole.
    fw::Label& label = StaticText2();
    int size = kProblemTextSize;
    // Reset to full size first, so a short text after a long one does not keep the smaller size.
    label.SetTextSize(size);
    label.SetText(text);
    // For example, a text that fits only at 15 is tried at 17, 16 and then 15, where the loop
    // stops.
    while (!label.TextFits() && size > kSmallestProblemTextSize) {
        size = size - 1;
        label.SetTextSize(size);
    }
}

// ---- Answering -----------------------------------------------------------------------

void wMainProg::mChooseAnswer(std::int32_t position) {
    // Only recorded here; PushButton1_Action compares it with iCorrectAnswerIs.
    iYourAnswerIs = position;
    Play(AnswerSelect2());
}

// Each handler passes its own position, matching the caption positions in sAnswerStrings.
void wMainProg::RadioButton1_Action(fw::RadioButton&) {
    mChooseAnswer(1);
}
void wMainProg::RadioButton2_Action(fw::RadioButton&) {
    mChooseAnswer(2);
}
void wMainProg::RadioButton3_Action(fw::RadioButton&) {
    mChooseAnswer(3);
}
void wMainProg::RadioButton4_Action(fw::RadioButton&) {
    mChooseAnswer(4);
}
void wMainProg::RadioButton5_Action(fw::RadioButton&) {
    mChooseAnswer(5);
}
void wMainProg::RadioButton6_Action(fw::RadioButton&) {
    mChooseAnswer(6);
}
void wMainProg::RadioButton7_Action(fw::RadioButton&) {
    mChooseAnswer(7);
}
void wMainProg::RadioButton8_Action(fw::RadioButton&) {
    mChooseAnswer(8);
}
void wMainProg::RadioButton9_Action(fw::RadioButton&) {
    mChooseAnswer(9);
}
void wMainProg::RadioButton10_Action(fw::RadioButton&) {
    mChooseAnswer(10);
}

void wMainProg::PushButton1_Action(fw::PushButton&) {
    // Nothing chosen: a beep, and the question stays on screen.
    if (iYourAnswerIs < 1) {
        Play(myBeep());
        return;
    }

    // A right answer adds one to the score and takes one from the questions remaining.
    if (iYourAnswerIs == iCorrectAnswerIs) {
        Play(CorrectAnswer());
        mGLobals::iScore = mGLobals::iScore + 1;
        StaticText3().SetText("Score: " + fw::Str(mGLobals::iScore));
        mGLobals::iQuestionsRemaining = mGLobals::iQuestionsRemaining - 1;
        StaticText4().SetText("Questions Remaining: " + fw::Str(mGLobals::iQuestionsRemaining));
        if (mGLobals::iQuestionsRemaining <= 0) {
            // The labels are redrawn now, because the wait for the sound holds the window before
            // the round ends.
            StaticText3().Refresh(true);
            StaticText4().Refresh(true);
            WaitWhilePlaying(CorrectAnswer());
            mEndRound();
            return;
        }
    }

    // Neither branch changes the two positions, so exactly one of them runs for a chosen answer.
    if (iYourAnswerIs != iCorrectAnswerIs) {
        // Logged first, while the missed problem is still on display.
        mGLobals::mAddToWrongAnswers();
        Play(WrongAnswer());
        mGLobals::iQuestionsRemaining = mGLobals::iQuestionsRemaining - 1;
        StaticText4().SetText("Questions Remaining: " + fw::Str(mGLobals::iQuestionsRemaining));
        if (mGLobals::iQuestionsRemaining <= 0) {
            StaticText4().Refresh(true);
            WaitWhilePlaying(WrongAnswer());
            mEndRound();
            return;
        }
    }

    // The choice is cleared on screen and in iYourAnswerIs, so the next question starts with no
    // answer chosen.
    for (int position = 1; position <= 10; ++position)
        AnswerButton(position).SetValue(false);
    iYourAnswerIs = 0;
    mSetProblem();
}

void wMainProg::mEndRound() {
    // Shows the results before this window closes.
    RoundWindows::Call(RoundWindows::ShowResults, "ShowResults");
    Close();
}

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

const char* const kEndThisRoundItem = "FileEndThisRound";

// A label of the window's layout.
fw::ControlSpec LabelSpec(const char* name, const char* parent, int left, int top, int width,
                          int height, const char* text, const char* font, int size, fw::Color color,
                          int tab) {
    fw::ControlSpec spec;
    spec.kind = fw::ControlKind::Label;
    spec.name = name;
    spec.parent = parent;
    spec.left = left;
    spec.top = top;
    spec.width = width;
    spec.height = height;
    spec.text = text;
    spec.font = font;
    spec.textSize = size;
    spec.textColor = color;
    spec.tabIndex = tab;
    return spec;
}

fw::ControlSpec BoxSpec(fw::ControlKind kind, const std::string& name, const char* parent, int left,
                        int top, int width, int height, int tab) {
    fw::ControlSpec spec;
    spec.kind = kind;
    spec.name = name;
    spec.parent = parent;
    spec.left = left;
    spec.top = top;
    spec.width = width;
    spec.height = height;
    spec.tabIndex = tab;
    return spec;
}

constexpr int kAnswerTops[] = {281, 308, 335, 363, 391};
constexpr int kLeftColumn = 41;
constexpr int kRightColumn = 264;

}  // namespace

// ---- Building the window -------------------------------------------------------

void wMainProg::Layout() {
    fw::WindowSettings settings;
    settings.title = "Quorvane v-.-";
    settings.width = 521;
    settings.height = 484;
    settings.resizable = false;
    settings.placement = fw::Placement::Centered;
    settings.backColor = kWhite;
    settings.closeButton = false;
    settings.minimizeButton = true;
    settings.maximizeButton = false;
    settings.visible = true;
    Apply(settings);
}

void wMainProg::CreateControls() {
    _CreateControls0();
}

void wMainProg::_CreateControls0() {
    // The two background canvases first, so that every other control lies in
    // front of them.
    AddControl(BoxSpec(fw::ControlKind::Canvas, "Canvas2", "", 248, -1, 273, 485, 0));
    AddControl(BoxSpec(fw::ControlKind::Canvas, "Canvas1", "", 0, -1, 252, 485, 1));
    AddControl(BoxSpec(fw::ControlKind::Placard, "Placard1", "", 12, 10, 500, 65, 2));

    AddControl(
        LabelSpec("StaticText3", "Placard1", 291, 14, 191, 25, "Score: 0", "Geneva", 22, kNavy, 0));
    AddControl(LabelSpec("StaticText4", "Placard1", 16, 44, 271, 26, "Questions Remaining: -",
                         "Geneva", 22, kNavy, 1));
    AddControl(LabelSpec("StaticText1", "Placard1", 291, 44, 221, 26, "Total Questions: -",
                         "Geneva", 22, kNavy, 2));
    AddControl(LabelSpec("StaticText7", "Placard1", 20, 14, 267, 25, "Practice Mode", "Geneva", 22,
                         kNavy, 3));

    fw::ControlSpec problem =
        LabelSpec("StaticText2", "", 17, 105, 487, 144, "-", "Geneva", 18, kBlack, 3);
    problem.multiline = true;
    AddControl(problem);

    fw::ControlSpec guidance =
        LabelSpec("StaticText6", "", 17, 78, 495, 24, "-", "Charcoal", 18, kGuidanceRed, 4);
    guidance.visible = false;
    AddControl(guidance);

    fw::ControlSpec check =
        BoxSpec(fw::ControlKind::PushButton, "PushButton1", "", 87, 438, 360, 36, 5);
    check.text = "Check My Answer";
    check.textSize = 18;
    check.defaultButton = true;
    AddControl(check);
    PushButton1().Action = [this](fw::PushButton& sender) { PushButton1_Action(sender); };

    fw::ControlSpec group =
        BoxSpec(fw::ControlKind::GroupBox, "GroupBox1", "", 32, 252, 460, 174, 6);
    group.text = "Select An Answer";
    group.textSize = 14;
    AddControl(group);

    using Handler = void (wMainProg::*)(fw::RadioButton&);
    static constexpr Handler kAnswerHandlers[] = {
        &wMainProg::RadioButton1_Action, &wMainProg::RadioButton2_Action,
        &wMainProg::RadioButton3_Action, &wMainProg::RadioButton4_Action,
        &wMainProg::RadioButton5_Action, &wMainProg::RadioButton6_Action,
        &wMainProg::RadioButton7_Action, &wMainProg::RadioButton8_Action,
        &wMainProg::RadioButton9_Action, &wMainProg::RadioButton10_Action};
    // Positions 1 to 5 run down the left column, 6 to 10 down the right one.
    for (int position = 1; position <= 10; ++position) {
        const int row = (position - 1) % 5;
        const int left = position <= 5 ? kLeftColumn : kRightColumn;
        fw::ControlSpec answer =
            BoxSpec(fw::ControlKind::RadioButton, "RadioButton" + std::to_string(position),
                    "GroupBox1", left, kAnswerTops[row], 219, 24, position - 1);
        answer.text = "-";
        answer.textSize = 18;
        AddControl(answer);
        const Handler handler = kAnswerHandlers[position - 1];
        AnswerButton(position).Action = [this, handler](fw::RadioButton& sender) {
            (this->*handler)(sender);
        };
    }
}

void wMainProg::AddMenuHandlers() {
    AddMenuHandler(kEndThisRoundItem, [this] { return _FileEndThisRound_Action(); });
}

// ---- Controls --------------------------------------------------------------------

fw::Canvas& wMainProg::Canvas2() const {
    return Find<fw::Canvas>("Canvas2");
}
fw::Canvas& wMainProg::Canvas1() const {
    return Find<fw::Canvas>("Canvas1");
}
fw::Placard& wMainProg::Placard1() const {
    return Find<fw::Placard>("Placard1");
}
fw::Label& wMainProg::StaticText3() const {
    return Find<fw::Label>("StaticText3");
}
fw::Label& wMainProg::StaticText4() const {
    return Find<fw::Label>("StaticText4");
}
fw::Label& wMainProg::StaticText1() const {
    return Find<fw::Label>("StaticText1");
}
fw::Label& wMainProg::StaticText7() const {
    return Find<fw::Label>("StaticText7");
}
fw::Label& wMainProg::StaticText2() const {
    return Find<fw::Label>("StaticText2");
}
fw::Label& wMainProg::StaticText6() const {
    return Find<fw::Label>("StaticText6");
}
fw::PushButton& wMainProg::PushButton1() const {
    return Find<fw::PushButton>("PushButton1");
}
fw::GroupBox& wMainProg::GroupBox1() const {
    return Find<fw::GroupBox>("GroupBox1");
}
fw::RadioButton& wMainProg::RadioButton1() const {
    return AnswerButton(1);
}
fw::RadioButton& wMainProg::RadioButton2() const {
    return AnswerButton(2);
}
fw::RadioButton& wMainProg::RadioButton3() const {
    return AnswerButton(3);
}
fw::RadioButton& wMainProg::RadioButton4() const {
    return AnswerButton(4);
}
fw::RadioButton& wMainProg::RadioButton5() const {
    return AnswerButton(5);
}
fw::RadioButton& wMainProg::RadioButton6() const {
    return AnswerButton(6);
}
fw::RadioButton& wMainProg::RadioButton7() const {
    return AnswerButton(7);
}
fw::RadioButton& wMainProg::RadioButton8() const {
    return AnswerButton(8);
}
fw::RadioButton& wMainProg::RadioButton9() const {
    return AnswerButton(9);
}
fw::RadioButton& wMainProg::RadioButton10() const {
    return AnswerButton(10);
}

fw::RadioButton& wMainProg::AnswerButton(int position) const {
    return Find<fw::RadioButton>("RadioButton" + std::to_string(position));
}

// ---- Window events ---------------------------------------------------------------

void wMainProg::Event_Open() {
    fw::Random backgroundDraw;
    iYourAnswerIs = 0;
    // No draw gives 9999, so the first question may be any number.
    mGLobals::iLastProbNumber = 9999;
    SetTitle("Quorvane v1.9k");

    if (mGLobals::iDifficultyIs == 1) StaticText7().SetText("Add and Subtract ");
    if (mGLobals::iDifficultyIs == 2) StaticText7().SetText("Multiply and Divide");
    if (mGLobals::iDifficultyIs == 3) StaticText7().SetText("Mixed");

    StaticText1().SetText("Total Questions: " + fw::Str(mGLobals::iTotalQuestions));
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

    mSetProblem();
}

void wMainProg::Event_Close() {}

void wMainProg::Event_EnableMenuItems() {
    fw::Application* app = fw::AppObject();
    if (!app) throw fw::NilObjectException("no application");
    const auto item = fw::Deref(app->MenuBar(), "no menu bar").FindItem(kEndThisRoundItem);
    fw::Deref(item, "no menu item FileEndThisRound").Enabled = true;
}

bool wMainProg::_FileEndThisRound_Action() {
    RoundWindows::Call(RoundWindows::ShowExerciseSelection, "ShowExerciseSelection");
    Close();
    return false;
}

// ---- Question cycle ----------------------------------------------------------------

void wMainProg::mSetProblem() {
    mSPResetVariables();
    mSPRandomizeProblem();
    mSPpt1();
    mSPDispatch();
    mSPUpdateScreen();
}

void wMainProg::mSPUpdateScreen() {
    StaticText2().SetText(sProblemString);
    for (int position = 1; position <= 10; ++position) {
        AnswerButton(position).SetCaption(sAnswerStrings[static_cast<std::size_t>(position)]);
    }
    StaticText6().SetText(mGLobals::sTipsString);
}

// ---- Answering -----------------------------------------------------------------------

void wMainProg::mChooseAnswer(std::int32_t position) {
    iYourAnswerIs = position;
    Play(AnswerSelect2());
}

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
    if (iYourAnswerIs < 1) {
        Play(myBeep());
        return;
    }

    if (iYourAnswerIs == iCorrectAnswerIs) {
        Play(CorrectAnswer());
        mGLobals::iScore = mGLobals::iScore + 1;
        StaticText3().SetText("Score: " + fw::Str(mGLobals::iScore));
        mGLobals::iQuestionsRemaining = mGLobals::iQuestionsRemaining - 1;
        StaticText4().SetText("Questions Remaining: " + fw::Str(mGLobals::iQuestionsRemaining));
        if (mGLobals::iQuestionsRemaining <= 0) {
            StaticText3().Refresh(true);
            StaticText4().Refresh(true);
            WaitWhilePlaying(CorrectAnswer());
            mEndRound();
            return;
        }
    }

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

    for (int position = 1; position <= 10; ++position)
        AnswerButton(position).SetValue(false);
    iYourAnswerIs = 0;
    mSetProblem();
}

void wMainProg::mEndRound() {
    RoundWindows::Call(RoundWindows::ShowResults, "ShowResults");
    Close();
}

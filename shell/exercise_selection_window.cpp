#include "shell/exercise_selection_window.h"

#include <functional>
#include <string>

#include "core/quiz_window.h"
#include "core/resources.h"
#include "core/round_state.h"
#include "framework/runtime.h"
#include "shell/control_spec.h"
#include "shell/menu_bar.h"

namespace {

constexpr const char* kGuidanceOn = "Guidance will be displayed.";
constexpr const char* kGuidanceOff = "Guidance will not be displayed.";

// Problem numbers whose "asked" flags a new round clears.
constexpr int kLastDrawnProblem = 87;

// Switches the automatic wait cursor back on when the opening ends, also when one
// of its steps failed.
struct WaitCursorOff {
    WaitCursorOff() { fw::DisableAutoWaitCursor(); }
    ~WaitCursorOff() { fw::EnableAutoWaitCursor(); }
    WaitCursorOff(const WaitCursorOff&) = delete;
    WaitCursorOff& operator=(const WaitCursorOff&) = delete;
};

}  // namespace

void wExerciseSelection::Layout() {
    SetMenuBar(Menu::Instance());
    fw::WindowSettings settings;
    settings.title = "";
    settings.width = 578;
    settings.height = 400;
    settings.resizable = false;
    settings.placement = fw::Placement::Centered;
    settings.backColor = 0xFFFFFF;
    settings.closeButton = false;
    settings.minimizeButton = true;
    settings.maximizeButton = false;
    Apply(settings);
}

void wExerciseSelection::CreateControls() {
    CreateControls0();
}

void wExerciseSelection::CreateControls0() {
    using K = fw::ControlKind;
    auto canvas = [this](const char* name, int left, int top, int width, int height,
                         std::shared_ptr<fw::Picture> picture) {
        auto& c = static_cast<fw::Canvas&>(
            AddControl(Spec(K::Canvas, name, "", left, top, width, height)));
        c.SetBackdrop(std::move(picture));
    };
    auto groupBox = [this](const char* name, int left, int top, int width, int height,
                           const char* caption) {
        auto spec = Spec(K::GroupBox, name, "Rectangle2", left, top, width, height, caption, 14);
        spec.bold = true;
        AddControl(spec);
    };
    auto radio = [this](const char* name, const char* group, int left, int top, int width,
                        int height, const char* caption, void (wExerciseSelection::*action)()) {
        auto& r = static_cast<fw::RadioButton&>(
            AddControl(Spec(K::RadioButton, name, group, left, top, width, height, caption, 18)));
        r.Action = [this, action](fw::RadioButton&) { (this->*action)(); };
    };

    canvas("Canvas5", 37, 156, 503, 397, resultsBak());

    auto begin = Spec(K::PushButton, "PushButton1", "Canvas5", 137, 353, 297, 32, "Begin", 18);
    begin.defaultButton = true;
    static_cast<fw::PushButton&>(AddControl(begin)).Action = [this](fw::PushButton&) {
        PushButton1_Action();
    };

    auto panel = Spec(K::Rectangle, "Rectangle2", "", 37, 115, 502, 230);
    panel.backColor = 0xB8CAF9;
    panel.borderColor = 0x000000;
    AddControl(panel);

    groupBox("GroupBox1", 48, 121, 480, 114, "Practice Modes");
    radio("RadioButton1", "GroupBox1", 57, 148, 239, 22, "Addition and Subtraction",
          &wExerciseSelection::RadioButton1_Action);
    radio("RadioButton2", "GroupBox1", 124, 177, 255, 22, "Multiplication and Division",
          &wExerciseSelection::RadioButton2_Action);
    radio("RadioButton3", "GroupBox1", 210, 205, 239, 22, "Mix",
          &wExerciseSelection::RadioButton3_Action);

    groupBox("GroupBox2", 48, 239, 231, 99, "Guidance");
    radio("RadioButton4", "GroupBox2", 67, 295, 80, 29, "On",
          &wExerciseSelection::RadioButton4_Action);
    radio("RadioButton5", "GroupBox2", 172, 295, 80, 28, "Off",
          &wExerciseSelection::RadioButton5_Action);
    auto status = Spec(K::Label, "StaticText1", "GroupBox2", 57, 266, 212, 27, "-", 14);
    status.textColor = 0x000000;
    status.align = fw::TextAlign::Center;
    status.multiline = true;
    AddControl(status);

    groupBox("GroupBox3", 291, 239, 237, 99, "Questions");
    radio("RadioButton6", "GroupBox3", 312, 262, 90, 24, "5",
          &wExerciseSelection::RadioButton6_Action);
    radio("RadioButton7", "GroupBox3", 312, 286, 90, 24, "10",
          &wExerciseSelection::RadioButton7_Action);
    radio("RadioButton8", "GroupBox3", 312, 310, 90, 24, "15",
          &wExerciseSelection::RadioButton8_Action);
    radio("RadioButton9", "GroupBox3", 418, 276, 90, 24, "20",
          &wExerciseSelection::RadioButton9_Action);
    radio("RadioButton10", "GroupBox3", 418, 300, 90, 24, "25",
          &wExerciseSelection::RadioButton10_Action);

    canvas("Canvas1", 541, -4, 37, 376, rightBorder());
    canvas("Canvas2", -5, -6, 35, 348, leftBorder());
    canvas("Canvas3", -5, 341, 35, 348, leftBorder());
    canvas("Canvas4", 541, 362, 37, 376, rightBorder());
    canvas("Canvas6", 46, 5, 441, 100, quorvaneLogo());
}

void wExerciseSelection::Event_Open() {
    WaitCursorOff waitCursorOff;

    mGLobals::iDifficultyIs = 3;
    mGLobals::bTips = false;
    mGLobals::iTotalQuestions = 10;

    mGLobals::mLoadWords();

    mGLobals::iScore = 0;
    mGLobals::sWrongAnswerList = "";
    mGLobals::sTipsString = "";
    mGLobals::iLastNameSelected = 9999;

    SetWidth(578);
    SetHeight(400);

    switch (mGLobals::iTotalQuestions) {
        case 5:
            RadioButton6().SetValue(true);
            break;
        case 10:
            RadioButton7().SetValue(true);
            break;
        case 15:
            RadioButton8().SetValue(true);
            break;
        case 20:
            RadioButton9().SetValue(true);
            break;
        case 25:
            RadioButton10().SetValue(true);
            break;
        default:
            break;
    }
    switch (mGLobals::iDifficultyIs) {
        case 1:
            RadioButton1().SetValue(true);
            break;
        case 2:
            RadioButton2().SetValue(true);
            break;
        case 3:
            RadioButton3().SetValue(true);
            break;
        default:
            break;
    }

    for (int i = 0; i <= kLastDrawnProblem; ++i) {
        mGLobals::bProbBeenAsked[static_cast<std::size_t>(i)] = false;
        fw::RuntimeBackgroundTask();
    }

    if (mGLobals::bTips) {
        RadioButton4().SetValue(true);
    } else {
        RadioButton5().SetValue(true);
    }
    StaticText1().SetText(mGLobals::bTips ? kGuidanceOn : kGuidanceOff);

    Play(chime());
}

void wExerciseSelection::PushButton1_Action() {
    Play(AnswerSelect());
    wMainProg::Instance()->Show();
    Close();
}

void wExerciseSelection::mChooseMode(std::int32_t mode) {
    mGLobals::iDifficultyIs = mode;
    Play(AnswerSelect2());
}

void wExerciseSelection::mChooseGuidance(bool on) {
    mGLobals::bTips = on;
    const std::string text = on ? kGuidanceOn : kGuidanceOff;
    if (StaticText1().Text() != text) StaticText1().SetText(text);
    Play(AnswerSelect2());
}

void wExerciseSelection::mChooseQuestions(std::int32_t count) {
    mGLobals::iTotalQuestions = count;
    Play(AnswerSelect2());
}

void wExerciseSelection::RadioButton1_Action() {
    mChooseMode(1);
}
void wExerciseSelection::RadioButton2_Action() {
    mChooseMode(2);
}
void wExerciseSelection::RadioButton3_Action() {
    mChooseMode(3);
}
void wExerciseSelection::RadioButton4_Action() {
    mChooseGuidance(true);
}
void wExerciseSelection::RadioButton5_Action() {
    mChooseGuidance(false);
}
void wExerciseSelection::RadioButton6_Action() {
    mChooseQuestions(5);
}
void wExerciseSelection::RadioButton7_Action() {
    mChooseQuestions(10);
}
void wExerciseSelection::RadioButton8_Action() {
    mChooseQuestions(15);
}
void wExerciseSelection::RadioButton9_Action() {
    mChooseQuestions(20);
}
void wExerciseSelection::RadioButton10_Action() {
    mChooseQuestions(25);
}

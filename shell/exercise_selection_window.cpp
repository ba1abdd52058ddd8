/*
 * Builds the first window of each round and turns its radio buttons into round options kept in
 * mGLobals. Event_Open resets those options to fixed defaults and reloads the words. It also
 * clears the score, the wrong-answer and tip strings and the asked flags, then checks the radio
 * buttons that match the defaults. Each radio action stores a mode, a guidance flag or a question
 * count through one of three helpers, and each helper plays AnswerSelect2. Begin shows the quiz
 * window and closes this one, leaving the chosen options in mGLobals.
 */
#include "shell/exercise_selection_window.h"

#include <functional>
#include <string>

#include "core/quiz_window.h"
#include "core/resources.h"
#include "core/round_state.h"
#include "framework/runtime.h"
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

// Each control is one row of the window's layout table, which the formatter would
// otherwise spread over a line per field.
// clang-format off
void wExerciseSelection::Layout() {
    // The shared menu bar is attached before Apply; the window has an empty title and no close
    // button.
    SetMenuBar(Menu::Instance());
    Apply({.title = "", .width = 578, .height = 400, .resizable = false,
           .placement = fw::Placement::Centered, .backColor = 0xFFFFFF, .closeButton = false,
           .minimizeButton = true, .maximizeButton = false});
}

void wExerciseSelection::CreateControls() {
    CreateControls0();
}

void wExerciseSelection::CreateControls0() {
    using K = fw::ControlKind;
    AddControl({.kind = K::Canvas, .name = "Canvas5", .left = 37, .top = 156, .width = 503,
                .height = 397});
    // Canvas5 is added first because PushButton1 names it as its parent.
    Canvas5().SetBackdrop(resultsBak());

    AddControl({.kind = K::PushButton, .name = "PushButton1", .parent = "Canvas5", .left = 137,
                .top = 353, .width = 297, .height = 32, .text = "Begin", .textSize = 18,
                .defaultButton = true});
    PushButton1().Action = [this](fw::PushButton&) { PushButton1_Action(); };

    // Rectangle2 is the parent of all three group boxes: practice mode, guidance and questions.
    AddControl({.kind = K::Rectangle, .name = "Rectangle2", .left = 37, .top = 115, .width = 502,
                .height = 230, .backColor = 0xB8CAF9, .borderColor = 0x000000});

    AddControl({.kind = K::GroupBox, .name = "GroupBox1", .parent = "Rectangle2", .left = 48,
                .top = 121, .width = 480, .height = 114, .text = "Practice Modes", .textSize = 14,
                .bold = true});
    AddControl({.kind = K::RadioButton, .name = "RadioButton1", .parent = "GroupBox1", .left = 57,
                .top = 148, .width = 239, .height = 22, .text = "Addition and Subtraction",
                .textSize = 18});
    RadioButton1().Action = [this](fw::RadioButton&) { RadioButton1_Action(); };
    AddControl({.kind = K::RadioButton, .name = "RadioButton2", .parent = "GroupBox1", .left = 124,
                .top = 177, .width = 255, .height = 22, .text = "Multiplication and Division",
                .textSize = 18});
    RadioButton2().Action = [this](fw::RadioButton&) { RadioButton2_Action(); };
    AddControl({.kind = K::RadioButton, .name = "RadioButton3", .parent = "GroupBox1", .left = 210,
                .top = 205, .width = 239, .height = 22, .text = "Mix", .textSize = 18});
    RadioButton3().Action = [this](fw::RadioButton&) { RadioButton3_Action(); };

    AddControl({.kind = K::GroupBox, .name = "GroupBox2", .parent = "Rectangle2", .left = 48,
                .top = 239, .width = 231, .height = 99, .text = "Guidance", .textSize = 14,
                .bold = true});
    AddControl({.kind = K::RadioButton, .name = "RadioButton4", .parent = "GroupBox2", .left = 67,
                .top = 295, .width = 80, .height = 29, .text = "On", .textSize = 18});
    RadioButton4().Action = [this](fw::RadioButton&) { RadioButton4_Action(); };
    AddControl({.kind = K::RadioButton, .name = "RadioButton5", .parent = "GroupBox2", .left = 172,
                .top = 295, .width = 80, .height = 28, .text = "Off", .textSize = 18});
    RadioButton5().Action = [this](fw::RadioButton&) { RadioButton5_Action(); };
    // The guidance caption starts as "-"; Event_Open and mChooseGuidance set it to kGuidanceOn or
    // kGuidanceOff.
    AddControl({.kind = K::Label, .name = "StaticText1", .parent = "GroupBox2", .left = 57,
                .top = 266, .width = 212, .height = 27, .text = "-", .textSize = 14,
                .textColor = 0x000000, .align = fw::TextAlign::Center, .multiline = true});

    AddControl({.kind = K::GroupBox, .name = "GroupBox3", .parent = "Rectangle2", .left = 291,
                .top = 239, .width = 237, .height = 99, .text = "Questions", .textSize = 14,
                .bold = true});
    // RadioButton6 to RadioButton10 stand for 5, 10, 15, 20 and 25 questions; the switch in
    // Event_Open and the actions below must keep the same mapping.
    AddControl({.kind = K::RadioButton, .name = "RadioButton6", .parent = "GroupBox3", .left = 312,
                .top = 262, .width = 90, .height = 24, .text = "5", .textSize = 18});
    RadioButton6().Action = [this](fw::RadioButton&) { RadioButton6_Action(); };
    AddControl({.kind = K::RadioButton, .name = "RadioButton7", .parent = "GroupBox3", .left = 312,
                .top = 286, .width = 90, .height = 24, .text = "10", .textSize = 18});
    RadioButton7().Action = [this](fw::RadioButton&) { RadioButton7_Action(); };
    AddControl({.kind = K::RadioButton, .name = "RadioButton8", .parent = "GroupBox3", .left = 312,
                .top = 310, .width = 90, .height = 24, .text = "15", .textSize = 18});
    RadioButton8().Action = [this](fw::RadioButton&) { RadioButton8_Action(); };
    AddControl({.kind = K::RadioButton, .name = "RadioButton9", .parent = "GroupBox3", .left = 418,
                .top = 276, .width = 90, .height = 24, .text = "20", .textSize = 18});
    RadioButton9().Action = [this](fw::RadioButton&) { RadioButton9_Action(); };
    AddControl({.kind = K::RadioButton, .name = "RadioButton10", .parent = "GroupBox3", .left = 418,
                .top = 300, .width = 90, .height = 24, .text = "25", .textSize = 18});
    RadioButton10().Action = [this](fw::RadioButton&) { RadioButton10_Action(); };

    // Each border image is used twice per side to cover the 400-pixel height: the left strips at
    // tops -6 and 341, each 348 tall, reach 689, and the right strips at -4 and 362, each 376
    // tall, reach 738.
    AddControl({.kind = K::Canvas, .name = "Canvas1", .left = 541, .top = -4, .width = 37,
                .height = 376});
    Canvas1().SetBackdrop(rightBorder());
    AddControl({.kind = K::Canvas, .name = "Canvas2", .left = -5, .top = -6, .width = 35,
                .height = 348});
    Canvas2().SetBackdrop(leftBorder());
    AddControl({.kind = K::Canvas, .name = "Canvas3", .left = -5, .top = 341, .width = 35,
                .height = 348});
    Canvas3().SetBackdrop(leftBorder());
    AddControl({.kind = K::Canvas, .name = "Canvas4", .left = 541, .top = 362, .width = 37,
                .height = 376});
    Canvas4().SetBackdrop(rightBorder());
    AddControl({.kind = K::Canvas, .name = "Canvas6", .left = 46, .top = 5, .width = 441,
                .height = 100});
    Canvas6().SetBackdrop(quorvaneLogo());
}
// clang-format on

void wExerciseSelection::Event_Open() {
    // Held for the whole opening, so the automatic wait cursor stays off while the words load and
    // the flags are cleared, and comes back on when Event_Open returns or throws.
    WaitCursorOff waitCursorOff;

    // Every opening starts from the same defaults, whatever the previous round used: mode 3,
    // guidance off, 10 questions.
    mGLobals::iDifficultyIs = 3;
    mGLobals::bTips = false;
    mGLobals::iTotalQuestions = 10;

    mGLobals::mLoadWords();

    // State left from the previous round is cleared: the score goes to 0 and the wrong-answer and
    // tip strings are emptied.
    mGLobals::iScore = 0;
    mGLobals::sWrongAnswerList = "";
    mGLobals::sTipsString = "";
    mGLobals::iLastNameSelected = 9999;

    // The size is set again on each opening, to the same 578 by 400 given in Layout.
    SetWidth(578);
    SetHeight(400);

    // With the default of 10 this checks RadioButton7; a count other than 5, 10, 15, 20 or 25
    // falls to default and leaves no button checked.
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
    // With the default mode 3, RadioButton3 (Mix) is checked; modes 1 to 3 match RadioButton1 to
    // RadioButton3.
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

    // The bound is inclusive, so with kLastDrawnProblem at 87 the flags 0 through 87 are cleared,
    // 88 in all.
    for (int i = 0; i <= kLastDrawnProblem; ++i) {
        mGLobals::bProbBeenAsked[static_cast<std::size_t>(i)] = false;
        fw::RuntimeBackgroundTask();
    }

    // bTips has just been set false, so RadioButton5 (Off) is checked and the caption reads
    // kGuidanceOff.
    if (mGLobals::bTips) {
        RadioButton4().SetValue(true);
    } else {
        RadioButton5().SetValue(true);
    }
    StaticText1().SetText(mGLobals::bTips ? kGuidanceOn : kGuidanceOff);

    // The chime plays last, after every control shows the reset state.
    Play(chime());
}

void wExerciseSelection::PushButton1_Action() {
    // The options need no hand-over, because the radio actions have already stored them in
    // mGLobals before Begin is pressed.
    Play(AnswerSelect());
    wMainProg::Instance()->Show();
    Close();
}

void wExerciseSelection::mChooseMode(std::int32_t mode) {
    // The choice is stored at once, with no confirm step, so the last button clicked before Begin
    // decides the round.
    mGLobals::iDifficultyIs = mode;
    Play(AnswerSelect2());
}

void wExerciseSelection::mChooseGuidance(bool on) {
    mGLobals::bTips = on;
    const std::string text = on ? kGuidanceOn : kGuidanceOff;
    // The caption is rewritten only when the text would change; the sound plays either way.
    if (StaticText1().Text() != text) StaticText1().SetText(text);
    Play(AnswerSelect2());
}

void wExerciseSelection::mChooseQuestions(std::int32_t count) {
    // The count is stored as given; the callers in this file pass only 5, 10, 15, 20 or 25.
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

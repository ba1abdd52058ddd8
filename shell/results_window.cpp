/*
 * Sets up the results window and fills it from the round state in mGLobals. Layout fixes the
 * window's size and backdrop. CreateControls adds the placard, labels, buttons and fields, and
 * binds each button's Action to its handler. Event_Open writes the score, mode, guidance setting,
 * date and report into them. The hidden EditField3 only carries text for printing.
 */
#include "shell/results_window.h"

#include <memory>

#include "core/resources.h"
#include "core/round_state.h"
#include "framework/date.h"
#include "framework/runtime.h"
#include "framework/text.h"
#include "shell/exercise_selection_window.h"

namespace {

// Colour of the three summary lines in the placard.
constexpr fw::Color kPurple = 0x6C18B0;

// The practice mode as the summary names it.
std::string ModeText(std::int32_t mode) {
    // Any mode other than 1, 2 or 3, zero included, gives an empty string, so the mode line shows
    // blank.
    switch (mode) {
        case 1:
            return "Addition and Subtraction";
        case 2:
            return "Multiplication and Division";
        case 3:
            return "ALL";
        default:
            return "";
    }
}

}  // namespace

// Each control is one row of the window's layout table, which the formatter would
// otherwise spread over a line per field.
// clang-format off
void wResults::Layout() {
    // The title applied here is replaced by the one Event_Open sets.
    SetBackdrop(resultsBak());
    Apply({.title = "Quorvane Results", .width = 494, .height = 388, .resizable = false,
           .placement = fw::Placement::Centered, .backColor = 0xFFFFFF, .closeButton = false,
           .minimizeButton = true, .maximizeButton = false});
}

void wResults::CreateControls() {
    CreateControls0();
}

void wResults::CreateControls0() {
    using K = fw::ControlKind;
    AddControl({.kind = K::Placard, .name = "Placard1", .left = 20, .top = 7, .width = 450,
                .height = 77});

    AddControl({.kind = K::Label, .name = "StaticText1", .parent = "Placard1", .left = 57, .top = 9,
                .width = 380, .height = 20, .text = "You scored __ out of __", .textSize = 18,
                .textColor = kPurple, .align = fw::TextAlign::Center, .tabIndex = 0});
    AddControl({.kind = K::Label, .name = "StaticText2", .parent = "Placard1", .left = 57,
                .top = 35, .width = 380, .height = 20, .text = "questions.  A+S+M+D",
                .textSize = 18, .textColor = kPurple, .align = fw::TextAlign::Center,
                .tabIndex = 1});
    AddControl({.kind = K::Label, .name = "StaticText3", .parent = "Placard1", .left = 57,
                .top = 61, .width = 380, .height = 20, .text = "Guidance OFF", .textSize = 18,
                .textColor = kPurple, .align = fw::TextAlign::Center, .tabIndex = 2});

    AddControl({.kind = K::PushButton, .name = "PushButton1", .left = 215, .top = 353, .width = 69,
                .height = 26, .text = "Print", .textSize = 14, .tabIndex = 1});
    // Each handler is bound right after its control is added, because the accessor finds the
    // control by name; the lambda holds this, so it calls into this window.
    PushButton1().Action = [this](fw::PushButton&) { PushButton1_Action(); };
    AddControl({.kind = K::PushButton, .name = "PushButton2", .left = 310, .top = 353, .width = 69,
                .height = 26, .text = "Again", .textSize = 14, .tabIndex = 2});
    PushButton2().Action = [this](fw::PushButton&) { PushButton2_Action(); };
    AddControl({.kind = K::PushButton, .name = "PushButton3", .left = 400, .top = 353, .width = 69,
                .height = 26, .text = "Quit", .textSize = 14, .tabIndex = 3});
    PushButton3().Action = [this](fw::PushButton&) { PushButton3_Action(); };

    // The name typed here heads the printout built by the Print handler.
    AddControl({.kind = K::TextField, .name = "EditField1", .left = 144, .top = 321, .width = 325,
                .height = 22, .textSize = 12, .textColor = 0x000000, .backColor = 0xFFFFFF,
                .tabIndex = 4});
    AddControl({.kind = K::Label, .name = "StaticText4", .left = 28, .top = 356, .width = 178,
                .height = 20, .text = "DATE", .textSize = 18, .textColor = 0x000000,
                .tabIndex = 5});
    AddControl({.kind = K::TextArea, .name = "EditField2", .left = 20, .top = 89, .width = 450,
                .height = 222, .textSize = 14, .textColor = 0x000000, .backColor = 0xFFFFFF,
                .multiline = true, .readOnly = true, .scrollBar = true, .tabIndex = 6});
    AddControl({.kind = K::Label, .name = "StaticText5", .left = 28, .top = 323, .width = 110,
                .height = 21, .text = "Your Name:", .textSize = 18, .textColor = 0x000000,
                .tabIndex = 7});
    // The hidden print buffer.
    AddControl(std::make_unique<editFieldExtras>(),
               {.kind = K::TextArea, .name = "EditField3", .left = 20, .top = 526, .width = 445,
                .height = 125, .textSize = 14, .textColor = 0x000000, .backColor = 0xFFFFFF,
                .multiline = true, .visible = false, .enabled = false, .readOnly = true,
                .styled = true, .scrollBar = true, .tabIndex = 8});
}
// clang-format on

bool wResults::mPerfectRound() {
    // Compares score and total only, so a round of zero questions with a score of zero also counts
    // as perfect.
    return mGLobals::iScore == mGLobals::iTotalQuestions;
}

std::string wResults::mReport() {
    if (mPerfectRound()) {
        return "Congratulations.  You answered all questions correctly.";
    }
    const std::string& eol = fw::EndOfLine();
    // The heading, a blank line, the missed problems, then a rule of 34 dashes and the advice,
    // each part ended by the platform's end-of-line.
    return "Problems missed this round:" + eol + eol + mGLobals::sWrongAnswerList + eol +
           std::string(34, '-') + eol +
           "Review questions that you missed with a teacher or parent to gain a better "
           "understanding of how to work specific scenarios.";
}

void wResults::Event_Open() {
    SetTitle("Quorvane v1.9k Results");

    const fw::Date now;
    // The date and time of opening, two spaces apart; the Print handler copies this label into the
    // printout.
    StaticText4().SetText(now.ShortDate() + "  " + now.ShortTime());

    EditField2().SetText(mReport());

    const std::string mode = ModeText(mGLobals::iDifficultyIs);
    // These replace the design-time placeholders. Line one takes the whole sentence and line two
    // only the mode name: a score of 7 of 10 in mode 2 gives "You scored 7 out of 10 questions."
    // and "Multiplication and Division".
    StaticText1().SetText("You scored " + fw::Str(mGLobals::iScore) + " out of " +
                          fw::Str(mGLobals::iTotalQuestions) + " questions.");
    StaticText2().SetText(mode);
    StaticText3().SetText(mGLobals::bTips ? "Guidance ON" : "Guidance OFF");

    // Focus goes to the name field so the student can type a name without clicking.
    EditField1().SetFocus();
}

void wResults::PushButton2_Action() {
    // Plays a sound, shows the exercise-selection window for a new round, then closes this one;
    // the round state in mGLobals is left as it is.
    Play(CorrectAnswer());
    wExerciseSelection::Instance()->Show();
    Close();
}

void wResults::PushButton3_Action() {
    fw::Quit(0);
}

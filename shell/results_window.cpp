#include "shell/results_window.h"

#include <memory>

#include "core/resources.h"
#include "core/round_state.h"
#include "framework/date.h"
#include "framework/runtime.h"
#include "framework/text.h"
#include "shell/control_spec.h"
#include "shell/exercise_selection_window.h"

namespace {

constexpr fw::Color kPurple = 0x6C18B0;

// The practice mode as the summary names it.
std::string ModeText(std::int32_t mode) {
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

void wResults::Layout() {
    SetBackdrop(resultsBak());
    fw::WindowSettings settings;
    settings.title = "Quorvane Results";
    settings.width = 494;
    settings.height = 388;
    settings.resizable = false;
    settings.placement = fw::Placement::Centered;
    settings.backColor = 0xFFFFFF;
    settings.closeButton = false;
    settings.minimizeButton = true;
    settings.maximizeButton = false;
    Apply(settings);
}

void wResults::CreateControls() {
    CreateControls0();
}

void wResults::CreateControls0() {
    using K = fw::ControlKind;

    auto placard = Spec(K::Placard, "Placard1", "", 20, 7, 450, 77);
    AddControl(placard);

    auto summaryLine = [this](const char* name, int top, const char* text, int tabIndex) {
        auto spec = Spec(K::Label, name, "Placard1", 57, top, 380, 20, text, 18);
        spec.textColor = kPurple;
        spec.align = fw::TextAlign::Center;
        spec.tabIndex = tabIndex;
        AddControl(spec);
    };
    summaryLine("StaticText1", 9, "You scored __ out of __", 0);
    summaryLine("StaticText2", 35, "questions.  A+S+M+D", 1);
    summaryLine("StaticText3", 61, "Guidance OFF", 2);

    auto button = [this](const char* name, int left, const char* caption, int tabIndex,
                         void (wResults::*action)()) {
        auto spec = Spec(K::PushButton, name, "", left, 353, 69, 26, caption, 14);
        spec.tabIndex = tabIndex;
        static_cast<fw::PushButton&>(AddControl(spec)).Action = [this, action](fw::PushButton&) {
            (this->*action)();
        };
    };
    button("PushButton1", 215, "Print", 1, &wResults::PushButton1_Action);
    button("PushButton2", 310, "Again", 2, &wResults::PushButton2_Action);
    button("PushButton3", 400, "Quit", 3, &wResults::PushButton3_Action);

    auto name = Spec(K::TextField, "EditField1", "", 144, 321, 325, 22, "", 12);
    name.textColor = 0x000000;
    name.backColor = 0xFFFFFF;
    name.tabIndex = 4;
    AddControl(name);

    auto date = Spec(K::Label, "StaticText4", "", 28, 356, 178, 20, "DATE", 18);
    date.textColor = 0x000000;
    date.tabIndex = 5;
    AddControl(date);

    auto report = Spec(K::TextArea, "EditField2", "", 20, 89, 450, 222, "", 14);
    report.textColor = 0x000000;
    report.backColor = 0xFFFFFF;
    report.multiline = true;
    report.readOnly = true;
    report.styled = false;
    report.scrollBar = true;
    report.tabIndex = 6;
    AddControl(report);

    auto caption = Spec(K::Label, "StaticText5", "", 28, 323, 110, 21, "Your Name:", 18);
    caption.textColor = 0x000000;
    caption.tabIndex = 7;
    AddControl(caption);

    auto buffer = Spec(K::TextArea, "EditField3", "", 20, 526, 445, 125, "", 14);
    buffer.textColor = 0x000000;
    buffer.backColor = 0xFFFFFF;
    buffer.visible = false;
    buffer.enabled = false;
    buffer.readOnly = true;
    buffer.multiline = true;
    buffer.styled = true;
    buffer.scrollBar = true;
    buffer.tabIndex = 8;
    AddControl(std::make_unique<editFieldExtras>(), buffer);
}

std::string wResults::mReport() {
    if (mGLobals::iScore == mGLobals::iTotalQuestions) {
        return "Congratulations.  You answered all questions correctly.";
    }
    const std::string& eol = fw::EndOfLine();
    return "Problems missed this round:" + eol + eol + mGLobals::sWrongAnswerList + eol +
           std::string(34, '-') + eol +
           "Review questions that you missed with a teacher or parent to gain a better "
           "understanding of how to work specific scenarios.";
}

void wResults::Event_Open() {
    SetTitle("Quorvane v1.9k Results");

    const fw::Date now;
    StaticText4().SetText(now.ShortDate() + "  " + now.ShortTime());

    EditField2().SetText(mReport());

    const std::string mode = ModeText(mGLobals::iDifficultyIs);
    StaticText1().SetText("You scored " + fw::Str(mGLobals::iScore) + " out of " +
                          fw::Str(mGLobals::iTotalQuestions) + " questions.");
    StaticText2().SetText(mode);
    StaticText3().SetText(mGLobals::bTips ? "Guidance ON" : "Guidance OFF");

    EditField1().SetFocus();
}

void wResults::PushButton2_Action() {
    Play(CorrectAnswer());
    wExerciseSelection::Instance()->Show();
    Close();
}

void wResults::PushButton3_Action() {
    fw::Quit(0);
}

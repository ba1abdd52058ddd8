// The help window.
#include "shell/help_window.h"

#include <string>

#include "core/round_state.h"
#include "framework/runtime.h"
#include "shell/help_texts.h"
#include "shell/links.h"

namespace {

constexpr fw::Color kBlack = 0x000000;
constexpr fw::Color kWhite = 0xFFFFFF;
// kRed colours the home-page link and kBlue the topic links in the left column.
constexpr fw::Color kRed = 0xFF0000;
constexpr fw::Color kBlue = 0x0000FF;

}  // namespace

// Each control is one row of the window's layout table, which the formatter would
// otherwise spread over a line per field.
// clang-format off
void wHelp::Layout() {
    // Unlike the About window, this one uses the default placement instead of being centred; it is
    // 700 by 500 and cannot be resized.
    Apply({.title = "Help", .width = 700, .height = 500, .resizable = false,
           .placement = fw::Placement::Default, .backColor = kWhite, .closeButton = true,
           .minimizeButton = true, .maximizeButton = false, .visible = true});
}

// Delegates to CreateControls0, which adds the text area and eight link labels.
void wHelp::CreateControls() {
    CreateControls0();
}

void wHelp::CreateControls0() {
    using K = fw::ControlKind;
    // EditField1 is read-only, styled and has a scroll bar, so a long help text scrolls inside its
    // 493 by 461 area; in this file it is filled only through mShowText.
    AddControl({.kind = K::TextArea, .name = "EditField1", .left = 201, .top = 8, .width = 493,
                .height = 461, .textSize = 12, .textColor = kBlack, .backColor = kWhite,
                .multiline = true, .readOnly = true, .styled = true, .scrollBar = true,
                .tabIndex = 0});

    // The links are underlined: the home page below the text, the topics in the left column.
    AddControl({.kind = K::Label, .name = "StaticText1", .left = 201, .top = 473, .width = 493,
                .height = 20, .text = "-", .textSize = 12, .underline = true, .textColor = kRed,
                .align = fw::TextAlign::Center, .tabIndex = 1});
    // The home-page link starts as "-" and gets its real text in mAppearanceUpdate; Bind connects
    // its four mouse handlers to this window.
    link_label::Bind(StaticText1(), *this, &wHelp::StaticText1_MouseDown,
                     &wHelp::StaticText1_MouseUp, &wHelp::StaticText1_MouseEnter,
                     &wHelp::StaticText1_MouseExit);

    // The topic labels are spaced 30 pixels apart from top 32, except that Support at 182 follows
    // Frequently Asked Questions at 122, leaving one row empty.
    AddControl({.kind = K::Label, .name = "StaticText2", .left = 20, .top = 32, .width = 175,
                .height = 20, .text = "General Information", .textSize = 12, .underline = true,
                .textColor = kBlue, .tabIndex = 2});
    link_label::Bind(StaticText2(), *this, &wHelp::StaticText2_MouseDown,
                     &wHelp::StaticText2_MouseUp, &wHelp::StaticText2_MouseEnter,
                     &wHelp::StaticText2_MouseExit);

    AddControl({.kind = K::Label, .name = "StaticText3", .left = 20, .top = 62, .width = 175,
                .height = 20, .text = "System Requirements", .textSize = 12, .underline = true,
                .textColor = kBlue, .tabIndex = 3});
    link_label::Bind(StaticText3(), *this, &wHelp::StaticText3_MouseDown,
                     &wHelp::StaticText3_MouseUp, &wHelp::StaticText3_MouseEnter,
                     &wHelp::StaticText3_MouseExit);

    AddControl({.kind = K::Label, .name = "StaticText4", .left = 20, .top = 92, .width = 175,
                .height = 20, .text = "What's new in this version?", .textSize = 12,
                .underline = true, .textColor = kBlue, .tabIndex = 4});
    link_label::Bind(StaticText4(), *this, &wHelp::StaticText4_MouseDown,
                     &wHelp::StaticText4_MouseUp, &wHelp::StaticText4_MouseEnter,
                     &wHelp::StaticText4_MouseExit);

    AddControl({.kind = K::Label, .name = "StaticText5", .left = 20, .top = 122, .width = 175,
                .height = 20, .text = "Frequently Asked Questions", .textSize = 12,
                .underline = true, .textColor = kBlue, .tabIndex = 5});
    link_label::Bind(StaticText5(), *this, &wHelp::StaticText5_MouseDown,
                     &wHelp::StaticText5_MouseUp, &wHelp::StaticText5_MouseEnter,
                     &wHelp::StaticText5_MouseExit);

    AddControl({.kind = K::Label, .name = "StaticText7", .left = 20, .top = 182, .width = 175,
                .height = 20, .text = "Support", .textSize = 12, .underline = true,
                .textColor = kBlue, .tabIndex = 6});
    link_label::Bind(StaticText7(), *this, &wHelp::StaticText7_MouseDown,
                     &wHelp::StaticText7_MouseUp, &wHelp::StaticText7_MouseEnter,
                     &wHelp::StaticText7_MouseExit);

    AddControl({.kind = K::Label, .name = "StaticText8", .left = 20, .top = 212, .width = 175,
                .height = 20, .text = "Use and Distribution", .textSize = 12, .underline = true,
                .textColor = kBlue, .tabIndex = 7});
    link_label::Bind(StaticText8(), *this, &wHelp::StaticText8_MouseDown,
                     &wHelp::StaticText8_MouseUp, &wHelp::StaticText8_MouseEnter,
                     &wHelp::StaticText8_MouseExit);

    AddControl({.kind = K::Label, .name = "StaticText9", .left = 20, .top = 242, .width = 175,
                .height = 20, .text = "Other Titles", .textSize = 12, .underline = true,
                .textColor = kBlue, .tabIndex = 8});
    link_label::Bind(StaticText9(), *this, &wHelp::StaticText9_MouseDown,
                     &wHelp::StaticText9_MouseUp, &wHelp::StaticText9_MouseEnter,
                     &wHelp::StaticText9_MouseExit);
}
// clang-format on

void wHelp::mShowText(const std::string& text) {
    // SetText replaces the whole text, so each topic is shown on its own; Refresh(true) then asks
    // for the field to be redrawn.
    EditField1().SetText(text);
    EditField1().Refresh(true);
}

void wHelp::StaticText1_MouseUp(fw::Label&, int, int) {
    // Opens the same address that mAppearanceUpdate writes into this label.
    fw::ShowURL(links::kHomePage);
}
void wHelp::StaticText2_MouseUp(fw::Label&, int, int) {
    // Each topic reads its text through the help-text functions, which read the file once and give
    // an empty text if it is missing; in that case the field is cleared.
    mShowText(ReadMeFirstMac1());
}
void wHelp::StaticText3_MouseUp(fw::Label&, int, int) {
    mShowText(ReadMeFirstMac2());
}
void wHelp::StaticText4_MouseUp(fw::Label&, int, int) {
    mShowText(ReadMeFirstMac3());
}
void wHelp::StaticText5_MouseUp(fw::Label&, int, int) {
    mShowText(ReadMeFirstMac4());
}
void wHelp::StaticText7_MouseUp(fw::Label&, int, int) {
    mShowText(ReadMeFirstMac6());
}
void wHelp::StaticText8_MouseUp(fw::Label&, int, int) {
    // Use and Distribution shows ReadMeFirst7, one of the two texts without Mac in its name; the
    // other, ReadMeFirst0, is the text shown on opening.
    mShowText(ReadMeFirst7());
}
void wHelp::StaticText9_MouseUp(fw::Label&, int, int) {
    mShowText(ReadMeFirstMac8());
}

void wHelp::Event_Open() {
    // Fonts and sizes are set before the opening text, ReadMeFirst0, is put in the field.
    mAppearanceUpdate();
    mShowText(ReadMeFirst0());
}

void wHelp::mAppearanceUpdate() {
    // sTheFont is the font App::Event_Open sets at start-up; the text area and the home-page link
    // get size 14 instead of the 12 given in CreateControls0.
    EditField1().SetTextFont(mGLobals::sTheFont);
    EditField1().SetTextSize(14);
    StaticText1().SetTextFont(mGLobals::sTheFont);
    StaticText1().SetTextSize(14);
    // The seven topic labels keep size 12 and only take the new font.
    for (fw::Label* topic : {&StaticText2(), &StaticText3(), &StaticText4(), &StaticText5(),
                             &StaticText7(), &StaticText8(), &StaticText9()}) {
        topic->SetTextFont(mGLobals::sTheFont);
        topic->SetTextSize(12);
    }
    // The link text is set here rather than in CreateControls0, so the label shows the address
    // only after the window opens and reads "-" until then.
    StaticText1().SetText(links::kHomePage);
}

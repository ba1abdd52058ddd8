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
constexpr fw::Color kRed = 0xFF0000;
constexpr fw::Color kBlue = 0x0000FF;

// A link label of the window: underlined, one line, in the layout's Geneva 12.
fw::ControlSpec LinkSpec(const char* name, int left, int top, int width, const char* text,
                         fw::Color color, fw::TextAlign align, int tabIndex) {
    fw::ControlSpec spec;
    spec.kind = fw::ControlKind::Label;
    spec.name = name;
    spec.left = left;
    spec.top = top;
    spec.width = width;
    spec.height = 20;
    spec.text = text;
    spec.font = "Geneva";
    spec.textSize = 12;
    spec.underline = true;
    spec.textColor = color;
    spec.align = align;
    spec.tabIndex = tabIndex;
    return spec;
}

// A topic link of the left column.
fw::ControlSpec TopicSpec(const char* name, int top, const char* caption, int tabIndex) {
    return LinkSpec(name, 20, top, 175, caption, kBlue, fw::TextAlign::Left, tabIndex);
}

}  // namespace

void wHelp::Layout() {
    fw::WindowSettings settings;
    settings.title = "Help";
    settings.width = 700;
    settings.height = 500;
    settings.resizable = false;
    settings.placement = fw::Placement::Default;
    settings.backColor = kWhite;
    settings.closeButton = true;
    settings.minimizeButton = true;
    settings.maximizeButton = false;
    settings.visible = true;
    Apply(settings);
}

void wHelp::CreateControls() {
    _CreateControls0();
}

void wHelp::_CreateControls0() {
    fw::ControlSpec text;
    text.kind = fw::ControlKind::TextArea;
    text.name = "EditField1";
    text.left = 201;
    text.top = 8;
    text.width = 493;
    text.height = 461;
    text.font = "Geneva";
    text.textSize = 12;
    text.textColor = kBlack;
    text.backColor = kWhite;
    text.multiline = true;
    text.readOnly = true;
    text.styled = true;
    text.scrollBar = true;
    text.border = true;
    text.tabIndex = 0;
    AddControl(text);

    AddControl(LinkSpec("StaticText1", 201, 473, 493, "-", kRed, fw::TextAlign::Center, 1));
    link_label::Bind(StaticText1(), *this, &wHelp::StaticText1_MouseDown,
                     &wHelp::StaticText1_MouseUp, &wHelp::StaticText1_MouseEnter,
                     &wHelp::StaticText1_MouseExit);

    AddControl(TopicSpec("StaticText2", 32, "General Information", 2));
    link_label::Bind(StaticText2(), *this, &wHelp::StaticText2_MouseDown,
                     &wHelp::StaticText2_MouseUp, &wHelp::StaticText2_MouseEnter,
                     &wHelp::StaticText2_MouseExit);

    AddControl(TopicSpec("StaticText3", 62, "System Requirements", 3));
    link_label::Bind(StaticText3(), *this, &wHelp::StaticText3_MouseDown,
                     &wHelp::StaticText3_MouseUp, &wHelp::StaticText3_MouseEnter,
                     &wHelp::StaticText3_MouseExit);

    AddControl(TopicSpec("StaticText4", 92, "What's new in this version?", 4));
    link_label::Bind(StaticText4(), *this, &wHelp::StaticText4_MouseDown,
                     &wHelp::StaticText4_MouseUp, &wHelp::StaticText4_MouseEnter,
                     &wHelp::StaticText4_MouseExit);

    AddControl(TopicSpec("StaticText5", 122, "Frequently Asked Questions", 5));
    link_label::Bind(StaticText5(), *this, &wHelp::StaticText5_MouseDown,
                     &wHelp::StaticText5_MouseUp, &wHelp::StaticText5_MouseEnter,
                     &wHelp::StaticText5_MouseExit);

    AddControl(TopicSpec("StaticText7", 182, "Support", 6));
    link_label::Bind(StaticText7(), *this, &wHelp::StaticText7_MouseDown,
                     &wHelp::StaticText7_MouseUp, &wHelp::StaticText7_MouseEnter,
                     &wHelp::StaticText7_MouseExit);

    AddControl(TopicSpec("StaticText8", 212, "Use and Distribution", 7));
    link_label::Bind(StaticText8(), *this, &wHelp::StaticText8_MouseDown,
                     &wHelp::StaticText8_MouseUp, &wHelp::StaticText8_MouseEnter,
                     &wHelp::StaticText8_MouseExit);

    AddControl(TopicSpec("StaticText9", 242, "Other Titles", 8));
    link_label::Bind(StaticText9(), *this, &wHelp::StaticText9_MouseDown,
                     &wHelp::StaticText9_MouseUp, &wHelp::StaticText9_MouseEnter,
                     &wHelp::StaticText9_MouseExit);
}

fw::TextArea& wHelp::EditField1() {
    return Find<fw::TextArea>("EditField1");
}
fw::Label& wHelp::StaticText1() {
    return Find<fw::Label>("StaticText1");
}
fw::Label& wHelp::StaticText2() {
    return Find<fw::Label>("StaticText2");
}
fw::Label& wHelp::StaticText3() {
    return Find<fw::Label>("StaticText3");
}
fw::Label& wHelp::StaticText4() {
    return Find<fw::Label>("StaticText4");
}
fw::Label& wHelp::StaticText5() {
    return Find<fw::Label>("StaticText5");
}
fw::Label& wHelp::StaticText7() {
    return Find<fw::Label>("StaticText7");
}
fw::Label& wHelp::StaticText8() {
    return Find<fw::Label>("StaticText8");
}
fw::Label& wHelp::StaticText9() {
    return Find<fw::Label>("StaticText9");
}

void wHelp::mShowText(const std::string& text) {
    EditField1().SetText(text);
    EditField1().Refresh(true);
}

void wHelp::StaticText1_MouseUp(fw::Label&, int, int) {
    fw::ShowURL(links::kHomePage);
}
void wHelp::StaticText2_MouseUp(fw::Label&, int, int) {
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
    mShowText(ReadMeFirst7());
}
void wHelp::StaticText9_MouseUp(fw::Label&, int, int) {
    mShowText(ReadMeFirstMac8());
}

void wHelp::Event_Open() {
    mAppearanceUpdate();
    mShowText(ReadMeFirst0());
}

void wHelp::Event_EnableMenuItems() {}

void wHelp::Event_Close() {}

void wHelp::mAppearanceUpdate() {
    EditField1().SetTextFont(mGLobals::sTheFont);
    EditField1().SetTextSize(14);
    StaticText1().SetTextFont(mGLobals::sTheFont);
    StaticText1().SetTextSize(14);
    for (fw::Label* topic : {&StaticText2(), &StaticText3(), &StaticText4(), &StaticText5(),
                             &StaticText7(), &StaticText8(), &StaticText9()}) {
        topic->SetTextFont(mGLobals::sTheFont);
        topic->SetTextSize(12);
    }
    StaticText1().SetText(links::kHomePage);
}

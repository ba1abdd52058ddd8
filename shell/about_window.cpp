// The About window.
#include "shell/about_window.h"

#include <string>

#include "core/resources.h"
#include "framework/runtime.h"
#include "shell/links.h"

namespace {

constexpr fw::Color kBlack = 0x000000;
constexpr fw::Color kLinkRed = 0xED181E;

// A label of the window, in Geneva 12, left-aligned, one line unless multi-line.
fw::ControlSpec LabelSpec(const char* name, int left, int top, int width, int height,
                          const std::string& text, int tabIndex) {
    fw::ControlSpec spec;
    spec.kind = fw::ControlKind::Label;
    spec.name = name;
    spec.left = left;
    spec.top = top;
    spec.width = width;
    spec.height = height;
    spec.text = text;
    spec.font = "Geneva";
    spec.textSize = 12;
    spec.textColor = kBlack;
    spec.align = fw::TextAlign::Left;
    spec.tabIndex = tabIndex;
    return spec;
}

// A link: red and underlined.
fw::ControlSpec LinkSpec(const char* name, int left, int top, int width, const std::string& text,
                         int tabIndex) {
    fw::ControlSpec spec = LabelSpec(name, left, top, width, 20, text, tabIndex);
    spec.textColor = kLinkRed;
    spec.underline = true;
    return spec;
}

}  // namespace

void wAbout::Layout() {
    fw::WindowSettings settings;
    settings.title = "About";
    settings.width = 501;
    settings.height = 306;
    settings.resizable = false;
    settings.placement = fw::Placement::Centered;
    settings.backColor = 0xFFFFFF;
    settings.closeButton = true;
    settings.minimizeButton = true;
    settings.maximizeButton = false;
    settings.visible = true;
    Apply(settings);
}

void wAbout::CreateControls() {
    _CreateControls0();
}

void wAbout::_CreateControls0() {
    fw::ControlSpec logo;
    logo.kind = fw::ControlKind::Canvas;
    logo.name = "Canvas1";
    logo.left = 21;
    logo.top = -8;
    logo.width = 440;
    logo.height = 107;
    logo.tabIndex = 0;
    static_cast<fw::Canvas&>(AddControl(logo)).SetBackdrop(quorvaneLogo());

    AddControl(LabelSpec("StaticText1", 14, 101, 467, 20, "Version -/-", 1));
    AddControl(LabelSpec("StaticText2", 14, 121, 467, 20, "-", 2));
    AddControl(LabelSpec("StaticText3", 14, 235, 190, 20, "Send questions or comments to", 3));

    AddControl(LinkSpec("StaticText4", 209, 235, 225, links::kSupportMail, 4));
    link_label::Bind(StaticText4(), *this, &wAbout::StaticText4_MouseDown,
                     &wAbout::StaticText4_MouseUp, &wAbout::StaticText4_MouseEnter,
                     &wAbout::StaticText4_MouseExit);

    AddControl(
        LabelSpec("StaticText5", 14, 262, 300, 20, "Check for info and updates online at ", 5));

    AddControl(LinkSpec("StaticText6", 14, 278, 310, links::kHomePage, 6));
    link_label::Bind(StaticText6(), *this, &wAbout::StaticText6_MouseDown,
                     &wAbout::StaticText6_MouseUp, &wAbout::StaticText6_MouseEnter,
                     &wAbout::StaticText6_MouseExit);

    fw::ControlSpec description = LabelSpec(
        "StaticText8", 14, 156, 477, 70,
        "Quorvane is an easy to use program to aide students in learning to identify key words "
        "that identify mathematical operations and work through mathematical word problems.  "
        "Quorvane helps students develop word problem skills through practice.",
        7);
    description.multiline = true;
    AddControl(description);
}

fw::Canvas& wAbout::Canvas1() {
    return Find<fw::Canvas>("Canvas1");
}
fw::Label& wAbout::StaticText1() {
    return Find<fw::Label>("StaticText1");
}
fw::Label& wAbout::StaticText2() {
    return Find<fw::Label>("StaticText2");
}
fw::Label& wAbout::StaticText3() {
    return Find<fw::Label>("StaticText3");
}
fw::Label& wAbout::StaticText4() {
    return Find<fw::Label>("StaticText4");
}
fw::Label& wAbout::StaticText5() {
    return Find<fw::Label>("StaticText5");
}
fw::Label& wAbout::StaticText6() {
    return Find<fw::Label>("StaticText6");
}
fw::Label& wAbout::StaticText8() {
    return Find<fw::Label>("StaticText8");
}

void wAbout::StaticText4_MouseUp(fw::Label&, int, int) {
    fw::ShowURL(std::string("mailto:") + links::kSupportMail);
}

void wAbout::StaticText6_MouseUp(fw::Label&, int, int) {
    fw::ShowURL(links::kHomePage);
}

void wAbout::Event_Open() {
    StaticText1().SetText("version 1.9k");
    StaticText2().SetText("Copyright 2026 The Quorvane developers");
}

// The About window.
#include "shell/about_window.h"

#include <string>

#include "core/resources.h"
#include "framework/runtime.h"
#include "shell/links.h"

namespace {

// kBlack colours the plain text and kLinkRed the two clickable links.
constexpr fw::Color kBlack = 0x000000;
constexpr fw::Color kLinkRed = 0xED181E;

}  // namespace

// Each control is one row of the window's layout table, which the formatter would
// otherwise spread over a line per field.
// clang-format off
void wAbout::Layout() {
    // The window has a fixed size and cannot be resized, so the absolute positions in
    // CreateControls0 are its whole layout.
    Apply({.title = "About", .width = 501, .height = 306, .resizable = false,
           .placement = fw::Placement::Centered, .backColor = 0xFFFFFF, .closeButton = true,
           .minimizeButton = true, .maximizeButton = false, .visible = true});
}

// Only delegates to CreateControls0, which adds the eight controls in tab order 0 to 7.
void wAbout::CreateControls() {
    CreateControls0();
}

void wAbout::CreateControls0() {
    using K = fw::ControlKind;
    AddControl({.kind = K::Canvas, .name = "Canvas1", .left = 21, .top = -8, .width = 440,
                .height = 107, .tabIndex = 0});
    // Canvas1() looks the control up by name, so setting the logo has to come after its
    // AddControl.
    Canvas1().SetBackdrop(quorvaneLogo());

    AddControl({.kind = K::Label, .name = "StaticText1", .left = 14, .top = 101, .width = 467,
                .height = 20, .text = "Version -/-", .textSize = 12, .textColor = kBlack,
                .tabIndex = 1});
    AddControl({.kind = K::Label, .name = "StaticText2", .left = 14, .top = 121, .width = 467,
                .height = 20, .text = "-", .textSize = 12, .textColor = kBlack, .tabIndex = 2});
    // StaticText3 and StaticText4 share top 235 and sit side by side: the mail link starts at left
    // 209, just past this label's 14 + 190 = 204.
    AddControl({.kind = K::Label, .name = "StaticText3", .left = 14, .top = 235, .width = 190,
                .height = 20, .text = "Send questions or comments to", .textSize = 12,
                .textColor = kBlack, .tabIndex = 3});

    // The links are red and underlined.
    AddControl({.kind = K::Label, .name = "StaticText4", .left = 209, .top = 235, .width = 225,
                .height = 20, .text = links::kSupportMail, .textSize = 12, .underline = true,
                .textColor = kLinkRed, .tabIndex = 4});
    // The mouse-down handler returns link_label::ClaimPress's answer, and entering and leaving
    // call PointAt and PointAway; the link itself opens on mouse-up.
    link_label::Bind(StaticText4(), *this, &wAbout::StaticText4_MouseDown,
                     &wAbout::StaticText4_MouseUp, &wAbout::StaticText4_MouseEnter,
                     &wAbout::StaticText4_MouseExit);

    AddControl({.kind = K::Label, .name = "StaticText5", .left = 14, .top = 262, .width = 300,
                .height = 20, .text = "Check for info and updates online at ", .textSize = 12,
                .textColor = kBlack, .tabIndex = 5});

    // The home-page link sits under StaticText5, 16 pixels lower at top 278, rather than beside
    // it.
    AddControl({.kind = K::Label, .name = "StaticText6", .left = 14, .top = 278, .width = 310,
                .height = 20, .text = links::kHomePage, .textSize = 12, .underline = true,
                .textColor = kLinkRed, .tabIndex = 6});
    link_label::Bind(StaticText6(), *this, &wAbout::StaticText6_MouseDown,
                     &wAbout::StaticText6_MouseUp, &wAbout::StaticText6_MouseEnter,
                     &wAbout::StaticText6_MouseExit);

    AddControl({.kind = K::Label, .name = "StaticText8", .left = 14, .top = 156, .width = 477,
                .height = 70,
                .text = "Quorvane is an easy to use program to aide students in learning to "
                        "identify key words that identify mathematical operations and work "
                        "through mathematical word problems.  Quorvane helps students develop "
                        "word problem skills through practice.",
                .textSize = 12, .textColor = kBlack, .multiline = true, .tabIndex = 7});
}
// clang-format on

void wAbout::StaticText4_MouseUp(fw::Label&, int, int) {
    // The label shows only the bare address, so the mailto: scheme is added here to make a mail
    // link for ShowURL.
    fw::ShowURL(std::string("mailto:") + links::kSupportMail);
}

void wAbout::StaticText6_MouseUp(fw::Label&, int, int) {
    // The label text and the opened address both come from links::kHomePage, so they always match.
    fw::ShowURL(links::kHomePage);
}

void wAbout::Event_Open() {
    // Runs on each opening and overwrites the placeholders set in CreateControls0.
    StaticText1().SetText("version 1.9k");
    StaticText2().SetText("Copyright 2026 The Quorvane developers");
}

// The About window: the logo, the version, the copyright notice, a short
// description, and links to the support mail address and the home page.
#pragma once

#include "framework/controls.h"
#include "framework/window.h"
#include "shell/link_label.h"

class wAbout : public fw::ImplicitWindow<wAbout> {
  public:
    void Layout() override;
    void CreateControls() override;

    // Controls.
    fw::Canvas& Canvas1() { return Find<fw::Canvas>("Canvas1"); }
    fw::Label& StaticText1() { return Find<fw::Label>("StaticText1"); }  // the version
    fw::Label& StaticText2() { return Find<fw::Label>("StaticText2"); }  // the copyright notice
    fw::Label& StaticText3() { return Find<fw::Label>("StaticText3"); }
    fw::Label& StaticText4() { return Find<fw::Label>("StaticText4"); }  // the support mail link
    fw::Label& StaticText5() { return Find<fw::Label>("StaticText5"); }
    fw::Label& StaticText6() { return Find<fw::Label>("StaticText6"); }  // the home-page link
    fw::Label& StaticText8() { return Find<fw::Label>("StaticText8"); }  // the description

    bool StaticText4_MouseDown(fw::Label& l, int x, int y) {
        return link_label::ClaimPress(l, x, y);
    }
    void StaticText4_MouseEnter(fw::Label& l) { link_label::PointAt(l); }
    void StaticText4_MouseUp(fw::Label&, int, int);
    void StaticText4_MouseExit(fw::Label& l) { link_label::PointAway(l); }

    bool StaticText6_MouseDown(fw::Label& l, int x, int y) {
        return link_label::ClaimPress(l, x, y);
    }
    void StaticText6_MouseUp(fw::Label&, int, int);
    void StaticText6_MouseEnter(fw::Label& l) { link_label::PointAt(l); }
    void StaticText6_MouseExit(fw::Label& l) { link_label::PointAway(l); }

    void Event_Open() override;

  private:
    void CreateControls0();
};

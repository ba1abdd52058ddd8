// The help window: a column of topic links, the text of the topic clicked last,
// and a link to the program's home page.
#pragma once

#include "framework/controls.h"
#include "framework/window.h"
#include "shell/link_label.h"

class wHelp : public fw::ImplicitWindow<wHelp> {
  public:
    void Layout() override;
    void CreateControls() override;

    // Controls.
    fw::TextArea& EditField1() { return Find<fw::TextArea>("EditField1"); }
    fw::Label& StaticText1() { return Find<fw::Label>("StaticText1"); }  // the home-page link
    fw::Label& StaticText2() { return Find<fw::Label>("StaticText2"); }  // "General Information"
    fw::Label& StaticText3() { return Find<fw::Label>("StaticText3"); }  // "System Requirements"
    fw::Label& StaticText4() { return Find<fw::Label>("StaticText4"); }  // the what's-new topic
    fw::Label& StaticText5() { return Find<fw::Label>("StaticText5"); }  // the FAQ topic
    fw::Label& StaticText7() { return Find<fw::Label>("StaticText7"); }  // "Support"
    fw::Label& StaticText8() { return Find<fw::Label>("StaticText8"); }  // "Use and Distribution"
    fw::Label& StaticText9() { return Find<fw::Label>("StaticText9"); }  // "Other Titles"

    // Link labels: a press is claimed, the release acts, the pointer is a hand
    // while over the link.
    bool StaticText1_MouseDown(fw::Label& l, int x, int y) {
        return link_label::ClaimPress(l, x, y);
    }
    void StaticText1_MouseUp(fw::Label&, int, int);
    void StaticText1_MouseEnter(fw::Label& l) { link_label::PointAt(l); }
    void StaticText1_MouseExit(fw::Label& l) { link_label::PointAway(l); }

    bool StaticText2_MouseDown(fw::Label& l, int x, int y) {
        return link_label::ClaimPress(l, x, y);
    }
    void StaticText2_MouseUp(fw::Label&, int, int);
    void StaticText2_MouseEnter(fw::Label& l) { link_label::PointAt(l); }
    void StaticText2_MouseExit(fw::Label& l) { link_label::PointAway(l); }

    bool StaticText3_MouseDown(fw::Label& l, int x, int y) {
        return link_label::ClaimPress(l, x, y);
    }
    void StaticText3_MouseUp(fw::Label&, int, int);
    void StaticText3_MouseEnter(fw::Label& l) { link_label::PointAt(l); }
    void StaticText3_MouseExit(fw::Label& l) { link_label::PointAway(l); }

    bool StaticText4_MouseDown(fw::Label& l, int x, int y) {
        return link_label::ClaimPress(l, x, y);
    }
    void StaticText4_MouseUp(fw::Label&, int, int);
    void StaticText4_MouseEnter(fw::Label& l) { link_label::PointAt(l); }
    void StaticText4_MouseExit(fw::Label& l) { link_label::PointAway(l); }

    bool StaticText5_MouseDown(fw::Label& l, int x, int y) {
        return link_label::ClaimPress(l, x, y);
    }
    void StaticText5_MouseUp(fw::Label&, int, int);
    void StaticText5_MouseEnter(fw::Label& l) { link_label::PointAt(l); }
    void StaticText5_MouseExit(fw::Label& l) { link_label::PointAway(l); }

    bool StaticText7_MouseDown(fw::Label& l, int x, int y) {
        return link_label::ClaimPress(l, x, y);
    }
    void StaticText7_MouseUp(fw::Label&, int, int);
    void StaticText7_MouseEnter(fw::Label& l) { link_label::PointAt(l); }
    void StaticText7_MouseExit(fw::Label& l) { link_label::PointAway(l); }

    bool StaticText8_MouseDown(fw::Label& l, int x, int y) {
        return link_label::ClaimPress(l, x, y);
    }
    void StaticText8_MouseUp(fw::Label&, int, int);
    void StaticText8_MouseEnter(fw::Label& l) { link_label::PointAt(l); }
    void StaticText8_MouseExit(fw::Label& l) { link_label::PointAway(l); }

    bool StaticText9_MouseDown(fw::Label& l, int x, int y) {
        return link_label::ClaimPress(l, x, y);
    }
    void StaticText9_MouseUp(fw::Label&, int, int);
    void StaticText9_MouseEnter(fw::Label& l) { link_label::PointAt(l); }
    void StaticText9_MouseExit(fw::Label& l) { link_label::PointAway(l); }

    void Event_Open() override;

    // The interface font and sizes, and the home-page link's text.
    void mAppearanceUpdate();

  private:
    void CreateControls0();
    // Shows a help text in the text area and redraws it at once.
    void mShowText(const std::string& text);
};

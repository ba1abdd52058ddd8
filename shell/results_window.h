// The results window: closes a round with the score, the options, the date and
// the list of missed problems; the student can type a name, print the report,
// start another round or quit.
#pragma once

#include <string>

#include "framework/controls.h"
#include "framework/window.h"
#include "shell/edit_field_extras.h"

class wResults : public fw::ImplicitWindow<wResults> {
  public:
    void Layout() override;
    void CreateControls() override;
    void Event_Open() override;

    fw::Placard& Placard1() const { return Find<fw::Placard>("Placard1"); }
    fw::Label& StaticText1() const { return Find<fw::Label>("StaticText1"); }
    fw::Label& StaticText2() const { return Find<fw::Label>("StaticText2"); }
    fw::Label& StaticText3() const { return Find<fw::Label>("StaticText3"); }
    fw::PushButton& PushButton1() const { return Find<fw::PushButton>("PushButton1"); }
    fw::PushButton& PushButton2() const { return Find<fw::PushButton>("PushButton2"); }
    fw::PushButton& PushButton3() const { return Find<fw::PushButton>("PushButton3"); }
    fw::TextField& EditField1() const { return Find<fw::TextField>("EditField1"); }
    fw::Label& StaticText4() const { return Find<fw::Label>("StaticText4"); }
    fw::TextArea& EditField2() const { return Find<fw::TextArea>("EditField2"); }
    fw::Label& StaticText5() const { return Find<fw::Label>("StaticText5"); }
    // The hidden print buffer.
    editFieldExtras& EditField3() const { return Find<editFieldExtras>("EditField3"); }

    void PushButton1_Action();  // Print
    void PushButton2_Action();  // Again
    void PushButton3_Action();  // Quit

  private:
    // Whether every question of the round was answered correctly. It decides both
    // the report shown and the kind of printout.
    static bool mPerfectRound();
    // The report of the round that just ended: the congratulation after a perfect
    // round, otherwise the missed problems between a heading and a piece of advice.
    static std::string mReport();

    void CreateControls0();
};

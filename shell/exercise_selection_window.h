// The exercise-selection window: the first window and the start of every round.
// Each opening resets the round to the default options; the radio buttons choose
// the practice mode, guidance and the number of questions, and Begin opens the
// quiz window.
#pragma once

#include <cstdint>

#include "framework/controls.h"
#include "framework/window.h"

class wExerciseSelection : public fw::ImplicitWindow<wExerciseSelection> {
  public:
    void Layout() override;
    void CreateControls() override;
    void Event_Open() override;

    fw::Canvas& Canvas5() const { return Find<fw::Canvas>("Canvas5"); }
    fw::PushButton& PushButton1() const { return Find<fw::PushButton>("PushButton1"); }
    fw::Rectangle& Rectangle2() const { return Find<fw::Rectangle>("Rectangle2"); }
    fw::GroupBox& GroupBox1() const { return Find<fw::GroupBox>("GroupBox1"); }
    fw::RadioButton& RadioButton1() const { return Find<fw::RadioButton>("RadioButton1"); }
    fw::RadioButton& RadioButton2() const { return Find<fw::RadioButton>("RadioButton2"); }
    fw::RadioButton& RadioButton3() const { return Find<fw::RadioButton>("RadioButton3"); }
    fw::GroupBox& GroupBox2() const { return Find<fw::GroupBox>("GroupBox2"); }
    fw::RadioButton& RadioButton4() const { return Find<fw::RadioButton>("RadioButton4"); }
    fw::RadioButton& RadioButton5() const { return Find<fw::RadioButton>("RadioButton5"); }
    fw::Label& StaticText1() const { return Find<fw::Label>("StaticText1"); }
    fw::GroupBox& GroupBox3() const { return Find<fw::GroupBox>("GroupBox3"); }
    fw::RadioButton& RadioButton6() const { return Find<fw::RadioButton>("RadioButton6"); }
    fw::RadioButton& RadioButton7() const { return Find<fw::RadioButton>("RadioButton7"); }
    fw::RadioButton& RadioButton8() const { return Find<fw::RadioButton>("RadioButton8"); }
    fw::RadioButton& RadioButton9() const { return Find<fw::RadioButton>("RadioButton9"); }
    fw::RadioButton& RadioButton10() const { return Find<fw::RadioButton>("RadioButton10"); }
    fw::Canvas& Canvas1() const { return Find<fw::Canvas>("Canvas1"); }
    fw::Canvas& Canvas2() const { return Find<fw::Canvas>("Canvas2"); }
    fw::Canvas& Canvas3() const { return Find<fw::Canvas>("Canvas3"); }
    fw::Canvas& Canvas4() const { return Find<fw::Canvas>("Canvas4"); }
    fw::Canvas& Canvas6() const { return Find<fw::Canvas>("Canvas6"); }

    // Begin.
    void PushButton1_Action();
    // Practice mode: addition and subtraction, multiplication and division, mix.
    void RadioButton1_Action();
    void RadioButton2_Action();
    void RadioButton3_Action();
    // Guidance on, off.
    void RadioButton4_Action();
    void RadioButton5_Action();
    // Questions per round: 5, 10, 15, 20, 25.
    void RadioButton6_Action();
    void RadioButton7_Action();
    void RadioButton8_Action();
    void RadioButton9_Action();
    void RadioButton10_Action();

  private:
    void CreateControls0();

    void mChooseMode(std::int32_t mode);
    void mChooseGuidance(bool on);
    void mChooseQuestions(std::int32_t count);
};

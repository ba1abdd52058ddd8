// The quiz window: one question at a time, ten answer choices, "Check My Answer",
// and the status panel of the round. It holds the problem record of the question
// on display.
#pragma once

#include "core/problem_record.h"
#include "framework/controls.h"
#include "framework/window.h"

class wMainProg : public fw::ImplicitWindow<wMainProg>, public ProblemRecord {
  public:
    // Building the window.
    void Layout() override;
    void CreateControls() override;
    void AddMenuHandlers() override;

    // Controls, by name.
    fw::Canvas& Canvas2() const { return Find<fw::Canvas>("Canvas2"); }
    fw::Canvas& Canvas1() const { return Find<fw::Canvas>("Canvas1"); }
    fw::Placard& Placard1() const { return Find<fw::Placard>("Placard1"); }
    fw::Label& StaticText3() const { return Find<fw::Label>("StaticText3"); }  // score
    fw::Label& StaticText4() const { return Find<fw::Label>("StaticText4"); }  // questions left
    fw::Label& StaticText1() const { return Find<fw::Label>("StaticText1"); }  // total questions
    fw::Label& StaticText7() const { return Find<fw::Label>("StaticText7"); }  // practice mode
    fw::Label& StaticText2() const { return Find<fw::Label>("StaticText2"); }  // problem text
    fw::Label& StaticText6() const { return Find<fw::Label>("StaticText6"); }  // guidance line
    fw::PushButton& PushButton1() const { return Find<fw::PushButton>("PushButton1"); }
    fw::GroupBox& GroupBox1() const { return Find<fw::GroupBox>("GroupBox1"); }
    fw::RadioButton& RadioButton1() const { return AnswerButton(1); }
    fw::RadioButton& RadioButton2() const { return AnswerButton(2); }
    fw::RadioButton& RadioButton3() const { return AnswerButton(3); }
    fw::RadioButton& RadioButton4() const { return AnswerButton(4); }
    fw::RadioButton& RadioButton5() const { return AnswerButton(5); }
    fw::RadioButton& RadioButton6() const { return AnswerButton(6); }
    fw::RadioButton& RadioButton7() const { return AnswerButton(7); }
    fw::RadioButton& RadioButton8() const { return AnswerButton(8); }
    fw::RadioButton& RadioButton9() const { return AnswerButton(9); }
    fw::RadioButton& RadioButton10() const { return AnswerButton(10); }

    // "Check My Answer" and the ten answer choices.
    void PushButton1_Action(fw::PushButton& sender);
    void RadioButton1_Action(fw::RadioButton& sender);
    void RadioButton2_Action(fw::RadioButton& sender);
    void RadioButton3_Action(fw::RadioButton& sender);
    void RadioButton4_Action(fw::RadioButton& sender);
    void RadioButton5_Action(fw::RadioButton& sender);
    void RadioButton6_Action(fw::RadioButton& sender);
    void RadioButton7_Action(fw::RadioButton& sender);
    void RadioButton8_Action(fw::RadioButton& sender);
    void RadioButton9_Action(fw::RadioButton& sender);
    void RadioButton10_Action(fw::RadioButton& sender);

    // Window events and "End This Round".
    void Event_Open() override;
    void Event_Close() override;
    void Event_EnableMenuItems() override;
    bool _FileEndThisRound_Action();

    // Poses the next question and shows it.
    void mSetProblem();
    // Shows the record's problem text, captions and guidance word.
    void mSPUpdateScreen();

  protected:
    void _CreateControls0();

  private:
    // The answer button at position 1 to 10.
    fw::RadioButton& AnswerButton(int position) const;
    // Shows a problem text whole in the problem label.
    void mShowProblemText(const std::string& text);
    // What every answer button does when chosen.
    void mChooseAnswer(std::int32_t position);
    // The end of the round after the last answer check.
    void mEndRound();
};

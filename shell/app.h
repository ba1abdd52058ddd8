// The application object and the start-up of the program.
#pragma once

#include "framework/application.h"

class App : public fw::Application {
  public:
    // Refuses to run on a system older than 10.7, then sets the interface font.
    void Event_Open() override;
    // Keeps "About Quorvane" and "Help with Quorvane" enabled.
    void Event_EnableMenuItems() override;
    // Waits until the program's sounds have finished.
    void Event_Close() override;

    bool AppleAbout_Action();
    bool HelpWith_Action();
};

// The start-up routine handed to fw::Run: creates the application object with its
// menu bar, binds the About and Help commands, connects the quiz window to the
// selection and results windows, and opens the exercise-selection window.
void Startup();

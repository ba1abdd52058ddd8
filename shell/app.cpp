/*
 * Defines the application object's event handlers and the start-up sequence that builds it.
 * Startup registers an App with the shared menu bar and routes the About and Help menu items to
 * App actions. It then hands the core round code callbacks that show the selection and results
 * windows, and creates the exercise-selection window. The menu handlers reach the App through
 * TheApp, which only works once NewAppInstance has registered it.
 */
#include "shell/app.h"

#include <cstdint>
#include <memory>
#include <string>

#include "core/resources.h"
#include "core/round_state.h"
#include "core/round_windows.h"
#include "framework/errors.h"
#include "framework/menu.h"
#include "framework/runtime.h"
#include "shell/about_window.h"
#include "shell/exercise_selection_window.h"
#include "shell/help_window.h"
#include "shell/links.h"
#include "shell/menu_bar.h"
#include "shell/results_window.h"

namespace {

// The version code of Mac OS X 10.7.0, the oldest system the program runs on.
constexpr std::int32_t kOldestSystem = 0x1070;

App& TheApp() {
    // dynamic_cast gives null both when no application object is registered and when that object
    // is not an App, and both cases throw.
    auto* app = dynamic_cast<App*>(fw::AppObject());
    if (!app) throw fw::NilObjectException("no application object");
    return *app;
}

void EnableItem(fw::Application& app, const std::string& name) {
    // Both lookups go through fw::Deref instead of a direct dereference; the second one passes a
    // message that names the item.
    fw::Deref(fw::Deref(app.MenuBar()).FindItem(name), ("no menu item " + name).c_str()).Enabled =
        true;
}

}  // namespace

void App::Event_Open() {
    std::int32_t v = 0;
    // Only a successful Gestalt call can stop the program; if the call fails, v stays 0 and the
    // version check is skipped.
    if (fw::System::Gestalt("sysv", v) && v < kOldestSystem) {
        fw::MsgBox(std::string("This program requires Mac OS X 10.7 or higher.  Visit the program "
                               "home page at ") +
                   links::kHomePage +
                   " for information about versions of this program for other systems.");
        fw::Quit(0);
    }
    mGLobals::sTheFont = "Geneva";
}

void App::Event_EnableMenuItems() {
    EnableItem(*this, "AppleAbout");
    EnableItem(*this, "HelpWith");
}

void App::Event_Close() {
    // The waits run in turn, so closing goes on only once all five sounds have been waited for.
    WaitWhilePlaying(AnswerSelect());
    WaitWhilePlaying(WrongAnswer());
    WaitWhilePlaying(CorrectAnswer());
    WaitWhilePlaying(chime());
    WaitWhilePlaying(myBeep());
}

bool App::AppleAbout_Action() {
    wAbout::Instance()->Show();
    return false;
}

bool App::HelpWith_Action() {
    wHelp::Instance()->Show();
    return false;
}

namespace {

void NewAppInstance() {
    auto app = std::make_shared<App>();
    app->SetMenuBar(Menu::Instance());
    fw::RegisterAppObject(app);
}

void ApplicationAddMenuHandlers() {
    App& app = TheApp();
    // The lambdas call TheApp on every use instead of holding the reference taken above.
    app.AddMenuHandler("AppleAbout", [] { return TheApp().AppleAbout_Action(); });
    app.AddMenuHandler("HelpWith", [] { return TheApp().HelpWith_Action(); });
}

void SetRoundWindowHooks() {
    RoundWindows::ShowExerciseSelection = [] { wExerciseSelection::Instance()->Show(); };
    RoundWindows::ShowResults = [] { wResults::Instance()->Show(); };
}

void MakeDefaultView() {
    // This only asks for the instance; unlike the menu actions, it does not call Show.
    wExerciseSelection::Instance();
}

}  // namespace

void Startup() {
    NewAppInstance();
    ApplicationAddMenuHandlers();
    SetRoundWindowHooks();
    MakeDefaultView();
}

// The application object, start-up and the event loop, and the menu updates.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace fw {

class FolderItem;
class MenuBar;

class Application {
  public:
    virtual ~Application();

    virtual void Event_Open() {}
    virtual void Event_Close() {}
    virtual void Event_EnableMenuItems() {}

    void SetMenuBar(std::shared_ptr<fw::MenuBar> menuBar);
    std::shared_ptr<fw::MenuBar> MenuBar() const;

    // Binds a menu item's name to a handler of the application, called when the
    // item is chosen and the front window has not handled it.
    void AddMenuHandler(const std::string& itemName, std::function<bool()> handler);

    // The running program's executable file.
    static std::shared_ptr<FolderItem> ExecutableFile();

  private:
    std::shared_ptr<fw::MenuBar> menuBar_;
};

// Registers the application object; the framework holds it for the whole run.
void RegisterAppObject(std::shared_ptr<Application> app);
// The registered application object, or null.
Application* AppObject();

// Runs the program: makes the desktop application, calls startup (which creates
// and registers the application object and opens the first window), raises the
// application's Open event, then runs the event loop until Quit. Returns the exit
// code. An exception that no handler catches is printed on standard error and
// shown in a message box, and the program goes on.
int Run(int argc, char** argv, const std::function<void()>& startup);

// Ends the process with that status, for the end of main once the program has
// released what it holds (windows, players, the application object, its caches).
// Flushes the standard streams and every C stream, then leaves without running
// the static destructors of the libraries: their threads, the sound server
// client's among them, may still be at work, and would race that teardown. In a
// build with AddressSanitizer, the leak check runs first, as it would at exit.
[[noreturn]] void ExitProcess(int status);

// Brings the menus up to date: items with AutoEnable are enabled and all others
// disabled, then the application's and the front window's EnableMenuItems events
// run. Done before a menu shows and before a shortcut is carried out.
void UpdateMenus();

// Carries out the menu item of that Name as if the user chose it: menus are
// brought up to date first, and a disabled item does nothing.
void ChooseMenuItem(const std::string& name);

}  // namespace fw

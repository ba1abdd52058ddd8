// The program's menu bar: File with "End This Round" and Quit, Help with the help
// item and "About Quorvane". It only creates and names the items; the application
// object and the quiz window bind and enable them by name.
#pragma once

#include <memory>
#include <string>

#include "framework/menu.h"

class Menu : public fw::MenuBar {
  public:
    // Builds the File menu, then the Help menu.
    Menu();

    // The one menu bar of the run, built at the first call.
    static std::shared_ptr<Menu> Instance();

  private:
    void Untitled1();  // the File menu
    void Untitled2();  // the Help menu

    // Names and sets up an item, then appends it to the menu of that name, or to
    // the bar itself when menuName is empty.
    void mAppend(std::shared_ptr<fw::MenuItem> item, const std::string& name, bool autoEnable,
                 const std::string& text, const std::string& shortcut, const std::string& menuName);
};

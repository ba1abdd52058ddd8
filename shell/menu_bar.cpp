/*
 * Builds the run's one menu bar: the constructor appends the File menu and then the Help menu,
 * mAppend sets up and places each item, and Instance hands out the shared bar.
 */
#include "shell/menu_bar.h"

#include "framework/errors.h"

Menu::Menu() {
    Untitled1();
    Untitled2();
}

std::shared_ptr<Menu> Menu::Instance() {
    // A function-local static is built once, at the first call, even under concurrent calls; each
    // call returns a shared_ptr to that same bar.
    static const std::shared_ptr<Menu> instance = std::make_shared<Menu>();
    return instance;
}

void Menu::mAppend(std::shared_ptr<fw::MenuItem> item, const std::string& name, bool autoEnable,
                   const std::string& text, const std::string& shortcut,
                   const std::string& menuName) {
    item->Name = name;
    item->AutoEnable = autoEnable;
    item->Text = text;
    item->KeyboardShortcut = shortcut;
    // An empty menuName puts the item on the bar itself. Otherwise the named menu must already
    // have been appended, so each menu is added before its items.
    if (menuName.empty()) {
        Append(std::move(item));
    } else {
        fw::Deref(Child(menuName), ("no menu " + menuName).c_str()).Append(std::move(item));
    }
}

void Menu::Untitled1() {
    mAppend(std::make_shared<fw::MenuItem>(), "UntitledMenu0", false, "File", "", "");
    mAppend(std::make_shared<fw::MenuItem>(), "FileEndThisRound", false, "End This Round", "",
            "UntitledMenu0");
    mAppend(std::make_shared<fw::QuitMenuItem>(), "FileQuit", true, "Quit Quorvane", "Cmd+Q",
            "UntitledMenu0");
}

void Menu::Untitled2() {
    mAppend(std::make_shared<fw::MenuItem>(), "HelpMenu", false, "Help", "", "");
    mAppend(std::make_shared<fw::MenuItem>(), "HelpWith", true, "Help with Quorvane", "Cmd+H",
            "HelpMenu");
    mAppend(std::make_shared<fw::AppleMenuItem>(), "AppleAbout", false, "About Quorvane", "",
            "HelpMenu");
}

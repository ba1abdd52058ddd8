// Menus and menu items. Items are found and bound by Name.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace fw {

class MenuItem {
  public:
    enum class Kind {
        Plain,            // its action is bound by name
        Quit,             // its action is the framework's own quit
        ApplicationMenu,  // shown where it is appended (there is no application menu here)
    };

    explicit MenuItem(Kind kind = Kind::Plain) : kind_(kind) {}
    virtual ~MenuItem() = default;

    std::string Name;
    std::string Text;
    std::string KeyboardShortcut;  // "Cmd+Q" becomes the platform's Ctrl+Q
    bool AutoEnable = false;       // enabled by the framework whenever menus are updated
    bool Enabled = false;

    Kind GetKind() const { return kind_; }

    // Appends an item to a menu, or a menu to the menu bar.
    void Append(std::shared_ptr<MenuItem> item) { items_.push_back(std::move(item)); }
    // The direct child of that Name, or empty.
    std::shared_ptr<MenuItem> Child(const std::string& name) const;
    // The item of that Name anywhere below this one, or empty.
    std::shared_ptr<MenuItem> FindItem(const std::string& name) const;
    const std::vector<std::shared_ptr<MenuItem>>& Items() const { return items_; }

  private:
    Kind kind_;
    std::vector<std::shared_ptr<MenuItem>> items_;
};

class QuitMenuItem : public MenuItem {
  public:
    QuitMenuItem() : MenuItem(Kind::Quit) {}
};

class AppleMenuItem : public MenuItem {
  public:
    AppleMenuItem() : MenuItem(Kind::ApplicationMenu) {}
};

class MenuBar : public MenuItem {};

}  // namespace fw

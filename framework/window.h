// Windows: settings, controls built from layout descriptions, events, and the
// implicit single instance of each window class.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "controls.h"
#include "errors.h"

namespace fw {

class MenuBar;
class Picture;

enum class Placement { Default, Centered };

struct WindowSettings {
    std::string title;
    int width = 400;
    int height = 300;
    bool resizable = false;
    Placement placement = Placement::Centered;
    std::optional<Color> backColor;
    bool closeButton = true;
    bool minimizeButton = true;
    bool maximizeButton = false;
    bool visible = true;
};

class Window : public std::enable_shared_from_this<Window> {
  public:
    Window();
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Construction, run in this order by OpenWindow before Event_Open.
    virtual void Layout() {}
    virtual void CreateControls() {}
    virtual void AddMenuHandlers() {}

    // Window events.
    virtual void Event_Open() {}
    virtual void Event_Close() {}
    virtual void Event_EnableMenuItems() {}

    void Apply(const WindowSettings& settings);
    std::string Title() const;
    void SetTitle(const std::string& title);
    int Width() const;
    int Height() const;
    void SetWidth(int width);
    void SetHeight(int height);
    void SetBackdrop(std::shared_ptr<Picture> picture);
    std::shared_ptr<Picture> Backdrop() const;
    void SetMenuBar(std::shared_ptr<MenuBar> menuBar);

    // Shows the window and brings it to the front.
    void Show();
    // Raises Event_Close and closes the window. A window closed from inside a
    // handler is destroyed only after the outermost handler has returned.
    void Close();
    bool IsClosed() const;
    bool IsVisible() const;

    // Creates a control of spec.kind (or the given control, for a subclass of a
    // framework control) from its layout description and adds it under its name.
    Control& AddControl(const ControlSpec& spec);
    Control& AddControl(std::unique_ptr<Control> control, const ControlSpec& spec);

    // The control of that name, or empty.
    Control* FindControl(const std::string& name) const;
    // The control of that name as its class; raises NilObjectException when there
    // is none of that name and class.
    template <class T>
    T& Find(const std::string& name) const {
        T* control = dynamic_cast<T*>(FindControl(name));
        if (!control) throw NilObjectException("no control " + name);
        return *control;
    }

    // Binds a menu item's name to a handler of this window, called when the item
    // is chosen while this window is in front. A handler returns true when it
    // handled the item.
    void AddMenuHandler(const std::string& itemName, std::function<bool()> handler);

    struct Impl;
    Impl& impl() const { return *impl_; }

  private:
    std::unique_ptr<Impl> impl_;
};

// Registers a new window with the framework, runs its Layout, CreateControls and
// AddMenuHandlers, raises its Open event and shows it (unless its settings make it
// invisible or it closed itself while opening).
void OpenWindow(const std::shared_ptr<Window>& window);

// The front window among the open ones, or none.
Window* FrontWindow();

// A window class with one implicit instance: Instance() returns the open window of
// the class or, when none is open, makes one, whose Open event has run when it
// returns. While its Open event runs, Instance() already returns the new window.
template <class T>
class ImplicitWindow : public Window {
  public:
    static std::shared_ptr<T> Instance() {
        if (auto open = current_.lock(); open && !open->IsClosed()) return open;
        auto made = std::make_shared<T>();
        current_ = made;
        OpenWindow(made);
        return made;
    }
    // The open window of the class, without making one.
    static std::shared_ptr<T> OpenInstance() {
        auto open = current_.lock();
        return open && !open->IsClosed() ? open : nullptr;
    }

  private:
    static inline std::weak_ptr<T> current_;
};

}  // namespace fw

// Windows: the main window behind each fw::Window, its controls, the list of open
// windows and the front window.
#include "framework/window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMainWindow>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyleHints>
#include <algorithm>
#include <chrono>
#include <optional>

#include "framework/application.h"
#include "framework/internal.h"
#include "framework/media.h"

namespace fw {
namespace internal {

// The desktop window of a fw::Window: a menu bar on top of the content area.
class MainWindow : public QMainWindow {
  public:
    explicit MainWindow(Window* owner) : owner_(owner) {
        setProperty("fwWindow", true);  // marks the program's windows for the input guard
    }
    // Called from ~Window. Events that reach the widget before its deferred deletion then see no
    // owner and do nothing.
    void Forget() { owner_ = nullptr; }

    // The opening: the first time the window shows. Within the platform's
    // double-click interval of it the window takes no mouse press, so the second
    // click of a double click never lands on the window that the first one opened.
    void MarkOpened() { openedAt_ = Clock::now(); }
    // Clears the mark, so JustOpened is false at once and a mouse press is taken straight away.
    void EndOpeningInterval() { openedAt_.reset(); }
    // Reads the double-click interval again on each call. For example, with an interval of 400 ms
    // and an opening 150 ms ago, it gives true; at 400 ms or later, or with no mark, it gives
    // false.
    bool JustOpened() const {
        if (!openedAt_) return false;
        const std::chrono::milliseconds interval(
            QGuiApplication::styleHints()->mouseDoubleClickInterval());
        return Clock::now() - *openedAt_ < interval;
    }

  protected:
    void closeEvent(QCloseEvent* e) override {
        // The desktop never closes the window by itself. Without a close button, or once the
        // window is closed or forgotten, the close box does nothing.
        e->ignore();  // the framework decides: a close box closes through Window::Close
        Window* w = owner_;
        if (!w || w->IsClosed() || !w->impl().settings.closeButton) return;
        Dispatch([w] { w->Close(); }, true);
    }
    void changeEvent(QEvent* e) override {
        QMainWindow::changeEvent(e);
        // Offscreen activation is not reliable, so tests rely on Show alone.
        if (e->type() == QEvent::ActivationChange && isActiveWindow() && owner_ &&
            !owner_->IsClosed() && !InTestMode())
            MakeFront(*owner_);
    }
    // Return and Enter click the first visible, enabled default button, in the order the controls
    // were added. Any other key, or no such button, goes to QMainWindow's usual handling.
    void keyPressEvent(QKeyEvent* e) override {
        if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && owner_) {
            for (const auto& control : owner_->impl().controls) {
                const ControlSpec& spec = control->impl().spec;
                auto* button = qobject_cast<QPushButton*>(control->impl().widget.data());
                if (button && spec.defaultButton && button->isVisible() && button->isEnabled()) {
                    button->click();
                    return;
                }
            }
        }
        QMainWindow::keyPressEvent(e);
    }

  private:
    using Clock = std::chrono::steady_clock;
    // Not owned: the Window owns this widget, and Forget clears the pointer.
    Window* owner_;
    // Empty until the first Show, and again after EndOpeningInterval.
    std::optional<Clock::time_point> openedAt_;
};

// The content area: background colour and backdrop picture behind the controls.
class ContentWidget : public QWidget {
  public:
    ContentWidget(Window* owner, QWidget* parent) : QWidget(parent), owner_(owner) {}
    void Forget() { owner_ = nullptr; }

  protected:
    // The back colour is filled first and the backdrop is drawn over it from the top-left corner.
    // The controls are child widgets, so they paint on top of both.
    void paintEvent(QPaintEvent*) override {
        if (!owner_) return;
        QPainter p(this);
        const auto& impl = owner_->impl();
        if (impl.settings.backColor) p.fillRect(rect(), ToColor(*impl.settings.backColor));
        if (impl.backdrop) p.drawImage(0, 0, ImageOf(*impl.backdrop));
    }

  private:
    Window* owner_;
};

namespace {
// Holds the last reference to each closed window, so a window closed from inside its own handler
// stays alive until ReleaseClosedWindows.
std::vector<std::shared_ptr<Window>> closedWindows;  // closed, awaiting release

// Brings a desktop window forward (the offscreen platform keeps no stacking order).
void RaiseAndActivate(QWidget* main) {
    if (QGuiApplication::platformName() == QStringLiteral("offscreen")) return;
    main->raise();
    main->activateWindow();
}

// CustomizeWindowHint limits the frame to the hints listed here, so a title-bar button appears
// only when its setting asks for it.
void ApplyFlags(QMainWindow* main, const WindowSettings& s) {
    Qt::WindowFlags flags =
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
    if (s.closeButton) flags |= Qt::WindowCloseButtonHint;
    if (s.minimizeButton) flags |= Qt::WindowMinimizeButtonHint;
    if (s.maximizeButton) flags |= Qt::WindowMaximizeButtonHint;
    main->setWindowFlags(flags);
}

// The settings' width and height size the content area, not the frame or menu bar. A fixed window
// locks both the content and, through SetFixedSize, the main window. A resizable one starts at
// that size but can be resized freely.
void ApplySize(Window::Impl& impl) {
    const WindowSettings& s = impl.settings;
    if (s.resizable) {
        impl.main->layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
        impl.content->setMinimumSize(0, 0);
        impl.content->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        impl.content->resize(s.width, s.height);
        impl.main->adjustSize();
    } else {
        impl.main->layout()->setSizeConstraint(QLayout::SetFixedSize);
        impl.content->setFixedSize(s.width, s.height);
    }
}
}  // namespace

// Ordered from least recent to front: the front window is the last entry.
std::vector<std::shared_ptr<Window>>& OpenList() {
    static std::vector<std::shared_ptr<Window>> open;
    return open;
}

// Moves the window to the end and keeps the others in order: [A, B, C] with A brought to the front
// becomes [B, C, A]. A window not in the list changes nothing and leaves the menus as they are.
void MakeFront(Window& window) {
    auto& open = OpenList();
    auto it =
        std::find_if(open.begin(), open.end(), [&](const auto& w) { return w.get() == &window; });
    if (it == open.end()) return;
    std::rotate(it, it + 1, open.end());
    UpdateMenus();
}

// False for any top-level widget that is not one of the program's main windows.
bool JustOpened(const QWidget* topLevel) {
    const auto* main = dynamic_cast<const MainWindow*>(topLevel);
    return main && main->JustOpened();
}

void EndOpeningInterval(Window& window) {
    static_cast<MainWindow*>(window.impl().main)->EndOpeningInterval();
}

// Does nothing while a handler runs. The list is moved out first, so windows that destructors
// close land in a fresh closedWindows rather than the vector being cleared.
void ReleaseClosedWindows() {
    if (HandlerDepth() > 0) return;
    auto released = std::move(closedWindows);
    closedWindows.clear();
    released.clear();  // destructors may close or release more windows
}

// Closes from the front window backwards over a copy, because each Close erases its window from
// the open list.
void CloseAllWindows() {
    auto open = OpenList();  // a copy: closing edits the list
    for (auto it = open.rbegin(); it != open.rend(); ++it)
        (*it)->Close();
}

// Repeats until no closed window is left, because destroying one may close others. Unlike
// ReleaseClosedWindows, it does not wait for handlers.
void DestroyAllWindows() {
    CloseAllWindows();
    OpenList().clear();
    while (!closedWindows.empty()) {
        auto released = std::move(closedWindows);
        closedWindows.clear();
    }
}

}  // namespace internal

// ---- Window -------------------------------------------------------------------

Window::Window() : impl_(std::make_unique<Impl>()) {
    // The main window has no parent; the destructor disposes of it.
    impl_->main = new internal::MainWindow(this);
    impl_->content = new internal::ContentWidget(this, impl_->main);
    impl_->main->setCentralWidget(impl_->content);
    Apply(impl_->settings);
}

Window::~Window() {
    // Controls go first, while their widgets still exist under the main window.
    impl_->controls.clear();  // detaches the widgets from the controls
    static_cast<internal::MainWindow*>(impl_->main)->Forget();
    static_cast<internal::ContentWidget*>(impl_->content)->Forget();
    impl_->main->hide();
    // The widgets may be in the middle of delivering the event that closed us.
    if (QCoreApplication::instance())
        impl_->main->deleteLater();
    else
        delete impl_->main;
}

// Replaces every setting at once. A visible window is shown again afterwards, because changing the
// flags hides it.
void Window::Apply(const WindowSettings& settings) {
    impl_->settings = settings;
    const bool wasVisible = impl_->main->isVisible();
    internal::ApplyFlags(impl_->main, settings);  // setWindowFlags hides the window
    impl_->main->setWindowTitle(internal::ToQ(settings.title));
    internal::ApplySize(*impl_);
    impl_->content->update();
    if (wasVisible) impl_->main->show();
}

std::string Window::Title() const {
    return impl_->settings.title;
}
void Window::SetTitle(const std::string& title) {
    impl_->settings.title = title;
    impl_->main->setWindowTitle(internal::ToQ(title));
}
int Window::Width() const {
    return impl_->settings.width;
}
int Window::Height() const {
    return impl_->settings.height;
}
// The new width is applied at once; for a resizable window it also resizes the window.
void Window::SetWidth(int width) {
    impl_->settings.width = width;
    internal::ApplySize(*impl_);
}
void Window::SetHeight(int height) {
    impl_->settings.height = height;
    internal::ApplySize(*impl_);
}

void Window::SetBackdrop(std::shared_ptr<Picture> picture) {
    impl_->backdrop = std::move(picture);
    impl_->content->update();
}
std::shared_ptr<Picture> Window::Backdrop() const {
    return impl_->backdrop;
}

// Rebuilt at once only when a menu model already exists; otherwise the next Show builds it.
void Window::SetMenuBar(std::shared_ptr<MenuBar> menuBar) {
    impl_->ownMenuBar = std::move(menuBar);
    if (impl_->builtMenuModel) internal::BuildMenuBar(*this);
}

// A closed window stays hidden. Only the first Show sizes the window, starts the opening interval
// and centres the frame on the primary screen's available area. Later Shows keep the window where
// it is but still rebuild the menu bar and bring it to the front.
void Window::Show() {
    if (impl_->closed) return;
    QMainWindow* main = impl_->main;
    internal::BuildMenuBar(*this);
    if (!impl_->placed) {
        impl_->placed = true;
        static_cast<internal::MainWindow*>(main)->MarkOpened();
        main->adjustSize();
        if (impl_->settings.placement == Placement::Centered) {
            if (QScreen* screen = QGuiApplication::primaryScreen()) {
                QRect frame = main->frameGeometry();
                frame.moveCenter(screen->availableGeometry().center());
                main->move(frame.topLeft());
            }
        }
    }
    main->show();
    internal::RaiseAndActivate(main);
    internal::MakeFront(*this);
}

void Window::Close() {
    // The closing flag stops a Close called from inside Event_Close from raising the event again.
    if (impl_->closed || impl_->closing) return;
    impl_->closing = true;
    // Event_Close runs while the window is still visible and still in the open list.
    internal::Dispatch([this] { Event_Close(); }, false);
    impl_->main->hide();
    impl_->closed = true;
    auto& open = internal::OpenList();
    auto it =
        std::find_if(open.begin(), open.end(), [&](const auto& w) { return w.get() == this; });
    if (it == open.end()) return;
    // The front window is the last entry, so only closing that one changes the front and updates
    // the menus.
    const bool wasFront = it + 1 == open.end();
    // Kept alive here rather than destroyed with its list entry.
    internal::closedWindows.push_back(*it);
    open.erase(it);
    if (wasFront && !open.empty() && open.back()->IsVisible())
        internal::RaiseAndActivate(open.back()->impl().main);
    if (wasFront) UpdateMenus();
    if (internal::HandlerDepth() == 0 && QCoreApplication::instance()) {
        // Released on the next turn of the event loop, not under the caller's feet.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [] { internal::ReleaseClosedWindows(); },
            Qt::QueuedConnection);
    }
}

bool Window::IsClosed() const {
    return impl_->closed;
}
bool Window::IsVisible() const {
    return !impl_->closed && impl_->main->isVisible();
}

// A kind not handled by the switch leaves the pointer empty, and the other overload then raises
// NilObjectException.
Control& Window::AddControl(const ControlSpec& spec) {
    std::unique_ptr<Control> control;
    switch (spec.kind) {
        case ControlKind::Label:
            control = std::make_unique<Label>();
            break;
        case ControlKind::PushButton:
            control = std::make_unique<PushButton>();
            break;
        case ControlKind::RadioButton:
            control = std::make_unique<RadioButton>();
            break;
        case ControlKind::GroupBox:
            control = std::make_unique<GroupBox>();
            break;
        case ControlKind::Rectangle:
            control = std::make_unique<Rectangle>();
            break;
        case ControlKind::Canvas:
            control = std::make_unique<Canvas>();
            break;
        case ControlKind::Placard:
            control = std::make_unique<Placard>();
            break;
        case ControlKind::TextField:
            control = std::make_unique<TextField>();
            break;
        case ControlKind::TextArea:
            control = std::make_unique<TextArea>();
            break;
    }
    return AddControl(std::move(control), spec);
}

Control& Window::AddControl(std::unique_ptr<Control> control, const ControlSpec& spec) {
    if (!control) throw NilObjectException("no control to add");
    Control::Impl& c = control->impl();
    c.spec = spec;
    c.spec.kind = c.kind;  // the control's own class decides its kind
    c.window = this;
    internal::CreateWidget(*control, impl_->content);
    if (c.kind == ControlKind::RadioButton) {
        // Radio buttons are grouped by their spec's parent name, so only buttons with the same
        // parent exclude one another.
        QButtonGroup*& group = impl_->radioGroups[spec.parent];
        if (!group) group = new QButtonGroup(impl_->content);
        group->addButton(qobject_cast<QAbstractButton*>(c.widget.data()));
    }
    Control& added = *control;
    // With a duplicate name, the later control wins the lookup; both stay in the window's
    // controls.
    impl_->byName[spec.name] = &added;
    impl_->controls.push_back(std::move(control));
    return added;
}

Control* Window::FindControl(const std::string& name) const {
    auto it = impl_->byName.find(name);
    return it == impl_->byName.end() ? nullptr : it->second;
}

void Window::AddMenuHandler(const std::string& itemName, std::function<bool()> handler) {
    // A second handler for the same item name replaces the first.
    impl_->menuHandlers[itemName] = std::move(handler);
}

// ---- Opening ------------------------------------------------------------------

void OpenWindow(const std::shared_ptr<Window>& window) {
    if (!window) throw NilObjectException("no window to open");
    Window::Impl& impl = window->impl();
    // Opening the same window again does nothing, even if the first attempt failed.
    if (impl.opened) return;
    impl.opened = true;
    // A window whose construction fails is closed before it joins the open windows:
    // the error goes on to the caller's handler, and naming the class again makes a
    // new window.
    try {
        window->Layout();
        window->CreateControls();
        window->AddMenuHandlers();
    } catch (...) {
        impl.closed = true;
        throw;
    }
    auto& open = internal::OpenList();
    // FrontWindow therefore still returns the previous front window during Event_Open, unless no
    // other window is open.
    open.insert(open.begin(), window);  // least recent until it shows
    internal::Dispatch([&window] { window->Event_Open(); }, false);
    // A window that closed itself in Event_Open stays in closedWindows and is never shown.
    if (impl.settings.visible && !impl.closed) window->Show();
}

// The front window is the last one in the open list.
Window* FrontWindow() {
    const auto& open = internal::OpenList();
    return open.empty() ? nullptr : open.back().get();
}

}  // namespace fw

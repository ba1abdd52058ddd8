// Seams for tests: the offscreen application, records, and simulated user input
// delivered as real events.
#include "framework/testing.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMainWindow>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>
#include <QStyleHints>
#include <QThread>
#include <algorithm>
#include <cstdlib>

#include "framework/application.h"
#include "framework/internal.h"
#include "framework/menu.h"
#include "framework/window.h"

namespace fw::testing {
namespace {

// A control with no widget, which the message calls not being in a window, throws
// NilObjectException instead of being skipped.
QWidget* WidgetOf(Control& control) {
    QWidget* w = control.impl().widget;
    if (!w) throw NilObjectException("control " + control.Name() + " is not in a window");
    return w;
}

// The press reports the left button held and the release reports none, as a real mouse does. The
// button that changed is always the left one.
void SendMouse(QWidget* w, QEvent::Type type, QPointF local) {
    const Qt::MouseButtons buttons =
        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent event(type, local, w->mapToGlobal(local), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// Where a user clicks a control: on the indicator of a radio button, which only
// takes clicks on its indicator and caption, else in the middle.
QPointF ClickPoint(Control& control, QWidget* w) {
    // For example, a radio button 100 wide is clicked at x 8, while one 10 wide is clicked at x 5.
    const double x = control.impl().kind == ControlKind::RadioButton
                         ? std::min(8.0, w->width() / 2.0)
                         : w->width() / 2.0;
    return QPointF(x, w->height() / 2.0);
}

// A user can only reach a control that is shown.
bool Reachable(QWidget* w) {
    // This is true when the control and its parents up to the window are not hidden, whether or
    // not the window itself is shown.
    return w->isVisibleTo(w->window());
}

}  // namespace

// The offscreen platform is used unless the environment names another. argc and argv are static
// because QApplication keeps references to them. Quitting on the last window is turned off, so
// closing a test's windows does not end the application.
void InitApplication() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char name[] = "quorvane_test";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv);  // lives for the whole test run
        QApplication::setApplicationName(QStringLiteral("Quorvane"));
    }
    QApplication::setQuitOnLastWindowClosed(false);
    internal::InstallInputGuard();
    internal::SetTestMode(true);
}

void StartApplication(const std::function<void()>& startup) {
    internal::Start(startup);
}

// Windows go first, then the application object, the quit state and the records. Posted deferred
// deletions are then delivered, so destroyed widgets are gone before the next test. RndConsumed is
// not reset here.
void Reset() {
    internal::DestroyAllWindows();
    internal::ForgetAppObject();
    internal::ResetQuit();
    internal::Tests() = internal::TestState{};
    EnableAutoWaitCursor();
    ClearRndScript();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void SetResourceFolder(std::optional<std::string> path) {
    // resourceFolderSet marks the folder as set by the test even when path is empty.
    internal::Tests().resourceFolderSet = true;
    internal::Tests().resourceFolder = std::move(path);
}

void SetGestaltAnswer(std::optional<std::int32_t> answer) {
    internal::Tests().gestaltAnswer = answer;
}

const std::vector<std::string>& MessageBoxes() {
    return internal::Tests().messageBoxes;
}
const std::vector<std::string>& OpenedURLs() {
    return internal::Tests().openedURLs;
}
std::optional<int> QuitCode() {
    return internal::Tests().quitCode;
}
std::string LastUnhandledException() {
    return internal::Tests().lastUnhandledException;
}
int UnhandledExceptionCount() {
    return internal::Tests().unhandledExceptionCount;
}
bool AutoWaitCursorEnabled() {
    return internal::AutoWaitCursorOn();
}

void UseAudioOutput(bool on) {
    internal::Tests().audioOutput = on;
}

bool AudioOutputAvailable() {
    return internal::AudioDeviceExists();
}

bool PlayedOnAudioOutput(const Sound& sound) {
    return internal::PlayedOnDevice(sound);
}

// Unlike Click, this does not end the window's opening interval, so a press on a window that has
// just opened can be dropped by the input guard. An unreachable control gets no click at all.
void ClickAtOnce(Control& control) {
    QWidget* w = WidgetOf(control);
    if (!Reachable(w)) return;
    const QPointF point = ClickPoint(control, w);
    SendMouse(w, QEvent::MouseButtonPress, point);
    SendMouse(w, QEvent::MouseButtonRelease, point);
}

void Click(Control& control) {
    // The interval ends first, so the press is not dropped as one on a freshly opened window.
    if (control.impl().window) internal::EndOpeningInterval(*control.impl().window);
    ClickAtOnce(control);
}

void PressAndReleaseOutside(Control& control) {
    QWidget* w = WidgetOf(control);
    if (!Reachable(w)) return;
    if (control.impl().window) internal::EndOpeningInterval(*control.impl().window);
    SendMouse(w, QEvent::MouseButtonPress, ClickPoint(control, w));
    // The widget that took the press receives the release, as with a real mouse.
    SendMouse(w, QEvent::MouseButtonRelease, QPointF(w->width() + 20.0, w->height() + 20.0));
}

int DoubleClickIntervalMs() {
    return QGuiApplication::styleHints()->mouseDoubleClickInterval();
}

void MouseEnter(Control& control) {
    QWidget* w = WidgetOf(control);
    if (!Reachable(w)) return;
    const QPointF local(1, 1);
    QEnterEvent event(local, local, w->mapToGlobal(local));
    QApplication::sendEvent(w, &event);
}

void MouseExit(Control& control) {
    QWidget* w = WidgetOf(control);
    if (!Reachable(w)) return;
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(w, &event);
}

// Each UTF-16 unit is sent as a press and release with key code 0 and the unit as the event's
// text. A character outside the basic plane therefore arrives as two halves.
void TypeText(Control& field, const std::string& text) {
    QWidget* w = WidgetOf(field);
    if (!Reachable(w) || !w->isEnabled()) return;
    w->setFocus(Qt::OtherFocusReason);
    for (const QChar ch : internal::ToQ(text)) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &release);
    }
}

// This replaces whatever was on the clipboard before pressing Ctrl+V.
void PasteText(Control& field, const std::string& text) {
    QWidget* w = WidgetOf(field);
    if (!Reachable(w) || !w->isEnabled()) return;
    PutOnClipboard(text);
    PressKeys(field, "Ctrl+V");
}

bool PutOnClipboard(const std::string& text, bool selection) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    // This returns false without touching anything when the platform has no selection clipboard.
    if (selection && !clipboard->supportsSelection()) return false;
    clipboard->setText(internal::ToQ(text),
                       selection ? QClipboard::Selection : QClipboard::Clipboard);
    return true;
}

// The drop goes 1 unit in from the left at mid height, as enter, move, then drop. It stops after
// the enter when the widget does not accept it, as a real drag would.
void DropText(Control& field, const std::string& text) {
    QWidget* w = WidgetOf(field);
    if (!Reachable(w) || !w->isEnabled()) return;
    QMimeData data;
    data.setText(internal::ToQ(text));
    const QPoint at(1, w->height() / 2);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &enter);
    if (!enter.isAccepted()) return;
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &drop);
}

// QKeySequence::fromString parses text such as "Ctrl+V", or several combinations separated by
// commas, and each gets a press and a release. Text that does not parse gives an empty sequence
// and sends nothing.
void PressKeys(Control& control, const std::string& keys) {
    QWidget* w = WidgetOf(control);
    if (!Reachable(w) || !w->isEnabled()) return;
    w->setFocus(Qt::OtherFocusReason);
    const QKeySequence sequence = QKeySequence::fromString(internal::ToQ(keys));
    for (int i = 0; i < sequence.count(); ++i) {
        const QKeyCombination key = sequence[static_cast<uint>(i)];
        QKeyEvent press(QEvent::KeyPress, key.key(), key.keyboardModifiers());
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, key.key(), key.keyboardModifiers());
        QApplication::sendEvent(w, &release);
    }
}

// The key goes to the window's focus widget, or to its content when nothing has focus. The text
// "\r" is what a real Return key carries.
void PressReturn(Window& window) {
    QWidget* target = window.impl().main->focusWidget();
    if (!target) target = window.impl().content;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(target, &release);
}

void ClickCloseBox(Window& window) {
    // What the desktop sends when the close box is clicked.
    QCloseEvent event;
    QApplication::sendEvent(window.impl().main, &event);
}

// At least one pass runs even when ms is 0 or less. Deferred deletions are delivered explicitly,
// since processEvents leaves them pending. The 1 ms sleep keeps the loop from spinning.
void ProcessEvents(int ms) {
    QElapsedTimer timer;
    timer.start();
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (timer.elapsed() < ms) QThread::msleep(1);
    } while (timer.elapsed() < ms);
}

bool WaitUntil(const std::function<bool()>& pred, int timeoutMs) {
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        if (pred()) return true;
        // The predicate is checked once more at the timeout, so a condition met during the last
        // round of events still counts.
        if (timer.elapsed() >= timeoutMs) return pred();
        ProcessEvents(5);
    }
}

std::vector<Window*> OpenWindows() {
    std::vector<Window*> windows;
    const auto& open = internal::OpenList();
    // The open list is copied in reverse, so its last entry comes first.
    for (auto it = open.rbegin(); it != open.rend(); ++it)
        windows.push_back(it->get());
    return windows;
}

bool MenuItemEnabled(const std::string& name) {
    // The menus are brought up to date first, as the input guard does before a real shortcut, so
    // the enabled state reflects the present.
    UpdateMenus();
    auto item = internal::FindMenuItem(name);
    return item && item->Enabled;
}

std::string MenuItemShortcut(const std::string& name) {
    auto item = internal::FindMenuItem(name);
    if (!item) return {};
    return internal::FromQ(
        internal::MapShortcut(item->KeyboardShortcut).toString(QKeySequence::NativeText));
}

// Only the content area is grabbed. Alpha is masked off, leaving 0xRRGGBB, and pixels are stored
// row by row, width times height of them.
Snapshot GrabWindow(Window& window) {
    const QImage image =
        window.impl().content->grab().toImage().convertToFormat(QImage::Format_RGB32);
    Snapshot shot;
    shot.width = image.width();
    shot.height = image.height();
    shot.pixels.reserve(static_cast<std::size_t>(shot.width) *
                        static_cast<std::size_t>(shot.height));
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x)
            shot.pixels.push_back(image.pixel(x, y) & 0xFFFFFFu);
    return shot;
}

std::vector<DrawnLine> DrawnTextLines(Control& control) {
    const Snapshot shot = GrabWindow(control.ParentWindow());
    const auto dark = [](std::uint32_t c) {
        // A pixel is dark when its red, green and blue sum below 384. For example, 0x7F7F7F sums
        // to 381 and is dark, while 0x808080 sums to 384 and is not.
        return ((c >> 16) & 0xFF) + ((c >> 8) & 0xFF) + (c & 0xFF) < 3 * 128;
    };
    std::vector<DrawnLine> lines;
    bool inLine = false;
    const int bottom = std::min(control.Top() + control.Height(), shot.height);
    const int right = std::min(control.Left() + control.Width(), shot.width);
    // Rows inside the control, clipped to the snapshot, are scanned from the top. Consecutive rows
    // holding dark pixels make one line, and a row with none ends it. Each line widens to the
    // leftmost and rightmost dark pixel of its rows.
    for (int y = std::max(control.Top(), 0); y < bottom; ++y) {
        int first = -1, last = -1;
        for (int x = std::max(control.Left(), 0); x < right; ++x) {
            if (!dark(shot.At(x, y))) continue;
            if (first < 0) first = x;
            last = x;
        }
        if (first < 0) {
            inLine = false;
        } else if (!inLine) {
            lines.push_back({y, y, first, last});
            inLine = true;
        } else {
            DrawnLine& line = lines.back();
            line.bottom = y;
            line.left = std::min(line.left, first);
            line.right = std::max(line.right, last);
        }
    }
    return lines;
}

std::string RenderedFontFamily(Control& control) {
    return internal::FromQ(QFontInfo(WidgetOf(control)->font()).family());
}

int RenderedPixelSize(Control& control) {
    return QFontInfo(WidgetOf(control)->font()).pixelSize();
}

int RenderedContentWidth(Control& control) {
    QWidget* w = WidgetOf(control);
    // Buttons report their size hint, which includes the style's margins. Other controls report
    // the widest line of their displayed text in their font, and 0 for empty text.
    if (qobject_cast<QAbstractButton*>(w)) return w->sizeHint().width();
    const QFontMetrics metrics(w->font());
    int widest = 0;
    for (const QString& line : internal::DisplayText(control.impl().spec.text).split(QChar('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

}  // namespace fw::testing

// Handler dispatch, yielding, messages, addresses, cursors and the version query.
#include "framework/runtime.h"

#include <QApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QUrl>
#include <exception>
#include <iostream>

#include "framework/application.h"
#include "framework/internal.h"

namespace fw {
namespace internal {

namespace {
// State shared by the dispatcher and the input guard. handlerDepth counts Dispatch calls still
// running, nested ones included.
bool testMode = false;
int handlerDepth = 0;
bool autoWaitCursor = true;

// Only presses, releases, double clicks and key presses count as user input. Key releases, moves
// and wheel events pass through.
bool IsUserInput(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
            return true;
        default:
            return false;
    }
}

// Drops user input aimed at a window of the program while a handler runs, and a
// mouse press aimed at a window that has just opened; brings the menus up to date
// before a key combination can reach a menu shortcut.
class InputGuard : public QObject {
  public:
    using QObject::QObject;

  protected:
    // Returning true drops the event. Ctrl, Alt or Meta combinations refresh the menus only when
    // no handler runs, before the shortcut can fire. A press on a window that has just opened is
    // dropped at any depth.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ShortcutOverride && handlerDepth == 0 &&
            (static_cast<QKeyEvent*>(event)->modifiers() &
             (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
            UpdateMenus();
        if (!IsUserInput(event->type())) return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget) return false;
        if ((event->type() == QEvent::MouseButtonPress ||
             event->type() == QEvent::MouseButtonDblClick) &&
            JustOpened(widget->window()))
            return true;
        if (handlerDepth == 0) return false;
        // While a handler runs, input is dropped only for windows marked with the fwWindow
        // property. A window without it, such as the message box from MsgBox, still takes clicks.
        return widget->window()->property("fwWindow").toBool();
    }
};
}  // namespace

bool InTestMode() {
    return testMode;
}
void SetTestMode(bool on) {
    testMode = on;
}

TestState& Tests() {
    static TestState state;
    return state;
}

bool AutoWaitCursorOn() {
    return autoWaitCursor;
}

int HandlerDepth() {
    return handlerDepth;
}

// In test mode the exception is only recorded, so no dialog waits for a user who is not there.
void ReportUnhandled(const std::string& what) {
    std::cerr << "Quorvane: unhandled exception: " << what << std::endl;
    if (testMode) {
        Tests().lastUnhandledException = what;
        ++Tests().unhandledExceptionCount;
        return;
    }
    MsgBox("An error occurred that the program did not handle:\n" + what);
}

// User input that arrives during a handler is refused and reported as false. Other calls, such as
// timers, nest. Every exception is caught, so handlerDepth always drops again. Closed windows are
// released only once the outermost handler has returned.
bool Dispatch(const std::function<void()>& handler, bool userInput) {
    if (userInput && handlerDepth > 0) return false;
    ++handlerDepth;
    try {
        handler();
    } catch (const std::exception& e) {
        ReportUnhandled(e.what());
    } catch (...) {
        ReportUnhandled("unknown exception");
    }
    --handlerDepth;
    if (handlerDepth == 0) ReleaseClosedWindows();
    return true;
}

// The QPointer empties if the application object that owns the guard is destroyed. A later
// application then gets a new guard, and nothing is installed before one exists.
void InstallInputGuard() {
    static QPointer<InputGuard> guard;
    if (guard || !QCoreApplication::instance()) return;
    guard = new InputGuard(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(guard);
}

}  // namespace internal

void RuntimeBackgroundTask() {
    if (QCoreApplication::instance())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void MsgBox(const std::string& message) {
    if (internal::InTestMode()) {
        internal::Tests().messageBoxes.push_back(message);
        return;
    }
    // With only a non-GUI application, or none, the message goes to standard error instead of a
    // dialog.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        std::cerr << message << std::endl;
        return;
    }
    QMessageBox::information(QApplication::activeWindow(), QApplication::applicationName(),
                             internal::DisplayText(message));
}

void ShowURL(const std::string& address) {
    if (internal::InTestMode()) {
        internal::Tests().openedURLs.push_back(address);
        return;
    }
    QDesktopServices::openUrl(QUrl(internal::ToQ(address), QUrl::TolerantMode));
}

void DisableAutoWaitCursor() {
    internal::autoWaitCursor = false;
}
void EnableAutoWaitCursor() {
    internal::autoWaitCursor = true;
}

namespace System {
// The selector is ignored. The only answer comes from the value a test set with SetGestaltAnswer.
bool Gestalt(const std::string& /*selector*/, std::int32_t& result) {
    const auto& answer = internal::Tests().gestaltAnswer;
    if (!answer) return false;
    result = *answer;
    return true;
}
}  // namespace System

}  // namespace fw

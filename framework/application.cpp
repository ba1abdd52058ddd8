// The application object, start-up, the event loop and quitting.
#include "framework/application.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "framework/internal.h"
#include "framework/menu.h"
#include "framework/runtime.h"

#if defined(__SANITIZE_ADDRESS__)
// Defined only in AddressSanitizer builds, detected by GCC's macro or Clang's __has_feature.
#define QUORVANE_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUORVANE_LEAK_CHECK 1
#endif
#endif
#ifdef QUORVANE_LEAK_CHECK
#include <sanitizer/lsan_interface.h>
#endif

namespace fw {
namespace {

std::shared_ptr<Application> theApp;
// Set by the first Quit, so later calls do nothing; Run reads it with quitCode to skip the event
// loop when startup has already quit.
bool quitAsked = false;
int quitCode = 0;

}  // namespace

Application::~Application() = default;

void Application::SetMenuBar(std::shared_ptr<fw::MenuBar> menuBar) {
    menuBar_ = std::move(menuBar);
    // Only the registered application's bar is pushed into open windows, and only into those that
    // have already built a menu model; any other Application only stores it.
    if (this != AppObject()) return;
    for (const auto& window : internal::OpenList())
        if (window->impl().builtMenuModel) internal::BuildMenuBar(*window);
}

std::shared_ptr<fw::MenuBar> Application::MenuBar() const {
    return menuBar_;
}

void Application::AddMenuHandler(const std::string& itemName, std::function<bool()> handler) {
    // Handlers live in one map keyed by item name, so a second handler for the same name replaces
    // the first, and ForgetAppObject drops them all.
    internal::AppMenuHandlers()[itemName] = std::move(handler);
}

void RegisterAppObject(std::shared_ptr<Application> app) {
    theApp = std::move(app);
    // Windows opened before registration get their menus rebuilt: those with a built model and
    // those without a menu bar of their own.
    for (const auto& window : internal::OpenList())
        if (window->impl().builtMenuModel || !window->impl().ownMenuBar)
            internal::BuildMenuBar(*window);
}

Application* AppObject() {
    return theApp.get();
}

namespace internal {

std::map<std::string, std::function<bool()>>& AppMenuHandlers() {
    static std::map<std::string, std::function<bool()>> handlers;
    return handlers;
}

void ForgetAppObject() {
    theApp.reset();
    AppMenuHandlers().clear();
}

void ResetQuit() {
    quitAsked = false;
    quitCode = 0;
}

// Start-up as Run does it, without the event loop.
void Start(const std::function<void()>& startup) {
    Dispatch(startup, false);
    // Open runs after startup, so it reaches the object that startup registered; with none
    // registered there is no Open event.
    if (Application* app = AppObject()) Dispatch([app] { app->Event_Open(); }, false);
}

}  // namespace internal

void Quit(int exitCode) {
    if (quitAsked) return;
    quitAsked = true;
    quitCode = exitCode;
    if (Application* app = AppObject()) internal::Dispatch([app] { app->Event_Close(); }, false);
    internal::CloseAllWindows();
    if (internal::InTestMode()) {
        internal::Tests().quitCode = exitCode;
        return;
    }
    // QCoreApplication::exit does nothing when no event loop runs, which is why Run checks
    // quitAsked rather than relying on this call.
    if (QCoreApplication::instance()) QCoreApplication::exit(exitCode);
}

int Run(int argc, char** argv, const std::function<void()>& startup) {
    int code = 0;
    {
        QApplication qtApp(argc, argv);
        QApplication::setApplicationName(QStringLiteral("Quorvane"));
        QApplication::setQuitOnLastWindowClosed(false);
        internal::InstallInputGuard();
        internal::Start(startup);
        // For example, a startup that calls Quit(3) makes Run return 3 without entering exec.
        code = quitAsked ? quitCode : QApplication::exec();
        // Everything that holds widgets or players goes before the application.
        internal::DestroyAllWindows();
        internal::ReleaseSoundPlayers();
        internal::ForgetAppObject();
    }
    return code;
}

void ExitProcess(int status) {
    std::cout.flush();
    std::cerr.flush();
    std::clog.flush();
    std::fflush(nullptr);
#ifdef QUORVANE_LEAK_CHECK
    // Ends the process with LeakSanitizer's exit code if anything leaked.
    __lsan_do_leak_check();
#endif
    // _Exit skips atexit handlers and static destructors and does not flush C streams itself,
    // hence the flushes above.
    std::_Exit(status);
}

}  // namespace fw

// Shared internals of the framework's own source files. Not for code outside
// framework/.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QKeySequence>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/controls.h"
#include "framework/window.h"

class QAction;
class QButtonGroup;
class QMainWindow;

namespace fw {
class Picture;
class Sound;
class MenuBar;
class MenuItem;
}  // namespace fw

namespace fw::internal {

// True once fw::testing::InitApplication has run: dialogs, message boxes,
// addresses and quitting are then recorded instead of carried out.
bool InTestMode();
void SetTestMode(bool on);

// The decoded image of a picture.
const QImage& ImageOf(const Picture& picture);

// The installed font family that stands for a font name of the program
// ("Geneva", "Charcoal").
QString MapFontFamily(const std::string& name);
// The font of a control's text: the mapped family at a pixel size (0: default).
QFont MakeFont(const std::string& name, int pixelSize, bool bold = false, bool underline = false);
inline constexpr int kDefaultPixelSize = 13;
// The font of a control on screen: MakeFont, narrowed for the program's fonts so
// that the fixed layouts fit.
QFont ScreenFont(const std::string& name, int pixelSize, bool bold = false, bool underline = false);

// "Cmd+Q" and the like as the platform's key sequence ("Ctrl+Q").
QKeySequence MapShortcut(const std::string& shortcut);

inline QString ToQ(const std::string& s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}
inline std::string FromQ(const QString& s) {
    return s.toStdString();
}
// A program text as displayed: carriage returns (alone or before "\n") break lines.
QString DisplayText(const std::string& s);
// A caption of a button, box or menu item with every "&" shown as itself rather
// than marking a keyboard mnemonic.
inline QString CaptionText(const std::string& s) {
    return ToQ(s).replace(QChar('&'), QStringLiteral("&&"));
}
// A colour 0xRRGGBB of the program.
inline QColor ToColor(Color c) {
    return QColor::fromRgb(static_cast<QRgb>(c & 0xFFFFFFu));
}

// ---- Handler dispatch -------------------------------------------------------

// Runs an event handler of the program. Every exception is caught and reported
// (standard error and a message box; recorded in test mode), and the program goes
// on. A user-input handler that would start while another handler runs (during a
// yield) is not run; the result is then false. Windows closed meanwhile are
// released when the outermost handler returns.
bool Dispatch(const std::function<void()>& handler, bool userInput);
int HandlerDepth();
void ReportUnhandled(const std::string& what);

// Swallows mouse presses and key presses aimed at the program's windows while a
// handler runs, so that a click during a yield changes nothing. Installed once.
void InstallInputGuard();

// ---- Windows ----------------------------------------------------------------

class MainWindow;     // the QMainWindow of a fw::Window
class ContentWidget;  // its fixed-size central widget

// The open windows, least recent first (the front window is the last).
std::vector<std::shared_ptr<Window>>& OpenList();
// Makes an open window the front window and brings the menus up to date.
void MakeFront(Window& window);
// Releases the framework's references to closed windows (when no handler runs).
void ReleaseClosedWindows();
// Closes every open window, the front one first.
void CloseAllWindows();
// Closes and releases every window at once (end of a run, test reset).
void DestroyAllWindows();
// Whether a desktop window is a window of the program opened less than the
// platform's double-click interval ago: it takes no mouse press yet.
bool JustOpened(const QWidget* topLevel);
// Ends that interval for the window at once (tests).
void EndOpeningInterval(Window& window);
// Builds (or rebuilds) the window's menu bar from its menu model.
void BuildMenuBar(Window& window);
// Copies the enabled state, text and shortcut of the menu model to every window.
void SyncMenuActions();
// The menu model a window shows: its own, or the application's.
std::shared_ptr<MenuBar> MenuModelOf(const Window& window);

// ---- Controls ---------------------------------------------------------------

// Creates the widget of a control, as a child of the window's content widget.
void CreateWidget(Control& control, QWidget* parent);
// Applies the control's stored settings (font, colours, flags, place) to its widget.
void ApplySettings(Control& control);
// Applies the control's stored text or caption to its widget.
void ApplyText(Control& control);

// ---- Media --------------------------------------------------------------------

// Stops and frees every audio player while the desktop application still exists.
void ReleaseSoundPlayers();
// The name of the sound server's default output, as the server has it now, or ""
// without an answer within a moment. The audio output's own list of devices does
// not follow a change of the default.
std::string DefaultSoundOutputName();
// Whether the desktop's audio output has a device.
bool AudioDeviceExists();
// Whether the audio output's stream has begun to take the sound's latest play:
// its first samples are on their way to the device, not necessarily heard yet.
bool PlayedOnDevice(const Sound& sound);

// ---- What tests record and set ----------------------------------------------

struct TestState {
    std::vector<std::string> messageBoxes;
    std::vector<std::string> openedURLs;
    std::optional<int> quitCode;
    std::string lastUnhandledException;
    int unhandledExceptionCount = 0;
    bool resourceFolderSet = false;
    std::optional<std::string> resourceFolder;
    std::optional<std::int32_t> gestaltAnswer;
    bool audioOutput = false;  // sounds play on the audio output too
};
TestState& Tests();

bool AutoWaitCursorOn();
// Start-up without the event loop: startup, then the application's Open event.
void Start(const std::function<void()>& startup);
// Forgets that Quit was asked (test reset).
void ResetQuit();
// Forgets the application object.
void ForgetAppObject();
// The menu handlers bound on the application object, by item name.
std::map<std::string, std::function<bool()>>& AppMenuHandlers();
// The menu item of that Name in the front window's menu model (or the
// application's), or empty.
std::shared_ptr<MenuItem> FindMenuItem(const std::string& name);

}  // namespace fw::internal

namespace fw {

struct Control::Impl {
    ControlKind kind;
    ControlSpec spec;          // the layout description, kept up to date by setters
    Window* window = nullptr;  // set when added to a window
    QPointer<QWidget> widget;  // made when added to a window
    MouseCursor cursor = MouseCursor::StandardPointer;
    std::shared_ptr<Picture> backdrop;  // canvas
    bool labelClaimed = false;          // label: MouseDown claimed the click
};

struct Window::Impl {
    WindowSettings settings;
    QMainWindow* main = nullptr;  // a MainWindow, owned; freed with the window
    QWidget* content = nullptr;   // a ContentWidget, child of main
    std::shared_ptr<Picture> backdrop;
    std::shared_ptr<MenuBar> ownMenuBar;
    std::vector<std::unique_ptr<Control>> controls;  // creation order
    std::map<std::string, Control*> byName;
    std::map<std::string, QButtonGroup*> radioGroups;  // by parent name
    std::map<std::string, std::function<bool()>> menuHandlers;
    std::shared_ptr<MenuBar> builtMenuModel;
    std::vector<std::pair<QAction*, std::shared_ptr<MenuItem>>> actions;
    bool opened = false;
    bool closing = false;
    bool closed = false;
    bool placed = false;
};

}  // namespace fw

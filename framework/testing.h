// Seams for the program's tests: a desktop application without a display,
// scripted random values, answered dialogs, and simulated user input that goes
// through the same paths as a real click.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "controls.h"
#include "runtime.h"

namespace fw {
class Sound;
class Window;
}  // namespace fw

namespace fw::testing {

// Makes the desktop application for tests (Qt's offscreen platform unless
// QT_QPA_PLATFORM says otherwise) and switches the framework into test mode:
// message boxes, addresses and quitting are recorded instead of carried out, and
// print dialogs are answered by AnswerPrintDialogs. Safe to call more than once.
void InitApplication();

// Runs start-up as Run does (startup, then the application's Open event), without
// entering the event loop.
void StartApplication(const std::function<void()>& startup);

// Closes every window, forgets the application object and what was recorded, and
// destroys closed windows, so that the next test starts afresh.
void Reset();

// Random values.
void SeedRnd(std::uint64_t seed);
void ScriptRnd(std::vector<double> values);  // Rnd returns these, in order, then raises
void ClearRndScript();                       // back to the seeded generator
std::size_t RndConsumed();                   // values taken since the last Script or Seed

// The resource folder; std::nullopt means there is none. Without a call, the
// folder beside the executable is used.
void SetResourceFolder(std::optional<std::string> path);

// The version query's answer; std::nullopt (the default) means no answer.
void SetGestaltAnswer(std::optional<std::int32_t> answer);

// What was recorded in test mode.
const std::vector<std::string>& MessageBoxes();
const std::vector<std::string>& OpenedURLs();
std::optional<int> QuitCode();
std::string LastUnhandledException();
int UnhandledExceptionCount();
bool AutoWaitCursorEnabled();

// Print dialogs: whether each is confirmed, the PDF file that stands in for the
// printer, the page range, paper and orientation chosen in the printer dialog
// (Paper::Unchosen leaves the printer's own paper), and the page margins, one
// width in millimetres for all four sides (std::nullopt leaves the printer's own).
enum class Paper { Unchosen, Letter, A4, A5, A6, A7, A8, A10 };
struct PrintAnswers {
    bool acceptPageSetup = true;
    bool acceptPrinter = true;
    std::string pdfPath;
    int firstPage = 1;
    int lastPage = 9999;
    Paper paper = Paper::Unchosen;
    bool landscape = false;
    std::optional<double> marginMm;
};
void AnswerPrintDialogs(const PrintAnswers& answers);
// The dialogs shown so far: "page setup" and "printer", in order.
const std::vector<std::string>& PrintDialogsShown();

// Sounds. In test mode a sound only keeps time, as without an audio device,
// unless UseAudioOutput(true) lets it play through the desktop's audio output
// (until the next Reset).
void UseAudioOutput(bool on);
// Whether the desktop's audio output has a device to play on (a sound server).
bool AudioOutputAvailable();
// Whether the audio output's stream has begun to take the sound's latest play:
// its first samples are on their way to the device, not necessarily heard yet.
bool PlayedOnAudioOutput(const Sound& sound);

// Simulated user input, delivered as real mouse and key events. A window takes
// no mouse press within the double-click interval of its opening; Click and
// PressAndReleaseOutside come as a deliberate click does, once that interval of
// the control's window is over (they skip what is left of it), and ClickAtOnce
// comes at once, as the second click of a double click does.
void Click(Control& control);                   // press and release inside
void ClickAtOnce(Control& control);             // press and release inside, now
void PressAndReleaseOutside(Control& control);  // press inside, release outside
// The platform's double-click interval.
int DoubleClickIntervalMs();
void MouseEnter(Control& control);
void MouseExit(Control& control);
void TypeText(Control& field, const std::string& text);
// Puts the text on the clipboard and pastes it into the field with Ctrl+V.
void PasteText(Control& field, const std::string& text);
// Puts the text on the clipboard, or on the selection (what was last selected)
// where the platform has one, as X11 does; false where it has none.
bool PutOnClipboard(const std::string& text, bool selection = false);
// Drags the text in from another program and drops it at the start of the field.
void DropText(Control& field, const std::string& text);
// Presses keys in the control, up to four, written as in a menu item's shortcut
// and separated by commas: "Left, Left", "Ctrl+Z".
void PressKeys(Control& control, const std::string& keys);
void PressReturn(Window& window);
// Clicks the window's close box; a window without one stays open.
void ClickCloseBox(Window& window);

// Lets the event loop run for ms milliseconds (at least once).
void ProcessEvents(int ms = 0);
// Runs the event loop until pred is true or timeoutMs has passed; pred's result.
bool WaitUntil(const std::function<bool()>& pred, int timeoutMs = 5000);

// The open windows, front first.
std::vector<Window*> OpenWindows();
// Whether the menu item of that Name is enabled after the menus are brought up to
// date.
bool MenuItemEnabled(const std::string& name);
// The keyboard shortcut of the menu item as the platform shows it ("Ctrl+Q").
std::string MenuItemShortcut(const std::string& name);

// The window's content as drawn, without the menu bar, in the coordinates of its
// controls: one 0xRRGGBB colour a pixel, row by row.
struct Snapshot {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    std::uint32_t At(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
};
Snapshot GrabWindow(Window& window);
// The lines of dark text drawn in a control's area, top first: runs of pixel rows
// that hold dark pixels, each with the columns those pixels span.
struct DrawnLine {
    int top = 0, bottom = 0;  // first and last row
    int left = 0, right = 0;  // first and last column
};
std::vector<DrawnLine> DrawnTextLines(Control& control);

// The font family and pixel size that a control's text is drawn with.
std::string RenderedFontFamily(Control& control);
int RenderedPixelSize(Control& control);
// The width that a control's content takes as drawn: the widest line of a
// label's or field's text, or a button with its caption (and indicator).
int RenderedContentWidth(Control& control);

}  // namespace fw::testing

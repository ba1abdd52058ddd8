/*
 * Exercises windows built from control specs, using a few test window classes. LayoutWindow copies
 * a program window's layout and counts its events, SelfClosingWindow closes itself from a button
 * handler, MisbuiltWindow fails while it is being built, and OtherWindow and MeasureWindow are
 * empty hosts. Instance() gives the one open window of each class, opening a new one when none is
 * open, and OpenInstance() only reports it. The tests drive input through fw::testing (clicks,
 * keys, clipboard, paste, drop, events) and check control state, handler counts and the
 * unhandled-exception tally.
 */
#include "framework/window.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/controls.h"
#include "framework/errors.h"
#include "framework/runtime.h"
#include "framework/testing.h"
#include "framework_fixture.h"

namespace t = fw::testing;
using fw::ControlKind;
using fw::ControlSpec;

namespace {

// Fills only the fields every control needs; callers set font, textSize, visible and the like on
// the returned copy.
ControlSpec Spec(ControlKind kind, std::string name, int left, int top, int width, int height,
                 std::string text = "", std::string parent = "") {
    ControlSpec spec;
    spec.kind = kind;
    spec.name = std::move(name);
    spec.parent = std::move(parent);
    spec.left = left;
    spec.top = top;
    spec.width = width;
    spec.height = height;
    spec.text = std::move(text);
    return spec;
}

// A window like the program's: settings, then controls from a layout table.
class LayoutWindow : public fw::ImplicitWindow<LayoutWindow> {
  public:
    // opens and closes count Event_Open and Event_Close. instanceDuringOpen records what
    // Instance() gave inside Event_Open. answerActions counts the radio buttons' Action calls.
    int opens = 0;
    int closes = 0;
    Window* instanceDuringOpen = nullptr;
    int answerActions = 0;

    void Layout() override {
        fw::WindowSettings s;
        s.title = "Layout";
        s.width = 521;
        s.height = 484;
        s.backColor = 0xFFFFFF;
        // With no close button, clicking the close box leaves this window open and calls no
        // Event_Close.
        s.closeButton = false;
        Apply(s);
    }
    void CreateControls() override {
        // The status label is placed in Placard1 but its coordinates stay window coordinates, so
        // Left() still reports 291.
        ControlSpec status =
            Spec(ControlKind::Label, "StaticText3", 291, 14, 191, 25, "Score: 0", "Placard1");
        status.textSize = 22;
        status.textColor = 0x000080;
        ControlSpec problem = Spec(ControlKind::Label, "StaticText2", 17, 105, 487, 144, "-");
        problem.textSize = 18;
        problem.multiline = true;
        ControlSpec check =
            Spec(ControlKind::PushButton, "PushButton1", 87, 438, 360, 36, "Check My Answer");
        check.textSize = 18;
        check.defaultButton = true;
        ControlSpec tip = Spec(ControlKind::Label, "StaticText6", 17, 78, 495, 24, "-");
        tip.font = "Charcoal";
        tip.textSize = 18;
        tip.visible = false;
        const ControlSpec specs[] = {
            Spec(ControlKind::Canvas, "Canvas1", 0, -1, 252, 485),
            Spec(ControlKind::Placard, "Placard1", 12, 10, 500, 65),
            status,
            problem,
            tip,
            check,
            Spec(ControlKind::GroupBox, "GroupBox1", 32, 252, 460, 174, "Select An Answer"),
            Spec(ControlKind::RadioButton, "RadioButton1", 41, 281, 219, 24, "-", "GroupBox1"),
            Spec(ControlKind::RadioButton, "RadioButton2", 41, 308, 219, 24, "-", "GroupBox1"),
            Spec(ControlKind::RadioButton, "RadioButton3", 264, 281, 219, 24, "-", "GroupBox2"),
            Spec(ControlKind::RadioButton, "RadioButton4", 264, 308, 219, 24, "-", "GroupBox2"),
            Spec(ControlKind::Rectangle, "Rectangle1", 0, 0, 10, 10),
            Spec(ControlKind::TextField, "EditField1", 20, 440, 60, 22),
            Spec(ControlKind::TextArea, "EditField2", 300, 440, 200, 40),
        };
        // Controls are added in table order, so each parent (Placard1, GroupBox1) is already in
        // the window before the children that name it.
        for (const auto& spec : specs)
            AddControl(spec);
        // The Action handlers are attached after every AddControl, since Find throws for a control
        // not yet added. They fire on clicks only, never on SetValue from code.
        for (const char* name : {"RadioButton1", "RadioButton2", "RadioButton3", "RadioButton4"})
            Find<fw::RadioButton>(name).Action = [this](fw::RadioButton&) { ++answerActions; };
    }
    void Event_Open() override {
        ++opens;
        // Instance() is read while the window is still opening; the test expects the window
        // itself, not a second one.
        instanceDuringOpen = Instance().get();
    }
    void Event_Close() override { ++closes; }
};

class SelfClosingWindow : public fw::ImplicitWindow<SelfClosingWindow> {
  public:
    // What the handler saw after closing its window (the window is gone later).
    static inline std::weak_ptr<SelfClosingWindow> watch;
    static inline bool aliveAfterClose = false;
    static inline std::string titleAfterClose;

    void Layout() override {
        fw::WindowSettings s;
        s.title = "Closing";
        Apply(s);
    }
    void CreateControls() override {
        auto& button = static_cast<fw::PushButton&>(
            AddControl(Spec(ControlKind::PushButton, "PushButton1", 10, 10, 100, 30, "Done")));
        // Close() runs inside the window's own handler. The two lines after it check that the
        // window and its title can still be reached until the handler returns.
        button.Action = [this](fw::PushButton&) {
            Close();
            aliveAfterClose = !watch.expired();
            titleAfterClose = Title();  // the window is still whole here
        };
    }
};

// Has no layout or controls; it serves as a second window and as a host for buttons the tests add.
class OtherWindow : public fw::ImplicitWindow<OtherWindow> {};

// Its layout names a control it never made, once.
class MisbuiltWindow : public fw::ImplicitWindow<MisbuiltWindow> {
  public:
    // Static so a test can flip it between two constructions. While true, the Find below throws
    // NilObjectException with "no control StaticText1", and no window is opened.
    static inline bool misbuilt = true;
    int opens = 0;
    void CreateControls() override {
        if (misbuilt) Find<fw::Label>("StaticText1");
    }
    void Event_Open() override { ++opens; }
};

using WindowTest = FrameworkTest;

}  // namespace

TEST_F(WindowTest, BuiltFromLayoutDescriptionWithControlsFoundByName) {
    auto w = LayoutWindow::Instance();
    EXPECT_EQ(w->Title(), "Layout");
    EXPECT_EQ(w->Width(), 521);
    EXPECT_EQ(w->Height(), 484);
    EXPECT_TRUE(w->IsVisible());

    auto& score = w->Find<fw::Label>("StaticText3");
    EXPECT_EQ(score.Text(), "Score: 0");
    EXPECT_EQ(score.ParentName(), "Placard1");
    EXPECT_EQ(&score.ParentWindow(), w.get());
    EXPECT_EQ(score.Left(), 291);  // window coordinates, also inside the placard
    EXPECT_EQ(score.Top(), 14);
    EXPECT_EQ(score.Width(), 191);
    EXPECT_EQ(score.Height(), 25);
    // The spec sets no font for this label; it renders in DejaVu Sans at its text size in pixels.
    EXPECT_EQ(t::RenderedFontFamily(score), "DejaVu Sans");
    EXPECT_EQ(t::RenderedPixelSize(score), 22);
    EXPECT_EQ(t::RenderedPixelSize(w->Find<fw::Label>("StaticText6")), 18);
    EXPECT_FALSE(w->Find<fw::Label>("StaticText6").Visible());
    EXPECT_EQ(w->Find<fw::PushButton>("PushButton1").Caption(), "Check My Answer");
    EXPECT_EQ(w->Find<fw::GroupBox>("GroupBox1").Caption(), "Select An Answer");
    EXPECT_NO_THROW(w->Find<fw::Canvas>("Canvas1"));
    EXPECT_NO_THROW(w->Find<fw::Placard>("Placard1"));
    EXPECT_NO_THROW(w->Find<fw::Rectangle>("Rectangle1"));
    EXPECT_NO_THROW(w->Find<fw::TextField>("EditField1"));
    EXPECT_NO_THROW(w->Find<fw::TextArea>("EditField2"));

    EXPECT_EQ(w->FindControl("NoSuchControl"), nullptr);
    EXPECT_THROW(w->Find<fw::Label>("NoSuchControl"), fw::NilObjectException);
    // Find checks the control's class as well as its name, so a PushButton asked for as a Label
    // throws like a missing control.
    EXPECT_THROW(w->Find<fw::Label>("PushButton1"), fw::NilObjectException);  // wrong class
}

TEST_F(WindowTest, TextsComeBackExactlyAsSet) {
    auto w = LayoutWindow::Instance();
    // Carriage returns, doubled breaks and a mixed "\n" must all come back unchanged from Label
    // and TextArea.
    const std::string text = "Ann has 3 apples.\rBob has 2.\r\rHow many?";
    auto& label = w->Find<fw::Label>("StaticText2");
    label.SetText(text);
    EXPECT_EQ(label.Text(), text);
    auto& area = w->Find<fw::TextArea>("EditField2");
    area.SetText(text + "\nlast line");
    EXPECT_EQ(area.Text(), text + "\nlast line");
    label.SetTextFont("Geneva");
    label.SetTextSize(14);
    EXPECT_EQ(label.TextFont(), "Geneva");
    EXPECT_EQ(label.TextSize(), 14);
    EXPECT_EQ(t::RenderedPixelSize(label), 14);

    auto& field = w->Find<fw::TextField>("EditField1");
    // Typing non-ASCII text goes through the key path and must come back as the same UTF-8 string.
    t::TypeText(field, "Zoë");
    EXPECT_EQ(field.Text(), "Zoë");
}

// Text with a line break, pasted or dropped into a field, goes in on one line as
// an undo step of its own: Ctrl+Z takes back the paste, then what came before it.
TEST_F(WindowTest, PasteOrDropOfALineBreakIntoAFieldCanBeUndone) {
    struct Case {
        const char* what;
        const char* keys;  // pressed after typing "abc", then "def"
        bool drop;         // dropped at the start rather than pasted
        const char* oneLine;
        // By default the first Ctrl+Z removes the paste and the second removes both typed parts at
        // once.
        std::vector<std::string> undone = {"abcdef", ""};  // after each Ctrl+Z
    };
    // Pasted "x\ny" becomes "x y". Three Lefts put the caret after "abc", giving "abcx ydef". Two
    // Shift+Lefts select "ef", which the paste replaces to give "abcdx y".
    const Case cases[] = {
        {"pasted between the typed parts", "Left, Left, Left", false, "abcx ydef"},
        {"pasted right after the typing", "", false, "abcdefx y"},
        {"pasted over a selection", "Shift+Left, Shift+Left", false, "abcdx y"},
        {"dropped", "", true, "x yabcdef"},
        {"pasted into the field just emptied", "Ctrl+A, Delete", false, "x y", {"", "abcdef"}},
    };
    auto w = LayoutWindow::Instance();
    auto& field = w->Find<fw::TextField>("EditField1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        field.SetText("");
        t::TypeText(field, "abc");
        t::TypeText(field, "def");
        t::PressKeys(field, c.keys);
        if (c.drop)
            t::DropText(field, "x\ny");
        else
            t::PasteText(field, "x\ny");
        EXPECT_EQ(field.Text(), c.oneLine);
        for (const std::string& undone : c.undone) {
            t::PressKeys(field, "Ctrl+Z");
            EXPECT_EQ(field.Text(), undone);
        }
    }
}

// Where the platform has a selection, as X11 has, Ctrl+Shift+Insert pastes it, as
// the middle button does; Ctrl+V and Shift+Insert paste the clipboard. Each paste
// goes in on one line.
TEST_F(WindowTest, CtrlShiftInsertPastesTheSelection) {
    // The selection gets "s\nt" once. Where PutOnClipboard reports no selection, the test cannot
    // tell the two pastes apart and skips.
    if (!t::PutOnClipboard("s\nt", /*selection=*/true))
        GTEST_SKIP() << "the platform has no selection";
    auto w = LayoutWindow::Instance();
    auto& field = w->Find<fw::TextField>("EditField1");
    const std::array<std::array<const char*, 2>, 3> cases = {{
        {"Ctrl+V", "abcx y"},
        {"Shift+Insert", "abcx y"},
        {"Ctrl+Shift+Insert", "abcs t"},
    }};
    for (const auto& [keys, pasted] : cases) {
        SCOPED_TRACE(keys);
        field.SetText("");
        t::TypeText(field, "abc");
        // The clipboard is set again each turn while the selection keeps "s\nt", so only
        // Ctrl+Shift+Insert yields "abcs t".
        t::PutOnClipboard("x\ny");
        t::PressKeys(field, keys);
        EXPECT_EQ(field.Text(), pasted);
        t::PressKeys(field, "Ctrl+Z");
        EXPECT_EQ(field.Text(), "abc");
    }
}

TEST_F(WindowTest, ImplicitInstanceNamedTwiceIsOneWindow) {
    auto first = LayoutWindow::Instance();
    auto second = LayoutWindow::Instance();
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->opens, 1);
    EXPECT_EQ(first->instanceDuringOpen, first.get());  // resolves to itself while opening
    EXPECT_EQ(t::OpenWindows(), std::vector<fw::Window*>{first.get()});
    // OpenInstance only looks the window up; unlike Instance it never opens one, and after Close
    // it gives nullptr.
    EXPECT_EQ(LayoutWindow::OpenInstance(), first);

    first->Close();
    EXPECT_EQ(first->closes, 1);
    first->Close();  // closing again does nothing
    EXPECT_EQ(first->closes, 1);
    EXPECT_EQ(LayoutWindow::OpenInstance(), nullptr);
    // After the close, Instance builds a fresh window whose counters start again, so opens is 1
    // rather than 2.
    auto third = LayoutWindow::Instance();
    EXPECT_NE(third, first);
    EXPECT_EQ(third->opens, 1);
}

TEST_F(WindowTest, WindowClosingItselfInItsHandlerIsDestroyedAfterTheHandler) {
    auto other = OtherWindow::Instance();
    SelfClosingWindow::watch = SelfClosingWindow::Instance();
    SelfClosingWindow::aliveAfterClose = false;
    auto* w = SelfClosingWindow::watch.lock().get();
    // SelfClosingWindow, opened last, is in front. After it closes, OtherWindow must come to the
    // front.
    ASSERT_EQ(fw::FrontWindow(), w);

    t::Click(w->Find<fw::PushButton>("PushButton1"));

    EXPECT_TRUE(SelfClosingWindow::aliveAfterClose);  // whole until its handler returned
    EXPECT_EQ(SelfClosingWindow::titleAfterClose, "Closing");
    EXPECT_EQ(t::UnhandledExceptionCount(), 0);
    // The weak pointer expires only after the handler returned, so the click released the window's
    // last owner.
    EXPECT_TRUE(SelfClosingWindow::watch.expired());  // then released
    EXPECT_EQ(fw::FrontWindow(), other.get());
    EXPECT_EQ(t::OpenWindows(), std::vector<fw::Window*>{other.get()});
    t::ProcessEvents();  // its widgets go on the next turn of the event loop
}

TEST_F(WindowTest, WindowWhoseConstructionFailsIsNeverOpen) {
    auto other = OtherWindow::Instance();
    auto& button = static_cast<fw::PushButton&>(
        other->AddControl(Spec(ControlKind::PushButton, "PushButton1", 10, 10, 100, 30, "Open")));
    // The handler opens MisbuiltWindow, so construction fails inside a click. The exception is
    // counted as unhandled instead of leaving the test.
    button.Action = [](fw::PushButton&) { MisbuiltWindow::Instance()->Show(); };

    MisbuiltWindow::misbuilt = true;
    t::Click(button);
    EXPECT_EQ(t::UnhandledExceptionCount(), 1);
    EXPECT_EQ(t::LastUnhandledException(), "no control StaticText1");
    // A window whose CreateControls threw is neither open nor returned later; only OtherWindow
    // stays in the list.
    EXPECT_EQ(MisbuiltWindow::OpenInstance(), nullptr);
    EXPECT_EQ(t::OpenWindows(), std::vector<fw::Window*>{other.get()});

    MisbuiltWindow::misbuilt = false;  // named again: a new window, built whole
    t::Click(button);
    auto made = MisbuiltWindow::OpenInstance();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->opens, 1);
    EXPECT_EQ(fw::FrontWindow(), made.get());
}

TEST_F(WindowTest, RadioButtonsExcludeEachOtherWithinTheirParent) {
    auto w = LayoutWindow::Instance();
    auto& r1 = w->Find<fw::RadioButton>("RadioButton1");
    auto& r2 = w->Find<fw::RadioButton>("RadioButton2");
    auto& r3 = w->Find<fw::RadioButton>("RadioButton3");

    // RadioButton1 and RadioButton3 have different parents, so setting both leaves both on.
    r1.SetValue(true);
    r3.SetValue(true);
    EXPECT_EQ(w->answerActions, 0);  // set from code: no Action
    EXPECT_TRUE(r1.Value());
    EXPECT_TRUE(r3.Value());  // another parent, another group

    // A click on RadioButton2 clears RadioButton1, its sibling in GroupBox1, and leaves
    // RadioButton3 alone.
    t::Click(r2);
    EXPECT_EQ(w->answerActions, 1);
    EXPECT_FALSE(r1.Value());
    EXPECT_TRUE(r2.Value());
    EXPECT_TRUE(r3.Value());

    t::Click(r2);  // choosing the chosen one again raises Action again
    EXPECT_EQ(w->answerActions, 2);
    EXPECT_TRUE(r2.Value());

    r2.SetValue(false);  // the choice can be cleared from code
    EXPECT_FALSE(r1.Value());
    EXPECT_FALSE(r2.Value());
    EXPECT_EQ(w->answerActions, 2);
}

TEST_F(WindowTest, ReturnPressesTheDefaultButton) {
    auto w = LayoutWindow::Instance();
    int pressed = 0;
    w->Find<fw::PushButton>("PushButton1").Action = [&](fw::PushButton&) { ++pressed; };
    t::PressReturn(*w);
    EXPECT_EQ(pressed, 1);
    // A focused single-line field does not keep Return, so the default button still gets it.
    w->Find<fw::TextField>("EditField1").SetFocus();  // a field passes Return on
    t::PressReturn(*w);
    EXPECT_EQ(pressed, 2);
    // Once disabled, the button takes neither Return nor a click, and the count stays 2.
    w->Find<fw::PushButton>("PushButton1").SetEnabled(false);
    t::PressReturn(*w);
    t::Click(w->Find<fw::PushButton>("PushButton1"));
    EXPECT_EQ(pressed, 2);
}

TEST_F(WindowTest, CloseBoxClosesOnlyAWindowThatHasOne) {
    auto boxless = LayoutWindow::Instance();
    t::ClickCloseBox(*boxless);
    EXPECT_FALSE(boxless->IsClosed());
    EXPECT_EQ(boxless->closes, 0);

    std::weak_ptr<SelfClosingWindow> boxed = SelfClosingWindow::Instance();
    t::ClickCloseBox(*boxed.lock());
    EXPECT_TRUE(boxed.expired());
    EXPECT_EQ(fw::FrontWindow(), boxless.get());
}

TEST_F(WindowTest, LabelMouseDownClaimsTheMouseUpWhereverReleased) {
    auto w = LayoutWindow::Instance();
    auto& link = w->Find<fw::Label>("StaticText2");
    int downs = 0, ups = 0;
    bool claim = true;
    // MouseDown's return value decides whether this press gets a MouseUp: true claims it even when
    // the button is released outside the label.
    link.MouseDown = [&](fw::Label&, int, int) {
        ++downs;
        return claim;
    };
    link.MouseUp = [&](fw::Label&, int, int) { ++ups; };
    // The cursor is changed only by these handlers; the test then reads it back through
    // GetMouseCursor.
    link.MouseEnter = [](fw::Label& l) { l.SetMouseCursor(fw::System::Cursors::FingerPointer); };
    link.MouseExit = [](fw::Label& l) { l.SetMouseCursor(fw::System::Cursors::StandardPointer); };

    t::PressAndReleaseOutside(link);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
    t::Click(link);
    EXPECT_EQ(ups, 2);

    claim = false;  // an unclaimed press gets no MouseUp
    t::Click(link);
    EXPECT_EQ(downs, 3);
    EXPECT_EQ(ups, 2);

    t::MouseEnter(link);
    EXPECT_EQ(link.GetMouseCursor(), fw::MouseCursor::FingerPointer);
    t::MouseExit(link);
    EXPECT_EQ(link.GetMouseCursor(), fw::MouseCursor::StandardPointer);
}

TEST_F(WindowTest, ExceptionInHandlerIsReportedAndTheProgramGoesOn) {
    auto w = LayoutWindow::Instance();
    auto& check = w->Find<fw::PushButton>("PushButton1");
    int after = 0;
    // The handler throws on every click. Each exception is counted and reported with its message,
    // and the button keeps working, so after is 2.
    check.Action = [&](fw::PushButton&) {
        ++after;
        throw fw::NilObjectException("no sound");
    };
    t::Click(check);
    EXPECT_EQ(t::UnhandledExceptionCount(), 1);
    EXPECT_EQ(t::LastUnhandledException(), "no sound");
    t::Click(check);
    EXPECT_EQ(after, 2);
    EXPECT_EQ(t::UnhandledExceptionCount(), 2);
}

TEST_F(WindowTest, ClickDuringAYieldingHandlerIsNotHandled) {
    auto w = LayoutWindow::Instance();
    auto& check = w->Find<fw::PushButton>("PushButton1");
    auto& answer = w->Find<fw::RadioButton>("RadioButton1");
    auto& link = w->Find<fw::Label>("StaticText2");
    int checks = 0, linkDowns = 0;
    // This MouseDown always claims the press, so any link click that got through would show in
    // linkDowns.
    link.MouseDown = [&](fw::Label&, int, int) { return ++linkDowns > 0; };
    check.Action = [&](fw::PushButton&) {
        ++checks;
        // The nested clicks on the button, the radio button and the label happen while Action is
        // still running. RuntimeBackgroundTask yields to the event loop, yet none of those clicks
        // may reach a handler.
        for (int i = 0; i < 3; ++i) {  // waits for a sound, yielding
            t::Click(check);
            t::Click(answer);
            t::Click(link);
            fw::RuntimeBackgroundTask();
        }
    };
    t::Click(check);
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(w->answerActions, 0);
    EXPECT_FALSE(answer.Value());  // the click changed nothing
    EXPECT_EQ(linkDowns, 0);

    t::Click(answer);  // after the handler, clicks count again
    EXPECT_EQ(w->answerActions, 1);
}

TEST_F(WindowTest, NewWindowTakesNoClickWithinTheDoubleClickInterval) {
    auto w = LayoutWindow::Instance();
    auto& answer = w->Find<fw::RadioButton>("RadioButton1");
    // ClickAtOnce comes at once after the window opened, inside the double-click interval. It
    // counts as the rest of the double click that opened the window, and is ignored.
    t::ClickAtOnce(answer);  // the second click of the double click that opened it
    EXPECT_EQ(w->answerActions, 0);
    EXPECT_FALSE(answer.Value());

    // Waiting the interval plus 50 ms lets the window take clicks.
    t::ProcessEvents(t::DoubleClickIntervalMs() + 50);
    t::ClickAtOnce(answer);
    EXPECT_EQ(w->answerActions, 1);
    EXPECT_TRUE(answer.Value());

    // A window opened meanwhile leaves the older one's clicks alone.
    OtherWindow::Instance();
    // Opening OtherWindow does not restart the wait for the older window, so its click counts at
    // once.
    t::ClickAtOnce(w->Find<fw::RadioButton>("RadioButton2"));
    EXPECT_EQ(w->answerActions, 2);
}

TEST_F(WindowTest, LabelShowsEachLineOfItsTextOnItsOwnLine) {
    auto w = LayoutWindow::Instance();
    fw::Label& problem = w->Find<fw::Label>("StaticText2");
    problem.SetText("Ann has 3 apples.\rHow many?");
    // Twenty milliseconds of events let the label redraw its new text before the window is
    // grabbed.
    t::ProcessEvents(20);
    const t::Snapshot shot = t::GrabWindow(*w);
    ASSERT_EQ(shot.width, w->Width());
    ASSERT_EQ(shot.height, w->Height());

    // One drawn line a line of text, the first wider than the second.
    const auto lines = t::DrawnTextLines(problem);
    ASSERT_EQ(lines.size(), 2u);
    // The carriage return makes two drawn lines with a gap between them. "Ann has 3 apples." is
    // longer than "How many?", so the first line is wider, and both lie inside the label's height.
    EXPECT_GT(lines[1].top - lines[0].bottom, 1);
    EXPECT_GT(lines[0].right - lines[0].left, lines[1].right - lines[1].left);
    EXPECT_LT(lines[1].bottom, problem.Top() + problem.Height());
}

namespace {
// Builds nothing itself; the test adds the controls to measure.
class MeasureWindow : public fw::ImplicitWindow<MeasureWindow> {};
}  // namespace

TEST_F(WindowTest, ProgramFontsFitTheFixedLayouts) {
    struct Case {
        ControlKind kind;
        const char* text;
        const char* font;
        int size;
        bool bold;
        int width;
    };
    // The longest texts of the program's windows in their controls' widths.
    const Case cases[] = {
        {ControlKind::Label, "Questions Remaining: 25", "Geneva", 22, false, 271},
        {ControlKind::Label, "Total Questions: 25", "Geneva", 22, false, 221},
        {ControlKind::Label, "Multiply and Divide", "Geneva", 22, false, 267},
        {ControlKind::Label, "Guidance will not be displayed.", "Geneva", 14, false, 212},
        {ControlKind::Label, "What's new in this version?", "Geneva", 12, false, 175},
        {ControlKind::Label, "add then subtract", "Charcoal", 18, false, 495},
        {ControlKind::RadioButton, "Multiplication and Division", "Geneva", 18, false, 255},
        {ControlKind::RadioButton, "Addition and Subtraction", "Geneva", 18, false, 239},
        {ControlKind::PushButton, "Check My Answer", "Geneva", 18, false, 360},
    };
    // Each case adds a fresh control, named Control1, Control2 and so on, to the one
    // MeasureWindow, at the width the program's layout gives it.
    auto w = MeasureWindow::Instance();
    int n = 0;
    for (const Case& c : cases) {
        ControlSpec spec = Spec(c.kind, "Control" + std::to_string(++n), 0, 0, c.width, 30, c.text);
        spec.font = c.font;
        spec.textSize = c.size;
        spec.bold = c.bold;
        fw::Control& control = w->AddControl(spec);
        // The rendered content must fit the fixed width, and the font must render at its point
        // size in pixels, not shrink to fit.
        EXPECT_LE(t::RenderedContentWidth(control), c.width) << c.text;
        EXPECT_EQ(t::RenderedPixelSize(control), c.size) << c.text;
    }
}

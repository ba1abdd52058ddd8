// Controls of a window, created from a layout description (ControlSpec).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "runtime.h"

namespace fw {

class Window;
class Picture;
class Graphics;
class StyledTextPrinter;

using Color = std::uint32_t;  // 0xRRGGBB

enum class ControlKind {
    Label,
    PushButton,
    RadioButton,
    GroupBox,
    Rectangle,
    Canvas,
    Placard,
    TextField,
    TextArea,
};

enum class TextAlign { Left, Center, Right };

// One control of a window's layout. Positions are window coordinates (from the
// top-left corner of the content area), also for a control inside a group box or
// panel; `parent` names that group box or panel ("" for the window itself).
// Radio buttons with the same parent exclude each other. Controls are stacked in
// the order they are created: a later control lies above an earlier one.
struct ControlSpec {
    ControlKind kind = ControlKind::Label;
    std::string name;
    std::string parent;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::string text;  // caption of a button or box, text of a label or field
    std::string font = "Geneva";
    int textSize = 0;  // pixels; 0 is the framework's default size
    bool bold = false;
    bool underline = false;
    std::optional<Color> textColor;
    std::optional<Color> backColor;    // fill of a rectangle, background of a field
    std::optional<Color> borderColor;  // border of a rectangle
    TextAlign align = TextAlign::Left;
    bool multiline = false;
    bool visible = true;
    bool enabled = true;
    bool defaultButton = false;  // push button pressed by Return
    bool readOnly = false;       // text area
    bool styled = false;         // text area
    bool scrollBar = false;      // text area: vertical scroll bar
    bool border = true;          // text field, text area
    int tabIndex = 0;
};

class Control {
  public:
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& Name() const;
    const std::string& ParentName() const;
    Window& ParentWindow() const;

    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;

    bool Visible() const;
    void SetVisible(bool visible);
    bool Enabled() const;
    void SetEnabled(bool enabled);

    // Redraws the control at once.
    void Refresh(bool eraseBackground = true);

    // The cursor shown while the mouse is over the control.
    MouseCursor GetMouseCursor() const;
    void SetMouseCursor(MouseCursor cursor);

    struct Impl;
    Impl& impl() const { return *impl_; }

  protected:
    explicit Control(ControlKind kind);

  private:
    std::unique_ptr<Impl> impl_;
};

// A control whose text font and size can be changed from code.
class TextStyleControl : public Control {
  public:
    std::string TextFont() const;
    void SetTextFont(const std::string& font);
    int TextSize() const;
    void SetTextSize(int size);

  protected:
    using Control::Control;
};

// A static text. Lines break at "\n" and at carriage returns (Chr(13)); Text()
// gives back the text exactly as it was set.
class Label : public TextStyleControl {
  public:
    Label();
    std::string Text() const;
    void SetText(const std::string& text);

    // True when the whole text shows at the label's font and size: the wrapped
    // lines of a multi-line label within its height, a single line within its width.
    bool TextFits() const;

    // Mouse events. A MouseDown that returns true claims the click: the label then
    // receives the MouseUp that ends it, wherever the button is released.
    std::function<bool(Label&, int x, int y)> MouseDown;
    std::function<void(Label&, int x, int y)> MouseUp;
    std::function<void(Label&)> MouseEnter;
    std::function<void(Label&)> MouseExit;
};

class PushButton : public Control {
  public:
    PushButton();
    std::string Caption() const;
    void SetCaption(const std::string& caption);
    std::function<void(PushButton&)> Action;
};

class RadioButton : public Control {
  public:
    RadioButton();
    std::string Caption() const;
    void SetCaption(const std::string& caption);
    bool Value() const;
    // Selecting from code deselects the others of its group and raises no Action.
    void SetValue(bool value);
    // Raised when the user selects the button.
    std::function<void(RadioButton&)> Action;
};

class GroupBox : public Control {
  public:
    GroupBox();
    std::string Caption() const;
};

class Rectangle : public Control {
  public:
    Rectangle();
};

// A drawing area; shows its backdrop picture at its top-left corner.
class Canvas : public Control {
  public:
    Canvas();
    std::shared_ptr<Picture> Backdrop() const;
    void SetBackdrop(std::shared_ptr<Picture> picture);
};

// A framed panel.
class Placard : public Control {
  public:
    Placard();
};

// A single-line editable text. Its text stays on one line, as the field shows it:
// line breaks that come in, pasted or set, become blanks, a run of them one blank.
class TextField : public Control {
  public:
    TextField();
    std::string Text() const;
    void SetText(const std::string& text);
    void SetFocus();
    bool HasFocus() const;
};

// A multi-line text. Lines break at "\n" and at carriage returns; Text() gives
// back the text exactly as it was set.
class TextArea : public TextStyleControl {
  public:
    TextArea();
    std::string Text() const;
    void SetText(const std::string& text);

    // A printer of this area's text, in the area's font and size, laid out in
    // blocks `width` page units wide on the page surface g.
    std::shared_ptr<StyledTextPrinter> styledTextPrinter(Graphics& g, int width);
};

}  // namespace fw

// Controls: the widgets behind the framework's controls and their settings.
#include "framework/controls.h"

#include <QButtonGroup>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QEnterEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QValidator>
#include <algorithm>

#include "framework/internal.h"
#include "framework/media.h"
#include "framework/window.h"

namespace fw {
namespace internal {

// The control behind a widget; cleared when the control goes away first.
struct OwnedWidget {
    // Set by CreateWidget and cleared by ~Control; every event handler below re-checks it with a
    // dynamic_cast to the expected control class before calling back, so a widget that outlives
    // its control raises no events.
    Control* owner = nullptr;
};

namespace {

Qt::CursorShape CursorShape(MouseCursor cursor) {
    return cursor == MouseCursor::FingerPointer ? Qt::PointingHandCursor : Qt::ArrowCursor;
}

// x, y of a mouse event as whole numbers of the control.
int X(const QMouseEvent* e) {
    // The cast truncates the fractional position, so a press at 12.7 reports 12.
    return static_cast<int>(e->position().x());
}
int Y(const QMouseEvent* e) {
    return static_cast<int>(e->position().y());
}

class FwLabel : public QLabel, public OwnedWidget {
  public:
    using QLabel::QLabel;

  protected:
    // Only a left press on a live Label is taken; other presses go on to QLabel. The claim is
    // cleared before MouseDown runs, and the handler's return value decides whether the matching
    // release is reported.
    void mousePressEvent(QMouseEvent* e) override {
        auto* label = dynamic_cast<Label*>(owner);
        if (!label || e->button() != Qt::LeftButton) return QLabel::mousePressEvent(e);
        label->impl().labelClaimed = false;
        bool claimed = false;
        const int x = X(e), y = Y(e);
        if (label->MouseDown) Dispatch([&] { claimed = label->MouseDown(*label, x, y); }, true);
        if (owner) owner->impl().labelClaimed = claimed;  // the control may be gone
        e->accept();
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        auto* label = dynamic_cast<Label*>(owner);
        // A release reaches MouseUp only after a claimed left press, and the claim is cleared
        // first, so one press yields at most one MouseUp; for example, when MouseDown returns
        // false, the release goes to QLabel.
        if (!label || e->button() != Qt::LeftButton || !label->impl().labelClaimed)
            return QLabel::mouseReleaseEvent(e);
        label->impl().labelClaimed = false;
        const int x = X(e), y = Y(e);
        if (label->MouseUp) Dispatch([&] { label->MouseUp(*label, x, y); }, true);
        e->accept();
    }
    void enterEvent(QEnterEvent* e) override {
        auto* label = dynamic_cast<Label*>(owner);
        // Enter and exit raise the control's handlers when they are set, and always continue to
        // QLabel's own handling.
        if (label && label->MouseEnter) Dispatch([&] { label->MouseEnter(*label); }, true);
        QLabel::enterEvent(e);
    }
    void leaveEvent(QEvent* e) override {
        auto* label = dynamic_cast<Label*>(owner);
        if (label && label->MouseExit) Dispatch([&] { label->MouseExit(*label); }, true);
        QLabel::leaveEvent(e);
    }
};

class FwPushButton : public QPushButton, public OwnedWidget {
  public:
    explicit FwPushButton(QWidget* parent) : QPushButton(parent) {
        // QPushButton::clicked fires on a user click or click(), not on setDown or setChecked;
        // Action gets the control found through owner at that moment.
        connect(this, &QPushButton::clicked, this, [this] {
            auto* button = dynamic_cast<PushButton*>(owner);
            if (button && button->Action) Dispatch([button] { button->Action(*button); }, true);
        });
    }
};

class FwRadioButton : public QRadioButton, public OwnedWidget {
  public:
    explicit FwRadioButton(QWidget* parent) : QRadioButton(parent) {
        setAutoExclusive(false);  // exclusivity comes from the button group of its parent
        connect(this, &QRadioButton::clicked, this, [this] {
            auto* radio = dynamic_cast<RadioButton*>(owner);
            if (radio && radio->Action) Dispatch([radio] { radio->Action(*radio); }, true);
        });
    }
};

class FwGroupBox : public QGroupBox, public OwnedWidget {
  public:
    using QGroupBox::QGroupBox;
};

class FwRectangle : public QWidget, public OwnedWidget {
  public:
    using QWidget::QWidget;

  protected:
    // Fills only when a back colour is set, so without one the parent shows through, then outlines
    // with a one-pixel pen, black when no border colour is set. The rect is shrunk by one at right
    // and bottom because the pen draws below and to the right of the path: a 100 by 40 widget gets
    // its outline on columns 0 to 99 and rows 0 to 39.
    void paintEvent(QPaintEvent*) override {
        if (!owner) return;
        const ControlSpec& spec = owner->impl().spec;
        QPainter p(this);
        if (spec.backColor) p.fillRect(rect(), ToColor(*spec.backColor));
        p.setPen(QPen(ToColor(spec.borderColor.value_or(0x000000)), 1));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

class FwCanvas : public QWidget, public OwnedWidget {
  public:
    using QWidget::QWidget;

  protected:
    void paintEvent(QPaintEvent*) override {
        // Without a backdrop nothing is painted; the picture is drawn at its own size from the
        // top-left corner, unscaled and clipped by the widget.
        if (!owner || !owner->impl().backdrop) return;
        QPainter p(this);
        p.drawImage(0, 0, ImageOf(*owner->impl().backdrop));
    }
};

class FwPlacard : public QFrame, public OwnedWidget {
  public:
    explicit FwPlacard(QWidget* parent) : QFrame(parent) {
        setFrameStyle(QFrame::Panel | QFrame::Raised);
        setLineWidth(1);
        // The background fill lets a Window colour set by ApplySettings show behind the raised
        // panel.
        setAutoFillBackground(true);
    }
};

// A single-line field keeps its text on one line, as it shows it: every run of
// line breaks and other control characters (the tab too) becomes one blank.
bool BreaksLine(QChar c) {
    // Other_Control covers the C0 and C1 control characters, among them CR, LF and tab; the
    // Unicode line and paragraph separators belong to other categories and are listed on their
    // own.
    return c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
           c == QChar::ParagraphSeparator;
}

// The text on one line; a cursor position given in the text is moved along.
QString OneLine(const QString& text, int* cursor = nullptr) {
    // A run of breaking characters becomes a single blank; for "a\r\n\tb" the result is "a b", and
    // a cursor at 4, before b, comes out at 2.
    QString line;
    int lineCursor = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The cursor is mapped when the loop reaches its index, before that character is added, so
        // it stays in front of the same character.
        if (cursor && i == *cursor) lineCursor = static_cast<int>(line.size());
        if (!BreaksLine(text[i]))
            line += text[i];
        else if (i == 0 || !BreaksLine(text[i - 1]))
            line += u' ';
    }
    // The loop never reaches a cursor at or past the end, so such a cursor goes to the end of the
    // new line.
    if (cursor) *cursor = *cursor >= text.size() ? static_cast<int>(line.size()) : lineCursor;
    return line;
}

// What comes in by paste or drop is put on one line before it goes in, which
// keeps the field's undo history; a set text goes in on one line too (setting a
// text empties the history in any case). The validator cleans the rest (an input
// method's text) by rewriting the whole text, which empties the history.
class OneLineValidator : public QValidator {
  public:
    using QValidator::QValidator;
    State validate(QString& text, int& cursor) const override {
        // Text without breaking characters is left as it is, so typing keeps the undo history; the
        // result is always Acceptable, so nothing is refused, only rewritten.
        if (std::any_of(text.cbegin(), text.cend(), BreaksLine)) text = OneLine(text, &cursor);
        return Acceptable;
    }
};

class FwTextField : public QLineEdit, public OwnedWidget {
  public:
    explicit FwTextField(QWidget* parent) : QLineEdit(parent) {
        setValidator(new OneLineValidator(this));
    }

  protected:
    void keyPressEvent(QKeyEvent* e) override {
        // Only the Paste shortcut of an editable field is taken over; every other key, and paste
        // in a read-only field, goes to QLineEdit unchanged.
        if (!e->matches(QKeySequence::Paste) || isReadOnly()) return QLineEdit::keyPressEvent(e);
        // Ctrl+Shift+Insert pastes the selection where there is one, as on X11.
        const bool selection = e->key() == Qt::Key_Insert &&
                               e->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) &&
                               QGuiApplication::clipboard()->supportsSelection();
        Paste(selection ? QClipboard::Selection : QClipboard::Clipboard);
        e->accept();
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        // Middle-click pastes only where the clipboard has a selection mode, as on X11; elsewhere,
        // or for other buttons, QLineEdit handles the release. Deselecting first makes the paste
        // go in at the cursor instead of replacing selected text.
        if (e->button() != Qt::MiddleButton || isReadOnly() ||
            !QGuiApplication::clipboard()->supportsSelection())
            return QLineEdit::mouseReleaseEvent(e);
        deselect();
        Paste(QClipboard::Selection);
        e->accept();
    }
    void contextMenuEvent(QContextMenuEvent* e) override {
        QMenu* menu = createStandardContextMenu();
        // Its Paste, known by its text, pastes on one line.
        for (QAction* action : menu->actions()) {
            // The action is found by its caption up to the tab that precedes a shortcut, compared
            // with QLineEdit's own translated "&Paste"; only its connections into this field are
            // replaced.
            if (action->text().section(u'\t', 0, 0) != QLineEdit::tr("&Paste")) continue;
            disconnect(action, &QAction::triggered, this, nullptr);
            connect(action, &QAction::triggered, this, [this] { Paste(QClipboard::Clipboard); });
        }
        // popup returns at once, so the menu deletes itself when it closes.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(e->globalPos());
    }
    void dropEvent(QDropEvent* e) override {
        if (!e->mimeData()->hasText()) return QLineEdit::dropEvent(e);
        // The drop is replayed with a copy that holds only the one-line text; the new event keeps
        // the position, allowed actions, buttons and modifiers, and its chosen action and
        // acceptance are copied back so the drag source learns the outcome.
        QMimeData line;
        line.setText(OneLine(e->mimeData()->text()));
        QDropEvent drop(e->position(), e->possibleActions(), &line, e->buttons(), e->modifiers());
        drop.setDropAction(e->dropAction());
        QLineEdit::dropEvent(&drop);
        e->setDropAction(drop.dropAction());
        e->setAccepted(drop.isAccepted());
    }

  private:
    // Puts the clipboard's text in place of the selection as an undo step of its
    // own, as QLineEdit's own paste does.
    void Paste(QClipboard::Mode mode) {
        // Ending the step before and after keeps the pasted text out of the typing step on either
        // side, so one undo removes exactly the paste.
        EndUndoStep();
        insert(OneLine(QGuiApplication::clipboard()->text(mode)));
        EndUndoStep();
    }
    // Ends the undo step that typing or deleting has open, as a move of the cursor
    // does; a selection was made by moving the cursor, which ended it already. The
    // cursor cannot move in an empty field, but clearing an empty field, which
    // changes nothing, ends the step all the same.
    void EndUndoStep() {
        if (hasSelectedText()) return;
        if (text().isEmpty()) return clear();
        const int at = cursorPosition();
        // Stepping one place away and back leaves the cursor where it was: at 0 it steps to 1 and
        // back, at 5 it steps to 4 and back to 5.
        setCursorPosition(at > 0 ? at - 1 : at + 1);
        setCursorPosition(at);
    }
};

class FwTextArea : public QTextEdit, public OwnedWidget {
  public:
    explicit FwTextArea(QWidget* parent) : QTextEdit(parent) {
        // Only plain text is accepted, and lines wrap at the widget's width, so the horizontal
        // scroll bar is never needed.
        setAcceptRichText(false);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setLineWrapMode(QTextEdit::WidgetWidth);
    }
};

// An unset colour leaves the role as the palette already has it, including a colour set by an
// earlier call.
void SetColor(QWidget* w, QPalette::ColorRole role, const std::optional<Color>& color) {
    if (!color) return;
    QPalette pal = w->palette();
    pal.setColor(role, ToColor(*color));
    w->setPalette(pal);
}

// Every alignment keeps the text at the top; Left falls through to the same left alignment as the
// end of the switch.
Qt::Alignment AlignmentOf(TextAlign align) {
    switch (align) {
        case TextAlign::Center:
            return Qt::AlignHCenter | Qt::AlignTop;
        case TextAlign::Right:
            return Qt::AlignRight | Qt::AlignTop;
        case TextAlign::Left:
            break;
    }
    return Qt::AlignLeft | Qt::AlignTop;
}

bool HasText(ControlKind kind) {
    return kind != ControlKind::Rectangle && kind != ControlKind::Canvas &&
           kind != ControlKind::Placard;
}

}  // namespace

// Applies the text content of a control to its widget.
void ApplyText(Control& control) {
    // Does nothing until CreateWidget has made the widget; the kinds without a text have no case
    // and are left alone.
    QWidget* w = control.impl().widget;
    const ControlSpec& spec = control.impl().spec;
    if (!w) return;
    switch (control.impl().kind) {
        case ControlKind::Label:
            static_cast<QLabel*>(w)->setText(DisplayText(spec.text));
            break;
        case ControlKind::PushButton:
        case ControlKind::RadioButton:
            static_cast<QAbstractButton*>(w)->setText(CaptionText(spec.text));
            break;
        case ControlKind::GroupBox:
            static_cast<QGroupBox*>(w)->setTitle(CaptionText(spec.text));
            break;
        case ControlKind::TextField:
            // A field is set with its text put on one line, the same cleaning the validator would
            // apply.
            static_cast<QLineEdit*>(w)->setText(OneLine(ToQ(spec.text)));
            break;
        case ControlKind::TextArea:
            static_cast<QTextEdit*>(w)->setPlainText(DisplayText(spec.text));
            break;
        default:
            break;
    }
}

namespace {
// The program's own font names, drawn with DejaVu Sans.
bool IsProgramFont(const std::string& name) {
    // An empty name counts as a program font, so a control with no font set is drawn in DejaVu
    // Sans.
    return name.empty() || name == "Geneva" || name == "Charcoal" || name == "System";
}
}  // namespace

QString MapFontFamily(const std::string& name) {
    return IsProgramFont(name) ? QStringLiteral("DejaVu Sans") : ToQ(name);
}

QFont MakeFont(const std::string& name, int pixelSize, bool bold, bool underline) {
    QFont font(MapFontFamily(name));
    // A size of zero or below falls back to kDefaultPixelSize.
    font.setPixelSize(pixelSize > 0 ? pixelSize : kDefaultPixelSize);
    font.setBold(bold || name == "Charcoal");  // a heavy face stands for Charcoal
    font.setUnderline(underline);
    return font;
}

QFont ScreenFont(const std::string& name, int pixelSize, bool bold, bool underline) {
    // ApplySettings gives this font to every text kind, and Label::TextFits measures with it, so
    // both see the same widths.
    QFont font = MakeFont(name, pixelSize, bold, underline);
    // DejaVu Sans runs wider than the faces the fixed layouts were drawn for; its
    // condensed width (the real face where installed) lets every text fit.
    if (IsProgramFont(name)) font.setStretch(QFont::SemiCondensed);
    return font;
}

void CreateWidget(Control& control, QWidget* parent) {
    QWidget* w = nullptr;
    OwnedWidget* owned = nullptr;
    // Keeps the new widget both as its QWidget and as its OwnedWidget base, so the owner can be
    // set whatever the class.
    auto make = [&](auto* widget) {
        w = widget;
        owned = widget;
    };
    switch (control.impl().kind) {
        case ControlKind::Label: {
            auto* label = new FwLabel(parent);
            label->setTextFormat(Qt::PlainText);
            make(label);
            break;
        }
        case ControlKind::PushButton:
            make(new FwPushButton(parent));
            break;
        case ControlKind::RadioButton:
            make(new FwRadioButton(parent));
            break;
        case ControlKind::GroupBox:
            make(new FwGroupBox(parent));
            break;
        case ControlKind::Rectangle:
            make(new FwRectangle(parent));
            break;
        case ControlKind::Canvas:
            make(new FwCanvas(parent));
            break;
        case ControlKind::Placard:
            make(new FwPlacard(parent));
            break;
        case ControlKind::TextField:
            make(new FwTextField(parent));
            break;
        case ControlKind::TextArea:
            make(new FwTextArea(parent));
            break;
    }
    // The widget is recorded before the settings and text are applied, because ApplySettings and
    // ApplyText return at once while impl().widget is null.
    owned->owner = &control;
    control.impl().widget = w;
    ApplySettings(control);
    ApplyText(control);
    w->raise();  // later controls lie above earlier ones
}

void ApplySettings(Control& control) {
    Control::Impl& c = control.impl();
    QWidget* w = c.widget;
    if (!w) return;
    const ControlSpec& spec = c.spec;
    // Position and size come straight from the spec, in pixels of the parent, with no layout to
    // adjust them.
    w->setGeometry(spec.left, spec.top, spec.width, spec.height);
    if (HasText(c.kind))
        w->setFont(ScreenFont(spec.font, spec.textSize, spec.bold, spec.underline));
    w->setEnabled(spec.enabled);
    w->setCursor(CursorShape(c.cursor));
    switch (c.kind) {
        case ControlKind::Label: {
            auto* label = static_cast<QLabel*>(w);
            label->setWordWrap(spec.multiline);
            label->setAlignment(AlignmentOf(spec.align));
            SetColor(w, QPalette::WindowText, spec.textColor);
            SetColor(w, QPalette::Window, spec.backColor);
            // The label fills its background only when a back colour is set; otherwise whatever
            // lies beneath shows through.
            w->setAutoFillBackground(spec.backColor.has_value());
            break;
        }
        case ControlKind::PushButton:
            static_cast<QPushButton*>(w)->setDefault(spec.defaultButton);
            SetColor(w, QPalette::ButtonText, spec.textColor);
            break;
        case ControlKind::RadioButton:
        case ControlKind::GroupBox:
            SetColor(w, QPalette::WindowText, spec.textColor);
            break;
        case ControlKind::Placard:
            SetColor(w, QPalette::Window, spec.backColor);
            break;
        case ControlKind::TextField: {
            auto* field = static_cast<QLineEdit*>(w);
            field->setFrame(spec.border);
            // The vertical part is masked off, so a field takes only left, centre or right.
            field->setAlignment(AlignmentOf(spec.align) & Qt::AlignHorizontal_Mask);
            SetColor(w, QPalette::Text, spec.textColor);
            SetColor(w, QPalette::Base, spec.backColor);
            break;
        }
        case ControlKind::TextArea: {
            auto* area = static_cast<QTextEdit*>(w);
            area->setReadOnly(spec.readOnly);
            area->setVerticalScrollBarPolicy(spec.scrollBar ? Qt::ScrollBarAsNeeded
                                                            : Qt::ScrollBarAlwaysOff);
            area->setFrameShape(spec.border ? QFrame::StyledPanel : QFrame::NoFrame);
            SetColor(w, QPalette::Text, spec.textColor);
            SetColor(w, QPalette::Base, spec.backColor);
            break;
        }
        case ControlKind::Rectangle:
        case ControlKind::Canvas:
            // These two paint from the spec and the backdrop in paintEvent, so any change needs
            // only an update.
            w->update();
            break;
    }
    w->setVisible(spec.visible);
}

}  // namespace internal

namespace {

// Stores a new setting of the control and shows it.
template <class F>
void Change(Control& control, F&& change) {
    // Every setter comes here, so each change applies all of the control's settings again, not
    // just the one changed.
    change(control.impl().spec);
    internal::ApplySettings(control);
}

// The text of a control's widget when the user may have changed it, else the text
// as it was set.
std::string EditedText(const Control& control, const QString& shown) {
    const std::string& set = control.impl().spec.text;
    // When the widget shows exactly DisplayText of the stored text, the stored text itself is
    // returned, so a text that DisplayText alters reads back as it was set; any other widget text
    // has been edited and is converted with FromQ.
    return shown == internal::DisplayText(set) ? set : internal::FromQ(shown);
}

void SetTextOf(Control& control, const std::string& text) {
    // The spec keeps the text as set; labels and button captions are read back from it, not from
    // the widget.
    control.impl().spec.text = text;
    internal::ApplyText(control);
}

}  // namespace

// ---- Control ------------------------------------------------------------------

Control::Control(ControlKind kind) : impl_(std::make_unique<Impl>()) {
    impl_->kind = kind;
    impl_->spec.kind = kind;
}

Control::~Control() {
    // A null widget gives null from dynamic_cast, so nothing is cleared; otherwise the widget
    // loses its owner, and its handlers stop calling back.
    if (auto* owned = dynamic_cast<internal::OwnedWidget*>(impl_->widget.data()))
        owned->owner = nullptr;
}

const std::string& Control::Name() const {
    return impl_->spec.name;
}
const std::string& Control::ParentName() const {
    return impl_->spec.parent;
}
Window& Control::ParentWindow() const {
    // Throws when the control has not been put in a window, rather than returning a reference to
    // nothing.
    if (!impl_->window) throw NilObjectException("control " + Name() + " has no window");
    return *impl_->window;
}

int Control::Left() const {
    return impl_->spec.left;
}
int Control::Top() const {
    return impl_->spec.top;
}
int Control::Width() const {
    return impl_->spec.width;
}
int Control::Height() const {
    return impl_->spec.height;
}

bool Control::Visible() const {
    return impl_->spec.visible;
}
void Control::SetVisible(bool visible) {
    Change(*this, [&](ControlSpec& s) { s.visible = visible; });
}
bool Control::Enabled() const {
    return impl_->spec.enabled;
}
void Control::SetEnabled(bool enabled) {
    Change(*this, [&](ControlSpec& s) { s.enabled = enabled; });
}

// The erase flag is not used; repaint paints at once instead of queueing like update.
void Control::Refresh(bool /*eraseBackground*/) {
    if (impl_->widget) impl_->widget->repaint();
}

MouseCursor Control::GetMouseCursor() const {
    return impl_->cursor;
}
void Control::SetMouseCursor(MouseCursor cursor) {
    impl_->cursor = cursor;
    // The cursor is kept in impl, so a widget made later takes it through ApplySettings.
    if (impl_->widget) impl_->widget->setCursor(internal::CursorShape(cursor));
}

// ---- Text font and size ------------------------------------------------------

std::string TextStyleControl::TextFont() const {
    return impl().spec.font;
}
void TextStyleControl::SetTextFont(const std::string& font) {
    Change(*this, [&](ControlSpec& s) { s.font = font; });
}
int TextStyleControl::TextSize() const {
    return impl().spec.textSize;
}
void TextStyleControl::SetTextSize(int size) {
    Change(*this, [&](ControlSpec& s) { s.textSize = size; });
}

// ---- Label --------------------------------------------------------------------

Label::Label() : TextStyleControl(ControlKind::Label) {}
std::string Label::Text() const {
    return impl().spec.text;
}
void Label::SetText(const std::string& text) {
    SetTextOf(*this, text);
}
// The measuring rectangle is the label's width and 1 << 20 pixels tall, so height never limits the
// measure; the needed size is then compared with the label's own. Without multiline the text is
// measured unwrapped, so one long line fails on width.
bool Label::TextFits() const {
    const ControlSpec& spec = impl().spec;
    // Measured as the label lays out plain text, so that the answer holds for what
    // is drawn.
    const QFontMetrics metrics(
        internal::ScreenFont(spec.font, spec.textSize, spec.bold, spec.underline));
    const int flags = (spec.multiline ? Qt::TextWordWrap : 0) |
                      static_cast<int>(internal::AlignmentOf(spec.align));
    const QRect needed = metrics.boundingRect(QRect(0, 0, spec.width, 1 << 20), flags,
                                              internal::DisplayText(spec.text));
    return needed.width() <= spec.width && needed.height() <= spec.height;
}

// ---- Buttons and boxes --------------------------------------------------------

PushButton::PushButton() : Control(ControlKind::PushButton) {}
std::string PushButton::Caption() const {
    return impl().spec.text;
}
void PushButton::SetCaption(const std::string& caption) {
    SetTextOf(*this, caption);
}

RadioButton::RadioButton() : Control(ControlKind::RadioButton) {}
std::string RadioButton::Caption() const {
    return impl().spec.text;
}
void RadioButton::SetCaption(const std::string& caption) {
    SetTextOf(*this, caption);
}

bool RadioButton::Value() const {
    auto* button = qobject_cast<QRadioButton*>(impl().widget.data());
    // Before the widget exists, or for another widget class, qobject_cast gives null and the value
    // is false.
    return button && button->isChecked();
}

void RadioButton::SetValue(bool value) {
    auto* button = qobject_cast<QRadioButton*>(impl().widget.data());
    if (!button) return;
    // An exclusive group keeps one button checked; let go of it to clear the choice.
    QButtonGroup* group = button->group();
    // For example, clearing the checked button of an exclusive group turns exclusivity off,
    // unchecks the button, then turns exclusivity back on, leaving none checked; setting true
    // needs no such step.
    const bool exclusive = group && group->exclusive();
    if (exclusive && !value) group->setExclusive(false);
    button->setChecked(value);  // raises toggled, not clicked: no Action
    if (exclusive && !value) group->setExclusive(true);
}

GroupBox::GroupBox() : Control(ControlKind::GroupBox) {}
std::string GroupBox::Caption() const {
    return impl().spec.text;
}

Rectangle::Rectangle() : Control(ControlKind::Rectangle) {}

Canvas::Canvas() : Control(ControlKind::Canvas) {}
std::shared_ptr<Picture> Canvas::Backdrop() const {
    return impl().backdrop;
}
void Canvas::SetBackdrop(std::shared_ptr<Picture> picture) {
    impl().backdrop = std::move(picture);
    // The canvas repaints on the next event pass; without a widget the picture is only stored.
    if (impl().widget) impl().widget->update();
}

Placard::Placard() : Control(ControlKind::Placard) {}

// ---- Text fields --------------------------------------------------------------

TextField::TextField() : Control(ControlKind::TextField) {}
std::string TextField::Text() const {
    auto* field = qobject_cast<QLineEdit*>(impl().widget.data());
    // Before the widget exists, the stored text is returned.
    return field ? EditedText(*this, field->text()) : impl().spec.text;
}
void TextField::SetText(const std::string& text) {
    SetTextOf(*this, text);
}
void TextField::SetFocus() {
    if (impl().widget) impl().widget->setFocus(Qt::OtherFocusReason);
}
bool TextField::HasFocus() const {
    return impl().widget && impl().widget->hasFocus();
}

TextArea::TextArea() : TextStyleControl(ControlKind::TextArea) {}
std::string TextArea::Text() const {
    auto* area = qobject_cast<QTextEdit*>(impl().widget.data());
    return area ? EditedText(*this, area->toPlainText()) : impl().spec.text;
}
void TextArea::SetText(const std::string& text) {
    SetTextOf(*this, text);
}

}  // namespace fw

/*
 * Builds the simple controls as thin wrappers round Qt widgets. Each constructor creates and sets
 * up its widget and hands it to attach; the accessors cast widget() back to that same type, so the
 * two must be changed together. Captions and values live in the widget alone. The user's clicks
 * reach the Click events through dispatchUserEvent. A container returns its own widget as
 * childHolder, so controls made on it become Qt children of that widget and move, hide and go with
 * it.
 */
#include "platform/controls.h"

#include "platform/artwork.h"
#include "platform/error.h"
#include "platform/internal.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

namespace platform {

namespace internal {

QIcon styleIcon(QStyle::StandardPixmap which)
{
    // Kept by the application object, so that the icons go before the window system does.
    struct Icons : QObject {
        using QObject::QObject;
        QHash<int, QIcon> made;
    };
    // Turns null when the application object deletes the icons, so a later application in the same
    // process starts with a fresh store.
    static QPointer<Icons> icons;
    if (!icons)
        icons = new Icons(qApp);
    const auto found = icons->made.constFind(which);
    if (found != icons->made.constEnd())
        return *found;
    // The style is asked once for each kind of icon; later calls get the kept one.
    return icons->made[which] = QApplication::style()->standardIcon(which);
}

QButtonGroup* optionGroup(QWidget* holder)
{
    // Looks only at the holder's direct children, so option buttons in a frame do not join the
    // group of the window around it. The group is the holder's child and is deleted with it.
    auto* group = holder->findChild<QButtonGroup*>("optionGroup", Qt::FindDirectChildrenOnly);
    if (!group) {
        group = new QButtonGroup(holder);
        group->setObjectName("optionGroup");
        group->setExclusive(true);
    }
    return group;
}

} // namespace internal

using internal::qs;
using internal::ss;

namespace {

// A label that reports a click: a left press and release inside it.
class ClickableLabel : public QLabel {
public:
    explicit ClickableLabel(Event<>& click) : click_(click) {}
protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        // Any press sets this anew: a right press while the left button is held clears it, and the
        // left release that follows is no click.
        pressed_ = e->button() == Qt::LeftButton;
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        // Qt sends the release to the widget that got the press, even when the mouse has left it,
        // so a press dragged off the label has to be ruled out by position.
        if (pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
            dispatchUserEvent([this] { click_(); });
        pressed_ = false;
    }
private:
    Event<>& click_;
    bool pressed_ = false;
};

// The classic gauge: a white panel sunk two pixels deep, filled from the left in proportion
// to its value.
class GaugeWidget : public QWidget {
public:
    // Must stay within 0 to 100, as Gauge::setValue ensures; paintEvent does not check it.
    int value = 0;
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QRect r = rect();
        // Covers the whole widget, so it has to come before the edges and the bar.
        p.fillRect(r, Qt::white);
        sunkenEdge(p, r, QColor(128, 128, 128), Qt::white);
        // The second ring lies one pixel further in; together the two take the two pixels that
        // inner leaves out on each side.
        sunkenEdge(p, r.adjusted(1, 1, -1, -1), Qt::black, QColor(192, 192, 192));
        const QRect inner = r.adjusted(2, 2, -2, -2);
        // Multiplies first to keep the fraction until the end: 150 pixels at 33 give 4950 / 100 =
        // 49, while dividing first would give only 33. At 100 the whole inner width is filled.
        const int filled = inner.width() * value / 100;
        p.fillRect(QRect(inner.left(), inner.top(), filled, inner.height()), QColor(0, 0, 128));
    }
private:
    static void sunkenEdge(QPainter& p, const QRect& r, const QColor& shadow, const QColor& light)
    {
        p.setPen(shadow);
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        // The light lines start one pixel along, so the bottom left and top right corners keep the
        // shadow colour.
        p.setPen(light);
        p.drawLine(r.bottomLeft() + QPoint(1, 0), r.bottomRight());
        p.drawLine(r.topRight() + QPoint(0, 1), r.bottomRight());
    }
};

} // namespace

// ---- Label ----

Label::Label(Container& parent, const Rect& place, const std::string& caption)
    : Control(parent, place)
{
    auto* label = new ClickableLabel(Click);
    label->setText(qs(caption));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    // Lets whatever lies behind the label show through around the text.
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setAutoFillBackground(false);
    attach(label);
}

std::string Label::Caption() const { return ss(static_cast<QLabel*>(widget())->text()); }
void Label::setCaption(const std::string& caption)
{
    static_cast<QLabel*>(widget())->setText(qs(caption));
}

void Label::setForeColor(Color color)
{
    // Works on a copy of the current palette, so the other colours stay as they are; WindowText is
    // the role a label draws its text in.
    QPalette palette = widget()->palette();
    palette.setColor(QPalette::WindowText, QColor(color.red, color.green, color.blue));
    widget()->setPalette(palette);
}

// ---- CommandButton ----

CommandButton::CommandButton(Container& parent, const Rect& place, const std::string& caption)
    : Control(parent, place)
{
    auto* button = new QPushButton(qs(caption));
    // In a dialog, Qt makes push buttons auto-default, and Enter could then press one that does
    // not have the focus. Both settings are turned off to prevent that.
    button->setAutoDefault(false);
    button->setDefault(false);
    button->setFocusPolicy(Qt::StrongFocus);
    // The button is also the connection's context, so the connection ends with it.
    QObject::connect(button, &QPushButton::clicked, button,
                     [this] { dispatchUserEvent([this] { Click(); }); });
    attach(button);
}

std::string CommandButton::Caption() const
{
    return ss(static_cast<QPushButton*>(widget())->text());
}
void CommandButton::setCaption(const std::string& caption)
{
    static_cast<QPushButton*>(widget())->setText(qs(caption));
}

// ---- CheckBox ----

CheckBox::CheckBox(Container& parent, const Rect& place, const std::string& caption)
    : Control(parent, place)
{
    auto* box = new QCheckBox(qs(caption));
    box->setFocusPolicy(Qt::StrongFocus);
    attach(box);
}

int CheckBox::Value() const
{
    switch (static_cast<QCheckBox*>(widget())->checkState()) {
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    default: return 0;
    }
}

void CheckBox::setValue(int value)
{
    auto* box = static_cast<QCheckBox*>(widget());
    // Any other value throws before the box is touched, so it keeps its state.
    switch (value) {
    case 0: box->setCheckState(Qt::Unchecked); break;
    case 1: box->setCheckState(Qt::Checked); break;
    case 2: box->setTristate(true); box->setCheckState(Qt::PartiallyChecked); break;
    default: throw Error("A check box takes 0, 1 or 2, not " + std::to_string(value) + ".");
    }
}

std::string CheckBox::Caption() const { return ss(static_cast<QCheckBox*>(widget())->text()); }

// ---- OptionButton ----

OptionButton::OptionButton(Container& parent, const Rect& place, const std::string& caption,
                           bool on)
    : Control(parent, place)
{
    auto* button = new QRadioButton(qs(caption));
    // Exclusion is left to the button group made per container, not to Qt's own rule for sibling
    // buttons.
    button->setAutoExclusive(false);
    button->setFocusPolicy(Qt::StrongFocus);
    attach(button);
    // Joined before setChecked, so that a button created as on turns off the one that was on
    // before it. The holder is the same widget that attach used as the parent.
    internal::optionGroup(parent.childHolder())->addButton(button);
    button->setChecked(on);
    // Listens to clicked and not toggled: setChecked raises no Click, and neither does being
    // turned off by another button. A click on a button that is already on raises Click again.
    QObject::connect(button, &QRadioButton::clicked, button, [this](bool checked) {
        if (checked)
            dispatchUserEvent([this] { Click(); });
    });
}

bool OptionButton::Value() const { return static_cast<QRadioButton*>(widget())->isChecked(); }

void OptionButton::setValue(bool on)
{
    auto* button = static_cast<QRadioButton*>(widget());
    QButtonGroup* group = button->group();
    // An exclusive group refuses to turn off its checked button, so the rule is lifted for the
    // moment of the change. Afterwards no button of the group may be on. Turning a button on
    // leaves the rule in force, and the group turns the others off.
    if (!on && group)
        group->setExclusive(false);
    button->setChecked(on);
    if (!on && group)
        group->setExclusive(true);
}

std::string OptionButton::Caption() const
{
    return ss(static_cast<QRadioButton*>(widget())->text());
}

// ---- Frame ----

Frame::Frame(Container& parent, const Rect& place, const std::string& caption)
    : Control(parent, place)
{
    attach(new QGroupBox(qs(caption)));
}

std::string Frame::Caption() const { return ss(static_cast<QGroupBox*>(widget())->title()); }
// Valid once the constructor has attached the group box. When the frame goes first, Qt deletes the
// widgets inside it, and their controls notice through the PressFilter's pointer.
QWidget* Frame::childHolder() const { return widget(); }

// ---- PictureBox ----

namespace {
// A picture box and an image both draw their picture from the top-left corner.
QLabel* pictureHolder(const std::string& picture)
{
    auto* label = new QLabel;
    // The label does not scale its picture: one larger than the control is cut off at the right
    // and bottom, a smaller one leaves room there.
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (!picture.empty())
        label->setPixmap(internal::picture(picture));
    return label;
}
} // namespace

PictureBox::PictureBox(Container& parent, const Rect& place, const std::string& picture)
    : Control(parent, place)
{
    attach(pictureHolder(picture));
}

void PictureBox::setPicture(const std::string& picture)
{
    static_cast<QLabel*>(widget())->setPixmap(internal::picture(picture));
}

QWidget* PictureBox::childHolder() const { return widget(); }

// ---- Image ----

Image::Image(Container& parent, const Rect& place, const std::string& picture)
    : Control(parent, place)
{
    attach(pictureHolder(picture));
}

void Image::setPicture(const std::string& picture)
{
    static_cast<QLabel*>(widget())->setPixmap(internal::picture(picture));
}

// ---- TextBox ----

TextBox::TextBox(Container& parent, const Rect& place, const std::string& text)
    : Control(parent, place)
{
    // A line edit takes the focus by Tab and by click from the start, so no policy is set here as
    // it is for the buttons.
    auto* edit = new QLineEdit(qs(text));
    attach(edit);
}

std::string TextBox::Text() const { return ss(static_cast<QLineEdit*>(widget())->text()); }
void TextBox::setText(const std::string& text)
{
    // Qt also moves the cursor to the end and clears the undo history.
    static_cast<QLineEdit*>(widget())->setText(qs(text));
}

// ---- ProgressBar ----

ProgressBar::ProgressBar(Container& parent, const Rect& place) : Control(parent, place)
{
    auto* bar = new QProgressBar;
    bar->setRange(0, 100);
    bar->setValue(0);
    bar->setTextVisible(false);
    attach(bar);
}

int ProgressBar::Min() const { return static_cast<QProgressBar*>(widget())->minimum(); }
int ProgressBar::Max() const { return static_cast<QProgressBar*>(widget())->maximum(); }
int ProgressBar::Value() const { return static_cast<QProgressBar*>(widget())->value(); }

void ProgressBar::setMin(int v)
{
    auto* bar = static_cast<QProgressBar*>(widget());
    // Qt would push Max up to keep the range in order; this refuses instead. To move a range of 0
    // to 100 up to 200 to 300, Max must therefore be set first.
    if (v >= bar->maximum())
        throw Error("The progress bar's Min must stay below its Max.");
    bar->setMinimum(v);
}

void ProgressBar::setMax(int v)
{
    auto* bar = static_cast<QProgressBar*>(widget());
    // The mirror of setMin: to move a range down past its old Min, set Min first.
    if (v <= bar->minimum())
        throw Error("The progress bar's Max must stay above its Min.");
    bar->setMaximum(v);
}

void ProgressBar::setValue(int v)
{
    auto* bar = static_cast<QProgressBar*>(widget());
    // Both ends are allowed. Qt would silently ignore a value outside the range, so the caller is
    // told by an Error.
    if (v < bar->minimum() || v > bar->maximum())
        throw Error("The progress bar's Value " + std::to_string(v) + " lies outside " +
                    std::to_string(bar->minimum()) + " to " + std::to_string(bar->maximum()) +
                    ".");
    bar->setValue(v);
    // The copy that drives it does not yield to the event loop: paint now.
    bar->repaint();
}

// ---- Gauge ----

Gauge::Gauge(Container& parent, const Rect& place) : Control(parent, place)
{
    attach(new GaugeWidget);
}

int Gauge::Value() const { return static_cast<GaugeWidget*>(widget())->value; }

void Gauge::setValue(int v)
{
    // Refused before anything changes, which keeps the width worked out in paintEvent inside the
    // panel.
    if (v < 0 || v > 100)
        throw Error("The gauge takes 0 to 100, not " + std::to_string(v) + ".");
    auto* gauge = static_cast<GaugeWidget*>(widget());
    gauge->value = v;
    // The value is a plain field, so Qt has to be told to paint. update only queues the painting
    // for the event loop, unlike the progress bar's repaint, and several calls in a row may end in
    // one painting.
    gauge->update();
}

// Qt paints child widgets after their parent, so controls placed here lie over the bar.
QWidget* Gauge::childHolder() const { return widget(); }

} // namespace platform

#include "ControlActions.h"

#include "Script.h"
#include "ui/ClickLabel.h"
#include "ui/CodeBox.h"
#include "ui/ColourPicker.h"
#include "ui/ControlForm.h"
#include "ui/LazyWebView.h"
#include "ui/PictureBox.h"
#include "ui/TabControl.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextCursor>
#include <QTreeWidget>
#include <QWebEngineView>

namespace automation::controls {

namespace {

[[noreturn]] void fail(const QString &message)
{
    throw ScriptError{0, message};
}

// The message names the control's kind through kindName, e.g. "ok is a label; click does not fit
// it".
[[noreturn]] void wrongKind(const QWidget *control, const QString &name, const char *command)
{
    fail(QStringLiteral("%1 is a %2; %3 does not fit it").arg(name, kindName(control), QString::fromLatin1(command)));
}

// A user reaches only what is shown and enabled.
void requireUsable(const QWidget *control, const QString &name)
{
    // isVisibleTo the top-level window is false when the control or any ancestor below that window
    // is hidden, which covers a page of a tab control that is not the current one; whether the
    // window itself is shown is not tested here.
    if (!control->isVisibleTo(control->window()))
        fail(QStringLiteral("%1 is not visible (hidden, or on a page that is not shown)").arg(name));
    if (!control->isEnabled())
        fail(QStringLiteral("%1 is disabled").arg(name));
}

// Input goes to the active window only; the offscreen platform activates windows when they are
// shown, but the script may have moved on to another one since.
void activate(QWidget *control)
{
    QApplication::processEvents(); // pending activations from the window system come first
    QWidget *window = control->window();
    // setActiveWindow is called only when another window is active, so an already active window is
    // not activated a second time.
    if (QApplication::activeWindow() != window)
        QApplication::setActiveWindow(window);
}

bool takesClickFocus(const QWidget *control)
{
    // The ClickFocus bit must be set: StrongFocus and WheelFocus contain it, while TabFocus and
    // NoFocus do not.
    return (control->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus;
}

// Where a user clicks a control: a check box or radio button only reacts inside its indicator
// and caption.
QPoint clickPoint(QWidget *control)
{
    auto *button = qobject_cast<QAbstractButton *>(control);
    const bool check = qobject_cast<QCheckBox *>(control);
    const bool radio = qobject_cast<QRadioButton *>(control);
    if (button && (check || radio)) {
        // The style computes the click area from the caption, icon and icon size, so these are
        // copied from the button into the option.
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        const QRect area = button->style()->subElementRect(
            check ? QStyle::SE_CheckBoxClickRect : QStyle::SE_RadioButtonClickRect, &option, button);
        // An invalid rectangle, from a style that gives none, falls back to the centre of the
        // whole widget.
        if (area.isValid())
            return area.center();
    }
    return control->rect().center();
}

void sendMouse(QWidget *control, QEvent::Type type, const QPoint &at)
{
    const QPointF local(at);
    // One point is given in three forms: widget-local, relative to the top-level window, and
    // global. Only the press reports the left button as held, as a real release has no button down
    // any more.
    QMouseEvent event(type, local, control->mapTo(control->window(), local), control->mapToGlobal(local),
                      Qt::LeftButton, type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    // sendEvent delivers synchronously, so the handlers of the click have run when this returns.
    QApplication::sendEvent(control, &event);
}

QString hexColour(const QColor &colour)
{
    // HexRgb gives #rrggbb, uppercased here: red 255, green 128, blue 0 prints as #FF8000.
    return colour.name(QColor::HexRgb).toUpper();
}

QColor pickerColour(const ColourPicker *picker)
{
    // Red sits in the low byte, green in the next and blue in the third, the same order pickColour
    // writes: 0x0080FF decodes to red 255, green 128, blue 0.
    const quint32 value = picker->colourValue();
    return QColor(int(value & 0xFF), int(value >> 8 & 0xFF), int(value >> 16 & 0xFF));
}

} // namespace

// The order of tests matters because a widget can pass several casts: QRadioButton and QCheckBox
// come before QAbstractButton, and QLabel comes before QFrame, from which it derives. QFrame is
// the last cast tested. A widget of no listed kind is named by its Qt class name.
QString kindName(const QWidget *control)
{
    if (qobject_cast<const ColourPicker *>(control))
        return QStringLiteral("colour picker");
    if (qobject_cast<const QRadioButton *>(control))
        return QStringLiteral("radio button");
    if (qobject_cast<const QCheckBox *>(control))
        return QStringLiteral("check box");
    if (qobject_cast<const QAbstractButton *>(control))
        return control->property("pictureButton").toBool() ? QStringLiteral("picture button")
                                                           : QStringLiteral("button");
    if (qobject_cast<const ClickLabel *>(control))
        return QStringLiteral("clickable label");
    if (qobject_cast<const PictureBox *>(control))
        return QStringLiteral("picture box");
    if (qobject_cast<const QLabel *>(control))
        return QStringLiteral("label");
    if (qobject_cast<const QLineEdit *>(control) || qobject_cast<const QPlainTextEdit *>(control))
        return QStringLiteral("edit box");
    if (qobject_cast<const CodeBox *>(control))
        return QStringLiteral("code box");
    if (qobject_cast<const QComboBox *>(control))
        return QStringLiteral("combo box");
    if (qobject_cast<const QGroupBox *>(control))
        return QStringLiteral("group box");
    if (qobject_cast<const TabControl *>(control) || qobject_cast<const QTabWidget *>(control))
        return QStringLiteral("tab control");
    // A tab page is recognised only by its tabPage dynamic property, tested before the list view
    // and frame casts.
    if (control->property("tabPage").toBool())
        return QStringLiteral("tab page");
    if (qobject_cast<const QTreeWidget *>(control))
        return QStringLiteral("list view");
    if (qobject_cast<const LazyWebView *>(control) || qobject_cast<const QWebEngineView *>(control))
        return QStringLiteral("browser");
    if (qobject_cast<const QFrame *>(control))
        return QStringLiteral("shape box");
    return QString::fromLatin1(control->metaObject()->className());
}

// Rejects every widget but buttons and clickable labels, and points colour pickers to the color
// command. It then gives focus as a mouse press would and sends press and release at clickPoint.
// The command succeeds only if the control's clicked signal fired, so a press the widget ignores
// fails instead of passing unnoticed.
void click(QWidget *control, const QString &name)
{
    auto *button = qobject_cast<QAbstractButton *>(control);
    auto *label = qobject_cast<ClickLabel *>(control);
    if (qobject_cast<ColourPicker *>(control))
        fail(QStringLiteral("%1 is a colour picker; use color %1 R G B").arg(name));
    if (!button && !label)
        wrongKind(control, name, "click");
    requireUsable(control, name);
    activate(control);
    if (takesClickFocus(control))
        control->setFocus(Qt::MouseFocusReason);

    // clicked lives on this stack frame; the connection is removed before the function returns, so
    // the lambda never outlives it.
    bool clicked = false;
    QMetaObject::Connection watch =
        button ? QObject::connect(button, &QAbstractButton::clicked, [&clicked] { clicked = true; })
               : QObject::connect(label, &ClickLabel::clicked, [&clicked] { clicked = true; });
    // The control may be destroyed by its own handler (a window that closes itself).
    QPointer<QWidget> alive(control);
    const QPoint at = clickPoint(control);
    sendMouse(control, QEvent::MouseButtonPress, at);
    // The release is sent only while the control still exists; whether the click counts still
    // depends on clicked having fired.
    if (alive)
        sendMouse(control, QEvent::MouseButtonRelease, at);
    // When the sender was destroyed, its connection is already gone and disconnect has no effect.
    QObject::disconnect(watch);
    if (!clicked)
        fail(QStringLiteral("the click did not reach %1").arg(name));
}

void focus(QWidget *control, const QString &name)
{
    // NoFocus is refused before the usability checks, so a hidden label reports that it takes no
    // focus rather than that it is hidden.
    if (control->focusPolicy() == Qt::NoFocus)
        fail(QStringLiteral("%1 is a %2 and does not take the keyboard focus").arg(name, kindName(control)));
    requireUsable(control, name);
    activate(control);
    // TabFocusReason mimics reaching the control with the Tab key; a QLineEdit, for one, selects
    // all its text on such focus.
    control->setFocus(Qt::TabFocusReason);
    QWidget *focused = QApplication::focusWidget();
    // A control with a focus proxy hands the focus on to it, so the proxy holding the focus also
    // counts as success.
    if (focused != control && !(control->focusProxy() && focused == control->focusProxy()))
        fail(QStringLiteral("%1 did not take the keyboard focus").arg(name));
}

void setText(QWidget *control, const QString &name, const QString &text)
{
    if (auto *edit = qobject_cast<QLineEdit *>(control)) {
        requireUsable(control, name);
        if (edit->isReadOnly())
            fail(QStringLiteral("%1 is read-only").arg(name));
        // Replacing the selection through insert makes the change one edit, undone in one step as
        // after a paste; QLineEdit::setText would clear the undo history instead.
        edit->selectAll();
        edit->insert(text);
        return;
    }
    if (auto *edit = qobject_cast<QPlainTextEdit *>(control)) {
        requireUsable(control, name);
        if (edit->isReadOnly())
            fail(QStringLiteral("%1 is read-only").arg(name));
        QTextCursor cursor = edit->textCursor();
        // The edit block groups the select and the insert into one undo step and one contents
        // change.
        cursor.beginEditBlock();
        cursor.select(QTextCursor::Document);
        cursor.insertText(text);
        cursor.endEditBlock();
        // Writing the cursor back leaves the caret after the inserted text, as after typing it.
        edit->setTextCursor(cursor);
        return;
    }
    wrongKind(control, name, "set");
}

void choose(QWidget *control, const QString &name, int index)
{
    // Only the upper bound is checked here; the runner has already rejected the -1 that parseCount
    // gives for a non-number. With 3 entries, index 3 fails as "NAME has 3 entries; 3 is out of
    // range".
    auto outOfRange = [&](int count) {
        fail(QStringLiteral("%1 has %2 entries; %3 is out of range").arg(name).arg(count).arg(index));
    };
    if (auto *combo = qobject_cast<QComboBox *>(control)) {
        // The range is checked before usability, so an empty list fails on the index even when the
        // combo box is hidden.
        if (index >= combo->count())
            outOfRange(combo->count());
        requireUsable(control, name);
        activate(control);
        if (takesClickFocus(control))
            combo->setFocus(Qt::MouseFocusReason);
        // A pick from the list: the selection changes, then the list reports the activation.
        combo->setCurrentIndex(index);
        // Emitting activated and textActivated directly stands in for the popup, which is never
        // opened. Slots connected to them run as for a user's pick, and setCurrentIndex has
        // already emitted currentIndexChanged if the index changed.
        Q_EMIT combo->activated(index);
        Q_EMIT combo->textActivated(combo->itemText(index));
        return;
    }
    QTabBar *bar = nullptr;
    if (auto *tabs = qobject_cast<TabControl *>(control))
        bar = tabs->tabBar();
    else if (auto *tabs = qobject_cast<QTabWidget *>(control))
        bar = tabs->tabBar();
    if (!bar)
        wrongKind(control, name, "choose");
    if (index >= bar->count())
        outOfRange(bar->count());
    requireUsable(control, name);
    activate(control);
    // A real click on a tab reports tabBarClicked before the page changes, so handlers still see
    // the old current index; setCurrentIndex then emits currentChanged only if the page differs.
    Q_EMIT bar->tabBarClicked(index);
    bar->setCurrentIndex(index);
}

void pickColour(QWidget *control, const QString &name, int red, int green, int blue)
{
    auto *picker = qobject_cast<ColourPicker *>(control);
    if (!picker)
        wrongKind(control, name, "color");
    requireUsable(control, name);
    // Red goes in bits 0 to 7, green in 8 to 15 and blue in 16 to 23: red 255, green 128, blue 0
    // gives 0x0080FF. The runner limits each part to 0 to 255, so the parts never overlap.
    picker->pick(quint32(red) | quint32(green) << 8 | quint32(blue) << 16);
}

// Colour pickers read as #RRGGBB, list views as their rows, tab controls as the current page's
// caption and QWebEngineView as its address. The other kinds that carry text go through
// controlText, and any remaining kind is refused.
QString value(const QWidget *control, const QString &name)
{
    if (auto *picker = qobject_cast<const ColourPicker *>(control))
        return hexColour(pickerColour(picker));
    if (auto *list = qobject_cast<const QTreeWidget *>(control)) {
        QStringList rows;
        // Only top-level items are read: rows (a, b) and (c, d) give "a\tb\nc\td", and an empty
        // list gives an empty string.
        for (int row = 0; row < list->topLevelItemCount(); ++row) {
            const QTreeWidgetItem *item = list->topLevelItem(row);
            QStringList cells;
            for (int column = 0; column < list->columnCount(); ++column)
                cells.append(item->text(column));
            rows.append(cells.join(u'\t'));
        }
        return rows.join(u'\n');
    }
    if (auto *tabs = qobject_cast<const TabControl *>(control))
        return tabs->caption(tabs->currentIndex());
    if (auto *tabs = qobject_cast<const QTabWidget *>(control))
        return tabs->tabText(tabs->currentIndex());
    if (auto *view = qobject_cast<const QWebEngineView *>(control))
        return view->url().toString();
    const bool hasText = qobject_cast<const QLineEdit *>(control) || qobject_cast<const QPlainTextEdit *>(control) ||
                         qobject_cast<const CodeBox *>(control) || qobject_cast<const QLabel *>(control) ||
                         qobject_cast<const QAbstractButton *>(control) || qobject_cast<const QGroupBox *>(control) ||
                         qobject_cast<const QComboBox *>(control) || qobject_cast<const LazyWebView *>(control);
    if (!hasText)
        fail(QStringLiteral("%1 is a %2 and has no text to print").arg(name, kindName(control)));
    return controlText(control);
}

// Visibility is taken relative to the given window, and x and y are relative to the parent widget.
// A picker reports its chosen colour as bg, and any other control reports the colour from
// controlBackground. Example: "visible=1 enabled=1 x=10 y=20 w=75 h=23 bg=#F0F0F0 checked=1".
QString state(const QWidget *control, const QWidget *window)
{
    const auto *picker = qobject_cast<const ColourPicker *>(control);
    const QColor background = picker ? pickerColour(picker) : controlBackground(control);
    QString line = QStringLiteral("visible=%1 enabled=%2 x=%3 y=%4 w=%5 h=%6 bg=%7")
                       .arg(control->isVisibleTo(window) ? 1 : 0)
                       .arg(control->isEnabled() ? 1 : 0)
                       .arg(control->x())
                       .arg(control->y())
                       .arg(control->width())
                       .arg(control->height())
                       .arg(hexColour(background));
    // checked is added only for check boxes and radio buttons, and index only for combo boxes and
    // tab controls; an index of -1 means no current entry.
    if (qobject_cast<const QRadioButton *>(control) || qobject_cast<const QCheckBox *>(control))
        line += QStringLiteral(" checked=%1").arg(qobject_cast<const QAbstractButton *>(control)->isChecked() ? 1 : 0);
    if (auto *combo = qobject_cast<const QComboBox *>(control))
        line += QStringLiteral(" index=%1").arg(combo->currentIndex());
    if (auto *tabs = qobject_cast<const TabControl *>(control))
        line += QStringLiteral(" index=%1").arg(tabs->currentIndex());
    if (auto *tabs = qobject_cast<const QTabWidget *>(control))
        line += QStringLiteral(" index=%1").arg(tabs->currentIndex());
    return line;
}

} // namespace automation::controls

/*
 * Reads and writes the user-editable state of a widget tree as a JSON object keyed by object name.
 * kindOf() decides which widgets count as inputs and how each is stored: text as a string, a combo
 * box as its item index, a checkable button as a bool, and a colour picker as #RRGGBB text.
 * capture() and apply() work over the same kinds, and watch() connects one callback to each
 * input's change signal.
 */
#include "InputState.h"

#include "ColourPicker.h"
#include "ControlForm.h"
#include "gen/ColourText.h"

#include <QAbstractButton>
#include <QColor>
#include <QComboBox>
#include <QJsonValue>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace inputState {

namespace {

enum class Kind { None, Text, Choice, Toggle, Colour };

Kind kindOf(const QWidget *control)
{
    // Unnamed widgets cannot be keyed, and widgets whose names start with qt_ are skipped.
    if (control->objectName().isEmpty() || control->objectName().startsWith(QLatin1String("qt_")))
        return Kind::None;
    // The edit box inside an editable combo box is skipped, because the combo itself is stored as
    // an index.
    if (auto *edit = qobject_cast<const QLineEdit *>(control))
        return edit->isReadOnly() || qobject_cast<const QComboBox *>(edit->parentWidget()) ? Kind::None : Kind::Text;
    if (auto *edit = qobject_cast<const QPlainTextEdit *>(control))
        return edit->isReadOnly() ? Kind::None : Kind::Text;
    if (qobject_cast<const QComboBox *>(control))
        return Kind::Choice;
    // Pickers are tested before buttons, so a picker is stored as a colour even if it is also a
    // button.
    if (qobject_cast<const ColourPicker *>(control))
        return Kind::Colour;
    if (auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->isCheckable() ? Kind::Toggle : Kind::None;
    return Kind::None;
}

QString colourName(quint32 value)
{
    // Red is in the low byte, green in the next byte and blue in the third: 0x0000FF gives
    // #FF0000, and 0xFF0000 gives #0000FF.
    return QColor(int(value & 0xFF), int(value >> 8 & 0xFF), int(value >> 16 & 0xFF)).name().toUpper();
}

QJsonValue valueOf(const QWidget *control)
{
    switch (kindOf(control)) {
    case Kind::Text: return controlText(control);
    case Kind::Choice: return static_cast<const QComboBox *>(control)->currentIndex();
    case Kind::Toggle: return static_cast<const QAbstractButton *>(control)->isChecked();
    case Kind::Colour: return colourName(static_cast<const ColourPicker *>(control)->colourValue());
    case Kind::None: break;
    }
    return {};
}

} // namespace

QList<QWidget *> inputs(const QWidget *root)
{
    QList<QWidget *> found;
    if (!root)
        return found;
    // The root itself counts when it is an input; findChildren() then adds every descendant, not
    // only direct children.
    if (kindOf(root) != Kind::None)
        found.append(const_cast<QWidget *>(root));
    for (QWidget *child : root->findChildren<QWidget *>())
        if (kindOf(child) != Kind::None)
            found.append(child);
    return found;
}

QJsonObject capture(const QWidget *root, const QStringList &only)
{
    QJsonObject values;
    for (const QWidget *control : inputs(root))
        if (only.isEmpty() || only.contains(control->objectName()))
            values.insert(control->objectName(), valueOf(control));
    return values;
}

void apply(QWidget *root, const QJsonObject &values)
{
    QList<QWidget *> texts;
    QList<QAbstractButton *> toggles;
    QList<ColourPicker *> colours;
    for (QWidget *control : inputs(root)) {
        const QJsonValue value = values.value(control->objectName());
        // Names absent from values are left alone, so a partial object changes only the inputs it
        // names.
        if (value.isUndefined())
            continue;
        // A value of the wrong JSON type is skipped. Choices are set at once; the others are
        // collected and set afterwards in this order: toggles, then texts, then colours.
        switch (kindOf(control)) {
        case Kind::Choice: {
            auto *combo = static_cast<QComboBox *>(control);
            // An item number that is no item of this list (a damaged or foreign file) is left out.
            const double item = value.toDouble(-1);
            // A value of 2.0 on a three-item list selects item 2; 2.5, −1, 3 or a string leave the
            // combo unchanged.
            if (value.isDouble() && item == int(item) && item >= 0 && item < combo->count())
                combo->setCurrentIndex(int(item));
            break;
        }
        case Kind::Toggle:
            if (value.isBool())
                toggles.append(static_cast<QAbstractButton *>(control));
            break;
        case Kind::Text:
            if (value.isString())
                texts.append(control);
            break;
        case Kind::Colour:
            if (value.isString() && QColor(value.toString()).isValid())
                colours.append(static_cast<ColourPicker *>(control));
            break;
        case Kind::None: break;
        }
    }
    // A radio button that is to be on is clicked, which turns the others of its group off; one
    // that is to be off follows from that. A check box that differs is clicked. A disabled one
    // takes its state directly.
    for (QAbstractButton *button : std::as_const(toggles)) {
        const bool on = values.value(button->objectName()).toBool();
        // A button that is already right is skipped, and so is an auto-exclusive one that should
        // be off; the click on its group's chosen button, or the second pass, handles it.
        if (button->isChecked() == on || (!on && button->autoExclusive()))
            continue;
        // click() emits clicked as a user's click would, so handlers wired to the button run too.
        if (button->isEnabled())
            button->click();
        if (button->isChecked() != on)
            button->setChecked(on);
    }
    // The second pass catches buttons changed by clicks on later buttons, and radio buttons that
    // should be off in a group where none was clicked on.
    for (QAbstractButton *button : std::as_const(toggles)) {
        const bool on = values.value(button->objectName()).toBool();
        if (button->isChecked() != on)
            button->setChecked(on);
    }
    // A text whose rule writes another field (the field that shows the address being edited)
    // can overwrite a text set before it: a second round sets what differs again.
    for (int round = 0; round < 3; ++round) {
        // Each round writes only the fields that still differ; a round that writes nothing ends
        // the loop early, so there are at most three rounds.
        bool wrote = false;
        for (QWidget *control : std::as_const(texts)) {
            const QString text = values.value(control->objectName()).toString();
            if (controlText(control) != text) {
                setControlText(control, text);
                wrote = true;
            }
        }
        if (!wrote)
            break;
    }
    // Colours come last and are shown through display(), the same call pairColour() uses for the
    // starting swatch.
    for (ColourPicker *picker : std::as_const(colours)) {
        const QColor colour(values.value(picker->objectName()).toString());
        picker->display(colour::value(colour.red(), colour.green(), colour.blue()));
    }
}

void watch(const QWidget *root, QObject *context, const std::function<void()> &changed)
{
    // Only controls that inputs() accepts are connected, so read-only edits and plain buttons
    // never report. Buttons report on toggled, which also fires for changes made by the program.
    for (QWidget *control : inputs(root)) {
        if (auto *edit = qobject_cast<QLineEdit *>(control))
            QObject::connect(edit, &QLineEdit::textChanged, context, changed);
        else if (auto *edit = qobject_cast<QPlainTextEdit *>(control))
            QObject::connect(edit, &QPlainTextEdit::textChanged, context, changed);
        else if (auto *combo = qobject_cast<QComboBox *>(control))
            QObject::connect(combo, &QComboBox::currentIndexChanged, context, changed);
        else if (auto *picker = qobject_cast<ColourPicker *>(control))
            QObject::connect(picker, &ColourPicker::colourChanged, context, changed);
        else if (auto *button = qobject_cast<QAbstractButton *>(control))
            QObject::connect(button, &QAbstractButton::toggled, context, changed);
    }
}

} // namespace inputState

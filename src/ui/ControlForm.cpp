/*
 * Builds a window's controls from a table of rows, creating one Qt widget per row kind under the
 * root or under a control named earlier. Each named control is recorded in a hash for later
 * lookup, and a lookup of an unknown name or of the wrong kind ends the program through qFatal.
 * Free helpers read and write a control's text by testing its class in a fixed order, paint a
 * background and read it back, and tell which of a row of radio buttons is checked.
 */
#include "ControlForm.h"
#include "SizeField.h"

#include "ClickLabel.h"
#include "ColumnHeading.h"
#include "CodeBox.h"
#include "ColourPicker.h"
#include "LazyWebView.h"
#include "PictureBox.h"
#include "TabControl.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

namespace {
// 2^26 characters (67,108,864), far above QLineEdit's default limit of 32767.
constexpr int kLongestText = 1 << 26;
} // namespace

QWidget *ControlForm::widget(const QString &name) const
{
    // QHash::value gives null for an unknown name, which then stops the program.
    QWidget *control = m_controls.value(name);
    if (!control)
        qFatal("ControlForm: no control named \"%s\"", qUtf8Printable(name));
    return control;
}

void ControlForm::failWrongKind(const QString &name)
{
    qFatal("ControlForm: control \"%s\" is not of the expected kind", qUtf8Printable(name));
}

void ControlForm::add(const QString &name, QWidget *control)
{
    // The object name is set too, so lookups by name through findChild (as column headings do)
    // find the control; a name added again replaces the earlier hash entry.
    control->setObjectName(name);
    m_controls.insert(name, control);
}

void ControlForm::build(const ControlTable &table)
{
    for (const ControlRow &row : table) {
        // An empty parent name means the root; any other name must already be built, or widget()
        // stops the program.
        QWidget *parent = row.parent.isEmpty() ? m_root : widget(row.parent);
        QWidget *control = create(row, parent);
        // Unnamed rows are created and parented but not recorded, so they cannot be looked up
        // later.
        if (!row.name.isEmpty())
            add(row.name, control);
    }
}

QWidget *ControlForm::create(const ControlRow &row, QWidget *parent)
{
    using Kind = ControlRow::Kind;
    QWidget *control = nullptr;
    switch (row.kind) {
    case Kind::Edit: {
        auto *edit = new QLineEdit(row.text, parent);
        edit->setMaxLength(kLongestText); // pasted texts are never cut
        // The cursor at 0 keeps the start of a long design text in view rather than its end.
        edit->setCursorPosition(0);
        edit->setReadOnly(row.flags & ControlRow::ReadOnly);
        // A strip lower than a framed line of text shows its text without the frame, so the
        // text is not cut off at the bottom.
        if (row.place.height() < edit->fontMetrics().height() + 4) {
            edit->setFrame(false);
            edit->setStyleSheet(QStringLiteral("QLineEdit { border: none; padding: 0px; }"));
        }
        sizeField::attach(edit, sizeField::kindFor(row));
        control = edit;
        break;
    }
    case Kind::MultiEdit: {
        auto *edit = new QPlainTextEdit(row.text, parent);
        edit->setReadOnly(row.flags & ControlRow::ReadOnly);
        control = edit;
        break;
    }
    case Kind::Button:
    case Kind::PictureButton: {
        auto *button = new QPushButton(row.text, parent);
        if (row.kind == Kind::PictureButton)
            button->setProperty("pictureButton", true);
        control = button;
        break;
    }
    case Kind::Label: {
        // A label's items name the first cell of the column it heads, one per word when one
        // caption line heads several columns.
        auto *label = row.items.size() > 1 ? new ColumnHeading(row.text, row.items, parent) : new QLabel(row.text, parent);
        label->setTextFormat(Qt::PlainText);
        if (!row.items.isEmpty())
            label->setProperty("heads", row.items);
        // A label 40 pixels high wraps and sits at the top left; one 20 pixels high stays a single
        // line.
        if (row.place.height() > 24) { // notes of several lines
            label->setWordWrap(true);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        }
        control = label;
        break;
    }
    case Kind::ClickLabel: {
        auto *label = new ClickLabel(row.text, parent);
        label->setTextFormat(Qt::PlainText);
        label->setCursor(Qt::PointingHandCursor);
        control = label;
        break;
    }
    case Kind::Combo: {
        auto *combo = new QComboBox(parent);
        combo->addItems(row.items);
        // The default index of -1 leaves no item selected.
        combo->setCurrentIndex(row.index);
        control = combo;
        break;
    }
    case Kind::Radio: {
        auto *radio = new QRadioButton(row.text, parent);
        radio->setChecked(row.flags & ControlRow::Checked);
        control = radio;
        break;
    }
    case Kind::Check: {
        auto *check = new QCheckBox(row.text, parent);
        check->setChecked(row.flags & ControlRow::Checked);
        control = check;
        break;
    }
    case Kind::Group: control = new QGroupBox(row.text, parent); break;
    case Kind::Shape: {
        auto *frame = new QFrame(parent);
        frame->setFrameShape(QFrame::NoFrame);
        control = frame;
        break;
    }
    case Kind::Tabs: control = new TabControl(parent); break;
    case Kind::Page: {
        auto *tabs = qobject_cast<TabControl *>(parent);
        // A page must sit under a tab control, which creates the page widget through addPage.
        if (!tabs)
            qFatal("ControlForm: page \"%s\" needs a tab control as parent", qUtf8Printable(row.name));
        control = tabs->addPage(row.text);
        break;
    }
    case Kind::ListView: {
        auto *list = new QTreeWidget(parent);
        list->setRootIsDecorated(false);
        list->setHeaderLabels(row.items);
        list->header()->setStretchLastSection(true);
        control = list;
        break;
    }
    case Kind::Picture: control = new PictureBox(parent); break;
    case Kind::ColourPicker: control = new ColourPicker(parent); break;
    case Kind::Browser: control = new LazyWebView(parent); break;
    }
    // A page gets no geometry of its own because its tab control lays it out.
    if (row.kind != Kind::Page)
        control->setGeometry(row.place);
    if (row.flags & ControlRow::Disabled)
        control->setEnabled(false);
    // A control hidden explicitly stays hidden when its parent is shown.
    if (row.flags & ControlRow::Hidden)
        control->setVisible(false);
    if (!row.tooltip.isEmpty())
        control->setToolTip(row.tooltip);
    return control;
}

QString controlText(const QWidget *control)
{
    // The casts are tried in order and the first match wins: ClickLabel and ColumnHeading read as
    // labels, check boxes and radio buttons as button captions, and a control of no listed class
    // gives an empty string.
    if (auto *edit = qobject_cast<const QLineEdit *>(control))
        return edit->text();
    if (auto *edit = qobject_cast<const QPlainTextEdit *>(control))
        return edit->toPlainText();
    if (auto *box = qobject_cast<const CodeBox *>(control))
        return box->text();
    if (auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    if (auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    if (auto *group = qobject_cast<const QGroupBox *>(control))
        return group->title();
    if (auto *combo = qobject_cast<const QComboBox *>(control))
        return combo->currentText();
    if (auto *browser = qobject_cast<const LazyWebView *>(control))
        return browser->address();
    return {};
}

void setControlText(QWidget *control, const QString &text)
{
    // Moving the cursor back to 0 keeps the start of a long text in view, as at creation; a combo
    // box, a browser or any other class is left as it is.
    if (auto *edit = qobject_cast<QLineEdit *>(control)) {
        edit->setText(text);
        edit->setCursorPosition(0);
    } else if (auto *edit = qobject_cast<QPlainTextEdit *>(control)) {
        edit->setPlainText(text);
    } else if (auto *box = qobject_cast<CodeBox *>(control)) {
        box->setText(text);
    } else if (auto *label = qobject_cast<QLabel *>(control)) {
        label->setText(text);
    } else if (auto *button = qobject_cast<QAbstractButton *>(control)) {
        button->setText(text);
    } else if (auto *group = qobject_cast<QGroupBox *>(control)) {
        group->setTitle(text);
    }
}

void setControlBackground(QWidget *control, quint32 colourValue)
{
    // Same byte order as the program's colour values: 0x000000FF is pure red.
    const QColor colour(int(colourValue & 0xFF), int(colourValue >> 8 & 0xFF), int(colourValue >> 16 & 0xFF));
    // The property keeps the exact colour for controlBackground, which reads it before the
    // palette.
    control->setProperty("background", colour);
    // The stylesheet replaces any stylesheet the control had before.
    control->setStyleSheet(QStringLiteral("background-color: %1;").arg(colour.name()));
}

QColor controlBackground(const QWidget *control)
{
    const QVariant painted = control->property("background");
    if (painted.isValid())
        return painted.value<QColor>();
    // A control never painted here has no such property and reports its palette's background-role
    // colour.
    return control->palette().color(control->backgroundRole());
}

int checkedNumber(const ControlForm &named, const QStringList &radios)
{
    // Radios are numbered from 1 in list order and the first checked one wins; get() stops the
    // program if a name is not a button.
    for (int i = 0; i < radios.size(); ++i)
        if (named.get<QAbstractButton>(radios[i])->isChecked())
            return i + 1;
    // No checked radio, or an empty list, counts as the first.
    return 1;
}

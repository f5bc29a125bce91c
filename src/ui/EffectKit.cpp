/*
 * Wires an effect window's named controls to behaviour: handlers for clicks, text and focus, code
 * generation into a hidden code box that is then copied to the clipboard, clearing with
 * confirmation and undo, and the pairing of fields with pickers and holders. The kit is a child
 * QObject of the window and reaches controls through the window's ControlForm, so each named
 * control must be built before it is wired. Focus handlers and the passing of Ctrl+Z both rely on
 * the kit being installed as an event filter on the controls concerned.
 */
#include "EffectKit.h"
#include "SizeField.h"

#include "ClickLabel.h"
#include "RowUse.h"
#include "CodeBox.h"
#include "ColourPicker.h"
#include "gen/ContextSlots.h"
#include "InputState.h"
#include "ui/ProgressNotice.h"
#include "platform/Services.h"

#include <QAbstractButton>
#include <QAction>
#include <QColor>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {
const QString kCodeBox = QStringLiteral("编辑框_代码");
// Name of the dynamic property under which each clear button keeps its own tooltip before the undo
// hint is added.
const char kPlainTooltip[] = "qihuiPlainTooltip";

// The buttons that empty fields: their captions start with "清除".
QList<QAbstractButton *> clearButtons(QWidget *window)
{
    QList<QAbstractButton *> found;
    // Checkable buttons such as radios and check boxes are skipped even when their caption starts
    // with 清除.
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>())
        if (!button->isCheckable() && button->text().startsWith(QStringLiteral("清除")))
            found.append(button);
    return found;
}
} // namespace

QString undoClearText() { return QStringLiteral("可撤销清除（Ctrl+Z）"); }

QString generatedMessageText() { return QStringLiteral("代码已生成，并复制至粘贴板，可直接粘贴到装修模块代码上使用。"); }

EffectKit::EffectKit(ControlForm &form, Services &services, QWidget *window)
    : QObject(window), m_form(form), m_services(services), m_window(window)
{
    m_undoAction = new QAction(QStringLiteral("撤销清除"), this);
    m_undoAction->setShortcut(QKeySequence::Undo);
    // Ctrl+Z works anywhere in the window; with ActionsContextMenu the action also shows in the
    // window's right-click menu.
    m_undoAction->setShortcutContext(Qt::WindowShortcut);
    // The action stays disabled until pushUndo puts something on the stack.
    m_undoAction->setEnabled(false);
    connect(m_undoAction, &QAction::triggered, this, &EffectKit::undo);
    window->addAction(m_undoAction);
    window->setContextMenuPolicy(Qt::ActionsContextMenu);
}

QString EffectKit::text(const QString &name) const { return controlText(m_form.widget(name)); }

void EffectKit::setText(const QString &name, const QString &text) { setControlText(m_form.widget(name), text); }

void EffectKit::onClick(const QString &name, std::function<void()> action)
{
    QWidget *control = m_form.widget(name);
    // Connections use the kit as context, so they end with it; a control that is neither a
    // ClickLabel nor a button stops the program.
    if (auto *label = qobject_cast<ClickLabel *>(control))
        connect(label, &ClickLabel::clicked, this, action);
    else if (auto *button = qobject_cast<QAbstractButton *>(control))
        connect(button, &QAbstractButton::clicked, this, action);
    else
        qFatal("EffectKit: \"%s\" cannot be clicked", qUtf8Printable(name));
}

void EffectKit::onTextChanged(const QString &name, std::function<void()> action)
{
    connect(m_form.get<QLineEdit>(name), &QLineEdit::textChanged, this, action);
}

void EffectKit::onFocusGained(const QString &name, std::function<void()> action)
{
    QWidget *control = m_form.widget(name);
    // Several handlers on one control share the same filter and are kept in a multi-hash keyed by
    // the control.
    control->installEventFilter(this);
    m_focusIn.insert(control, std::move(action));
}

void EffectKit::onFocusLost(const QString &name, std::function<void()> action)
{
    QWidget *control = m_form.widget(name);
    control->installEventFilter(this);
    m_focusOut.insert(control, std::move(action));
}

bool EffectKit::eventFilter(QObject *watched, QEvent *event)
{
    // Ctrl+Z in an edit box with nothing of its own to undo reaches the window's undo of a clear.
    if (event->type() == QEvent::ShortcutOverride && canUndo()
        && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Undo)) {
        const auto *line = qobject_cast<QLineEdit *>(watched);
        const auto *plain = qobject_cast<QPlainTextEdit *>(watched);
        // Ignoring the override and returning true keeps the edit box from taking Ctrl+Z, so the
        // shortcut reaches the window's undo action; an edit with an undo history of its own keeps
        // the key.
        if ((line && !line->isUndoAvailable()) || (plain && !plain->document()->isUndoAvailable())) {
            event->ignore();
            return true;
        }
    }
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        const auto &handlers = event->type() == QEvent::FocusIn ? m_focusIn : m_focusOut;
        // Handlers run in the order they were added.
        const QList<std::function<void()>> actions = handlers.values(watched);
        // values() lists the newest handler first, so walking backwards runs the oldest first.
        for (auto it = actions.crbegin(); it != actions.crend(); ++it)
            (*it)();
    }
    // Apart from the undo override, the filter never consumes an event, so focus still reaches the
    // controls.
    return QObject::eventFilter(watched, event);
}

CodeBox *EffectKit::codeBox() const { return m_form.get<CodeBox>(kCodeBox); }

void EffectKit::addCodeBox(QWidget *parent)
{
    // A second call does nothing, so each form gets a single code box.
    if (m_form.has(kCodeBox))
        return;
    m_form.add(kCodeBox, new CodeBox(parent));
}

SubstitutionStep EffectKit::fromControl(const QString &word, const QString &name) const
{
    QWidget *control = m_form.widget(name);
    // A size field gives the number it plainly means ("１２０px" gives 120).
    if (auto *edit = qobject_cast<QLineEdit *>(control); edit && sizeField::isSizeField(edit))
        return {word, [edit] { return sizeField::value(edit); }};
    // The text is read when the step runs, not when it is built, so the code reflects the inputs
    // at generation time.
    return {word, [control] { return controlText(control); }};
}

SubstitutionList EffectKit::fromFamily(const QString &wordPattern, const QString &fieldPattern, int count,
                                          int fieldDigits, int wordDigits) const
{
    SubstitutionList steps;
    // Word and field share the number n but not the padding: a word pattern "img%1" with 1 digit
    // and a field pattern "box%1" with 2 digits pair img3 with box03.
    for (int n = 1; n <= count; ++n)
        steps.append(fromControl(numbered(wordPattern, n, wordDigits), numbered(fieldPattern, n, fieldDigits)));
    return steps;
}

void EffectKit::generate(const QString &templateText, const SubstitutionList &steps)
{
    ProgressNotice notice(m_window);
    notice.show();
    CodeBox *box = codeBox();
    // Clearing first emits textChanged on an empty box before the result is set.
    box->clear();
    // The intermediate texts of the steps are not observable, so they stay in a string and the
    // code box receives the result once.
    const contextSlots::Filled filled = contextSlots::fillReporting(templateText, steps);
    box->setText(filled.code);
    // The clipboard receives the box's stored text, which is the filled code exactly.
    m_services.setClipboardText(box->text());
    notice.close();
    // The success message always comes before any warning about refused addresses.
    m_services.message({generatedMessageText(), QStringLiteral("成功生成"), MessageButtons::Ok, MessageIcon::None},
                       m_window);
    // An address that would run a script in the shop went in as "#": the owner hears it once.
    if (!filled.refusedAddresses.isEmpty())
        m_services.message({contextSlots::refusedMessage(filled.refusedAddresses), defaultMessageTitle(),
                            MessageButtons::Ok, MessageIcon::Warning},
                           m_window);
}

bool EffectKit::clearData(const QString &question, const QString &title, const QStringList &fields)
{
    const int answer = m_services.message({question, title.isEmpty() ? defaultMessageTitle() : title,
                                           MessageButtons::YesNo, MessageIcon::None},
                                          m_window);
    // Any answer but Yes leaves every field untouched and returns false.
    if (answer != Yes)
        return false;
    // All texts are saved before the first field is emptied.
    QJsonObject before;
    for (const QString &field : fields)
        before.insert(field, text(field));
    for (const QString &field : fields)
        setText(field, QString());
    // With intoEmptyOnly set, a later undo restores only the fields that are still empty, so text
    // typed after the clear is kept.
    pushUndo(before, true);
    return true;
}

void EffectKit::pushUndo(const QJsonObject &values, bool intoEmptyOnly)
{
    m_undo.append({values, intoEmptyOnly});
    // The edit boxes let Ctrl+Z through when they have nothing of their own to undo.
    for (QWidget *control : inputState::inputs(m_window))
        if (qobject_cast<QLineEdit *>(control) || qobject_cast<QPlainTextEdit *>(control))
            control->installEventFilter(this);
    showUndoState();
}

void EffectKit::undo()
{
    // With an empty stack, Ctrl+Z does nothing.
    if (m_undo.isEmpty())
        return;
    const Undo last = m_undo.takeLast();
    QJsonObject values = last.values;
    if (last.intoEmptyOnly) {
        // A field that has text again or that the form no longer knows is dropped from the
        // restore, so a field retyped after the clear keeps its new text.
        for (auto it = values.begin(); it != values.end();) {
            QWidget *field = m_form.find(it.key());
            if (field && controlText(field).isEmpty())
                ++it;
            else
                it = values.erase(it);
        }
    }
    // A cleared field may be one the program writes (not an input of the walk): it takes its text
    // back directly.
    for (auto it = values.begin(); it != values.end(); ++it) {
        QWidget *field = m_form.find(it.key());
        // Fields outside the input walk are written here directly; inputState::apply then restores
        // the remaining values across the window.
        if (field && it.value().isString() && !inputState::inputs(field).contains(field))
            setControlText(field, it.value().toString());
    }
    inputState::apply(m_window, values);
    showUndoState();
}

void EffectKit::showUndoState()
{
    // The action and the tooltips follow the stack, so both turn off once the last entry is
    // undone.
    m_undoAction->setEnabled(canUndo());
    for (QAbstractButton *button : clearButtons(m_window)) {
        // The design tooltip is saved only on the first visit, so the undo hint is never added
        // twice.
        if (!button->property(kPlainTooltip).isValid())
            button->setProperty(kPlainTooltip, button->toolTip());
        const QString plain = button->property(kPlainTooltip).toString();
        // A tooltip "X" becomes "X", a line break and the hint while undo is possible; an empty
        // one becomes the hint alone; both return to the saved text once the stack is empty.
        button->setToolTip(canUndo() ? (plain.isEmpty() ? undoClearText() : plain + u'\n' + undoClearText()) : plain);
    }
    Q_EMIT undoChanged();
}

void EffectKit::trackImages(const QString &addressHolder, const QString &hintHolder, const QList<ImageField> &fields)
{
    QWidget *address = m_form.widget(addressHolder);
    // An empty name for the hint holder means no hint is written.
    QWidget *hint = hintHolder.isEmpty() ? nullptr : m_form.widget(hintHolder);
    for (const ImageField &field : fields) {
        auto *edit = m_form.get<QLineEdit>(field.name);
        // Focusing an image field copies its address and its hint into the holders; typing in it
        // keeps the address holder in step.
        onFocusGained(field.name, [=] {
            setControlText(address, edit->text());
            if (hint)
                setControlText(hint, field.hint);
        });
        connect(edit, &QLineEdit::textChanged, this, [=](const QString &text) { setControlText(address, text); });
    }
}

void EffectKit::copyOnClick(const QString &label, const QList<QPair<QString, QString>> &pairs, CopyMode mode)
{
    onClick(label, [this, pairs, mode] {
        for (const auto &[source, target] : pairs) {
            const QString address = text(source);
            // EmptyFirst makes the target pass through an empty text before it takes the address.
            if (mode == CopyMode::EmptyFirst)
                setText(target, QString());
            setText(target, address);
        }
    });
}

void EffectKit::pairColour(const QString &picker, const QString &edit, colour::Hash hash)
{
    // The swatch starts with the field's design colour; only a pick writes the field.
    const QColor initial(hash == colour::Hash::With ? text(edit) : u'#' + text(edit));
    // A text QColor cannot parse leaves the swatch at its current colour.
    if (initial.isValid())
        m_form.get<ColourPicker>(picker)->display(colour::value(initial.red(), initial.green(), initial.blue()));
    connect(m_form.get<ColourPicker>(picker), &ColourPicker::colourChanged, this,
            [this, edit, hash](quint32 value) { setText(edit, colour::text(value, hash)); });
}

void EffectKit::showRows(const QList<QStringList> &rows, int count)
{
    for (int row = 0; row < rows.size(); ++row)
        for (const QString &name : rows[row]) {
            QWidget *field = m_form.widget(name);
            // Row r is shown when r < count: a count of 2 shows rows 0 and 1 and hides the rest;
            // only shown fields go to rowUse::markUnused, with false and the count.
            field->setVisible(row < count);
            if (row < count)
                rowUse::markUnused(field, false, count);
        }
}

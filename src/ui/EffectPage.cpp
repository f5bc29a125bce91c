/*
 * Each method finds a control by its name in the form, then either reads or writes its text or
 * connects a handler to it. Click and text-change handlers are plain signal connections. Focus
 * handlers are kept in two multi-hashes keyed by control and are run from this object's event
 * filter. Generation, clearing, image tracking, copying, colour pairing and row display are all
 * built from these name lookups, so they only touch controls that the form holds.
 */
#include "EffectPage.h"

#include "ClickLabel.h"
#include "CodeBox.h"
#include "ColourPicker.h"
#include "gen/ProgressNotice.h"
#include "platform/Services.h"

#include <QAbstractButton>
#include <QColor>
#include <QEvent>
#include <QLineEdit>

namespace {
// Object name of the hidden code box; codeBox() and addCodeBox() look it up by this name, and
// generate() writes its result into it.
const QString kCodeBox = QStringLiteral("编辑框_代码");
} // namespace

QString generatedMessageText() { return QStringLiteral("代码已生成，并复制至粘贴板，可直接粘贴到装修模块代码上使用。"); }

// The page is parented to the window, so it is destroyed together with the window.
EffectPage::EffectPage(Form &form, Services &services, QWidget *window)
    : QObject(window), m_form(form), m_services(services), m_window(window)
{
}

QString EffectPage::text(const QString &name) const { return controlText(m_form.widget(name)); }

void EffectPage::setText(const QString &name, const QString &text) { setControlText(m_form.widget(name), text); }

void EffectPage::onClick(const QString &name, std::function<void()> action)
{
    QWidget *control = m_form.widget(name);
    // ClickLabel is tested before QAbstractButton. Any other kind of control stops the program, so
    // a wrong name or wrong kind shows up as soon as the handler is wired.
    if (auto *label = qobject_cast<ClickLabel *>(control))
        connect(label, &ClickLabel::clicked, this, action);
    else if (auto *button = qobject_cast<QAbstractButton *>(control))
        connect(button, &QAbstractButton::clicked, this, action);
    else
        qFatal("EffectPage: \"%s\" cannot be clicked", qUtf8Printable(name));
}

void EffectPage::onTextChanged(const QString &name, std::function<void()> action)
{
    connect(m_form.get<QLineEdit>(name), &QLineEdit::textChanged, this, action);
}

// The control gets this page as its event filter; the handler waits in m_focusIn until
// eventFilter() sees a FocusIn on that control.
void EffectPage::onFocusGained(const QString &name, std::function<void()> action)
{
    QWidget *control = m_form.widget(name);
    control->installEventFilter(this);
    m_focusIn.insert(control, std::move(action));
}

void EffectPage::onFocusLost(const QString &name, std::function<void()> action)
{
    QWidget *control = m_form.widget(name);
    control->installEventFilter(this);
    m_focusOut.insert(control, std::move(action));
}

bool EffectPage::eventFilter(QObject *watched, QEvent *event)
{
    // Focus events are never consumed: after the handlers run, the base filter passes the event
    // on, so the control still gets its own focus change.
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        const auto &handlers = event->type() == QEvent::FocusIn ? m_focusIn : m_focusOut;
        // Handlers run in the order they were added.
        const QList<std::function<void()>> actions = handlers.values(watched);
        // values() lists a key's entries newest first, which is why the list is walked backwards.
        for (auto it = actions.crbegin(); it != actions.crend(); ++it)
            (*it)();
    }
    return QObject::eventFilter(watched, event);
}

CodeBox *EffectPage::codeBox() const { return m_form.get<CodeBox>(kCodeBox); }

void EffectPage::addCodeBox(QWidget *parent)
{
    // Does nothing when the table already declared a code box, so calling this after the form is
    // built never adds a second one.
    if (m_form.has(kCodeBox))
        return;
    m_form.add(kCodeBox, new CodeBox(parent));
}

SubstitutionStep EffectPage::fromControl(const QString &word, const QString &name) const
{
    // The control is looked up now but read only when the step runs, so the value is whatever the
    // control shows at generation time.
    QWidget *control = m_form.widget(name);
    return {word, [control] { return controlText(control); }};
}

void EffectPage::generate(const QString &templateText, const SubstitutionList &steps)
{
    // The notice stays up from before the code box is emptied until the clipboard holds the
    // result.
    ProgressNotice notice(m_window);
    notice.show();
    CodeBox *box = codeBox();
    box->clear();
    // The intermediate texts of the steps are not observable, so they stay in a string and the
    // code box receives the result once.
    box->setText(applySubstitutions(templateText, steps));
    m_services.setClipboardText(box->text());
    notice.close();
    // The success message comes only after the notice has closed, so the two are never shown
    // together.
    m_services.message({generatedMessageText(), QStringLiteral("成功生成"), MessageButtons::Ok, MessageIcon::None},
                       m_window);
}

void EffectPage::clearData(const QString &question, const QString &title, const QStringList &fields)
{
    // An empty title falls back to defaultMessageTitle(). Any answer other than Yes leaves every
    // field untouched.
    const int answer = m_services.message({question, title.isEmpty() ? defaultMessageTitle() : title,
                                           MessageButtons::YesNo, MessageIcon::None},
                                          m_window);
    if (answer != Yes)
        return;
    for (const QString &field : fields)
        setText(field, QString());
}

void EffectPage::trackImages(const QString &addressHolder, const QString &hintHolder, const QList<ImageField> &fields)
{
    QWidget *address = m_form.widget(addressHolder);
    // An empty hint holder name means there is no hint control, and the focus handler then skips
    // the hint.
    QWidget *hint = hintHolder.isEmpty() ? nullptr : m_form.widget(hintHolder);
    for (const ImageField &field : fields) {
        auto *edit = m_form.get<QLineEdit>(field.name);
        // On focus both holders are written, so switching to another field replaces the hint as
        // well; typing, handled below, changes only the address.
        onFocusGained(field.name, [=] {
            setControlText(address, edit->text());
            if (hint)
                setControlText(hint, field.hint);
        });
        connect(edit, &QLineEdit::textChanged, this, [=](const QString &text) { setControlText(address, text); });
    }
}

void EffectPage::copyOnClick(const QString &label, const QList<QPair<QString, QString>> &pairs, CopyMode mode)
{
    // pairs and mode are copied into the handler, so the lists passed in need not outlive this
    // call.
    onClick(label, [this, pairs, mode] {
        for (const auto &[source, target] : pairs) {
            // The source is read before the target is touched, so EmptyFirst still copies the
            // right text when a field is both source and target. Emptying first makes the target's
            // text-change handlers see a change even when it already held the address.
            const QString address = text(source);
            if (mode == CopyMode::EmptyFirst)
                setText(target, QString());
            setText(target, address);
        }
    });
}

void EffectPage::pairColour(const QString &picker, const QString &edit, colour::Hash hash)
{
    // The swatch starts with the field's design colour; only a pick writes the field.
    const QColor initial(hash == colour::Hash::With ? text(edit) : u'#' + text(edit));
    // Text that QColor cannot parse leaves the swatch at its own starting colour.
    if (initial.isValid())
        m_form.get<ColourPicker>(picker)->display(colour::value(initial.red(), initial.green(), initial.blue()));
    connect(m_form.get<ColourPicker>(picker), &ColourPicker::colourChanged, this,
            [this, edit, hash](quint32 value) { setText(edit, colour::text(value, hash)); });
}

void EffectPage::showRows(const QList<QStringList> &rows, int count)
{
    // Rows from index count onward are hidden. With five rows and count 3, rows 0–2 show and rows
    // 3–4 hide; a count of 0 hides every row.
    for (int row = 0; row < rows.size(); ++row)
        for (const QString &name : rows[row])
            m_form.widget(name)->setVisible(row < count);
}

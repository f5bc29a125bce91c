#pragma once

#include "ControlForm.h"
#include "gen/ColourText.h"
#include "gen/Substitution.h"

#include <QJsonObject>
#include <QObject>
#include <QPair>

#include <functional>

class CodeBox;
class QAction;
class Services;

// The inputs of one effect and the mechanics every effect shares: the hidden code box, generation
// from a template, clear-data, current-image sync, copy to thumbnails and colour pairs. An effect
// window has one; the flagship editor on the main window's first page has one too. The page keeps
// no state of its own beyond its wiring: every input is whatever its control shows.
class EffectKit final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EffectKit)
public:
    // `form` holds the effect's controls; `window` is the window that message boxes belong to.
    EffectKit(ControlForm &form, Services &services, QWidget *window);

    ControlForm &form() const { return m_form; }
    Services &services() const { return m_services; }
    QWidget *window() const { return m_window; }

    QString text(const QString &name) const;
    void setText(const QString &name, const QString &text);
    // Runs `action` when the named button, clickable label, radio button or check box is clicked.
    void onClick(const QString &name, std::function<void()> action);
    // Runs `action` whenever the named edit box's text changes (by typing or by the program).
    void onTextChanged(const QString &name, std::function<void()> action);
    // Runs `action` when the named control loses the keyboard focus.
    void onFocusLost(const QString &name, std::function<void()> action);
    void onFocusGained(const QString &name, std::function<void()> action);

    // The hidden code box `编辑框_代码`, created under `parent` when the form has none.
    CodeBox *codeBox() const;
    void addCodeBox(QWidget *parent);

    // Generation: progress notice, the template into the code box, every step in order, the
    // clipboard, the success message.
    void generate(const QString &templateText, const SubstitutionList &steps);
    // A step whose value is the current text of control `name`.
    SubstitutionStep fromControl(const QString &word, const QString &name) const;
    // One step per member of a numbered family, in order: word k is `wordPattern` numbered k with
    // `wordDigits` digits, its value the text of `fieldPattern` numbered k with `fieldDigits`.
    // "图片地址%1" and "编辑框_图片地址%1" over 8 give 图片地址1 <- 编辑框_图片地址1, …
    SubstitutionList fromFamily(const QString &wordPattern, const QString &fieldPattern, int count, int fieldDigits = 1,
                                int wordDigits = 1) const;

    // Clear data: ask with `question` and `title`; only Yes empties `fields`, in their order.
    // Returns whether they were emptied. What they held can be brought back with undo().
    bool clearData(const QString &question, const QString &title, const QStringList &fields);

    // Undo of a clear (or of another change of many inputs at once): `values` are the inputs as
    // they were before. With `intoEmptyOnly`, undo() gives back only the fields that are still
    // empty, so whatever was typed since the clear stays. While something can be undone, the
    // window's "撤销清除" entry (Ctrl+Z, and its context menu) is enabled and its clear buttons'
    // tooltips say "可撤销清除".
    void pushUndo(const QJsonObject &values, bool intoEmptyOnly);
    bool canUndo() const { return !m_undo.isEmpty(); }
    void undo();
    // The window's "撤销清除" action (Ctrl+Z); it is in the window's context menu.
    QAction *undoAction() const { return m_undoAction; }

    // Current-image sync: focus on a field puts its text into the address holder and its hint
    // into the hint holder (when there is one); a text change updates only the address holder.
    struct ImageField
    {
        QString name;
        QString hint;
    };
    void trackImages(const QString &addressHolder, const QString &hintHolder, const QList<ImageField> &fields);

    // A click on `label` copies each source field into its target field, in order.
    enum class CopyMode { SetDirectly, EmptyFirst };
    void copyOnClick(const QString &label, const QList<QPair<QString, QString>> &pairs, CopyMode mode);

    // The picker's colour goes into the edit box as colour text.
    void pairColour(const QString &picker, const QString &edit, colour::Hash hash = colour::Hash::With);

    // Shows rows up to `count` and hides the rest; each row is a list of control names.
    void showRows(const QList<QStringList> &rows, int count);

Q_SIGNALS:
    void undoChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Undo
    {
        QJsonObject values;
        bool intoEmptyOnly;
    };
    void showUndoState();

    ControlForm &m_form;
    Services &m_services;
    QWidget *m_window;
    QMultiHash<QObject *, std::function<void()>> m_focusIn;
    QMultiHash<QObject *, std::function<void()>> m_focusOut;
    QList<Undo> m_undo;
    QAction *m_undoAction = nullptr;
};

// The status text the clear buttons show while a clear can be undone.
QString undoClearText();

// The success message every generation ends with.
QString generatedMessageText();

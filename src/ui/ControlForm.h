#pragma once

#include "ControlRow.h"

#include <QHash>
#include <QString>
#include <QColor>
#include <QWidget>

// The controls of one window, addressed by their names. A missing name is a programming error
// and stops the program with the name in the message, so a typo never passes silently.
class ControlForm
{
public:
    explicit ControlForm(QWidget *root = nullptr) : m_root(root) {}

    QWidget *root() const { return m_root; }
    void setRoot(QWidget *root) { m_root = root; }

    // Creates the table's controls under the root; parents must come before their children.
    void build(const ControlTable &table);

    QWidget *find(const QString &name) const { return m_controls.value(name); }
    bool has(const QString &name) const { return m_controls.contains(name); }
    QWidget *widget(const QString &name) const;

    template<class T>
    T *get(const QString &name) const
    {
        T *control = qobject_cast<T *>(widget(name));
        if (!control)
            failWrongKind(name);
        return control;
    }

    void add(const QString &name, QWidget *control);

private:
    [[noreturn]] static void failWrongKind(const QString &name);
    QWidget *create(const ControlRow &control, QWidget *parent);

    QWidget *m_root;
    QHash<QString, QWidget *> m_controls;
};

// The text a control shows: an edit box's text, a label's or button's caption, a group box's
// title, a combo box's current item.
QString controlText(const QWidget *control);
// Writes a control's text the way the program does (a text change, signals included).
void setControlText(QWidget *control, const QString &text);

// Paints a control's background (a colour value 0x00BBGGRR, as the program's colours are given)
// and remembers it, so that it can be read back exactly.
void setControlBackground(QWidget *control, quint32 colourValue);
// The background a control shows: the last one painted, or its palette's.
QColor controlBackground(const QWidget *control);

// Which of a numbered row of radio buttons is checked: its number from 1, or 1 when none is.
int checkedNumber(const ControlForm &named, const QStringList &radios);

#pragma once

// Driving real windows in tests the way a user does, addressing controls by their names.

#include "ui/ControlForm.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

namespace driving {

inline QWidget *child(QWidget *window, const QString &name)
{
    QWidget *control = window->findChild<QWidget *>(name);
    if (!control)
        qFatal("no control named %s", qUtf8Printable(name));
    return control;
}

inline QString text(QWidget *window, const QString &name) { return controlText(child(window, name)); }

inline void setText(QWidget *window, const QString &name, const QString &value)
{
    setControlText(child(window, name), value);
}

inline void click(QWidget *window, const QString &name)
{
    QTest::mouseClick(child(window, name), Qt::LeftButton, {}, QPoint(4, 4));
}

// Selects all and pastes: one text change, as a user's paste makes it.
inline void type(QWidget *window, const QString &name, const QString &value)
{
    auto *edit = qobject_cast<QLineEdit *>(child(window, name));
    if (!edit)
        qFatal("%s is not an edit box", qUtf8Printable(name));
    edit->selectAll();
    edit->insert(value);
}

// Moves the focus to the control, as a click would; a control that has it already gets it anew.
inline void focus(QWidget *window, const QString &name)
{
    QWidget *control = child(window, name);
    if (control->hasFocus())
        control->clearFocus();
    control->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
}

} // namespace driving

#pragma once

#include "EffectPage.h"
#include "Form.h"

#include <QWidget>

class Services;
class WindowHost;

// Base of every effect window: a fixed-size modeless window without parent whose controls come
// from one table. On creation it composes its title from its design title and the host's branding,
// builds its controls with the hidden code box, and then fills its link fields with the host's
// shop address. A subclass declares its table and link fields and wires its few rules.
class EffectWindow : public QWidget
{
    Q_OBJECT
public:
    struct Design
    {
        QString title;
        QSize size;
        ControlTable controls;
        QStringList linkFields; // receive the shop address on creation
        // The window's identity where it differs from its title (two windows share a title);
        // "预览效果" shows the demonstration filed under it.
        QString identity = {};
    };

    EffectWindow(Services &services, const WindowHost *host, const Design &design);

    QString designTitle() const { return m_designTitle; }
    Form &form() { return m_form; }
    const Form &form() const { return m_form; }
    EffectPage &page() { return *m_page; }
    const EffectPage &page() const { return *m_page; }

    // Composes the window title from the design title and the host's branding suffix.
    static QString composeTitle(const QString &designTitle, const WindowHost *host);

private:
    void wireDemonstration(const WindowHost *host, const QString &identity);

    QString m_designTitle;
    Form m_form{this};
    EffectPage *m_page;
};

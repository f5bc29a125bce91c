#pragma once

#include "ui/WindowId.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

// Window identity -> factory. A window exists at most once: opening an open window brings the
// same one back; a closed window is destroyed and the next opening creates it afresh with its
// design texts. Windows are modeless and have no parent.
class WindowRegistry
{
public:
    using Factory = std::function<QWidget *()>;

    void add(WindowId window, Factory factory);
    // Runs after a window is made and before it shows (the window memory gives it its inputs).
    void setOnCreated(std::function<void(WindowId, QWidget *)> created) { m_created = std::move(created); }
    bool has(WindowId window) const { return m_factories.contains(window); }

    // Creates or brings back the window; nullptr when no factory is registered.
    QWidget *open(WindowId window);
    QWidget *existing(WindowId window) const;
    // The open windows, oldest first.
    QList<QWidget *> openWindows() const;
    void closeAll();
    // Called by every open() after the window is shown; `created` when it was made for it.
    void setOnOpened(std::function<void(QWidget *window, bool created)> onOpened) { m_onOpened = std::move(onOpened); }

private:
    QHash<WindowId, Factory> m_factories;
    QList<QPair<WindowId, QPointer<QWidget>>> m_open;
    std::function<void(WindowId, QWidget *)> m_created;
    std::function<void(QWidget *, bool)> m_onOpened;
};

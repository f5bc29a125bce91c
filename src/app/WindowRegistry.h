#pragma once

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

    void add(const QString &window, Factory factory);
    bool has(const QString &window) const { return m_factories.contains(window); }

    // Creates or brings back the window; nullptr when no factory is registered.
    QWidget *open(const QString &window);
    QWidget *existing(const QString &window) const;
    // The open windows, oldest first.
    QList<QWidget *> openWindows() const;
    void closeAll();

private:
    QHash<QString, Factory> m_factories;
    QList<QPair<QString, QPointer<QWidget>>> m_open;
};

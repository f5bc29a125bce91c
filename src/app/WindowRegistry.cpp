#include "WindowRegistry.h"

#include <QGuiApplication>

void WindowRegistry::add(WindowId window, Factory factory) { m_factories.insert(window, std::move(factory)); }

QWidget *WindowRegistry::existing(WindowId window) const
{
    for (const auto &[identity, widget] : m_open)
        if (identity == window && widget)
            return widget;
    return nullptr;
}

QWidget *WindowRegistry::open(WindowId window)
{
    QWidget *widget = existing(window);
    const bool created = !widget;
    if (!widget) {
        const Factory factory = m_factories.value(window);
        if (!factory)
            return nullptr;
        widget = factory();
        widget->setAttribute(Qt::WA_DeleteOnClose);
        m_open.removeIf([](const auto &entry) { return entry.second.isNull(); });
        m_open.append({window, widget});
        if (m_created)
            m_created(window, widget);
    }
    widget->show();
    widget->setWindowState(widget->windowState() & ~Qt::WindowMinimized);
    // The offscreen platform used by tests and scripts has no stacking order.
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        widget->raise();
        widget->activateWindow();
    }
    if (m_onOpened)
        m_onOpened(widget, created);
    return widget;
}

QList<QWidget *> WindowRegistry::openWindows() const
{
    QList<QWidget *> windows;
    for (const auto &[identity, widget] : m_open)
        if (widget)
            windows.append(widget);
    return windows;
}

void WindowRegistry::closeAll()
{
    for (const auto &[identity, widget] : m_open)
        if (widget)
            widget->close();
}

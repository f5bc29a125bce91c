/*
 * Keeps one factory per window identity and a list of the windows made from them. open() reuses a
 * live entry or calls the factory, marks the new window for deletion on close, runs the hook and
 * shows the window. A closed window's QPointer turns null, and such entries are dropped at the
 * next creation.
 */
#include "WindowRegistry.h"

#include "effects/EffectWindow.h"

#include <QGuiApplication>

void WindowRegistry::add(WindowId window, Factory factory)
{
    // A plain window carries no effect pointer.
    m_factories.insert(window, [factory = std::move(factory)] { return Made{factory(), nullptr}; });
}

void WindowRegistry::addEffect(WindowId window, EffectFactory factory)
{
    m_factories.insert(window, [factory = std::move(factory)] {
        EffectWindow *effect = factory();
        return Made{effect, effect};
    });
}

QWidget *WindowRegistry::existing(WindowId window) const
{
    for (const Open &open : m_open)
        if (open.id == window && open.window)
            return open.window;
    return nullptr;
}

EffectWindow *WindowRegistry::effectWindow(const QWidget *window) const
{
    for (const Open &open : m_open)
        if (window && open.window == window)
            return open.effect;
    return nullptr;
}

QWidget *WindowRegistry::open(WindowId window)
{
    Open *found = nullptr;
    for (Open &open : m_open)
        if (open.id == window && open.window)
            found = &open;
    const bool created = !found;
    if (created) {
        const auto factory = m_factories.value(window);
        if (!factory)
            return nullptr;
        const Made made = factory();
        // Closing deletes the window and nulls its QPointer, so the next open() builds it anew.
        made.window->setAttribute(Qt::WA_DeleteOnClose);
        // Dead entries are pruned before the append, and `found` is taken after it, so it points
        // at the new entry.
        m_open.removeIf([](const Open &entry) { return entry.window.isNull(); });
        m_open.append({window, made.window, made.effect});
        found = &m_open.last();
    }
    QWidget *widget = found->window;
    if (m_onOpened)
        m_onOpened({window, widget, found->effect, created});
    widget->show();
    // Clears only the minimized flag, so a maximized or full-screen state is kept.
    widget->setWindowState(widget->windowState() & ~Qt::WindowMinimized);
    // The offscreen platform used by tests and scripts has no stacking order.
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        widget->raise();
        widget->activateWindow();
    }
    return widget;
}

QList<QWidget *> WindowRegistry::openWindows() const
{
    QList<QWidget *> windows;
    for (const Open &open : m_open)
        if (open.window)
            windows.append(open.window);
    return windows;
}

void WindowRegistry::closeAll()
{
    for (const Open &open : m_open)
        if (open.window)
            open.window->close();
}

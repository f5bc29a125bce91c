#include "WindowTracker.h"

#include "app/WindowRegistry.h"

#include <QApplication>
#include <QEvent>

WindowTracker::WindowTracker(QWidget *mainWindow, const WindowRegistry &registry)
    : m_main(mainWindow), m_registry(registry)
{
    // Windows shown before the tracker existed count in the order Qt lists them.
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget != mainWindow && isUserWindow(widget) && widget->isVisible())
            remember(widget);
    qApp->installEventFilter(this);
}

WindowTracker::~WindowTracker()
{
    qApp->removeEventFilter(this);
}

bool WindowTracker::isUserWindow(const QWidget *widget)
{
    if (!widget->isWindow())
        return false;
    // Pop-up lists, menus and tooltips are parts of a control, not windows of the program.
    const Qt::WindowType type = widget->windowType();
    return type == Qt::Window || type == Qt::Dialog;
}

void WindowTracker::remember(QWidget *window)
{
    // Short-lived windows (the progress notice of every generation) would pile up.
    m_seen.removeIf([](const QPointer<QWidget> &seen) { return seen.isNull(); });
    m_shownSinceMark.removeIf([](const QPointer<QWidget> &shown) { return shown.isNull(); });
    for (const QPointer<QWidget> &seen : m_seen)
        if (seen == window)
            return;
    m_seen.append(window);
}

bool WindowTracker::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        if (widget != m_main && isUserWindow(widget)) {
            remember(widget);
            m_shownSinceMark.append(widget);
        }
    }
    return QObject::eventFilter(watched, event);
}

QList<QWidget *> WindowTracker::openWindows() const
{
    QList<QWidget *> windows;
    if (m_main && m_main->isVisible())
        windows.append(m_main);
    for (const QPointer<QWidget> &window : m_seen)
        if (window && window->isVisible() && !windows.contains(window.data()))
            windows.append(window);
    // A registry window that never passed the filter (shown before it was installed) still counts.
    for (QWidget *window : m_registry.openWindows())
        if (window->isVisible() && !windows.contains(window))
            windows.append(window);
    return windows;
}

QWidget *WindowTracker::lastShownSinceMark() const
{
    for (auto it = m_shownSinceMark.crbegin(); it != m_shownSinceMark.crend(); ++it)
        if (*it && (*it)->isVisible())
            return *it;
    return nullptr;
}

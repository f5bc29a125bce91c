/*
 * Pins a window's size and keeps it out of the maximised and full-screen states. apply() sets the
 * size, and once per window it hides the maximise button and installs a FixedLayout child as the
 * window's event filter, which reverts those state changes.
 */
#include "FixedLayout.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

void FixedLayout::apply(QWidget *window, QSize size)
{
    window->setFixedSize(size);
    // The filter object is a direct child of the window, so finding one means this window was
    // already set up and a second call only resizes. As a child, it is deleted with the window.
    if (!window->findChild<FixedLayout *>(QString(), Qt::FindDirectChildrenOnly)) {
        window->setWindowFlag(Qt::WindowMaximizeButtonHint, false);
        window->installEventFilter(new FixedLayout(window));
    }
}

bool FixedLayout::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::WindowStateChange) {
        auto *window = static_cast<QWidget *>(watched);
        const Qt::WindowStates unwanted = Qt::WindowMaximized | Qt::WindowFullScreen;
        // Only the maximised and full-screen bits are cleared; other states such as minimised are
        // kept. The timer's context is the window, so the reset is dropped if the window is gone.
        if (window->windowState() & unwanted) {
            // Undone after the change has been delivered, so the platform sees a settled state.
            QTimer::singleShot(0, window, [window, unwanted] { window->setWindowState(window->windowState() & ~unwanted); });
        }
    }
    return QObject::eventFilter(watched, event);
}

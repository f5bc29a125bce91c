#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

class WindowRegistry;

// The open windows of the program in the order they first appeared. The main window comes first;
// the registry's windows and any other top-level window the program shows (an image viewer, a
// tool window) follow as they are shown, so a new kind of window needs no change here.
class WindowTracker final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WindowTracker)
public:
    WindowTracker(QWidget *mainWindow, const WindowRegistry &registry);
    ~WindowTracker() override;

    // The windows a user can see, oldest first.
    QList<QWidget *> openWindows() const;

    // Starts a fresh record of the windows shown from now on.
    void markShown() { m_shownSinceMark.clear(); }
    // The last window shown since markShown() that is still open, or nullptr.
    QWidget *lastShownSinceMark() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static bool isUserWindow(const QWidget *widget);
    void remember(QWidget *window);

    QPointer<QWidget> m_main;
    const WindowRegistry &m_registry;
    QList<QPointer<QWidget>> m_seen;
    QList<QPointer<QWidget>> m_shownSinceMark;
};

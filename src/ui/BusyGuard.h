#pragma once

#include <QPointer>
#include <QWidget>

// Marks a window as running a request for as long as the guard lives.
//
// A request runs while the window keeps receiving input, so the user can click again or close
// the window before the answer arrives. A handler that starts a request therefore begins with a
// guard on its window and returns at once when the guard was not acquired (that window already
// runs a request: the click is ignored). The guard travels with the request's callback, and the
// request's context is the window (or an object that goes with it), so a closed window cancels
// its request and the callback never runs:
//
//     auto guard = std::make_shared<BusyGuard>(this);
//     if (!guard->acquired())
//         return;
//     services.httpGet(address, this, [this, guard](const HttpReply &reply) { … });
//
// The mark is kept on the window itself, so it is shared by every control of that window, other
// windows are not affected, and it disappears with the window.
class BusyGuard
{
public:
    // `widget` may be the window or any control inside it.
    explicit BusyGuard(QWidget *widget);
    ~BusyGuard();
    BusyGuard(const BusyGuard &) = delete;
    BusyGuard &operator=(const BusyGuard &) = delete;

    bool acquired() const { return m_acquired; }
    bool windowAlive() const { return !m_window.isNull(); }

    // True while a guard holds the window of `widget`.
    static bool isBusy(const QWidget *widget);

private:
    QPointer<QWidget> m_window;
    bool m_acquired = false;
};

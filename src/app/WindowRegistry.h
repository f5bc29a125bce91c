#pragma once

#include "ui/WindowId.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class EffectWindow;

// Window identity -> factory. A window exists at most once: opening an open window brings the
// same one back; a closed window is destroyed and the next opening creates it afresh with its
// design texts. Windows are modeless and have no parent.
class WindowRegistry
{
public:
    using Factory = std::function<QWidget *()>;
    using EffectFactory = std::function<EffectWindow *()>;

    // A plain window (the shop tools).
    void add(WindowId window, Factory factory);
    // An effect window.
    void addEffect(WindowId window, EffectFactory factory);
    bool has(WindowId window) const { return m_factories.contains(window); }

    // What open() hands to the hook.
    struct Opening
    {
        WindowId id;
        QWidget *window;
        EffectWindow *effect; // the same window, when it is an effect window; else nullptr
        bool created;         // made for this opening (else brought back)
    };
    // Runs at every open(), before the window shows: a window made for it takes its inputs from
    // the window memory then, and the live preview follows the window opened.
    void setOnOpened(std::function<void(const Opening &)> onOpened) { m_onOpened = std::move(onOpened); }

    // Creates or brings back the window; nullptr when no factory is registered.
    QWidget *open(WindowId window);
    QWidget *existing(WindowId window) const;
    // The open effect window that `window` is; nullptr when it is none.
    EffectWindow *effectWindow(const QWidget *window) const;
    // The open windows, oldest first.
    QList<QWidget *> openWindows() const;
    void closeAll();

private:
    struct Made
    {
        QWidget *window;
        EffectWindow *effect;
    };
    struct Open
    {
        WindowId id;
        QPointer<QWidget> window;
        EffectWindow *effect; // valid while `window` is
    };
    QHash<WindowId, std::function<Made()>> m_factories;
    QList<Open> m_open;
    std::function<void(const Opening &)> m_onOpened;
};

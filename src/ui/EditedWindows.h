#pragma once

#include "CodeSource.h"

#include <QList>
#include <QPointer>
#include <QWidget>

// Which window is being edited, for the live preview to follow: the effect window (or the main
// window's flagship page) whose inputs changed last or that was brought forward last. The main
// window coming forward says nothing (the owner may just be on the way to its top bar); its
// flagship's inputs changing or taking the keyboard does. A closed window gives way to the one
// edited before it.
class EditedWindows
{
public:
    // `flagship` is the main window's flagship page, followed while no other window is.
    explicit EditedWindows(const CodeSource &flagship) : m_flagship(flagship) {}

    // The window of `source` (an effect window, or the main window for its flagship page) was
    // edited or brought forward.
    void touched(const CodeSource &source);
    // The source edited last whose window is still open; the flagship when there is none.
    const CodeSource &currentSource() const;
    // Its window.
    QWidget *current() const { return currentSource().codeInputs()->window(); }

private:
    struct Entry
    {
        QPointer<QWidget> window;
        const CodeSource *source;
    };
    const CodeSource &m_flagship;
    QList<Entry> m_order; // oldest first
};

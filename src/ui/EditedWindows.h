#pragma once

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
    explicit EditedWindows(QWidget *main) : m_main(main) {}

    // `window` (an effect window, or the main window for its flagship page) was edited or
    // brought forward.
    void touched(QWidget *window);
    // The window edited last that is still open; the main window when there is none.
    QWidget *current() const;

private:
    QWidget *m_main;
    QList<QPointer<QWidget>> m_order; // oldest first
};

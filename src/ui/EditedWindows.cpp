/*
 * Keeps the windows in the order they were last touched, dropping closed ones on each touch; the
 * newest entry still valid wins.
 */
#include "EditedWindows.h"

void EditedWindows::touched(const CodeSource &source)
{
    QWidget *window = source.codeInputs()->window();
    // A touched window is removed first and appended again, so each window appears once, at its
    // latest place.
    m_order.removeIf([window](const Entry &e) { return e.window.isNull() || e.window == window; });
    m_order.append({window, &source});
}

const CodeSource &EditedWindows::currentSource() const
{
    for (auto it = m_order.crbegin(); it != m_order.crend(); ++it)
        if (it->window && (it->source == &m_flagship || it->window->isVisible()))
            return *it->source;
    return m_flagship;
}

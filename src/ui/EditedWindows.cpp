#include "EditedWindows.h"

void EditedWindows::touched(QWidget *window)
{
    if (!window)
        return;
    m_order.removeIf([window](const QPointer<QWidget> &w) { return w.isNull() || w == window; });
    m_order.append(window);
}

QWidget *EditedWindows::current() const
{
    for (auto it = m_order.crbegin(); it != m_order.crend(); ++it)
        if (*it && (*it == m_main || (*it)->isVisible()))
            return *it;
    return m_main;
}

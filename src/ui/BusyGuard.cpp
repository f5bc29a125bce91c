/*
 * Lets one request run per top-level window. The first guard sets a property on the window; later
 * guards fail to acquire until that guard is destroyed and clears it.
 */
#include "BusyGuard.h"

#include <QVariant>

namespace {

constexpr char busyProperty[] = "qihuiRequestRunning";

} // namespace

BusyGuard::BusyGuard(QWidget *widget) : m_window(widget ? widget->window() : nullptr)
{
    if (m_window && !m_window->property(busyProperty).toBool()) {
        m_window->setProperty(busyProperty, true);
        m_acquired = true;
    }
}

BusyGuard::~BusyGuard()
{
    if (m_acquired && m_window)
        m_window->setProperty(busyProperty, QVariant());
}

bool BusyGuard::isBusy(const QWidget *widget)
{
    return widget && widget->window()->property(busyProperty).toBool();
}

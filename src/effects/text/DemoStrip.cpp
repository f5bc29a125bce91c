#include "DemoStrip.h"

#include <QEvent>
#include <QLabel>
#include <QTimer>

DemoStrip::DemoStrip(QWidget *window, QLabel *label, int wrapX, int restartX)
    : QObject(window), m_window(window), m_label(label), m_timer(new QTimer(window)), m_wrapX(wrapX),
      m_restartX(restartX)
{
    setObjectName(QStringLiteral("演示滚动"));
    // The text runs in at one edge of the window and out at the other.
    label->setProperty("scrolling", true);
    m_timer->setObjectName(QStringLiteral("时钟1"));
    m_timer->setInterval(kPeriodMs);
    connect(m_timer, &QTimer::timeout, this, &DemoStrip::step);
    window->installEventFilter(this);
    if (window->isVisible())
        m_timer->start();
}

void DemoStrip::step()
{
    // The label moves one pixel at a time and so meets the wrap position exactly; "at or past"
    // also brings back a label that was placed beyond it.
    if (m_label->x() <= m_wrapX)
        m_label->move(m_restartX, m_label->y());
    m_label->move(m_label->x() - 1, m_label->y());
}

bool DemoStrip::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window) {
        switch (event->type()) {
        case QEvent::Show: m_timer->start(); break;
        // Closing hides the window first, so a closed window never keeps its timer running.
        case QEvent::Hide: m_timer->stop(); break;
        case QEvent::WindowStateChange:
            if (m_window->isMinimized())
                m_timer->stop();
            else if (m_window->isVisible())
                m_timer->start();
            break;
        default: break;
        }
    }
    return QObject::eventFilter(watched, event);
}

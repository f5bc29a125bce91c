/*
 * Creates its web view on the first navigate, sized to the whole widget; from then on every resize
 * keeps the view covering the widget.
 */
#include "LazyBrowser.h"

#include <QResizeEvent>
#include <QWebEngineView>

LazyBrowser::LazyBrowser(QWidget *parent) : QWidget(parent) {}

void LazyBrowser::navigate(const QString &address)
{
    m_address = address;
    if (!m_view) {
        m_view = new QWebEngineView(this);
        // The new view takes the current size at once, because no resize event comes until the
        // size changes again.
        m_view->setGeometry(rect());
        m_view->show();
    }
    m_view->setUrl(QUrl::fromUserInput(address));
}

void LazyBrowser::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_view)
        m_view->setGeometry(rect());
}

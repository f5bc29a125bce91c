/*
 * Stacks page widgets over the whole control, with a QTabBar raised above them. The bar's current
 * index decides which page is visible. Resizing keeps every page at the full rect and the bar at
 * its hinted height along the top.
 */
#include "TabControl.h"

#include <QResizeEvent>
#include <QTabBar>

TabControl::TabControl(QWidget *parent) : QWidget(parent), m_bar(new QTabBar(this))
{
    m_bar->setDrawBase(false);
    m_bar->setExpanding(false);
    connect(m_bar, &QTabBar::currentChanged, this, [this](int index) {
        showPage(index);
        Q_EMIT currentChanged(index);
    });
}

QWidget *TabControl::addPage(const QString &caption)
{
    auto *page = new QWidget(this);
    page->setProperty("tabPage", true);
    page->setAttribute(Qt::WA_StyledBackground);
    page->setGeometry(rect());
    m_pages.append(page);
    m_bar->addTab(caption);
    showPage(m_bar->currentIndex());
    // Raising the bar again keeps it above the new page, which would otherwise cover it.
    m_bar->raise();
    return page;
}

int TabControl::currentIndex() const { return m_bar->currentIndex(); }

void TabControl::setCurrentIndex(int index) { m_bar->setCurrentIndex(index); }

QString TabControl::caption(int index) const { return m_bar->tabText(index); }

void TabControl::showPage(int index)
{
    for (int i = 0; i < m_pages.size(); ++i)
        m_pages[i]->setVisible(i == index);
    m_bar->raise();
}

void TabControl::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    for (QWidget *page : m_pages)
        page->setGeometry(rect());
    m_bar->setGeometry(0, 0, width(), m_bar->sizeHint().height());
}

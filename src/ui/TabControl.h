#pragma once

#include <QList>
#include <QWidget>

class QTabBar;

// A tab control whose pages cover the whole control, tab bar included, so that controls are
// placed relative to the control's top-left corner exactly as the window tables give them.
class TabControl final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TabControl)
public:
    explicit TabControl(QWidget *parent = nullptr);

    QWidget *addPage(const QString &caption);
    int count() const { return int(m_pages.size()); }
    int currentIndex() const;
    void setCurrentIndex(int index);
    QWidget *page(int index) const { return m_pages.value(index); }
    QString caption(int index) const;
    QTabBar *tabBar() const { return m_bar; }

Q_SIGNALS:
    void currentChanged(int index);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void showPage(int index);

    QTabBar *m_bar;
    QList<QWidget *> m_pages;
};

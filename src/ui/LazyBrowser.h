#pragma once

#include <QUrl>
#include <QWidget>

class QWebEngineView;

// An embedded browser that starts the web engine only when it first navigates, so windows that
// never show a page never pay for it.
class LazyBrowser : public QWidget
{
    Q_OBJECT
public:
    explicit LazyBrowser(QWidget *parent = nullptr);

    void navigate(const QString &address);
    QString address() const { return m_address; }
    // The view, or nullptr while nothing has been shown.
    QWebEngineView *view() const { return m_view; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWebEngineView *m_view = nullptr;
    QString m_address;
};

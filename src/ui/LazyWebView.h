#pragma once

#include <QUrl>
#include <QWidget>

class QLabel;
class QWebEngineView;

// An embedded browser that starts the web engine only when it first navigates, so windows that
// never show a page never pay for it.
class LazyWebView final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LazyWebView)
public:
    explicit LazyWebView(QWidget *parent = nullptr);

    void navigate(const QString &address);
    // For a browser that shows pictures: when an address cannot be fetched or what arrives is
    // not a picture, `note` is shown in its place instead of the engine's error or the page.
    // Such a browser runs no scripts of its pages, gives them no access to files, and loads only
    // plain web addresses (see webAddress::isPlain): anything else shows the note at once.
    void setPicturesOnly(const QString &note);
    // For a browser that shows a page: when the address cannot be loaded, `note` is shown in the
    // part of the browser that shows, instead of the engine's error page.
    void setUnreachableNote(const QString &note);
    // Shows that note now, as when the address could not be loaded.
    void showUnreachableNote();
    // Whether the note stands in place of the last address.
    bool showingNote() const { return m_showingNote; }
    QString address() const { return m_address; }
    // The view, or nullptr while nothing has been shown.
    QWebEngineView *view() const { return m_view; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

Q_SIGNALS:
    // The last address finished loading (or its note is shown).
    void settled();

private:
    void onLoadFinished(bool ok);
    void showNote();
    QRect visibleRect() const;

    QWebEngineView *m_view = nullptr;
    QString m_address;
    QString m_note;
    QString m_unreachableNote;
    QLabel *m_noteLabel = nullptr;
    bool m_showingNote = false;
};

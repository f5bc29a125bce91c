#include "LazyWebView.h"

#include <QLabel>
#include <QResizeEvent>
#include "platform/QuietPage.h"
#include "platform/SamplePictures.h"
#include "platform/WebAddress.h"

#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <QWebEngineView>

LazyWebView::LazyWebView(QWidget *parent) : QWidget(parent) {}

void LazyWebView::setPicturesOnly(const QString &note) { m_note = note; }

void LazyWebView::setUnreachableNote(const QString &note) { m_unreachableNote = note; }

void LazyWebView::navigate(const QString &address)
{
    m_address = address;
    m_showingNote = false;
    if (m_noteLabel) {
        m_noteLabel->hide();
        if (m_view)
            m_view->show();
    }
    if (!m_view) {
        m_view = new QWebEngineView(this);
        m_view->setPage(new QuietPage(m_view));
        m_view->setGeometry(rect());
        m_view->show();
        connect(m_view, &QWebEngineView::loadFinished, this, &LazyWebView::onLoadFinished);
        if (!m_note.isEmpty()) {
            // A picture needs no scripts, and what it shows must not reach the user's files.
            QWebEngineSettings *settings = m_view->settings();
            settings->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
            settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
            settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
            settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
        }
    }
    // Only a plain web address is loaded for a picture: nothing of the disk, no other scheme.
    if (!m_note.isEmpty() && !webAddress::isPlain(address))
        return showNote();
    // A sample address of the windows' defaults shows the picture the program ships, under its
    // own address (the page's address stays the one the owner is checking).
    if (!m_note.isEmpty()) {
        const QUrl url = QUrl::fromUserInput(address);
        const QString sample = samplePictures::localFileFor(url);
        const QByteArray bytes = sample.isEmpty() ? QByteArray() : samplePictures::bytesFor(url.toString());
        if (!bytes.isEmpty()) {
            m_view->setContent(bytes, QString::fromLatin1(samplePictures::contentTypeFor(sample)), url);
            return;
        }
    }
    m_view->setUrl(QUrl::fromUserInput(address));
}

void LazyWebView::onLoadFinished(bool ok)
{
    // The note itself loads as a page of its own; only the address's own load is judged.
    if (m_showingNote || m_view->url() != QUrl::fromUserInput(m_address))
        return;
    if (!ok && !m_unreachableNote.isEmpty()) {
        showUnreachableNote();
        return;
    }
    if (m_note.isEmpty()) {
        Q_EMIT settled();
        return;
    }
    if (!ok) {
        showNote();
        return;
    }
    const QString address = m_address;
    // Asked in the program's own script world: the page's scripts are off.
    m_view->page()->runJavaScript(QStringLiteral("document.contentType"), QWebEngineScript::ApplicationWorld,
                                  [this, address](const QVariant &type) {
        if (address != m_address || m_showingNote)
            return; // another address was asked for meanwhile
        if (type.toString().startsWith(QLatin1String("image/")))
            Q_EMIT settled();
        else
            showNote();
    });
}

void LazyWebView::showNote()
{
    m_showingNote = true;
    m_view->setHtml(QStringLiteral("<html><body style=\"margin:0;height:100%;display:flex;align-items:center;"
                                   "justify-content:center;font:14px sans-serif;color:#666\">%1</body></html>")
                        .arg(m_note.toHtmlEscaped()));
    Q_EMIT settled();
}

void LazyWebView::showUnreachableNote()
{
    // A failed navigation keeps the engine's error page whatever is loaded after it, so this note
    // is a label of ours in the view's place.
    m_showingNote = true;
    if (!m_noteLabel) {
        m_noteLabel = new QLabel(this);
        m_noteLabel->setObjectName(QStringLiteral("unreachableNote"));
        m_noteLabel->setAlignment(Qt::AlignCenter);
        m_noteLabel->setWordWrap(true);
        m_noteLabel->setStyleSheet(QStringLiteral("background: #FFFFFF; color: #666666; font-size: 14px;"));
        if (parentWidget())
            parentWidget()->installEventFilter(this); // its size decides what part shows
    }
    m_noteLabel->setText(m_unreachableNote);
    m_noteLabel->setGeometry(visibleRect());
    if (m_view)
        m_view->hide();
    m_noteLabel->show();
    Q_EMIT settled();
}

void LazyWebView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_view)
        m_view->setGeometry(rect());
    if (m_noteLabel)
        m_noteLabel->setGeometry(visibleRect());
}

void LazyWebView::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    if (m_noteLabel)
        m_noteLabel->setGeometry(visibleRect());
}

bool LazyWebView::eventFilter(QObject *watched, QEvent *event)
{
    if (m_noteLabel && watched == parentWidget() && event->type() == QEvent::Resize)
        m_noteLabel->setGeometry(visibleRect());
    return QWidget::eventFilter(watched, event);
}

QRect LazyWebView::visibleRect() const
{
    // A browser may stick out of its window (a page moved so that its form fills the window): the
    // note is centred in the part that shows.
    QRect visible = rect();
    if (parentWidget())
        visible &= QRect(mapFromParent(QPoint(0, 0)), parentWidget()->size());
    return visible.isEmpty() ? rect() : visible;
}

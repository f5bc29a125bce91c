#include "LivePreviewWindow.h"

#include "ShopPreview.h"
#include "WidgetRuntime.h"

#include "platform/PageScheme.h"
#include "platform/QuietPage.h"
#include "platform/SamplePictures.h"

#include "ui/CodeBox.h"
#include "ui/ColourPicker.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringEncoder>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>

const QString LivePreviewWindow::kTitle = QStringLiteral("实时预览");
const QString LivePreviewWindow::kStatusLabel = QStringLiteral("标签_预览状态");
const QString LivePreviewWindow::kWidthChoice = QStringLiteral("组合框_预览宽度");
const QString LivePreviewWindow::kBrowser = QStringLiteral("浏览器_实时预览");
const QList<int> LivePreviewWindow::kPageWidths = {1920, 1440, 1280};

namespace {

// The page says when its widgets are made; asking now and then covers a page whose library never
// started. The library gives up on its modules after ten seconds and says so; the window waits a
// little longer so that this message is what the status line shows.
constexpr int kPollMs = 50;
constexpr int kPollAttempts = 12000 / kPollMs;

QString readResource(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The page: the shop-like frame with the program's shop style sheet, the widget library compiled
// into the program (served from the program's own scheme, as the page is), the code in the first
// custom-content module, and the scroll position of the page it replaces restored before the
// widgets start (and again after, in case they moved it).
QString livePage(const QString &code, double scrollX, double scrollY)
{
    QString page = readResource(QStringLiteral(":/runtime/live.html"));
    page.replace(shopPreview::kStyleWord, shopPreview::styleSheet());
    page.replace(QStringLiteral("<!--RUNTIME-->"), WidgetRuntime::scriptTags(pageScheme::appBase()));
    page.replace(QStringLiteral("<!--SCROLL-->"),
                 QStringLiteral("<script>window.scrollTo(%1, %2);</script>").arg(scrollX).arg(scrollY));
    // The code goes in last, so that words of the frame inside it stay as written.
    const qsizetype at = page.indexOf(QStringLiteral("<!--CODE-->"));
    if (at >= 0)
        page.replace(at, qsizetype(sizeof("<!--CODE-->") - 1), code);
    // The sample pictures of the windows' defaults show from the program's own files, and pictures
    // the owner typed as local files from theirs, both served by the program: the page itself
    // reaches no file.
    return pageScheme::withServedLocalPictures(samplePictures::withServedPictures(page));
}

// Calls `changed` whenever one of the inputs under `root` changes, by the user or by the program.
// The hidden code box is no input: generation writes it.
void watchInputs(QWidget *root, QObject *context, const std::function<void()> &changed)
{
    for (QLineEdit *edit : root->findChildren<QLineEdit *>()) {
        if (!qobject_cast<QComboBox *>(edit->parentWidget()))
            QObject::connect(edit, &QLineEdit::textChanged, context, changed);
    }
    for (QPlainTextEdit *edit : root->findChildren<QPlainTextEdit *>())
        QObject::connect(edit, &QPlainTextEdit::textChanged, context, changed);
    for (QComboBox *combo : root->findChildren<QComboBox *>())
        QObject::connect(combo, &QComboBox::currentIndexChanged, context, changed);
    for (QAbstractButton *button : root->findChildren<QAbstractButton *>()) {
        if (button->isCheckable())
            QObject::connect(button, &QAbstractButton::toggled, context, changed);
    }
    for (ColourPicker *picker : root->findChildren<ColourPicker *>())
        QObject::connect(picker, &ColourPicker::colourChanged, context, changed);
}

qint64 shopBytes(const QString &code)
{
    // The size the code has in the shop's own encoding.
    const QByteArray bytes = QStringEncoder("GB18030").encode(code);
    return bytes.size();
}

} // namespace

// Keeps the page's script errors, as the widget runtime of the template checks does.
class LivePage : public QuietPage
{
public:
    using QuietPage::QuietPage;

    QStringList errors;
    std::function<void()> onError;
    std::function<void()> onDone;
    double scrollX = 0;
    double scrollY = 0;

protected:
    void consoleMessage(JavaScriptConsoleMessageLevel level, const QString &message, int line,
                        const QString &source) override
    {
        // The page's own reports (see live.html).
        if (level == InfoMessageLevel && message.startsWith(QLatin1String("qihui-live-"))) {
            const QStringList words = message.split(u' ');
            if (words[0] == QLatin1String("qihui-live-scroll") && words.size() == 3) {
                scrollX = words[1].toDouble();
                scrollY = words[2].toDouble();
            } else if (words[0] == QLatin1String("qihui-live-done") && onDone) {
                onDone();
            }
            return;
        }
        if (level != ErrorMessageLevel)
            return;
        const QString where = QUrl(source).fileName();
        errors << QStringLiteral("%1:%2: %3").arg(where.isEmpty() ? QStringLiteral("page") : where).arg(line).arg(message);
        if (onError)
            onError();
    }
};

class LiveRequestFilter : public QWebEngineUrlRequestInterceptor
{
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    void interceptRequest(QWebEngineUrlRequestInfo &info) override
    {
        const QString scheme = info.requestUrl().scheme();
        if (scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("ws") ||
            scheme == QLatin1String("wss"))
            info.block(true);
    }
};

LivePreviewWindow::LivePreviewWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setWindowTitle(kTitle);
    resize(1000, 700);

    m_view = new QWebEngineView(this);
    m_view->setObjectName(kBrowser);
    // The program's default profile, so that what the program decides for all its browsers (such
    // as keeping scripted runs off the network) holds here too. The page comes from the program's
    // own scheme, not from a file: it reaches no file, and its guard lets through only its own
    // parts and pictures (platform/PageGuard.h); what it refuses counts among its errors.
    m_page = new LivePage(QWebEngineProfile::defaultProfile(), m_view);
    m_page->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    m_page->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    m_view->setPage(m_page);
    m_page->onDone = [this] { probe(m_load); };
    m_page->onError = [this] {
        if (m_status.ready)
            showStatus(); // an error while the owner tries the effect out
    };
    // Only the load of the page handed over counts: a navigation the page tried and was refused
    // (counted among its errors) ends as a stopped load of another address.
    connect(m_page, &QWebEnginePage::loadingChanged, this, [this](const QWebEngineLoadingInfo &info) {
        if (info.status() != QWebEngineLoadingInfo::LoadStartedStatus && info.url() == m_shownUrl)
            onLoadFinished(info.status() == QWebEngineLoadingInfo::LoadSucceededStatus);
    });

    m_statusLine = new QLabel(this);
    m_statusLine->setObjectName(kStatusLabel);
    m_statusLine->setTextFormat(Qt::PlainText);
    m_widthChoice = new QComboBox(this);
    m_widthChoice->setObjectName(kWidthChoice);
    for (int width : kPageWidths)
        m_widthChoice->addItem(QString::number(width));
    m_widthChoice->setToolTip(QStringLiteral("预览的窗口宽度"));
    connect(m_widthChoice, &QComboBox::currentIndexChanged, this, &LivePreviewWindow::applyZoom);

    auto *bottom = new QHBoxLayout;
    bottom->setContentsMargins(6, 2, 6, 4);
    bottom->addWidget(m_statusLine, 1);
    bottom->addWidget(new QLabel(QStringLiteral("宽度"), this));
    bottom->addWidget(m_widthChoice);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_view, 1);
    column->addLayout(bottom);

    m_settle = new QTimer(this);
    m_settle->setSingleShot(true);
    m_settle->setInterval(kSettleMs);
    connect(m_settle, &QTimer::timeout, this, &LivePreviewWindow::refresh);
    m_statusLine->setText(statusText(0, 0, 0, 0));
}

LivePreviewWindow::~LivePreviewWindow()
{
    // The page's interceptor must outlive the page.
    delete m_view;
}

void LivePreviewWindow::follow(QWidget *inputs, std::function<QString()> code)
{
    if (inputs == m_inputs && m_watch)
        return;
    delete m_watch;
    m_inputs = inputs;
    m_code = std::move(code);
    if (!inputs)
        return;
    m_watch = new QObject(this);
    watchInputs(inputs, m_watch, [this] { scheduleUpdate(); });
    if (isVisible())
        refresh();
}

void LivePreviewWindow::setNetworkBlocked(bool blocked)
{
    if (blocked && !m_filter)
        m_filter = new LiveRequestFilter(this);
    m_page->setUrlRequestInterceptor(blocked ? m_filter : nullptr);
}

QString LivePreviewWindow::statusText(int widgets, int errors, int unloadedPictures, qint64 codeBytes)
{
    return QStringLiteral("控件 %1 · 错误 %2 · 图片未载入 %3 · 代码 %4 KB")
        .arg(widgets)
        .arg(errors)
        .arg(unloadedPictures)
        .arg(QString::number(double(codeBytes) / 1024.0, 'f', 1));
}

int LivePreviewWindow::pageWidth() const { return kPageWidths.value(m_widthChoice->currentIndex(), kPageWidths.first()); }

void LivePreviewWindow::scheduleUpdate()
{
    if (isVisible())
        m_settle->start(); // restarts: only a quarter second without changes regenerates
}

void LivePreviewWindow::refresh()
{
    m_settle->stop();
    if (!m_code || !m_inputs)
        return;
    const QString code = m_code();
    ++m_load;
    m_status = Status{};
    m_status.codeBytes = shopBytes(code);
    // The page shown now reported where it is scrolled; the new page takes that over.
    m_scrollX = m_page->scrollX;
    m_scrollY = m_page->scrollY;
    display(code, m_scrollX, m_scrollY);
}

void LivePreviewWindow::display(const QString &code, double scrollX, double scrollY)
{
    m_page->errors.clear();
    // Each window its own page address; only the newest page of a window is kept.
    const QString slot = QStringLiteral("live-%1").arg(quintptr(this), 0, 16);
    m_shownUrl = pageScheme::setPage(slot, livePage(code, scrollX, scrollY));
    m_page->load(m_shownUrl);
}

void LivePreviewWindow::onLoadFinished(bool ok)
{
    if (!ok) {
        m_status.ready = true;
        m_status.errors << QStringLiteral("页面未能载入");
        showStatus();
        return;
    }
    keepAsking(m_load, 0);
}

void LivePreviewWindow::keepAsking(int load, int attempt)
{
    if (load != m_load || m_status.ready)
        return;
    if (attempt >= kPollAttempts) {
        m_status.ready = true;
        m_status.errors << QStringLiteral("组件库未能启动");
        showStatus();
        return;
    }
    probe(load);
    QTimer::singleShot(kPollMs, this, [this, load, attempt] { keepAsking(load, attempt + 1); });
}

void LivePreviewWindow::probe(int load)
{
    const QString script = QStringLiteral(
        "(function () { var r = window.__widgetRuntime; var p = window.__qihuiUnloadedPictures; "
        "if (!r || !r.done || typeof p !== 'number') return ''; "
        "window.scrollTo(%1, %2); return JSON.stringify({widgets: r.widgets.length, errors: r.errors, pictures: p}); })()")
                               .arg(m_scrollX)
                               .arg(m_scrollY);
    m_page->runJavaScript(script, [this, load](const QVariant &v) {
        const QString json = v.toString();
        if (load != m_load || m_status.ready || json.isEmpty())
            return; // a newer page is on its way, this one was described already, or it is not ready
        const QJsonObject record = QJsonDocument::fromJson(json.toUtf8()).object();
        m_status.widgets = record.value(QStringLiteral("widgets")).toInt();
        m_status.unloadedPictures = record.value(QStringLiteral("pictures")).toInt();
        for (const QJsonValue &e : record.value(QStringLiteral("errors")).toArray())
            m_status.errors << e.toString();
        m_status.ready = true;
        showStatus();
    });
}

void LivePreviewWindow::showStatus()
{
    const QStringList errors = m_status.errors + m_page->errors;
    m_statusLine->setText(statusText(m_status.widgets, int(errors.size()), m_status.unloadedPictures, m_status.codeBytes));
    m_statusLine->setToolTip(errors.value(0));
    Q_EMIT updated();
}

void LivePreviewWindow::applyZoom()
{
    // The page is laid out for the chosen window width and scaled to the view's.
    const double zoom = double(qMax(1, m_view->width())) / double(pageWidth());
    m_view->setZoomFactor(qBound(0.25, zoom, 5.0));
}

void LivePreviewWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    applyZoom();
}

void LivePreviewWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    applyZoom();
    refresh(); // changes made while the window was closed
}

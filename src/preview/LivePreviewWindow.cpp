#include "LivePreviewWindow.h"

#include "ShopPreview.h"
#include "WidgetRuntime.h"

#include "platform/PageScheme.h"
#include "platform/QuietPage.h"
#include "platform/SamplePictures.h"

#include "ui/CodeBox.h"
#include "ui/CodeSource.h"
#include "ui/InputState.h"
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
#include <QListWidget>
#include <QScreen>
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

#include <algorithm>

const QString LivePreviewWindow::kTitle = QStringLiteral("实时预览");
const QString LivePreviewWindow::kStatusLabel = QStringLiteral("标签_预览状态");
const QString LivePreviewWindow::kWidthChoice = QStringLiteral("组合框_预览宽度");
const QString LivePreviewWindow::kBrowser = QStringLiteral("浏览器_实时预览");
const QString LivePreviewWindow::kCheckList = QStringLiteral("列表_粘贴前检查");
const QList<int> LivePreviewWindow::kPageWidths = {1920, 1440, 1280};

namespace {

// The page says when its widgets are made; asking now and then covers a page whose library never
// started. The library gives up on its modules after ten seconds and says so; the window waits a
// little longer so that this message is what the status line shows.
constexpr int kPollMs = 50;
constexpr int kPollAttempts = 12000 / kPollMs;
// A loaded page takes this many codes in place before it is loaded afresh, so that whatever the
// library keeps of widgets taken down never adds up.
constexpr int kInPlaceLimit = 100;

QString readResource(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The sample pictures of the windows' defaults show from the program's own files, and pictures
// the owner typed as local files from theirs, both served by the program: the page itself reaches
// no file.
QString withServedPictures(const QString &html)
{
    return pageScheme::withServedLocalPictures(samplePictures::withServedPictures(html));
}

// The page: the shop-like frame with the program's shop style sheet, the widget library compiled
// into the program (served from the program's own scheme, as the page is), the code in the first
// custom-content module, and the scroll position of the page it replaces restored before the
// widgets start (and again after, in case they moved it). `generation` numbers the code.
QString livePage(const QString &code, double scrollX, double scrollY, int generation)
{
    QString page = readResource(QStringLiteral(":/runtime/live.html"));
    page.replace(shopPreview::kStyleWord, shopPreview::styleSheet());
    page.replace(QStringLiteral("<!--RUNTIME-->"), WidgetRuntime::scriptTags(pageScheme::appBase()));
    page.replace(QStringLiteral("<!--SCROLL-->"),
                 QStringLiteral("<script class=\"qihui-live\">window.scrollTo(%1, %2);</script>").arg(scrollX).arg(scrollY));
    page.replace(QStringLiteral("<!--GENERATION-->"), QString::number(generation));
    // The code goes in last, so that words of the frame inside it stay as written.
    const qsizetype at = page.indexOf(QStringLiteral("<!--CODE-->"));
    if (at >= 0)
        page.replace(at, qsizetype(sizeof("<!--CODE-->") - 1), code);
    return withServedPictures(page);
}

// A text as a JavaScript string literal (JSON's string syntax is a subset of JavaScript's).
QString jsString(const QString &text)
{
    const QByteArray json = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(json.mid(1, json.size() - 2));
}

// What of the code the check found that the page reads differently in its module than in a
// whole page: a script (it runs only in a whole page), markup that closes the module or swallows
// what follows.
bool readsByPlace(const pasteCheck::Finding &finding)
{
    return finding.kind == QLatin1String("script") || finding.kind == QLatin1String("unclosed") ||
           finding.kind == QLatin1String("stray-close");
}

qint64 shopBytes(const QString &code)
{
    // The size the code has in the shop's own encoding.
    const QByteArray bytes = QStringEncoder("GB18030").encode(code);
    return bytes.size();
}

// The status line's colours: a red and a green that read on the window's background.
const QString kWrongStyle = QStringLiteral("QLabel { color: #c00000; }");
const QString kWellStyle = QStringLiteral("QLabel { color: #107c10; }");
constexpr int kDetailLines = 12; // findings shown on hover; the panel lists them all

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

    // Code numbered `generation` goes into the page in place of the code shown: the errors of
    // the page count again once the page says the new code is in (what the old code did until
    // then is not the new code's).
    void awaitGeneration(int generation)
    {
        errors.clear();
        m_awaited = generation;
    }
    // A whole page is loaded: every error counts.
    void countEveryError()
    {
        errors.clear();
        m_awaited = -1;
    }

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
            } else if (words[0] == QLatin1String("qihui-live-generation") && words.size() == 2) {
                if (m_awaited >= 0 && words[1].toInt() == m_awaited)
                    m_awaited = -1;
            } else if (words[0] == QLatin1String("qihui-live-done") && onDone) {
                onDone();
            }
            return;
        }
        if (level != ErrorMessageLevel || m_awaited >= 0)
            return;
        const QString where = QUrl(source).fileName();
        errors << QStringLiteral("%1:%2: %3").arg(where.isEmpty() ? QStringLiteral("page") : where).arg(line).arg(message);
        if (onError)
            onError();
    }

private:
    int m_awaited = -1;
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
    // (counted among its errors) ends as a stopped load of another address. When the page tries it
    // while it is still loading, that stop is the only end its own load reports: the page stays, and
    // is described as it is (its widgets either report in or the wait for them runs out).
    // A load asked for while another is under way can be dropped by the engine (the page then never
    // reports it), so a newer page waits until the page in hand has finished loading.
    connect(m_page, &QWebEnginePage::loadingChanged, this, [this](const QWebEngineLoadingInfo &info) {
        if (info.status() == QWebEngineLoadingInfo::LoadStartedStatus) {
            m_loading = true;
            if (info.url() == m_shownUrl)
                m_shownLoading = true;
            return;
        }
        m_loading = false;
        const bool shownLoadEnded = m_shownLoading;
        m_shownLoading = false;
        if (m_loadWaiting) {
            m_loadWaiting = false;
            m_page->load(m_shownUrl);
            return;
        }
        if (info.url() == m_shownUrl)
            onLoadFinished(info.status() == QWebEngineLoadingInfo::LoadSucceededStatus);
        else if (shownLoadEnded)
            describe(m_load);
    });

    m_statusLine = new QLabel(this);
    m_statusLine->setObjectName(kStatusLabel);
    m_statusLine->setTextFormat(Qt::PlainText);
    m_checkList = new QListWidget(this);
    m_checkList->setObjectName(kCheckList);
    m_checkList->setMaximumHeight(96);
    m_checkList->setToolTip(QStringLiteral("粘贴到店铺之前要改的地方"));
    m_checkList->hide();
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
    column->addWidget(m_checkList);
    column->addLayout(bottom);

    m_settle = new QTimer(this);
    m_settle->setSingleShot(true);
    m_settle->setInterval(kSettleMs);
    connect(m_settle, &QTimer::timeout, this, &LivePreviewWindow::refresh);
}

LivePreviewWindow::~LivePreviewWindow()
{
    // The page's interceptor must outlive the page.
    delete m_view;
}

void LivePreviewWindow::follow(const CodeSource &source)
{
    QWidget *inputs = source.codeInputs();
    if (inputs == m_kit && m_watch)
        return;
    delete m_watch;
    m_kit = inputs;
    // Asked only while the inputs are there (refresh() checks them first).
    m_code = [&source] { return source.currentCode(); };
    m_reference = [&source] { return source.codeTemplate(); };
    const QString name = source.effectName();
    m_name = name;
    setWindowTitle(name.isEmpty() ? kTitle : kTitle + QStringLiteral(" — ") + name);
    // The figures of the inputs followed before say nothing about these.
    clearStatus();
    if (!inputs)
        return;
    m_watch = new QObject(this);
    inputState::watch(inputs, m_watch, [this] { scheduleUpdate(); });
    if (isVisible())
        refresh();
}

QPoint LivePreviewWindow::besidePlace(const QRect &followed, const QSize &size, const QRect &screen)
{
    constexpr int kGap = 8;
    const int top = qBound(screen.top(), followed.top(), qMax(screen.top(), screen.bottom() + 1 - size.height()));
    const int right = followed.right() + 1 + kGap;
    if (right + size.width() <= screen.right() + 1)
        return {right, top};
    const int left = followed.left() - kGap - size.width();
    if (left >= screen.left())
        return {left, top};
    // No room on either side: against the screen's edge on the roomier side, covering as little
    // of the window as it can.
    const int roomRight = screen.right() - followed.right();
    const int roomLeft = followed.left() - screen.left();
    if (roomRight >= roomLeft)
        return {qMax(screen.left(), screen.right() + 1 - size.width()), top};
    return {screen.left(), top};
}

void LivePreviewWindow::placeBeside(const QWidget *window)
{
    if (!window)
        return;
    const QScreen *screen = window->screen();
    if (!screen)
        return;
    // Before it was first shown the window has no frame yet: its size stands in for it.
    const QSize size = frameGeometry().size().expandedTo(this->size());
    const QPoint frame = besidePlace(window->frameGeometry(), size, screen->availableGeometry());
    move(frame);
}

void LivePreviewWindow::setNetworkBlocked(bool blocked)
{
    if (blocked && !m_filter)
        m_filter = new LiveRequestFilter(this);
    m_page->setUrlRequestInterceptor(blocked ? m_filter : nullptr);
}

QString LivePreviewWindow::statusText(const Status &status)
{
    QStringList parts;
    parts << (status.widgets > 0 ? QStringLiteral("特效 %1 个正常").arg(status.widgets) : QStringLiteral("没有特效"));
    if (!status.errors.isEmpty())
        parts << QStringLiteral("脚本出错 %1 处").arg(status.errors.size());
    if (status.unloadedPictures > 0)
        parts << QStringLiteral("图片 %1 张打不开").arg(status.unloadedPictures);
    if (!status.findings.isEmpty())
        parts << QStringLiteral("粘贴前要改 %1 处").arg(status.findings.size());
    parts << QStringLiteral("代码 %1 KB").arg(QString::number(double(status.codeBytes) / 1024.0, 'f', 1));
    return parts.join(QStringLiteral(" · "));
}

bool LivePreviewWindow::allWell(const Status &status)
{
    return status.errors.isEmpty() && status.unloadedPictures == 0 && status.findings.isEmpty();
}

QString LivePreviewWindow::statusDetails(const Status &status)
{
    QStringList lines;
    if (!status.errors.isEmpty())
        lines << QStringLiteral("脚本错误：") + status.errors.first();
    for (qsizetype i = 0; i < status.findings.size() && i < kDetailLines; ++i)
        lines << pasteCheck::line(status.findings[i]);
    if (status.findings.size() > kDetailLines)
        lines << QStringLiteral("……另有 %1 处，见下方列表").arg(status.findings.size() - kDetailLines);
    return lines.join(u'\n');
}

int LivePreviewWindow::pageWidth() const { return kPageWidths.value(m_widthChoice->currentIndex(), kPageWidths.first()); }

void LivePreviewWindow::scheduleUpdate()
{
    if (isVisible())
        m_settle->start(); // restarts: only a pause in the changes regenerates
}

void LivePreviewWindow::refresh()
{
    m_settle->stop();
    if (!m_code || !m_kit)
        return;
    const QString code = m_code();
    ++m_load;
    m_status = Status{};
    m_status.codeBytes = shopBytes(code);
    m_shownCode = code;
    m_shownReference = m_reference ? m_reference() : QString();
    // The page shown now reported where it is scrolled; the new page takes that over.
    m_scrollX = m_page->scrollX;
    m_scrollY = m_page->scrollY;
    display(code, m_scrollX, m_scrollY);
}

void LivePreviewWindow::display(const QString &code, double scrollX, double scrollY)
{
    // The page loaded last takes new code in place while it is there and its widget library runs
    // (no reload: the view keeps the page, and typing is not held up by a load). Code with a
    // script of its own gets a whole page, where its scripts run as they will in the shop's.
    if (m_shellReady && !m_loading && m_inPlaceUpdates < kInPlaceLimit &&
        !code.contains(QLatin1String("<script"), Qt::CaseInsensitive))
        showInPlace(code);
    else
        loadPage(code, scrollX, scrollY);
}

void LivePreviewWindow::loadPage(const QString &code, double scrollX, double scrollY)
{
    m_shellReady = false;
    m_inPlace = false;
    m_page->countEveryError();
    // Each window its own page address; only the newest page of a window is kept.
    const QString slot = QStringLiteral("live-%1").arg(quintptr(this), 0, 16);
    m_shownUrl = pageScheme::setPage(slot, livePage(code, scrollX, scrollY, ++m_generation));
    if (m_loading)
        m_loadWaiting = true;
    else
        m_page->load(m_shownUrl);
}

void LivePreviewWindow::showInPlace(const QString &code)
{
    const int load = m_load;
    const int generation = ++m_generation;
    ++m_inPlaceUpdates;
    m_inPlace = true;
    m_page->awaitGeneration(generation);
    const QString script = QStringLiteral("(function () { try { var l = window.__qihuiLive; "
                                          "return !!(l && typeof l.show === 'function' && l.show(%1, %2)); } "
                                          "catch (e) { return false; } })()")
                               .arg(jsString(withServedPictures(code)))
                               .arg(generation);
    m_page->runJavaScript(script, [this, load, generation](const QVariant &shown) {
        // (No answer at all: the page is going away with the window.)
        if (!shown.isValid() || shown.toBool() || load != m_load || generation != m_generation)
            return;
        // The page would not take it (the code shown before acts by itself): a whole page.
        loadPage(m_shownCode, m_scrollX, m_scrollY);
    });
    describe(load);
}

void LivePreviewWindow::onLoadFinished(bool ok)
{
    if (!ok) {
        m_status.ready = true;
        m_status.errors << QStringLiteral("页面未能载入");
        showStatus();
        return;
    }
    m_inPlaceUpdates = 0;
    describe(m_load);
}

void LivePreviewWindow::describe(int load)
{
    if (m_described == load)
        return; // already under way for this code (shown in place, then loaded as a whole page)
    m_described = load;
    pasteCheck::run(m_page, m_shownCode, m_shownReference, [this, load](QList<pasteCheck::Finding> findings) {
        if (load != m_load || m_status.ready)
            return;
        // Markup that the page's parser reads differently inside the module than in a whole page
        // (a script, what closes the module or swallows what follows) is shown as a whole page,
        // as the shop will show it; the figures are those of that page.
        // A whole page takes later code in place only when its own code left the module as it
        // was (else what the code moved out of the module would stay).
        const bool byPlace = std::any_of(findings.cbegin(), findings.cend(), readsByPlace);
        if (m_inPlace && byPlace) {
            m_status.widgets = 0;
            m_status.unloadedPictures = 0;
            m_status.errors.clear();
            m_status.probed = false;
            loadPage(m_shownCode, m_scrollX, m_scrollY);
        } else if (!m_inPlace && !byPlace && !m_loading) {
            m_shellReady = true;
        }
        pasteCheck::nameFields(findings, m_kit);
        m_status.findings = pasteCheck::sizeFieldFindings(m_kit) + findings;
        m_status.checked = true;
        finishWhenDescribed();
    });
    keepAsking(load, 0);
}

void LivePreviewWindow::finishWhenDescribed()
{
    if (!m_status.checked || !m_status.probed)
        return;
    m_status.ready = true;
    showStatus();
}

void LivePreviewWindow::keepAsking(int load, int attempt)
{
    if (load != m_load || m_status.ready)
        return;
    if (attempt >= kPollAttempts) {
        m_status.ready = true;
        if (!m_status.probed)
            m_status.errors << QStringLiteral("组件库未能启动");
        showStatus();
        return;
    }
    if (!m_status.probed)
        probe(load);
    QTimer::singleShot(kPollMs, this, [this, load, attempt] { keepAsking(load, attempt + 1); });
}

void LivePreviewWindow::probe(int load)
{
    // Only the figures of the code shown last (its generation) count.
    const QString script = QStringLiteral(
        "(function () { var r = window.__widgetRuntime; var l = window.__qihuiLive; "
        "if (!r || !r.done || !l || l.generation !== %3 || typeof l.pictures !== 'number') return ''; "
        "window.scrollTo(%1, %2); return JSON.stringify({widgets: r.widgets.length, errors: r.errors, pictures: l.pictures}); })()")
                               .arg(m_scrollX)
                               .arg(m_scrollY)
                               .arg(m_generation);
    m_page->runJavaScript(script, [this, load](const QVariant &v) {
        const QString json = v.toString();
        if (load != m_load || m_status.ready || m_status.probed || json.isEmpty())
            return; // a newer page is on its way, this one was described already, or it is not ready
        const QJsonObject record = QJsonDocument::fromJson(json.toUtf8()).object();
        m_status.widgets = record.value(QStringLiteral("widgets")).toInt();
        m_status.unloadedPictures = record.value(QStringLiteral("pictures")).toInt();
        for (const QJsonValue &e : record.value(QStringLiteral("errors")).toArray())
            m_status.errors << e.toString();
        m_status.probed = true;
        finishWhenDescribed();
    });
}

void LivePreviewWindow::showStatus()
{
    Status shown = m_status;
    shown.errors += m_page->errors;
    m_statusLine->setText(statusText(shown));
    m_statusLine->setToolTip(statusDetails(shown));
    m_statusLine->setStyleSheet(allWell(shown) ? kWellStyle : kWrongStyle);
    m_checkList->clear();
    for (const pasteCheck::Finding &finding : shown.findings)
        m_checkList->addItem(pasteCheck::line(finding));
    m_checkList->setVisible(!shown.findings.isEmpty());
    Q_EMIT updated();
}

void LivePreviewWindow::clearStatus()
{
    ++m_load; // answers about the page shown so far are no longer wanted
    m_status = Status{};
    m_statusLine->clear();
    m_statusLine->setToolTip({});
    m_statusLine->setStyleSheet({});
    m_checkList->clear();
    m_checkList->hide();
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

#include "preview/WidgetRuntime.h"

#include "platform/PageScheme.h"
#include "platform/ProgramFiles.h"
#include "platform/QuietPage.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimer>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>

#include <memory>

namespace {

const QString kLibraryRoot = QStringLiteral(":/kissy");
const QString kSeed = QStringLiteral("build/kissy-min.js");
const QString kBootstrap = QStringLiteral(":/runtime/widget-bootstrap.js");
const QString kHarness = QStringLiteral(":/runtime/harness.html");

QByteArray readResource(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A text as a JavaScript string literal (JSON's string syntax is a subset of JavaScript's).
QString jsString(const QString &text)
{
    const QByteArray json = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(json.mid(1, json.size() - 2));
}

// Writes `bytes` to `path` unless the file already holds exactly them.
bool writeIfChanged(const QString &path, const QByteArray &bytes, QString *error)
{
    QFile existing(path);
    if (existing.size() == bytes.size() && existing.open(QIODevice::ReadOnly) && existing.readAll() == bytes)
        return true;
    existing.close();
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        if (error)
            *error = QStringLiteral("cannot create the folder of %1").arg(path);
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        if (error)
            *error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

void pause(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

// Keeps the page's script errors. Console messages of the error level are what an uncaught
// exception or a failing script produces; warnings and logs are the library's own chatter.
class RuntimePage : public QuietPage
{
public:
    using QuietPage::QuietPage;

    QStringList errors;

    // A page at a file: address (a page as a browser opens it from a folder, with the library
    // beside it) reaches the files beside it, as it would in a browser; every other page reaches
    // no file.
    void reachFilesFor(const QUrl &page)
    {
        settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, page.isLocalFile());
    }

    // The page handed over as text is the runtime's own load, wherever its address lies: a page of
    // ours before it does not keep the runtime from leaving it for a folder page. The engine asks
    // about that navigation later, so the permission waits for it and is used once.
    void setProgramPage(const QString &html, const QUrl &baseUrl)
    {
        m_programLoad = true;
        setHtml(html, baseUrl);
    }

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override
    {
        const bool program = m_programLoad && isMainFrame && type == NavigationTypeTyped;
        if (program)
            m_programLoad = false;
        const bool accepted = program ? QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame)
                                      : QuietPage::acceptNavigationRequest(url, type, isMainFrame);
        if (accepted && isMainFrame && url.scheme() != QLatin1String("data"))
            reachFilesFor(url);
        return accepted;
    }

    void consoleMessage(JavaScriptConsoleMessageLevel level, const QString &message, int line,
                        const QString &source) override
    {
        if (level != ErrorMessageLevel)
            return;
        const QString where = source.isEmpty() ? QStringLiteral("page") : QUrl(source).fileName();
        errors << QStringLiteral("%1:%2: %3").arg(where.isEmpty() ? source : where).arg(line).arg(message);
    }

private:
    bool m_programLoad = false;
};

// Refuses the page's requests to the network, so that a run never waits for or depends on an
// outside server (the generated code names the marketplace's hosts).
class RuntimeRequestFilter : public QWebEngineUrlRequestInterceptor
{
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    bool blocked = true;
    bool loopbackAllowed = false;

    void interceptRequest(QWebEngineUrlRequestInfo &info) override
    {
        const QUrl url = info.requestUrl();
        const QString scheme = url.scheme();
        if (!blocked || !(scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
                          scheme == QLatin1String("ws") || scheme == QLatin1String("wss")))
            return;
        if (loopbackAllowed && url.host() == QLatin1String("127.0.0.1"))
            return;
        info.block(true);
    }
};

QString RuntimeResult::typeList() const
{
    QStringList types;
    for (const RuntimeWidget &w : widgets)
        types << w.type;
    return types.join(QLatin1Char(','));
}

QString RuntimeResult::summary() const
{
    QStringList parts;
    if (!loaded)
        parts << QStringLiteral("page did not load");
    if (!done)
        parts << QStringLiteral("bootstrap did not finish");
    QStringList widgetTexts;
    for (const RuntimeWidget &w : widgets)
        widgetTexts << QStringLiteral("%1(%2 panels, %3 triggers)").arg(w.type).arg(w.panels).arg(w.triggers);
    parts << QStringLiteral("widgets: [%1]").arg(widgetTexts.join(QStringLiteral(", ")));
    if (!errors.isEmpty())
        parts << QStringLiteral("errors: ") + errors.join(QStringLiteral(" | "));
    if (!consoleErrors.isEmpty())
        parts << QStringLiteral("console: ") + consoleErrors.join(QStringLiteral(" | "));
    return parts.join(QStringLiteral("; "));
}

WidgetRuntime::WidgetRuntime(QObject *parent) : QObject(parent)
{
    // A profile of its own (in memory only): the request filter and anything the pages store
    // stay away from the program's other browsers.
    // The page puts the guard of the program's pages on the profile (platform/PageGuard.h); the
    // runtime's own filter keeps its pages off the network on top of that.
    auto *profile = new QWebEngineProfile(this);
    m_filter = new RuntimeRequestFilter(this);

    m_view = new QWebEngineView;
    m_page = new RuntimePage(profile, m_view);
    m_page->setUrlRequestInterceptor(m_filter);
    // The pages come from the program's own scheme and reach no file; the pictures a shop owner
    // typed as local files are served by the program (PageScheme.h).
    m_page->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    m_page->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    m_view->setPage(m_page);
    // A shop page's width, so the layout (and with it what counts as "in view") is a real one.
    m_view->resize(1280, 800);
    // Laid out and animated like a visible page (hidden pages get no layout or timers worth
    // measuring), but never drawn on a screen.
    m_view->setAttribute(Qt::WA_DontShowOnScreen);
    m_view->show();
}

WidgetRuntime::~WidgetRuntime()
{
    // The page must go before its profile, which is a child of this object.
    delete m_view;
}

QStringList WidgetRuntime::libraryFiles()
{
    QStringList files;
    QDirIterator it(kLibraryRoot, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        files << QDir(kLibraryRoot).relativeFilePath(it.filePath());
    }
    files.sort();
    // The seed goes first: it defines KISSY and, by finding its own tag, the loader's base path;
    // the other files only register modules with it.
    if (files.removeAll(kSeed) > 0)
        files.prepend(kSeed);
    return files;
}

QString WidgetRuntime::scriptTags(const QUrl &base)
{
    // The library's style sheets first, as the marketplace's pages have them in their head before
    // any widget starts; then the seed and the modules in their order.
    QString sheets;
    QString tags;
    for (const QString &file : libraryFiles()) {
        const QString url = base.resolved(QUrl(QStringLiteral("kissy/") + file)).toString(QUrl::FullyEncoded);
        if (file.endsWith(QLatin1String(".css")))
            sheets += QStringLiteral("<link rel=\"stylesheet\" href=\"%1\">\n").arg(url);
        else
            tags += QStringLiteral("<script src=\"%1\"></script>\n").arg(url);
    }
    tags.prepend(sheets);
    tags += QStringLiteral("<script src=\"%1\"></script>\n")
                .arg(base.resolved(QUrl(QStringLiteral("runtime/widget-bootstrap.js"))).toString(QUrl::FullyEncoded));
    return tags;
}

QString WidgetRuntime::resourceScriptTags()
{
    // The program's scheme serves the compiled-in files under qihui://app/.
    return scriptTags(pageScheme::appBase());
}

QString WidgetRuntime::extract(const QString &dir, QString *error)
{
    const QDir root(dir);
    const QStringList files = libraryFiles();
    if (files.isEmpty() || files.first() != kSeed) {
        if (error)
            *error = QStringLiteral("the widget library is not compiled in");
        return {};
    }
    for (const QString &file : files) {
        if (!writeIfChanged(root.filePath(QStringLiteral("kissy/") + file),
                            readResource(kLibraryRoot + QLatin1Char('/') + file), error))
            return {};
    }
    if (!writeIfChanged(root.filePath(QStringLiteral("runtime/widget-bootstrap.js")), readResource(kBootstrap), error))
        return {};
    QString base = QUrl::fromLocalFile(root.absolutePath()).toString();
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    return scriptTags(QUrl(base));
}

QString WidgetRuntime::installDirectory()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return data.isEmpty() ? QString() : data + QStringLiteral("/runtime");
}

QString WidgetRuntime::installedScriptTags()
{
    // The first call in a process compares every file byte for byte, so a newer program replaces
    // what an older one left; later calls only make sure the files are still there (someone may
    // have cleaned the folder meanwhile). Called from the GUI thread.
    static QString tags;
    const QString dir = installDirectory();
    if (dir.isEmpty())
        return {};
    bool present = !tags.isEmpty() && QFileInfo::exists(dir + QStringLiteral("/runtime/widget-bootstrap.js"));
    for (const QString &file : libraryFiles()) {
        if (!present)
            break;
        present = QFileInfo::exists(dir + QStringLiteral("/kissy/") + file);
    }
    if (!present)
        tags = extract(dir);
    return tags;
}

QString WidgetRuntime::shippedScriptTags()
{
    // A copy that differs (left by another version, damaged) is not used: the page would run a
    // library other than the one the generated code was checked with.
    static const QString tags = [] {
        const QString data = programFiles::dataDirectory();
        const QStringList files = libraryFiles();
        if (data.isEmpty() || files.isEmpty())
            return QString();
        const QDir root(data);
        auto same = [](const QString &path, const QString &resource) {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) && file.readAll() == readResource(resource);
        };
        for (const QString &file : files) {
            if (!same(root.filePath(QStringLiteral("kissy/") + file), kLibraryRoot + QLatin1Char('/') + file))
                return QString();
        }
        if (!same(root.filePath(QStringLiteral("runtime/widget-bootstrap.js")), kBootstrap))
            return QString();
        return scriptTags(QUrl(QUrl::fromLocalFile(root.absolutePath()).toString() + QLatin1Char('/')));
    }();
    return tags;
}

QString WidgetRuntime::libraryScriptTags()
{
    const QString shipped = shippedScriptTags();
    return shipped.isEmpty() ? installedScriptTags() : shipped;
}

QString WidgetRuntime::harnessPage(const QString &code, const QString &scriptTags)
{
    QString page = QString::fromUtf8(readResource(kHarness));
    // The code goes in last, so a "<!--RUNTIME-->" inside it stays as written.
    page.replace(QStringLiteral("<!--RUNTIME-->"), scriptTags);
    const qsizetype at = page.indexOf(QStringLiteral("<!--CODE-->"));
    if (at >= 0)
        page.replace(at, qsizetype(sizeof("<!--CODE-->") - 1), code);
    return page;
}

QString WidgetRuntime::addressInCode(const QString &shown)
{
    // Every served address in the text (a picture's src, or a style's url(…)).
    static const QRegularExpression served(QStringLiteral("qihui://local/\\d+/[^\"'()\\s<>]+"));
    QString text = shown;
    for (qsizetype at = 0;;) {
        const QRegularExpressionMatch m = served.match(text, at);
        if (!m.hasMatch())
            return text;
        const QString typed = pageScheme::typedAddress(m.captured());
        text.replace(m.capturedStart(), m.capturedLength(), typed);
        at = m.capturedStart() + typed.size();
    }
}

void WidgetRuntime::setNetworkBlocked(bool blocked)
{
    m_filter->blocked = blocked;
}

bool WidgetRuntime::networkBlocked() const
{
    return m_filter->blocked;
}

void WidgetRuntime::setLoopbackAllowed(bool allowed)
{
    m_filter->loopbackAllowed = allowed;
}

RuntimeResult WidgetRuntime::run(const QString &code, const QString &scriptTags, const QUrl &baseUrl, int timeoutMs)
{
    return runPage(harnessPage(code, scriptTags.isEmpty() ? resourceScriptTags() : scriptTags), baseUrl, timeoutMs);
}

RuntimeResult WidgetRuntime::runPage(const QString &html, const QUrl &baseUrl, int timeoutMs)
{
    RuntimeResult result;
    m_page->errors.clear();

    QElapsedTimer clock;
    clock.start();
    {
        QEventLoop loop;
        bool finished = false;
        QUrl address;
        // Only the load of the page handed over counts (a navigation the page tried and was refused
        // ends as a stopped load of another address).
        const auto connection = connect(m_page, &QWebEnginePage::loadingChanged, &loop,
                                        [&](const QWebEngineLoadingInfo &info) {
                                            if (info.status() == QWebEngineLoadingInfo::LoadStartedStatus ||
                                                address.isEmpty() || info.url() != address)
                                                return;
                                            finished = true;
                                            result.loaded = info.status() == QWebEngineLoadingInfo::LoadSucceededStatus;
                                            loop.quit();
                                        });
        // A page handed over as text ends with its own load.
        const auto byText = connect(m_page, &QWebEnginePage::loadFinished, &loop, [&](bool ok) {
            if (!address.isEmpty())
                return;
            finished = true;
            result.loaded = ok;
            loop.quit();
        });
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        if (baseUrl.isEmpty()) {
            // A page of the program's own scheme, each runtime its own address; the local picture
            // files the code names are served with it, and nothing else of the disk.
            const QString slot = QStringLiteral("runtime-%1").arg(quintptr(this), 0, 16);
            address = pageScheme::setPage(slot, pageScheme::withServedLocalPictures(html));
            m_page->load(address);
        } else {
            m_page->reachFilesFor(baseUrl);
            m_page->setProgramPage(html, baseUrl);
        }
        if (!finished)
            loop.exec();
        disconnect(connection);
        disconnect(byText);
    }
    if (!result.loaded)
        return result;

    const int left = int(qMax<qint64>(0, timeoutMs - clock.elapsed()));
    // A short poll: the time to "done" is a figure worth measuring.
    result.done = waitFor(QStringLiteral("window.__widgetRuntime && window.__widgetRuntime.done === true"), left, 5);
    result.elapsedMs = result.done ? clock.elapsed() : -1;

    const QJsonObject record = evaluate(QStringLiteral("window.__widgetRuntime")).toObject();
    for (const QJsonValue &v : record.value(QStringLiteral("widgets")).toArray()) {
        const QJsonObject w = v.toObject();
        RuntimeWidget widget;
        widget.type = w.value(QStringLiteral("type")).toString();
        const QJsonValue element = w.value(QStringLiteral("element"));
        widget.element = element.isString() ? element.toString() : QString::number(element.toInt());
        widget.index = w.value(QStringLiteral("index")).toInt(-1);
        widget.panels = w.value(QStringLiteral("panels")).toInt();
        widget.triggers = w.value(QStringLiteral("triggers")).toInt();
        result.widgets << widget;
    }
    for (const QJsonValue &e : record.value(QStringLiteral("errors")).toArray())
        result.errors << e.toString();
    result.consoleErrors = m_page->errors;
    return result;
}

QJsonValue WidgetRuntime::evaluate(const QString &expression, int timeoutMs)
{
    // The answer may come after the wait gave up; it then finds the state but no loop to stop.
    struct State
    {
        bool answered = false;
        QString json;
        QEventLoop *loop = nullptr;
    };
    auto state = std::make_shared<State>();
    const QString script = QStringLiteral(
                               "(function () { try { var v = (%1); return v === undefined ? undefined : "
                               "JSON.stringify(v); } catch (e) { return undefined; } })()")
                               .arg(expression);
    m_page->runJavaScript(script, [state](const QVariant &value) {
        state->answered = true;
        state->json = value.toString();
        if (state->loop)
            state->loop->quit();
    });
    if (!state->answered) {
        QEventLoop loop;
        state->loop = &loop;
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        loop.exec();
        state->loop = nullptr;
    }
    if (!state->answered || state->json.isEmpty())
        return QJsonValue(QJsonValue::Undefined);
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray("[") + state->json.toUtf8() + ']');
    return doc.isArray() ? doc.array().at(0) : QJsonValue(QJsonValue::Undefined);
}

bool WidgetRuntime::waitFor(const QString &condition, int timeoutMs, int pollMs)
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        if (evaluate(QStringLiteral("!!(%1)").arg(condition), qMax(1000, timeoutMs)).toBool())
            return true;
        if (clock.elapsed() >= timeoutMs)
            return false;
        pause(pollMs);
    }
}

bool WidgetRuntime::switchTo(int widget, int panel)
{
    return evaluate(QStringLiteral("(function () { var r = window.__widgetRuntime; var w = r && r.instances[%1]; "
                                   "if (!w || typeof w.switchTo !== 'function') return false; "
                                   "w.switchTo(%2); return true; })()")
                        .arg(widget)
                        .arg(panel))
        .toBool();
}

int WidgetRuntime::activeIndex(int widget)
{
    const QJsonValue v = evaluate(QStringLiteral("(function () { var r = window.__widgetRuntime; "
                                                 "var w = r && r.instances[%1]; "
                                                 "return w && typeof w.activeIndex === 'number' ? w.activeIndex : -1; })()")
                                      .arg(widget));
    return v.isDouble() ? v.toInt() : -1;
}

namespace {

const char *const kPictureState =
    "(function (i) { return i ? {found: true, src: i.getAttribute('src') || '', "
    "lazy: i.getAttribute('data-ks-lazyload') || '', complete: !!i.complete, naturalWidth: i.naturalWidth} "
    ": {found: false}; })(%1)";

WidgetRuntime::Picture pictureFrom(const QJsonValue &value)
{
    const QJsonObject o = value.toObject();
    WidgetRuntime::Picture p;
    p.found = o.value(QStringLiteral("found")).toBool();
    p.src = WidgetRuntime::addressInCode(o.value(QStringLiteral("src")).toString());
    p.lazy = WidgetRuntime::addressInCode(o.value(QStringLiteral("lazy")).toString());
    p.complete = o.value(QStringLiteral("complete")).toBool();
    p.naturalWidth = o.value(QStringLiteral("naturalWidth")).toInt();
    return p;
}

} // namespace

WidgetRuntime::Picture WidgetRuntime::picture(const QString &selector)
{
    return pictureFrom(evaluate(QString::fromLatin1(kPictureState)
                                    .arg(QStringLiteral("document.querySelector(%1)").arg(jsString(selector)))));
}

WidgetRuntime::Picture WidgetRuntime::panelPicture(int widget, int panel)
{
    return pictureFrom(evaluate(
        QString::fromLatin1(kPictureState)
            .arg(QStringLiteral("(function () { var r = window.__widgetRuntime; var w = r && r.instances[%1]; "
                                "var p = w && w.panels && w.panels[%2]; "
                                "return p ? p.getElementsByTagName('img')[0] : null; })()")
                     .arg(widget)
                     .arg(panel))));
}

QStringList WidgetRuntime::consoleErrors() const
{
    return m_page->errors;
}

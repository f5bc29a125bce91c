#pragma once

#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

class QWebEngineView;
class RuntimePage;
class RuntimeRequestFilter;

// One widget that the bootstrap created, as window.__widgetRuntime.widgets records it.
struct RuntimeWidget
{
    QString type;     // "Tabs", "Carousel", "Popup", …
    QString element;  // the element's id, or its index among the J_TWidget elements
    int index = -1;   // index among the J_TWidget elements of the page
    int panels = 0;
    int triggers = 0;
};

// What became of a code snippet on its page.
struct RuntimeResult
{
    bool loaded = false;            // the page finished loading
    bool done = false;              // the bootstrap handled every widget before the time-out
    QList<RuntimeWidget> widgets;   // in document order
    QStringList errors;             // the bootstrap's own record (bad config, unknown type, …)
    QStringList consoleErrors;      // script errors on the page's console until `done`
    qint64 elapsedMs = -1;          // from handing over the page to `done`

    bool ok() const { return loaded && done && errors.isEmpty() && consoleErrors.isEmpty(); }
    // The widget types in document order, e.g. "Tabs,Carousel,Popup,Popup".
    QString typeList() const;
    // One line for a log or a failure message: types, counts, errors.
    QString summary() const;
};

// Runs generated decoration code with the bundled widget library (KISSY 1.3.1) and our bootstrap
// (widget-bootstrap.js), offline, in a Qt WebEngine page that is never shown on screen.
//
// The page is the harness (":/runtime/harness.html") with the library's tags in its head (its style
// sheets, as the marketplace's pages load them, and its scripts) and the code in its body. It is
// served from the program's own scheme (platform/PageScheme.h) and guarded like the live preview
// (platform/PageGuard.h): it reaches no file of the machine, and the picture files the code names
// by file: address are served to it by the program. The library and the bootstrap are compiled in
// under ":/kissy/build/…" and ":/runtime/", which the scheme serves under qihui://app/; a page
// opened outside the program loads them from a directory they were written to (extract(),
// installedScriptTags()). One WidgetRuntime keeps one view, so many snippets can be run one after
// the other without starting a browser each time.
class WidgetRuntime final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WidgetRuntime)
public:
    explicit WidgetRuntime(QObject *parent = nullptr);
    ~WidgetRuntime() override;

    // Files of the library under ":/kissy", relative to it ("build/kissy-min.js", …), in the
    // order a page must include them: the seed first, then the modules it registers, and the
    // library's style sheets ("….css") that the marketplace's pages load for its widgets.
    static QStringList libraryFiles();
    // The tags that load the library's style sheets (<link>), the library and then the bootstrap
    // from `base` (a URL ending in "/" under which "kissy/build/…" and
    // "runtime/widget-bootstrap.js" are found).
    static QString scriptTags(const QUrl &base);
    // The tags for the compiled-in copies, as the program's scheme serves them (qihui://app/).
    static QString resourceScriptTags();
    // Writes the library and the bootstrap under `dir` (kissy/build/…, runtime/…), rewriting only
    // files whose bytes differ, and returns the tags that load them by file: URL. Empty on failure,
    // with the reason in `error`.
    static QString extract(const QString &dir, QString *error = nullptr);
    // The stable per-user copy: <AppDataLocation>/runtime, written on first use in this process
    // (and refreshed when this build carries other bytes, or when files went missing). Pages that
    // outlive a moment, such as a preview file opened in a browser, load the library from here.
    // Empty when it cannot be written.
    static QString installDirectory();
    static QString installedScriptTags();
    // The copy that came with the program, under its data folder (installed, or staged in the
    // build folder): the tags that load it when it holds exactly the compiled-in bytes, else empty.
    // Checked once per process (from the GUI thread).
    static QString shippedScriptTags();
    // What a page opened outside the program loads the library with: the shipped copy, which
    // needs no writing, else the per-user copy.
    static QString libraryScriptTags();
    // The harness filled with `scriptTags` and `code`.
    static QString harnessPage(const QString &code, const QString &scriptTags);

    // Refuse every http/https request of the page (on by default): results then never depend on
    // the network, and the marketplace's placeholder pictures simply stay unloaded.
    void setNetworkBlocked(bool blocked);
    bool networkBlocked() const;
    // Lets requests to 127.0.0.1 through while the network is blocked: a test's own server of
    // pictures is no outside network.
    void setLoopbackAllowed(bool allowed);

    // Loads the harness with `code` and waits until the bootstrap is done or `timeoutMs` passed.
    // `scriptTags` defaults to the compiled-in library. By default the page is one of the
    // program's scheme (see above). A `baseUrl` makes the page a document at that address instead,
    // against which relative addresses resolve (a page as a browser would open it from a folder),
    // with the reach such an address has; the page's guard still applies.
    RuntimeResult run(const QString &code, const QString &scriptTags = {}, const QUrl &baseUrl = {},
                      int timeoutMs = 20000);
    // As run(), with a whole page of the caller's (which loads the library itself, see
    // scriptTags()) in place of the harness.
    RuntimeResult runPage(const QString &html, const QUrl &baseUrl = {}, int timeoutMs = 20000);
    // What a picture's address on the page (or a text holding addresses, such as a style's
    // url(…)) stands for in the code: every local picture file the program serves to the page has
    // its file: address back; other addresses are as they are.
    static QString addressInCode(const QString &shown);

    // Evaluates a JavaScript expression on the current page and returns its value passed through
    // JSON (so objects arrive as QJsonObject). Undefined, a thrown error or a time-out give an
    // undefined QJsonValue.
    QJsonValue evaluate(const QString &expression, int timeoutMs = 10000);
    // Polls `condition` (a JavaScript expression) until it is true; false on time-out.
    bool waitFor(const QString &condition, int timeoutMs, int pollMs = 20);

    // Switches the widget created `widget`-th (an index into RuntimeResult::widgets) to `panel`.
    // False when that widget is no switchable or the page refused.
    bool switchTo(int widget, int panel);
    // The panel the widget created `widget`-th shows now, -1 when unknown.
    int activeIndex(int widget);

    struct Picture
    {
        bool found = false;
        QString src;      // attribute value
        QString lazy;     // data-ks-lazyload, empty once the picture was loaded
        bool complete = false;
        int naturalWidth = 0;
    };
    // The first picture matching a CSS selector (src and lazy as the code names them,
    // addressInCode()).
    Picture picture(const QString &selector);
    // The picture in panel `panel` of the widget created `widget`-th.
    Picture panelPicture(int widget, int panel);

    // Script errors on the console since the last run() started.
    QStringList consoleErrors() const;

    QWebEngineView *view() const { return m_view; }

private:
    QWebEngineView *m_view = nullptr;
    RuntimePage *m_page = nullptr;
    RuntimeRequestFilter *m_filter = nullptr;
};

// Loads the widget harness with the bundled KISSY modules and widget-bootstrap.js in Qt WebEngine
// and checks that hand-written widget markup comes to life: the nested Tabs / Carousel / Popup
// structure of the full-screen carousel, lazy pictures, and the error report for a broken config.
//
// Only the files named in third_party/kissy/modules.txt are copied next to the page, so a module
// missing from that list makes the KISSY loader fail instead of quietly fetching it.

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <cstdio>
#include <optional>

namespace {

// Builds a scratch directory holding the KISSY files, the bootstrap and generated PNG pictures,
// fills the harness page's placeholders with script tags and widget markup, and drives a Qt
// WebEngine view through it. Driver blocks in nested event loops for page loads and script
// results, and the checks read window.__widgetRuntime (its widgets, errors and instances) back as
// JSON. Tally prints one PASS or FAIL line per check and decides the exit status. Given a file
// argument, the program instead runs that markup once and prints the runtime report. kRoot is the
// compiled-in root that every source path is built from.
const QString kRoot = QStringLiteral(QIHUI_ROOT);

// Running totals of check outcomes; main returns 1 when failed is above zero.
struct Tally {
    int passed = 0;
    int failed = 0;

    // Each call counts exactly one outcome and prints one line, with detail appended in brackets
    // when given, e.g. check(false, "three errors", "[]") prints "FAIL three errors  [[]]".
    void check(bool ok, const QString &what, const QString &detail = {})
    {
        (ok ? passed : failed)++;
        std::printf("%s %s%s\n", ok ? "PASS" : "FAIL", qPrintable(what),
                    detail.isEmpty() ? "" : qPrintable(QStringLiteral("  [") + detail + QLatin1Char(']')));
        // qFatal aborts the process, so flushing after every line keeps the results printed so far
        // from being lost in the buffer.
        std::fflush(stdout);
    }
};

// Reads a whole file or stops the run; a module named in modules.txt but absent from the package
// ends everything here rather than producing a partial page.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        qFatal("cannot read %s", qPrintable(path));
    }
    return f.readAll();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    // Parent directories are created first because listed module paths may contain subdirectories
    // that do not yet exist in the fresh temporary directory.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    // A short write counts as a failure too, so a page is never loaded half-written.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
        qFatal("cannot write %s", qPrintable(path));
    }
}

// Solid-colour picture encoded to PNG in memory; the sizes matter because the checks recognise a
// loaded picture by naturalWidth, e.g. banners are 64 wide and arrows 8.
QByteArray png(int w, int h, QColor colour)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(colour);
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return bytes;
}

// Copies the listed KISSY files under dir/kissy and returns the <script> tags that load them,
// followed by the bootstrap.
QString runtimeTags(const QDir &dir)
{
    // Each line of modules.txt is a path relative to pkg and is copied to the same relative path
    // under dir/kissy.
    const QString pkg = kRoot + QStringLiteral("/third_party/kissy/node_modules/kissy/");
    QString tags;
    const auto lines = QString::fromUtf8(readFile(kRoot + QStringLiteral("/third_party/kissy/modules.txt")))
                           .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (QString rel : lines) {
        // trimmed removes a trailing carriage return from CRLF lines, which would otherwise become
        // part of the file name.
        rel = rel.trimmed();
        if (rel.isEmpty() || rel.startsWith(QLatin1Char('#'))) {
            continue;
        }
        const QString target = dir.filePath(QStringLiteral("kissy/") + rel);
        writeFile(target, readFile(pkg + rel));
        // Tags are emitted in list order, so the order of modules.txt is the order in which the
        // page runs the scripts.
        tags += QStringLiteral("<script src=\"%1\"></script>\n").arg(QUrl::fromLocalFile(target).toString());
    }
    const QString boot = dir.filePath(QStringLiteral("widget-bootstrap.js"));
    writeFile(boot, readFile(kRoot + QStringLiteral("/src/preview/runtime/widget-bootstrap.js")));
    // The bootstrap tag comes last, after every module script it depends on.
    tags += QStringLiteral("<script src=\"%1\"></script>\n").arg(QUrl::fromLocalFile(boot).toString());
    return tags;
}

// Collects the page's console errors (uncaught exceptions land there too).
class ConsolePage : public QWebEnginePage {
public:
    using QWebEnginePage::QWebEnginePage;
    // Error-level messages accumulate for the lifetime of the page object; nothing clears them
    // between loads.
    QStringList errors;

protected:
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message, int line,
                                  const QString &source) override
    {
        if (level == ErrorMessageLevel) {
            // Stored as "file:line: message" using only the source's file name, without its
            // directory.
            errors << QStringLiteral("%1:%2: %3").arg(QFileInfo(source).fileName()).arg(line).arg(message);
        }
    }
};

class Driver {
public:
    // Holds only a pointer; the view must outlive the driver.
    explicit Driver(QWebEngineView *view) : view_(view) {}

    // Blocks until loadFinished or 20 seconds pass; a timeout leaves ok false, so a hung load
    // reads as a failed load.
    bool load(const QString &file)
    {
        QEventLoop loop;
        bool ok = false;
        // The loop is the connection's context object, and the explicit disconnect below stops
        // this lambda from reacting to later loads.
        auto conn = QObject::connect(view_->page(), &QWebEnginePage::loadFinished, &loop, [&](bool success) {
            ok = success;
            loop.quit();
        });
        QTimer::singleShot(20000, &loop, &QEventLoop::quit);
        view_->load(QUrl::fromLocalFile(file));
        loop.exec();
        QObject::disconnect(conn);
        return ok;
    }

    // Runs a script whose value is a string (JSON by convention).
    QString eval(const QString &script)
    {
        QEventLoop loop;
        // Stays empty until the callback arrives; if the 10-second timer fires first the caller
        // gets "<no answer>", which is neither valid JSON nor "true".
        std::optional<QString> result;
        view_->page()->runJavaScript(script, [&](const QVariant &v) {
            // Scripts end in a string (often '' after a side effect), which toString carries over
            // unchanged.
            result = v.toString();
            loop.quit();
        });
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        // Skips the loop if the answer has already arrived.
        if (!result) {
            loop.exec();
        }
        return result.value_or(QStringLiteral("<no answer>"));
    }

    QJsonValue json(const QString &script)
    {
        // The script is a function body that must return a value; the page serialises it, so
        // objects and arrays arrive as text.
        const QString text = eval(QStringLiteral("JSON.stringify((function(){ %1 })())").arg(script));
        // Brackets let scalars parse, since QJsonDocument accepts only an array or object at the
        // top: a body returning 3 gives "3", parsed as [3], and at(0) yields 3. Unparsable text
        // such as "<no answer>" gives an empty array, so at(0) is undefined and toBool or toInt
        // yield false or 0.
        return QJsonDocument::fromJson(QStringLiteral("[%1]").arg(text).toUtf8()).array().at(0);
    }

    // Polls every 100 ms; only the sleeps count toward timeoutMs, so time spent inside eval makes
    // the real wait longer. A 5000 ms timeout allows at most 50 polls.
    bool waitFor(const QString &condition, int timeoutMs)
    {
        for (int waited = 0; waited < timeoutMs; waited += 100) {
            // !! and String() reduce any value to exactly "true" or "false"; a script that gives
            // no string answer counts as not yet met.
            if (eval(QStringLiteral("String(!!(%1))").arg(condition)) == QLatin1String("true")) {
                return true;
            }
            QEventLoop loop;
            QTimer::singleShot(100, &loop, &QEventLoop::quit);
            loop.exec();
        }
        return false;
    }

private:
    QWebEngineView *view_;
};

QString fill(const QString &harness, const QString &runtime, const QString &code)
{
    QString page = harness;
    // Runtime is inserted before the markup, so placeholder text appearing inside the inserted
    // markup is never expanded; replace substitutes every occurrence.
    page.replace(QStringLiteral("<!--RUNTIME-->"), runtime);
    page.replace(QStringLiteral("<!--CODE-->"), code);
    return page;
}

// Precondition: thumbs has at least as many entries as banners, since thumbs[i] is read for each
// banner index. Four banners give four panels and four thumbnail triggers.
QString flagshipSnippet(const QStringList &banners, const QStringList &thumbs, const QString &arrow1,
                        const QString &arrow2)
{
    // frame is spliced in as %1 in several places; multi-argument arg() replaces every %1 in one
    // pass and does not rescan the inserted text.
    const QString frame = QStringLiteral(
        "border-bottom: medium none; border-left: medium none; padding-bottom: 0px; padding-left: 0px; "
        "width: 1920px; padding-right: 0px; height: 500px; border-top: medium none; border-right: medium none; "
        "padding-top: 0px; ");
    QString items;
    QString thumbItems;
    for (int i = 0; i < banners.size(); ++i) {
        // Each panel picture starts with an empty src and its real address in data-ks-lazyload,
        // the state the lazy-picture checks look for.
        items += QStringLiteral(
                     "<li style=\"padding-bottom: 0px; margin: 0px; padding-left: 0px; width: 1920px; padding-right: 0px; "
                     "height: 500px; padding-top: 0px\"><span><a href=\"http://www.taobao.com/\" target=\"_blank\" "
                     "style=\"padding: 0px\"><img border=\"0\" data-ks-lazyload=\"%1\" height=\"500\" src=\"\" "
                     "width=\"1920\"></a></span></li>\r\n")
                     .arg(banners[i]);
        thumbItems += QStringLiteral(
                          "<li style=\"line-height: 45px; margin: 0px 5px; display: inline; cursor: pointer\"><span>"
                          "<img border=\"0\" data-ks-lazyload=\"%1\" height=\"48\" src=\"\" width=\"186\" "
                          "style=\"border: #33CCFF 2px solid; margin: 5px 0px; vertical-align: middle\"></span></li>\r\n")
                          .arg(thumbs[i]);
    }
    // Filled twice: %1 is the horizontal offset from the viewport centre, %2 the button class that
    // the Carousel config names as prevBtnCls or nextBtnCls, %3 the arrow picture, %4 its title.
    // Both pop-ups trigger on and align to .ux1920, the banner viewport.
    const QString popup = QStringLiteral(
        "<div class=\"J_TWidget\" data-widget-type=\"Popup\" style=\"display: none\" "
        "data-widget-config=\"{'trigger':'.ux1920','align':{'node':'.ux1920','offset':[%1,0],'points':['cc','cc']}}\">"
        "<div class=\"%2\" style=\"font-size: 100px; cursor: pointer; opacity: 0.5\"><span>"
        "<img data-ks-lazyload=\"%3\" title=\"%4\" src=\"\"></span></div></div>\r\n");
    // Nests a Tabs (id outer, a single tanchudiv panel) around a Carousel (id fsc) whose two
    // pop-ups come before its viewport, so in document order the J_TWidget elements are Tabs,
    // Carousel, prev Popup, next Popup; the expectations in main depend on that order.
    return QStringLiteral(
               "<div class=\"skin-box tb-module\"><s class=\"skin-box-tp\"></s><div class=\"skin-box-bd clear-fix\">\r\n"
               "<div class=\"J_TWidget\" id=\"outer\" data-widget-type=\"Tabs\" "
               "data-widget-config=\"{'effect': 'fade', 'circular': true ,'contentCls':'tanchudiv'}\" "
               "style=\"height: 490px; overflow: hidden\">\r\n"
               "<div class=\"tanchudiv\" style=\"height: 500px\">\r\n"
               "<div class=\"footer-more-trigger\" style=\"%1top: auto; left: 50%\">\r\n"
               "<div class=\"footer-more-trigger\" style=\"%1left: -50%\">\r\n"
               // line-break entities inside the attribute, as some templates carry them
               "<div class=\"J_TWidget\" id=\"fsc\" data-widget-type=\"Carousel\" data-widget-config=\"{'contentCls':"
               "'fsc-panels',&#13;&#10;'navCls':'fsc-thumbs','effect':'scrollx','easing':'easeOutStrong',&#13;&#10;"
               "'prevBtnCls':'prev','nextBtnCls':'next','autoplay':true,'viewSize':[1920],'circular':true}\">\r\n"
               "%2%3"
               "<div class=\"ux1920\" style=\"%1overflow: hidden\">\r\n"
               "<ul class=\"fsc-panels\" style=\"%1\">\r\n%4</ul></div>\r\n"
               "<div class=\"footer-more-trigger\" style=\"left: 50%\">"
               "<div class=\"footer-more-trigger\" style=\"width: 1920px; height: 45px; top: 444px; left: -960px\">"
               "<ul class=\"fsc-thumbs\" style=\"text-align: center; margin: 0px auto; width: 1920px; height: 45px\">\r\n"
               "%5</ul></div></div>\r\n"
               "</div></div></div></div>\r\n"
               "<ul class=\"ks-switchable-nav\" style=\"display: none\"></ul></div></div></div>\r\n")
        .arg(frame, popup.arg(QStringLiteral("-480"), QStringLiteral("prev"), arrow1, QStringLiteral("上一屏")),
             popup.arg(QStringLiteral("480"), QStringLiteral("next"), arrow2, QStringLiteral("下一屏")), items,
             thumbItems);
}

// Six J_TWidget elements, indexes 0 to 5: a valid Slide, a Popup whose config lacks the quote
// after node, an unknown Countdown type, a Carousel whose contentCls matches nothing, a Popup
// aligned to a missing .nowhere, and a valid Accordion. main expects errors for indexes 1, 2 and 4
// and widgets for 0, 3 and 5.
const char *kBrokenSnippet = R"(
<div class="J_TWidget" id="good" data-widget-type="Slide" data-widget-config="{'effect':'scrolly','autoplay':false}">
  <ul class="ks-switchable-nav"><li>1</li><li>2</li></ul>
  <div class="ks-switchable-content"><div>one</div><div>two</div></div>
</div>
<div class="J_TWidget" id="broken" data-widget-type="Popup" style="display: none"
     data-widget-config="{'trigger':'.x','align':{'node:'.x'}}"><p>broken</p></div>
<div class="J_TWidget" data-widget-type="Countdown" data-widget-config="{}"></div>
<div class="J_TWidget" id="empty" data-widget-type="Carousel" data-widget-config="{'contentCls':'nothing-here'}"></div>
<div class="J_TWidget" id="lost" data-widget-type="Popup" data-widget-config="{'trigger':'.nowhere','align':{'node':'.nowhere','points':['cc','cc']}}"></div>
<div class="J_TWidget" data-widget-type="Accordion" data-widget-config="{'triggerType':'click'}">
  <div class="ks-switchable-trigger">a</div><div class="ks-switchable-panel">A</div>
  <div class="ks-switchable-trigger">b</div><div class="ks-switchable-panel">B</div>
  <div class="ks-switchable-trigger">c</div><div class="ks-switchable-panel">C</div>
</div>
)";

// A picture is loaded when its lazy attribute is gone and the real address is its src.
QString pictureState(const QString &selector)
{
    // The selector becomes a quoted JavaScript string by encoding it as a one-element JSON array
    // and cutting off the brackets, so quotes inside it are escaped: .next img becomes ".next
    // img". The result is null when nothing matches, and w stays 0 until the picture has decoded.
    return QStringLiteral("var i = document.querySelector(%1); return i ? {src: i.getAttribute('src'), "
                          "lazy: i.getAttribute('data-ks-lazyload'), w: i.naturalWidth} : null;")
        .arg(QString::fromUtf8(QJsonDocument(QJsonArray{selector}).toJson(QJsonDocument::Compact)).mid(1).chopped(1));
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    Tally t;

    // The temporary directory and everything written into it are removed when tmp goes out of
    // scope at the end of main.
    QTemporaryDir tmp;
    const QDir dir(tmp.path());
    // Modules are copied once; both test pages, or the single snippet page, share these tags.
    const QString runtime = runtimeTags(dir);
    const QString harness = QString::fromUtf8(readFile(kRoot + QStringLiteral("/src/preview/runtime/harness.html")));

    // Pictures: banners and arrows as local files, thumbnails as data: addresses.
    const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
    QStringList banners;
    QStringList thumbs;
    // Four colours give four distinct banners and thumbnails; this count fixes the Carousel's
    // expected panel and trigger counts below.
    for (int i = 0; i < 4; ++i) {
        const QString path = dir.filePath(QStringLiteral("banner-%1.png").arg(i + 1));
        writeFile(path, png(64, 16, colours[i]));
        banners << QUrl::fromLocalFile(path).toString();
        // Thumbnails are inline data: addresses, so they need no file and a loaded one is
        // recognisable by its data:image/png prefix.
        thumbs << QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png(12, 4, colours[i]).toBase64());
    }
    // The addresses are plain strings; the pictures themselves are written just after, before any
    // page is loaded.
    const QString arrow1 = QUrl::fromLocalFile(dir.filePath(QStringLiteral("arrow-left.png"))).toString();
    const QString arrow2 = QUrl::fromLocalFile(dir.filePath(QStringLiteral("arrow-right.png"))).toString();
    writeFile(dir.filePath(QStringLiteral("arrow-left.png")), png(8, 8, Qt::black));
    writeFile(dir.filePath(QStringLiteral("arrow-right.png")), png(8, 8, Qt::white));

    QWebEngineView view;
    // The view is the page's parent; keeping the ConsolePage pointer gives access to its errors
    // list.
    auto *page = new ConsolePage(&view);
    view.setPage(page);
    view.resize(1280, 800);
    view.show();
    Driver d(&view);

    // kissy-check SNIPPET.html: run one piece of markup and print what the bootstrap made of it.
    if (argc > 1) {
        const QString file = dir.filePath(QStringLiteral("snippet.html"));
        writeFile(file, fill(harness, runtime, QString::fromUtf8(readFile(QString::fromLocal8Bit(argv[1])))).toUtf8());
        // Success here means only that the page loaded and the bootstrap set done; errors in the
        // runtime report do not change the exit status in this mode.
        const bool ok = d.load(file) && d.waitFor(QStringLiteral("window.__widgetRuntime && window.__widgetRuntime.done"), 15000);
        QEventLoop settle; // let first switches and picture loads happen
        QTimer::singleShot(1000, &settle, &QEventLoop::quit);
        settle.exec();
        std::printf("%s\n", qPrintable(d.eval(QStringLiteral("JSON.stringify(window.__widgetRuntime, null, 1)"))));
        // Lists the data-ks-lazyload values of pictures that still carry the attribute, i.e. were
        // never given their real address.
        std::printf("lazy pictures still waiting: %s\n",
                    qPrintable(d.eval(QStringLiteral("JSON.stringify([].map.call(document.querySelectorAll("
                                                     "'img[data-ks-lazyload]'), function (i) { return "
                                                     "i.getAttribute('data-ks-lazyload'); }))"))));
        for (const QString &e : page->errors) {
            std::printf("console: %s\n", qPrintable(e));
        }
        return ok ? 0 : 1;
    }

    // --- the full-screen carousel structure ---------------------------------------------------
    const QString page1 = dir.filePath(QStringLiteral("flagship.html"));
    writeFile(page1, fill(harness, runtime, flagshipSnippet(banners, thumbs, arrow1, arrow2)).toUtf8());
    t.check(d.load(page1), QStringLiteral("flagship page loads"));
    t.check(d.waitFor(QStringLiteral("window.__widgetRuntime && window.__widgetRuntime.done"), 15000),
            QStringLiteral("bootstrap finishes"));

    // Reads the whole runtime report once; instances are queried by their own scripts instead,
    // since methods such as switchTo are functions, which JSON.stringify omits.
    const QJsonObject rt = d.json(QStringLiteral("return window.__widgetRuntime;")).toObject();
    const QJsonArray widgets = rt.value(QStringLiteral("widgets")).toArray();
    // The detail carries the reported error list, so a failure shows what the runtime said.
    t.check(rt.value(QStringLiteral("errors")).toArray().isEmpty(), QStringLiteral("no errors"),
            QString::fromUtf8(QJsonDocument(rt.value(QStringLiteral("errors")).toArray()).toJson(QJsonDocument::Compact)));
    t.check(widgets.size() == 4, QStringLiteral("four widgets created"),
            QString::fromUtf8(QJsonDocument(widgets).toJson(QJsonDocument::Compact)));
    // element is a QJsonValue because it holds the id when the element has one and otherwise its
    // index among J_TWidget elements, as for the two Popups here.
    struct Expect {
        const char *type;
        QJsonValue element;
        int panels;
        int triggers;
    };
    // Order follows the document order set by flagshipSnippet; the Carousel has one panel and one
    // thumbnail trigger per banner.
    const Expect expected[] = {{"Tabs", QStringLiteral("outer"), 1, 1},
                               {"Carousel", QStringLiteral("fsc"), 4, 4},
                               {"Popup", 2, 0, 1},
                               {"Popup", 3, 0, 1}};
    // Also bounded by widgets.size(), so a short list yields fewer checks instead of reading past
    // the end; the count check has already reported it.
    for (int i = 0; i < 4 && i < widgets.size(); ++i) {
        const QJsonObject w = widgets[i].toObject();
        t.check(w.value(QStringLiteral("type")).toString() == QLatin1String(expected[i].type) &&
                    w.value(QStringLiteral("element")) == expected[i].element &&
                    w.value(QStringLiteral("panels")).toInt() == expected[i].panels &&
                    w.value(QStringLiteral("triggers")).toInt() == expected[i].triggers,
                QStringLiteral("widget %1 is %2 with %3 panels / %4 triggers")
                    .arg(i)
                    .arg(QLatin1String(expected[i].type))
                    .arg(expected[i].panels)
                    .arg(expected[i].triggers),
                QString::fromUtf8(QJsonDocument(w).toJson(QJsonDocument::Compact)));
    }
    // instances[1] is the Carousel, the same position it holds in widgets.
    t.check(d.json(QStringLiteral("var r = window.__widgetRuntime; return r.instances.length === r.widgets.length "
                                  "&& typeof r.instances[1].switchTo === 'function';"))
                .toBool(),
            QStringLiteral("instances parallel to widgets"));

    // Lazy pictures: the first banner and the thumbnails show at once; the last banner and the
    // arrows wait until they are shown.
    const QString firstBanner = QStringLiteral(".fsc-panels li:first-child img");
    const QString lastBanner = QStringLiteral(".fsc-panels li:last-child img");
    // 64 is the banner PNG width, so this holds only once the real file, not the empty src, has
    // decoded.
    const bool firstLoaded =
        d.waitFor(QStringLiteral("document.querySelector('%1').naturalWidth === 64").arg(firstBanner), 5000);
    t.check(firstLoaded, QStringLiteral("first banner loaded from its real address"),
            QString::fromUtf8(QJsonDocument(d.json(pictureState(firstBanner)).toObject()).toJson(QJsonDocument::Compact)));
    // A thumbnail counts once its lazy attribute is gone and its src is the data: address; all
    // four are expected.
    t.check(d.json(QStringLiteral("var n = 0; var l = document.querySelectorAll('.fsc-thumbs img'); "
                                  "for (var i = 0; i < l.length; i++) if (!l[i].hasAttribute('data-ks-lazyload') && "
                                  "l[i].getAttribute('src').indexOf('data:image/png') === 0) n++; return n;"))
                    .toInt() == 4,
            QStringLiteral("all four thumbnails loaded"));
    QJsonObject last = d.json(pictureState(lastBanner)).toObject();
    // Still lazy means the attribute still holds the real address while src holds something else.
    t.check(last.value(QStringLiteral("lazy")).toString() == banners.last() &&
                last.value(QStringLiteral("src")).toString() != banners.last(),
            QStringLiteral("last banner still lazy before its panel is shown"),
            QString::fromUtf8(QJsonDocument(last).toJson(QJsonDocument::Compact)));
    QJsonObject arrow = d.json(pictureState(QStringLiteral(".next img"))).toObject();
    // The arrow sits inside a pop-up with display: none, so it should not have been loaded yet.
    t.check(arrow.value(QStringLiteral("lazy")).toString() == arrow2, QStringLiteral("arrow still lazy while hidden"),
            QString::fromUtf8(QJsonDocument(arrow).toJson(QJsonDocument::Compact)));

    // Index 3 is the last of the four panels; the trailing '' gives eval a string result.
    d.eval(QStringLiteral("window.__widgetRuntime.instances[1].switchTo(3); ''"));
    const bool lastLoaded =
        d.waitFor(QStringLiteral("document.querySelector('%1').naturalWidth === 64").arg(lastBanner), 5000);
    t.check(lastLoaded, QStringLiteral("last banner gets its real address after switchTo(3)"),
            QString::fromUtf8(QJsonDocument(d.json(pictureState(lastBanner)).toObject()).toJson(QJsonDocument::Compact)));
    last = d.json(pictureState(lastBanner)).toObject();
    // Once loaded, the lazy attribute is removed, so getAttribute returns null.
    t.check(last.value(QStringLiteral("src")).toString() == banners.last() && last.value(QStringLiteral("lazy")).isNull(),
            QStringLiteral("last banner src is the real address"));
    t.check(d.json(QStringLiteral("return window.__widgetRuntime.instances[1].activeIndex;")).toInt() == 3,
            QStringLiteral("carousel active index is 3"));

    // Hovering the viewport opens the arrow pop-ups (trigger type mouse), which loads the arrows;
    // pressing the right arrow moves the carousel on, circularly, to panel 0.
    d.eval(QStringLiteral("var v = document.querySelector('.ux1920'); var r = v.getBoundingClientRect(); "
                          "v.dispatchEvent(new MouseEvent('mouseover', {bubbles: true, clientX: r.left + 10, "
                          "clientY: r.top + 10, relatedTarget: document.body})); ''"));
    // The preceding mouseover on .ux1920 comes from outside it via relatedTarget, as a pointer
    // entering would. instances[3] is the next pop-up and 8 is the arrow PNG width.
    const bool arrowShown = d.waitFor(QStringLiteral("window.__widgetRuntime.instances[3].get('visible') && "
                                                     "document.querySelector('.next img').naturalWidth === 8"),
                                      5000);
    t.check(arrowShown, QStringLiteral("hover shows the right arrow pop-up with its real picture"),
            QString::fromUtf8(QJsonDocument(d.json(pictureState(QStringLiteral(".next img"))).toObject())
                                  .toJson(QJsonDocument::Compact)));
    // The left arrow's address is quoted with the same JSON-array trick as pictureState.
    t.check(d.json(QStringLiteral("return window.__widgetRuntime.instances[2].get('visible') && "
                                  "document.querySelector('.prev img').getAttribute('src') === %1;")
                       .arg(QString::fromUtf8(QJsonDocument(QJsonArray{arrow1}).toJson(QJsonDocument::Compact)).mid(1).chopped(1)))
                .toBool(),
            QStringLiteral("left arrow pop-up shown with its real picture"));
    // The parent of .next is the pop-up's own element, which started with display: none.
    t.check(d.json(QStringLiteral("var el = document.querySelector('.next').parentNode; "
                                  "return getComputedStyle(el).display !== 'none';"))
                .toBool(),
            QStringLiteral("right arrow pop-up is displayed"));
    // Autoplay may have moved on meanwhile, so the expectation is relative to the panel shown now.
    const int before = d.json(QStringLiteral("return window.__widgetRuntime.instances[1].activeIndex;")).toInt();
    // Presses the next button; the expected index wraps, e.g. from 3 to (3 + 1) % 4 = 0.
    d.eval(QStringLiteral("document.querySelector('.next').dispatchEvent(new MouseEvent('mousedown', {bubbles: true})); ''"));
    t.check(d.waitFor(QStringLiteral("window.__widgetRuntime.instances[1].activeIndex === %1").arg((before + 1) % 4), 3000),
            QStringLiteral("right arrow moves the carousel on by one, circularly"),
            QStringLiteral("from %1").arg(before));

    // At this point the list holds console errors from the flagship page only.
    t.check(page->errors.isEmpty(), QStringLiteral("no script errors on the page"), page->errors.join(QLatin1String(" | ")));

    // --- a broken config and an unknown type -------------------------------------------------------
    const QString page2 = dir.filePath(QStringLiteral("broken.html"));
    writeFile(page2, fill(harness, runtime, QString::fromUtf8(kBrokenSnippet)).toUtf8());
    t.check(d.load(page2), QStringLiteral("broken page loads"));
    t.check(d.waitFor(QStringLiteral("window.__widgetRuntime && window.__widgetRuntime.done"), 15000),
            QStringLiteral("bootstrap finishes on the broken page"));
    const QJsonObject rt2 = d.json(QStringLiteral("return window.__widgetRuntime;")).toObject();
    const QJsonArray errors = rt2.value(QStringLiteral("errors")).toArray();
    const QString errorText = QString::fromUtf8(QJsonDocument(errors).toJson(QJsonDocument::Compact));
    // Three of the six elements fail: the unparsable config, the unknown type and the Popup
    // aligned to a missing node.
    t.check(errors.size() == 3, QStringLiteral("three errors"), errorText);
    // Errors are expected in document order; each check tests the size first so a short list fails
    // instead of reading past the end.
    t.check(errors.size() > 0 && errors[0].toString().contains(QLatin1String("#broken")) &&
                errors[0].toString().contains(QLatin1String("config does not parse")),
            QStringLiteral("missing quote reported against #broken"), errorText);
    // Countdown has no id, so it is named by its index among J_TWidget elements, here 2.
    t.check(errors.size() > 1 && errors[1].toString().contains(QLatin1String("J_TWidget[2]")) &&
                errors[1].toString().contains(QLatin1String("\"Countdown\"")),
            QStringLiteral("unknown type reported against the third element"), errorText);
    t.check(errors.size() > 2 && errors[2].toString().contains(QLatin1String("#lost")) &&
                errors[2].toString().contains(QLatin1String("could not be created")),
            QStringLiteral("a Popup aligned to a missing node is reported as failing to construct"), errorText);
    const QJsonArray widgets2 = rt2.value(QStringLiteral("widgets")).toArray();
    const QString widgetText = QString::fromUtf8(QJsonDocument(widgets2).toJson(QJsonDocument::Compact));
    // Compares one entry on the same four fields as the flagship checks; at() past the end gives
    // an empty object, which fails the comparison.
    const auto widgetIs = [&](int i, const char *type, QJsonValue element, int panels, int triggers) {
        const QJsonObject w = widgets2.at(i).toObject();
        return w.value(QStringLiteral("type")).toString() == QLatin1String(type) &&
               w.value(QStringLiteral("element")) == element && w.value(QStringLiteral("panels")).toInt() == panels &&
               w.value(QStringLiteral("triggers")).toInt() == triggers;
    };
    // The Accordion keeps its index 5 among all J_TWidget elements even though two elements before
    // it failed.
    t.check(widgets2.size() == 3 && widgetIs(0, "Slide", QStringLiteral("good"), 2, 2) &&
                widgetIs(2, "Accordion", 5, 3, 3),
            QStringLiteral("the valid Slide and Accordion still come up"), widgetText);
    // KISSY accepts a switchable without content; the zero panel count is what shows the fault.
    t.check(widgets2.size() == 3 && widgetIs(1, "Carousel", QStringLiteral("empty"), 0, 0),
            QStringLiteral("a Carousel without its content list reports no panels"), widgetText);
    // The errors list was never cleared, so this also counts console errors left over from the
    // flagship page.
    t.check(page->errors.isEmpty(), QStringLiteral("no script errors on the broken page"),
            page->errors.join(QLatin1String(" | ")));

    // The summary is followed by exit status 1 if any single check failed.
    std::printf("%d passed, %d failed\n", t.passed, t.failed);
    return t.failed == 0 ? 0 : 1;
}

// No page the program shows can open a dialog or a window: generated code that calls alert(),
// confirm(), prompt(), print() or window.open() runs to its end, each call counted as an error.
// The live preview's page reaches nothing it does not need: every other connection it tries is
// refused and counted the same way.
#include "support/CatalogueFixture.h"
#include "platform/LocalRequestsOnly.h"
#include "platform/QuietPage.h"
#include "platform/WebPageAutomation.h"
#include "effects/EffectWindow.h"
#include "preview/LivePreviewWindow.h"
#include "preview/WidgetRuntime.h"
#include "ui/LazyWebView.h"

#include <QTemporaryDir>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <QtTest>

using namespace driving;

namespace {

// What an owner might paste into a text field: every call that would open a dialog or a window,
// and a mark that the script went on after them (with what confirm and prompt returned).
const QString kDialogs = QStringLiteral(
    "<script>alert('a'); var c = confirm('b'); var p = prompt('c', 'd'); print(); var w = window.open('about:blank');"
    " document.title = 'ran ' + c + ' ' + p + ' ' + w;</script>");

const QStringList kCalls{QStringLiteral("alert("), QStringLiteral("confirm("), QStringLiteral("prompt("),
                         QStringLiteral("print()"), QStringLiteral("window.open()")};

// The calls among `errors` that are not there.
QStringList missingCalls(const QStringList &errors)
{
    QStringList missing;
    for (const QString &call : kCalls)
        if (errors.filter(call).isEmpty())
            missing << call;
    return missing;
}

} // namespace

class TestQuietPages : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void generatedCodeRunsToItsEnd();
    void livePreviewCountsTheCallsAsErrors();
    void pictureViewerAndCapturePageAreQuiet();
    void livePreviewRefusesWhatItDoesNotNeed_data();
    void livePreviewRefusesWhatItDoesNotNeed();
};

void TestQuietPages::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    blockOutsideRequests(QWebEngineProfile::defaultProfile());
}

void TestQuietPages::generatedCodeRunsToItsEnd()
{
    // Typed into the scrolling text, whose text the code keeps as typed.
    CatalogueFixture f;
    QWidget *window = f.open(QStringLiteral("按钮13"));
    setText(window, QStringLiteral("编辑框_滚动内容"), kDialogs + QStringLiteral("新品上市"));
    const QString code = f.generate(window);
    QVERIFY(code.contains(kDialogs));

    WidgetRuntime runtime;
    const RuntimeResult result = runtime.run(code);
    QVERIFY2(result.loaded && result.done, qPrintable(result.summary()));
    // The script went on after every call (window.open() hands back a window the engine then drops).
    const QString title = runtime.evaluate(QStringLiteral("document.title")).toString();
    QVERIFY2(title.startsWith(QStringLiteral("ran false null ")), qPrintable(title));
    // print() is answered after the script's turn.
    QTRY_VERIFY2(missingCalls(runtime.consoleErrors()).isEmpty(), qPrintable(runtime.consoleErrors().join(u'\n')));
    QVERIFY(dynamic_cast<QuietPage *>(runtime.view()->page()));
}

namespace {

// The window's code alone: no name and no template to check it against.
struct CodeOnly : CodeSource
{
    explicit CodeOnly(const EffectWindow &window) : window(window) {}
    QWidget *codeInputs() const override { return window.codeInputs(); }
    QString currentCode() const override { return window.code(); }
    QString codeTemplate() const override { return {}; }
    QString effectName() const override { return {}; }
    const EffectWindow &window;
};

} // namespace

void TestQuietPages::livePreviewCountsTheCallsAsErrors()
{
    CatalogueFixture f;
    QWidget *window = f.open(QStringLiteral("按钮13"));
    setText(window, QStringLiteral("编辑框_滚动内容"), kDialogs);
    LivePreviewWindow preview;
    const CodeOnly source(*static_cast<EffectWindow *>(window));
    preview.follow(source);
    preview.show();
    QVERIFY(dynamic_cast<QuietPage *>(preview.view()->page()));
    QTRY_VERIFY_WITH_TIMEOUT(child(&preview, LivePreviewWindow::kStatusLabel)->property("text").toString().contains(
                                 QStringLiteral("脚本出错 5 处")),
                             20000);
    QCOMPARE(static_cast<QuietPage *>(preview.view()->page())->refused().size(), kCalls.size());
}

void TestQuietPages::pictureViewerAndCapturePageAreQuiet()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString page = dir.filePath(QStringLiteral("dialogs.html"));
    {
        QFile file(page);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("<html><body>%1</body></html>").arg(kDialogs).toUtf8());
    }
    // The embedded browser of the windows (and of the picture viewer) shows pages on a quiet page.
    LazyWebView browser;
    browser.resize(400, 300);
    browser.show();
    QSignalSpy settled(&browser, &LazyWebView::settled);
    browser.navigate(QUrl::fromLocalFile(page).toString());
    QVERIFY(settled.wait(20000));
    auto *quiet = dynamic_cast<QuietPage *>(browser.view()->page());
    QVERIFY(quiet);
    QTRY_VERIFY2(missingCalls(quiet->refused()).isEmpty(), qPrintable(quiet->refused().join(u'\n')));

    // The hidden capture page loads it to its end as well.
    WebPageAutomation automation;
    QVERIFY(automation.bind(QUrl::fromLocalFile(page).toString()));
}

void TestQuietPages::livePreviewRefusesWhatItDoesNotNeed_data()
{
    // What a text field may carry into the page, each try caught so that only the refusal counts;
    // and what the refusal says ("" where nothing is refused).
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<bool>("stopsThePage"); // the engine stops the page's load with the navigation
    QTest::newRow("xhr of a local file")
        << "<script>try { var x = new XMLHttpRequest(); x.open('GET', 'file:///etc/hostname'); x.send(); } catch (e) {}</script>"
        << "XMLHttpRequest of file:///etc/hostname" << false;
    QTest::newRow("fetch to another origin") << "<script>fetch('http://127.0.0.1:9/secret').catch(function () {});</script>"
                                             << "fetch() of http://127.0.0.1:9/secret" << false;
    QTest::newRow("web socket") << "<script>try { new WebSocket('ws://127.0.0.1:9/'); } catch (e) {}</script>"
                                << "new WebSocket()" << false;
    QTest::newRow("peer connection")
        << "<script>try { new RTCPeerConnection({iceServers: [{urls: 'stun:127.0.0.1:9'}]}); } catch (e) {}</script>"
        << "new RTCPeerConnection()" << false;
    QTest::newRow("script from elsewhere") << "<script src=\"http://127.0.0.1:9/x.js\"></script>"
                                           << "a script from http://127.0.0.1:9/x.js" << false;
    QTest::newRow("frame") << "<iframe src=\"http://127.0.0.1:9/\"></iframe>" << "http://127.0.0.1:9/" << false;
    QTest::newRow("leaving the page") << "<script>location.href = 'http://127.0.0.1:9/away';</script>"
                                      << "leaving the page for http://127.0.0.1:9/away" << true;
    // A picture over http is what the page is for: not refused (here it simply does not load).
    QTest::newRow("a picture") << "<img src=\"http://127.0.0.1:9/p.png\">" << "" << false;
}

void TestQuietPages::livePreviewRefusesWhatItDoesNotNeed()
{
    QFETCH(QString, typed);
    QFETCH(QString, refusal);
    QFETCH(bool, stopsThePage);
    CatalogueFixture f;
    QWidget *window = f.open(QStringLiteral("按钮13"));
    setText(window, QStringLiteral("编辑框_滚动内容"), typed + QStringLiteral("新品上市"));
    LivePreviewWindow preview;
    const CodeOnly source(*static_cast<EffectWindow *>(window));
    preview.follow(source);
    preview.show();
    auto *page = static_cast<QuietPage *>(preview.view()->page());
    QSignalSpy refused(page, &QuietPage::refusedSomething);
    // A page whose load the refused navigation stopped answers no script any more, so it is
    // described when the preview's wait for its widgets runs out (12 s), which a slow build under
    // load can double. (The wait is named first: the macro takes its time unbracketed.)
    const int readyWithin = stopsThePage ? 45000 : 20000;
    QTRY_VERIFY_WITH_TIMEOUT(preview.status().ready, readyWithin);
    // The page is the program's own, not a file.
    QCOMPARE(preview.view()->url().scheme(), QStringLiteral("qihui"));
    const QString status = child(&preview, LivePreviewWindow::kStatusLabel)->property("text").toString();
    if (refusal.isEmpty()) {
        QTest::qWait(300);
        QVERIFY2(page->refused().isEmpty(), qPrintable(page->refused().join(u'\n')));
        QVERIFY2(!status.contains(QStringLiteral("脚本出错")), qPrintable(status));
        return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(!page->refused().isEmpty(), 5000);
    QTest::qWait(300); // a second count of the same try would come now
    QCOMPARE(page->refusedCount(), 1);
    QCOMPARE(refused.size(), 1);
    QVERIFY2(page->refused().first().contains(refusal), qPrintable(page->refused().first()));
    // Counted as an error in the status line, the refusal's text on hover. A page whose load the
    // refused navigation stopped says besides that its widgets did not start.
    QWidget *line = child(&preview, LivePreviewWindow::kStatusLabel);
    if (stopsThePage) {
        QTRY_VERIFY2(line->property("text").toString().contains(QStringLiteral("脚本出错 2 处")), qPrintable(line->property("text").toString()));
        return;
    }
    QTRY_VERIFY2(line->property("text").toString().contains(QStringLiteral("脚本出错 1 处")), qPrintable(line->property("text").toString()));
    QVERIFY2(line->toolTip().contains(refusal), qPrintable(line->toolTip()));
}

QTEST_MAIN(TestQuietPages)
#include "tst_quiet_pages.moc"

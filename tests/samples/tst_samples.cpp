// The sample pictures the program ships for the windows' default addresses: the one mapping from
// an address to its file, every preview path that uses it, every window's defaults shown without
// a network, and the generated code left exactly as it is.
#include "app/Branding.h"
#include "app/Catalogue.h"
#include "app/MainWindow.h"
#include "effects/EffectWindow.h"
#include "gen/Constants.h"
#include "platform/FakeServices.h"
#include "platform/HttpClient.h"
#include "platform/SamplePictures.h"
#include "preview/LivePreviewWindow.h"
#include "support/Driving.h"
#include "ui/LazyWebView.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>
#include <QWebEngineView>
#include <QtTest>

#include <memory>

using namespace driving;

namespace {

const QString kSamples = QStringLiteral(QIHUI_SOURCE_DIR "/samples");
// The flagship page is a row of its own in the tables over all windows.
const QString kFlagship = QStringLiteral("flagship");

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every address of the code on the marketplace's image host (where the sample addresses live).
QStringList imageHostAddresses(const QString &code)
{
    static const QRegularExpression address(QStringLiteral("https?://img\\.alicdn\\.com/[^\"'()\\s<>]+"));
    QStringList found;
    for (QRegularExpressionMatchIterator it = address.globalMatch(code); it.hasNext();)
        found << it.next().captured();
    return found;
}

// The first catalogue button of every window that generates code.
QList<QPair<QString, QString>> windowsWithCode()
{
    QList<QPair<QString, QString>> rows{{kFlagship, QString()}};
    QSet<WindowId> seen;
    for (const CatalogueEntry &entry : catalogue()) {
        if (seen.contains(entry.window) || entry.window == WindowId::MessengerService)
            continue;
        seen.insert(entry.window);
        rows.append({entry.caption, entry.button});
    }
    return rows;
}

} // namespace

class TestSamples : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void addressesMapToShippedFiles_data();
    void addressesMapToShippedFiles();
    void pagesShowTheFilesAndKeepOtherAddresses();
    void fetchesAnswerSampleAddressesOffline();
    void viewerShowsTheSamplePictureOffline();
    void defaultsShowEveryPictureInTheLivePreview_data();
    void defaultsShowEveryPictureInTheLivePreview();
    void missingPictureCountsAsUnloaded_data();
    void missingPictureCountsAsUnloaded();
    void mappingLeavesGeneratedCodeAlone_data();
    void mappingLeavesGeneratedCodeAlone();

private:
    QWidget *openRow(const QString &button);
    QString codeOf(QWidget *window) const;
    bool waitForPreview(int timeoutMs = 30000);

    FakeServices m_services;
    std::unique_ptr<MainWindow> m_main;
};

void TestSamples::initTestCase()
{
    samplePictures::setDirectory(kSamples);
    QVERIFY(QFileInfo::exists(kSamples + QStringLiteral("/sample-banner-01.jpg")));
    m_main = std::make_unique<MainWindow>(m_services, Branding::makers());
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
}

void TestSamples::cleanup() { samplePictures::setDirectory(kSamples); }

QWidget *TestSamples::openRow(const QString &button)
{
    if (button.isEmpty())
        return m_main.get();
    QWidget *window = m_main->openFromCatalogue(button);
    if (window)
        window->activateWindow();
    return window;
}

QString TestSamples::codeOf(QWidget *window) const
{
    if (window == m_main.get())
        return m_main->flagshipCode();
    auto *effect = qobject_cast<EffectWindow *>(window);
    return effect ? effect->code() : QString();
}

bool TestSamples::waitForPreview(int timeoutMs)
{
    LivePreviewWindow *live = m_main->livePreview();
    QSignalSpy updated(live, &LivePreviewWindow::updated);
    QDeadlineTimer deadline(timeoutMs);
    while (!live->status().ready && !deadline.hasExpired())
        updated.wait(int(qMax<qint64>(1, deadline.remainingTime())));
    return live->status().ready;
}

void TestSamples::addressesMapToShippedFiles_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("file"); // empty: no file stands for the address
    const QString host = QStringLiteral("http://img.alicdn.com/imgextra/");
    QTest::newRow("the flagship's first sample") << constants::kSampleImage1 << "sample-banner-01.jpg";
    QTest::newRow("a numbered series") << constants::samplePicture(constants::Sample::Item, 17) << "sample-item-17.jpg";
    QTest::newRow("numbers past a series start it again")
        << constants::samplePicture(constants::Sample::Slide, 9) << "sample-slide-01.jpg";
    QTest::newRow("https, another host folder, upper-case host")
        << "https://IMG.alicdn.com/imgextra/i4/2850201314/sample-arrow-right.png" << "sample-arrow-right.png";
    QTest::newRow("the marketplace's transparent picture") << constants::kSpaceball << "spaceball.gif";
    QTest::newRow("the square navigation sprite")
        << host + "i1/2850201314/nav-square-sprite.png" << "nav-square-sprite.png";
    const QString status = QStringLiteral("http://amos.alicdn.com/online.aw?v=2&uid=%E5%AE%A2%E6%9C%8D&site=cntaobao&s=%1&charset=utf-8");
    QTest::newRow("the messenger's status icon, style 2") << status.arg(2) << "sample-status-2.gif";
    QTest::newRow("a status icon as a page writes it")
        << "https://amos.alicdn.com/realonline.aw?v=2&amp;uid=abc&amp;s=2" << "sample-status-2.gif";
    QTest::newRow("a status style we ship no icon for") << status.arg(1) << "";
    QTest::newRow("another page of the status host") << "http://amos.alicdn.com/msg.aw?v=2&uid=abc&s=2" << "";
    QTest::newRow("a status icon on another host") << "http://amos.example/online.aw?v=2&uid=abc&s=2" << "";
    QTest::newRow("a sample we do not ship") << host + "i1/2850201314/sample-banner-99.jpg" << "";
    QTest::newRow("another shop's picture") << host + "i1/1234567890/sample-banner-01.jpg" << "";
    QTest::newRow("another host") << "http://img.example/imgextra/i1/2850201314/sample-banner-01.jpg" << "";
    QTest::newRow("a folder of the host that is not ours") << "http://img.alicdn.com/bao/2850201314/sample-banner-01.jpg" << "";
    QTest::newRow("a query") << constants::kSampleImage1 + "?x=1" << "";
    QTest::newRow("climbing out of the folder")
        << host + "i1/2850201314/..%2F..%2Fsample-banner-01.jpg" << "";
    QTest::newRow("a deeper path") << host + "i1/2850201314/x/sample-banner-01.jpg" << "";
    QTest::newRow("a local file") << QUrl::fromLocalFile(kSamples + "/sample-banner-01.jpg").toString() << "";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("not an address") << "样图 sample-banner-01.jpg" << "";
}

void TestSamples::addressesMapToShippedFiles()
{
    QFETCH(QString, address);
    QFETCH(QString, file);
    const QString expected = file.isEmpty() ? QString() : kSamples + u'/' + file;
    QCOMPARE(samplePictures::localFileFor(QUrl(address)), expected);
    QCOMPARE(samplePictures::bytesFor(address), file.isEmpty() ? QByteArray() : fileBytes(expected));
    if (!file.isEmpty())
        QVERIFY(!QImage(expected).isNull());

    // Without the pictures (a program without its data folder), no address has a file.
    QTemporaryDir empty;
    samplePictures::setDirectory(empty.path());
    QCOMPARE(samplePictures::localFileFor(QUrl(address)), QString());
}

void TestSamples::pagesShowTheFilesAndKeepOtherAddresses()
{
    const QString typed = QStringLiteral("http://img.alicdn.com/imgextra/i1/2850201314/sample-banner-99.jpg");
    const QString page = QStringLiteral("<img src=\"%1\"><img data-ks-lazyload=\"%2\" src=\"%3\">"
                                        "<div style=\"background:url(//img.alicdn.com/imgextra/i2/2850201314/sample-item-02.jpg)\"></div>"
                                        "<a href=\"http://shop.example/\">%4</a>")
                             .arg(constants::kSampleImage1, typed, constants::kSpaceball, constants::kSampleImage2);
    const QString file = [](const QString &name) {
        return QUrl::fromLocalFile(kSamples + u'/' + name).toString(QUrl::FullyEncoded);
    }(QStringLiteral("sample-banner-01.jpg"));
    const QString shown = samplePictures::withLocalPictures(page);
    QCOMPARE(shown, QStringLiteral("<img src=\"%1\"><img data-ks-lazyload=\"%2\" src=\"%3\">"
                                   "<div style=\"background:url(%4)\"></div><a href=\"http://shop.example/\">%5</a>")
                        .arg(file, typed, QUrl::fromLocalFile(kSamples + "/spaceball.gif").toString(QUrl::FullyEncoded),
                             QUrl::fromLocalFile(kSamples + "/sample-item-02.jpg").toString(QUrl::FullyEncoded),
                             QUrl::fromLocalFile(kSamples + "/sample-banner-02.jpg").toString(QUrl::FullyEncoded)));
    // The program's own pages get the program's own address of each file: they reach no file.
    QCOMPARE(samplePictures::withServedPictures(page),
             QStringLiteral("<img src=\"qihui://samples/sample-banner-01.jpg\"><img data-ks-lazyload=\"%1\" "
                            "src=\"qihui://samples/spaceball.gif\"><div style=\"background:url(qihui://samples/sample-item-02.jpg)\">"
                            "</div><a href=\"http://shop.example/\">qihui://samples/sample-banner-02.jpg</a>")
                 .arg(typed));
    // A page without such addresses, and any page when nothing is shipped, comes back as it was.
    QCOMPARE(samplePictures::withLocalPictures(QStringLiteral("<p>样图</p>")), QStringLiteral("<p>样图</p>"));
    samplePictures::setDirectory(QStringLiteral("/nonexistent-qihui-samples"));
    QCOMPARE(samplePictures::withLocalPictures(page), page);
}

void TestSamples::fetchesAnswerSampleAddressesOffline()
{
    const QByteArray picture = fileBytes(kSamples + QStringLiteral("/sample-item-03.jpg"));
    const QString address = constants::samplePicture(constants::Sample::Item, 3);
    // The real client answers from the file without asking the host (this machine has no route
    // to it), later, like any reply, with the picture's type.
    HttpClient client;
    QObject context;
    std::optional<HttpReply> reply;
    client.get(address, &context, [&](const HttpReply &r) { reply = r; });
    QVERIFY(!reply); // never before get() returns
    QTRY_VERIFY_WITH_TIMEOUT(reply.has_value(), 5000);
    QVERIFY(reply->ok);
    QCOMPARE(reply->body, picture);
    QCOMPARE(reply->contentType, QByteArray("image/jpeg"));
    // The fake services of tests and scripts answer the same, unless a test canned a body.
    FakeServices fake;
    QByteArray body;
    fake.httpGet(address, &context, [&](const HttpReply &r) { body = r.body; });
    QCOMPARE(body, picture);
    fake.httpBodies.insert(address, "canned");
    fake.httpGet(address, &context, [&](const HttpReply &r) { body = r.body; });
    QCOMPARE(body, QByteArray("canned"));
    fake.httpGet(QStringLiteral("http://img.alicdn.com/imgextra/i1/2850201314/sample-banner-99.jpg"), &context,
                 [&](const HttpReply &r) { body = r.ok ? r.body : QByteArray("failed"); });
    QCOMPARE(body, QByteArray("failed"));
}

void TestSamples::viewerShowsTheSamplePictureOffline()
{
    // The picture viewer's browser: the sample shows under its own address, not the note that
    // stands for a picture that cannot be fetched.
    LazyWebView browser;
    browser.setPicturesOnly(QStringLiteral("图片无法显示"));
    browser.resize(400, 300);
    browser.show();
    QSignalSpy settled(&browser, &LazyWebView::settled);
    browser.navigate(constants::kSampleArrowLeftGif);
    QVERIFY(settled.wait(20000));
    QVERIFY(!browser.showingNote());
    QCOMPARE(browser.view()->url(), QUrl(constants::kSampleArrowLeftGif));

    // A sample address we do not ship is fetched as any address; offline that is the note.
    settled.clear();
    browser.navigate(QStringLiteral("http://img.alicdn.com/imgextra/i1/2850201314/sample-banner-99.jpg"));
    QVERIFY(settled.wait(30000));
    QVERIFY(browser.showingNote());
}

void TestSamples::defaultsShowEveryPictureInTheLivePreview_data()
{
    QTest::addColumn<QString>("button");
    for (const auto &[caption, button] : windowsWithCode())
        QTest::newRow(qPrintable(caption)) << button;
}

void TestSamples::defaultsShowEveryPictureInTheLivePreview()
{
    QFETCH(QString, button);
    QWidget *window = openRow(button);
    QVERIFY(window);
    if (window != m_main.get() && !qobject_cast<EffectWindow *>(window)) {
        window->close();
        QSKIP("a tool window: no effect, no code");
    }
    const QString code = codeOf(window);
    QVERIFY(!code.isEmpty());

    // Every picture of the defaults on the image host is one of ours, and where the effect shows
    // several pictures they are not all the same one.
    const QStringList addresses = imageHostAddresses(code);
    QStringList unshipped;
    for (const QString &address : addresses)
        if (samplePictures::localFileFor(QUrl(address)).isEmpty())
            unshipped << address;
    QVERIFY2(unshipped.isEmpty(), qPrintable(unshipped.join(u' ')));
    if (addresses.size() > 1)
        QVERIFY2(QSet<QString>(addresses.begin(), addresses.end()).size() > 1, qPrintable(addresses.first()));

    // Offline, as scripts and tests run it: no picture of the page fails to load.
    if (auto *effect = qobject_cast<EffectWindow *>(window))
        m_main->openLivePreview(*effect);
    else
        m_main->openFlagshipPreview();
    LivePreviewWindow *live = m_main->livePreview();
    QVERIFY(live);
    live->setNetworkBlocked(true);
    live->refresh();
    QVERIFY2(waitForPreview(), qPrintable(live->findChild<QLabel *>(LivePreviewWindow::kStatusLabel)->text() + QStringLiteral(" | ") + live->windowTitle()));
    const LivePreviewWindow::Status &status = live->status();
    QVERIFY2(status.unloadedPictures == 0,
             qPrintable(QStringLiteral("%1 pictures did not load").arg(status.unloadedPictures)));
    QVERIFY2(!live->findChild<QLabel *>(LivePreviewWindow::kStatusLabel)->text().contains(QStringLiteral("打不开")),
             qPrintable(live->findChild<QLabel *>(LivePreviewWindow::kStatusLabel)->text()));
    // The defaults give code the shop takes as it is.
    QStringList findings;
    for (const pasteCheck::Finding &finding : status.findings)
        findings << pasteCheck::line(finding);
    QVERIFY2(findings.isEmpty(), qPrintable(findings.join(u'\n')));
    if (window != m_main.get())
        window->close();
}

void TestSamples::missingPictureCountsAsUnloaded_data()
{
    QTest::addColumn<QString>("field");
    QTest::newRow("the picture shown first") << QStringLiteral("编辑框_大图地址01");
    // Lazily loaded: its panel is not shown yet, so the page has not asked for it.
    QTest::newRow("a picture of a later panel") << QStringLiteral("编辑框_大图地址03");
}

void TestSamples::missingPictureCountsAsUnloaded()
{
    // A sample address without a shipped picture (and the host out of reach) is a picture that
    // did not load, and the status line says so.
    QFETCH(QString, field);
    m_main->openFlagshipPreview();
    LivePreviewWindow *live = m_main->livePreview();
    live->setNetworkBlocked(true);
    const QString before = text(m_main.get(), field);
    setText(m_main.get(), field, QStringLiteral("http://img.alicdn.com/imgextra/i1/2850201314/sample-banner-99.jpg"));
    live->refresh();
    QVERIFY2(waitForPreview(), qPrintable(live->findChild<QLabel *>(LivePreviewWindow::kStatusLabel)->text() + QStringLiteral(" | ") + live->windowTitle()));
    const int unloaded = live->status().unloadedPictures;
    setText(m_main.get(), field, before);
    QVERIFY2(unloaded >= 1, qPrintable(QString::number(unloaded)));
    QVERIFY(live->findChild<QLabel *>(LivePreviewWindow::kStatusLabel)
                ->text()
                .contains(QStringLiteral(" · 图片 %1 张打不开 · ").arg(unloaded)));
}

void TestSamples::mappingLeavesGeneratedCodeAlone_data() { defaultsShowEveryPictureInTheLivePreview_data(); }

void TestSamples::mappingLeavesGeneratedCodeAlone()
{
    QFETCH(QString, button);
    QWidget *window = openRow(button);
    QVERIFY(window);
    auto *effect = qobject_cast<EffectWindow *>(window);
    if (window != m_main.get() && !effect) {
        window->close();
        QSKIP("a tool window: no effect, no code");
    }
    // "生成代码" with the pictures shipped and without them: the same bytes on the clipboard, with
    // the sample addresses as the windows hold them.
    const auto generate = [&] {
        m_services.clipboard.clear();
        m_services.messages.clear();
        if (effect)
            effect->generate();
        else
            click(window, QStringLiteral("按钮_生成代码"));
        return m_services.clipboard;
    };
    const QString withPictures = generate();
    QTemporaryDir empty;
    samplePictures::setDirectory(empty.path());
    const QString withoutPictures = generate();
    samplePictures::setDirectory(kSamples);
    QVERIFY(!withPictures.isEmpty());
    QCOMPARE(withPictures.toUtf8(), withoutPictures.toUtf8());
    QCOMPARE(withPictures, codeOf(window));
    QVERIFY(!withPictures.contains(QStringLiteral("file:")));
    QVERIFY(!withPictures.contains(kSamples));
    if (window != m_main.get())
        window->close();
}

QTEST_MAIN(TestSamples)
#include "tst_samples.moc"

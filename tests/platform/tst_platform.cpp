// The real services where the desktop lets them down.
#include "platform/LocalRequestsOnly.h"
#include "platform/PageGuard.h"
#include "platform/ProgramFiles.h"
#include "platform/QtServices.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <QUrl>
#include <QtTest>

namespace {

// The real services on a desktop without a program for any address; the message box they show
// is recorded instead of shown.
class DesktopWithoutBrowser : public QtServices
{
public:
    // The message is stored and Ok is returned without a dialog, so tests can read its title,
    // text, buttons and icon from shown.
    int message(const Message &message, QWidget *) override
    {
        shown << message;
        return Ok;
    }
    // Every message passed to message, in the order shown.
    QList<Message> shown;
    // Every URL handed to launch, including ones whose launch failed.
    QList<QUrl> launched;

protected:
    // This overrides the protected launch hook to record the URL and report failure, as a desktop
    // with no handler for the address would. The test below shows that openAddress then shows the
    // cannot-open message.
    bool launch(const QUrl &url) override
    {
        launched << url;
        return false;
    }
};

} // namespace

// For each slot with a _data partner, QtTest runs the _data function first, then runs the slot
// once per row, and QFETCH reads that row's columns.
class TestPlatform : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void noBrowserSaysSo();
    void onlyWebAddressesAndOurPagesAreOpened_data();
    void onlyWebAddressesAndOurPagesAreOpened();
    void installedMaterialsAreOpened_data();
    void installedMaterialsAreOpened();
    void refusedAddressSaysSo();
    void scriptBrowsersStayOnThisMachine_data();
    void scriptBrowsersStayOnThisMachine();
    void ourPagesReachOnlyWhatTheyNeed_data();
    void ourPagesReachOnlyWhatTheyNeed();
};

// One address gives exactly one launch attempt. Because the attempt fails, exactly one message
// follows: title "信息：", the text cannotOpenText builds, which contains the address, and only an Ok
// button.
void TestPlatform::noBrowserSaysSo()
{
    DesktopWithoutBrowser services;
    services.openAddress(QStringLiteral("http://shop.example/"));
    QCOMPARE(services.launched, QList<QUrl>{QUrl(QStringLiteral("http://shop.example/"))});
    QCOMPARE(services.shown.size(), 1);
    QCOMPARE(services.shown[0].title, QStringLiteral("信息："));
    QCOMPARE(services.shown[0].text, QtServices::cannotOpenText(QStringLiteral("http://shop.example/")));
    QVERIFY(services.shown[0].text.contains(QStringLiteral("http://shop.example/")));
    QCOMPARE(services.shown[0].buttons, MessageButtons::Ok);
}

void TestPlatform::onlyWebAddressesAndOurPagesAreOpened_data()
{
    // "{own}" stands for the program's private temporary folder, "{other}" for another folder.
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("opened"); // empty: refused
    QTest::newRow("http") << "http://shop.example/" << "http://shop.example/";
    // Leading and trailing blanks are removed before the address is judged, and the trimmed form
    // is what opens.
    QTest::newRow("https, blanks around") << " https://shop.example/a?b=1 " << "https://shop.example/a?b=1";
    // A page in the private folder opens as a file URL built from its canonical path.
    QTest::newRow("our preview page") << "{own}/cyl.htm" << "file://{own}/cyl.htm";
    QTest::newRow("a file elsewhere") << "{other}/cyl.htm" << "";
    // This is refused although a cyl.htm does exist in the parent folder (the test writes one
    // there), so ".." cannot climb out of the private folder.
    QTest::newRow("out of our folder by ..") << "{own}/../cyl.htm" << "";
    // The link lies inside the private folder but points to another folder. Its refusal shows the
    // check follows the link to its target.
    QTest::newRow("a link in our folder to a file elsewhere") << "{own}/link.htm" << "";
    QTest::newRow("a program") << "/usr/bin/env" << "";
    QTest::newRow("file address") << "file:///etc/passwd" << "";
    QTest::newRow("script") << "javascript:alert(1)" << "";
    QTest::newRow("ftp") << "ftp://a.example/x" << "";
    QTest::newRow("another handler") << "mailto:a@b.example" << "";
    // An address without a scheme is refused rather than given one.
    QTest::newRow("no scheme") << "www.taobao.com" << "";
    // An http address carrying a user name is refused.
    QTest::newRow("user name") << "http://user@a.example/" << "";
    QTest::newRow("empty") << "" << "";
}

void TestPlatform::onlyWebAddressesAndOurPagesAreOpened()
{
    QFETCH(QString, address);
    QFETCH(QString, opened);
    const QString own = programFiles::privateTemporaryDirectory();
    // The whole test needs a private folder, so an empty path fails at once.
    QVERIFY(!own.isEmpty());
    QTemporaryDir other;
    // An empty cyl.htm is written in the private folder, the other folder and the private folder's
    // parent. This way, refusals for "{other}" and "{own}/.." can never be caused by a missing
    // file. Each QFile closes when its loop pass ends.
    for (const QString &folder : {own, other.path(), QFileInfo(own).path()}) {
        QFile page(QDir(folder).filePath(QStringLiteral("cyl.htm")));
        QVERIFY(page.open(QIODevice::WriteOnly));
    }
    // The private folder outlives each row, and QFile::link fails if the name already exists, so
    // any link left by an earlier row is removed first.
    QFile::remove(QDir(own).filePath(QStringLiteral("link.htm")));
    QVERIFY(QFile::link(QDir(other.path()).filePath(QStringLiteral("cyl.htm")), QDir(own).filePath(QStringLiteral("link.htm"))));
    // The parent's cyl.htm is not inside a self-cleaning temporary folder. The guard removes it
    // when the slot returns, including after a failed check.
    const auto removeStray = qScopeGuard([&] { QFile::remove(QDir(QFileInfo(own).path()).filePath(QStringLiteral("cyl.htm"))); });

    address.replace(QLatin1String("{own}"), own).replace(QLatin1String("{other}"), other.path());
    // The expected URL uses the canonical path, so a private folder reached through a symbolic
    // link still compares equal.
    opened.replace(QLatin1String("{own}"), QFileInfo(own).canonicalFilePath());
    const std::optional<QUrl> url = QtServices::openableUrl(address);
    // The result must exist exactly when a URL was expected. When it does, its full string must
    // match.
    QCOMPARE(url.has_value(), !opened.isEmpty());
    if (url)
        QCOMPARE(url->toString(), opened);
}

void TestPlatform::installedMaterialsAreOpened_data()
{
    // "{m}" stands for the installed materials folder; `opened` is relative to its real place
    // ("." the folder itself), empty when the address is refused.
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("installed"); // whether the program has a materials folder at all
    QTest::addColumn<QString>("opened");
    QTest::newRow("the folder") << "{m}" << true << ".";
    QTest::newRow("a folder in it") << "{m}/arrows" << true << "arrows";
    QTest::newRow("a folder in it, trailing slash") << "{m}/arrows/" << true << "arrows";
    QTest::newRow("a picture in it") << "{m}/arrows/arrow-01-left.png" << true << "arrows/arrow-01-left.png";
    QTest::newRow("the guide") << "{m}/guide.html" << true << "guide.html";
    // Going down and back up with ".." is fine as long as the cleaned path stays inside.
    QTest::newRow("back in by ..") << "{m}/arrows/../guide.html" << true << "guide.html";
    QTest::newRow("out by ..") << "{m}/../outside.txt" << true << "";
    // This path starts with the materials path as text, yet it is refused, so being inside means
    // inside the folder, not sharing a string prefix.
    QTest::newRow("a sibling whose name starts alike") << "{m}-extra/x.png" << true << "";
    QTest::newRow("a link in it to a file elsewhere") << "{m}/link.txt" << true << "";
    QTest::newRow("a file that is not there") << "{m}/arrows/none.png" << true << "";
    // A file: address is refused here even though it points inside the folder. Only a plain path
    // is accepted.
    QTest::newRow("as a file: address") << "file://{m}/guide.html" << true << "";
    QTest::newRow("relative") << "materials/guide.html" << true << "";
    // An empty materials path passed to openableUrl means no folder is installed, so nothing under
    // it opens.
    QTest::newRow("no materials installed") << "{m}/guide.html" << false << "";
}

void TestPlatform::installedMaterialsAreOpened()
{
    QFETCH(QString, address);
    QFETCH(bool, installed);
    QFETCH(QString, opened);
    // A fresh temporary folder is made for each row and deleted with its contents when the row
    // ends.
    QTemporaryDir share;
    const QDir root(share.path());
    // Both materials/arrows and the look-alike sibling materials-extra are created, so the prefix
    // row has a real folder to point at.
    QVERIFY(root.mkpath(QStringLiteral("materials/arrows")) && root.mkpath(QStringLiteral("materials-extra")));
    for (const char *file : {"materials/arrows/arrow-01-left.png", "materials/guide.html", "materials-extra/x.png", "outside.txt"}) {
        QFile made(root.filePath(QString::fromUtf8(file)));
        QVERIFY(made.open(QIODevice::WriteOnly));
    }
    // materials/link.txt points to outside.txt next to the materials folder, so following the link
    // leads out of the folder.
    QVERIFY(QFile::link(root.filePath(QStringLiteral("outside.txt")), root.filePath(QStringLiteral("materials/link.txt"))));
    const QString materials = root.filePath(QStringLiteral("materials"));
    address.replace(QLatin1String("{m}"), materials);
    const std::optional<QUrl> url = QtServices::openableUrl(address, installed ? materials : QString());
    QCOMPARE(url.has_value(), !opened.isEmpty());
    if (url)
        QCOMPARE(*url, QUrl::fromLocalFile(QDir::cleanPath(QFileInfo(materials).canonicalFilePath() + u'/' + opened)));
}

// An address that is refused is never launched. It produces exactly one message, with the text
// refusedText builds and a warning icon.
void TestPlatform::refusedAddressSaysSo()
{
    DesktopWithoutBrowser services;
    services.openAddress(QStringLiteral("file:///etc/passwd"));
    QVERIFY(services.launched.isEmpty());
    QCOMPARE(services.shown.size(), 1);
    QCOMPARE(services.shown[0].text, QtServices::refusedText(QStringLiteral("file:///etc/passwd")));
    QCOMPARE(services.shown[0].icon, MessageIcon::Warning);
}

void TestPlatform::scriptBrowsersStayOnThisMachine_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("local");
    QTest::newRow("file") << "file:///tmp/cyl.htm" << true;
    QTest::newRow("resource") << "qrc:/kissy/seed.js" << true;
    QTest::newRow("data") << "data:image/png;base64,AA==" << true;
    QTest::newRow("loopback") << "http://127.0.0.1:8080/x.png" << true;
    QTest::newRow("loopback v6") << "https://[::1]/x.png" << true;
    QTest::newRow("localhost") << "http://localhost/x" << true;
    QTest::newRow("the marketplace's scripts") << "http://a.tbcdn.cn/s/kissy/1.3.0/seed-min.js" << false;
    QTest::newRow("a LAN address") << "http://192.168.1.1/" << false;
    QTest::newRow("cloud metadata") << "http://169.254.169.254/latest" << false;
    QTest::newRow("web socket out") << "wss://a.example/s" << false;
    QTest::newRow("ftp") << "ftp://127.0.0.1/x" << false;
}

void TestPlatform::scriptBrowsersStayOnThisMachine()
{
    QFETCH(QString, url);
    QFETCH(bool, local);
    QCOMPARE(isLocalRequest(QUrl(url)), local);
}

void TestPlatform::ourPagesReachOnlyWhatTheyNeed_data()
{
    using T = QWebEngineUrlRequestInfo;
    using V = pageGuard::Verdict;
    // The resource type and verdict are stored as int, and the slot casts them back to their
    // enums.
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("request");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("outsideBlocked");
    QTest::addColumn<int>("verdict");
    const QString live = QStringLiteral("qihui://page/live-1.html");
    QTest::newRow("our page loads itself") << live << live << int(T::ResourceTypeMainFrame) << false << int(V::Allow);
    QTest::newRow("the library") << live << "qihui://app/kissy/build/kissy-min.js" << int(T::ResourceTypeScript) << false << int(V::Allow);
    QTest::newRow("a sample picture") << live << "qihui://samples/sample-banner-01.jpg" << int(T::ResourceTypeImage) << false << int(V::Allow);
    QTest::newRow("an owner's picture") << live << "https://img.example/a.jpg" << int(T::ResourceTypeImage) << false << int(V::Allow);
    // With outside requests blocked, a remote picture gets Offline, while a loopback picture in
    // the next row is still allowed.
    QTest::newRow("an owner's picture, offline") << live << "https://img.example/a.jpg" << int(T::ResourceTypeImage) << true << int(V::Offline);
    QTest::newRow("a test's picture, offline") << live << "http://127.0.0.1:8080/a.png" << int(T::ResourceTypeImage) << true << int(V::Allow);
    QTest::newRow("a data picture") << live << "data:image/png;base64,AA==" << int(T::ResourceTypeImage) << false << int(V::Allow);
    // Local files and qrc resources are refused to our pages, even for an image or script type.
    QTest::newRow("a local file") << live << "file:///etc/passwd" << int(T::ResourceTypeImage) << false << int(V::Refuse);
    QTest::newRow("a resource") << live << "qrc:/kissy/build/kissy-min.js" << int(T::ResourceTypeScript) << false << int(V::Refuse);
    // XHR is refused even to loopback, and frames are refused even when they point at one of our
    // own pages.
    QTest::newRow("xhr elsewhere") << live << "http://127.0.0.1:9/x" << int(T::ResourceTypeXhr) << false << int(V::Refuse);
    QTest::newRow("a script elsewhere") << live << "https://a.example/x.js" << int(T::ResourceTypeScript) << true << int(V::Refuse);
    QTest::newRow("a frame") << live << "https://a.example/" << int(T::ResourceTypeSubFrame) << false << int(V::Refuse);
    QTest::newRow("a frame of ours") << live << "qihui://page/live-2.html" << int(T::ResourceTypeSubFrame) << false << int(V::Refuse);
    // Navigating our page's main frame to another address is refused.
    QTest::newRow("leaving the page") << live << "https://a.example/" << int(T::ResourceTypeMainFrame) << false << int(V::Refuse);
    QTest::newRow("a web socket") << live << "ws://127.0.0.1:9/" << int(T::ResourceTypeWebSocket) << false << int(V::Refuse);
    QTest::newRow("a font elsewhere") << live << "https://a.example/f.woff" << int(T::ResourceTypeFontResource) << false << int(V::Refuse);
    // Pages not of ours (a picture address, the messenger status page) load what they load.
    const QString outside = QStringLiteral("https://status.example/page.htm");
    // Outside pages are allowed their own loads, and get Offline when outside requests are
    // blocked.
    QTest::newRow("outside: its script") << outside << "https://cdn.example/x.js" << int(T::ResourceTypeScript) << false << int(V::Allow);
    QTest::newRow("outside: offline") << outside << "https://cdn.example/x.js" << int(T::ResourceTypeScript) << true << int(V::Offline);
    // Web sockets are refused even from outside pages.
    QTest::newRow("outside: a web socket") << outside << "wss://status.example/s" << int(T::ResourceTypeWebSocket) << false << int(V::Refuse);
    // A file page may load a file picture even with outside requests blocked.
    QTest::newRow("a local page: its picture") << "file:///tmp/page.html" << "file:///tmp/a.png" << int(T::ResourceTypeImage) << true << int(V::Allow);
}

void TestPlatform::ourPagesReachOnlyWhatTheyNeed()
{
    QFETCH(QString, page);
    QFETCH(QString, request);
    QFETCH(int, type);
    QFETCH(bool, outsideBlocked);
    QFETCH(int, verdict);
    // The request type comes back from int to ResourceType, and the verdict is cast to int to
    // compare with the table.
    QCOMPARE(int(pageGuard::judge(QUrl(page), QUrl(request), QWebEngineUrlRequestInfo::ResourceType(type), outsideBlocked)),
             verdict);
}

// QTEST_MAIN supplies main and runs each row of each data-driven slot in turn.
QTEST_MAIN(TestPlatform)
#include "tst_platform.moc"

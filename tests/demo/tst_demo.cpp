/*
 * Checks how an effect window's preview gets its demonstration page: fetched from a demonstration
 * server when one is named, built from the window's own design code when none is, and replaced by
 * that local example under a note when the server cannot be reached. DemoServer stands in for the
 * server on a local port. ScriptLikeServices records what the program shows and sends real HTTP
 * through HttpClient. demonstrationFor reads each window's designed demonstration once, by opening
 * every window. The address-swap rows check that an agent's shop address replaces the maker's only
 * where the window's demonstration and the contact allow it.
 */
#include "app/Catalogue.h"
#include "gen/Constants.h"
#include "app/MainWindow.h"
#include "app/ServiceAddresses.h"
#include "platform/FakeServices.h"
#include "effects/EffectWindow.h"
#include "preview/DemonstrationPreview.h"
#include "preview/Demonstrations.h"
#include "platform/HttpClient.h"
#include "preview/ShopPreview.h"
#include "platform/SamplePictures.h"

#include <QFile>
#include <QHash>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

namespace {

// Answers "/xiaoguoyanshi/02.asp" with a GBK demonstration, anything else with 404.
class DemoServer : public QTcpServer
{
public:
    // Response for the one known path; it must be set before a request arrives, because each
    // request reads it when it is answered.
    QByteArray body;
    // Request paths in arrival order, recorded for every request, including the ones answered with
    // 404.
    QStringList paths;

    DemoServer()
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            QTcpSocket *socket = nextPendingConnection();
            // Each chunk that arrives is answered as a whole request. The path is the second
            // space-separated token, or empty when there is none, and an empty path gets the 404.
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                const QByteArray request = socket->readAll();
                const QByteArray path = request.split(' ').value(1);
                paths << QString::fromLatin1(path);
                const bool found = path == "/xiaoguoyanshi/02.asp";
                const QByteArray payload = found ? body : QByteArray("not found");
                // Content-Length and Connection: close let the client read the whole body and
                // expect the socket to end. disconnectFromHost then closes once the written bytes
                // are sent.
                socket->write((found ? "HTTP/1.1 200 OK\r\n" : "HTTP/1.1 404 Not Found\r\n") + QByteArray("Content-Length: ")
                              + QByteArray::number(payload.size()) + "\r\nConnection: close\r\n\r\n" + payload);
                socket->disconnectFromHost();
            });
        });
    }
};

// Script-like services: recorded messages and shell, real HTTP, and the page file's text kept when
// it is handed to the browser.
struct ScriptLikeServices : FakeServices
{
    HttpClient client{HttpClient::Limits{3000, 16 * 1024 * 1024, 5}};
    // Text of the most recently opened page file, decoded as GB18030; it is left unchanged if the
    // file cannot be opened.
    QString shownPage;

    ScriptLikeServices()
    {
        onOpen = [this](const QString &path) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                shownPage = QStringDecoder("GB18030").decode(file.readAll());
        };
    }
    // Hands requests to the real client instead of recording them, so they go over a socket; the
    // tests wait for the outcome with QTRY_COMPARE.
    void httpGet(const QString &address, QObject *context, std::function<void(const HttpReply &)> done) override
    {
        client.get(address, context, std::move(done));
    }
};

// A window's demonstration as its design names it; none for a window without one or that is no
// effect window. Every window is made once, in a main window of its own, to read it.
std::optional<Demonstration> demonstrationFor(WindowId window)
{
    // Built on the first call only and kept for the whole run. A throwaway main window, with the
    // maker's branding and fake services, opens each window in turn.
    static const QHash<WindowId, Demonstration> designed = [] {
        QHash<WindowId, Demonstration> found;
        FakeServices services;
        MainWindow main(services, Branding::makers());
        // qobject_cast gives null for a window that is no EffectWindow, and a window whose
        // demonstration is empty is left out; both give nullopt below.
        for (WindowId id : allWindowIds()) {
            if (auto *effect = qobject_cast<EffectWindow *>(main.registry().open(id)); effect && effect->demonstration())
                found.insert(id, effect->demonstration());
            // Closing all windows and then delivering deferred deletes destroys each window before
            // the next one is opened.
            main.registry().closeAll();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        return found;
    }();
    // Checked first because value() on a missing key returns a default Demonstration, which
    // callers could not tell apart from a real one.
    if (!designed.contains(window))
        return std::nullopt;
    return designed.value(window);
}

ServiceAddresses pointingAt(quint16 port)
{
    ServiceAddresses addresses = ServiceAddresses::builtIn();
    addresses.demoServer = QStringLiteral("http://127.0.0.1:%1").arg(port);
    return addresses;
}

// An agent's branding, with a contact and shop address other than the maker's; the previews should
// put its shop address in place of the maker's.
const Branding kAgent{QStringLiteral("苍隼软件"), QStringLiteral("vu"), QStringLiteral("http://agent.taobao.com/"),
                      Branding::chatAddress(QStringLiteral("vu"))};

} // namespace

class TestDemo : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void everyRowNamesACatalogueWindow();
    void addressSwap_data();
    void addressSwap();
    void posterPreviewsTheServersCode();
    void serverDownGivesTheLocalExample();
    void withoutAServerTheDemonstrationIsMadeHere();

private:
    // Created once with the test object, so every test writes into the same temporary directory,
    // which is removed when the object is destroyed.
    QTemporaryDir m_runDirectory;
};

void TestDemo::init()
{
    // Runs before each test function, so every preview file is written under the temporary
    // directory.
    shopPreview::setRunDirectory(m_runDirectory.path());
}

void TestDemo::everyRowNamesACatalogueWindow()
{
    int rows = 0;
    // Every entry whose window has a demonstration must name an .asp page.
    for (const CatalogueEntry &entry : catalogue())
        if (const std::optional<Demonstration> row = demonstrationFor(entry.window)) {
            QVERIFY(row->file.endsWith(QLatin1String(".asp")));
            ++rows;
        }
    // TwinCarousel has no demonstration. PosterCarousel's and Ranking's are pinned, and
    // demonstrationPath puts the file under /xiaoguoyanshi/.
    QVERIFY(!demonstrationFor(WindowId::TwinCarousel));
    QCOMPARE(demonstrationFor(WindowId::PosterCarousel)->file, QStringLiteral("02.asp"));
    QCOMPARE(demonstrationPath(*demonstrationFor(WindowId::Ranking)),
             QStringLiteral("/xiaoguoyanshi/311.asp"));
    QVERIFY(rows >= 37); // windows opened by two buttons count twice
}

void TestDemo::addressSwap_data()
{
    QTest::addColumn<WindowId>("window");
    QTest::addColumn<QString>("contact");
    QTest::addColumn<QString>("shop");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("expected");
    const QString maker = constants::kMakerShop;
    const QString link = "<a href=\"" + maker + "\">" + maker + "</a>";
    // Contact vu is not the maker's, so the maker's shop address is replaced both in the href and
    // in the link text.
    QTest::newRow("agent: attributes and text") << WindowId::SquareDots << "vu" << "http://agent/" << link
                                                << "<a href=\"http://agent/\">http://agent/</a>";
    // With the maker's own contact the code is left as it is.
    QTest::newRow("maker: unchanged") << WindowId::SquareDots << "栎禾软件" << "http://agent/" << link << link;
    // Only the exact contact keeps the maker's address; a trailing blank already counts as another
    // contact.
    QTest::newRow("contact with a trailing blank swaps") << WindowId::SquareDots << "栎禾软件 " << "http://agent/" << link
                                                         << "<a href=\"http://agent/\">http://agent/</a>";
    // These windows' demonstrations never take the swap, whatever the contact.
    QTest::newRow("scroll bar: never swapped") << WindowId::ScrollingText << "vu" << "http://agent/" << link << link;
    QTest::newRow("vertical backgrounds: never swapped") << WindowId::VerticalBackgrounds << "vu" << "http://agent/" << link
                                                         << link;
    // An empty shop address is written as given, leaving an empty href and empty text.
    QTest::newRow("empty shop address removes it") << WindowId::SquareDots << "vu" << "" << link << "<a href=\"\"></a>";
    // Other pages on the maker's host (a chat link, a search) are no shop address; the address
    // at the end of a credit or inside brackets and quotes is.
    const QString chat = maker + "webww/ww.php?ver=3&touid=x";
    QTest::newRow("longer addresses stay")
        << WindowId::ServiceBar << "vu" << "http://agent/"
        << "<a href=\"" + chat + "\">" + maker + "search.htm?q=1 " + maker + "#top</a>"
        << "<a href=\"" + chat + "\">" + maker + "search.htm?q=1 " + maker + "#top</a>";
    // The maker's address is swapped after a credit, inside brackets and inside quotes in a
    // script-like list, and also where it ends the text after a CRLF.
    QTest::newRow("credits and attribute lists")
        << WindowId::ArrowCarousel << "vu" << "http://agent/"
        << "data-title=\"软件开发   " + maker + "\" data-attr-replace=\"[" + maker + "]\" {'desc':'" + maker + "'}\r\n" + maker
        << "data-title=\"软件开发   http://agent/\" data-attr-replace=\"[http://agent/]\" {'desc':'http://agent/'}\r\nhttp://agent/";
}

void TestDemo::addressSwap()
{
    QFETCH(WindowId, window);
    QFETCH(QString, contact);
    QFETCH(QString, shop);
    QFETCH(QString, code);
    QFETCH(QString, expected);
    // The window's designed demonstration decides whether the window takes the swap at all.
    QCOMPARE(swapShopAddress(code, *demonstrationFor(window), contact, shop), expected);
}

void TestDemo::posterPreviewsTheServersCode()
{
    DemoServer server;
    // With no port given, the system picks a free one, which serverPort() reads back.
    QVERIFY(server.listen(QHostAddress::LocalHost));
    // The served page holds the maker's shop address, encoded as GB18030.
    server.body = QStringEncoder("GB18030").encode(QStringLiteral("<div class=\"演示\"><a href=\"%1\">店铺</a></div>")
                                                       .arg(constants::kMakerShop));
    ScriptLikeServices services;
    // Agent branding and addresses pointing at the local port make the poster window fetch its
    // demonstration from DemoServer.
    MainWindow main(services, kAgent, pointingAt(server.serverPort()));
    QWidget *poster = main.openFromCatalogue("按钮2");
    auto *button = poster->findChild<QWidget *>("按钮_预览效果");
    QVERIFY(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    // Keeps the event loop running, through the request and the reply, until the page is opened.
    QTRY_COMPARE(services.opened.size(), 1);

    // Exactly one request, to the poster window's demonstration page.
    QCOMPARE(server.paths, QStringList{"/xiaoguoyanshi/02.asp"});
    QCOMPARE(services.opened.size(), 1);
    // The agent's shop address has replaced the maker's in what the server sent.
    QVERIFY(services.shownPage.contains(QStringLiteral("<div class=\"演示\"><a href=\"http://agent.taobao.com/\">店铺</a></div>")));
    QVERIFY(!services.shownPage.contains(shopPreview::kWord));
    QVERIFY(QFile::exists(services.opened[0])); // kept for a slow browser until the program ends
    // The fetched code goes only to the browser; the window's code edit stays empty.
    QVERIFY(controlText(poster->findChild<QWidget *>("编辑框_代码")).isEmpty());
    QVERIFY(services.messages.isEmpty());
}

void TestDemo::serverDownGivesTheLocalExample()
{
    quint16 closedPort;
    {
        // Gives a port that was free a moment ago and that nothing listens on once probe is gone,
        // so the connection is refused.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        closedPort = probe.serverPort();
    }
    ScriptLikeServices services;
    MainWindow main(services, kAgent, pointingAt(closedPort));
    QWidget *window = main.openFromCatalogue("按钮14");
    // Instead of an empty module: the window's own effect for its design inputs, under a note.
    const QString example = qobject_cast<EffectWindow *>(window)->designCode();
    QVERIFY(example.contains(QStringLiteral("J_TWidget")));
    QTest::mouseClick(window->findChild<QWidget *>("按钮_预览效果"), Qt::LeftButton);
    // The failed request still ends in exactly one page being opened.
    QTRY_COMPARE(services.opened.size(), 1);
    QVERIFY(!services.shownPage.contains(QStringLiteral("<span></span>")));
    // The note names what happened: nothing listens where the server should be.
    const QString refused = localExampleNote(QStringLiteral("无法连接演示服务器，请检查网络连接后再试。"));
    // The note must not open the page, and everything after it must hold as many J_TWidget as the
    // design code does.
    const qsizetype note = services.shownPage.indexOf(refused);
    QVERIFY(note > 0);
    QCOMPARE(services.shownPage.mid(note + refused.size()).count(QStringLiteral("J_TWidget")),
             example.count(QStringLiteral("J_TWidget")));
    QVERIFY(services.messages.isEmpty());
}

void TestDemo::withoutAServerTheDemonstrationIsMadeHere()
{
    // No demonstration server named: the demonstration is the code "生成代码" gives for the
    // window's design inputs, shown without a request and without a note, the agent's shop
    // address in place of the maker's.
    FakeServices services;
    QString shownPage;
    services.onOpen = [&shownPage](const QString &path) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            shownPage = QStringDecoder("GB18030").decode(file.readAll());
    };
    MainWindow main(services, kAgent);
    // When no addresses are given, the main window names no demonstration server.
    QVERIFY(main.serviceAddresses().demoServer.isEmpty());
    auto *window = qobject_cast<EffectWindow *>(main.openFromCatalogue("按钮2"));
    QVERIFY(window);
    // What the owner typed is not the demonstration.
    const QString typed = QStringLiteral("http://img.example.invalid/own.jpg");
    // Typed into the first picture address edit; the design code must not take it.
    setControlText(window->findChild<QWidget *>("编辑框_图片地址1"), typed);
    const QString designed = window->designCode();
    QVERIFY(designed.contains(QStringLiteral("J_TWidget")));
    // Expected page content: the design code with the agent's shop address swapped in; local
    // sample pictures are put in below.
    const QString demonstration = swapShopAddress(designed, *demonstrationFor(WindowId::PosterCarousel), kAgent.contact,
                                                  kAgent.shopAddress);
    QVERIFY(demonstration.contains(kAgent.shopAddress));

    QTest::mouseClick(window->findChild<QWidget *>("按钮_预览效果"), Qt::LeftButton);
    // No request is made, and the page is opened within the click itself, which is why QCOMPARE is
    // used here rather than QTRY_COMPARE.
    QVERIFY(services.requested.isEmpty());
    QCOMPARE(services.opened.size(), 1);
    QVERIFY(services.messages.isEmpty());
    QVERIFY(shownPage.contains(samplePictures::withLocalPictures(demonstration)));
    QVERIFY(!shownPage.contains(typed));
    // No local-example note, since nothing failed.
    QVERIFY(!shownPage.contains(QStringLiteral("<div class=\"qihui-local-example\">")));
    // Previewing leaves the owner's typed text in the edit.
    QCOMPARE(controlText(window->findChild<QWidget *>("编辑框_图片地址1")), typed);
}

// QTEST_MAIN creates the application object the windows need; the moc include builds the Q_OBJECT
// test class defined in this file.
QTEST_MAIN(TestDemo)
#include "tst_demo.moc"

// The shop tools: the parcel-tracking query against a local tracking service, the gift downloads and the
// agent join, driven from the main window as a user drives them.
#include "app/Branding.h"
#include "app/IniFile.h"
#include "app/ServiceAddresses.h"
#include "app/MainWindow.h"
#include "platform/FakeServices.h"
#include "platform/HttpClient.h"
#include "support/Driving.h"
#include "tools/Couriers.h"
#include "tools/ParcelTrackingWindow.h"
#include "tools/TrackingReply.h"
#include "ui/BusyGuard.h"

#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QTreeWidget>
#include <QUrlQuery>
#include <QtTest>

using namespace driving;

namespace {

// Sent as the id query item; queries compares the server's target with it verbatim.
const QString kKey = QStringLiteral("0123456789ABCDEF0123456789ABCDEF");
// The exact text notFoundMessages counts.
const QString kNotFound = QStringLiteral("未找到您查询的订单号，可能是网络延迟或您输入的单号有误！");

// Three records as the service writes them; the second one's progress holds the word time.
const QByteArray kThreeRecords = QStringLiteral("{\"message\":\"ok\",\"nu\":\"123\",\"status\":\"1\",\"data\":["
                                                "{\"time\":\"2013-10-22 10:31:00\",\"ftime\":\"2013-10-22 "
                                                "10:31:00\",\"context\":\"已签收\"},"
                                                "{\"time\":\"2013-10-21 18:02:00\",\"context\":\"派件中 (delivery time "
                                                "18:00-20:00)\"},"
                                                "{\"time\":\"2013-10-20 "
                                                "09:15:00\",\"context\":\"\\u6df1\\u5733\\u5206\\u62e8\\u4e2d\\u5fc3 "
                                                "\\\"已揽收\\\"\"}]}")
                                     .toUtf8();

// A tracking service on 127.0.0.1 that answers every request with `body`, after `delayMs`, and keeps the
// request targets it read.
class TrackingServer : public QTcpServer
{
public:
    // Sent after the headers; Content-Length is its size, so an empty body gives a zero-length
    // reply.
    QByteArray body;
    // Written after "HTTP/1.1 "; the failure test sets a 500 line.
    QByteArray status = "200 OK";
    bool silent = false; // reads the request and never answers
    // The reply waits this long on a timer, keeping a query running while
    // secondClickWhileQueryingIsIgnored's 100 ms timers fire.
    int delayMs = 0;
    // One target for each complete request, in arrival order; partial reads add nothing.
    QList<QByteArray> targets;

    TrackingServer()
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            // One newConnection can stand for several sockets, so the loop takes every pending
            // one.
            while (QTcpSocket *socket = nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { read(socket); });
        });
        // The system picks the port; address() reads serverPort, so tests use whatever port was
        // given.
        listen(QHostAddress::LocalHost);
    }
    QString address() const { return QStringLiteral("http://127.0.0.1:%1/").arg(serverPort()); }

private:
    void read(QTcpSocket *socket)
    {
        // TCP may split a request, so the part read so far waits in the socket's "buffer" property
        // until the blank line ends the headers; a GET has no body, so that is the end.
        const QByteArray request = socket->property("buffer").toByteArray() + socket->readAll();
        if (!request.contains("\r\n\r\n"))
            return void(socket->setProperty("buffer", request));
        // In "GET /?id=… HTTP/1.1" token 1 is the target; value() gives an empty array if there is
        // none.
        targets << request.split(' ').value(1);
        // Silent: the target is kept but nothing is sent, so the client runs into its own
        // time-out.
        if (silent)
            return;
        const QByteArray reply = "HTTP/1.1 " + status + "\r\nContent-Type: text/plain; "
                                 "charset=utf-8\r\nContent-Length: "
                                 + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
        // The socket is the timer's context, so a socket destroyed first drops the write; the
        // reply is captured by value.
        QTimer::singleShot(delayMs, socket, [socket, reply] {
            socket->write(reply);
            // Closing after the write matches the "Connection: close" header.
            socket->disconnectFromHost();
        });
    }
};

// Recorded messages and shell, real HTTP with short time-outs.
struct HttpServices : FakeServices
{
    // A real client, so queries really reach TrackingServer over TCP; failuresSayWhatHappened
    // replaces it with other limits.
    HttpClient client{HttpClient::Limits{3000, 1024 * 1024, 0, 10000, {}}};
    void httpGet(const QString &address, QObject *context, std::function<void(const HttpReply &)> done) override
    {
        // The address is recorded before the client runs, so requested counts queries as with the
        // plain FakeServices.
        requested << address;
        client.get(address, context, std::move(done));
    }
};

// Asks for the typed number and waits for the answer.
void ask(QWidget *window)
{
    click(window, QStringLiteral("按钮1"));
    // QTRY_VERIFY spins the event loop, which the reply needs to arrive, and gives up after its
    // default time-out.
    QTRY_VERIFY(!BusyGuard::isBusy(window));
}

QStringList rows(QWidget *window)
{
    auto *list = qobject_cast<QTreeWidget *>(child(window, QStringLiteral("记录")));
    QStringList found;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        found << list->topLevelItem(i)->text(0) + u'|' + list->topLevelItem(i)->text(1);
    return found;
}

const QStringList kThreeRows{QStringLiteral("2013-10-22 10:31:00|已签收"),
                             QStringLiteral("2013-10-21 18:02:00|派件中 (delivery time 18:00-20:00)"),
                             QStringLiteral("2013-10-20 09:15:00|深圳分拨中心 \"已揽收\"")};

ServiceAddresses trackingAt(const QString &address)
{
    // Starts from the built-in addresses and replaces only the tracking address and its key.
    ServiceAddresses addresses = ServiceAddresses::builtIn();
    addresses.tracking = address;
    addresses.trackingKey = kKey;
    return addresses;
}

// The texts of the messages shown, in order.
QStringList messageTexts(const FakeServices &services)
{
    QStringList texts;
    for (const FakeServices::ShownMessage &shown : services.messages)
        texts << shown.message.text;
    return texts;
}

int notFoundMessages(const FakeServices &services)
{
    int count = 0;
    for (const FakeServices::ShownMessage &shown : services.messages) {
        // Any message that is not exactly the not-found information box gives −1, so a matching
        // count proves every message shown was that box.
        if (shown.message.text != kNotFound)
            return -1;
        if (shown.message.title != QStringLiteral("提示") || shown.message.buttons != MessageButtons::Ok
            || shown.message.icon != MessageIcon::Information)
            return -1;
        ++count;
    }
    return count;
}

} // namespace

class TestTools : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void trackingWindowOnCreation();
    void trackingWithoutAServiceAsksNothing();
    void replies_data();
    void replies();
    void queries_data();
    void queries();
    void numberStaysInItsKey();
    void failuresSayWhatHappened_data();
    void failuresSayWhatHappened();
    void secondClickWhileQueryingIsIgnored();
    void giftDownloads_data();
    void giftDownloads();
    void materialButtons_data();
    void materialButtons();
    void noInventedShareAddresses();
    void agentJoin_data();
    void agentJoin();
};

void TestTools::trackingWindowOnCreation()
{
    FakeServices services;
    MainWindow main(services, Branding::makers());
    click(&main, QStringLiteral("超级按钮_快递查询"));
    QWidget *window = main.registry().existing(WindowId::ParcelTracking);
    QVERIFY(window && window->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("快递查询"));
    QCOMPARE(window->size(), QSize(466, 313));
    // A second click shows the same window: the registry still holds only it.
    click(&main, QStringLiteral("超级按钮_快递查询"));
    QCOMPARE(main.registry().openWindows(), QList<QWidget *>{window});

    auto *combo = qobject_cast<QComboBox *>(child(window, QStringLiteral("快递")));
    // 79 couriers, with the first selected.
    QCOMPARE(combo->count(), 79);
    QCOMPARE(combo->currentIndex(), 0);
    QCOMPARE(combo->currentText(), QStringLiteral("顺丰快递"));
    QCOMPARE(combo->itemText(9), QStringLiteral("EMS快递"));
    QCOMPARE(combo->itemText(33), QStringLiteral("共速达物流|快递"));
    QCOMPARE(combo->itemText(78), QStringLiteral("中邮物流"));
    // The lookup needs the whole item text, "|快递" included; the name alone gives an empty code.
    QCOMPARE(courierCode(QStringLiteral("共速达物流|快递")), QStringLiteral("gongsuda"));
    QCOMPARE(courierCode(QStringLiteral("共速达物流")), QString());
    QSet<QString> codes;
    for (const Courier &courier : couriers())
        codes << courier.code;
    // 79 distinct codes, so no two couriers share one.
    QCOMPARE(codes.size(), 79);

    auto *list = qobject_cast<QTreeWidget *>(child(window, QStringLiteral("记录")));
    QCOMPARE(list->columnCount(), 2);
    QCOMPARE(list->headerItem()->text(0), QStringLiteral("时间"));
    QCOMPARE(list->headerItem()->text(1), QStringLiteral("地点和跟踪进度"));
    QCOMPARE(list->columnWidth(0), 135);
    QCOMPARE(list->columnWidth(1), 309);
    QCOMPARE(list->topLevelItemCount(), 0);
}

void TestTools::trackingWithoutAServiceAsksNothing()
{
    // The program names no tracking service of its own: until the branding file names one, a
    // query, whatever the number, says so and asks nobody; "查询" says how to name one.
    FakeServices services;
    MainWindow main(services, Branding::makers());
    QVERIFY(main.serviceAddresses().tracking.isEmpty());
    click(&main, QStringLiteral("超级按钮_快递查询"));
    QWidget *window = main.registry().existing(WindowId::ParcelTracking);
    QWidget *button = child(window, QStringLiteral("按钮1"));
    QVERIFY(button->isEnabled());
    QCOMPARE(button->toolTip(), ParcelTrackingWindow::noServiceTip());
    // Both a number and an empty field give the same message, so the missing service is reported
    // before the number counts.
    for (const QString &number : {QStringLiteral("123"), QString()}) {
        type(window, QStringLiteral("快递单号"), number);
        // Cleared so each pass checks only its own message.
        services.messages.clear();
        click(window, QStringLiteral("按钮1"));
        QCOMPARE(messageTexts(services), QStringList{ParcelTrackingWindow::noServiceText()});
        QCOMPARE(services.messages[0].message.title, QStringLiteral("提示"));
    }
    QVERIFY(services.requested.isEmpty());
    QCOMPARE(rows(window), QStringList{});
    // The message must name both branding keys and the file they go in.
    for (const QString &key : {QStringLiteral("快递查询：="), QStringLiteral("快递查询密钥：="), QStringLiteral("vardomel.ini")})
        QVERIFY2(ParcelTrackingWindow::noServiceText().contains(key), qPrintable(key));
    QVERIFY(!ParcelTrackingWindow::noServiceText().contains(QStringLiteral("未找到")));

    // Named in the branding file, the service is asked and "查询" says nothing more.
    MainWindow named(services, Branding::makers(), trackingAt(QStringLiteral("http://tracking.example.invalid/")));
    click(&named, QStringLiteral("超级按钮_快递查询"));
    QWidget *asking = named.registry().existing(WindowId::ParcelTracking);
    QVERIFY(child(asking, QStringLiteral("按钮1"))->toolTip().isEmpty());
    type(asking, QStringLiteral("快递单号"), QStringLiteral("123"));
    click(asking, QStringLiteral("按钮1"));
    // services is shared with the first window, which asked nothing, so this query alone makes the
    // count 1.
    QCOMPARE(services.requested.size(), 1);
    // The request starts with the named address, then "?id=" and the key.
    QVERIFY(services.requested[0].startsWith(QStringLiteral("http://tracking.example.invalid/?id=") + kKey));
}

void TestTools::replies_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QStringList>("records");
    QTest::newRow("json, time in a progress text, escapes") << QString::fromUtf8(kThreeRecords) << kThreeRows;
    QTest::newRow("json without records")
        << QStringLiteral("{\"message\":\"参数错误\",\"status\":\"0\",\"data\":[]}") << QStringList{};
    QTest::newRow("top-level array") << QStringLiteral("[{\"context\":\"已签收\",\"time\":\"10:31\"}]")
                                     << QStringList{QStringLiteral("10:31|已签收")};
    // An empty reply gives no records.
    QTest::newRow("empty") << QString() << QStringList{};
    // Not JSON (cut off): the records up to the cut are read as written.
    QTest::newRow("cut-off json") << QStringLiteral("{\"data\":[{\"time\":\"2013-10-22 "
                                                    "10:31:00\",\"context\":\"已签收\"},"
                                                    "{\"time\":\"2013-10-21 18:02:00\",\"context\":\"派件中\"},{\"ti")
                                  << QStringList{QStringLiteral("2013-10-22 10:31:00|已签收"),
                                                 QStringLiteral("2013-10-21 18:02:00|派件中")};
    // The word "time", even quoted inside markup, makes no record.
    QTest::newRow("error page mentioning time")
        << QStringLiteral("<html><body>Gateway time-out: \"time\" </body></html>") << QStringList{};
    QTest::newRow("plain text with the word time")
        << QStringLiteral("request timed out, try another time") << QStringList{};
}

void TestTools::replies()
{
    QFETCH(QString, reply);
    QFETCH(QStringList, records);
    QStringList found;
    for (const TrackingRecord &record : parseTrackingReply(reply))
        found << record.time + u'|' + record.context;
    QCOMPARE(found, records);
}

void TestTools::queries_data()
{
    // Each query runs against the server's current body; the list keeps every earlier row.
    QTest::addColumn<QList<QByteArray>>("bodies");
    QTest::addColumn<QStringList>("finalRows");
    QTest::addColumn<int>("messages");
    // The last column counts not-found boxes.
    QTest::newRow("three records") << QList<QByteArray>{kThreeRecords} << kThreeRows << 0;
    // A second query appends its rows below the first: six rows.
    QTest::newRow("the same query twice")
        << QList<QByteArray>{kThreeRecords, kThreeRecords} << kThreeRows + kThreeRows << 0;
    QTest::newRow("empty reply") << QList<QByteArray>{QByteArray()} << QStringList{} << 1;
    // A query that finds nothing says so, even below the rows of an earlier one.
    QTest::newRow("nothing after a success") << QList<QByteArray>{kThreeRecords, QByteArray()} << kThreeRows << 1;
    // HTML that still carries "time" and "context" pairs gives a row and no message.
    QTest::newRow("not json") << QList<QByteArray>{QByteArray("<p>\"time\":\"10:31\",\"context\":\"已签收\"}</p>")}
                              << QStringList{QStringLiteral("10:31|已签收")} << 0;
}

void TestTools::queries()
{
    QFETCH(QList<QByteArray>, bodies);
    QFETCH(QStringList, finalRows);
    QFETCH(int, messages);
    // Declared first, so it outlives the client and window that talk to it.
    TrackingServer server;
    HttpServices services;
    MainWindow main(services, Branding::makers(), trackingAt(server.address()));
    click(&main, QStringLiteral("超级按钮_快递查询"));
    QWidget *window = main.registry().existing(WindowId::ParcelTracking);
    type(window, QStringLiteral("快递单号"), QStringLiteral("123"));
    for (const QByteArray &body : bodies) {
        server.body = body;
        ask(window);
    }
    QCOMPARE(rows(window), finalRows);
    QCOMPARE(notFoundMessages(services), messages);
    QCOMPARE(server.targets.size(), bodies.size());
    // Index 0's code is shunfeng, the number is 123, and type goes as "html|text|json" unencoded.
    QCOMPARE(server.targets.first(), "/?id=" + kKey.toLatin1() + "&com=shunfeng&nu=123&type=html|text|json");
}

void TestTools::numberStaysInItsKey()
{
    TrackingServer server;
    server.body = kThreeRecords;
    HttpServices services;
    MainWindow main(services, Branding::makers(), trackingAt(server.address()));
    click(&main, QStringLiteral("超级按钮_快递查询"));
    QWidget *window = main.registry().existing(WindowId::ParcelTracking);
    // Index 33 is "共速达物流|快递", whose code is gongsuda.
    qobject_cast<QComboBox *>(child(window, QStringLiteral("快递")))->setCurrentIndex(33);
    // Spaces, &, =, # and non-ASCII text: sent unencoded they would add com and x items or cut the
    // query at #.
    const QString number = QStringLiteral(" 12 3&com=ems&x=1#frag 单号 ");
    type(window, QStringLiteral("快递单号"), number);
    ask(window);
    QCOMPARE(server.targets.size(), 1);
    // mid(2) drops the leading "/?".
    const QUrlQuery query(QString::fromLatin1(server.targets.first().mid(2)));
    QStringList keys;
    for (const auto &[key, value] : query.queryItems(QUrl::FullyDecoded))
        keys << key;
    // Exactly these four keys in this order, so the number's & and = made no items of their own.
    QCOMPARE(keys, (QStringList{"id", "com", "nu", "type"}));
    QCOMPARE(query.queryItemValue(QStringLiteral("com")), QStringLiteral("gongsuda"));
    // Decoded, the value equals the number with its spaces, so it is sent untrimmed.
    QCOMPARE(query.queryItemValue(QStringLiteral("nu"), QUrl::FullyDecoded), number);
    QCOMPARE(rows(window), kThreeRows);

    // Without a number nothing is asked.
    type(window, QStringLiteral("快递单号"), QStringLiteral("  "));
    const qsizetype asked = services.requested.size();
    ask(window);
    QCOMPARE(services.requested.size(), asked);
    // The one message is the not-found box; the successful query showed none.
    QCOMPARE(notFoundMessages(services), 1);
}

void TestTools::failuresSayWhatHappened_data()
{
    // How the service behaves, the message the query shows (none: rows only), and the rows.
    QTest::addColumn<QString>("behaviour"); // "answer", "silent" or "down"
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("records");
    // "down" closes the listener, so the connection is refused.
    QTest::newRow("refused") << "down" << QByteArray() << QByteArray()
                             << QStringLiteral("无法连接查询服务，请检查网络连接后再试。") << QStringList{};
    QTest::newRow("time-out") << "silent" << QByteArray() << QByteArray()
                              << QStringLiteral("查询服务没有及时回复（连接超时），请稍后再试。") << QStringList{};
    // A 500 carrying a valid body still gives no rows: the status decides.
    QTest::newRow("500") << "answer" << QByteArray("500 Internal Server Error") << kThreeRecords
                         << QStringLiteral("查询服务出错（HTTP 状态 500），请稍后再试。") << QStringList{};
    QTest::newRow("not json") << "answer" << QByteArray("200 OK") << QByteArray("<html><body>请先登录</body></html>")
                              << QStringLiteral("查询服务的回复不是快递查询结果，无法读取，请稍后再试。") << QStringList{};
    QTest::newRow("json without records") << "answer" << QByteArray("200 OK")
                                          << QByteArray("{\"message\":\"ok\",\"status\":\"1\",\"data\":[]}") << kNotFound
                                          << QStringList{};
    QTest::newRow("records") << "answer" << QByteArray("200 OK") << kThreeRecords << QString() << kThreeRows;
}

void TestTools::failuresSayWhatHappened()
{
    QFETCH(QString, behaviour);
    QFETCH(QByteArray, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, message);
    QFETCH(QStringList, records);
    TrackingServer server;
    server.status = status;
    server.body = body;
    server.silent = behaviour == QLatin1String("silent");
    const QString address = server.address();
    // Closing after the address was taken leaves nothing listening on that port.
    if (behaviour == QLatin1String("down"))
        server.close();
    HttpServices services;
    // Replaced before the window exists, so every query in this test uses these limits.
    services.client = HttpClient(HttpClient::Limits{400, 1024 * 1024, 0, 5000, {}});
    MainWindow main(services, Branding::makers(), trackingAt(address));
    click(&main, QStringLiteral("超级按钮_快递查询"));
    QWidget *window = main.registry().existing(WindowId::ParcelTracking);
    type(window, QStringLiteral("快递单号"), QStringLiteral("123"));
    ask(window);
    QCOMPARE(rows(window), records);
    QCOMPARE(messageTexts(services), message.isEmpty() ? QStringList{} : QStringList{message});
    if (!message.isEmpty())
        QCOMPARE(services.messages.first().message.title, QStringLiteral("提示"));

    // A failure after records still says what happened, and leaves the rows alone.
    if (message.isEmpty() || message == kNotFound)
        return;
    // A second server whose first query succeeds, so rows exist before the failure.
    TrackingServer working;
    working.body = kThreeRecords;
    MainWindow other(services, Branding::makers(), trackingAt(working.address()));
    click(&other, QStringLiteral("超级按钮_快递查询"));
    QWidget *second = other.registry().existing(WindowId::ParcelTracking);
    type(second, QStringLiteral("快递单号"), QStringLiteral("123"));
    ask(second);
    QCOMPARE(rows(second), kThreeRows);
    // Cleared so only the failure's message is compared.
    services.messages.clear();
    working.body = body;
    working.status = status;
    working.silent = server.silent;
    // "down" closes this server too; the window keeps asking its address.
    if (behaviour == QLatin1String("down"))
        working.close();
    ask(second);
    // The earlier rows stay untouched by the failure.
    QCOMPARE(rows(second), kThreeRows);
    QCOMPARE(messageTexts(services), QStringList{message});
}

void TestTools::secondClickWhileQueryingIsIgnored()
{
    TrackingServer server;
    server.body = kThreeRecords;
    // The reply comes 300 ms after the request, and the second click at 100 ms lands while the
    // first query is busy.
    server.delayMs = 300;
    HttpServices services;
    MainWindow main(services, Branding::makers(), trackingAt(server.address()));
    click(&main, QStringLiteral("超级按钮_快递查询"));
    // QPointer becomes null once the window is deleted instead of dangling.
    QPointer<QWidget> window = main.registry().existing(WindowId::ParcelTracking);
    type(window, QStringLiteral("快递单号"), QStringLiteral("123"));
    bool clickedAgain = false;
    // The window is the timer's context, so the lambda is dropped if the window is gone.
    QTimer::singleShot(100, window, [&] {
        click(window, QStringLiteral("按钮1"));
        clickedAgain = true;
    });
    click(window, QStringLiteral("按钮1"));
    QTRY_VERIFY(clickedAgain);
    QTRY_COMPARE(rows(window), kThreeRows);
    // Only one request reached the server: the second click asked nothing.
    QCOMPARE(server.targets.size(), 1);

    // Closing the window while its query runs: the reply finds no window and nothing breaks.
    QTimer::singleShot(100, window, [&] { window->close(); });
    click(window, QStringLiteral("按钮1"));
    // Closing deletes the window, which the null QPointer confirms.
    QTRY_VERIFY(window.isNull());
    // The reply arriving after the window is gone shows no message.
    QCOMPARE(services.messages.size(), 0);
}

void TestTools::giftDownloads_data()
{
    // The branding file's section "服务" (none: the built-in gifts), each row's address and code
    // ("" when the row has nothing to open), and the archive password.
    QTest::addColumn<QString>("ini");
    QTest::addColumn<QStringList>("addresses");
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QString>("password");
    // QIHUI_SOURCE_DIR comes from the build; the materials folder stands for what is installed.
    const QString materials = QStringLiteral(QIHUI_SOURCE_DIR "/materials");
    // Installed: only rows 2 and 4 have something to open, both inside the materials folder, with
    // no codes or password.
    QTest::newRow("installed") << QString()
                               << QStringList{{}, materials + "/backgrounds", {}, materials + "/guide.html"}
                               << QStringList{{}, {}, {}, {}} << QString();
    // The file's 赠品1 and 赠品2 replace rows 1 and 2, row 4 keeps the installed guide, and 赠品解压密码
    // gives the password.
    QTest::newRow("an agent's shares win")
        << QStringLiteral("[服务]\r\n赠品1：=https://pan.example/s/marketing\r\n赠品1提取码：=k7m2\r\n"
                          "赠品2：=https://pan.example/s/backgrounds\r\n赠品解压密码：=52013\r\n")
        << QStringList{"https://pan.example/s/marketing", "https://pan.example/s/backgrounds", {}, materials + "/guide.html"}
        << QStringList{"k7m2", {}, {}, {}} << QStringLiteral("52013");
}

void TestTools::giftDownloads()
{
    QFETCH(QString, ini);
    QFETCH(QStringList, addresses);
    QFETCH(QStringList, codes);
    QFETCH(QString, password);
    FakeServices services;
    const QString materials = QStringLiteral(QIHUI_SOURCE_DIR "/materials");
    // The UTF-8 byte order mark and "\r\n" line ends are parsed as a file saved with them would
    // be.
    MainWindow main(services, Branding::makers(), ServiceAddresses::from(IniFile::parse("\xEF\xBB\xBF" + ini.toUtf8()), materials));
    click(&main, QStringLiteral("超级按钮_赠品下载"));
    QWidget *window = main.registry().existing(WindowId::GiftDownloads);
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QStringLiteral("赠品下载"));
    QCOMPARE(window->size(), QSize(841, 255));
    auto *field = qobject_cast<QLineEdit *>(child(window, QStringLiteral("编辑框21")));
    // With a password, focus starts in the password field.
    if (!password.isEmpty())
        QCOMPARE(window->focusWidget(), field);

    // Each "下载" opens whatever its own address field holds; a row with nothing to open is
    // disabled and its tooltip names the branding key that would give it.
    const QStringList buttons{"按钮12", "按钮4", "按钮3", "按钮1"};
    const QStringList fields{"编辑框24", "编辑框7", "编辑框6", "编辑框1"};
    // The three lists run in parallel, one entry per row.
    const QStringList codeFields{"编辑框4", "编辑框8", "编辑框25", "编辑框2"};
    for (int row = 0; row < 4; ++row) {
        QCOMPARE(text(window, fields[row]), addresses[row]);
        QCOMPARE(text(window, codeFields[row]), codes[row]);
        QWidget *button = child(window, buttons[row]);
        QCOMPARE(button->isEnabled(), !addresses[row].isEmpty());
        if (addresses[row].isEmpty()) {
            // The tooltip names the key "赠品N：" with N = row + 1.
            QVERIFY2(button->toolTip().contains(QStringLiteral("赠品%1：").arg(row + 1)), qPrintable(button->toolTip()));
            continue;
        }
        QVERIFY(button->toolTip().isEmpty());
        click(window, buttons[row]);
        // Each click opens the field's text as it stands.
        QCOMPARE(services.opened.last(), addresses[row]);
        // What the program installed exists where the field says.
        if (!addresses[row].startsWith(QStringLiteral("https://")))
            QVERIFY(QFileInfo::exists(addresses[row]));
    }
    // Typing an address into an empty row enables its button; emptying a field disables it.
    type(window, QStringLiteral("编辑框6"), QStringLiteral("pan.example/s/typed by hand"));
    QVERIFY(child(window, QStringLiteral("按钮3"))->isEnabled());
    // Text with no scheme is opened exactly as typed.
    click(window, QStringLiteral("按钮3"));
    QCOMPARE(services.opened.last(), QStringLiteral("pan.example/s/typed by hand"));
    type(window, QStringLiteral("编辑框1"), QString());
    QVERIFY(!child(window, QStringLiteral("按钮1"))->isEnabled());

    // The archive password: shown only for archives, and it cannot be typed over.
    QCOMPARE(field->text(), password);
    QCOMPARE(field->isVisible(), !password.isEmpty());
    QCOMPARE(child(window, QStringLiteral("透明标签23"))->isVisible(), !password.isEmpty());
    if (password.isEmpty())
        return;
    // Typing over a selection, a Backspace and a programmatic clear() must each leave the
    // password.
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("9x"));
    QCOMPARE(field->text(), password);
    QTest::keyClick(field, Qt::Key_Backspace);
    QCOMPARE(field->text(), password);
    field->clear();
    QCOMPARE(field->text(), password);
}

void TestTools::materialButtons_data()
{
    // Where the button is (a catalogue button opening its window; empty: the main window's
    // flagship page), the branding file's section "服务", whether the materials are installed,
    // and what OK opens (relative to the materials folder unless it is an address) after which
    // question. Empty `opened`: the button is disabled.
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("ini");
    QTest::addColumn<bool>("installed");
    QTest::addColumn<QString>("opened");
    QTest::addColumn<QString>("question");
    const QString arrows = QStringLiteral("超级按钮_箭头素材下载");
    // A catalogue button opens the window holding the arrows button; installed, OK opens the
    // materials' "arrows".
    QTest::newRow("twin arrows, installed") << "超级按钮1" << arrows << QString() << true << "arrows"
                                            << QStringLiteral("下载箭头素材");
    QTest::newRow("poster arrows, an agent's archive wins")
        << "按钮2" << arrows
        << QStringLiteral("[服务]\r\n箭头素材：=https://pan.example/s/arrows\r\n箭头素材密码：=8k3d\r\n") << true
        << "https://pan.example/s/arrows" << QStringLiteral("下载箭头素材");
    QTest::newRow("avatars, installed") << "按钮44" << "按钮3" << QString() << true << "avatars"
                                        << QStringLiteral("下载头像素材");
    QTest::newRow("avatars, an agent's page wins")
        << "按钮44" << "按钮3" << QStringLiteral("[服务]\r\n头像素材：=https://pan.example/s/avatars\r\n") << true
        << "https://pan.example/s/avatars" << QStringLiteral("下载头像素材");
    // Empty window means the main window's flagship page; nothing installed and no file: disabled.
    QTest::newRow("arrows nowhere") << QString() << arrows << QString() << false << QString() << QString();
    QTest::newRow("avatars nowhere") << "按钮44" << "按钮3" << QString() << false << QString() << QString();
    // Not installed, the file alone still enables the avatars button.
    QTest::newRow("avatars only from the branding file")
        << "按钮44" << "按钮3" << QStringLiteral("[服务]\r\n头像素材：=https://pan.example/s/avatars\r\n") << false
        << "https://pan.example/s/avatars" << QStringLiteral("下载头像素材");
}

void TestTools::materialButtons()
{
    QFETCH(QString, window);
    QFETCH(QString, button);
    QFETCH(QString, ini);
    QFETCH(bool, installed);
    QFETCH(QString, opened);
    QFETCH(QString, question);
    const QString materials = QStringLiteral(QIHUI_SOURCE_DIR "/materials");
    FakeServices services;
    MainWindow main(services, Branding::makers(),
                    ServiceAddresses::from(IniFile::parse("\xEF\xBB\xBF" + ini.toUtf8()), installed ? materials : QString()));
    main.show();
    // openFromCatalogue may give null, which the next check catches.
    QWidget *host = window.isEmpty() ? &main : main.openFromCatalogue(window);
    QVERIFY(host);
    QWidget *control = child(host, button);
    if (opened.isEmpty()) {
        QVERIFY(!control->isEnabled());
        // The disabled button's tooltip names the branding key for its material.
        QVERIFY2(control->toolTip().contains(button == QStringLiteral("按钮3") ? QStringLiteral("头像素材：")
                                                                               : QStringLiteral("箭头素材：")),
                 qPrintable(control->toolTip()));
        return;
    }
    QVERIFY(control->isEnabled());
    // "://" marks an address; any other name is joined to the materials folder.
    if (!opened.contains(QLatin1String("://")))
        opened = materials + u'/' + opened;

    // Cancel opens nothing; OK opens the material.
    services.queueAnswer(Cancel);
    click(host, button);
    // Cancel still asks but opens nothing.
    QVERIFY(services.opened.isEmpty());
    services.queueAnswer(Ok);
    click(host, button);
    QCOMPARE(services.opened, QStringList{opened});
    // Two questions, one for each click.
    QCOMPARE(services.messages.size(), 2);
    const Message &asked = services.messages.last().message;
    QCOMPARE(asked.title, question);
    QCOMPARE(asked.buttons, MessageButtons::OkCancel);
    // The question names the installed folder, or an archive's password.
    if (!opened.contains(QLatin1String("://")))
        QVERIFY2(asked.text.contains(QDir::toNativeSeparators(opened)), qPrintable(asked.text));
    else if (ini.contains(QStringLiteral("箭头素材密码")))
        QCOMPARE(asked.text, QStringLiteral("箭头素材压缩包 解压密码：8k3d"));
    else
        QCOMPARE(asked.text, QStringLiteral("下载头像素材后上传到图片空间,替换软件中的图片地址."));
}

void TestTools::noInventedShareAddresses()
{
    // Downloads come from the materials we install or from an agent's branding file: no file the
    // program is built from, installs or runs names a cloud-drive share of its own. Nor does it name
    // a host of the maker's or a service page that was never given to it: the demonstration
    // server, the tracking service and the demotion check come from the branding file only.
    const QStringList shareHosts{"pan.baidu.", "yun.baidu.", "weiyun.", "lanzou", "ctfile.", "115.com/s/", "vdisk.",
                                 "kuaipan.", "lihesoft", "jiangquan"};
    // A host name starts a word: "projectFile." names no share host.
    QList<QRegularExpression> patterns;
    // The lookbehind matches a host only where no letter, digit or underscore precedes it; escape
    // makes '.' literal, and case is ignored.
    for (const QString &host : shareHosts)
        patterns.append(QRegularExpression(QStringLiteral("(?<![A-Za-z0-9_])") + QRegularExpression::escape(host),
                                           QRegularExpression::CaseInsensitiveOption));
    int scanned = 0;
    for (const char *folder : {"src", "examples", "materials", "templates", "packaging"}) {
        QDirIterator files(QStringLiteral(QIHUI_SOURCE_DIR "/") + QLatin1String(folder), QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            // PNG and JPEG files are skipped; every other file is read as UTF-8 text.
            if (path.endsWith(QLatin1String(".png")) || path.endsWith(QLatin1String(".jpg")))
                continue;
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString content = QString::fromUtf8(file.readAll());
            ++scanned;
            for (const QRegularExpression &host : patterns)
                QVERIFY2(!content.contains(host), qPrintable(path + QStringLiteral(": ") + host.pattern()));
        }
    }
    // Over 100 files must have been read, so a wrong source folder fails instead of passing with
    // nothing scanned.
    QVERIFY(scanned > 100);
}

void TestTools::agentJoin_data()
{
    QTest::addColumn<bool>("agent");
    QTest::addColumn<QString>("contact");
    // The maker's branding shows its own contact.
    QTest::newRow("maker") << false << QStringLiteral("栎禾软件");
    QTest::newRow("agent") << true << QStringLiteral("vu");
}

void TestTools::agentJoin()
{
    QFETCH(bool, agent);
    QFETCH(QString, contact);
    // An agent's branding is built from the name, the contact, a shop address and the chat address
    // made from the contact.
    const Branding branding = agent
                                  ? Branding{QStringLiteral("苍隼软件"), contact,
                                             QStringLiteral("http://agent.taobao.com/"), Branding::chatAddress(contact)}
                                  : Branding::makers();
    FakeServices services;
    MainWindow main(services, branding);
    QWidget *window = main.openFromCatalogue(QStringLiteral("按钮52"));
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QStringLiteral("加盟代理"));
    QCOMPARE(window->size(), QSize(528, 532));
    QCOMPARE(text(window, QStringLiteral("透明标签_销售旺旺")), contact);
    QVERIFY(text(window, QStringLiteral("透明标签2")).endsWith(QStringLiteral("加盟代理 联系旺旺：")));
    click(window, QStringLiteral("图片框1"));
    // Clicking the picture opens the branding's serviceLink, exactly once.
    QCOMPARE(services.opened, QStringList{branding.serviceLink});
}

QTEST_MAIN(TestTools)
#include "tst_tools.moc"

// The shop tools: the parcel-tracking query against a local tracking service, the gift downloads and the
// agent join, driven from the main window as a user drives them.
#include "app/Branding.h"
#include "app/MainWindow.h"
#include "platform/FakeServices.h"
#include "platform/HttpClient.h"
#include "support/Driving.h"
#include "tools/Couriers.h"
#include "tools/ParcelTrackingWindow.h"
#include "tools/TrackingReply.h"
#include "ui/BusyGuard.h"

#include <QComboBox>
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

const QString kKey = QStringLiteral("0123456789ABCDEF0123456789ABCDEF");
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
    QByteArray body;
    int delayMs = 0;
    QList<QByteArray> targets;

    TrackingServer()
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { read(socket); });
        });
        listen(QHostAddress::LocalHost);
    }
    QString address() const { return QStringLiteral("http://127.0.0.1:%1/").arg(serverPort()); }

private:
    void read(QTcpSocket *socket)
    {
        const QByteArray request = socket->property("buffer").toByteArray() + socket->readAll();
        if (!request.contains("\r\n\r\n"))
            return void(socket->setProperty("buffer", request));
        targets << request.split(' ').value(1);
        const QByteArray reply = "HTTP/1.1 200 OK\r\nContent-Type: text/plain; "
                                 "charset=utf-8\r\nContent-Length: "
                                 + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
        QTimer::singleShot(delayMs, socket, [socket, reply] {
            socket->write(reply);
            socket->disconnectFromHost();
        });
    }
};

// Recorded messages and shell, real HTTP with short time-outs.
struct HttpServices : FakeServices
{
    HttpClient client{HttpClient::Limits{3000, 1024 * 1024, 0, 10000, {}}};
    void httpGet(const QString &address, QObject *context, std::function<void(const HttpReply &)> done) override
    {
        requested << address;
        client.get(address, context, std::move(done));
    }
};

// Asks for the typed number and waits for the answer.
void ask(QWidget *window)
{
    click(window, QStringLiteral("按钮1"));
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
    ServiceAddresses addresses = ServiceAddresses::builtIn();
    addresses.tracking = address;
    addresses.trackingKey = kKey;
    return addresses;
}

int notFoundMessages(const FakeServices &services)
{
    int count = 0;
    for (const FakeServices::ShownMessage &shown : services.messages) {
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
    void replies_data();
    void replies();
    void queries_data();
    void queries();
    void numberStaysInItsKey();
    void secondClickWhileQueryingIsIgnored();
    void giftDownloads();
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
    click(&main, QStringLiteral("超级按钮_快递查询"));
    QCOMPARE(main.registry().openWindows(), QList<QWidget *>{window});

    auto *combo = qobject_cast<QComboBox *>(child(window, QStringLiteral("快递")));
    QCOMPARE(combo->count(), 79);
    QCOMPARE(combo->currentIndex(), 0);
    QCOMPARE(combo->currentText(), QStringLiteral("顺丰快递"));
    QCOMPARE(combo->itemText(9), QStringLiteral("EMS快递"));
    QCOMPARE(combo->itemText(33), QStringLiteral("共速达物流|快递"));
    QCOMPARE(combo->itemText(78), QStringLiteral("中邮物流"));
    QCOMPARE(courierCode(QStringLiteral("共速达物流|快递")), QStringLiteral("gongsuda"));
    QCOMPARE(courierCode(QStringLiteral("共速达物流")), QString());
    QSet<QString> codes;
    for (const Courier &courier : couriers())
        codes << courier.code;
    QCOMPARE(codes.size(), 79);

    auto *list = qobject_cast<QTreeWidget *>(child(window, QStringLiteral("记录")));
    QCOMPARE(list->columnCount(), 2);
    QCOMPARE(list->headerItem()->text(0), QStringLiteral("时间"));
    QCOMPARE(list->headerItem()->text(1), QStringLiteral("地点和跟踪进度"));
    QCOMPARE(list->columnWidth(0), 135);
    QCOMPARE(list->columnWidth(1), 309);
    QCOMPARE(list->topLevelItemCount(), 0);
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
    QTest::newRow("empty") << QString() << QStringList{};
    // Not JSON (cut off): the records up to the cut are read as written.
    QTest::newRow("cut-off json") << QStringLiteral("{\"data\":[{\"time\":\"2013-10-22 "
                                                    "10:31:00\",\"context\":\"已签收\"},"
                                                    "{\"time\":\"2013-10-21 18:02:00\",\"context\":\"派件中\"},{\"ti")
                                  << QStringList{QStringLiteral("2013-10-22 10:31:00|已签收"),
                                                 QStringLiteral("2013-10-21 18:02:00|派件中")};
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
    QTest::newRow("three records") << QList<QByteArray>{kThreeRecords} << kThreeRows << 0;
    QTest::newRow("the same query twice")
        << QList<QByteArray>{kThreeRecords, kThreeRecords} << kThreeRows + kThreeRows << 0;
    QTest::newRow("empty reply") << QList<QByteArray>{QByteArray()} << QStringList{} << 1;
    // A query that finds nothing says so, even below the rows of an earlier one.
    QTest::newRow("nothing after a success") << QList<QByteArray>{kThreeRecords, QByteArray()} << kThreeRows << 1;
    QTest::newRow("not json") << QList<QByteArray>{QByteArray("<p>\"time\":\"10:31\",\"context\":\"已签收\"}</p>")}
                              << QStringList{QStringLiteral("10:31|已签收")} << 0;
}

void TestTools::queries()
{
    QFETCH(QList<QByteArray>, bodies);
    QFETCH(QStringList, finalRows);
    QFETCH(int, messages);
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
    qobject_cast<QComboBox *>(child(window, QStringLiteral("快递")))->setCurrentIndex(33);
    const QString number = QStringLiteral(" 12 3&com=ems&x=1#frag 单号 ");
    type(window, QStringLiteral("快递单号"), number);
    ask(window);
    QCOMPARE(server.targets.size(), 1);
    const QUrlQuery query(QString::fromLatin1(server.targets.first().mid(2)));
    QStringList keys;
    for (const auto &[key, value] : query.queryItems(QUrl::FullyDecoded))
        keys << key;
    QCOMPARE(keys, (QStringList{"id", "com", "nu", "type"}));
    QCOMPARE(query.queryItemValue(QStringLiteral("com")), QStringLiteral("gongsuda"));
    QCOMPARE(query.queryItemValue(QStringLiteral("nu"), QUrl::FullyDecoded), number);
    QCOMPARE(rows(window), kThreeRows);

    // The service is down: no row is added, the not-found message is shown.
    server.close();
    ask(window);
    QCOMPARE(rows(window), kThreeRows);
    QCOMPARE(notFoundMessages(services), 1);

    // Without a number nothing is asked.
    type(window, QStringLiteral("快递单号"), QStringLiteral("  "));
    const qsizetype asked = services.requested.size();
    ask(window);
    QCOMPARE(services.requested.size(), asked);
    QCOMPARE(notFoundMessages(services), 2);
}

void TestTools::secondClickWhileQueryingIsIgnored()
{
    TrackingServer server;
    server.body = kThreeRecords;
    server.delayMs = 300;
    HttpServices services;
    MainWindow main(services, Branding::makers(), trackingAt(server.address()));
    click(&main, QStringLiteral("超级按钮_快递查询"));
    QPointer<QWidget> window = main.registry().existing(WindowId::ParcelTracking);
    type(window, QStringLiteral("快递单号"), QStringLiteral("123"));
    bool clickedAgain = false;
    QTimer::singleShot(100, window, [&] {
        click(window, QStringLiteral("按钮1"));
        clickedAgain = true;
    });
    click(window, QStringLiteral("按钮1"));
    QTRY_VERIFY(clickedAgain);
    QTRY_COMPARE(rows(window), kThreeRows);
    QCOMPARE(server.targets.size(), 1);

    // Closing the window while its query runs: the reply finds no window and nothing breaks.
    QTimer::singleShot(100, window, [&] { window->close(); });
    click(window, QStringLiteral("按钮1"));
    QTRY_VERIFY(window.isNull());
    QCOMPARE(services.messages.size(), 0);
}

void TestTools::giftDownloads()
{
    FakeServices services;
    MainWindow main(services, Branding::makers());
    click(&main, QStringLiteral("超级按钮_赠品下载"));
    QWidget *window = main.registry().existing(WindowId::GiftDownloads);
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QStringLiteral("赠品下载"));
    QCOMPARE(window->size(), QSize(841, 255));
    auto *password = qobject_cast<QLineEdit *>(child(window, QStringLiteral("编辑框21")));
    QCOMPARE(window->focusWidget(), password);
    const QString archivePassword = password->text();
    QCOMPARE(archivePassword.size(), 5);
    QVERIFY(archivePassword.toInt() > 0);

    // Typing over the password: after every keystroke the field shows it again.
    password->selectAll();
    QTest::keyClicks(password, QStringLiteral("9x"));
    QCOMPARE(password->text(), archivePassword);
    QTest::keyClick(password, Qt::Key_Backspace);
    QCOMPARE(password->text(), archivePassword);
    password->clear();
    QCOMPARE(password->text(), archivePassword);

    // Each "下载" opens whatever its own address field holds, typed text included.
    const QList<QPair<QString, QString>> rowsOf{
        {"按钮12", "编辑框24"}, {"按钮4", "编辑框7"}, {"按钮3", "编辑框6"}, {"按钮1", "编辑框1"}};
    for (const auto &[button, field] : rowsOf) {
        QVERIFY(text(window, field).startsWith(QStringLiteral("https://")));
        click(window, button);
        QCOMPARE(services.opened.last(), text(window, field));
    }
    type(window, QStringLiteral("编辑框7"), QStringLiteral("pan.example/s/typed by hand"));
    click(window, QStringLiteral("按钮4"));
    QCOMPARE(services.opened.last(), QStringLiteral("pan.example/s/typed by hand"));
    QCOMPARE(services.opened.size(), 5);
    for (const char *code : {"编辑框4", "编辑框8", "编辑框25", "编辑框2"})
        QCOMPARE(text(window, QString::fromUtf8(code)).size(), 4);
}

void TestTools::agentJoin_data()
{
    QTest::addColumn<bool>("agent");
    QTest::addColumn<QString>("contact");
    QTest::newRow("maker") << false << QStringLiteral("栎禾软件");
    QTest::newRow("agent") << true << QStringLiteral("vu");
}

void TestTools::agentJoin()
{
    QFETCH(bool, agent);
    QFETCH(QString, contact);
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
    QCOMPARE(services.opened, QStringList{branding.serviceLink});
}

QTEST_MAIN(TestTools)
#include "tst_tools.moc"

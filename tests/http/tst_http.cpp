#include "platform/HttpClient.h"
#include "platform/WebAddress.h"
#include "ui/BusyGuard.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QStringEncoder>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>
#include <vector>

Q_DECLARE_METATYPE(HttpFailure)

namespace {

// Short enough to keep the suite quick, long enough for a busy machine to answer in time.
constexpr int timeoutMs = 600;
constexpr qint64 bodyLimit = 4096;

// The whole request may take this long in the tests.
constexpr int totalMs = 2500;
// The client checks for a stalled transfer about once a second.
constexpr int stallCheckMs = 1100;

HttpClient::Limits testLimits() { return {timeoutMs, bodyLimit, 5, totalMs, {}}; }

QByteArray gbk(const QString &text) { return QStringEncoder("GB18030").encode(text); }

const QString demoCode = QStringLiteral("<div class=\"J_TWidget\">演示代码 <a href=\"http://shop.example/\">栎禾软件</a></div>");

// A request line and header block as the server read them off the wire.
struct Received
{
    QByteArray method;
    QByteArray target;
    QByteArray version;
    QList<std::pair<QByteArray, QByteArray>> headers;
    QByteArray afterHeaders; // anything the client sent after the header block

    QByteArray path() const { return target.left(target.indexOf('?') < 0 ? target.size() : target.indexOf('?')); }
    QByteArray header(const QByteArray &name) const
    {
        for (const auto &[key, value] : headers)
            if (key.compare(name, Qt::CaseInsensitive) == 0)
                return value;
        return {};
    }
    bool has(const QByteArray &name) const
    {
        for (const auto &header : headers)
            if (header.first.compare(name, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    }
};

QByteArray head(const QByteArray &status, const QByteArray &headers)
{
    return "HTTP/1.1 " + status + "\r\n" + headers + "\r\n";
}

// A complete response that closes the connection after the body.
void answer(QTcpSocket *socket, const QByteArray &status, const QByteArray &headers, const QByteArray &body)
{
    socket->write(head(status, headers + "Content-Length: " + QByteArray::number(body.size())
                                   + "\r\nConnection: close\r\n")
                  + body);
    socket->disconnectFromHost();
}

QByteArray chunk(const QByteArray &data) { return QByteArray::number(data.size(), 16) + "\r\n" + data + "\r\n"; }

QList<QByteArray> chunked(const QByteArray &body, qsizetype size)
{
    QList<QByteArray> pieces{head("200 OK", "Content-Type: text/html\r\nTransfer-Encoding: chunked\r\n")};
    for (qsizetype at = 0; at < body.size(); at += size)
        pieces << chunk(body.mid(at, size));
    pieces << "0\r\n\r\n";
    return pieces;
}

// Writes one piece every `gapMs`, then closes the connection unless told to keep it open.
void pace(QTcpSocket *socket, QList<QByteArray> pieces, int gapMs, bool closeAtEnd = true)
{
    auto *timer = new QTimer(socket);
    QObject::connect(timer, &QTimer::timeout, socket, [socket, timer, pieces, closeAtEnd]() mutable {
        if (pieces.isEmpty()) {
            timer->stop();
            if (closeAtEnd)
                socket->disconnectFromHost();
            return;
        }
        socket->write(pieces.takeFirst());
        socket->flush();
    });
    timer->start(gapMs);
}

// A self-signed certificate for 127.0.0.1 and its key, made for these tests only.
const char testCertificatePem[] =
    "-----BEGIN CERTIFICATE-----\n"
    "MIIBkDCCATagAwIBAgIUZoDbFcPwJVXWBsXXm/GoialDFCkwCgYIKoZIzj0EAwIw\n"
    "FDESMBAGA1UEAwwJMTI3LjAuMC4xMCAXDTI2MTIxMzE0NTY0MFoYDzIxMjYxMTE5\n"
    "MTQ1NjQwWjAUMRIwEAYDVQQDDAkxMjcuMC4wLjEwWTATBgcqhkjOPQIBBggqhkjO\n"
    "PQMBBwNCAAR4B77UWsFa8gzOK5/rYifqtQiE0YYZQpP7wB/Q9l3EOk/TR8VaCvSO\n"
    "/r9AOSkkTzuomlZZmm20kqOhbHngyq2Po2QwYjAdBgNVHQ4EFgQUlU3bUchx30kV\n"
    "vlhAYt10ctknnZUwHwYDVR0jBBgwFoAUlU3bUchx30kVvlhAYt10ctknnZUwDwYD\n"
    "VR0TAQH/BAUwAwEB/zAPBgNVHREECDAGhwR/AAABMAoGCCqGSM49BAMCA0gAMEUC\n"
    "IQDRbnOnNhuF92WnHl9j3wAA8cBvOv5t4mZXmMW15RBHrgIgTsLGrjCK6RFkFtA8\n"
    "ZIUjPqqn1an4ioTREqPUTWDmME0=\n"
    "-----END CERTIFICATE-----\n";
const char testKeyPem[] =
    "-----BEGIN PRIVATE KEY-----\n"
    "MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgUIyv+Wp5YqjahsUt\n"
    "SitcmIYlsC4e0Zpfil7Z6MT1hS6hRANCAAR4B77UWsFa8gzOK5/rYifqtQiE0YYZ\n"
    "QpP7wB/Q9l3EOk/TR8VaCvSO/r9AOSkkTzuomlZZmm20kqOhbHngyq2P\n"
    "-----END PRIVATE KEY-----\n";

QSslCertificate testCertificate() { return QSslCertificate(QByteArray(testCertificatePem)); }

// Speaks TLS on every connection when it has a certificate.
class Listener : public QTcpServer
{
public:
    bool tls = false;

protected:
    void incomingConnection(qintptr descriptor) override
    {
        if (!tls)
            return QTcpServer::incomingConnection(descriptor);
        auto *socket = new QSslSocket(this);
        socket->setSocketDescriptor(descriptor);
        socket->setLocalCertificate(testCertificate());
        socket->setPrivateKey(QSslKey(QByteArray(testKeyPem), QSsl::Ec));
        socket->startServerEncryption();
        addPendingConnection(socket);
    }
};

// A small HTTP/1.1 server on 127.0.0.1. Routes are chosen by the path without the query: an exact
// path, or a key ending in '/' that the path starts with. Unknown paths answer "ok".
class TestServer : public QObject
{
public:
    using Handler = std::function<void(QTcpSocket *, const Received &)>;

    explicit TestServer(bool tls = false)
    {
        m_server.tls = tls;
        connect(&m_server, &QTcpServer::newConnection, this, &TestServer::accept);
        m_server.listen(QHostAddress::LocalHost);
    }

    bool isListening() const { return m_server.isListening(); }
    QString base() const
    {
        return QStringLiteral("%1://127.0.0.1:%2").arg(m_server.tls ? "https" : "http").arg(m_server.serverPort());
    }
    QString url(const QString &target) const { return base() + target; }
    void route(const QByteArray &key, Handler handler)
    {
        for (auto &route : m_routes)
            if (route.first == key)
                return void(route.second = std::move(handler));
        m_routes.append({key, std::move(handler)});
    }

    QList<Received> received;

private:
    void accept()
    {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    }

    void read(QTcpSocket *socket)
    {
        const QByteArray buffer = socket->property("buffer").toByteArray() + socket->readAll();
        const QVariant index = socket->property("request");
        if (index.isValid()) {
            received[index.toInt()].afterHeaders += buffer;
            return;
        }
        if (buffer.startsWith('\x16')) { // a TLS handshake sent to this plain server
            socket->write("HTTP/1.1 400 Bad Request\r\nConnection: close\r\n\r\n");
            socket->disconnectFromHost();
            return;
        }
        const qsizetype end = buffer.indexOf("\r\n\r\n");
        if (end < 0) {
            socket->setProperty("buffer", buffer);
            return;
        }
        Received request;
        const QList<QByteArray> lines = buffer.left(end).split('\n');
        const QList<QByteArray> words = lines.first().trimmed().split(' ');
        request.method = words.value(0);
        request.target = words.value(1);
        request.version = words.value(2);
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            request.headers.append({lines[i].left(colon).trimmed(), lines[i].mid(colon + 1).trimmed()});
        }
        request.afterHeaders = buffer.mid(end + 4);
        socket->setProperty("request", int(received.size()));
        received.append(request);

        const QByteArray path = request.path();
        for (const auto &[key, handler] : m_routes) {
            if (path == key || (key.endsWith('/') && path.startsWith(key))) {
                handler(socket, request);
                return;
            }
        }
        answer(socket, "200 OK", "Content-Type: text/plain\r\n", "ok");
    }

    Listener m_server;
    QList<std::pair<QByteArray, Handler>> m_routes;
};

int lastNumber(const QByteArray &target) { return target.mid(target.lastIndexOf('/') + 1).toInt(); }

QByteArray pngBytes()
{
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter(&image).fillRect(2, 2, 4, 4, Qt::red);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return buffer.data();
}

// The routes every test can use.
void addRoutes(TestServer &server)
{
    const auto fixed = [&server](const QByteArray &path, const QByteArray &status, const QByteArray &headers,
                                 const QByteArray &body) {
        server.route(path, [=](QTcpSocket *socket, const Received &) { answer(socket, status, headers, body); });
    };
    fixed("/gbk", "200 OK", "Content-Type: text/html\r\n", gbk(demoCode));
    fixed("/unlabelled", "200 OK", "", gbk(demoCode));
    fixed("/gb2312", "200 OK", "Content-Type: text/html; charset=gb2312\r\n", gbk(QStringLiteral("张喆的店铺")));
    fixed("/zero", "200 OK", "Content-Type: text/html\r\n", gbk(QStringLiteral("前半")) + '\0' + gbk(QStringLiteral("后半")));
    fixed("/missing", "404 Not Found", "Content-Type: text/html\r\n", gbk(QStringLiteral("<h1>页面不存在</h1>")));
    fixed("/failing", "500 Internal Server Error", "", gbk(QStringLiteral("服务器错误")));
    fixed("/json", "200 OK", "Content-Type: application/json; charset=utf-8\r\n",
          QStringLiteral("{\"名称\":\"栎禾软件\",\"状态\":\"在途\"}").toUtf8());
    fixed("/quoted-charset", "200 OK", "Content-Type: text/html; Charset=\"UTF-8\"\r\n", QStringLiteral("演示").toUtf8());
    fixed("/latin1", "200 OK", "Content-Type: text/plain; charset=ISO-8859-1\r\n", QByteArray("caf\xe9"));
    fixed("/unknown-charset", "200 OK", "Content-Type: text/html; charset=x-no-such-charset\r\n", gbk(demoCode));
    fixed("/bom", "200 OK", "Content-Type: text/html; charset=gbk\r\n", "\xEF\xBB\xBF" + QStringLiteral("演示").toUtf8());
    fixed("/empty", "200 OK", "", "");
    fixed("/png", "200 OK", "Content-Type: image/png\r\n", pngBytes());
    fixed("/to-file", "302 Found", "Location: file:///etc/hostname\r\n", "");
    fixed("/to-ftp", "302 Found", "Location: ftp://127.0.0.1/gbk\r\n", "");

    // The GBK text split inside a double-byte character, one chunk per write.
    server.route("/chunked", [](QTcpSocket *socket, const Received &) { pace(socket, chunked(gbk(demoCode), 7), 5); });
    // Eight chunks over about a second and a half: longer than one time-out, but never silent for one.
    server.route("/slow", [](QTcpSocket *socket, const Received &) {
        pace(socket, chunked(gbk(demoCode), gbk(demoCode).size() / 8 + 1), timeoutMs / 5);
    });
    server.route("/size/", [](QTcpSocket *socket, const Received &request) {
        answer(socket, "200 OK", "", QByteArray(lastNumber(request.target), 'a'));
    });
    server.route("/chunked-size/", [](QTcpSocket *socket, const Received &request) {
        pace(socket, chunked(QByteArray(lastNumber(request.target), 'a'), 1000), 5);
    });
    server.route("/hops/", [](QTcpSocket *socket, const Received &request) {
        const int left = lastNumber(request.target);
        if (left == 0)
            answer(socket, "200 OK", "", gbk(QStringLiteral("到达")));
        else
            answer(socket, "302 Found", "Location: /hops/" + QByteArray::number(left - 1) + "\r\n", "");
    });
    server.route("/moved/", [&server](QTcpSocket *socket, const Received &request) {
        answer(socket, QByteArray::number(lastNumber(request.target)) + " Moved",
               "Location: " + server.url(QStringLiteral("/gbk")).toLatin1() + "\r\n", "");
    });
    // A redirect whose own body never ends: the client must leave as soon as it knows the target.
    server.route("/moved-open", [](QTcpSocket *socket, const Received &) {
        socket->write(head("302 Found", "Location: /gbk\r\n") + "<html>moved");
    });

    server.route("/to-close", [](QTcpSocket *socket, const Received &) {
        socket->write(head("200 OK", "Connection: close\r\n") + gbk(demoCode));
        socket->disconnectFromHost();
    });
    server.route("/to-close-size/", [](QTcpSocket *socket, const Received &request) {
        socket->write(head("200 OK", "") + QByteArray(lastNumber(request.target), 'a'));
        socket->disconnectFromHost();
    });
    server.route("/interim", [](QTcpSocket *socket, const Received &) {
        socket->write("HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 103 Early Hints\r\nLink: </a.css>\r\n\r\n");
        answer(socket, "200 OK", "", gbk(demoCode));
    });
    server.route("/chunk-extras", [](QTcpSocket *socket, const Received &) {
        const QByteArray text = gbk(QStringLiteral("栎禾软件"));
        socket->write(head("200 OK", "Transfer-Encoding: chunked\r\n") + "3;name=value\r\n" + text.left(3) + "\r\n"
                      + QByteArray::number(text.size() - 3, 16) + "\r\n" + text.mid(3) + "\r\n0\r\nX-Trailer: 1\r\n\r\n");
        socket->disconnectFromHost();
    });

    // Broken servers.
    server.route("/chunk-overrun", [](QTcpSocket *socket, const Received &) {
        socket->write(head("200 OK", "Transfer-Encoding: chunked\r\n") + "4\r\nabcdef\r\n0\r\n\r\n");
        socket->disconnectFromHost();
    });
    server.route("/many-chunks/", [](QTcpSocket *socket, const Received &request) {
        socket->write(chunked(QByteArray(lastNumber(request.target), 'a'), 1).join());
        socket->disconnectFromHost();
    });
    // One byte at a time, each well inside the stall time-out, for ever.
    server.route("/drip", [](QTcpSocket *socket, const Received &) {
        socket->write(head("200 OK", "Content-Length: 100000\r\n"));
        pace(socket, QList<QByteArray>(1000, "a"), timeoutMs / 3);
    });
    server.route("/coding/", [](QTcpSocket *socket, const Received &request) {
        const QByteArray coding = request.target.mid(request.target.lastIndexOf('/') + 1).replace('+', ' ');
        QList<QByteArray> pieces = chunked(gbk(demoCode), 16);
        pieces.first().replace("Transfer-Encoding: chunked", QByteArray("Transfer-Encoding: ").append(coding));
        socket->write(pieces.join());
        socket->disconnectFromHost();
    });
    server.route("/huge-chunk", [](QTcpSocket *socket, const Received &) {
        socket->write(head("200 OK", "Transfer-Encoding: chunked\r\n") + "7ffffffffffffff0\r\nabc\r\n");
        socket->disconnectFromHost();
    });
    server.route("/not-http", [](QTcpSocket *socket, const Received &) {
        socket->write("<html>hello</html>\r\n\r\n");
        socket->disconnectFromHost();
    });
    server.route("/silent", [](QTcpSocket *, const Received &) {});
    server.route("/stall", [](QTcpSocket *socket, const Received &) {
        socket->write(head("200 OK", "Content-Length: 100\r\n") + QByteArray(10, 'a'));
    });
    server.route("/cut", [](QTcpSocket *socket, const Received &) {
        socket->write(head("200 OK", "Content-Length: 100\r\n") + QByteArray(10, 'a'));
        socket->disconnectFromHost();
    });
    server.route("/missing-cut", [](QTcpSocket *socket, const Received &) {
        socket->write(head("404 Not Found", "Content-Length: 100\r\n") + QByteArray(10, 'a'));
        socket->disconnectFromHost();
    });
    server.route("/chunked-cut", [](QTcpSocket *socket, const Received &) {
        QList<QByteArray> pieces = chunked(gbk(demoCode), 16);
        pieces.removeLast();
        pace(socket, pieces, 5);
    });
    server.route("/missing-chunked-cut", [](QTcpSocket *socket, const Received &) {
        QList<QByteArray> pieces = chunked(gbk(demoCode), 16);
        pieces.removeLast();
        pieces.first().replace("200 OK", "404 Not Found");
        socket->write(pieces.join());
        socket->disconnectFromHost();
    });
}

// A port on which nothing listens.
quint16 closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

class PaintCounter : public QWidget
{
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *) override { ++paints; }
};

struct FetchLog
{
    int started = 0;
    int ignored = 0;
    int finished = 0;
};

// A window whose button fetches an address into its code box, guarded the way every request
// handler of the program is.
class FetchWindow : public QWidget
{
public:
    FetchWindow(HttpClient &client, const QString &address, FetchLog &log)
        : button(new QPushButton(QStringLiteral("预览效果"), this)), codeBox(new QPlainTextEdit(this)),
          m_client(client), m_address(address), m_log(log)
    {
        codeBox->move(0, 40);
        connect(button, &QPushButton::clicked, this, &FetchWindow::fetch);
    }

    QPushButton *button;
    QPlainTextEdit *codeBox;

private:
    void fetch()
    {
        BusyGuard guard(button);
        if (!guard.acquired()) {
            ++m_log.ignored;
            return;
        }
        ++m_log.started;
        const QString text = m_client.getText(m_address);
        if (!guard.windowAlive())
            return;
        codeBox->setPlainText(text);
        ++m_log.finished;
    }

    HttpClient &m_client;
    QString m_address;
    FetchLog &m_log;
};

} // namespace

class TestHttp : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void bodiesAreDecoded_data();
    void bodiesAreDecoded();
    void redirectsAreFollowed_data();
    void redirectsAreFollowed();
    void failuresGiveNothing_data();
    void failuresGiveNothing();
    void errorPagesCarryTheirStatus_data();
    void errorPagesCarryTheirStatus();
    void requestAsTheServerReceivesIt_data();
    void requestAsTheServerReceivesIt();
    void everyRequestReachesTheServer();
    void bytesAreDeliveredRaw();
    void httpsIsSpokenAndVerified();
    void windowsStayPaintedWhileTheBodyArrives();
    void connectingIsBounded();
    void quittingDuringRequestGivesNothing();

    void manySmallChunks();
    void aDripIsStoppedByTheTotalDeadline();
    void redirectsStayOnTheSafeSide();
    void redirectRules_data();
    void redirectRules();
    void addressRules_data();
    void addressRules();
    void internalAddresses_data();
    void internalAddresses();
    void redirectsBehindAProxy_data();
    void redirectsBehindAProxy();
    void proxyFromTheEnvironment_data();
    void proxyFromTheEnvironment();
    void thisMachineOnly();
    void requestsRunOffTheCallersThread();
    void destroyingTheContextCancels();
    void busyGuardMarksOneWindow();
    void secondClickInTheSameWindowIsIgnored();
    void closingTheWindowDuringItsRequest_data();
    void closingTheWindowDuringItsRequest();

private:
    std::unique_ptr<TestServer> m_server;
};

void TestHttp::init()
{
    m_server = std::make_unique<TestServer>();
    QVERIFY(m_server->isListening());
    addRoutes(*m_server);
}

void TestHttp::cleanup() { m_server.reset(); }

void TestHttp::bodiesAreDecoded_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    QTest::newRow("GBK") << "/gbk" << demoCode;
    QTest::newRow("GBK without a Content-Type") << "/unlabelled" << demoCode;
    QTest::newRow("gb2312 label, GBK-only character") << "/gb2312" << QStringLiteral("张喆的店铺");
    QTest::newRow("chunked, split inside a character") << "/chunked" << demoCode;
    QTest::newRow("cut at the first zero byte") << "/zero" << QStringLiteral("前半");
    QTest::newRow("404 page is delivered") << "/missing" << QStringLiteral("<h1>页面不存在</h1>");
    QTest::newRow("500 page is delivered") << "/failing" << QStringLiteral("服务器错误");
    QTest::newRow("UTF-8 JSON") << "/json" << QStringLiteral("{\"名称\":\"栎禾软件\",\"状态\":\"在途\"}");
    QTest::newRow("quoted charset") << "/quoted-charset" << QStringLiteral("演示");
    QTest::newRow("Latin-1") << "/latin1" << QStringLiteral("café");
    QTest::newRow("unknown charset reads as GBK") << "/unknown-charset" << demoCode;
    QTest::newRow("byte-order mark outranks the label") << "/bom" << QStringLiteral("演示");
    QTest::newRow("empty body") << "/empty" << QString();
    QTest::newRow("no length, ends with the connection") << "/to-close" << demoCode;
    QTest::newRow("after an interim response") << "/interim" << demoCode;
    QTest::newRow("chunk extensions and a trailer") << "/chunk-extras" << QStringLiteral("栎禾软件");
    QTest::newRow("exactly the size limit") << "/size/4096" << QString(4096, u'a');
    QTest::newRow("chunked, exactly the size limit") << "/chunked-size/4096" << QString(4096, u'a');
    QTest::newRow("no length, exactly the size limit") << "/to-close-size/4096" << QString(4096, u'a');
}

void TestHttp::bodiesAreDecoded()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
    HttpClient client(testLimits());
    QCOMPARE(client.getText(m_server->url(path)), expected);
}

void TestHttp::redirectsAreFollowed_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("requests");
    QTest::addColumn<QString>("expected");
    QTest::newRow("one hop") << "/hops/1" << 2 << QStringLiteral("到达");
    QTest::newRow("five hops") << "/hops/5" << 6 << QStringLiteral("到达");
    for (const int status : {301, 302, 303, 307, 308})
        QTest::addRow("%d to an absolute address", status) << QStringLiteral("/moved/%1").arg(status) << 2 << demoCode;
    QTest::newRow("redirect whose body never ends") << "/moved-open" << 2 << demoCode;
}

void TestHttp::redirectsAreFollowed()
{
    QFETCH(QString, path);
    QFETCH(int, requests);
    QFETCH(QString, expected);
    HttpClient client(testLimits());
    QCOMPARE(client.getText(m_server->url(path)), expected);
    QCOMPARE(m_server->received.size(), requests);
    // Every hop is a fresh GET that names itself as the referrer.
    for (const Received &hop : std::as_const(m_server->received)) {
        QCOMPARE(hop.method, QByteArray("GET"));
        QCOMPARE(hop.header("Referer"), m_server->url(QString::fromLatin1(hop.target)).toLatin1());
    }
}

void TestHttp::failuresGiveNothing_data()
{
    // "{server}" stands for this test's server, "{closed}" for a port where nothing listens.
    QTest::addColumn<QString>("address");
    QTest::addColumn<HttpFailure>("failure"); // the cause the caller is told
    QTest::newRow("refused connection") << "{closed}/gbk" << HttpFailure::Unreachable;
    QTest::newRow("server never answers") << "{server}/silent" << HttpFailure::TimedOut;
    QTest::newRow("server stalls mid-body") << "{server}/stall" << HttpFailure::TimedOut;
    QTest::newRow("connection closed mid-body") << "{server}/cut" << HttpFailure::Broken;
    QTest::newRow("error page closed mid-body") << "{server}/missing-cut" << HttpFailure::Broken;
    QTest::newRow("chunked body without its end") << "{server}/chunked-cut" << HttpFailure::Broken;
    QTest::newRow("chunked error page without its end") << "{server}/missing-chunked-cut" << HttpFailure::Broken;
    QTest::newRow("over the size limit") << "{server}/size/4097" << HttpFailure::Broken;
    QTest::newRow("chunked, over the size limit") << "{server}/chunked-size/4097" << HttpFailure::Broken;
    QTest::newRow("no length, over the size limit") << "{server}/to-close-size/4097" << HttpFailure::Broken;
    QTest::newRow("chunk longer than its size") << "{server}/chunk-overrun" << HttpFailure::Broken;
    QTest::newRow("sixth redirect") << "{server}/hops/6" << HttpFailure::Broken;
    QTest::newRow("redirect to file://") << "{server}/to-file" << HttpFailure::Broken;
    QTest::newRow("redirect to ftp://") << "{server}/to-ftp" << HttpFailure::Broken;
    QTest::newRow("TLS handshake fails") << "{tls}/gbk" << HttpFailure::Broken;
    QTest::newRow("not an HTTP response") << "{server}/not-http" << HttpFailure::Broken;
    QTest::newRow("transfer coding not chunked") << "{server}/coding/notchunked" << HttpFailure::Broken;
    QTest::newRow("gzip under chunked") << "{server}/coding/gzip,+chunked" << HttpFailure::Broken;
    QTest::newRow("chunk size near 2^63") << "{server}/huge-chunk" << HttpFailure::Broken;
    QTest::newRow("backslash before a user name") << "{server}\\@example.com/gbk" << HttpFailure::BadAddress;
    QTest::newRow("user name") << "{userinfo}/gbk" << HttpFailure::BadAddress;
    QTest::newRow("ftp address") << "ftp://127.0.0.1/gbk" << HttpFailure::BadAddress;
    QTest::newRow("file address") << "file:///etc/hostname" << HttpFailure::BadAddress;
    QTest::newRow("no scheme") << "127.0.0.1/gbk" << HttpFailure::BadAddress;
    QTest::newRow("empty address") << "" << HttpFailure::BadAddress;
}

void TestHttp::failuresGiveNothing()
{
    QFETCH(QString, address);
    address.replace(QLatin1String("{server}"), m_server->base())
        .replace(QLatin1String("{userinfo}"), QString(m_server->base()).replace(QLatin1String("//"), QLatin1String("//user:pw@")))
        .replace(QLatin1String("{closed}"), QStringLiteral("http://127.0.0.1:%1").arg(closedPort()))
        .replace(QLatin1String("{tls}"), QString(m_server->base()).replace(QLatin1String("http:"), QLatin1String("https:")));
    HttpClient client(testLimits());
    QElapsedTimer clock;
    clock.start();
    QFETCH(HttpFailure, failure);
    QCOMPARE(client.getText(address), QString());
    const HttpReply reply = client.getNow(address);
    QVERIFY(!reply.ok);
    QCOMPARE(reply.body, QByteArray());
    QCOMPARE(reply.failure, failure);
    QVERIFY(!HttpClient::failureText(reply, QStringLiteral("服务")).isEmpty());
    if (address.contains(u'@'))
        QCOMPARE(m_server->received.size(), 0); // fetched from nowhere rather than from another host
    // Each of the two calls ends within about one time-out.
    QVERIFY2(clock.elapsed() < 2 * (timeoutMs + stallCheckMs + 300), qPrintable(QString::number(clock.elapsed())));
}

void TestHttp::errorPagesCarryTheirStatus_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("status");
    QTest::addColumn<HttpFailure>("failure");
    QTest::addColumn<QString>("text");
    QTest::newRow("answer") << "/gbk" << 200 << HttpFailure::None << QString();
    QTest::newRow("empty answer") << "/empty" << 200 << HttpFailure::None << QString();
    QTest::newRow("404") << "/missing" << 404 << HttpFailure::ServerError << QStringLiteral("演示服务器出错（HTTP 状态 404），请稍后再试。");
    QTest::newRow("500") << "/failing" << 500 << HttpFailure::ServerError << QStringLiteral("演示服务器出错（HTTP 状态 500），请稍后再试。");
}

void TestHttp::errorPagesCarryTheirStatus()
{
    QFETCH(QString, path);
    QFETCH(int, status);
    QFETCH(HttpFailure, failure);
    QFETCH(QString, text);
    const HttpReply reply = HttpClient(testLimits()).getNow(m_server->url(path));
    // An error page is still a complete answer: its text reaches the caller, with its status.
    QVERIFY(reply.ok);
    QCOMPARE(reply.status, status);
    QCOMPARE(reply.failure, failure);
    QCOMPARE(reply.usable(), failure == HttpFailure::None);
    QCOMPARE(HttpClient::failureText(reply, QStringLiteral("演示服务器")), text);
}

void TestHttp::requestAsTheServerReceivesIt_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QByteArray>("sent");
    QTest::newRow("demonstration path") << "/xiaoguoyanshi/02.asp" << QByteArray("/xiaoguoyanshi/02.asp");
    QTest::newRow("encoded delimiters") << "/a%7Cb/c%7cd%2Fe%20f.asp" << QByteArray("/a%7Cb/c%7cd%2Fe%20f.asp");
    QTest::newRow("raw delimiters") << "/a|b/{c}.asp?x=1|2" << QByteArray("/a|b/{c}.asp?x=1|2");
    QTest::newRow("dot segments and double slashes") << "//a/./b/../c.asp" << QByteArray("//a/./b/../c.asp");
    QTest::newRow("fragment stays home") << "/c.asp?x=1#top" << QByteArray("/c.asp?x=1");
    QTest::newRow("host alone") << "" << QByteArray("/");
    QTest::newRow("blanks after the address") << "/02.asp \r\n" << QByteArray("/02.asp");
    QTest::newRow("encoded Chinese") << "/%E6%BC%94%E7%A4%BA/%E4%BB%A3%E7%A0%81.asp"
                                     << QByteArray("/%E6%BC%94%E7%A4%BA/%E4%BB%A3%E7%A0%81.asp");
    QTest::newRow("query") << "/query.asp?com=yuantong&nu=%E6%A0%8F%7C1&sort=a%2Bb+c"
                           << QByteArray("/query.asp?com=yuantong&nu=%E6%A0%8F%7C1&sort=a%2Bb+c");
    // What a request line cannot carry is encoded, as UTF-8.
    QTest::newRow("Chinese and a space typed as is") << "/演示 1.asp?名=值"
                                                     << QByteArray("/%E6%BC%94%E7%A4%BA%201.asp?%E5%90%8D=%E5%80%BC");
}

void TestHttp::requestAsTheServerReceivesIt()
{
    QFETCH(QString, target);
    QFETCH(QByteArray, sent);
    HttpClient client(testLimits());
    QCOMPARE(client.getText(m_server->url(target)), QStringLiteral("ok"));
    QCOMPARE(m_server->received.size(), 1);
    const Received &request = m_server->received.first();
    QCOMPARE(request.method, QByteArray("GET"));
    QCOMPARE(request.target, sent);
    QCOMPARE(request.version, QByteArray("HTTP/1.1"));
    QCOMPARE("http://" + request.header("Host"), m_server->base().toLatin1());
    QCOMPARE(request.header("Accept-Language"), QByteArray("zh-cn"));
    QCOMPARE(request.header("Accept-Encoding"), QByteArray("identity"));
    QCOMPARE(request.header("Referer"), m_server->base().toLatin1() + sent);
    // Never answered from a cache: nothing conditional is asked, and caches on the way are told so.
    QCOMPARE(request.header("Cache-Control"), QByteArray("no-cache"));
    for (const char *conditional : {"If-Modified-Since", "If-None-Match", "If-Range", "Range"})
        QVERIFY2(!request.has(conditional), conditional);
    // No body.
    QVERIFY(!request.has("Content-Length"));
    QVERIFY(!request.has("Transfer-Encoding"));
    QTest::qWait(50);
    QCOMPARE(m_server->received.first().afterHeaders, QByteArray());
}

void TestHttp::everyRequestReachesTheServer()
{
    int served = 0;
    m_server->route("/counter", [&served](QTcpSocket *socket, const Received &) {
        answer(socket, "200 OK", "Cache-Control: max-age=3600\r\nLast-Modified: Mon, 01 Jan 2024 00:00:00 GMT\r\n",
               QByteArray::number(++served));
    });
    HttpClient client(testLimits());
    const QString address = m_server->url(QStringLiteral("/counter"));
    QCOMPARE(client.getText(address), QStringLiteral("1"));
    QCOMPARE(client.getText(address), QStringLiteral("2"));
    QCOMPARE(m_server->received.size(), 2);
    QVERIFY(!m_server->received.last().has("If-Modified-Since"));
}

void TestHttp::bytesAreDeliveredRaw()
{
    HttpClient client(testLimits());
    const QByteArray bytes = client.getBytes(m_server->url(QStringLiteral("/png")));
    QCOMPARE(bytes, pngBytes());
    QVERIFY(bytes.contains('\0')); // never cut like text
    QCOMPARE(QImage::fromData(bytes).pixelColor(3, 3), QColor(Qt::red));
    // A text body arrives as its bytes, not decoded.
    QCOMPARE(client.getBytes(m_server->url(QStringLiteral("/zero"))), gbk(QStringLiteral("前半")) + '\0' + gbk(QStringLiteral("后半")));
}

void TestHttp::httpsIsSpokenAndVerified()
{
    TestServer secure(true);
    QVERIFY(secure.isListening());
    addRoutes(secure);
    HttpClient client(testLimits());
    const QString address = secure.url(QStringLiteral("/chunked"));

    // The certificate is checked: one that nobody vouches for is a failure, and nothing is sent.
    QCOMPARE(client.getText(address), QString());
    QCOMPARE(secure.received.size(), 0);

    HttpClient::Limits trusting = testLimits();
    trusting.trustedCertificates = testCertificatePem;
    QCOMPARE(HttpClient(trusting).getText(address), demoCode);
    QCOMPARE(secure.received.size(), 1);
    QCOMPARE(secure.received.first().header("Referer"), address.toLatin1());
    QCOMPARE(secure.received.first().header("Host"), QStringLiteral("127.0.0.1:%1").arg(QUrl(address).port()).toLatin1());
}

void TestHttp::windowsStayPaintedWhileTheBodyArrives()
{
    PaintCounter window;
    window.resize(100, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTimer repaint;
    connect(&repaint, &QTimer::timeout, &window, qOverload<>(&QWidget::update));
    repaint.start(50);
    const int before = window.paints;

    HttpClient client(testLimits());
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(client.getText(m_server->url(QStringLiteral("/slow"))), demoCode);
    // The body took longer than one time-out in total and was still read to its end.
    QVERIFY2(clock.elapsed() > timeoutMs, qPrintable(QString::number(clock.elapsed())));
    QVERIFY2(window.paints >= before + 5, qPrintable(QString::number(window.paints - before)));
}

void TestHttp::connectingIsBounded()
{
    // A listener that accepts nothing and has a full connection queue: a new connection attempt
    // gets no answer at all, as from a host that drops packets.
    QTcpServer full;
    full.setListenBacklogSize(0);
    QVERIFY(full.listen(QHostAddress::LocalHost));
    full.pauseAccepting();
    std::vector<std::unique_ptr<QTcpSocket>> fillers;
    for (int i = 0; i < 4; ++i) {
        fillers.push_back(std::make_unique<QTcpSocket>());
        fillers.back()->connectToHost(QHostAddress::LocalHost, full.serverPort());
    }
    QTest::qWait(100);

    HttpClient client(testLimits());
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(client.getText(QStringLiteral("http://127.0.0.1:%1/gbk").arg(full.serverPort())), QString());
    QVERIFY2(clock.elapsed() < timeoutMs + stallCheckMs + 300, qPrintable(QString::number(clock.elapsed())));
}

void TestHttp::quittingDuringRequestGivesNothing()
{
    // The application is told to quit while a request runs (its last window was closed): the
    // request's loop ends with the rest, and the half-received body must not pass as a result.
    m_server->route("/quit", [](QTcpSocket *socket, const Received &) {
        socket->write(head("200 OK", "Content-Length: 100\r\n") + QByteArray(10, 'a'));
        socket->flush();
        QTimer::singleShot(100, [] { QCoreApplication::exit(0); });
    });
    // Afterwards let the quit run its course, so that the later tests' event loops run again.
    const auto finishQuit = qScopeGuard([] {
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    });
    HttpClient client({60000, bodyLimit, 5, 60000, {}});
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(client.getText(m_server->url(QStringLiteral("/quit"))), QString());
    QVERIFY(clock.elapsed() < 10000);
}

void TestHttp::manySmallChunks()
{
    HttpClient::Limits limits = testLimits();
    limits.maxBodyBytes = 1 << 20;
    QCOMPARE(HttpClient(limits).getBytes(m_server->url(QStringLiteral("/many-chunks/20000"))), QByteArray(20000, 'a'));
}

void TestHttp::aDripIsStoppedByTheTotalDeadline()
{
    HttpClient::Limits limits = testLimits();
    limits.maxBodyBytes = 1 << 20;
    HttpClient client(limits);
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(client.getText(m_server->url(QStringLiteral("/drip"))), QString());
    // Never silent for a stall time-out, so only the deadline of the whole request ends it.
    QVERIFY2(clock.elapsed() >= totalMs - 100, qPrintable(QString::number(clock.elapsed())));
    QVERIFY2(clock.elapsed() < totalMs + stallCheckMs, qPrintable(QString::number(clock.elapsed())));
}

void TestHttp::redirectsStayOnTheSafeSide()
{
    TestServer secure(true);
    QVERIFY(secure.isListening());
    addRoutes(secure);
    secure.route("/down", [&](QTcpSocket *socket, const Received &) {
        answer(socket, "302 Found", "Location: " + m_server->url(QStringLiteral("/gbk")).toLatin1() + "\r\n", "");
    });
    m_server->route("/up", [&](QTcpSocket *socket, const Received &) {
        answer(socket, "302 Found", "Location: " + secure.url(QStringLiteral("/gbk")).toLatin1() + "\r\n", "");
    });
    HttpClient::Limits trusting = testLimits();
    trusting.trustedCertificates = testCertificatePem;
    const HttpClient client(trusting);

    // From https down to http: not followed, nothing asked of the plain server.
    QCOMPARE(client.getText(secure.url(QStringLiteral("/down"))), QString());
    QCOMPARE(m_server->received.size(), 0);
    // Up to https is fine.
    QCOMPARE(client.getText(m_server->url(QStringLiteral("/up"))), demoCode);
    QCOMPARE(secure.received.size(), 2);
}

void TestHttp::redirectRules_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<bool>("fromInternal");
    QTest::addColumn<QString>("to");
    QTest::addColumn<bool>("toInternal");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("internet to internet") << "http://a.example/" << false << "https://b.example/" << false << true;
    QTest::newRow("internet into the user's network") << "http://a.example/" << false << "http://b.example/" << true << false;
    QTest::newRow("inside the user's network") << "http://127.0.0.1/" << true << "http://192.168.1.2/" << true << true;
    QTest::newRow("from the user's network out") << "http://10.0.0.1/" << true << "http://b.example/" << false << true;
    QTest::newRow("https down to http") << "https://a.example/" << false << "http://a.example/" << false << false;
    QTest::newRow("https to https") << "HTTPS://a.example/" << false << "https://b.example/" << false << true;
    QTest::newRow("to ftp") << "http://a.example/" << false << "ftp://a.example/" << false << false;
}

void TestHttp::redirectRules()
{
    QFETCH(QString, from);
    QFETCH(bool, fromInternal);
    QFETCH(QString, to);
    QFETCH(bool, toInternal);
    QFETCH(bool, allowed);
    QCOMPARE(webAddress::redirectAllowed(QUrl(from), fromInternal, QUrl(to), toInternal), allowed);
}

void TestHttp::addressRules_data()
{
    // `sent`: the address as it goes to the server, empty when it is never fetched.
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("plain");
    QTest::addColumn<QByteArray>("sent");
    QTest::newRow("picture") << "https://img.example.com/a/b.jpg" << true << QByteArray("https://img.example.com/a/b.jpg");
    QTest::newRow("blanks around") << " http://a.example/x.jpg\r\n" << true << QByteArray("http://a.example/x.jpg");
    QTest::newRow("host alone") << "http://a.example" << true << QByteArray("http://a.example/");
    QTest::newRow("upper-case scheme and host") << "HTTP://A.Example:8080/X" << true << QByteArray("http://a.example:8080/X");
    QTest::newRow("Chinese host") << "http://店铺.example/x" << true << QByteArray("http://xn--hxtq42j.example/x");
    QTest::newRow("blank inside") << "http://a.example/a b.jpg" << false << QByteArray("http://a.example/a%20b.jpg");
    QTest::newRow("backslash before a user name") << "http://evil.example\\@good.example/x.jpg" << false << QByteArray();
    QTest::newRow("backslash in the path") << "http://a.example/a\\b.jpg" << false << QByteArray();
    QTest::newRow("user name") << "http://user@a.example/x.jpg" << false << QByteArray();
    QTest::newRow("user and password") << "https://u:p@a.example/x.jpg" << false << QByteArray();
    QTest::newRow("no host") << "http:///x.jpg" << false << QByteArray();
    QTest::newRow("local file") << "file:///etc/passwd" << false << QByteArray();
    QTest::newRow("script") << "javascript:alert(1)" << false << QByteArray();
    QTest::newRow("no scheme") << "a.example/x.jpg" << false << QByteArray();
    QTest::newRow("empty") << "" << false << QByteArray();
}

void TestHttp::addressRules()
{
    QFETCH(QString, address);
    QFETCH(bool, plain);
    QFETCH(QByteArray, sent);
    QCOMPARE(webAddress::isPlain(address), plain);
    QCOMPARE(webAddress::requestForm(address).value_or(QByteArray()), sent);
}

void TestHttp::internalAddresses_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("internal");
    QTest::newRow("public") << "93.184.216.34" << false;
    QTest::newRow("public IPv6") << "2606:2800:220:1::1" << false;
    QTest::newRow("loopback") << "127.1.2.3" << true;
    QTest::newRow("private") << "172.31.0.1" << true;
    QTest::newRow("link-local") << "169.254.169.254" << true;
    QTest::newRow("multicast") << "239.255.255.250" << true;
    QTest::newRow("broadcast") << "255.255.255.255" << true;
    QTest::newRow("reserved") << "240.0.0.1" << true;
    QTest::newRow("benchmarking") << "198.19.1.1" << true;
    QTest::newRow("just past benchmarking") << "198.20.0.1" << false;
    QTest::newRow("protocol assignments") << "192.0.0.170" << true;
    QTest::newRow("documentation is not ours") << "192.0.2.1" << false;
    QTest::newRow("NAT64 of a private address") << "64:ff9b::10.0.0.1" << true;
    QTest::newRow("NAT64 of loopback") << "64:ff9b::7f00:1" << true;
    QTest::newRow("NAT64 of a public address") << "64:ff9b::93.184.216.34" << false;
    QTest::newRow("local-use NAT64") << "64:ff9b:1::8.8.8.8" << true;
    QTest::newRow("6to4 of a private address") << "2002:c0a8:0101::1" << true;
    QTest::newRow("IPv6 multicast") << "ff02::1" << true;
    QTest::newRow("mapped private") << "::ffff:192.168.1.1" << true;
    QTest::newRow("unique local") << "fd12::1" << true;
}

void TestHttp::internalAddresses()
{
    QFETCH(QString, address);
    QFETCH(bool, internal);
    QVERIFY(!QHostAddress(address).isNull());
    QCOMPARE(webAddress::isInternal(QHostAddress(address)), internal);
}

namespace {

// Sets an environment variable for the life of the object, then puts back what was there.
class ScopedEnvironment
{
public:
    ScopedEnvironment(const char *name, const QByteArray &value) : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name))
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~ScopedEnvironment()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    const char *m_name;
    bool m_had;
    QByteArray m_old;
};

} // namespace

void TestHttp::redirectsBehindAProxy_data()
{
    // The test server is the proxy: requests reach it in absolute form. `target` is where the
    // public host sends the request; `followed` whether the client goes there.
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<bool>("followed");
    QTest::newRow("to another public host") << QByteArray("http://93.184.216.35/fine") << true;
    QTest::newRow("to loopback") << QByteArray("http://127.0.0.1:9/secret") << false;
    QTest::newRow("to a private address") << QByteArray("http://10.1.2.3/secret") << false;
    QTest::newRow("to a link-local address") << QByteArray("http://169.254.169.254/secret") << false;
    QTest::newRow("to localhost") << QByteArray("http://localhost/secret") << false;
    QTest::newRow("to a bare intranet name") << QByteArray("http://intranet/secret") << false;
    QTest::newRow("to NAT64 of a private address") << QByteArray("http://[64:ff9b::a01:203]/secret") << false;
}

void TestHttp::redirectsBehindAProxy()
{
    QFETCH(QByteArray, target);
    QFETCH(bool, followed);
    const ScopedEnvironment proxy("http_proxy", m_server->base().toLatin1());
    const ScopedEnvironment noProxy("no_proxy", QByteArray());
    const ScopedEnvironment noProxyUpper("NO_PROXY", QByteArray());
    m_server->route("http://93.184.216.34/start", [&](QTcpSocket *socket, const Received &) {
        answer(socket, "302 Found", "Location: " + target + "\r\n", "");
    });
    m_server->route(QUrl(QString::fromLatin1(target)).toString(QUrl::RemoveQuery).toLatin1(),
                    [](QTcpSocket *socket, const Received &) { answer(socket, "200 OK", "Content-Type: text/html\r\n", gbk(demoCode)); });
    const HttpClient client(testLimits());
    const QString text = client.getText(QStringLiteral("http://93.184.216.34/start"));
    QCOMPARE(text, followed ? demoCode : QString());
    // The proxy was asked for the public page, and for the target only when it was followed.
    QVERIFY(!m_server->received.isEmpty());
    QCOMPARE(m_server->received.first().target, QByteArray("http://93.184.216.34/start"));
    QCOMPARE(m_server->received.size(), followed ? 2 : 1);
}

void TestHttp::proxyFromTheEnvironment_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QByteArray>("noProxy");
    QTest::addColumn<QByteArray>("expected");
    const QByteArray proxy("http://proxy.example:3128");
    QTest::newRow("http") << "http://a.example/" << QByteArray() << proxy;
    QTest::newRow("listed domain") << "http://img.a.example/" << QByteArray("b.example, .a.example") << QByteArray();
    QTest::newRow("listed name") << "http://a.example/" << QByteArray("a.example") << QByteArray();
    QTest::newRow("a name that only ends alike") << "http://xa.example/" << QByteArray("a.example") << proxy;
    QTest::newRow("everything") << "http://a.example/" << QByteArray("*") << QByteArray();
    QTest::newRow("listed network") << "http://10.2.3.4/" << QByteArray("10.0.0.0/8") << QByteArray();
    QTest::newRow("listed address") << "http://10.2.3.4/" << QByteArray("10.2.3.4") << QByteArray();
    QTest::newRow("unlisted address") << "http://10.2.3.5/" << QByteArray("10.2.3.4") << proxy;
    QTest::newRow("https takes its own") << "https://a.example/" << QByteArray() << QByteArray("http://secure.example:3128");
}

void TestHttp::proxyFromTheEnvironment()
{
    QFETCH(QString, address);
    QFETCH(QByteArray, noProxy);
    QFETCH(QByteArray, expected);
    const ScopedEnvironment http("http_proxy", "http://proxy.example:3128");
    const ScopedEnvironment upper("HTTP_PROXY", "http://ignored.example:1"); // never read: a CGI header can set it
    const ScopedEnvironment https("https_proxy", "http://secure.example:3128");
    const ScopedEnvironment all("all_proxy", QByteArray());
    const ScopedEnvironment allUpper("ALL_PROXY", QByteArray());
    const ScopedEnvironment list("no_proxy", noProxy.isEmpty() ? QByteArray() : noProxy);
    const ScopedEnvironment listUpper("NO_PROXY", QByteArray());
    QCOMPARE(HttpClient::proxyFor(QUrl(address)), expected);
}

void TestHttp::thisMachineOnly()
{
    // A proxy is set and would take anything: only this machine is reached, and directly.
    TestServer proxy;
    QVERIFY(proxy.isListening());
    const ScopedEnvironment http("http_proxy", proxy.base().toLatin1());
    HttpClient::Limits limits = testLimits();
    limits.thisMachineOnly = true;
    const HttpClient client(limits);

    QCOMPARE(client.getText(m_server->url(QStringLiteral("/gbk"))), demoCode);
    QCOMPARE(m_server->received.size(), 1);
    QCOMPARE(client.getText(QStringLiteral("http://93.184.216.34/")), QString());
    // A redirect out of this machine is not followed either.
    m_server->route("/out", [](QTcpSocket *socket, const Received &) {
        answer(socket, "302 Found", "Location: http://93.184.216.34/away\r\n", "");
    });
    QCOMPARE(client.getText(m_server->url(QStringLiteral("/out"))), QString());
    QCOMPARE(proxy.received.size(), 0);
}

void TestHttp::requestsRunOffTheCallersThread()
{
    HttpClient client(testLimits());
    QObject context;
    int calls = 0;
    HttpReply got;
    client.get(m_server->url(QStringLiteral("/gbk")), &context, [&](const HttpReply &reply) {
        QCOMPARE(QThread::currentThread(), context.thread());
        ++calls;
        got = reply;
    });
    // Nothing has happened yet: the call returned at once.
    QCOMPARE(calls, 0);
    QTRY_COMPARE(calls, 1);
    QVERIFY(got.ok);
    QCOMPARE(HttpClient::textOf(got), demoCode);
    QCOMPARE(got.contentType, QByteArray("text/html"));
    QTest::qWait(100);
    QCOMPARE(calls, 1);
}

void TestHttp::destroyingTheContextCancels()
{
    bool closed = false;
    m_server->route("/hold", [&](QTcpSocket *socket, const Received &) {
        socket->write(head("200 OK", "Content-Length: 100000\r\n"));
        pace(socket, QList<QByteArray>(1000, "a"), 50);
        connect(socket, &QTcpSocket::disconnected, [&closed] { closed = true; });
    });
    HttpClient client({60000, bodyLimit * 100, 5, 60000, {}});
    auto context = std::make_unique<QObject>();
    bool called = false;
    client.get(m_server->url(QStringLiteral("/hold")), context.get(), [&](const HttpReply &) { called = true; });
    QTRY_COMPARE(m_server->received.size(), 1);
    context.reset();
    // The connection is dropped within about a second, and the callback never runs.
    QTRY_VERIFY_WITH_TIMEOUT(closed, 3000);
    QTest::qWait(100);
    QVERIFY(!called);
}

void TestHttp::busyGuardMarksOneWindow()
{
    QWidget first;
    auto *button = new QPushButton(&first);
    QWidget second;
    {
        BusyGuard guard(button);
        QVERIFY(guard.acquired());
        QVERIFY(BusyGuard::isBusy(&first));
        QVERIFY(!BusyGuard::isBusy(&second));
        BusyGuard again(&first);
        QVERIFY(!again.acquired());
        BusyGuard other(&second);
        QVERIFY(other.acquired());
    }
    QVERIFY(!BusyGuard::isBusy(&first));
    QVERIFY(!BusyGuard::isBusy(&second));

    auto *doomed = new QWidget;
    {
        BusyGuard guard(doomed);
        QVERIFY(guard.windowAlive());
        delete doomed;
        QVERIFY(!guard.windowAlive());
    }
    BusyGuard nothing(nullptr);
    QVERIFY(!nothing.acquired());
    QVERIFY(!nothing.windowAlive());
}

void TestHttp::secondClickInTheSameWindowIsIgnored()
{
    HttpClient client(testLimits());
    FetchLog firstLog, otherLog;
    FetchWindow first(client, m_server->url(QStringLiteral("/first")), firstLog);
    FetchWindow other(client, m_server->url(QStringLiteral("/gbk")), otherLog);
    first.show();
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&first));
    QVERIFY(QTest::qWaitForWindowExposed(&other));

    // While the first window's request runs, the user clicks its button again and also starts a
    // request in another window; only the first window's second click is ignored.
    m_server->route("/first", [&](QTcpSocket *socket, const Received &) {
        QTest::mouseClick(first.button, Qt::LeftButton);
        QTest::mouseClick(other.button, Qt::LeftButton);
        answer(socket, "200 OK", "", gbk(QStringLiteral("第一个")));
    });
    QTest::mouseClick(first.button, Qt::LeftButton);

    QCOMPARE(firstLog.started, 1);
    QCOMPARE(firstLog.ignored, 1);
    QCOMPARE(firstLog.finished, 1);
    QCOMPARE(first.codeBox->toPlainText(), QStringLiteral("第一个"));
    QCOMPARE(otherLog.finished, 1);
    QCOMPARE(other.codeBox->toPlainText(), demoCode);
    QCOMPARE(m_server->received.size(), 2);
    QVERIFY(!BusyGuard::isBusy(&first));
    QVERIFY(!BusyGuard::isBusy(&other));

    // Once the request has ended, the button works again.
    m_server->route("/first", [](QTcpSocket *socket, const Received &) { answer(socket, "200 OK", "", "again"); });
    QTest::mouseClick(first.button, Qt::LeftButton);
    QCOMPARE(firstLog.finished, 2);
    QCOMPARE(first.codeBox->toPlainText(), QStringLiteral("again"));
}

void TestHttp::closingTheWindowDuringItsRequest_data()
{
    QTest::addColumn<bool>("deleteAtOnce");
    QTest::newRow("closed, deleted by the event loop") << false;
    QTest::newRow("deleted at once") << true;
}

void TestHttp::closingTheWindowDuringItsRequest()
{
    QFETCH(bool, deleteAtOnce);
    HttpClient client(testLimits());
    FetchLog log;
    QPointer<FetchWindow> window = new FetchWindow(client, m_server->url(QStringLiteral("/closing")), log);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));

    m_server->route("/closing", [&](QTcpSocket *socket, const Received &) {
        if (deleteAtOnce)
            delete window;
        else
            window->close();
        // Answer a little later, so that the window is surely gone when the request returns.
        pace(socket, {head("200 OK", "Content-Length: 2\r\nConnection: close\r\n"), "ok"}, 100);
    });
    window->button->click();

    QVERIFY(window.isNull());
    QCOMPARE(log.started, 1);
    QCOMPARE(log.finished, 0);
    QCOMPARE(m_server->received.size(), 1);
}

QTEST_MAIN(TestHttp)
#include "tst_http.moc"

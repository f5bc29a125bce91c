// The customer-service bars and the messenger status-code window: the capture of a contact's
// online-status code from a page that behaves like the marketplace's status-code page (served on
// 127.0.0.1), offline and from broken pages; the clipboard; the chat-address extraction; the
// windows' own rules.
#include "app/IniFile.h"
#include "app/MainWindow.h"
#include "effects/service/MessengerServiceWindow.h"
#include "effects/service/StatusCaptureWindow.h"
#include "gen/StatusCode.h"
#include "platform/FakeServices.h"
#include "platform/PageAutomation.h"
#include "support/Driving.h"
#include "ui/LazyWebView.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QWebEngineView>
#include <QtTest>

#include <memory>

using namespace driving;

namespace {

// Like the marketplace's page: a style choice, the ID box, "generate" writes the code into a text
// box a moment later, "copy" selects it and copies it.
const char *const kStatusPage = R"HTML(<!DOCTYPE html><html><head><meta charset="utf-8"></head><body>
<input type="radio" name="style" id="style1" value="style1" checked><input type="radio" name="style" id="style2" value="style2">
<input type="text" id="J_wangId" name="J_wangId">
<img id="J_generateCode" alt="generate" onclick="generate()">
<textarea id="J_code"></textarea>
%COPY%
<script>
function generate() {
    var style = document.getElementById('style2').checked ? 2 : 1;
    var id = %ID%;
    setTimeout(function () {
        var u = encodeURIComponent(id);
        document.getElementById('J_code').value = '<a target="_blank" href="http://www.taobao.com/webww/ww.php?ver=3&touid=' + u +
            '&siteid=cntaobao&status=' + style + '&charset=utf-8"><img border="0" src="http://amos.alicdn.com/online.aw?v=2&uid=' + u +
            '&s=' + style + '" alt="fixture page" /></a>%EXTRA%';
    }, 80);
}
function copy() { var t = document.getElementById('J_code'); t.focus(); t.select(); document.execCommand('copy'); }
</script></body></html>)HTML";

// Builds the page for one request path; each variant is chosen by the path's prefix, so
// "/world.php" gets the plain page while "/stale.php" fixes the generated ID to 'someone_else',
// whatever the user typed.
QByteArray page(const QByteArray &path)
{
    QByteArray html(kStatusPage);
    const bool stale = path.startsWith("/stale");     // makes the code of another ID
    const bool noCopy = path.startsWith("/no-copy");  // has no copy image
    const bool hostile = path.startsWith("/hostile"); // puts markup of its own after the code
    // The plain page substitutes a script expression, so the ID is read from the box only when
    // "generate" runs, not when the page loads.
    html.replace("%ID%", stale ? "'someone_else'" : "document.getElementById('J_wangId').value");
    // The extra image lands after the closing </a> inside the generated code, so the code no
    // longer has only the link-and-picture shape.
    html.replace("%EXTRA%", hostile ? "<img src=x onerror=\"alert(document.cookie)\">" : "");
    // Without this image, a driver clicking the copy image has nothing to click, and the code
    // never reaches the page's copy.
    html.replace("%COPY%", noCopy ? "" : "<img id=\"J_copyCode2\" alt=\"copy\" onclick=\"copy()\">");
    // Always returns a full page, even for an empty or unknown path, so the server's 404 answer is
    // reached only through the favicon check.
    return html;
}

// Serves the status page (and its broken variants) on 127.0.0.1.
class StatusPageServer : public QTcpServer
{
public:
    // Listens on a free loopback port; each connection is answered from its first readable chunk,
    // which is assumed to hold the whole request line.
    StatusPageServer()
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            // One signal can cover several waiting connections, so all pending sockets are taken
            // here, not just one.
            while (QTcpSocket *socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                    const QByteArray request = socket->readAll();
                    // A request line such as "GET /no-copy.php HTTP/1.1" splits on blanks into
                    // method, path and protocol; value(1) gives an empty path for a malformed
                    // line, which still gets the plain page.
                    const QByteArray path = request.split(' ').value(1);
                    // The favicon request gets an empty body, so the browser's second request ends
                    // in a 404 and not in another copy of the page.
                    const QByteArray body = path.startsWith("/favicon") ? QByteArray() : page(path);
                    // HTTP/1.0 with an explicit length and "Connection: close" lets the browser
                    // end the response when the socket closes.
                    socket->write("HTTP/1.0 " + QByteArray(body.isEmpty() ? "404 Not Found" : "200 OK")
                                  + "\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: " + QByteArray::number(body.size())
                                  + "\r\nConnection: close\r\n\r\n" + body);
                    // Disconnecting waits for the written bytes to be sent before the socket
                    // closes, so the body is not cut off.
                    socket->disconnectFromHost();
                });
                // The socket deletes itself after the close; the server never reuses it.
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
        // Port zero on the loopback address lets the system pick a free port, read back through
        // serverPort().
        listen(QHostAddress::LocalHost);
    }
    QString address(const QString &path) const { return QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(path); }
};

// A port on 127.0.0.1 where nothing listens: the page cannot be reached.
QString unreachable()
{
    // Takes a free port by listening; the server closes when this function returns, so the address
    // then points at a port where nothing listens.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return QStringLiteral("http://127.0.0.1:%1/world.php").arg(probe.serverPort());
}

// The program's services with the status-code page named in the branding file, as an agent or a
// test setup names it.
struct Fixture
{
    // `more`: further lines of the section "服务".
    explicit Fixture(const QString &statusPage, const QString &more = {})
        : main(services, Branding::makers(),
               ServiceAddresses::from(IniFile::parse(QByteArray("\xEF\xBB\xBF[服务]\r\n旺旺状态页：=") + statusPage.toUtf8()
                                                     + "\r\n" + more.toUtf8())))
    {
    }
    // Opens a window the way the catalogue button with this name does.
    QWidget *open(const QString &button) { return main.openFromCatalogue(button); }

    // Declared before `main` so it is built first and outlives the window, which is given a
    // reference to it; members are built in declaration order and destroyed in reverse.
    FakeServices services;
    MainWindow main;
};

// Types `id` into an ID field and leaves it, as a user tabbing on.
void enterId(QWidget *window, const QString &field, const QString &id, const QString &next)
{
    // Focus changes reach only the active window.
    window->activateWindow();
    // Waits until the window is active so the focus calls below take effect.
    QVERIFY(QTest::qWaitForWindowActive(window));
    focus(window, field);
    type(window, field, id);
    // Moving the focus away from the field is what starts the capture; the tests read the
    // resulting code right after this returns.
    focus(window, next);
}

// Counts the page drivers made and answers like a page that cannot be driven.
struct CountingAutomation : PageAutomation
{
    // Each driver made bumps the caller's counter, so a test can tell how many drivers a window
    // asked its factory for.
    explicit CountingAutomation(int &made, std::function<void()> whileLoading = {}) : whileLoading(whileLoading) { ++made; }
    // Runs the optional hook and then fails to bind, so a test can act in the middle of a capture
    // and the capture then has to fall back.
    bool bind(const QString &) override
    {
        if (whileLoading)
            whileLoading();
        return false;
    }
    // Empty by default; closeDuringACapture uses it to close the window during the capture.
    std::function<void()> whileLoading;
    // Every later step fails or yields nothing, so no page-made code can ever be read from this
    // driver.
    bool selectRadio(const QString &) override { return false; }
    bool setInput(const QString &, const QString &) override { return false; }
    bool clickImage(const QString &) override { return false; }
    QString copiedText() override { return {}; }
    void settle(int) override {}
};

} // namespace

// Slots ending in _data supply rows for the slot of the same name without the suffix, which runs
// once per row.
class TestServiceBars : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void extraction_data();
    void extraction();
    void codeForId_data();
    void codeForId();
    void codeShape_data();
    void codeShape();
    void barCapturesFromThePage();
    void avatarBarKeepsTheChatAddress();
    void brokenPagesFallBackToLocalCode_data();
    void brokenPagesFallBackToLocalCode();
    void emptyIdLeavesNoCode();
    void barLeavesOutContactsWithoutAnId();
    void noPageStartsUntilACapture();
    void closeDuringACapture_data();
    void closeDuringACapture();
    void noticeEcho();
    void clearingIdsKeepsCapturedCodes();
    void avatarDownloads_data();
    void avatarDownloads();
    void messengerWindowPlacement();
    void messengerWindowOfflineNote();
};

// Rows for extractLink: every start marker is removed, and the text is cut just after the whole
// first character of the first end marker.
void TestServiceBars::extraction_data()
{
    const QString start = QStringLiteral("<a target=\"_blank\" href=\"");
    const QString end = QStringLiteral("8\"><img");
    // The bare chat address that the page's style-1 code for this ID should reduce to.
    const QString link = statuscode::chatLink(QStringLiteral("栎禾软件"), 1);
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("startMarker");
    QTest::addColumn<QString>("endMarker");
    QTest::addColumn<QString>("expected");
    QTest::newRow("the page's code gives the bare chat address")
        << statuscode::code(QStringLiteral("栎禾软件"), 1) << start << end << link;
    // The end marker wants "8\"><img" but the text holds "7\"><img", so there is no match and the
    // result is empty.
    QTest::newRow("no end marker gives nothing") << start + QStringLiteral("http://x/?charset=utf-7\"><img") << start << end << QString();
    // "abc8\"><img src=x>" has no start marker; the end marker starts at "8", so "abc" plus that
    // one character gives "abc8".
    QTest::newRow("end marker without start marker keeps all up to its first character")
        << QStringLiteral("abc8\"><img src=x>") << start << end << QStringLiteral("abc8");
    // Both start markers are dropped, leaving "ab8\"><img 8\"><img"; the cut falls after the "8"
    // of the first end marker, giving "ab8".
    QTest::newRow("only the first end marker counts, every start marker goes")
        << start + QStringLiteral("a") + start + QStringLiteral("b8\"><img 8\"><img") << start << end << QStringLiteral("ab8");
    QTest::newRow("characters outside the BMP are kept whole")
        << QStringLiteral("😀客8\"><img") << start << end << QStringLiteral("😀客8");
    // The end marker "😀c" starts with a surrogate pair; the cut keeps both halves, so "ab😀cd"
    // becomes "ab😀", not a string ending in half a character.
    QTest::newRow("an end marker that starts outside the BMP is cut after its whole first character")
        << QStringLiteral("ab😀cd") << QString() << QStringLiteral("😀c") << QStringLiteral("ab😀");
    // An empty end marker counts as not found, so the result is empty, not the whole text.
    QTest::newRow("an empty end marker is absent") << QStringLiteral("abc") << start << QString() << QString();
    QTest::newRow("empty clipboard") << QString() << start << end << QString();
}

void TestServiceBars::extraction()
{
    QFETCH(QString, text);
    QFETCH(QString, startMarker);
    QFETCH(QString, endMarker);
    QFETCH(QString, expected);
    QCOMPARE(statuscode::extractLink(text, startMarker, endMarker), expected);
}

// Rows for isCodeFor: the ID must match the code's touid exactly once its query is unescaped.
void TestServiceBars::codeForId_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("matches");
    QTest::newRow("local code, Chinese ID") << statuscode::code(QStringLiteral("小蜜 一号"), 2) << QStringLiteral("小蜜 一号") << true;
    // fromUtf8 with an explicit length of 4 keeps the embedded NUL, so the ID is "a", \x01, NUL,
    // "b".
    QTest::newRow("local code, control characters in the ID")
        << statuscode::code(QString::fromUtf8("a\x01\0b", 4), 2) << QString::fromUtf8("a\x01\0b", 4) << true;
    // "&amp;" between query parts must be read as "&" before touid is found.
    QTest::newRow("HTML-escaped query") << QStringLiteral("<a href=\"ww.php?ver=3&amp;touid=abc&amp;s=1\">") << QStringLiteral("abc") << true;
    // A "+" in the query stands for a blank, so "a+b" matches the ID "a b".
    QTest::newRow("plus for a blank") << QStringLiteral("?touid=a+b&s=1") << QStringLiteral("a b") << true;
    // "abcd" starts with "abc" but is not equal to it; a prefix must not match.
    QTest::newRow("another ID") << statuscode::code(QStringLiteral("abcd"), 2) << QStringLiteral("abc") << false;
    QTest::newRow("unrelated clipboard text") << QStringLiteral("abc") << QStringLiteral("abc") << false;
}

void TestServiceBars::codeForId()
{
    QFETCH(QString, code);
    QFETCH(QString, id);
    QFETCH(bool, matches);
    QCOMPARE(statuscode::isCodeFor(code, id), matches);
}

// Rows for hasCodeShape with the ID "abc": only a quoted link wrapping a single picture, both on
// the expected hosts and for that ID, is accepted.
void TestServiceBars::codeShape_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("accepted");
    const QString chat = QStringLiteral("http://www.taobao.com/webww/ww.php?ver=3&touid=abc&siteid=cntaobao&status=2&charset=utf-8");
    const QString icon = QStringLiteral("http://amos.alicdn.com/online.aw?v=2&uid=abc&site=cntaobao&s=2&charset=utf-8");
    const auto shaped = [](const QString &a, const QString &img) { return QStringLiteral("<a %1><img %2 /></a>").arg(a, img); };
    const QString href = QStringLiteral("target=\"_blank\" href=\"%1\"").arg(chat);
    const QString src = QStringLiteral("border=\"0\" src=\"%1\" alt=\"点击这里给我发消息\"").arg(icon);
    QTest::newRow("the code built here") << statuscode::code(QStringLiteral("abc"), 2) << true;
    QTest::newRow("the page's usual code") << shaped(href, src) << true;
    // Upper-case tags, single quotes, https, "&amp;", reversed attribute order and blanks or CRLF
    // around the tags are still accepted.
    QTest::newRow("https, single quotes, &amp;, blanks between")
        << QStringLiteral("  <A href='https://amos.alicdn.com/msg.aw?v=2&amp;uid=abc&amp;touid=abc' target='_blank'>\r\n"
                          "<IMG SRC='https://amos.alicdn.com/realonline.aw?v=2&amp;uid=abc&amp;s=1'></A>  ")
        << true;
    // Any extra attribute is refused; an event handler here and a style attribute in the next row.
    QTest::newRow("an event attribute") << shaped(href + QStringLiteral(" onclick=\"steal()\""), src) << false;
    QTest::newRow("a style attribute") << shaped(href, src + QStringLiteral(" style=\"position:fixed\"")) << false;
    QTest::newRow("markup after the code") << shaped(href, src) + QStringLiteral("<script>alert(1)</script>") << false;
    QTest::newRow("markup inside the link") << QStringLiteral("<a %1><b>x</b><img %2></a>").arg(href, src) << false;
    QTest::newRow("a script address") << shaped(QStringLiteral("href=\"javascript:alert(1)//touid=abc\""), src) << false;
    // A host that only begins with the expected name is refused.
    QTest::newRow("a chat link on another host")
        << shaped(QString(href).replace(QStringLiteral("www.taobao.com"), QStringLiteral("www.taobao.com.evil.example")), src) << false;
    QTest::newRow("a picture on another host")
        << shaped(href, QString(src).replace(QStringLiteral("amos.alicdn.com"), QStringLiteral("tracker.example"))) << false;
    QTest::newRow("a user name before the host")
        << shaped(QString(href).replace(QStringLiteral("http://"), QStringLiteral("http://x@")), src) << false;
    // The picture's uid "abd" differs from the ID "abc", so the code is refused even though the
    // link's touid matches.
    QTest::newRow("another ID's picture") << shaped(href, QString(src).replace(QStringLiteral("uid=abc"), QStringLiteral("uid=abd"))) << false;
    QTest::newRow("the target of a frame") << shaped(QString(href).replace(QStringLiteral("_blank"), QStringLiteral("_top")), src) << false;
    // Attribute values must be quoted; an unquoted href is refused.
    QTest::newRow("an unquoted attribute") << QStringLiteral("<a href=%1><img src=\"%2\"></a>").arg(chat, icon) << false;
}

void TestServiceBars::codeShape()
{
    QFETCH(QString, code);
    QFETCH(bool, accepted);
    QCOMPARE(statuscode::hasCodeShape(code, QStringLiteral("abc")), accepted);
}

// Two IDs captured through the served page; the first code must be the page's own, made in the
// second style, and the page's copy must not touch the system clipboard.
void TestServiceBars::barCapturesFromThePage()
{
    StatusPageServer server;
    Fixture f(server.address(QStringLiteral("/world.php")));
    QWidget *w = f.open(QStringLiteral("按钮16"));
    // Both clipboards hold the same known text, so a write to either one would show.
    QGuiApplication::clipboard()->setText(QStringLiteral("the user's own text"));
    f.services.clipboard = QStringLiteral("the user's own text");

    enterId(w, QStringLiteral("编辑框_售前旺旺号01"), QStringLiteral("小蜜 一号"), QStringLiteral("编辑框_售后旺旺号05"));
    enterId(w, QStringLiteral("编辑框_售后旺旺号05"), QStringLiteral("after_sale"), QStringLiteral("编辑框_旺旺群"));
    const QString first = text(w, QStringLiteral("编辑框_售前链接1"));
    // Only page-made code carries the alt text "fixture page"; locally built code does not.
    QVERIFY2(first.contains(QStringLiteral("fixture page")), qPrintable(first)); // the page's code, not ours
    QVERIFY(statuscode::isCodeFor(first, QStringLiteral("小蜜 一号")));
    QVERIFY2(first.contains(QStringLiteral("status=2")), "the bar chooses the second style");
    QVERIFY(statuscode::isCodeFor(text(w, QStringLiteral("编辑框_售后链接5")), QStringLiteral("after_sale")));
    // After each capture the program's clipboard holds the ID just entered, so here it holds the
    // second one.
    QCOMPARE(f.services.clipboard, QStringLiteral("after_sale"));
    // The page's copy stayed inside the page.
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("the user's own text"));

    // Cleared so that the check below can only pass if "generate" writes the whole bar, including
    // the first captured code.
    f.services.clipboard.clear();
    click(w, QStringLiteral("按钮_生成代码"));
    QVERIFY(f.services.clipboard.contains(first));
}

// The avatar bar keeps the page's code in a scratch field and stores only its bare chat address in
// the link field.
void TestServiceBars::avatarBarKeepsTheChatAddress()
{
    StatusPageServer server;
    Fixture f(server.address(QStringLiteral("/world.php")));
    QWidget *w = f.open(QStringLiteral("按钮44"));
    enterId(w, QStringLiteral("编辑框_售后旺旺号04"), QStringLiteral("投诉 专员"), QStringLiteral("编辑框_售前01"));
    QVERIFY(text(w, QStringLiteral("编辑框_临时旺旺代码")).contains(QStringLiteral("fixture page")));
    // No style is chosen: the page's current one (the first) applies.
    QCOMPARE(text(w, QStringLiteral("编辑框_售后链接4")), statuscode::chatLink(QStringLiteral("投诉 专员"), 1));
    QCOMPARE(f.services.clipboard, QStringLiteral("投诉 专员"));
}

// Each row is one way the page can fail; only a page whose code gets extra markup is reported to
// the user.
void TestServiceBars::brokenPagesFallBackToLocalCode_data()
{
    QTest::addColumn<QString>("path"); // empty: nothing listens
    QTest::addColumn<bool>("told");    // whether the user is told that the page's code was refused
    QTest::newRow("offline") << QString() << false;
    QTest::newRow("page makes the code of another ID") << QStringLiteral("/stale.php") << false;
    QTest::newRow("page without the copy image") << QStringLiteral("/no-copy.php") << false;
    QTest::newRow("page adds markup to the code") << QStringLiteral("/hostile.php") << true;
}

// Every failing page still gives locally built code: the second style for the bar, the bare
// style-1 address for the avatars.
void TestServiceBars::brokenPagesFallBackToLocalCode()
{
    QFETCH(QString, path);
    QFETCH(bool, told);
    StatusPageServer server;
    // The server is built for every row but not used for the offline row, whose address points at
    // a closed port.
    Fixture f(path.isEmpty() ? unreachable() : server.address(path));
    QWidget *bar = f.open(QStringLiteral("按钮16"));
    QWidget *avatars = f.open(QStringLiteral("按钮44"));
    f.services.clipboard = QStringLiteral("unrelated text");
    // One timer spans both captures, so the bound below covers the two fallbacks together.
    QElapsedTimer elapsed;
    elapsed.start();
    enterId(bar, QStringLiteral("编辑框_售前旺旺号03"), QStringLiteral("栎禾软件"), QStringLiteral("编辑框_旺旺群"));
    QCOMPARE(text(bar, QStringLiteral("编辑框_售前链接3")), statuscode::code(QStringLiteral("栎禾软件"), 2));
    QCOMPARE(f.services.clipboard, QStringLiteral("栎禾软件"));
    f.services.clipboard = QStringLiteral("unrelated text");
    enterId(avatars, QStringLiteral("编辑框_售前旺旺号06"), QStringLiteral("lihe"), QStringLiteral("编辑框_售前01"));
    QCOMPARE(text(avatars, QStringLiteral("编辑框_售前链接6")), statuscode::chatLink(QStringLiteral("lihe"), 1));
    QCOMPARE(f.services.clipboard, QStringLiteral("lihe"));
    // Both captures together must finish within 15000 ms, offline or with a page that never yields
    // a code.
    QVERIFY2(elapsed.elapsed() < 15000, "a page that cannot be driven is given up within seconds");
    // Collects the text of every message shown, in order, so the hostile row must give exactly two
    // refusals, bar first, and the other rows none.
    QStringList shown;
    for (const FakeServices::ShownMessage &message : std::as_const(f.services.messages))
        shown << message.message.text;
    const QStringList expected{StatusCaptureWindow::refusedCodeText(QStringLiteral("栎禾软件")),
                               StatusCaptureWindow::refusedCodeText(QStringLiteral("lihe"))};
    QCOMPARE(shown, told ? expected : QStringList());
}

// A capture with no ID clears the link field and leaves the empty ID on the clipboard, replacing
// an earlier code.
void TestServiceBars::emptyIdLeavesNoCode()
{
    Fixture f(unreachable());
    QWidget *w = f.open(QStringLiteral("按钮16"));
    enterId(w, QStringLiteral("编辑框_售后旺旺号02"), QStringLiteral("kefu"), QStringLiteral("编辑框_售后旺旺号03"));
    // The first capture, with "kefu", must fill the field, so the empty result below comes from
    // the second capture.
    QVERIFY(!text(w, QStringLiteral("编辑框_售后链接2")).isEmpty());
    // Leaving it empty (or without typing) still captures: no ID, no code; the clipboard holds the empty ID.
    f.services.clipboard = QStringLiteral("unrelated text");
    enterId(w, QStringLiteral("编辑框_售后旺旺号02"), QString(), QStringLiteral("编辑框_旺旺群"));
    QCOMPARE(text(w, QStringLiteral("编辑框_售后链接2")), QString());
    QCOMPARE(f.services.clipboard, QString());
}

// The generated bar lists only contacts that have an ID and shows the group line only when a group
// number is given.
void TestServiceBars::barLeavesOutContactsWithoutAnId()
{
    Fixture f(unreachable());
    QWidget *w = f.open(QStringLiteral("按钮16"));
    // Without any ID and group number the bar shows none of the default names and no group line.
    click(w, QStringLiteral("按钮_生成代码"));
    // Even with no contacts the generated code is not empty.
    const QString empty = f.services.clipboard;
    QVERIFY(!empty.isEmpty());
    for (const QString &name : {QStringLiteral("客服01"), QStringLiteral("客服05"), QStringLiteral("售后01"), QStringLiteral("旺旺群：")})
        QVERIFY2(!empty.contains(name), qPrintable(name));

    enterId(w, QStringLiteral("编辑框_售前旺旺号03"), QStringLiteral("kefu3"), QStringLiteral("编辑框_售后旺旺号05"));
    enterId(w, QStringLiteral("编辑框_售后旺旺号05"), QStringLiteral("shouhou5"), QStringLiteral("编辑框_旺旺群"));
    type(w, QStringLiteral("编辑框_旺旺群"), QStringLiteral("12345678"));
    click(w, QStringLiteral("按钮_生成代码"));
    const QString code = f.services.clipboard;
    // Each named contact once, with its status code beside its name; the others left out.
    QCOMPARE(code.count(QStringLiteral("<li style=\"float: left; width: 140px")), 2);
    QVERIFY(code.contains(QStringLiteral(">客服03</span><span style=\"display: inline-block; vertical-align: middle\">") +
                          statuscode::code(QStringLiteral("kefu3"), 2)));
    QVERIFY(code.contains(QStringLiteral(">售后05</span>")));
    for (const QString &name : {QStringLiteral("客服01"), QStringLiteral("客服04"), QStringLiteral("售后03")})
        QVERIFY2(!code.contains(name), qPrintable(name));
    // The group number appears once, bold, after its label.
    QVERIFY(code.contains(QStringLiteral("旺旺群：<b style=\"color: #C40000\">12345678</b>")));
}

// Drivers are made lazily: "generate" makes none, and two captures in one window share the single
// driver made by the first.
void TestServiceBars::noPageStartsUntilACapture()
{
    int made = 0;
    Fixture f(unreachable());
    // The factory is swapped before the window opens; `made` outlives every driver, so the
    // reference stays valid.
    f.services.automation = [&made] { return std::make_unique<CountingAutomation>(made); };
    QWidget *w = f.open(QStringLiteral("按钮16"));
    click(w, QStringLiteral("按钮_生成代码"));
    QCOMPARE(made, 0);
    enterId(w, QStringLiteral("编辑框_售前旺旺号01"), QStringLiteral("a"), QStringLiteral("编辑框_售前旺旺号02"));
    enterId(w, QStringLiteral("编辑框_售前旺旺号02"), QStringLiteral("b"), QStringLiteral("编辑框_旺旺群"));
    QCOMPARE(made, 1); // one driver per window, kept for its later captures
    // The counting driver never binds, so the second field gets the locally built second-style
    // code.
    QCOMPARE(text(w, QStringLiteral("编辑框_售前链接2")), statuscode::code(QStringLiteral("b"), 2));
}

void TestServiceBars::closeDuringACapture_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("next"); // a field to move the focus to
    QTest::newRow("bar") << "按钮16" << "编辑框_旺旺群";
    QTest::newRow("avatars") << "按钮44" << "编辑框_售前01";
}

// The hook closes the window from inside bind; the capture must still finish, writing the ID, and
// the window must be destroyed afterwards.
void TestServiceBars::closeDuringACapture()
{
    // The user closes the window while its page loads: the capture ends first, then the window closes.
    QFETCH(QString, button);
    QFETCH(QString, next);
    int made = 0;
    Fixture f(unreachable());
    // A QPointer becomes null when the window is destroyed, which is what the final wait checks; a
    // raw pointer could not show that.
    QPointer<QWidget> w = f.open(button);
    // Set after the window opens so the hook can reach `w`; it runs during the first capture,
    // while the window still exists.
    f.services.automation = [&] { return std::make_unique<CountingAutomation>(made, [&] { w->close(); }); };
    enterId(w, QStringLiteral("编辑框_售前旺旺号01"), QStringLiteral("kefu"), next);
    QCOMPARE(made, 1);
    QCOMPARE(f.services.clipboard, QStringLiteral("kefu"));
    QVERIFY(QTest::qWaitFor([&] { return w.isNull(); }, 5000));
}

// The hidden echo field takes the focused notice field's default text; it becomes visible only
// once the user types in a notice.
void TestServiceBars::noticeEcho()
{
    Fixture f(unreachable());
    QWidget *w = f.open(QStringLiteral("按钮16"));
    QWidget *echo = child(w, QStringLiteral("编辑框_提示地址"));
    focus(w, QStringLiteral("编辑框_公告3"));
    QCOMPARE(text(w, QStringLiteral("编辑框_提示地址")), QStringLiteral("第3条公告信息"));
    QVERIFY2(echo->isHidden(), "focusing alone does not show the echo");
    type(w, QStringLiteral("编辑框_公告3"), QStringLiteral("年终大促"));
    QVERIFY(!echo->isHidden());
    QCOMPARE(text(w, QStringLiteral("编辑框_提示地址")), QStringLiteral("年终大促"));
    focus(w, QStringLiteral("编辑框_公告1"));
    QCOMPARE(text(w, QStringLiteral("编辑框_提示地址")), QStringLiteral("第1条公告信息"));
}

// Clearing the IDs keeps the group number and the captured codes; clearing all empties the group
// and notice links but keeps display names.
void TestServiceBars::clearingIdsKeepsCapturedCodes()
{
    Fixture f(unreachable());
    QWidget *w = f.open(QStringLiteral("按钮16"));
    enterId(w, QStringLiteral("编辑框_售前旺旺号01"), QStringLiteral("kefu"), QStringLiteral("编辑框_旺旺群"));
    type(w, QStringLiteral("编辑框_旺旺群"), QStringLiteral("123"));
    const QString code = text(w, QStringLiteral("编辑框_售前链接1"));
    // The answer is queued before the click because the question is asked during the click.
    f.services.queueAnswer(Yes);
    click(w, QStringLiteral("按钮2"));
    QCOMPARE(f.services.messages.last().message.text, QStringLiteral("是否要清除旺旺号？"));
    QCOMPARE(text(w, QStringLiteral("编辑框_售前旺旺号01")), QString());
    QCOMPARE(text(w, QStringLiteral("编辑框_旺旺群")), QStringLiteral("123"));
    QCOMPARE(text(w, QStringLiteral("编辑框_售前链接1")), code);
    f.services.queueAnswer(Yes);
    click(w, QStringLiteral("按钮1"));
    QCOMPARE(text(w, QStringLiteral("编辑框_旺旺群")), QString());
    QCOMPARE(text(w, QStringLiteral("编辑框_公告链接05")), QString());
    QCOMPARE(text(w, QStringLiteral("编辑框_售前01")), QStringLiteral("客服01")); // display names stay
}

void TestServiceBars::avatarDownloads_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("opens");
    QTest::newRow("OK") << int(Ok) << true;
    QTest::newRow("Cancel") << int(Cancel) << false;
}

void TestServiceBars::avatarDownloads()
{
    QFETCH(int, answer);
    QFETCH(bool, opens);
    // An agent's download page for the avatars (tst_tools covers the installed ones).
    Fixture f(unreachable(), QStringLiteral("头像素材：=https://pan.example/s/avatars\r\n"));
    QWidget *w = f.open(QStringLiteral("按钮44"));
    // OK must open the address and Cancel must open nothing; the same message is shown in both
    // cases.
    f.services.queueAnswer(answer);
    click(w, QStringLiteral("按钮3"));
    QCOMPARE(f.services.messages.last().message.title, QStringLiteral("下载头像素材"));
    QCOMPARE(f.services.messages.last().message.text, QStringLiteral("下载头像素材后上传到图片空间,替换软件中的图片地址."));
    QCOMPARE(f.services.opened, opens ? QStringList{QStringLiteral("https://pan.example/s/avatars")} : QStringList{});
}

// A window built directly sits at x 14; a window from the catalogue is centred on a 1280 by 800
// screen, and each crops its browser by a fixed negative offset.
void TestServiceBars::messengerWindowPlacement()
{
    Fixture f(unreachable());
    f.services.screen = QSize(1280, 800);
    // Destroyed before `f`, so the window is deleted while its parent still exists.
    auto window = std::make_unique<MessengerServiceWindow>(f.services, &f.main);
    QCOMPARE(window->x(), 14);
    QCOMPARE(child(window.get(), QStringLiteral("超文本浏览框1"))->geometry(), QRect(-28, -116, 1000, 1000));
    // Both catalogue buttons centre the full-size window on the screen.
    QWidget *opened = f.open(QStringLiteral("按钮57"));
    QCOMPARE(opened->size(), QSize(870, 673));
    // Centre 640 and 400 minus half of 870 and of 673; 673/2 is 336 in integer division, so the
    // corner is at 205, 64.
    QCOMPARE(opened->pos(), QPoint(640 - 435, 400 - 336));
    QCOMPARE(child(opened, QStringLiteral("超文本浏览框1"))->geometry(), QRect(-9, -122, 1000, 1000));
}

// When the page loads, the browser shows it and the pointer label stays visible; when the page
// cannot be reached, the window shows its own note, hides the browser and hides the label.
void TestServiceBars::messengerWindowOfflineNote()
{
    StatusPageServer server;
    Fixture online(server.address(QStringLiteral("/world.php")));
    auto *page = qobject_cast<LazyWebView *>(child(online.open(QStringLiteral("按钮22")), QStringLiteral("超文本浏览框1")));
    // Waits for the view's own settled signal, up to ten seconds, before checking the note.
    QSignalSpy loaded(page, &LazyWebView::settled);
    QVERIFY(loaded.wait(10000));
    QVERIFY(!page->showingNote());
    // The pointer to the page's "风格二" stands while the page does, and goes with it.
    QVERIFY(child(page->window(), QStringLiteral("透明标签2"))->isVisible());

    Fixture offline(unreachable());
    auto *note = qobject_cast<LazyWebView *>(child(offline.open(QStringLiteral("按钮22")), QStringLiteral("超文本浏览框1")));
    // Polls because nothing is spied on here; the note must appear within ten seconds of the
    // failed load.
    QVERIFY(QTest::qWaitFor([note] { return note->showingNote(); }, 10000));
    auto *label = note->findChild<QLabel *>(QStringLiteral("unreachableNote"));
    QVERIFY(label && label->isVisible());
    QCOMPARE(label->text(), MessengerServiceWindow::kUnreachable);
    // The note replaces the engine's view, so the engine's own error page is never shown.
    QVERIFY(!note->view()->isVisible()); // not the engine's error page
    QVERIFY(!child(note->window(), QStringLiteral("透明标签2"))->isVisible());
}

// QTEST_MAIN builds the application and runs every private slot; the Q_OBJECT class in this file
// needs the moc include below.
QTEST_MAIN(TestServiceBars)
#include "tst_service_bars.moc"

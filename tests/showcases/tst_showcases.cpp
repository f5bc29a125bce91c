/*
 * Drives the 8款热销 window (按钮11) and the 分页格子 window (按钮10) through CatalogueFixture. The tests
 * cover opening, generating code into the fake clipboard, clearing with queued No/Yes answers, and
 * the picture check. The picture check fetches through services, paints green every field whose
 * text equals the checked address, and resets on 超级按钮1. PictureServer is a local QTcpServer that
 * serves a real PNG or a 404 page, so one test can fetch over TCP through HttpClient.
 * SplitPanelWindow builds a bare EffectWindow holding an ImageCheckPanel of variantB, so caption
 * holding and frame moves can be tested apart from the catalogue. Every test makes its own fixture
 * or window, so no state crosses tests.
 */
#include "support/CatalogueFixture.h"
#include "support/Driving.h"
#include "support/Inputs.h"
#include "app/MainWindow.h"
#include "platform/FakeServices.h"
#include "platform/HttpClient.h"
#include "ui/ColourPicker.h"
#include "effects/EffectWindow.h"
#include "ui/ImageCheckPanel.h"
#include "ui/PictureBox.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

using namespace driving;

namespace {

// The address the check tests serve through httpBodies and type into the fields.
const QString kChecked = QStringLiteral("http://img.example/checked.png");

// Finds the check's picture box by object name, or null if the window has none.
PictureBox *pictureBox(QWidget *window) { return window->findChild<PictureBox *>(QStringLiteral("图片框_检查图片")); }

// Builders for field names. For example, gridPicture(4, 1) gives 编辑框_4组1图 and gridLink(2, 5) gives
// 编辑框_2组链接5.
QString hotPicture(int n) { return QStringLiteral("编辑框_图片A%1").arg(n); }
QString gridPicture(int group, int m) { return QStringLiteral("编辑框_%1组%2图").arg(group).arg(m); }
QString gridLink(int group, int m) { return QStringLiteral("编辑框_%1组链接%2").arg(group).arg(m); }

using Fixture = CatalogueFixture;

// Answers GET /picture.png with a picture and every other path with a "404" page.
class PictureServer : public QObject
{
public:
    // Several connections can be pending at once, so the loop drains them all. Each socket answers
    // on readyRead and deletes itself once disconnected.
    PictureServer()
    {
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                    // A single readAll is taken as the whole request. Only the start of the
                    // request line decides the answer.
                    const QByteArray request = socket->readAll();
                    const bool picture = request.startsWith("GET /picture.png ");
                    const QByteArray body = picture ? pngBytes({40, 30}, Qt::red) : QByteArray("<html>没有这张图片</html>");
                    // Content-Length and Connection: close tell the client where the body ends
                    // before the socket is closed.
                    socket->write((picture ? "HTTP/1.1 200 OK\r\nContent-Type: image/png\r\n"
                                           : "HTTP/1.1 404 Not Found\r\nContent-Type: text/html\r\n")
                                  + QByteArray("Content-Length: ") + QByteArray::number(body.size())
                                  + "\r\nConnection: close\r\n\r\n" + body);
                    socket->disconnectFromHost();
                });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
        // Listening on a port of 0 by default lets the system choose a free port, which url reads
        // back.
        m_server.listen(QHostAddress::LocalHost);
    }
    QString url(const QString &path) const { return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path); }

private:
    QTcpServer m_server;
};

// A window of the other panel form: address and caption holders, a frame that moves to the half
// that does not hold the focused field.
class SplitPanelWindow : public EffectWindow
{
public:
    // A 600 × 400 window with its own control table. The panel is given two fields with their
    // captions and frame x positions: the left field moves the frame to 282 and the right one to
    // 0.
    explicit SplitPanelWindow(Services &services)
        : EffectWindow(services, nullptr,
                       {WindowId::SeamlessContent, QStringLiteral("自定义内容区无缝对接"), {}, QSize(600, 400), table(), {},
                        {}, {}})
    {
        new ImageCheckPanel(kit(), ImageCheckPanel::variantB(),
                            {{QStringLiteral("编辑框_左图片1"), QStringLiteral("当前图片：左"), 282},
                             {QStringLiteral("编辑框_右图片1"), QStringLiteral("当前图片：右"), 0}});
    }

private:
    // Two edits start with the texts "left" and "right", plus the check button. The panel's own
    // controls for variantB are appended after them.
    static ControlTable table()
    {
        using K = ControlRow::Kind;
        ControlTable controls{
            {K::Edit, "编辑框_左图片1", {10, 320, 200, 24}, "left"},
            {K::Edit, "编辑框_右图片1", {300, 320, 200, 24}, "right"},
            {K::Button, "按钮_检查图片", {10, 360, 80, 30}, "预览图片"},
        };
        return controls + ImageCheckPanel::controls(ImageCheckPanel::variantB(), {{100, 0, 300, 300}, {}, "hint"});
    }
};

} // namespace

class TestShowcases : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void bothButtonsOpenTheirWindows();
    void hotSellersGenerate();
    void hotSellersClear();
    void checkPaintsEveryEqualFieldAndResets();
    void emptyHolderAfterResetMatchesEmptyFields();
    void resetDuringTheFetchDropsThePicture();
    void gridRadioBringsGroupToFront();
    void gridCheckPaintsGroupsBehindAndKeepsAddress();
    void gridClearButtons();
    void gridGenerate_data();
    void gridGenerate();
    void panelShowsPictureFromLocalServer();
    void captionHolderAndFramePosition();
};

void TestShowcases::bothButtonsOpenTheirWindows()
{
    Fixture f;
    // The pairs hold UTF-8 literals, so each one is converted with fromUtf8 before use.
    for (const auto &[button, title] : {std::pair{"按钮11", "商品展示轮播（8款热销）"}, {"按钮10", "商品展示轮播（分页格子）"}}) {
        QVERIFY(f.main.findChild<QWidget *>(QString::fromUtf8(button))->isEnabled());
        QWidget *window = f.open(QString::fromUtf8(button));
        QCOMPARE(window->windowTitle(), QString::fromUtf8(title) + f.main.titleSuffix());
        QVERIFY(child(window, "外形框1")->isHidden());
    }
}

// The hot-sellers window fills its links from the shop address and its titles with n修改标题. The test
// sets pictures and links, sets product 3's price, favourites and sales, then generates into the
// clipboard.
void TestShowcases::hotSellersGenerate()
{
    Fixture f;
    QWidget *window = f.open("按钮11");
    for (int n = 1; n <= 8; ++n) {
        QCOMPARE(text(window, QStringLiteral("编辑框_链接A%1").arg(n)), f.main.shopAddress());
        QCOMPARE(text(window, QStringLiteral("编辑框_标题A%1").arg(n)), QStringLiteral("%1修改标题").arg(n));
        setText(window, hotPicture(n), QStringLiteral("http://img/p%1.jpg").arg(n));
        setText(window, QStringLiteral("编辑框_链接A%1").arg(n), QStringLiteral("http://item/%1").arg(n));
    }
    setText(window, "编辑框_价格3", "12.50");
    setText(window, "编辑框_收藏3", "301");
    setText(window, "编辑框_销量3", "999");
    // The unnumbered link takes the shop address as it is when the code is made.
    setText(&f.main, "编辑框_网店地址", "http://changed.taobao.com/");
    click(window, "按钮_生成代码");

    const QString code = f.services.clipboard;
    // Sixteen links take the shop address as changed after the window opened.
    QCOMPARE(code.count(QStringLiteral("href=\"http://changed.taobao.com/\"")), 16);
    for (int n = 1; n <= 8; ++n) {
        // Picture link, link box, "宝贝详情" badge; a thumbnail's lazy and big picture. The link
        // box says where it leads: the address is never written out as text on the showcase.
        QCOMPARE(code.count(QStringLiteral("href=\"http://item/%1\"").arg(n)), 3);
        QVERIFY(!code.contains(QStringLiteral(">http://item/%1<").arg(n)));
        QCOMPARE(code.count(QStringLiteral("data-ks-lazyload=\"http://img/p%1.jpg\"").arg(n)), 2);
        QVERIFY(code.contains(QStringLiteral("data-attr-replace=\"[%1代码制作旺旺：栎禾软件'}]\"").arg(n)));
    }
    QVERIFY(code.contains(QStringLiteral("font-weight: 800\">12.50</font>")));
    QVERIFY(code.contains(QStringLiteral("<font style=\"font-size: 16px\">999</font>件")));
    QVERIFY(code.contains(QStringLiteral("\">301</font>人")));
    QVERIFY(code.contains(QStringLiteral(">7修改标题</a>")));
    QVERIFY(!code.contains(QStringLiteral("商品链接")));
    // No field word followed by a product number may be left in the code.
    for (const char *word : {"图片", "链接", "价格", "销量", "收藏", "标题"})
        for (int n = 1; n <= 8; ++n)
            QVERIFY2(!code.contains(QString::fromUtf8(word) + QString::number(n)), word);
}

void TestShowcases::hotSellersClear()
{
    Fixture f;
    QWidget *window = f.open("按钮11");
    // No keeps the default price 8, 88.00. The Yes pass then empties six families of eight fields
    // each.
    f.services.queueAnswer(No);
    click(window, "按钮_清除数据");
    QCOMPARE(text(window, "编辑框_价格8"), QStringLiteral("88.00"));
    f.services.queueAnswer(Yes);
    click(window, "按钮_清除数据");
    QCOMPARE(f.services.messages.last().message.text,
             QStringLiteral("清除数据：清除〖图片地址〗〖商品链接〗〖商品标题〗〖商品价格〗〖收藏〗〖销量〗中所有内容。"));
    for (const char *pattern : {"编辑框_图片A%1", "编辑框_链接A%1", "编辑框_标题A%1", "编辑框_价格%1", "编辑框_收藏%1", "编辑框_销量%1"})
        for (int n = 1; n <= 8; ++n)
            QVERIFY2(text(window, QString::fromUtf8(pattern).arg(n)).isEmpty(), pattern);
}

void TestShowcases::checkPaintsEveryEqualFieldAndResets()
{
    Fixture f;
    QWidget *window = f.open("按钮11");
    // The fake service answers kChecked with a 12 × 9 red PNG.
    f.services.httpBodies.insert(kChecked, pngBytes({12, 9}, Qt::red));
    setText(window, hotPicture(1), kChecked);
    setText(window, hotPicture(6), kChecked);
    focus(window, hotPicture(6));
    QCOMPARE(text(window, "编辑框_图片框地址"), kChecked);
    QCOMPARE(text(window, "标签_当前图片"), QStringLiteral("当前图片：图片地址 序号06"));
    // The caption is set on focus but stays hidden until the check.
    QVERIFY(child(window, "标签_当前图片")->isHidden());

    click(window, "按钮_检查图片");
    QVERIFY(child(window, "外形框1")->isVisible());
    for (int n = 1; n <= 8; ++n)
        QCOMPARE(isGreen(window, hotPicture(n)), n == 1 || n == 6);
    QVERIFY(child(window, "标签_当前图片")->isVisible());
    QVERIFY(child(window, "透明标签_图片提示")->isVisible());
    // One fetch, even though two fields match.
    QCOMPARE(f.services.requested, QStringList{kChecked});
    QVERIFY(pictureBox(window)->isVisible());
    QCOMPARE(pictureBox(window)->pixmap().size(), QSize(12, 9));

    // Reset here hides the frame, box and hint, whitens both fields and empties the holder.
    click(window, "超级按钮1");
    QVERIFY(child(window, "外形框1")->isHidden());
    QVERIFY(pictureBox(window)->isHidden());
    QVERIFY(child(window, "透明标签_图片提示")->isHidden());
    QCOMPARE(controlBackground(child(window, hotPicture(1))), kWhite);
    QCOMPARE(controlBackground(child(window, hotPicture(6))), kWhite);
    QVERIFY(text(window, "编辑框_图片框地址").isEmpty());
    QCOMPARE(text(window, "标签_当前图片"), QStringLiteral("请点击要检查的图片地址"));
}

void TestShowcases::emptyHolderAfterResetMatchesEmptyFields()
{
    Fixture f;
    QWidget *window = f.open("按钮11");
    // The served address is field 1's default text, whatever the window starts with.
    f.services.httpBodies.insert(text(window, hotPicture(1)), pngBytes({12, 9}, Qt::red));
    setText(window, hotPicture(2), QString());
    setText(window, hotPicture(5), QString());
    focus(window, hotPicture(1));
    click(window, "按钮_检查图片");
    QVERIFY(pictureBox(window)->hasPicture());
    // Moving focus to a non-picture control after the check leaves the holder empty.
    focus(window, "按钮_清除数据");

    // Again, without picking a field first: the emptied address is what the fields are held to.
    click(window, "按钮_检查图片");
    // The holder is empty, so the fields that equal it are the emptied 2 and 5.
    for (int n = 1; n <= 8; ++n)
        QCOMPARE(isGreen(window, hotPicture(n)), n == 2 || n == 5);
    QVERIFY(pictureBox(window)->isVisible());
    QVERIFY(!pictureBox(window)->hasPicture());
    QCOMPARE(f.services.requested.size(), 1); // an empty address is not asked for
}

// The fake fetch moves focus to another field while it runs. The check that started on field 1
// must then show no frame, no picture and no green.
void TestShowcases::resetDuringTheFetchDropsThePicture()
{
    Fixture f;
    QWidget *window = f.open("按钮10");
    // The user moves on while the picture is still on its way.
    f.services.http = [window](const QString &) {
        focus(window, gridPicture(1, 2));
        return pngBytes({12, 9}, Qt::red);
    };
    focus(window, gridPicture(1, 1));
    click(window, "按钮_检查图片");
    QVERIFY(child(window, "外形框1")->isHidden());
    QVERIFY(!pictureBox(window)->hasPicture());
    QVERIFY(!isGreen(window, gridPicture(1, 1)));
}

void TestShowcases::gridRadioBringsGroupToFront()
{
    Fixture f;
    QWidget *window = f.open("按钮10");
    const QPoint inStack = child(window, gridPicture(1, 1))->mapTo(window, QPoint(5, 5));
    // Probes the widget at a point inside group 1's first field. It climbs to the window's direct
    // child and returns that child's name, so it names whichever group lies on top.
    const auto frontGroup = [&] {
        QWidget *at = window->childAt(inStack);
        while (at && at->parentWidget() != window)
            at = at->parentWidget();
        return at ? at->objectName() : QString();
    };
    QCOMPARE(frontGroup(), QStringLiteral("分组框_第1组"));
    click(window, "单选框_第4组");
    QCOMPARE(frontGroup(), QStringLiteral("分组框_第4组"));
    QCOMPARE(text(window, "透明标签_当前分组"), QStringLiteral("当前编辑第4组"));
    click(window, "单选框_第2组");
    QCOMPARE(frontGroup(), QStringLiteral("分组框_第2组"));
    QCOMPARE(text(window, "透明标签_当前分组"), QStringLiteral("当前编辑第2组"));
}

// Group 4 is in front, but the fields equal to the address in groups 2 and 5, which lie behind it,
// must be painted too.
void TestShowcases::gridCheckPaintsGroupsBehindAndKeepsAddress()
{
    Fixture f;
    QWidget *window = f.open("按钮10");
    f.services.httpBodies.insert(kChecked, pngBytes({12, 9}, Qt::red));
    click(window, "单选框_第4组");
    for (const QString &name : {gridPicture(2, 5), gridPicture(4, 1), gridPicture(5, 8)})
        setText(window, name, kChecked);
    focus(window, gridPicture(4, 1));
    click(window, "按钮_检查图片");
    QVERIFY(child(window, "外形框1")->isVisible());
    QCOMPARE(text(window, "标签_当前图片"), QStringLiteral("当前图片：第4组1图"));
    QVERIFY(pictureBox(window)->hasPicture());
    int green = 0;
    for (int n = 1; n <= 5; ++n)
        for (int m = 1; m <= 8; ++m)
            green += isGreen(window, gridPicture(n, m));
    // Exactly three of the 40 fields are green.
    QCOMPARE(green, 3);
    QVERIFY(isGreen(window, gridPicture(2, 5)) && isGreen(window, gridPicture(5, 8)));

    click(window, "超级按钮1");
    QVERIFY(child(window, "外形框1")->isHidden());
    QCOMPARE(text(window, "标签_当前图片"), QStringLiteral("请选择要检查的图片"));
    // Unlike the hot-sellers window, reset here keeps the holder's address, and its prompt reads
    // 请选择要检查的图片.
    QCOMPARE(text(window, "编辑框_图片框地址"), kChecked);
    QCOMPARE(controlBackground(child(window, gridPicture(2, 5))), kWhite);
    // The kept address is checked again without picking a field.
    click(window, "按钮_检查图片");
    QVERIFY(isGreen(window, gridPicture(5, 8)));
}

void TestShowcases::gridClearButtons()
{
    Fixture f;
    QWidget *window = f.open("按钮10");
    for (int n = 1; n <= 5; ++n)
        for (int m = 1; m <= 8; ++m)
            setText(window, gridLink(n, m), QStringLiteral("http://link/%1-%2").arg(n).arg(m));
    click(window, "单选框_第3组");
    f.services.queueAnswer(No);
    // No leaves group 3's pictures. Yes then empties pictures and links of group 3 only, and title
    // 3 keeps its default.
    click(window, "按钮_清除当前");
    QVERIFY(!text(window, gridPicture(3, 1)).isEmpty());
    f.services.queueAnswer(Yes);
    click(window, "按钮_清除当前");
    QCOMPARE(f.services.messages.last().message.text, QStringLiteral("清除数据：是否要清除当前分组内容？"));
    for (int n = 1; n <= 5; ++n)
        for (int m = 1; m <= 8; ++m) {
            QCOMPARE(text(window, gridPicture(n, m)).isEmpty(), n == 3);
            QCOMPARE(text(window, gridLink(n, m)).isEmpty(), n == 3);
        }
    QCOMPARE(text(window, "编辑框_标题3"), QStringLiteral("栎禾软件-标题3"));

    // The variant stays as the user left it.
    window->findChild<QCheckBox *>("选择框2")->setChecked(true);
    f.services.queueAnswer(Yes);
    click(window, "按钮_清除全部");
    QCOMPARE(f.services.messages.last().message.text, QStringLiteral("清除数据：是否要清除全部分组内容？"));
    for (int n = 1; n <= 5; ++n) {
        QVERIFY(text(window, QStringLiteral("编辑框_标题%1").arg(n)).isEmpty());
        for (int m = 1; m <= 8; ++m)
            QVERIFY(text(window, gridPicture(n, m)).isEmpty() && text(window, gridLink(n, m)).isEmpty());
    }
    QCOMPARE(text(window, "编辑框_颜色1"), QStringLiteral("#0088FF"));
    QCOMPARE(text(window, "编辑框_边框色"), QStringLiteral("#80C2FF"));
    QVERIFY(window->findChild<QCheckBox *>("选择框2")->isChecked());
}

void TestShowcases::gridGenerate_data()
{
    QTest::addColumn<bool>("fade");
    QTest::addColumn<QString>("config");
    QTest::newRow("left-right") << false << "{'effect': 'scrollx','easing': 'easeOutStrong','autoplay': true,";
    QTest::newRow("fade") << true << "{'effect': 'fade','autoplay': true,";
}

void TestShowcases::gridGenerate()
{
    QFETCH(bool, fade);
    QFETCH(QString, config);
    Fixture f;
    QWidget *window = f.open("按钮10");
    window->findChild<QCheckBox *>("选择框2")->setChecked(fade);
    for (int n = 1; n <= 5; ++n)
        for (int m = 1; m <= 8; ++m) {
            setText(window, gridPicture(n, m), QStringLiteral("http://img/%1-%2.jpg").arg(n).arg(m));
            setText(window, gridLink(n, m), QStringLiteral("http://item/%1-%2").arg(n).arg(m));
        }
    // The picked value comes out with its bytes reversed: 0x563412 gives #123456, and 0x000001
    // gives #010000, which appears seven times.
    window->findChild<ColourPicker *>("颜色选择器_分类颜色3")->pick(0x563412);
    window->findChild<ColourPicker *>("颜色选择器_背景颜色")->pick(0x000001);
    setText(window, "编辑框_边框色", "#ABCDEF");
    setText(window, "编辑框_标题5", "新品上架");
    click(window, "按钮2");

    const QString code = f.services.clipboard;
    QVERIFY(code.contains(QStringLiteral("data-widget-config=\"") + config));
    QCOMPARE(code.count(QStringLiteral("#010000")), 7);
    QVERIFY(code.contains(QStringLiteral("background: #123456")));
    QVERIFY(code.contains(QStringLiteral("\">新品上架</span>")));
    // One border per cell, 5 groups × 8.
    QCOMPARE(code.count(QStringLiteral("1px solid #ABCDEF")), 40);
    // The heads lie under covers, the triggers; the first tab starts on show, its cover lifted.
    QCOMPARE(code.count(QStringLiteral("<li class=\"hidden\"")), 1);
    QVERIFY(!code.contains(QStringLiteral("ks-active")));
    for (int n = 1; n <= 5; ++n)
        for (int m = 1; m <= 8; ++m) {
            // Each picture and each link appears once.
            QCOMPARE(code.count(QStringLiteral("data-ks-lazyload=\"http://img/%1-%2.jpg\"").arg(n).arg(m)), 1);
            QCOMPARE(code.count(QStringLiteral("href=\"http://item/%1-%2\"").arg(n).arg(m)), 1);
        }
    for (const char *word : {"背景颜色", "颜色", "边框色", "组图", "组链接", "代码生成器"})
        QVERIFY2(!code.contains(QString::fromUtf8(word)), word);
}

void TestShowcases::panelShowsPictureFromLocalServer()
{
    PictureServer server;
    HttpClient client;
    Fixture f;
    // The check's fetches go through HttpClient to the local server over TCP.
    f.services.http = [&client](const QString &address) { return client.getBytes(address); };
    QWidget *window = f.open("按钮11");
    auto *box = pictureBox(window);

    setText(window, hotPicture(4), server.url("/picture.png"));
    focus(window, hotPicture(4));
    click(window, "按钮_检查图片");
    QVERIFY(box->hasPicture());
    QCOMPARE(box->pixmap().size(), QSize(40, 30));
    // 40 × 30 red PNG from the server, sampled at its centre.
    QCOMPARE(box->pixmap().toImage().pixelColor(20, 15), QColor(Qt::red));

    // A page that is no picture leaves the box empty, and so does a server that is not there.
    for (const QString &address : {server.url("/missing.png"), QStringLiteral("http://127.0.0.1:1/picture.png")}) {
        focus(window, "按钮_清除数据");
        setText(window, hotPicture(4), address);
        focus(window, hotPicture(4));
        click(window, "按钮_检查图片");
        QVERIFY2(!box->hasPicture(), qPrintable(address));
        QVERIFY(isGreen(window, hotPicture(4)));
    }
}

void TestShowcases::captionHolderAndFramePosition()
{
    // The window stands alone, without the catalogue, and is shown and activated so that focus
    // changes reach its fields.
    FakeServices services;
    SplitPanelWindow window(services);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QWidget *frame = child(&window, "外形框1");

    // Focus on the left field moves the frame to 282 and copies its text into the holder. The
    // caption goes to the caption box, while the label keeps its prompt until a check.
    focus(&window, "编辑框_左图片1");
    QCOMPARE(frame->x(), 282);
    QCOMPARE(text(&window, "透明标签_同步地址"), QStringLiteral("left"));
    QCOMPARE(text(&window, "编辑框_当前图片提示"), QStringLiteral("当前图片：左"));
    QCOMPARE(text(&window, "标签_当前图片"), QStringLiteral("请选择要检查的图片"));
    focus(&window, "编辑框_右图片1");
    QCOMPARE(frame->x(), 0);

    click(&window, "按钮_检查图片");
    QVERIFY(frame->isVisible());
    QCOMPARE(text(&window, "标签_当前图片"), QStringLiteral("当前图片：右"));
    QVERIFY(isGreen(&window, "编辑框_右图片1") && !isGreen(&window, "编辑框_左图片1"));
    QVERIFY(services.requested.isEmpty()); // "right" is no web address: nothing is fetched

    // After reset the holder and caption box empty, but the label keeps the last checked caption.
    click(&window, "超级按钮1");
    QVERIFY(frame->isHidden());
    QVERIFY(text(&window, "透明标签_同步地址").isEmpty());
    QCOMPARE(text(&window, "编辑框_当前图片提示"), QStringLiteral("请点击要检查的图片地址"));
    QCOMPARE(text(&window, "标签_当前图片"), QStringLiteral("当前图片：右"));
}

QTEST_MAIN(TestShowcases)
#include "tst_showcases.moc"

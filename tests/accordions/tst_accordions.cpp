// The accordion carousels: "950手风琴轮播特效" (four panels, image viewer) and "190手风琴轮播代码生成"
// (five panels with prices, in-window picture panel). Their own rules through the real windows,
// and their code run with the bundled widget library: the title bars are the triggers, and
// hovering one opens its panel.
#include "gen/AddressSlots.h"
#include "app/MainWindow.h"
#include "platform/FakeServices.h"
#include "preview/ImageViewer.h"
#include "preview/WidgetRuntime.h"
#include "support/CatalogueFixture.h"
#include "support/Driving.h"
#include "ui/ColourPicker.h"
#include "ui/EffectKit.h"
#include "ui/LazyWebView.h"
#include "ui/PictureBox.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace driving;

namespace {

// Background the picture check gives to fields holding the current address.
const QColor kGreen(0, 255, 0);
// Background of every picture field once the check button loses focus.
const QColor kWhite(255, 255, 255);

// The two windows, by what differs between them.
struct Accordion
{
    QString title;
    QStringList buttons; // catalogue buttons, page 1 then page 2
    // Number of picture/link rows, 4 or 5; the tests loop over fields 1 to panels.
    int panels;
    // The hint pads the row number to this many digits: panel 3 reads "03" or "003".
    int digits;          // of the row numbers in the current-image hint
    QString link;        // the link family
    QStringList cleared; // families that "清除数据" empties
    // Expected text of the confirmation that "按钮_清除数据" shows.
    QString question;
};

const Accordion kWide{QStringLiteral("950手风琴轮播特效"),
                      {QStringLiteral("按钮5"), QStringLiteral("按钮35")},
                      4,
                      2,
                      QStringLiteral("编辑框_链接地址%1"),
                      {QStringLiteral("编辑框_图片地址%1"), QStringLiteral("编辑框_标题%1"), QStringLiteral("编辑框_链接地址%1")},
                      QStringLiteral("清除数据：清除〖图片地址〗〖标题〗〖链接地址〗中所有内容。")};
const Accordion kSide{QStringLiteral("190手风琴轮播代码生成"),
                      {QStringLiteral("按钮3"), QStringLiteral("按钮41")},
                      5,
                      3,
                      QStringLiteral("编辑框_链接%1"),
                      {QStringLiteral("编辑框_图片地址%1"), QStringLiteral("编辑框_标题%1"), QStringLiteral("编辑框_链接%1"),
                       QStringLiteral("编辑框_价格%1")},
                      QStringLiteral("清除数据：清除〖图片地址〗〖标题〗〖链接〗〖价格〗中所有内容。")};

// Any width other than 950 gives the side window, so the data rows use only 950 and 190.
const Accordion &accordion(int width) { return width == 950 ? kWide : kSide; }

// Name of picture field n, counted from 1.
QString picture(int n) { return QStringLiteral("编辑框_图片地址%1").arg(n); }

// Reads the background colour of the named child of window and compares it with kGreen.
bool isGreen(QWidget *window, const QString &name) { return controlBackground(child(window, name)) == kGreen; }

using Fixture = CatalogueFixture;

} // namespace

class TestAccordions : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void opensWithItsDesign_data();
    void opensWithItsDesign();
    void focusSetsTheCurrentPicture_data();
    void focusSetsTheCurrentPicture();
    void clearDataAsksFirst_data();
    void clearDataAsksFirst();
    void previewShowsItsDemonstration_data();
    void previewShowsItsDemonstration();
    void wideViewerCheck();
    void sidePanelCheck();
    void wideCodeCarriesEveryInput();
    void sideCodeCarriesEveryInput();
    void badInputStillGenerates_data();
    void badInputStillGenerates();
    void runsAsAnAccordion_data();
    void runsAsAnAccordion();

private:
    // Holds the pictures written in initTestCase for the whole run.
    QTemporaryDir m_dir;
    // Filled by initTestCase with five addresses, one for each panel index runsAsAnAccordion uses.
    QStringList m_pictures; // file: addresses of distinct pictures
    // Created on first use in runsAsAnAccordion, kept for its later data rows, and released in
    // cleanupTestCase.
    std::unique_ptr<WidgetRuntime> m_runtime;
};

void TestAccordions::initTestCase()
{
    QVERIFY(m_dir.isValid());
    for (int n = 1; n <= 5; ++n) {
        QFile file(m_dir.filePath(QStringLiteral("picture-%1.png").arg(n)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Each picture is 220 × 220 with its own hue, 60° apart; the size is the naturalWidth that
        // runsAsAnAccordion waits for.
        file.write(pngBytes({220, 220}, QColor::fromHsv(n * 60, 160, 230)));
        m_pictures << QUrl::fromLocalFile(file.fileName()).toString();
    }
}

void TestAccordions::cleanupTestCase()
{
    m_runtime.reset();
    ImageViewer::closeCurrent();
}

void TestAccordions::opensWithItsDesign_data()
{
    QTest::addColumn<int>("width");
    QTest::newRow("950") << 950;
    QTest::newRow("190") << 190;
}

void TestAccordions::opensWithItsDesign()
{
    QFETCH(int, width);
    const Accordion &a = accordion(width);
    Fixture f;
    QWidget *window = f.main.openFromCatalogue(a.buttons[0]);
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), a.title + f.main.titleSuffix());
    // The second catalogue button must bring back the same window rather than open another.
    QCOMPARE(f.main.openFromCatalogue(a.buttons[1]), window);
    for (int n = 1; n <= a.panels; ++n) {
        QCOMPARE(text(window, a.link.arg(n)), f.main.shopAddress());
        QVERIFY(text(window, picture(n)).startsWith(QStringLiteral("http://img.alicdn.com/")));
    }
    // No field numbered panels + 1, so the window has exactly panels rows.
    QVERIFY(!window->findChild<QWidget *>(a.link.arg(a.panels + 1)));
    QVERIFY(child(window, "透明标签_同步地址")->isHidden());
    QVERIFY(child(window, "编辑框_当前图片提示")->isHidden());
    QVERIFY(child(window, "按钮_预览效果")->isEnabled()); // it has a demonstration
    QCOMPARE(text(window, "按钮_检查图片"), QStringLiteral("预览图片"));

    // Collects every label text so each expected caption can be looked up in one list.
    QStringList captions;
    for (QLabel *label : window->findChildren<QLabel *>())
        captions << label->text();
    if (width == 950) {
        for (int n = 1; n <= 4; ++n)
            QCOMPARE(text(window, QStringLiteral("编辑框_标题%1").arg(n)), QStringLiteral("%1绮绘坊").arg(n));
        QCOMPARE(text(window, "编辑框_标题背景颜色"), QStringLiteral("#FF80C0"));
        QCOMPARE(text(window, "编辑框_标题颜色"), QStringLiteral("#FFFFFF"));
        QCOMPARE(text(window, "编辑框大图尺寸宽"), QStringLiteral("825"));
        QCOMPARE(text(window, "编辑框大图尺寸高"), QStringLiteral("350"));
        for (const char *caption : {"图片地址(825*350px)", "链接地址", "标题", "编号", "01", "04", "标题背景颜色",
                                    "标题颜色", "图片尺寸", "X", "px"})
            QVERIFY2(captions.contains(QString::fromUtf8(caption)), caption);
    } else {
        for (int n = 1; n <= 5; ++n) {
            QCOMPARE(text(window, QStringLiteral("编辑框_标题%1").arg(n)), QStringLiteral("输入标题%1").arg(n));
            QCOMPARE(text(window, QStringLiteral("编辑框_价格%1").arg(n)), QStringLiteral("88"));
        }
        QCOMPARE(text(window, "编辑框_标题背景颜色"), QStringLiteral("#FF8000"));
        QCOMPARE(text(window, "编辑框_标题颜色"), QStringLiteral("#FFFFFF"));
        for (const char *caption : {"图片地址", "标题", "链接地址", "价格", "编号", "001", "005", "标题背景颜色",
                                    "价格背景颜色", "图片大小220*220px"})
            QVERIFY2(captions.contains(QString::fromUtf8(caption)), caption);
        QVERIFY(child(window, "外形框1")->isHidden());
        QCOMPARE(text(window, "标签_当前图片"), QStringLiteral("请选择要检查的图片"));
        QVERIFY(!window->findChild<QWidget *>("超级按钮1")); // the panel has no "×"
    }
}

void TestAccordions::focusSetsTheCurrentPicture_data() { opensWithItsDesign_data(); }

void TestAccordions::focusSetsTheCurrentPicture()
{
    QFETCH(int, width);
    const Accordion &a = accordion(width);
    Fixture f;
    QWidget *window = f.open(a.buttons[0]);
    for (int n = 1; n <= a.panels; ++n) {
        // Focusing a picture field copies its address into the sync label and names its row in the
        // hint.
        focus(window, picture(n));
        QCOMPARE(text(window, "透明标签_同步地址"), text(window, picture(n)));
        QCOMPARE(text(window, "编辑框_当前图片提示"),
                 QStringLiteral("当前图片：图片地址 编号") + QString::number(n).rightJustified(a.digits, u'0'));
    }
    // Typing follows with the address and keeps the hint.
    QTest::keyClicks(child(window, picture(a.panels)), "x");
    QCOMPARE(text(window, "透明标签_同步地址"), text(window, picture(a.panels)));
    QVERIFY(text(window, "透明标签_同步地址").contains(u'x'));
    QCOMPARE(text(window, "编辑框_当前图片提示"),
             QStringLiteral("当前图片：图片地址 编号") + QString::number(a.panels).rightJustified(a.digits, u'0'));
}

void TestAccordions::clearDataAsksFirst_data() { opensWithItsDesign_data(); }

void TestAccordions::clearDataAsksFirst()
{
    QFETCH(int, width);
    const Accordion &a = accordion(width);
    Fixture f;
    QWidget *window = f.open(a.buttons[0]);
    // With 0x00BBGGRR, 0x00336699 has red 0x99, green 0x66 and blue 0x33, shown as #996633.
    window->findChild<ColourPicker *>("颜色选择器_标题背景颜色")->pick(0x00336699); // 0x00BBGGRR
    QCOMPARE(text(window, "编辑框_标题背景颜色"), QStringLiteral("#996633"));
    // Only the low byte is set, so red is FF: #FF0000.
    window->findChild<ColourPicker *>("颜色选择器_标题颜色")->pick(0x000000FF);
    QCOMPARE(text(window, "编辑框_标题颜色"), QStringLiteral("#FF0000"));

    // A "No" answer must leave every field of the cleared families filled.
    f.services.queueAnswer(No);
    click(window, "按钮_清除数据");
    for (const QString &family : a.cleared)
        for (int n = 1; n <= a.panels; ++n)
            QVERIFY2(!text(window, family.arg(n)).isEmpty(), qPrintable(family.arg(n)));

    f.services.queueAnswer(Yes);
    click(window, "按钮_清除数据");
    // One question per click, so two clicks give two messages with the same text and title.
    QCOMPARE(f.services.messages.size(), 2);
    for (const FakeServices::ShownMessage &shown : f.services.messages) {
        QCOMPARE(shown.message.text, a.question);
        QCOMPARE(shown.message.title, QStringLiteral("信息："));
    }
    for (const QString &family : a.cleared)
        for (int n = 1; n <= a.panels; ++n)
            QVERIFY2(text(window, family.arg(n)).isEmpty(), qPrintable(family.arg(n)));
    // Colours and sizes are never cleared.
    QCOMPARE(text(window, "编辑框_标题背景颜色"), QStringLiteral("#996633"));
    QCOMPARE(text(window, "编辑框_标题颜色"), QStringLiteral("#FF0000"));
    // Only the 950 window has the size fields.
    if (width == 950)
        QCOMPARE(text(window, "编辑框大图尺寸宽"), QStringLiteral("825"));
}

void TestAccordions::previewShowsItsDemonstration_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("file");
    QTest::newRow("950") << 950 << "/xiaoguoyanshi/37.asp";
    QTest::newRow("190") << 190 << "/xiaoguoyanshi/39.asp";
}

void TestAccordions::previewShowsItsDemonstration()
{
    QFETCH(int, width);
    QFETCH(QString, file);
    Fixture f;
    QString shown;
    // The fake fetch answers any .asp address with a small demonstration page and everything else
    // with an empty body.
    f.services.http = [](const QString &address) {
        return address.endsWith(QLatin1String(".asp")) ? QByteArray("<div class=\"demo\">accordion</div>") : QByteArray();
    };
    // Captures what was handed to the system to open, read back from its file.
    f.services.onOpen = [&shown](const QString &path) {
        QFile page(path);
        if (page.open(QIODevice::ReadOnly))
            shown = QString::fromLatin1(page.readAll());
    };
    QWidget *window = f.open(accordion(width).buttons[0]);
    click(window, "按钮_预览效果");
    // Exactly one request and one opened page; the code field stays empty and no message is shown,
    // so the preview does not generate code.
    QCOMPARE(f.services.requested.size(), 1);
    QVERIFY2(f.services.requested[0].endsWith(file), qPrintable(f.services.requested[0]));
    QCOMPARE(f.services.opened.size(), 1);
    QVERIFY(shown.contains(QStringLiteral("<div class=\"demo\">accordion</div>")));
    QVERIFY(text(window, "编辑框_代码").isEmpty());
    QVERIFY(f.services.messages.isEmpty());
}

void TestAccordions::wideViewerCheck()
{
    Fixture f;
    // A 1366 px screen lets the viewer's centring be checked: 1366 / 2 − 425 = 258.
    f.services.screen = QSize(1366, 768);
    QWidget *window = f.open("按钮5");
    setText(window, picture(1), "http://img.example/same.jpg");
    setText(window, picture(3), "http://img.example/same.jpg");
    // Fields 1 and 3 hold the same address and 3 is focused last, so it is current.
    focus(window, picture(3));
    click(window, "按钮_检查图片");
    for (int n = 1; n <= 4; ++n)
        QCOMPARE(isGreen(window, picture(n)), n == 1 || n == 3);
    ImageViewer *viewer = ImageViewer::current();
    QVERIFY(viewer);
    QCOMPARE(viewer->geometry().size(), QSize(850, 400));
    QCOMPARE(viewer->x(), 1366 / 2 - 425);
    QCOMPARE(viewer->browser()->size(), QSize(850, 380));
    // The label sits 90 px left of the viewer's centre, at (335, 290).
    QCOMPARE(viewer->label()->pos(), QPoint(850 / 2 - 90, 290));
    QCOMPARE(viewer->label()->text(), QStringLiteral("当前图片：图片地址 编号03"));
    QCOMPARE(viewer->browser()->address(), QStringLiteral("http://img.example/same.jpg"));

    // Leaving the button paints the four fields white again.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    focus(window, "编辑框_标题1");
    for (int n = 1; n <= 4; ++n)
        QCOMPARE(controlBackground(child(window, picture(n))), kWhite);
    ImageViewer::closeCurrent();
}

void TestAccordions::sidePanelCheck()
{
    Fixture f;
    const QByteArray bytes = pngBytes({220, 220}, Qt::blue);
    // The fake serves this picture, and requested must then list its address once.
    f.services.httpBodies.insert(QStringLiteral("http://img.example/dress.png"), bytes);
    QWidget *window = f.open("按钮41");
    auto *box = window->findChild<PictureBox *>("图片框_检查图片");
    QVERIFY(box);

    setText(window, picture(2), "http://img.example/dress.png");
    setText(window, picture(5), "http://img.example/dress.png");
    focus(window, picture(2));
    click(window, "按钮_检查图片");
    QVERIFY(child(window, "外形框1")->isVisible());
    for (int n = 1; n <= 5; ++n)
        QCOMPARE(isGreen(window, picture(n)), n == 2 || n == 5);
    QCOMPARE(text(window, "标签_当前图片"), QStringLiteral("当前图片：图片地址 编号002"));
    QVERIFY(box->hasPicture());
    QCOMPARE(f.services.requested, QStringList{"http://img.example/dress.png"});

    // Leaving the button hides the panel, whitens the fields and forgets the address.
    focus(window, "编辑框_价格1");
    QVERIFY(child(window, "外形框1")->isHidden());
    for (int n = 1; n <= 5; ++n)
        QCOMPARE(controlBackground(child(window, picture(n))), kWhite);
    QVERIFY(text(window, "透明标签_同步地址").isEmpty());
    QCOMPARE(text(window, "编辑框_当前图片提示"), QStringLiteral("请点击要检查的图片地址"));

    // A second check without a new focus compares an empty address: no picture, every empty
    // picture field green.
    setText(window, picture(4), QString());
    click(window, "按钮_检查图片");
    QVERIFY(child(window, "外形框1")->isVisible());
    QVERIFY(!box->hasPicture());
    QCOMPARE(text(window, "标签_当前图片"), QStringLiteral("请点击要检查的图片地址"));
    for (int n = 1; n <= 5; ++n)
        QCOMPARE(isGreen(window, picture(n)), n == 4);
}

void TestAccordions::wideCodeCarriesEveryInput()
{
    Fixture f;
    QWidget *window = f.open("按钮35");
    // The default inputs produce one message, the usual generated-code notice.
    QString code = f.generate(window);
    QCOMPARE(f.services.messages.size(), 1);
    QCOMPARE(f.services.messages[0].message.text, generatedMessageText());
    // The design inputs: 825 px pictures and four 30 px bars, each 1 px from its left neighbour.
    QVERIFY(code.contains(QStringLiteral("data-width=\"b950\"")));
    QVERIFY(code.contains(QStringLiteral("data-widget-type=\"Accordion\"")));
    QVERIFY(code.contains(QStringLiteral("'triggerType':'mouse'")));
    QCOMPARE(code.count(QStringLiteral("width: 825px")), 8);
    QCOMPARE(code.count(QStringLiteral("height: 350px")), 13);
    QCOMPARE(code.count(QStringLiteral("float: left; width: 30px")), 4);
    QCOMPARE(code.count(QStringLiteral("background: #FF80C0")), 4);
    QCOMPARE(code.count(QStringLiteral("color: #FFFFFF")), 4);
    // The shop address, the default link of every panel, appears twice per panel.
    QCOMPARE(code.count(QStringLiteral("href=\"") + f.main.shopAddress() + u'"'), 8);

    for (int n = 1; n <= 4; ++n) {
        type(window, picture(n), QStringLiteral("http://img.example/p%1.jpg").arg(n));
        type(window, QStringLiteral("编辑框_链接地址%1").arg(n), QStringLiteral("http://item.example/%1").arg(n));
        type(window, QStringLiteral("编辑框_标题%1").arg(n), QStringLiteral("新品%1号").arg(n));
    }
    type(window, "编辑框大图尺寸宽", "800");
    type(window, "编辑框大图尺寸高", "300");
    // 0x00112233 reads as blue 0x11, green 0x22, red 0x33, so the code carries #332211.
    window->findChild<ColourPicker *>("颜色选择器_标题背景颜色")->pick(0x00112233);
    window->findChild<ColourPicker *>("颜色选择器_标题颜色")->pick(0x00000000);
    code = f.generate(window);
    // The first picture is in the first view; the others wait for their panel.
    QVERIFY(code.contains(QStringLiteral("src=\"http://img.example/p1.jpg\"")));
    for (int n = 2; n <= 4; ++n)
        QVERIFY(code.contains(QStringLiteral("data-ks-lazyload=\"http://img.example/p%1.jpg\"").arg(n)));
    for (int n = 1; n <= 4; ++n) {
        // Each panel's own link appears twice, once per link slot, like the shop address before.
        QCOMPARE(code.count(QStringLiteral("href=\"http://item.example/%1\"").arg(n)), 2);
        QCOMPARE(code.count(QStringLiteral(">新品%1号<").arg(n)), 1);
    }
    QCOMPARE(code.count(QStringLiteral("width: 800px")), 8);
    QCOMPARE(code.count(QStringLiteral("height: 300px")), 13);
    QCOMPARE(code.count(QStringLiteral("background: #332211")), 4);
    QCOMPARE(code.count(QStringLiteral("color: #000000")), 4);
    // The window's own name must not leak into the code.
    QVERIFY(!code.contains(QStringLiteral("手风琴")));
}

void TestAccordions::sideCodeCarriesEveryInput()
{
    Fixture f;
    QWidget *window = f.open("按钮3");
    for (int n = 1; n <= 5; ++n) {
        type(window, picture(n), QStringLiteral("http://img.example/d%1.jpg").arg(n));
        type(window, QStringLiteral("编辑框_标题%1").arg(n), QStringLiteral("连衣裙%1款").arg(n));
        type(window, QStringLiteral("编辑框_链接%1").arg(n), QStringLiteral("http://item.example/d%1").arg(n));
        type(window, QStringLiteral("编辑框_价格%1").arg(n), QStringLiteral("%1.50").arg(60 + n));
    }
    // The pair named 标题颜色 is the price background, as its label says.
    window->findChild<ColourPicker *>("颜色选择器_标题颜色")->pick(0x0099EEFF);
    const QString code = f.generate(window);
    QVERIFY(code.contains(QStringLiteral("data-width=\"b190\"")));
    QVERIFY(code.contains(QStringLiteral("data-widget-type=\"Accordion\"")));
    QVERIFY(code.contains(QStringLiteral("'triggerType':'mouse'")));
    // A 1 px frame round 188 px: the column's 190.
    QVERIFY(code.contains(QStringLiteral("width: 188px; border: 1px solid #FF8000")));
    QCOMPARE(code.count(QStringLiteral("width: 188px; height: 188px")), 10);
    QCOMPARE(code.count(QStringLiteral("background: #FFEE99; color: #FF8000")), 5);
    QCOMPARE(code.count(QStringLiteral("background: #FF8000")), 5);
    QVERIFY(code.contains(QStringLiteral("src=\"http://img.example/d1.jpg\"")));
    for (int n = 1; n <= 5; ++n) {
        if (n > 1)
            QVERIFY(code.contains(QStringLiteral("data-ks-lazyload=\"http://img.example/d%1.jpg\"").arg(n)));
        // The side window places each link three times.
        QCOMPARE(code.count(QStringLiteral("href=\"http://item.example/d%1\"").arg(n)), 3);
        QCOMPARE(code.count(QStringLiteral(">连衣裙%1款<").arg(n)), 1);
        // Each price is written once, after a "￥".
        QCOMPARE(code.count(QStringLiteral(">￥%1.50<").arg(60 + n)), 1);
    }
    QVERIFY(!code.contains(QStringLiteral("侧栏琴")));
}

void TestAccordions::badInputStillGenerates_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    // 100 × 1024 = 102400 characters.
    const QString huge = QString(100 * 1024, u'长');
    // Holds characters outside the Basic Multilingual Plane, stored as surrogate pairs.
    const QString outsideBmp = QStringLiteral("衣\U0001F457裙\U00020000");
    QTest::newRow("950 100 KB title") << 950 << "编辑框_标题2" << huge;
    QTest::newRow("950 letters as width") << 950 << "编辑框大图尺寸宽" << "abc";
    QTest::newRow("950 empty height") << 950 << "编辑框大图尺寸高" << "";
    QTest::newRow("950 outside the BMP") << 950 << "编辑框_标题4" << outsideBmp;
    QTest::newRow("950 line break in a link") << 950 << "编辑框_链接地址1" << "http://a.example/\r\nb";
    QTest::newRow("190 100 KB price") << 190 << "编辑框_价格5" << huge;
    QTest::newRow("190 letters as price") << 190 << "编辑框_价格1" << "八十八";
    QTest::newRow("190 outside the BMP") << 190 << "编辑框_标题3" << outsideBmp;
    QTest::newRow("190 line break in a picture") << 190 << "编辑框_图片地址2" << "http://img.example/a.jpg\r\n";
    QTest::newRow("190 empty colour") << 190 << "编辑框_标题背景颜色" << "";
}

void TestAccordions::badInputStillGenerates()
{
    QFETCH(int, width);
    QFETCH(QString, field);
    QFETCH(QString, value);
    Fixture f;
    QWidget *window = f.open(accordion(width).buttons[0]);
    QStringList before;
    // Records every line edit as "name=text" before the bad value goes in, to prove afterwards
    // that no other field changed.
    for (QLineEdit *edit : window->findChildren<QLineEdit *>())
        before << edit->objectName() + u'=' + edit->text();
    type(window, field, value);
    // Compared by what the field kept rather than by value, since the field may not keep the value
    // exactly as given.
    const QString typed = text(window, field); // what the field holds after the paste
    const QString code = f.generate(window);
    QVERIFY(!code.isEmpty());
    // An address goes in with blanks around it dropped and what would end its slot encoded.
    const QString tag = QString::fromLatin1(QTest::currentDataTag());
    // The data tag decides: only rows with "link" or "picture" in it expect the encoded form.
    const bool address = tag.contains(QLatin1String("link")) || tag.contains(QLatin1String("picture"));
    QVERIFY(code.contains(address ? addressSlots::encoded(typed) : typed));
    // Exactly one message, the one generation shows; bad input adds no error message.
    QCOMPARE(f.services.messages.size(), 1);
    for (const QString &entry : std::as_const(before)) {
        // The name is the part before the first "="; the text after it is compared in full.
        const QString name = entry.section(u'=', 0, 0);
        // The code field and the hint are left out of the comparison.
        if (name != field && name != QLatin1String("编辑框_代码") && name != QLatin1String("编辑框_当前图片提示"))
            QCOMPARE(name + u'=' + text(window, name), entry);
    }
}

void TestAccordions::runsAsAnAccordion_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height"); // of the whole accordion with the design inputs
    QTest::newRow("950") << 950 << 350;
    // Five 26 px bars 1 px apart, the open 188 px picture and the frame.
    QTest::newRow("190") << 190 << 5 * 26 + 4 + 188 + 2;
}

void TestAccordions::runsAsAnAccordion()
{
    // The code of the design inputs, with local pictures, brings up one Accordion whose title bars
    // are its triggers; its box is exactly the column's width; the first panel is open; hovering
    // a bar opens that bar's panel, folds the one before and loads its picture.
    QFETCH(int, width);
    QFETCH(int, height);
    const Accordion &a = accordion(width);
    Fixture f;
    QWidget *window = f.open(a.buttons[1]);
    for (int n = 1; n <= a.panels; ++n)
        type(window, picture(n), m_pictures[n - 1]);
    const QString code = f.generate(window);
    // All windows are closed before the code runs in the widget runtime.
    f.main.registry().closeAll();

    // One runtime serves both data rows.
    if (!m_runtime)
        m_runtime = std::make_unique<WidgetRuntime>();
    const RuntimeResult result = m_runtime->run(code);
    QVERIFY2(result.ok(), qPrintable(result.summary()));
    // Exactly one widget, and it must be an Accordion.
    QCOMPARE(result.typeList(), QStringLiteral("Accordion"));
    QCOMPARE(result.widgets[0].panels, a.panels);
    QCOMPARE(result.widgets[0].triggers, a.panels);
    QCOMPARE(m_runtime->activeIndex(0), 0);

    const QString widget = QStringLiteral("window.__widgetRuntime.instances[0]");
    const QJsonObject box =
        m_runtime->evaluate(QStringLiteral("(function () { var r = %1.container.getBoundingClientRect(); "
                                           "return {width: r.width, height: r.height}; })()").arg(widget))
            .toObject();
    // The box must match the column width exactly, with no extra border or padding.
    QCOMPARE(box.value("width").toDouble(), double(width));
    QCOMPARE(box.value("height").toDouble(), double(height));

    // The panel shown, by computed display: -1 when not exactly one shows.
    const QString openPanel = QStringLiteral(
        "(function () { var p = %1.panels, open = -1; for (var i = 0; i < p.length; i++) "
        "if (getComputedStyle(p[i]).display !== 'none') { if (open >= 0) return -1; open = i; } return open; })()").arg(widget);
    QCOMPARE(m_runtime->evaluate(openPanel).toInt(), 0);
    // Waits up to 5 s for the first panel's picture to load at the fixture's 220 px.
    QVERIFY(QTest::qWaitFor([&] { return m_runtime->panelPicture(0, 0).naturalWidth == 220; }, 5000));
    // The last panel's picture holds its address only as its lazy value and has not loaded.
    const WidgetRuntime::Picture waiting = m_runtime->panelPicture(0, a.panels - 1);
    QCOMPARE(waiting.lazy, m_pictures[a.panels - 1]);
    QVERIFY(waiting.naturalWidth != 220);

    // The mouse comes onto the title of the last bar from outside it.
    const QString hover = QStringLiteral(
        "(function (k) { var bar = %1.triggers[k], title = bar.getElementsByTagName('a')[0] || bar; "
        "title.dispatchEvent(new MouseEvent('mouseover', {bubbles: true, cancelable: true, view: window, "
        "relatedTarget: document.body})); return true; })(%2)");
    QVERIFY(m_runtime->evaluate(hover.arg(widget).arg(a.panels - 1)).toBool());
    QVERIFY(QTest::qWaitFor([&] { return m_runtime->activeIndex(0) == a.panels - 1; }, 3000));
    QCOMPARE(m_runtime->evaluate(openPanel).toInt(), a.panels - 1);
    // Opening the panel must move its lazy address into src and load the picture.
    QVERIFY(QTest::qWaitFor(
        [&] {
            const WidgetRuntime::Picture p = m_runtime->panelPicture(0, a.panels - 1);
            return p.src == m_pictures[a.panels - 1] && p.naturalWidth == 220;
        },
        5000));
    // The box keeps its size whichever panel is open.
    QCOMPARE(m_runtime->evaluate(QStringLiteral("%1.container.getBoundingClientRect().width").arg(widget)).toDouble(),
             double(width));

    // Selecting a panel from outside works too.
    QVERIFY(m_runtime->switchTo(0, 1));
    QVERIFY(QTest::qWaitFor([&] { return m_runtime->activeIndex(0) == 1; }, 3000));
    QCOMPARE(m_runtime->evaluate(openPanel).toInt(), 1);
    // Nothing in the whole run may have logged a console error.
    QVERIFY(m_runtime->consoleErrors().isEmpty());
}

QTEST_MAIN(TestAccordions)
#include "tst_accordions.moc"

// The picture animations: "百页渐变显现效果", "自定义无限扩大特效", "八图立体感轮播",
// "鼠标滑动变色6图" and "两行8图放大镜特效". Their own rules through the real windows opened from
// the catalogue; the template check runs their code.
#include "gen/AddressSlots.h"
#include "app/MainWindow.h"
#include "platform/FakeServices.h"
#include "preview/ImageViewer.h"
#include "support/CatalogueFixture.h"
#include "support/Driving.h"
#include "ui/ColourPicker.h"
#include "ui/EffectKit.h"
#include "ui/LazyWebView.h"
#include "ui/PictureBox.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

using namespace driving;

namespace {

const QColor kGreen(0, 255, 0);
const QColor kWhite(255, 255, 255);
const QString kShop = QStringLiteral("http://changed.taobao.com/");

struct Fixture : CatalogueFixture
{
    Fixture() { setText(&main, QStringLiteral("编辑框_网店地址"), kShop); }
};

bool isGreen(QWidget *window, const QString &name) { return controlBackground(child(window, name)) == kGreen; }

QStringList numberedNames(const char *pattern, int count)
{
    QStringList names;
    for (int n = 1; n <= count; ++n)
        names << QString::fromUtf8(pattern).arg(n);
    return names;
}

// The trigger classes a code's popups name, in document order.
QStringList popupTriggers(const QString &code)
{
    static const QRegularExpression trigger(QStringLiteral("'trigger':'\\.([^']+)'"));
    QStringList found;
    for (const QRegularExpressionMatch &m : trigger.globalMatch(code))
        found << m.captured(1);
    return found;
}

} // namespace

class TestPictureAnimations : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { ImageViewer::closeCurrent(); }
    void opensWithShopLinks_data();
    void opensWithShopLinks();
    void clearEmptiesOnlyItsFields_data();
    void clearEmptiesOnlyItsFields();
    void blindsStripsShareTheStage_data();
    void blindsStripsShareTheStage();
    void enlargeGroupsNeverShareATrigger();
    void enlargeSizesAndColourGoInPerRow();
    void enlargeViewerCheck();
    void eightCheckPaintsEqualFieldsAndResets();
    void eightPicturesGoInAsTyped();
    void productPreviewsFollowTheirFields_data();
    void productPreviewsFollowTheirFields();
    void hoverColoursSwapUnderTheMouse();
    void magnifierBackgroundChoice();
    void badInputStillGenerates_data();
    void badInputStillGenerates();
};

void TestPictureAnimations::opensWithShopLinks_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("links");
    QTest::newRow("blinds") << "按钮20" << "百页渐变显现效果" << numberedNames("编辑框_链接%1", 2);
    QTest::newRow("enlarge") << "按钮19" << "自定义无限扩大特效" << numberedNames("编辑框_链接地址%1", 4);
    QTest::newRow("eight") << "按钮18" << "八图立体感轮播" << numberedNames("编辑框_链接地址%1", 8);
    QTest::newRow("hover colours, professional page") << "按钮46" << "鼠标滑动变色6图" << numberedNames("编辑框_链接%1", 6);
    QTest::newRow("hover colours, basic page") << "按钮54" << "鼠标滑动变色6图" << numberedNames("编辑框_链接%1", 6);
    QTest::newRow("magnifier") << "按钮47" << "两行8图放大镜特效" << numberedNames("编辑框_链接%1", 8);
}

void TestPictureAnimations::opensWithShopLinks()
{
    QFETCH(QString, button);
    QFETCH(QString, title);
    QFETCH(QStringList, links);
    Fixture f;
    QWidget *window = f.open(button);
    QCOMPARE(window->windowTitle(), title + f.main.titleSuffix());
    for (const QString &link : links)
        QCOMPARE(text(window, link), kShop);
    QVERIFY(child(window, "按钮_预览效果")->isEnabled());
}

void TestPictureAnimations::clearEmptiesOnlyItsFields_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("emptied");
    QTest::addColumn<QStringList>("kept");
    QTest::newRow("blinds") << "按钮20" << "清除数据：清除〖图片地址〗〖链接地址〗中所有内容。" << "信息："
                            << numberedNames("编辑框_图片%1", 2) + numberedNames("编辑框_链接%1", 2)
                            << QStringList{"编辑框_图尺寸宽", "编辑框_图尺寸高"};
    QTest::newRow("enlarge") << "按钮19" << "清除数据：清除〖小图地址〖扩大图地址〗〗〖链接地址〗中所有内容。" << "信息："
                             << numberedNames("编辑框_小图地址%1", 4) + numberedNames("编辑框_扩大图地址%1", 4) +
                                    numberedNames("编辑框_链接地址%1", 4)
                             << numberedNames("编辑框_扩大宽%1", 4) + numberedNames("编辑框_扩大高%1", 4) +
                                    QStringList{"编辑框边框色"};
    QTest::newRow("eight") << "按钮18" << "清除数据：清除〖图片地址〗〖链接地址〗中所有内容。" << "信息："
                           << numberedNames("编辑框_图片地址%1", 8) + numberedNames("编辑框_链接地址%1", 8) << QStringList{};
    QStringList six, eight;
    for (const char *pattern : {"编辑框_标题%1", "编辑框_价格%1", "编辑框_描述%1", "编辑框_图片%1", "编辑框_链接%1"})
        six += numberedNames(pattern, 6);
    for (const char *pattern : {"编辑框_标题%1", "编辑框_价格%1", "编辑框_销量%1", "编辑框_图片%1", "编辑框_链接%1"})
        eight += numberedNames(pattern, 8);
    QTest::newRow("hover colours") << "按钮46" << "是否要清除所有内容？" << "提示" << six
                                   << QStringList{"编辑框_标题背景", "编辑框_价格背景"};
    QTest::newRow("magnifier") << "按钮47" << "是否要清除所有内容?" << "提示" << eight << QStringList{"编辑框_边框背景"};
}

void TestPictureAnimations::clearEmptiesOnlyItsFields()
{
    // No leaves everything; Yes empties the listed fields and nothing else: sizes, colours, the
    // group and the background choice stay.
    QFETCH(QString, button);
    QFETCH(QString, question);
    QFETCH(QString, title);
    QFETCH(QStringList, emptied);
    QFETCH(QStringList, kept);
    Fixture f;
    QWidget *window = f.open(button);
    QHash<QString, QString> before;
    for (const QString &name : emptied + kept) {
        setText(window, name, QStringLiteral("值 ") + name);
        before.insert(name, text(window, name));
    }
    f.services.queueAnswer(No);
    click(window, "按钮_清除数据");
    QCOMPARE(f.services.messages.size(), 1);
    QCOMPARE(f.services.messages.last().message.text, question);
    QCOMPARE(f.services.messages.last().message.title, title);
    QCOMPARE(f.services.messages.last().message.buttons, MessageButtons::YesNo);
    for (const QString &name : emptied)
        QCOMPARE(text(window, name), before.value(name));

    f.services.queueAnswer(Yes);
    click(window, "按钮_清除数据");
    for (const QString &name : emptied)
        QVERIFY2(text(window, name).isEmpty(), qPrintable(name));
    for (const QString &name : kept)
        QCOMPARE(text(window, name), before.value(name));
}

void TestPictureAnimations::blindsStripsShareTheStage_data()
{
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("half");
    QTest::addColumn<QString>("strip");
    QTest::newRow("design 1920") << "1920" << "960" << "192";
    QTest::newRow("column 950") << "950" << "475" << "95";
    QTest::newRow("odd 1925") << "1925" << "962.5" << "192.5";
    QTest::newRow("not a number") << "wide" << "0" << "0";
}

void TestPictureAnimations::blindsStripsShareTheStage()
{
    // The stage, as wide as the field says, is centred on the module (it starts in the middle and
    // goes back by half its width); the ten strips share it, each a tenth as wide and showing its
    // own tenth of both pictures at the stage's size, with staggered durations from 0.2 to 1.1
    // seconds; every link covers its slide.
    QFETCH(QString, width);
    QFETCH(QString, half);
    QFETCH(QString, strip);
    Fixture f;
    QWidget *window = f.open("按钮20");
    QCOMPARE(text(window, "编辑框_图尺寸宽"), QStringLiteral("1920"));
    QCOMPARE(text(window, "编辑框_图尺寸高"), QStringLiteral("400"));
    type(window, "编辑框_图片1", "http://img.example/one.jpg");
    type(window, "编辑框_图片2", "http://img.example/two.jpg");
    type(window, "编辑框_链接2", "http://shop.example/?a=1&b=2");
    type(window, "编辑框_图尺寸宽", width);
    type(window, "编辑框_图尺寸高", "3x3");
    const QString code = f.generate(window, QStringLiteral("按钮2"));
    QVERIFY(code.contains(QStringLiteral(
        "<DIV class=\"sein67 sei_sum1 -promo\" style=\"POSITION: relative; LEFT: -%1px; MARGIN-LEFT: 50%; DISPLAY: block; "
        "BACKGROUND: url(http://img.example/one.jpg) no-repeat; BACKGROUND-SIZE: %2px 3x3px; WIDTH: %2px; HEIGHT: 3x3px\">")
                              .arg(half, width)));
    QCOMPARE(code.count(QStringLiteral("BACKGROUND-SIZE: %1px 3x3px").arg(width)), 1 + 20);
    QCOMPARE(code.count(QStringLiteral("OVERFLOW: hidden; WIDTH: %1px; HEIGHT: 3x3px").arg(strip)), 10);
    QCOMPARE(code.count(QStringLiteral("WIDTH: %1px; HEIGHT: 3x3px\"><A").arg(strip)), 20);
    QCOMPARE(code.count(QStringLiteral("<A style=\"DISPLAY: block; WIDTH: 100%; HEIGHT: 3x3px\" href=")), 20);
    QCOMPARE(code.count(QStringLiteral("url(http://img.example/two.jpg)")), 10);
    QCOMPARE(code.count(QStringLiteral("url(http://img.example/one.jpg)")), 11);
    QCOMPARE(code.count(QStringLiteral("href=\"http://shop.example/?a=1&b=2\" target=\"_blank\"")), 10);
    QStringList durations;
    static const QRegularExpression duration(QStringLiteral("'duration':'([^']+)'"));
    for (const QRegularExpressionMatch &m : duration.globalMatch(code))
        durations << m.captured(1);
    QCOMPARE(durations, (QStringList{"0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1", "1.1"}));
    // A background as wide as the stage in a strip a tenth as wide, placed k/9 of the way, shows
    // the stage's k-th tenth.
    static const QStringList positions{"0%", "11.1111%", "22.2222%", "33.3333%", "44.4444%",
                                       "55.5556%", "66.6667%", "77.7778%", "88.8889%", "100%"};
    for (const QString &position : positions)
        QCOMPARE(code.count(QStringLiteral("BACKGROUND-POSITION: %1 0px;").arg(position)), 2);
    QVERIFY(code.contains(QStringLiteral("\r\n")));
    QVERIFY(!code.contains(QRegularExpression(QStringLiteral("[^\r]\n"))));
    QCOMPARE(code.count(QStringLiteral("</DIV>")), code.count(QStringLiteral("<DIV ")) + 1);
}

void TestPictureAnimations::enlargeGroupsNeverShareATrigger()
{
    // Four cells per group, each a class of its own named once on its thumbnail and once in its
    // popup; no class is used by two groups. The popups are placed in their group's module box,
    // whose class is the group's own too.
    Fixture f;
    QWidget *window = f.open("按钮19");
    QVERIFY(window->findChild<QRadioButton *>(QStringLiteral("单选框_第1组"))->isChecked());
    QSet<QString> seen;
    for (int group = 1; group <= 10; ++group) {
        click(window, QStringLiteral("单选框_第%1组").arg(group));
        const QString code = f.generate(window);
        const QStringList triggers = popupTriggers(code);
        QCOMPARE(triggers.size(), 4);
        for (const QString &cls : triggers) {
            QVERIFY2(!seen.contains(cls), qPrintable(cls));
            seen.insert(cls);
            QCOMPARE(code.count(QStringLiteral("class=\"%1\"").arg(cls)), 1);
            QCOMPARE(code.count(QStringLiteral("'.%1'").arg(cls)), 1);
        }
        QCOMPARE(code.count(QStringLiteral("class=\"qihui_enlarge_g%1\"").arg(group)), 1);
        QCOMPARE(code.count(QStringLiteral("'node':'.qihui_enlarge_g%1'").arg(group)), 4);
    }
}

void TestPictureAnimations::enlargeSizesAndColourGoInPerRow()
{
    // Each popup takes its own row's size, the picture drawn whole inside it; the picked colour is
    // the module's and the frames' background. The module is as tall as the tallest frame (310 px
    // and 5 px around it), the cells in its middle; each frame is centred on its cell as far as
    // the 950 px box allows.
    Fixture f;
    QWidget *window = f.open("按钮19");
    QCOMPARE(text(window, "编辑框_扩大宽2"), QStringLiteral("750"));
    QCOMPARE(text(window, "编辑框_扩大宽4"), QStringLiteral("500"));
    type(window, "编辑框_扩大宽3", "640");
    type(window, "编辑框_扩大高3", "abc");
    type(window, "编辑框_扩大图地址3", "http://img.example/big3.jpg");
    qobject_cast<ColourPicker *>(child(window, "颜色选择器_背景色"))->pick(0x00336699);
    QCOMPARE(text(window, "编辑框边框色"), QStringLiteral("#996633"));
    const QString code = f.generate(window);
    QVERIFY(code.contains(QStringLiteral("<img data-ks-lazyload=\"http://img.example/big3.jpg\" src=\"http://a.tbcdn.cn/kissy/1.0.0/"
                                         "build/imglazyload/spaceball.gif\" style=\"display: block; width: 640px; height: abcpx; "
                                         "max-width: 940px; object-fit: contain; border: 0px\" />")));
    QVERIFY(code.contains(QStringLiteral("style=\"width: 928px; height: 298px; padding: 11px;")));
    QVERIFY(code.contains(QStringLiteral("style=\"width: 928px; height: 217px; padding-top: 40px\"")));
    static const QRegularExpression offset(QStringLiteral("'offset':\\[([^\\]]*)\\]"));
    QStringList offsets;
    for (const QRegularExpressionMatch &m : offset.globalMatch(code))
        offsets << m.captured(1);
    // Frames 510 × 320, 760 × 320, 650 × 10 and 510 × 320 over cells centred at 119.5, 356.5,
    // 593.5 and 830.5 px, all at 159.5 px from the top.
    QCOMPARE(offsets, (QStringList{"0,0", "0,0", "269,155", "440,0"}));
    QCOMPARE(code.count(QStringLiteral("pointer-events: none")), 4);
    QCOMPARE(code.count(QStringLiteral("width: 750px; height: 310px")), 1);
    QCOMPARE(code.count(QStringLiteral("width: 500px; height: 310px")), 2);
    QCOMPARE(code.count(QStringLiteral("background: #996633")), 5);
    QCOMPARE(code.count(QStringLiteral("width: 217px; height: 217px")), 12);
    QVERIFY(code.contains(QStringLiteral("data-width=\"b950\"")));
}

void TestPictureAnimations::enlargeViewerCheck()
{
    // Focus writes the field's caption; the check opens a 500 × 500 viewer at the top edge, paints
    // every picture field with the address green, and shows the caption under the picture. The
    // button losing the focus paints them white and leaves the holders as they were, so a second
    // check shows the same picture again.
    Fixture f;
    QWidget *window = f.open("按钮19");
    const QString address = QStringLiteral("http://img.example/same.jpg");
    setText(window, "编辑框_小图地址2", address);
    setText(window, "编辑框_扩大图地址4", address);
    focus(window, "编辑框_扩大图地址4");
    QCOMPARE(text(window, "编辑框_当前图片提示"), QStringLiteral("当前图片：扩大图地址 编号04"));
    QCOMPARE(text(window, "透明标签_同步地址"), address);
    focus(window, "编辑框_小图地址2");
    QCOMPARE(text(window, "编辑框_当前图片提示"), QStringLiteral("当前图片：小图地址 编号02"));
    click(window, "按钮_检查图片");
    const QStringList pictures = numberedNames("编辑框_小图地址%1", 4) + numberedNames("编辑框_扩大图地址%1", 4);
    for (const QString &name : pictures)
        QCOMPARE(isGreen(window, name), name == QStringLiteral("编辑框_小图地址2") || name == QStringLiteral("编辑框_扩大图地址4"));
    ImageViewer *viewer = ImageViewer::current();
    QVERIFY(viewer);
    QCOMPARE(viewer->geometry().size(), QSize(500, 500));
    QCOMPARE(viewer->y(), 0);
    QCOMPARE(viewer->browser()->size(), QSize(500, 480));
    QCOMPARE(viewer->label()->pos(), QPoint(160, 400));
    QCOMPARE(viewer->label()->text(), QStringLiteral("当前图片：小图地址 编号02"));
    QCOMPARE(viewer->browser()->address(), address);

    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    focus(window, "编辑框_扩大宽1");
    for (const QString &name : pictures)
        QCOMPARE(controlBackground(child(window, name)), kWhite);
    QCOMPARE(text(window, "透明标签_同步地址"), address);
    QCOMPARE(text(window, "编辑框_当前图片提示"), QStringLiteral("当前图片：小图地址 编号02"));

    click(window, "按钮_检查图片");
    QCOMPARE(ImageViewer::current()->browser()->address(), address);
    QVERIFY(isGreen(window, "编辑框_扩大图地址4"));
    // A text change moves the address alone.
    type(window, "编辑框_小图地址2", "http://img.example/other.jpg");
    QCOMPARE(text(window, "透明标签_同步地址"), QStringLiteral("http://img.example/other.jpg"));
    QCOMPARE(text(window, "编辑框_当前图片提示"), QStringLiteral("当前图片：小图地址 编号02"));
}

void TestPictureAnimations::eightCheckPaintsEqualFieldsAndResets()
{
    Fixture f;
    QWidget *window = f.open("按钮18");
    const QString address = QStringLiteral("http://img.example/same.png");
    f.services.httpBodies.insert(address, pngBytes({14, 6}, Qt::blue));
    QVERIFY(child(window, "外形框1")->isHidden());
    setText(window, "编辑框_图片地址3", address);
    setText(window, "编辑框_图片地址8", address);
    focus(window, "编辑框_图片地址8");
    QCOMPARE(text(window, "编辑框_当前图片提示"), QStringLiteral("当前图片：图片8"));
    click(window, "按钮_检查图片");
    QVERIFY(child(window, "外形框1")->isVisible());
    for (int n = 1; n <= 8; ++n)
        QCOMPARE(isGreen(window, QStringLiteral("编辑框_图片地址%1").arg(n)), n == 3 || n == 8);
    QCOMPARE(text(window, "标签_当前图片"), QStringLiteral("当前图片：图片8"));
    QCOMPARE(window->findChild<PictureBox *>(QStringLiteral("图片框_检查图片"))->pixmap().size(), QSize(14, 6));
    click(window, "超级按钮1"); // the "×" takes the focus away
    QVERIFY(child(window, "外形框1")->isHidden());
    for (int n = 1; n <= 8; ++n)
        QCOMPARE(controlBackground(child(window, QStringLiteral("编辑框_图片地址%1").arg(n))), kWhite);
    QCOMPARE(text(window, "编辑框_当前图片提示"), QStringLiteral("请点击要检查的图片地址"));
}

void TestPictureAnimations::eightPicturesGoInAsTyped()
{
    // Panel k shows picture k in the middle between k - 1 and k + 1 (the ring closes), each
    // linked to its own product; the first panel's pictures load with the page, the others lazily.
    Fixture f;
    QWidget *window = f.open("按钮18");
    for (int n = 1; n <= 8; ++n) {
        type(window, QStringLiteral("编辑框_图片地址%1").arg(n), QStringLiteral("http://img.example/p%1.jpg").arg(n));
        type(window, QStringLiteral("编辑框_链接地址%1").arg(n), QStringLiteral("http://shop.example/%1").arg(n));
    }
    const QString code = f.generate(window);
    for (int n = 1; n <= 8; ++n) {
        const QString picture = QStringLiteral("http://img.example/p%1.jpg").arg(n);
        QCOMPARE(code.count(picture), 3);
        QCOMPARE(code.count(QStringLiteral("<a href=\"http://shop.example/%1\" target=\"_blank\"><img ").arg(n)), 3);
        QCOMPARE(code.count(QStringLiteral("src=\"%1\"").arg(picture)), n == 1 || n == 2 || n == 8 ? 1 : 0);
    }
    const int eighth = code.indexOf(QStringLiteral("data-ks-lazyload=\"http://img.example/p8.jpg\""));
    QVERIFY(eighth > 0);
    QVERIFY(code.indexOf(QStringLiteral("data-ks-lazyload=\"http://img.example/p7.jpg\""), eighth) > eighth);
    QVERIFY(code.indexOf(QStringLiteral("data-ks-lazyload=\"http://img.example/p1.jpg\""), eighth) > eighth);
    QCOMPARE(code.count(QStringLiteral("width: 610px; height: 432px")), 8);
}

void TestPictureAnimations::productPreviewsFollowTheirFields_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("products");
    QTest::addColumn<QSize>("box");
    QTest::newRow("hover colours") << "按钮46" << 6 << QSize(64, 98);
    QTest::newRow("magnifier") << "按钮47" << 8 << QSize(73, 73);
}

void TestPictureAnimations::productPreviewsFollowTheirFields()
{
    // Leaving a picture field shows its picture in the same product's box; an address with no
    // picture behind it, or an empty field, empties the box. Clearing empties every box.
    QFETCH(QString, button);
    QFETCH(int, products);
    QFETCH(QSize, box);
    Fixture f;
    QWidget *window = f.open(button);
    const QString address = QStringLiteral("http://img.example/product.png");
    f.services.httpBodies.insert(address, pngBytes({20, 30}, Qt::blue));
    const auto preview = [&](int k) { return window->findChild<PictureBox *>(QStringLiteral("图片框_图片预览%1").arg(k)); };
    QCOMPARE(preview(products)->size(), box);
    type(window, QStringLiteral("编辑框_图片%1").arg(products), address);
    focus(window, QStringLiteral("编辑框_图片%1").arg(products));
    focus(window, "编辑框_标题1");
    QTRY_VERIFY(preview(products)->hasPicture());
    QVERIFY(!preview(1)->hasPicture());

    type(window, QStringLiteral("编辑框_图片%1").arg(products), QString());
    focus(window, QStringLiteral("编辑框_图片%1").arg(products));
    focus(window, "编辑框_标题1");
    QTRY_VERIFY(!preview(products)->hasPicture());

    type(window, "编辑框_图片1", address);
    focus(window, "编辑框_图片1");
    focus(window, "编辑框_标题1");
    QTRY_VERIFY(preview(1)->hasPicture());
    f.services.queueAnswer(Yes);
    click(window, "按钮_清除数据");
    for (int k = 1; k <= products; ++k)
        QVERIFY(!preview(k)->hasPicture());
}

void TestPictureAnimations::hoverColoursSwapUnderTheMouse()
{
    // The picked colours go to the card's bars, and swapped to the same bars of its hover card.
    Fixture f;
    QWidget *window = f.open("按钮54");
    QCOMPARE(text(window, "编辑框_标题背景"), QStringLiteral("#606060"));
    QCOMPARE(text(window, "编辑框_价格背景"), QStringLiteral("#FF5080"));
    QCOMPARE(text(window, "编辑框_价格3"), QStringLiteral("63.00"));
    QCOMPARE(text(window, "编辑框_描述6"), QStringLiteral("绮绘工坊6"));
    qobject_cast<ColourPicker *>(child(window, "颜色选择器_标题背景颜色"))->pick(0x00112233);
    qobject_cast<ColourPicker *>(child(window, "颜色选择器_价格背景颜色"))->pick(0x00AABBCC);
    QCOMPARE(text(window, "编辑框_标题背景"), QStringLiteral("#332211"));
    QCOMPARE(text(window, "编辑框_价格背景"), QStringLiteral("#CCBBAA"));
    type(window, "编辑框_标题2", "冬装 <新款> & 包邮");
    const QString code = f.generate(window);
    QCOMPARE(popupTriggers(code).size(), 6);
    QCOMPARE(code.count(QStringLiteral("冬装 <新款> & 包邮")), 2);
    // Card: title bar in the title colour, price bar in the price colour; hover card the other
    // way round, on the price colour.
    for (int k = 1; k <= 6; ++k) {
        const int card = code.indexOf(QStringLiteral("class=\"qihui_tint6_c%1\"").arg(k));
        const int popup = code.indexOf(QStringLiteral("data-widget-type=\"Popup\""), card);
        const int end = code.indexOf(QStringLiteral("</a>\r\n"), code.indexOf(QStringLiteral("<a href"), popup + 1) + 1);
        const QString cardText = code.mid(card, popup - card), popupText = code.mid(popup, end - popup);
        QVERIFY(cardText.indexOf(QStringLiteral("#332211")) < cardText.indexOf(QStringLiteral("#CCBBAA")));
        QVERIFY(popupText.indexOf(QStringLiteral("#CCBBAA")) < popupText.indexOf(QStringLiteral("#332211")));
    }
}

void TestPictureAnimations::magnifierBackgroundChoice()
{
    // "透明背景" gives the effect alone; "白色背景" the same effect inside the white table, in place
    // of the wrapper's word, with the wrapper's own line ends and indents.
    Fixture f;
    QWidget *window = f.open("按钮47");
    auto *background = window->findChild<QComboBox *>(QStringLiteral("组合框1"));
    QCOMPARE(background->currentIndex(), 0);
    QCOMPARE(background->itemText(1), QStringLiteral("白色背景"));
    QCOMPARE(text(window, "编辑框_边框背景"), QStringLiteral("#C0C0C0"));
    QCOMPARE(text(window, "编辑框_销量8"), QStringLiteral("868"));
    QCOMPARE(text(window, "编辑框_价格1"), QStringLiteral("161.00"));
    type(window, "编辑框_销量3", "1万+");
    const QString plain = f.generate(window);
    QVERIFY(plain.startsWith(QStringLiteral("<div class=\"layout grid-m0\"")));
    QVERIFY(plain.contains(QStringLiteral("已售 1万+ 件")));
    QCOMPARE(plain.count(QStringLiteral("border: 1px solid #C0C0C0")), 8);
    QCOMPARE(plain.count(QStringLiteral("border: 4px solid #C0C0C0")), 8);
    QCOMPARE(popupTriggers(plain).size(), 8);

    background->setCurrentIndex(1);
    const QString white = f.generate(window);
    QCOMPARE(white, QStringLiteral("<table width=\"100%\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\">\r\n  <tr>\r\n    <td bgcolor=\"#FFFFFF\">") + plain +
                        QStringLiteral("</td>\r\n  </tr>\r\n</table>"));
    QCOMPARE(text(window, "编辑框_加背景").count(QStringLiteral("加白色背景")), 1);
}

void TestPictureAnimations::badInputStillGenerates_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("generate");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("other");
    QTest::newRow("blinds") << "按钮20" << "按钮2" << "编辑框_图尺寸高" << "编辑框_图片2";
    QTest::newRow("enlarge") << "按钮19" << "按钮_生成代码" << "编辑框_扩大宽1" << "编辑框_小图地址1";
    QTest::newRow("eight") << "按钮18" << "按钮_生成代码" << "编辑框_链接地址8" << "编辑框_图片地址1";
    QTest::newRow("hover colours") << "按钮46" << "按钮_生成代码" << "编辑框_描述1" << "编辑框_标题1";
    QTest::newRow("magnifier") << "按钮47" << "按钮_生成代码" << "编辑框_标题8" << "编辑框_价格8";
}

void TestPictureAnimations::badInputStillGenerates()
{
    // A 100 KB text with a pasted line break and a character outside the BMP goes in as typed; the
    // other fields keep what they hold.
    QFETCH(QString, button);
    QFETCH(QString, generate);
    QFETCH(QString, field);
    QFETCH(QString, other);
    Fixture f;
    QWidget *window = f.open(button);
    const QString huge = QString(100 * 1024, QLatin1Char('x')) + QStringLiteral("\r\n𝒷字");
    setText(window, field, huge);
    const QString before = text(window, other);
    const QString code = f.generate(window, generate);
    // A link goes in with what would end its attribute (the line break) encoded.
    const bool link = field.contains(QStringLiteral("链接地址"));
    QVERIFY(code.contains(link ? addressSlots::encoded(text(window, field)) : text(window, field)));
    QVERIFY(text(window, field).size() >= 100 * 1024);
    QCOMPARE(text(window, other), before);
    QCOMPARE(f.services.messages.last().message.text, generatedMessageText());
}

QTEST_MAIN(TestPictureAnimations)
#include "tst_picture_animations.moc"

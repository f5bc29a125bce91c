// The full-screen posters and backgrounds: their own rules through the real windows opened from
// the catalogue (centring and reserved height from the poster size, navigation colours, code
// groups, the centring arrows, background modes, clearing, the basic-layout buttons). The
// template check runs their code.
#include "gen/AddressSlots.h"
#include "app/MainWindow.h"
#include "effects/fullscreen/PosterGridWindow.h"
#include "platform/FakeServices.h"
#include "support/CatalogueFixture.h"
#include "support/Driving.h"
#include "ui/EffectKit.h"
#include "ui/ColourPicker.h"

#include <QColor>
#include <QGroupBox>
#include <QImage>
#include <QRadioButton>
#include <QtTest>

using namespace driving;

namespace {

const QString kShop = QStringLiteral("http://poster-shop.taobao.com/");

struct Fixture : CatalogueFixture
{
    Fixture() { setText(&main, QStringLiteral("编辑框_网店地址"), kShop); }
};

bool checked(QWidget *window, const QString &radio)
{
    return window->findChild<QRadioButton *>(radio)->isChecked();
}

QString hoverRadio(int group)
{
    static const QList<int> numbers{10, 9, 3, 7, 8, 6, 5, 1, 2, 4};
    return QStringLiteral("单选框%1").arg(numbers[group - 1]);
}

} // namespace

class TestPosters : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void opensWithDesignState_data();
    void opensWithDesignState();
    void sizeFollowsPoster_data();
    void sizeFollowsPoster();
    void navigationColours();
    void hoverGroups_data();
    void hoverGroups();
    void centringArrows_data();
    void centringArrows();
    void posterBoxStartsHalfItsWidthLeft_data();
    void posterBoxStartsHalfItsWidthLeft();
    void clearing_data();
    void clearing();
    void backgroundModes_data();
    void backgroundModes();
    void backgroundColourAndBothGenerateButtons();
    void basicLayoutButtons();
    void twoWindowsShareATitle();
    void pastedCodeGoesInAsTyped();
    void longInputsGoInWhole_data();
    void longInputsGoInWhole();
};

void TestPosters::opensWithDesignState_data()
{
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QStringList>("links");
    QTest::addColumn<QStringList>("hidden");
    QTest::newRow("carousel") << "按钮29" << QStringList{"编辑框_链接地址1", "编辑框_链接地址2", "编辑框_链接地址3"}
                              << QStringList{"编辑框_导航颜色", "编辑框_图"};
    QTest::newRow("hover poster") << "按钮28" << QStringList{"编辑框_链接地址"} << QStringList{"编辑框_分组"};
    QTest::newRow("single poster") << "按钮58" << QStringList{"编辑框_链接地址"} << QStringList{"编辑框_分组"};
    QTest::newRow("front/back") << "按钮61" << QStringList{} << QStringList{"透明标签3"};
}

void TestPosters::opensWithDesignState()
{
    // Link fields take the shop address on creation; the controls the design hides stay hidden.
    QFETCH(QString, opener);
    QFETCH(QStringList, links);
    QFETCH(QStringList, hidden);
    Fixture f;
    QWidget *window = f.open(opener);
    for (const QString &link : links)
        QCOMPARE(text(window, link), kShop);
    for (const QString &name : hidden)
        QVERIFY2(child(window, name)->isHidden(), qPrintable(name));
}

void TestPosters::sizeFollowsPoster_data()
{
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("centring");
    QTest::addColumn<QString>("reserved");
    QTest::addColumn<QString>("navigationTop"); // empty: the window has none
    QTest::newRow("carousel design") << "按钮29" << "1920" << "500" << "485" << "460" << "480";
    QTest::newRow("carousel 1000x300") << "按钮29" << "1000" << "300" << "25" << "260" << "280";
    QTest::newRow("carousel half away from zero") << "按钮29" << "951" << "300" << "1" << "260" << "280";
    QTest::newRow("carousel width read whole") << "按钮29" << "1000.6" << "300.5" << "26" << "260.5" << "280.5";
    // Not numbers count as 0: these results are what the program has always given.
    QTest::newRow("carousel empty") << "按钮29" << "" << "" << "-475" << "-40" << "-20";
    QTest::newRow("carousel letters") << "按钮29" << "abc" << "px" << "-475" << "-40" << "-20";
    QTest::newRow("carousel long texts") << "按钮29" << QStringLiteral("1920px") + QString(100 * 1024, u'x')
                                         << QStringLiteral("500 ") + QString(100 * 1024, u'9') << "485" << "460" << "480";
    QTest::newRow("hover design") << "按钮28" << "1920" << "500" << "485" << "460" << "";
    QTest::newRow("hover 1000x300") << "按钮33" << "1000" << "300" << "25" << "260" << "";
    QTest::newRow("hover empty") << "按钮28" << "" << "" << "-475" << "-40" << "";
    // The single-picture poster steps its centring by hand: its sizes change nothing else.
    QTest::newRow("single poster") << "按钮58" << "1000" << "300" << "50" << "500" << "";
}

void TestPosters::sizeFollowsPoster()
{
    QFETCH(QString, opener);
    QFETCH(QString, width);
    QFETCH(QString, height);
    QFETCH(QString, centring);
    QFETCH(QString, reserved);
    QFETCH(QString, navigationTop);
    Fixture f;
    QWidget *window = f.open(opener);
    const bool carousel = opener == QStringLiteral("按钮29");
    type(window, carousel ? "编辑框_宽" : "编辑框大图尺寸宽", width);
    type(window, carousel ? "编辑框_高" : "编辑框大图尺寸高", height);
    QCOMPARE(text(window, "编辑框_居中调节"), centring);
    QCOMPARE(text(window, "编辑框_模板占位"), reserved);
    if (!navigationTop.isEmpty())
        QCOMPARE(text(window, "编辑框_据顶"), navigationTop);
    // The computed values are what the code is made of.
    const QString code = f.generate(window);
    QVERIFY(code.contains(QStringLiteral("height: %1px").arg(reserved)));
}

void TestPosters::navigationColours()
{
    // Each colour writes its navigation picture, which lights the squares of the code over its
    // colour; "透明" writes none; "红色" brings the design's picture back. The pictures are data:
    // addresses of their colour, so no square waits for a picture host.
    Fixture f;
    QWidget *window = f.open("按钮29");
    const QString design = text(window, "编辑框_导航颜色");
    QVERIFY(checked(window, "单选框_红色"));
    QVERIFY(design.startsWith(QLatin1String("data:image/png;base64,")));
    QSet<QString> seen;
    for (const PosterGridWindow::NavigationColour &c : PosterGridWindow::navigationColours()) {
        click(window, c.radio);
        QCOMPARE(text(window, "编辑框_导航颜色"), c.picture);
        const bool transparent = c.radio == QStringLiteral("单选框_透明");
        QVERIFY2(transparent ? c.picture.isEmpty() && c.colour.isEmpty()
                 : c.radio == QStringLiteral("单选框_红色") ? c.picture == design
                                                          : c.picture.startsWith(QLatin1String("data:image/gif;base64,")),
                 qPrintable(c.radio));
        if (!transparent) {
            // The picture is one pixel of the colour it stands for.
            const QByteArray bytes = QByteArray::fromBase64(c.picture.section(QLatin1Char(','), 1).toLatin1());
            const QImage image = QImage::fromData(bytes);
            QCOMPARE(image.size(), QSize(1, 1));
            QCOMPARE(QColor(image.pixel(0, 0)), QColor(c.colour));
        }
        seen.insert(c.picture);
        const QString code = f.generate(window);
        const QString lit = transparent ? QStringLiteral("none") : QStringLiteral("%1 url(%2)").arg(c.colour, c.picture);
        QCOMPARE(code.count(QStringLiteral("background: %1\"").arg(lit)), 3);
    }
    QCOMPARE(seen.size(), 6);
}

void TestPosters::hoverGroups_data()
{
    QTest::addColumn<int>("group");
    for (int group = 1; group <= 10; ++group)
        QTest::addRow("第%d组", group) << group;
}

void TestPosters::hoverGroups()
{
    // Group k writes "a" and k - 1, names the poster's trigger in the code, and survives a clear.
    QFETCH(int, group);
    Fixture f;
    QWidget *window = f.open("按钮28");
    QVERIFY(checked(window, hoverRadio(1)));
    QCOMPARE(text(window, "编辑框_分组"), QStringLiteral("a0"));
    const QString radio = hoverRadio(group);
    QCOMPARE(text(window, radio), QStringLiteral("第%1组").arg(group));
    click(window, radio);
    const QString code = QStringLiteral("a%1").arg(group - 1);
    QCOMPARE(text(window, "编辑框_分组"), code);
    const QString generated = f.generate(window);
    QCOMPARE(generated.count(QStringLiteral("qihui_fsh_%1'").arg(code)), 2); // trigger and alignment
    QCOMPARE(generated.count(QStringLiteral("class=\"qihui_fsh_%1\"").arg(code)), 1);
    f.services.queueAnswer(Yes);
    click(window, "按钮_清除数据");
    QCOMPARE(text(window, "编辑框_正面图"), QString());
    QCOMPARE(text(window, "编辑框_分组"), code);
    QVERIFY(checked(window, radio));
}

void TestPosters::centringArrows_data()
{
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("arrows"); // "+" for "→", "-" for "←", in order
    QTest::addColumn<QString>("result");
    QTest::newRow("right twice") << "按钮58" << "50" << "++" << "52";
    QTest::newRow("letters count as 0") << "按钮58" << "abc" << "+" << "1";
    QTest::newRow("no lower bound") << "按钮58" << "0" << "-" << "-1";
    QTest::newRow("whole number first") << "按钮58" << "7.5" << "-" << "7";
    QTest::newRow("front/back right") << "按钮61" << "50" << "+" << "51";
    QTest::newRow("front/back left on empty") << "按钮64" << "" << "--" << "-2";
}

void TestPosters::centringArrows()
{
    QFETCH(QString, opener);
    QFETCH(QString, start);
    QFETCH(QString, arrows);
    QFETCH(QString, result);
    Fixture f;
    QWidget *window = f.open(opener);
    QCOMPARE(text(window, "透明标签5"), QStringLiteral("←"));
    QCOMPARE(text(window, "透明标签1"), QStringLiteral("→"));
    type(window, "编辑框_居中调节", start);
    for (QChar arrow : arrows)
        click(window, arrow == u'+' ? "透明标签1" : "透明标签5");
    QCOMPARE(text(window, "编辑框_居中调节"), result);
    // The value puts the picture's middle at that share of its module's width: the box starts
    // there, moved back by half the picture's width (1920 by default).
    const QString code = f.generate(window, opener == QStringLiteral("按钮58") ? "按钮_生成代码" : "按钮_生成代码1");
    QVERIFY(code.contains(QStringLiteral("top: auto; left: %1%; z-index: 1; margin: 0px 0px 0px -960px;").arg(result)));
}

void TestPosters::posterBoxStartsHalfItsWidthLeft_data()
{
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("shift");
    QTest::newRow("1400") << "1400" << "-700";
    QTest::newRow("odd") << "1401" << "-700.5";
    QTest::newRow("letters") << "abc" << "0";
    QTest::newRow("negative") << "-300" << "150";
}

void TestPosters::posterBoxStartsHalfItsWidthLeft()
{
    // The single poster's box starts half the typed width left of its centring point, so its
    // middle is that point and nothing of it reaches past the poster's right edge.
    QFETCH(QString, width);
    QFETCH(QString, shift);
    Fixture f;
    QWidget *window = f.open("按钮58");
    type(window, "编辑框大图尺寸宽", width);
    const QString code = f.generate(window, "按钮_生成代码");
    QVERIFY2(code.contains(QStringLiteral("left: 50%; z-index: 1; margin: 0px 0px 0px %1px; padding: 0px; width: %2px;").arg(shift, width)),
             qPrintable(code.left(2000)));
    QVERIFY(code.contains(QStringLiteral("top: 0px; left: 0px; margin: 0px;")));
}

void TestPosters::clearing_data()
{
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("question"); // empty: clears without asking
    QTest::addColumn<QStringList>("cleared");
    QTest::addColumn<QStringList>("kept");
    QTest::newRow("carousel") << "按钮29" << "按钮_清除数据" << "清除数据：清除〖图片地址〗〖链接地址〗中所有内容。"
                              << QStringList{"编辑框_图片地址1", "编辑框_图片地址2", "编辑框_图片地址3", "编辑框_链接地址1",
                                             "编辑框_链接地址2", "编辑框_链接地址3"}
                              << QStringList{"编辑框_宽", "编辑框_导航颜色", "编辑框_据顶"};
    QTest::newRow("hover poster") << "按钮28" << "按钮_清除数据" << "清除数据：清除〖正面图〗〖反面图〗〖链接地址〗中所有内容。"
                                  << QStringList{"编辑框_正面图", "编辑框_反面图", "编辑框_链接地址"}
                                  << QStringList{"编辑框大图尺寸宽", "编辑框_居中调节", "编辑框_分组"};
    QTest::newRow("single poster") << "按钮58" << "按钮_清除数据" << ""
                                   << QStringList{"编辑框_图片地址", "编辑框_链接地址"}
                                   << QStringList{"编辑框大图尺寸宽", "编辑框_居中调节"};
    QTest::newRow("background") << "按钮27" << "按钮1" << "清除代码：清除〖背景图图片地址〗〖背景颜色〗中所有内容。"
                                << QStringList{"编辑框_背景图片", "编辑框46"} << QStringList{};
    QTest::newRow("front/back") << "按钮61" << "按钮_清除数据1" << "清除数据：清除前图和底图内容？"
                                << QStringList{"编辑框_前图", "编辑框_底图"}
                                << QStringList{"编辑框_前图高", "编辑框_居中调节", "编辑框_模板占位"};
    QTest::newRow("joining") << "按钮60" << "按钮_清除内容" << "" << QStringList{"编辑框_插入代码"}
                             << QStringList{"编辑框_宽", "编辑框_高", "编辑框_移动"};
}

void TestPosters::clearing()
{
    // A question titled "提示" where there is one: No keeps everything, Yes empties only the
    // named fields. Without a question the fields go at once.
    QFETCH(QString, opener);
    QFETCH(QString, button);
    QFETCH(QString, question);
    QFETCH(QStringList, cleared);
    QFETCH(QStringList, kept);
    Fixture f;
    QWidget *window = f.open(opener);
    QHash<QString, QString> before;
    for (const QString &name : cleared + kept) {
        before[name] = text(window, name);
        QVERIFY2(!before[name].isEmpty(), qPrintable(name));
    }
    if (!question.isEmpty()) {
        f.services.queueAnswer(No);
        click(window, button);
        QCOMPARE(f.services.messages.size(), 1);
        QCOMPARE(f.services.messages.last().message.text, question);
        QCOMPARE(f.services.messages.last().message.title, QStringLiteral("提示"));
        for (const QString &name : cleared)
            QCOMPARE(text(window, name), before[name]);
        f.services.queueAnswer(Yes);
    }
    click(window, button);
    QCOMPARE(f.services.messages.size(), question.isEmpty() ? 0 : 2);
    for (const QString &name : cleared)
        QVERIFY2(text(window, name).isEmpty(), qPrintable(name));
    for (const QString &name : kept)
        QCOMPARE(text(window, name), before[name]);
}

void TestPosters::backgroundModes_data()
{
    QTest::addColumn<QString>("radio");
    QTest::addColumn<QString>("repeat");
    QTest::addColumn<QString>("attachment");
    QTest::newRow("不悬浮固屏幕+不铺平") << "单选框_不悬浮固屏幕不铺平" << "no-repeat" << "scroll";
    QTest::newRow("悬浮固屏幕+铺平") << "单选框_悬浮固屏幕加铺平" << "repeat" << "fixed";
    QTest::newRow("铺平") << "单选框_铺平" << "repeat" << "scroll";
    QTest::newRow("悬浮固屏幕") << "单选框_悬浮固屏幕" << "no-repeat" << "fixed";
}

void TestPosters::backgroundModes()
{
    QFETCH(QString, radio);
    QFETCH(QString, repeat);
    QFETCH(QString, attachment);
    Fixture f;
    QWidget *window = f.open("按钮36");
    QVERIFY(checked(window, "单选框_悬浮固屏幕"));
    click(window, radio);
    type(window, "编辑框_背景图片", "http://img.example/back ground.jpg");
    const QString code = f.generate(window);
    // The blank would end the unquoted url(…): it goes in encoded.
    QVERIFY(code.contains(QStringLiteral("background-image: url(http://img.example/back%20ground.jpg);")));
    QVERIFY(code.contains(QStringLiteral("background-color: #e4bf80;")));
    QVERIFY(code.contains(QStringLiteral("background-repeat: %1;").arg(repeat)));
    QVERIFY(code.contains(QStringLiteral("background-attachment: %1;").arg(attachment)));
}

void TestPosters::backgroundColourAndBothGenerateButtons()
{
    // The picker fills the colour field; "生成代码" beside the colour gives the same code as the one
    // beside the picture, with the success message each time.
    Fixture f;
    QWidget *window = f.open("按钮27");
    window->findChild<ColourPicker *>(QStringLiteral("颜色选择器1"))->pick(0x00CC6633);
    QCOMPARE(text(window, "编辑框46"), QStringLiteral("#3366CC"));
    const QString first = f.generate(window);
    QVERIFY(first.contains(QStringLiteral("background-color: #3366CC;")));
    f.services.messages.clear();
    QCOMPARE(f.generate(window, "按钮2"), first);
    QCOMPARE(f.services.messages.size(), 1);
    QCOMPARE(f.services.messages.last().message.text, generatedMessageText());
}

void TestPosters::basicLayoutButtons()
{
    // The basic layout's buttons open the same windows, set for the basic layout on every click.
    Fixture f;
    QWidget *poster = f.open("按钮58");
    QCOMPARE(text(poster, "编辑框_居中调节"), QStringLiteral("50"));
    QCOMPARE(poster->findChild<QGroupBox *>(QStringLiteral("分组框1"))->title(), QStringLiteral("旺铺专业版"));
    QCOMPARE(f.open("按钮59"), poster);
    QCOMPARE(text(poster, "编辑框_居中调节"), QStringLiteral("37"));
    QCOMPARE(poster->findChild<QGroupBox *>(QStringLiteral("分组框1"))->title(), QStringLiteral("旺铺基础版"));
    click(poster, "透明标签1");
    QCOMPARE(f.open("按钮59"), poster);
    QCOMPARE(text(poster, "编辑框_居中调节"), QStringLiteral("37"));

    QWidget *backgrounds = f.open("按钮61");
    QVERIFY(child(backgrounds, "透明标签3")->isHidden());
    QCOMPARE(f.open("按钮64"), backgrounds);
    QCOMPARE(text(backgrounds, "编辑框_居中调节"), QStringLiteral("37"));
    QVERIFY(child(backgrounds, "透明标签3")->isVisible());
    QCOMPARE(text(backgrounds, "透明标签3"), QStringLiteral("基础版代码安装：店铺装修→750自定义内容区"));
}

void TestPosters::twoWindowsShareATitle()
{
    // The hover poster and the single-picture poster carry one title and are two windows.
    Fixture f;
    QWidget *hover = f.open("按钮28");
    QWidget *single = f.open("按钮58");
    QVERIFY(hover != single);
    QCOMPARE(hover->windowTitle(), single->windowTitle());
    QVERIFY(hover->windowTitle().startsWith(QStringLiteral("全屏海报（单张换图）")));
    QCOMPARE(f.open("按钮33"), hover);
    QCOMPARE(f.main.registry().openWindows().size(), 2);
    QVERIFY(hover->findChild<QWidget *>(QStringLiteral("编辑框_反面图")));
    QVERIFY(!single->findChild<QWidget *>(QStringLiteral("编辑框_反面图")));
}

void TestPosters::pastedCodeGoesInAsTyped()
{
    // The wrapper takes pasted code of any size and kind verbatim, lines and all, and the box's
    // width, height and shift as typed.
    Fixture f;
    QWidget *window = f.open("按钮60");
    QString pasted = QStringLiteral("<div class=\"mine\">\n\t<p>店铺公告 😀 &amp; 插入</p>\n</div>\n");
    pasted += QString(100 * 1024, u'x');
    setText(window, "编辑框_插入代码", pasted);
    type(window, "编辑框_宽", "750");
    type(window, "编辑框_高", "4 8 0");
    type(window, "编辑框_移动", "");
    const QString code = f.generate(window, "按钮生成代码1");
    QVERIFY(code.contains(QStringLiteral("\r\n") + pasted + QStringLiteral("\r\n")));
    QVERIFY(code.contains(QStringLiteral("data-width=\"b750\"")));
    QVERIFY(code.contains(QStringLiteral("width: 750px; height: 4 8 0px;")));
    QVERIFY(code.contains(QStringLiteral("margin: -px 0px 0px 0px;")));
    QCOMPARE(text(window, "编辑框_插入代码"), pasted);
}

void TestPosters::longInputsGoInWhole_data()
{
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("generate");
    QTest::newRow("carousel picture") << "按钮29" << "编辑框_图片地址2" << "按钮_生成代码";
    QTest::newRow("hover back picture") << "按钮28" << "编辑框_反面图" << "按钮_生成代码";
    QTest::newRow("single poster link") << "按钮58" << "编辑框_链接地址" << "按钮_生成代码";
    QTest::newRow("background picture") << "按钮27" << "编辑框_背景图片" << "按钮2";
    QTest::newRow("front/back back picture") << "按钮61" << "编辑框_底图" << "按钮_生成代码1";
    QTest::newRow("joining width") << "按钮60" << "编辑框_宽" << "按钮生成代码1";
}

void TestPosters::longInputsGoInWhole()
{
    // 100 KB with characters outside the BMP go into the code whole, and leave the field as typed.
    QFETCH(QString, opener);
    QFETCH(QString, field);
    QFETCH(QString, generate);
    Fixture f;
    QWidget *window = f.open(opener);
    const QString typed = QStringLiteral("1920𠀀") + QString(100 * 1024, u'海') + QStringLiteral("😀");
    type(window, field, typed);
    const QString code = f.generate(window, generate);
    QVERIFY(code.contains(typed));
    QCOMPARE(text(window, field), typed);
}

QTEST_MAIN(TestPosters)
#include "tst_posters.moc"

/*
 * Drives the carousel editor windows opened from the main window's catalogue, using a
 * CatalogueFixture with fake services and the typing and clicking helpers. Each test fills fields,
 * presses the window's buttons, and checks the generated code captured on the fake clipboard, the
 * clear-data confirmation and its message, the picture-count combo box, the colour picker and the
 * picture check with its viewer. Confirmation answers are queued on the fake services before the
 * click that asks for them.
 */
#include "app/MainWindow.h"
#include "platform/FakeServices.h"
#include "support/CatalogueFixture.h"
#include "support/Driving.h"
#include "preview/ImageViewer.h"
#include "ui/LazyWebView.h"
#include "ui/ColourPicker.h"

#include <QComboBox>
#include <QLineEdit>
#include <QtTest>

using namespace driving;

namespace {


using Fixture = CatalogueFixture;

} // namespace

class TestCarousels : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void dotWindowsGenerate_data();
    void dotWindowsGenerate();
    void dotWindowsClearWithTheirTitle();
    void arrowCountShowsRowsAndKeepsTexts();
    void arrowCodeHasOnlyTheChosenItems();
    void arrowHintStaysWhileTyping();
    void arrowColourAndClear();
    void arrowCheckPaintsEveryEqualField();
};

// Both dot windows share one layout and differ only in catalogue button and title.
void TestCarousels::dotWindowsGenerate_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("title");
    QTest::newRow("square") << "按钮14" << "图片轮播（方点导航）";
    QTest::newRow("round") << "按钮15" << "图片轮播（圆点导航）";
}

void TestCarousels::dotWindowsGenerate()
{
    QFETCH(QString, button);
    QFETCH(QString, title);
    Fixture f;
    QWidget *window = f.main.openFromCatalogue(button);
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), title + f.main.titleSuffix());
    // Only the third link field is checked here. The three hrefs counted below show that every
    // slide carries the shop address.
    QCOMPARE(text(window, "编辑框_链接地址3"), f.main.shopAddress());
    for (int n = 1; n <= 3; ++n)
        type(window, QStringLiteral("编辑框_图片地址%1").arg(n), QStringLiteral("http://img/%1.jpg").arg(n));
    click(window, "按钮_生成代码");
    const QString code = f.services.clipboard;
    QVERIFY(code.contains(QStringLiteral("data-width=\"b950\"")));
    QVERIFY(!code.contains(QStringLiteral("尺寸")));
    QVERIFY(!code.contains(QStringLiteral("宽")));
    QVERIFY(code.contains(QStringLiteral("left: 435px")));
    QVERIFY(code.contains(QStringLiteral("top: 420px")));
    // The widget, the viewport and each of the three slides.
    QCOMPARE(code.count(QStringLiteral("width: 950px")), 5);
    for (int n = 1; n <= 3; ++n)
        QVERIFY(code.contains(QStringLiteral("data-ks-lazyload=\"http://img/%1.jpg\"").arg(n)));
    // Each of the three slides carries one link, and each link is prefilled with the shop address.
    QCOMPARE(code.count(QStringLiteral("href=\"") + f.main.shopAddress()), 3);
    // The dots are drawn by the code itself: no picture to fetch, and the lit one follows the
    // widget's "hidden" class (no inline display on a trigger to overrule it).
    QVERIFY(!code.contains(QStringLiteral("url(")));
    QVERIFY(!code.contains(QStringLiteral("display: inline")));
    QCOMPARE(code.count(QStringLiteral("<li class=\"hidden\"")), 1);
    // No field label may leak into the generated code.
    for (const char *word : {"图片地址", "链接地址", "圆点左", "圆点顶"})
        QVERIFY2(!code.contains(QString::fromUtf8(word)), word);
}

void TestCarousels::dotWindowsClearWithTheirTitle()
{
    Fixture f;
    QWidget *window = f.main.openFromCatalogue("按钮14");
    // The first answer refuses the clear, so the prefilled link must remain.
    f.services.queueAnswer(No);
    click(window, "按钮_清除数据");
    QCOMPARE(text(window, "编辑框_链接地址1"), f.main.shopAddress());
    f.services.queueAnswer(Yes);
    click(window, "按钮_清除数据");
    QVERIFY(text(window, "编辑框_图片地址3").isEmpty());
    QVERIFY(text(window, "编辑框_链接地址1").isEmpty());
    // Clearing restores the dot position to its default of 435, the same value the generated code
    // places at "left: 435px".
    QCOMPARE(text(window, "编辑框_圆点左"), QStringLiteral("435"));
    // The first recorded message is the confirmation shown on the refused click.
    QCOMPARE(f.services.messages[0].message.title, QStringLiteral("提示"));
    QCOMPARE(f.services.messages[0].message.text,
             QStringLiteral("清除数据：清除〖图片地址〗〖链接地址〗〖标题〗〖价格〗中所有内容。"));
}

void TestCarousels::arrowCountShowsRowsAndKeepsTexts()
{
    Fixture f;
    QWidget *window = f.main.openFromCatalogue("按钮4");
    // The window opens with eight pictures.
    QCOMPARE(text(window, "组合框1"), QStringLiteral("8"));
    type(window, "编辑框_图片地址7", "seven");
    // The combo box starts at two pictures: index 0 means 2 here, index 6 means 8, and index 3
    // below means 5.
    window->findChild<QComboBox *>("组合框1")->setCurrentIndex(0);
    for (int n = 1; n <= 8; ++n) {
        QCOMPARE(window->findChild<QWidget *>(QStringLiteral("编辑框_图片地址%1").arg(n))->isHidden(), n > 2);
        QCOMPARE(window->findChild<QWidget *>(QStringLiteral("编辑框_链接地址%1").arg(n))->isHidden(), n > 2);
        // The numbers stay in sight; those beyond the count are greyed and say so.
        const QWidget *number = window->findChild<QWidget *>(QStringLiteral("编号%1").arg(n, 2, 10, QLatin1Char('0')));
        QVERIFY(!number->isHidden());
        QCOMPARE(number->isEnabled(), n <= 2);
        QCOMPARE(number->toolTip(), n > 2 ? QStringLiteral("图片张数为 2 时不使用") : QString());
    }
    window->findChild<QComboBox *>("组合框1")->setCurrentIndex(6);
    QVERIFY(!window->findChild<QWidget *>("编辑框_图片地址8")->isHidden());
    QVERIFY(window->findChild<QWidget *>("编号08")->isEnabled());
    // Text typed in row 7 survives the row being hidden and shown again.
    QCOMPARE(text(window, "编辑框_图片地址7"), QStringLiteral("seven"));
}

void TestCarousels::arrowCodeHasOnlyTheChosenItems()
{
    Fixture f;
    QWidget *window = f.main.openFromCatalogue("按钮4");
    for (int n = 1; n <= 8; ++n)
        type(window, QStringLiteral("编辑框_图片地址%1").arg(n), QStringLiteral("http://img/p%1.jpg").arg(n));
    // Index 3 selects five pictures, so only p1 to p5 reach the code even though all eight fields
    // are filled.
    window->findChild<QComboBox *>("组合框1")->setCurrentIndex(3);
    type(window, "编辑框箭头间隔", "150");
    click(window, "按钮_生成代码");
    const QString code = f.services.clipboard;
    QCOMPARE(code.count(QStringLiteral("<li>")), 5);
    for (int n = 1; n <= 8; ++n)
        QCOMPARE(code.contains(QStringLiteral("http://img/p%1.jpg").arg(n)), n <= 5);
    // The typed arrow spacing of 150 appears exactly twice in the code.
    QCOMPARE(code.count(QStringLiteral("PADDING-TOP: 150px")), 2);
    QVERIFY(code.contains(QStringLiteral("'viewSize':[850]")));
    // The arrows are the only navigation: the library is told to make no list of numbers, and
    // the pictures keep the size their column promises.
    QVERIFY(code.contains(QStringLiteral("'hasTriggers':false")));
    QVERIFY(!code.contains(QStringLiteral("navCls")));
    QCOMPARE(code.count(QStringLiteral("width=850 height=460")), 5);
    for (const char *word : {"图片地址", "链接地址", "箭头1", "箭头2", "据顶"})
        QVERIFY2(!code.contains(QString::fromUtf8(word)), word);
}

void TestCarousels::arrowHintStaysWhileTyping()
{
    Fixture f;
    QWidget *window = f.main.openFromCatalogue("按钮4");
    auto *third = window->findChild<QLineEdit *>("编辑框_图片地址3");
    // Focus is set, and its events handled, before typing, so the hint names the third field.
    third->setFocus();
    QApplication::processEvents();
    QTest::keyClicks(third, "x");
    QCOMPARE(text(window, "编辑框_当前图片提示"), QStringLiteral("当前图片：图片地址 编号03"));
    // The mirror label follows the field's text as it is typed.
    QCOMPARE(text(window, "透明标签_同步地址"), third->text());
}

void TestCarousels::arrowColourAndClear()
{
    Fixture f;
    QWidget *window = f.main.openFromCatalogue("按钮4");
    // The picked value's low byte becomes the red component, so 0x0000FF shows as #FF0000.
    window->findChild<ColourPicker *>("颜色选择器_边框色")->pick(0x0000FF);
    QCOMPARE(text(window, "编辑框_边框色"), QStringLiteral("#FF0000"));
    f.services.queueAnswer(Yes);
    click(window, "按钮_清除数据");
    // This window titles its confirmation "信息：", unlike the dot windows' "提示".
    QCOMPARE(f.services.messages[0].message.title, QStringLiteral("信息："));
    QVERIFY(text(window, "编辑框_链接地址8").isEmpty());
    // Clearing keeps the border colour and the picture count.
    QCOMPARE(text(window, "编辑框_边框色"), QStringLiteral("#FF0000"));
    QCOMPARE(text(window, "组合框1"), QStringLiteral("8"));
}

void TestCarousels::arrowCheckPaintsEveryEqualField()
{
    Fixture f;
    // The fake screen is fixed before anything opens, so the viewer's 850 by 500 size below is
    // checked against a known screen.
    f.services.screen = QSize(1366, 768);
    QWidget *window = f.main.openFromCatalogue("按钮4");
    type(window, "编辑框_图片地址2", "http://img/same.jpg");
    auto *fifth = window->findChild<QLineEdit *>("编辑框_图片地址5");
    // Field 5 has focus when the check runs, so the viewer shows number 05 and its address.
    fifth->setFocus();
    QApplication::processEvents();
    type(window, "编辑框_图片地址5", "http://img/same.jpg");
    click(window, "按钮_检查图片");
    const QColor green(0, 255, 0);
    for (int n = 1; n <= 8; ++n)
        QCOMPARE(controlBackground(window->findChild<QWidget *>(QStringLiteral("编辑框_图片地址%1").arg(n))) == green,
                 n == 2 || n == 5);
    ImageViewer *viewer = ImageViewer::current();
    QVERIFY(viewer);
    QCOMPARE(viewer->width(), 850);
    QCOMPARE(viewer->height(), 500);
    QCOMPARE(controlText(viewer->findChild<QWidget *>("标签_查看图片")), QStringLiteral("当前图片：图片地址 编号05"));
    QCOMPARE(viewer->browser()->address(), QStringLiteral("http://img/same.jpg"));
    // The viewer is closed so it does not outlive this test.
    ImageViewer::closeCurrent();
}

QTEST_MAIN(TestCarousels)
#include "tst_carousels.moc"

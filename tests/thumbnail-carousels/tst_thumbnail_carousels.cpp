// The picture carousels with thumbnails or captions, through the real windows: the size rules
// with their rounding, the count of "图片轮播（带缩略图）", copying big to small, clearing, the
// picture checks and what generation makes of the effect choice and the count.
#include "app/MainWindow.h"
#include "platform/FakeServices.h"
#include "preview/ImageViewer.h"
#include "support/CatalogueFixture.h"
#include "support/Driving.h"
#include "support/Inputs.h"
#include "ui/LazyWebView.h"
#include "ui/PictureBox.h"

#include <QBuffer>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QtTest>

using namespace driving;

namespace {

using Fixture = CatalogueFixture;

// Picks an item as a user does: the selection counts even when the item shows already.
void select(QWidget *window, int index)
{
    // Looks the combo up by object name on every call, so the name must match the window's widget
    // or the next line dereferences null.
    auto *combo = window->findChild<QComboBox *>(QStringLiteral("组合框1"));
    combo->setCurrentIndex(index);
    // setCurrentIndex alone never emits activated, and signals nothing when the index is
    // unchanged; emitting activated by hand runs the window's handler even for the item already
    // shown, as a user's pick would.
    Q_EMIT combo->activated(index);
}

} // namespace

// Each slot builds its own CatalogueFixture, so no typed value crosses tests; cleanup runs after
// every test function and data row and closes any viewer a check opened, so ImageViewer::current()
// never sees one left by an earlier test.
class TestThumbnailCarousels : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { ImageViewer::closeCurrent(); }
    void heightRules_data();
    void heightRules();
    void thumbnailWidthPlacesTheRow();
    void countShowsRowsAndKeepsTexts();
    void copyBigToSmall_data();
    void copyBigToSmall();
    void clearData_data();
    void clearData();
    void bottomCheckTakesTheBigSize();
    void captionCheckAddsTheTabRow();
    void twentyCheckAtTheRightEdge();
    void twelvePanelForgetsTheAddress();
    void generationFollowsEffectAndCount();
    void badInputStillGenerates_data();
    void badInputStillGenerates();
};

void TestThumbnailCarousels::heightRules_data()
{
    // One coupled pair per row: the window, the field typed, what it writes where.
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("expected");
    // The bottom rows' expectations agree with one fifth of the big height, rounded half up: 421
    // gives 84.2 and so 84, 423 gives 84.6 and so 85, 422.5 gives 84.5 and so 85; " 300px" is read
    // by its leading number, 300 to 60, and text with no number gives "0".
    const QString bottom = QStringLiteral("按钮24");
    QTest::newRow("bottom 421 -> 84") << bottom << "编辑框大图尺寸高" << "421" << "编辑框小图尺寸高" << "84";
    QTest::newRow("bottom 423 -> 85") << bottom << "编辑框大图尺寸高" << "423" << "编辑框小图尺寸高" << "85";
    QTest::newRow("bottom half rounds up") << bottom << "编辑框大图尺寸高" << "422.5" << "编辑框小图尺寸高" << "85";
    QTest::newRow("bottom leading number") << bottom << "编辑框大图尺寸高" << " 300px" << "编辑框小图尺寸高" << "60";
    QTest::newRow("bottom not a number") << bottom << "编辑框大图尺寸高" << "高" << "编辑框小图尺寸高" << "0";
    // Side rows: the placeholder takes the big height with its unit; the row's top is big height
    // minus thumbnail height minus 10, so 500 − 57 − 10 = 433, and with the big height at 450 a
    // thumbnail height of 60.5 counts as 60: 450 − 60 − 10 = 380.
    QTest::newRow("side big height reserved as typed") << "按钮23" << "编辑框_大图尺寸高" << "500px" << "编辑框模板占位" << "500px";
    QTest::newRow("side big height moves the row") << "按钮23" << "编辑框_大图尺寸高" << "500" << "编辑框_小图据顶" << "433";
    QTest::newRow("side thumbnail height moves the row") << "按钮23" << "编辑框_小图尺寸高" << "60.5" << "编辑框_小图据顶" << "380";
    // Caption rows add 30 and keep a fraction: 500 gives 530, 400.5 gives 430.5; the 按钮56 row
    // checks the same rule in a second window.
    QTest::newRow("caption 500 -> 530") << "按钮49" << "编辑框大图尺寸高" << "500" << "编辑框_模板占位" << "530";
    QTest::newRow("caption fraction") << "按钮56" << "编辑框大图尺寸高" << "400.5" << "编辑框_模板占位" << "430.5";
}

void TestThumbnailCarousels::heightRules()
{
    QFETCH(QString, button);
    QFETCH(QString, source);
    QFETCH(QString, typed);
    QFETCH(QString, target);
    QFETCH(QString, expected);
    Fixture f;
    QWidget *window = f.open(button);
    // The last check reads the typed field back, so the rule writes only the coupled field and
    // leaves the source as typed.
    type(window, source, typed);
    QCOMPARE(text(window, target), expected);
    QCOMPARE(text(window, source), typed);
}

void TestThumbnailCarousels::thumbnailWidthPlacesTheRow()
{
    Fixture f;
    QWidget *window = f.open("按钮23");
    // The numbers below fit a count of 4, a big width of 950, a big height of 450 and a thumbnail
    // width of 120; combo index 2 is that same count.
    QCOMPARE(text(window, "组合框1"), QStringLiteral("4"));
    // Typing the width centres the row with 10 px a thumbnail and keeps the big pictures' shape;
    // choosing the count again centres it with 8 px.
    type(window, "编辑框_小图尺寸宽", "120");
    // Row width is the count times width plus 10: (950 − 4 × 130) / 2 = 215; height 120 × 450 /
    // 950 = 56.8, so 57; top 450 − 57 − 10 = 383.
    QCOMPARE(text(window, "编辑框_小图距左"), QStringLiteral("215"));
    QCOMPARE(text(window, "编辑框_小图尺寸高"), QStringLiteral("57"));
    QCOMPARE(text(window, "编辑框_小图据顶"), QStringLiteral("383"));
    select(window, 2);
    // Same count, 8 px each: (950 − 4 × 128) / 2 = 219.
    QCOMPARE(text(window, "编辑框_小图距左"), QStringLiteral("219"));

    // The width is taken whole: 99.5 counts as 100.
    type(window, "编辑框_小图尺寸宽", "99.5");
    // Typing again uses 10 px: (950 − 4 × 110) / 2 = 255; height 100 × 450 / 950 = 47.4, so 47.
    QCOMPARE(text(window, "编辑框_小图距左"), QStringLiteral("255"));
    QCOMPARE(text(window, "编辑框_小图尺寸高"), QStringLiteral("47"));

    // No big width or no thumbnail width: no height, written as "0", and nothing breaks.
    type(window, "编辑框_大图尺寸宽", "");
    type(window, "编辑框_小图尺寸宽", "120");
    QCOMPARE(text(window, "编辑框_小图尺寸高"), QStringLiteral("0"));
    type(window, "编辑框_大图尺寸宽", "950");
    type(window, "编辑框_小图尺寸宽", "119");
    // With 950 typed back the scaling returns: 119 × 450 / 950 = 56.4, so 56.
    QCOMPARE(text(window, "编辑框_小图尺寸高"), QStringLiteral("56"));
    type(window, "编辑框_小图尺寸宽", "0");
    QCOMPARE(text(window, "编辑框_小图尺寸高"), QStringLiteral("0"));
    // A zero width still places the row: (950 − 4 × 10) / 2 = 455, and the top is 450 − 0 − 10 =
    // 440.
    QCOMPARE(text(window, "编辑框_小图距左"), QStringLiteral("455"));
    QCOMPARE(text(window, "编辑框_小图据顶"), QStringLiteral("440"));
}

void TestThumbnailCarousels::countShowsRowsAndKeepsTexts()
{
    Fixture f;
    QWidget *window = f.open("按钮23");
    // Builds two-digit, zero-padded names: pattern with 5 gives the name ending in "05".
    const auto rowHidden = [window](const char *pattern, int k) {
        return child(window, QString::fromUtf8(pattern).arg(k, 2, 10, QLatin1Char('0')))->isHidden();
    };
    // All five rows show until the first selection.
    QVERIFY(!rowHidden("编辑框_大图地址%1", 5));
    // Typed before any selection, so the last check shows that hiding row 4 and showing it again
    // keeps its text.
    type(window, "编辑框_小图地址04", "four");
    // Index 0 shows two rows: rows 1 and 2 stay visible, rows 3 to 5 hide.
    select(window, 0);
    for (int k = 1; k <= 5; ++k) {
        for (const char *field : {"编辑框_大图地址%1", "编辑框_小图地址%1", "编辑框_链接%1"})
            QVERIFY2(rowHidden(field, k) == (k > 2), field);
        // The numbering labels use three digits; every one stays shown and only its enabled state
        // follows the count.
        const QWidget *number = child(window, QStringLiteral("编号%1").arg(k, 3, 10, QLatin1Char('0')));
        QVERIFY(!number->isHidden());
        QCOMPARE(number->isEnabled(), k <= 2);
    }
    // Index 3 shows all five rows again.
    select(window, 3);
    for (int k = 1; k <= 5; ++k)
        QVERIFY(!rowHidden("编辑框_链接%1", k));
    QCOMPARE(text(window, "编辑框_小图地址04"), QStringLiteral("four"));
}

void TestThumbnailCarousels::copyBigToSmall_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("big");
    QTest::addColumn<QString>("small");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("address");
    QTest::newRow("bottom") << "按钮24" << "透明标签31" << "编辑框_大图地址%1" << "编辑框_小图地址%1" << 5 << "透明标签_图片框地址";
    QTest::newRow("side") << "按钮23" << "透明标签31" << "编辑框_大图地址%1" << "编辑框_小图地址%1" << 5 << "编辑框_图片浏览地址";
    // The twelve-row window has 12 rows and its own label and address holder.
    QTest::newRow("twelve") << "按钮30" << "透明标签41" << "编辑框_大图地址%1" << "编辑框_小图地址%1" << 12 << "透明标签_同步地址";
}

void TestThumbnailCarousels::copyBigToSmall()
{
    QFETCH(QString, button);
    QFETCH(QString, label);
    QFETCH(QString, big);
    QFETCH(QString, small);
    QFETCH(int, rows);
    QFETCH(QString, address);
    Fixture f;
    QWidget *window = f.open(button);
    // The twelve-row window names fields unpadded ("…1" to "…12"); the five-row windows pad to two
    // digits.
    const int digits = rows == 12 ? 1 : 2;
    const auto name = [digits](const QString &pattern, int k) { return pattern.arg(k, digits, 10, QLatin1Char('0')); };
    QCOMPARE(child(window, label)->toolTip(), QStringLiteral("把大图地址复制到小图地址"));
    QCOMPARE(text(window, label), QStringLiteral("＞＞＞"));
    // Hidden rows are copied too; an empty big field empties its thumbnail.
    if (button == QLatin1String("按钮23"))
        select(window, 0);
    // For the side window select(0) has hidden rows 3 to 5 first, so the copy must reach hidden
    // rows as well.
    for (int k = 1; k <= rows; ++k) {
        type(window, name(big, k), QStringLiteral("http://img.example/%1.jpg").arg(k));
        type(window, name(small, k), QStringLiteral("old"));
    }
    // Row 2's big field is emptied so its thumbnail must become empty rather than keep "old".
    type(window, name(big, 2), QString());
    // Focus sits in row 1's big field when the label is clicked, as after a user has just typed
    // there.
    focus(window, name(big, 1));
    click(window, label);
    for (int k = 1; k <= rows; ++k)
        QCOMPARE(text(window, name(small, k)), k == 2 ? QString() : text(window, name(big, k)));
    // The thumbnails' own change events ran: the address holder shows the last row's.
    QCOMPARE(text(window, address), QStringLiteral("http://img.example/%1.jpg").arg(rows));
}

void TestThumbnailCarousels::clearData_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("emptied");
    QTest::addColumn<QStringList>("kept");
    // The same question is shared by the bottom, side and twelve-row windows.
    const QString thumbs = QStringLiteral("清除数据：清除〖大图地址〗〖小图地址〗〖链接地址〗中所有内容。");
    QTest::newRow("bottom") << "按钮24" << thumbs << "提示"
                            << QStringList{"编辑框_大图地址01", "编辑框_小图地址05", "编辑框_链接地址05"}
                            << QStringList{"编辑框大图尺寸高", "编辑框小图尺寸宽"};
    QTest::newRow("side") << "按钮23" << thumbs << "信息："
                          << QStringList{"编辑框_大图地址05", "编辑框_小图地址01", "编辑框_链接05"}
                          << QStringList{"编辑框_小图距左", "编辑框模板占位", "组合框1"};
    QTest::newRow("caption") << "按钮49" << "清除数据：清除〖图片地址〗〖链接地址〗〖标题〗中所有内容。" << "信息："
                             << QStringList{"编辑框_大图地址05", "编辑框_链接地址01", "编辑框_标题03"}
                             << QStringList{"编辑框_文字颜色1", "编辑框_背景颜色5", "编辑框_模板占位"};
    // The twenty-picture window asks a different question and has no field to keep, so only the
    // emptied list is checked.
    QTest::newRow("twenty") << "按钮50" << "是否要清除所有内容？" << "提示"
                            << QStringList{"编辑框_图片01", "编辑框_图片20", "编辑框_链接11", "编辑框_链接20"}
                            << QStringList{};
    QTest::newRow("twelve") << "按钮30" << thumbs << "提示"
                            << QStringList{"编辑框_大图地址12", "编辑框_小图地址1", "编辑框_链接地址12"} << QStringList{};
}

void TestThumbnailCarousels::clearData()
{
    QFETCH(QString, button);
    QFETCH(QString, question);
    QFETCH(QString, title);
    QFETCH(QStringList, emptied);
    QFETCH(QStringList, kept);
    Fixture f;
    QWidget *window = f.open(button);
    for (const QString &name : emptied)
        setText(window, name, QStringLiteral("typed"));
    QMap<QString, QString> before;
    for (const QString &name : kept)
        before.insert(name, text(window, name));

    // The first answer is No and the fields must still hold "typed"; the second, Yes, clears them.
    f.services.queueAnswer(No);
    click(window, "按钮_清除数据");
    for (const QString &name : emptied)
        QCOMPARE(text(window, name), QStringLiteral("typed"));
    f.services.queueAnswer(Yes);
    click(window, "按钮_清除数据");
    // Two messages prove the No click asked as well; index 1 is the question answered Yes.
    QCOMPARE(f.services.messages.size(), 2);
    QCOMPARE(f.services.messages[1].message.text, question);
    QCOMPARE(f.services.messages[1].message.title, title);
    for (const QString &name : emptied)
        QVERIFY2(text(window, name).isEmpty(), qPrintable(name));
    for (const QString &name : kept)
        QCOMPARE(text(window, name), before.value(name));
}

void TestThumbnailCarousels::bottomCheckTakesTheBigSize()
{
    Fixture f;
    // A 1600 × 900 screen: the viewer is centred across it, (1600 − 800) / 2 = 400, at the top,
    // with the big size 800 × 300 and a browser 20 px shorter, 280.
    f.services.screen = QSize(1600, 900);
    QWidget *window = f.open("按钮24");
    type(window, "编辑框大图尺寸宽", "800");
    type(window, "编辑框大图尺寸高", "300");
    // The same address sits in row 4's thumbnail and row 2's big field, and the check must mark
    // exactly those two.
    type(window, "编辑框_小图地址04", "http://img.example/same.jpg");
    focus(window, "编辑框_大图地址02");
    type(window, "编辑框_大图地址02", "http://img.example/same.jpg");
    click(window, "按钮_检查图片");
    // Big and small alike: every field holding the address.
    for (int k = 1; k <= 5; ++k) {
        QCOMPARE(isGreen(window, QStringLiteral("编辑框_大图地址%1").arg(k, 2, 10, QLatin1Char('0'))), k == 2);
        QCOMPARE(isGreen(window, QStringLiteral("编辑框_小图地址%1").arg(k, 2, 10, QLatin1Char('0'))), k == 4);
    }
    ImageViewer *viewer = ImageViewer::current();
    QVERIFY(viewer);
    QCOMPARE(QRect(viewer->pos(), viewer->size()), QRect(400, 0, 800, 300));
    QCOMPARE(viewer->browser()->size(), QSize(800, 280));
    QCOMPARE(viewer->label()->pos(), QPoint(310, 400));
    // The caption names the focused field's kind and its row, numbered with three digits.
    QCOMPARE(viewer->label()->text(), QStringLiteral("当前图片：大图地址 编号002"));
    QCOMPARE(viewer->browser()->address(), QStringLiteral("http://img.example/same.jpg"));

    // An address no field holds leaves the caption as it was.
    viewer->label()->setText(QStringLiteral("before"));
    // Puts an address no field holds into the holder the check compares against.
    setText(window, "透明标签_图片框地址", "http://img.example/nowhere.jpg");
    click(window, "按钮_检查图片");
    QCOMPARE(viewer->label()->text(), QStringLiteral("before"));
    focus(window, "编辑框_链接地址01");
    // Moving the focus to a link field turns the green thumbnail white again.
    QCOMPARE(controlBackground(child(window, "编辑框_小图地址04")), kWhite);

    // Sizes no window can have still give a viewer, and the fields keep what was typed.
    type(window, "编辑框大图尺寸宽", "1e40");
    type(window, "编辑框大图尺寸高", "-300");
    click(window, "按钮_检查图片");
    QVERIFY(ImageViewer::current());
    // An absurd width clamps the viewer to QWIDGETSIZE_MAX rather than failing.
    QCOMPARE(ImageViewer::current()->width(), QWIDGETSIZE_MAX);
    QCOMPARE(text(window, "编辑框大图尺寸宽"), QStringLiteral("1e40"));
    // The negative height still passes through the fifth rule: −300 gives −60.
    QCOMPARE(text(window, "编辑框小图尺寸高"), QStringLiteral("-60"));
}

void TestThumbnailCarousels::captionCheckAddsTheTabRow()
{
    Fixture f;
    f.services.screen = QSize(1600, 900);
    QWidget *window = f.open("按钮49");
    type(window, "编辑框大图尺寸宽", "800");
    type(window, "编辑框大图尺寸高", "300");
    focus(window, "编辑框_大图地址04");
    click(window, "按钮_检查图片");
    ImageViewer *viewer = ImageViewer::current();
    QVERIFY(viewer);
    // Centred as before, (1600 − 800) / 2 = 400, with height 300 + 30 = 330, the same 30 the
    // caption height rule adds; the browser keeps 1000 × 700 of its own.
    QCOMPARE(QRect(viewer->pos(), viewer->size()), QRect(400, 0, 800, 330));
    QCOMPARE(viewer->browser()->size(), QSize(1000, 700));
    QVERIFY(viewer->label()->isHidden());
    // Each picture has a sample of its own: only picture 4 holds its address.
    for (int k = 1; k <= 5; ++k)
        QCOMPARE(isGreen(window, QStringLiteral("编辑框_大图地址%1").arg(k, 2, 10, QLatin1Char('0'))), k == 4);
    focus(window, "编辑框_标题01");
    // Focusing a title field returns the green field to white.
    QCOMPARE(controlBackground(child(window, "编辑框_大图地址04")), kWhite);
}

void TestThumbnailCarousels::twentyCheckAtTheRightEdge()
{
    Fixture f;
    f.services.screen = QSize(1366, 768);
    QWidget *window = f.open("按钮50");
    focus(window, "编辑框_图片17");
    click(window, "按钮_预览图片");
    ImageViewer *viewer = ImageViewer::current();
    QVERIFY(viewer);
    // On a 1366-wide screen the 420-wide viewer sits at 1366 − 420 = 946, so its right edge meets
    // the screen's.
    QCOMPARE(QRect(viewer->pos(), viewer->size()), QRect(946, 0, 420, 633));
    QCOMPARE(viewer->browser()->size(), QSize(500, 700));
    QVERIFY(viewer->label()->isHidden());
    // Each picture has a sample of its own: only picture 17 holds its address.
    for (int k = 1; k <= 20; ++k)
        QCOMPARE(isGreen(window, QStringLiteral("编辑框_图片%1").arg(k, 2, 10, QLatin1Char('0'))), k == 17);
    // A link field painted green by hand must also turn white on the next focus change, though the
    // check never marked it.
    setControlBackground(child(window, "编辑框_链接03"), 0x00FF00);
    focus(window, "编辑框_链接01");
    for (const char *name : {"编辑框_图片17", "编辑框_链接03"})
        QCOMPARE(controlBackground(child(window, QString::fromUtf8(name))), kWhite);
}

void TestThumbnailCarousels::twelvePanelForgetsTheAddress()
{
    Fixture f;
    // The address answers with a real 12 × 12 PNG, so the panel's picture box has an image to
    // load.
    f.services.httpBodies.insert(QStringLiteral("http://img.example/bag.png"), [] {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImage(12, 12, QImage::Format_RGB32).save(&buffer, "PNG");
        return bytes;
    }());
    QWidget *window = f.open("按钮30");
    auto *box = window->findChild<PictureBox *>("图片框_检查图片");
    QVERIFY(box);
    // Before any check the panel is hidden and the label asks the user to choose a picture.
    QVERIFY(child(window, "外形框1")->isHidden());
    QCOMPARE(text(window, "标签_当前图片"), QStringLiteral("请选择要检查的图片"));
    setText(window, "编辑框_小图地址3", "http://img.example/bag.png");
    // Focus is in row 3's thumbnail, so the caption names that field.
    focus(window, "编辑框_小图地址3");
    setText(window, "编辑框_大图地址12", "http://img.example/bag.png");
    click(window, "按钮_检查图片");
    QVERIFY(child(window, "外形框1")->isVisible());
    QVERIFY(isGreen(window, "编辑框_小图地址3"));
    QVERIFY(isGreen(window, "编辑框_大图地址12"));
    // The field name is unpadded "3", but the caption numbers it with two digits.
    QCOMPARE(text(window, "标签_当前图片"), QStringLiteral("当前图片：小图地址 编号03"));
    QVERIFY(box->hasPicture());

    // The "×" takes the focus: the panel goes and the address is forgotten.
    click(window, "超级按钮1");
    QVERIFY(child(window, "外形框1")->isHidden());
    QVERIFY(text(window, "透明标签_同步地址").isEmpty());
    QCOMPARE(controlBackground(child(window, "编辑框_小图地址3")), kWhite);

    // A second check compares the emptied address: every empty field turns green.
    click(window, "按钮_检查图片");
    QVERIFY(!box->hasPicture());
    QCOMPARE(text(window, "标签_当前图片"), QStringLiteral("请点击要检查的图片地址"));
    // Row 1's thumbnail is empty and so matches the emptied address; row 3 still holds its own.
    QVERIFY(isGreen(window, "编辑框_小图地址1"));
    QVERIFY(!isGreen(window, "编辑框_小图地址3"));
    QVERIFY(!isGreen(window, "编辑框_大图地址1"));
}

void TestThumbnailCarousels::generationFollowsEffectAndCount()
{
    Fixture f;
    QWidget *bottom = f.open("按钮24");
    // The default effect is fade; after 单选框上下 the next generation writes scrolly.
    click(bottom, "按钮2");
    QVERIFY(f.services.clipboard.contains(QStringLiteral("'effect':'fade'")));
    click(bottom, "单选框上下");
    click(bottom, "按钮2");
    QVERIFY(f.services.clipboard.contains(QStringLiteral("'effect':'scrolly'")));

    QWidget *side = f.open("按钮23");
    for (int k = 1; k <= 5; ++k)
        type(side, QStringLiteral("编辑框_大图地址%1").arg(k, 2, 10, QLatin1Char('0')), QStringLiteral("http://img.example/p%1.jpg").arg(k));
    // Index 1 is a count of 3: only the first three addresses reach the code, and each picture
    // yields three <li, so 3 × 3 = 9.
    select(side, 1);
    click(side, "按钮_生成代码");
    const QString code = f.services.clipboard;
    for (int k = 1; k <= 5; ++k)
        QCOMPARE(code.contains(QStringLiteral("http://img.example/p%1.jpg").arg(k)), k <= 3);
    QCOMPARE(code.count(QStringLiteral("<li")), 3 * 3);
    // Left is (950 − 3 × 128) / 2 = 283, the 8 px a thumbnail that choosing the count uses; top
    // 383 and height 450 match the layout above.
    QVERIFY(code.contains(QStringLiteral("left: 283px; top: 383px")));
    QVERIFY(code.contains(QStringLiteral("height: 450px; margin: 0px auto")));
}

void TestThumbnailCarousels::badInputStillGenerates_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("generate");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("size");
    QTest::newRow("bottom") << "按钮24" << "按钮2" << "编辑框_链接地址03" << "编辑框小图尺寸宽";
    QTest::newRow("side") << "按钮23" << "按钮_生成代码" << "编辑框_大图地址02" << "编辑框_小图尺寸宽";
    QTest::newRow("caption") << "按钮49" << "按钮2" << "编辑框_标题04" << "编辑框大图尺寸宽";
    // In the twenty and twelve rows the size column names a picture or link field, so letters land
    // in an ordinary text field.
    QTest::newRow("twenty") << "按钮50" << "按钮_生成代码" << "编辑框_链接20" << "编辑框_图片19";
    QTest::newRow("twelve") << "按钮30" << "按钮_生成代码1" << "编辑框_小图地址12" << "编辑框_链接地址1";
}

void TestThumbnailCarousels::badInputStillGenerates()
{
    // 100 KB in one field, a character outside the BMP and letters where a size belongs: the code
    // holds the text as typed and the other fields keep theirs.
    QFETCH(QString, button);
    QFETCH(QString, generate);
    QFETCH(QString, field);
    QFETCH(QString, size);
    Fixture f;
    QWidget *window = f.open(button);
    // 𠀋 lies outside the BMP and takes two UTF-16 units; 100 × 1024 'x' make the text about 100
    // KB.
    const QString longText = QStringLiteral("很长𠀋") + QString(100 * 1024, u'x');
    type(window, field, longText);
    type(window, size, QStringLiteral("宽abc"));
    // A snapshot of every edit before generating; changedEdits ignores the typed field, the size
    // field and the code output, so any other field rewritten by generation fails.
    const QMap<QString, QString> before = editTexts(window);
    click(window, generate);
    QVERIFY(f.services.clipboard.contains(longText));
    QVERIFY(f.services.clipboard.contains(QStringLiteral("宽abc")));
    QCOMPARE(text(window, field), longText);
    const QStringList changed = changedEdits(window, before, {field, size, QStringLiteral("编辑框_代码")});
    QVERIFY2(changed.isEmpty(), qPrintable(changed.join(u'\n')));
}

QTEST_MAIN(TestThumbnailCarousels)
#include "tst_thumbnail_carousels.moc"

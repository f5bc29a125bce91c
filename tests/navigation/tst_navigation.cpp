// The navigation windows: "自定义导航+店招制作" (the live strip, its total, colour unifying, clear
// data, the labels the code keeps) and "导航+下拉菜单变色特效" (background modes, colour pickers,
// the demonstration picture, clear data, one template per mode). Driven through the real windows
// opened from the catalogue; the template check runs their code.
#include "app/MainWindow.h"
#include "effects/navigation/DropDownDemo.h"
#include "effects/navigation/DropDownNavigationWindow.h"
#include "platform/FakeServices.h"
#include "support/CatalogueFixture.h"
#include "support/Driving.h"
#include "ui/ColourPicker.h"

#include <QLabel>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest>

using namespace driving;

namespace {

// Every test builds its own Fixture, so no window, typed text or queued answer carries over from
// one test to the next.
struct Fixture : CatalogueFixture
{
    // Sets the shop address on the main window before any window is opened, which is why
    // signCreation expects each of the eleven navigation address fields to start with kShop.
    Fixture() { setControlText(main.findChild<QWidget *>(QStringLiteral("编辑框_网店地址")), kShop); }

    static inline const QString kShop = QStringLiteral("http://myshop.taobao.com/");
};

// Inserts the number as it stands, so n1("编辑框_标签宽%1", 3) gives "编辑框_标签宽3".
QString n1(const char *pattern, int n) { return QString::fromUtf8(pattern).arg(n); }
// Pads the number to two digits with a leading zero, so n2("编辑框%1", 3) gives "编辑框03" while
// n2("编辑框%1", 11) gives "编辑框11".
QString n2(const char *pattern, int n) { return QString::fromUtf8(pattern).arg(n, 2, 10, QLatin1Char('0')); }

// Where the strip's boxes stand: x of box 01 … 11.
QList<int> stripX(QWidget *window)
{
    // Reads the eleven strip boxes in row order, so a list index is the row number minus one.
    QList<int> xs;
    for (int n = 1; n <= 11; ++n)
        xs << child(window, n2("编辑框%1", n))->x();
    return xs;
}

QList<int> stripWidths(QWidget *window)
{
    // Reads the same eleven boxes in the same order as stripX, so the two lists line up index for
    // index.
    QList<int> widths;
    for (int n = 1; n <= 11; ++n)
        widths << child(window, n2("编辑框%1", n))->width();
    return widths;
}

// The label texts of a sign+navigation code, in order, and the left margin of each.
QList<QPair<QString, QString>> codeLabels(const QString &code)
{
    // The lazy quantifiers make each match stop at the first closing </a></li>, so every label is
    // matched on its own. By default "." does not cross a line break, so each margin and its label
    // must sit on one line of the code. Capture 1 is the left margin and capture 2 is the label
    // text.
    static const QRegularExpression label(QStringLiteral("margin: 0px 0px 0px ([^;]*)px;.*?<a [^>]*>(.*?)</a></li>"));
    QList<QPair<QString, QString>> found;
    for (const QRegularExpressionMatch &m : label.globalMatch(code))
        found.append({m.captured(2), m.captured(1)});
    return found;
}

} // namespace

// QtTest runs each slot ending in _data first to build a table of named rows, then runs the slot
// of the same name once per row, reading that row through QFETCH.
class TestNavigation : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void signCreation();
    void stripLayout_data();
    void stripLayout();
    void gapAloneMovesTheStrip();
    void stripFollowsLabelTexts();
    void unifyColours_data();
    void unifyColours();
    void signClearData();
    void signCodeLeavesEmptyRowsOut();
    void signBadInput();

    void dropDownModes();
    void dropDownPickers_data();
    void dropDownPickers();
    void unifyTextColours_data();
    void unifyTextColours();
    void demonstrationToggle();
    void dropDownClearData();
    void dropDownTemplatePerMode();
    void dropDownBadInput();
};

// --- 自定义导航+店招制作 ---

void TestNavigation::signCreation()
{
    Fixture f;
    QWidget *w = f.open(QStringLiteral("按钮25"));
    // The window is reached through the catalogue button "按钮25" on the main window, not built
    // directly.
    QVERIFY(w->windowTitle().startsWith(QStringLiteral("自定义导航+店招制作")));
    for (int n = 1; n <= 11; ++n)
        QCOMPARE(text(w, n2("编辑框_导航地址%1", n)), Fixture::kShop);
    QCOMPARE(child(w, QStringLiteral("透明标签_统一字体颜色"))->toolTip(), QStringLiteral("将选色器颜色统一到字体颜色"));
    QCOMPARE(child(w, QStringLiteral("透明标签_统一导航标签底色"))->toolTip(), QStringLiteral("将选色器颜色统一到导航标签底色"));
    // The strip keeps its design places until a width changes.
    QCOMPARE(stripX(w), (QList<int>{0, 80, 200, 280, 360, 440, 520, 580, 630, 670, 750}));
    QCOMPARE(stripWidths(w), (QList<int>{80, 120, 80, 80, 80, 80, 60, 50, 40, 80, 150}));
    // The opening total is shown as it is and is not recomputed from the strip above. With a gap
    // typed, the total follows the rule worked through in stripLayout_data.
    QCOMPARE(text(w, QStringLiteral("编辑框_标签宽和")), QStringLiteral("942"));
    QCOMPARE(text(w, QStringLiteral("编辑框06")), QStringLiteral("自己设置"));
    QCOMPARE(text(w, QStringLiteral("编辑框07")), QString());
}

void TestNavigation::stripLayout_data()
{
    QTest::addColumn<QString>("gap");
    // The row is the width field typed after the gap; typing its design value again is enough to
    // lay the whole strip out.
    QTest::addColumn<int>("row");        // the width typed last
    QTest::addColumn<QString>("width");
    QTest::addColumn<QList<int>>("x");
    QTest::addColumn<QList<int>>("widths");
    QTest::addColumn<QString>("total");
    const QList<int> design{80, 120, 80, 80, 80, 100, 60, 50, 40, 80, 150};
    // first80 is an unchanged copy of design. The fractional row uses it to show that box 01 stays
    // 80 wide when 80.7 is typed.
    QList<int> first80 = design;
    QList<int> third0 = design;
    // With the third width typed as text holding no number, box 03 gets width 0 and the boxes
    // after it close up.
    third0[2] = 0;
    // The total is the strip's width: every width as typed and the ten gaps between the boxes.
    QTest::newRow("gap 0") << "0" << 1 << "80" << QList<int>{0, 80, 200, 280, 360, 440, 540, 600, 650, 690, 770}
                           << design << "920";
    QTest::newRow("gap 5") << "5" << 2 << "120" << QList<int>{0, 85, 210, 295, 380, 465, 570, 635, 690, 735, 820}
                           << design << "970";
    // Each step adds the gap truncated to 2, so box 02 sits at 82 and box 03 at 82+120+2=204. The
    // total keeps the fraction: 920+10×2.5=945.
    QTest::newRow("fractional gap truncated at every step")
        << "2.5" << 1 << "80" << QList<int>{0, 82, 204, 286, 368, 450, 552, 614, 666, 708, 790} << design << "945";
    // The boxes use 80, so the places match gap 0, but the total keeps the typed fraction: 920.7.
    QTest::newRow("fractional width") << "0" << 1 << "80.7" << QList<int>{0, 80, 200, 280, 360, 440, 540, 600, 650, 690, 770}
                                      << first80 << "920.7";
    // Text after the leading number is ignored for the layout, so "80px" lays out exactly like
    // "80".
    QTest::newRow("unit after the number") << "0" << 1 << "80px"
                                           << QList<int>{0, 80, 200, 280, 360, 440, 540, 600, 650, 690, 770} << design
                                           << "920";
    // Box 03 starts at 80+120+2×4=208 and box 04 at 208+0+4=212. The total is 920−80+10×4=880.
    QTest::newRow("no number counts as 0") << "4" << 3 << "宽"
                                           << QList<int>{0, 84, 208, 212, 296, 380, 484, 548, 602, 646, 730} << third0
                                           << "880";
    // The gap is subtracted, so boxes overlap: box 02 sits at 70, and the total is 920−100=820.
    QTest::newRow("negative gap") << "-10" << 1 << "80"
                                  << QList<int>{0, 70, 180, 250, 320, 390, 480, 530, 570, 600, 670} << design << "820";
    // With gap 20, box 11 starts at 970 and the total reaches 1120. Neither the places nor the
    // total is capped at 950.
    QTest::newRow("over 950 shown as it is")
        << "20" << 11 << "150" << QList<int>{0, 100, 240, 340, 440, 540, 660, 740, 810, 870, 970} << design << "1120";
}

void TestNavigation::stripLayout()
{
    QFETCH(QString, gap);
    QFETCH(int, row);
    QFETCH(QString, width);
    QFETCH(QList<int>, x);
    QFETCH(QList<int>, widths);
    QFETCH(QString, total);
    Fixture f;
    QWidget *w = f.open(QStringLiteral("按钮25"));
    type(w, QStringLiteral("编辑框_标签间隔"), gap);
    type(w, n1("编辑框_标签宽%1", row), width);
    QCOMPARE(stripX(w), x);
    QCOMPARE(stripWidths(w), widths);
    QCOMPARE(text(w, QStringLiteral("编辑框_标签宽和")), total);
    // Only x and width change; every box stays on the top edge whatever is typed.
    for (int n = 1; n <= 11; ++n)
        QCOMPARE(child(w, n2("编辑框%1", n))->y(), 0);
}

void TestNavigation::gapAloneMovesTheStrip()
{
    // A gap typed before any width moves the boxes at once, and the total follows the gaps.
    Fixture f;
    // This window is opened through "按钮40" and gives the same strip as the gap 5 row opened
    // through "按钮25".
    QWidget *w = f.open(QStringLiteral("按钮40"));
    type(w, QStringLiteral("编辑框_标签间隔"), QStringLiteral("5"));
    QCOMPARE(stripX(w), (QList<int>{0, 85, 210, 295, 380, 465, 570, 635, 690, 735, 820}));
    QCOMPARE(text(w, QStringLiteral("编辑框_标签宽和")), QStringLiteral("970"));
    // Huge numbers keep the boxes on a usable scale instead of overflowing.
    type(w, QStringLiteral("编辑框_标签宽1"), QStringLiteral("1e30"));
    // Box 01 takes on a huge width, so both its width and box 11's place go past 950.
    QVERIFY(child(w, QStringLiteral("编辑框01"))->width() > 950);
    QVERIFY(child(w, QStringLiteral("编辑框11"))->x() > 950);
    // Only the first five characters are compared, so this holds as long as the total is written
    // out in digits beginning 10000.
    QCOMPARE(text(w, QStringLiteral("编辑框_标签宽和")).left(5), QStringLiteral("10000"));
}

void TestNavigation::stripFollowsLabelTexts()
{
    Fixture f;
    QWidget *w = f.open(QStringLiteral("按钮25"));
    // The geometry is taken before typing so the check below shows that a label text never moves
    // or resizes its box.
    const QRect before = child(w, QStringLiteral("编辑框09"))->geometry();
    type(w, QStringLiteral("编辑框_标签文字9"), QStringLiteral("会员专区"));
    // The label text is copied into the matching strip box, here row 9 into "编辑框09".
    QCOMPARE(text(w, QStringLiteral("编辑框09")), QStringLiteral("会员专区"));
    QCOMPARE(child(w, QStringLiteral("编辑框09"))->geometry(), before);
    QCOMPARE(text(w, QStringLiteral("编辑框_标签宽和")), QStringLiteral("942"));
}

void TestNavigation::unifyColours_data()
{
    QTest::addColumn<QString>("arrow");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("answer");
    const QString text = QStringLiteral("统一颜色：将选色器颜色统一到字体颜色。");
    const QString back = QStringLiteral("统一颜色：将选色器颜色统一到导航标签底色。");
    QTest::newRow("text colours, yes") << "透明标签_统一字体颜色" << text << "编辑框_文字颜色%1" << int(Yes);
    QTest::newRow("text colours, no") << "透明标签_统一字体颜色" << text << "编辑框_文字颜色%1" << int(No);
    QTest::newRow("label backgrounds, yes") << "透明标签_统一导航标签底色" << back << "编辑框_导航底色%1" << int(Yes);
    QTest::newRow("label backgrounds, no") << "透明标签_统一导航标签底色" << back << "编辑框_导航底色%1" << int(No);
}

void TestNavigation::unifyColours()
{
    QFETCH(QString, arrow);
    QFETCH(QString, question);
    QFETCH(QString, pattern);
    QFETCH(int, answer);
    Fixture f;
    QWidget *w = f.open(QStringLiteral("按钮25"));
    // The scratch colour comes from its picker.
    qobject_cast<ColourPicker *>(child(w, QStringLiteral("颜色选择器")))->pick(colour::value(0x12, 0xAB, 0x3C));
    QCOMPARE(text(w, QStringLiteral("编辑框_选色器")), QStringLiteral("#12AB3C"));
    // The old values are saved so the "no" rows can show that every field is left exactly as it
    // was.
    QStringList before;
    for (int n = 1; n <= 11; ++n)
        before << text(w, pattern.arg(n));
    // The answer is queued before the click, because the window asks its question while the click
    // is being handled.
    f.services.queueAnswer(answer);
    click(w, arrow);
    // Exactly one message shows the window asks once per click, whatever the answer.
    QCOMPARE(f.services.messages.size(), 1);
    QCOMPARE(f.services.messages[0].message.text, question);
    QCOMPARE(f.services.messages[0].message.title, QStringLiteral("提示"));
    QCOMPARE(f.services.messages[0].message.buttons, MessageButtons::YesNo);
    for (int n = 1; n <= 11; ++n)
        QCOMPARE(text(w, pattern.arg(n)), answer == Yes ? QStringLiteral("#12AB3C") : before[n - 1]);
}

void TestNavigation::signClearData()
{
    Fixture f;
    QWidget *w = f.open(QStringLiteral("按钮25"));
    // A width is typed first so the strip has left its opening places, and the later checks can
    // show that clearing does not move it.
    type(w, QStringLiteral("编辑框_标签宽3"), QStringLiteral("90"));
    const QList<int> x = stripX(w), widths = stripWidths(w);
    f.services.queueAnswer(No);
    click(w, QStringLiteral("按钮1"));
    // The No answer leaves row 1's default label in place.
    QCOMPARE(text(w, QStringLiteral("编辑框_标签文字1")), QStringLiteral("本店首页"));
    QCOMPARE(f.services.messages.last().message.text, QStringLiteral("清除数据：清除〖店招图片〗〖标签文字〗〖导航地址〗中所有内容。"));
    // The title differs from the drop-down window's "提示" checked in dropDownClearData.
    QCOMPARE(f.services.messages.last().message.title, QStringLiteral("信息："));

    f.services.queueAnswer(Yes);
    click(w, QStringLiteral("按钮1"));
    // Yes empties the label texts, the navigation addresses and the strip boxes for all eleven
    // rows.
    for (int n = 1; n <= 11; ++n) {
        QCOMPARE(text(w, n1("编辑框_标签文字%1", n)), QString());
        QCOMPARE(text(w, n2("编辑框_导航地址%1", n)), QString());
        QCOMPARE(text(w, n2("编辑框%1", n)), QString());
    }
    QCOMPARE(text(w, QStringLiteral("编辑框_店招图片")), QString());
    // Widths, label background colours and the bar height are not part of the clear, and the strip
    // keeps its geometry.
    QCOMPARE(text(w, QStringLiteral("编辑框_标签宽3")), QStringLiteral("90"));
    QCOMPARE(text(w, QStringLiteral("编辑框_导航底色1")), QStringLiteral("#800000"));
    QCOMPARE(text(w, QStringLiteral("编辑框_导航高")), QStringLiteral("30"));
    QCOMPARE(stripX(w), x);
    QCOMPARE(stripWidths(w), widths);
}

void TestNavigation::signCodeLeavesEmptyRowsOut()
{
    // Rows without a label text (or only blanks) are left out; the first label kept starts the
    // bar without a gap and the rest follow one gap apart, in row order.
    Fixture f;
    QWidget *w = f.open(QStringLiteral("按钮25"));
    // The gap of 6 becomes the left margin of every kept label after the first.
    type(w, QStringLiteral("编辑框_标签间隔"), QStringLiteral("6"));
    type(w, QStringLiteral("编辑框_标签文字1"), QString());
    // A text of only spaces counts as empty, just like row 1's empty text.
    type(w, QStringLiteral("编辑框_标签文字3"), QStringLiteral("  "));
    type(w, QStringLiteral("编辑框_标签文字11"), QStringLiteral("联系我们"));
    const QString code = f.generate(w, QStringLiteral("按钮2"));
    // Row 2 is the first kept label, so it gets margin 0. The rows after it with no default text
    // leave no entry, and the typed row 11 closes the list.
    QCOMPARE(codeLabels(code), (QList<QPair<QString, QString>>{{"全部商品", "0"}, {"标准版", "6"}, {"拓展版", "6"},
                                                               {"自己设置", "6"}, {"联系我们", "6"}}));
    // Every label empty: a bar without labels under the sign.
    for (int n = 1; n <= 11; ++n)
        type(w, n1("编辑框_标签文字%1", n), QString());
    // The generate call clicks the given button and returns the code it produced; the last message
    // is the window's report that the code was made.
    const QString empty = f.generate(w, QStringLiteral("按钮2"));
    QVERIFY(codeLabels(empty).isEmpty());
    // The bar container is still written when no label is kept.
    QVERIFY(empty.contains(QStringLiteral("qihui_signnav_bar")));
    QCOMPARE(f.services.messages.last().message.text, generatedMessageText());
}

void TestNavigation::signBadInput()
{
    Fixture f;
    QWidget *w = f.open(QStringLiteral("按钮25"));
    // The 100 KiB text is checked below to reach the code whole and to stay in its field.
    const QString huge = QString(100 * 1024, u'导');
    // The astral character is a surrogate pair in QString; the checks show it is neither split nor
    // dropped.
    const QString astral = QStringLiteral("新品\U0001F381上架");
    type(w, QStringLiteral("编辑框_标签文字2"), huge);
    type(w, QStringLiteral("编辑框_标签文字4"), astral);
    type(w, QStringLiteral("编辑框_标签宽5"), QStringLiteral("abc"));
    type(w, QStringLiteral("编辑框_导航高"), QStringLiteral("三十"));
    type(w, QStringLiteral("编辑框_导航地址01"), QStringLiteral("http://a/\r\nb"));
    QCOMPARE(child(w, QStringLiteral("编辑框05"))->width(), 0);
    const QString code = f.generate(w, QStringLiteral("按钮2"));
    QVERIFY(code.contains(huge));
    QVERIFY(code.contains(astral));
    QVERIFY(code.contains(QStringLiteral("width: abcpx")));
    QCOMPARE(text(w, QStringLiteral("编辑框_标签文字2")), huge);
    QCOMPARE(text(w, QStringLiteral("编辑框04")), astral);
}

// --- 导航+下拉菜单变色特效 ---

void TestNavigation::dropDownModes()
{
    Fixture f;
    // "按钮26" opens the drop-down window; demonstrationToggle shows its type is
    // DropDownNavigationWindow.
    QWidget *w = f.open(QStringLiteral("按钮26"));
    QCOMPARE(child(w, QStringLiteral("透明标签5"))->toolTip(), QStringLiteral("统一当前颜色"));
    // Address 4 is saved so the round trip through colour mode can show the picture addresses are
    // kept, not reset.
    const QString address = text(w, QStringLiteral("编辑框_网址4"));
    // The window opens in picture mode.
    QVERIFY(qobject_cast<QAbstractButton *>(child(w, QStringLiteral("单选框_图片背景")))->isChecked());
    QCOMPARE(text(w, QStringLiteral("透明标签鼠标移至所有分类背景图")), QStringLiteral("鼠标移至 所有分类背景图"));
    QVERIFY(child(w, QStringLiteral("编辑框_网址1"))->isVisible());
    QVERIFY(!child(w, QStringLiteral("编辑框_背景颜色1"))->isVisible());
    type(w, QStringLiteral("编辑框_颜色3"), QStringLiteral("#ABCDEF"));

    // Switching to colour mode hides all eight address fields and shows the eight colour fields
    // and their pickers. It relabels the headings and sets both the first-level menu text field
    // and its picker to grey #606060, overwriting the #ABCDEF typed above.
    click(w, QStringLiteral("单选框_颜色背景"));
    for (int n = 1; n <= 8; ++n) {
        QVERIFY(!child(w, n1("编辑框_网址%1", n))->isVisible());
        QVERIFY(child(w, n1("编辑框_背景颜色%1", n))->isVisible());
        QVERIFY(child(w, n1("颜色选择器_导航背景颜色%1", n))->isVisible());
    }
    QCOMPARE(text(w, QStringLiteral("透明标签导航背景图")), QStringLiteral("导航背景色"));
    QCOMPARE(text(w, QStringLiteral("透明标签鼠标移至二级菜背景图")), QStringLiteral("鼠标移至 二级菜背景色"));
    QCOMPARE(text(w, QStringLiteral("编辑框_颜色3")), QStringLiteral("#606060"));
    QCOMPARE(qobject_cast<ColourPicker *>(child(w, QStringLiteral("颜色选择器2一级下拉菜单文字颜色")))->colourValue(),
             colour::value(0x60, 0x60, 0x60));

    // Back to pictures: the addresses are as they were, the menu text colour stays grey.
    click(w, QStringLiteral("单选框_图片背景"));
    // Switching back restores the picture headings and addresses but leaves the menu text grey.
    QVERIFY(child(w, QStringLiteral("编辑框_网址4"))->isVisible());
    QCOMPARE(text(w, QStringLiteral("编辑框_网址4")), address);
    QCOMPARE(text(w, QStringLiteral("透明标签鼠标移至下拉菜背景图")), QStringLiteral("鼠标移至 下拉菜背景图"));
    QCOMPARE(text(w, QStringLiteral("编辑框_颜色3")), QStringLiteral("#606060"));

    // Choosing the colour mode again while it is chosen greys the menu text again.
    click(w, QStringLiteral("单选框_颜色背景"));
    type(w, QStringLiteral("编辑框_颜色3"), QStringLiteral("#FFFFFF"));
    click(w, QStringLiteral("单选框_颜色背景"));
    QCOMPARE(text(w, QStringLiteral("编辑框_颜色3")), QStringLiteral("#606060"));
}

void TestNavigation::dropDownPickers_data()
{
    QTest::addColumn<QString>("picker");
    QTest::addColumn<QString>("field");
    // One row for each of the eight background pickers, each paired with the field of the same
    // number.
    for (int n = 1; n <= 8; ++n)
        QTest::newRow(qPrintable(QStringLiteral("background %1").arg(n)))
            << n1("颜色选择器_导航背景颜色%1", n) << n1("编辑框_背景颜色%1", n);
    // The pickers' numbers differ from their fields' in the second and third rows.
    QTest::newRow("bar text") << "颜色选择器1导航文字颜色" << "编辑框_颜色1";
    // Picker 3 writes colour field 2 and picker 2 writes colour field 3, so a picker's name alone
    // does not give its field.
    QTest::newRow("categories text") << "颜色选择器3所有分类文字颜色" << "编辑框_颜色2";
    QTest::newRow("first-level menu text") << "颜色选择器2一级下拉菜单文字颜色" << "编辑框_颜色3";
    QTest::newRow("second-level menu text") << "颜色选择器4二级下拉菜单文字颜色" << "编辑框_颜色4";
}

void TestNavigation::dropDownPickers()
{
    QFETCH(QString, picker);
    QFETCH(QString, field);
    Fixture f;
    // Opened through "按钮37"; the test assumes this window has all twelve pickers listed in the
    // data rows.
    QWidget *w = f.open(QStringLiteral("按钮37"));
    QStringList others;
    // Every other line edit is recorded by name and text, so a picker that also wrote into any
    // other field would fail the comparison.
    for (QLineEdit *edit : w->findChildren<QLineEdit *>())
        if (edit->objectName() != field)
            others << edit->objectName() + u'=' + edit->text();
    qobject_cast<ColourPicker *>(child(w, picker))->pick(colour::value(0x0A, 0xB0, 0xC5));
    // Channels below 0x10 keep their leading zero: 0x0A is written as "0A".
    QCOMPARE(text(w, field), QStringLiteral("#0AB0C5"));
    QStringList after;
    for (QLineEdit *edit : w->findChildren<QLineEdit *>())
        if (edit->objectName() != field)
            after << edit->objectName() + u'=' + edit->text();
    QCOMPARE(after, others);
}

void TestNavigation::unifyTextColours_data()
{
    QTest::addColumn<QString>("first");
    QTest::newRow("colour") << "#3C3C3C";
    QTest::newRow("empty") << "";
    QTest::newRow("malformed") << "红色#12";
}

void TestNavigation::unifyTextColours()
{
    QFETCH(QString, first);
    Fixture f;
    QWidget *w = f.open(QStringLiteral("按钮26"));
    type(w, QStringLiteral("编辑框_颜色1"), first);
    // The label copies colour field 1 into fields 1 to 4 without asking, so no message is
    // recorded.
    click(w, QStringLiteral("透明标签5"));
    QVERIFY(f.services.messages.isEmpty()); // no question
    // The copy is done as text: an empty or malformed value such as "红色#12" is spread unchanged to
    // all four fields.
    for (int n = 1; n <= 4; ++n)
        QCOMPARE(text(w, n1("编辑框_颜色%1", n)), first);
}

void TestNavigation::demonstrationToggle()
{
    Fixture f;
    QWidget *w = f.open(QStringLiteral("按钮26"));
    // The cast is needed to reach the demonstration; a null result would mean the catalogue opened
    // a different window type.
    auto *window = qobject_cast<DropDownNavigationWindow *>(w);
    QVERIFY(window);
    QWidget *picture = child(w, QStringLiteral("图片框1"));
    QVERIFY(picture->isVisible());
    QVERIFY(child(w, QStringLiteral("透明标签_停止演示"))->isVisible());
    QVERIFY(!child(w, QStringLiteral("透明标签_查看演示"))->isVisible());
    // The picture moves while it is shown.
    QVERIFY(window->demo().timer()->isActive());
    const int frame = window->demo().frame();
    // Waits up to three frame periods for the frame counter to move, so one late timer tick does
    // not fail the test.
    QTRY_VERIFY_WITH_TIMEOUT(window->demo().frame() != frame, 3 * DropDownDemo::kFrameMs);
    QVERIFY(!qobject_cast<QLabel *>(picture)->pixmap().isNull());

    // Stopping hides the picture and stops the timer, and the two labels swap visibility; starting
    // again, below, reverses all three.
    click(w, QStringLiteral("透明标签_停止演示"));
    QVERIFY(!picture->isVisible());
    QVERIFY(!child(w, QStringLiteral("透明标签_停止演示"))->isVisible());
    QVERIFY(child(w, QStringLiteral("透明标签_查看演示"))->isVisible());
    QVERIFY(!window->demo().timer()->isActive());

    click(w, QStringLiteral("透明标签_查看演示"));
    QVERIFY(picture->isVisible());
    QVERIFY(child(w, QStringLiteral("透明标签_停止演示"))->isVisible());
    QVERIFY(!child(w, QStringLiteral("透明标签_查看演示"))->isVisible());
    QVERIFY(window->demo().timer()->isActive());
}

void TestNavigation::dropDownClearData()
{
    Fixture f;
    QWidget *w = f.open(QStringLiteral("按钮26"));
    // Colour mode is chosen first so the clear below runs while the address fields are hidden.
    click(w, QStringLiteral("单选框_颜色背景"));
    // Address 1 is saved so the No answer can be shown to leave it untouched.
    const QString address = text(w, QStringLiteral("编辑框_网址1"));
    f.services.queueAnswer(No);
    click(w, QStringLiteral("按钮_清除数据"));
    QCOMPARE(f.services.messages.last().message.text, QStringLiteral("清除数据：清除〖背景图片〗中所有内容。"));
    QCOMPARE(f.services.messages.last().message.title, QStringLiteral("提示"));
    QCOMPARE(text(w, QStringLiteral("编辑框_网址1")), address);

    // Yes empties the picture fields even while colour mode hides them.
    f.services.queueAnswer(Yes);
    click(w, QStringLiteral("按钮_清除数据"));
    for (int n = 1; n <= 8; ++n)
        QCOMPARE(text(w, n1("编辑框_网址%1", n)), QString());
    // Yes clears only the eight picture addresses; the background colours, the grey menu text and
    // the chosen mode are all kept.
    QCOMPARE(text(w, QStringLiteral("编辑框_背景颜色1")), QStringLiteral("#FF5080"));
    QCOMPARE(text(w, QStringLiteral("编辑框_颜色3")), QStringLiteral("#606060"));
    QVERIFY(qobject_cast<QAbstractButton *>(child(w, QStringLiteral("单选框_颜色背景")))->isChecked());
}

void TestNavigation::dropDownTemplatePerMode()
{
    Fixture f;
    QWidget *w = f.open(QStringLiteral("按钮26"));
    // Field 2 gets a picture, a background colour and a text colour, so each generated template
    // can be checked for which of them it uses.
    type(w, QStringLiteral("编辑框_网址2"), QStringLiteral("http://img.example/hover-look.png"));
    type(w, QStringLiteral("编辑框_背景颜色2"), QStringLiteral("#123ABC"));
    type(w, QStringLiteral("编辑框_颜色4"), QStringLiteral("#0F0F0F"));
    const QString pictures = f.generate(w, QStringLiteral("按钮_生成代码"));
    QVERIFY(pictures.contains(QStringLiteral("url(http://img.example/hover-look.png)")));
    // The picture template leaves the background colours out, and the colour template, below,
    // leaves the pictures out.
    QVERIFY(!pictures.contains(QStringLiteral("#123ABC")));
    QVERIFY(pictures.contains(QStringLiteral("color: #0F0F0F")));

    click(w, QStringLiteral("单选框_颜色背景"));
    const QString colours = f.generate(w, QStringLiteral("按钮_生成代码"));
    QVERIFY(colours.contains(QStringLiteral("background: #123ABC")));
    QVERIFY(!colours.contains(QStringLiteral("hover-look.png")));
    // Dark text gets a light halo, light or unreadable text a dark one, in both modes.
    QVERIFY(pictures.contains(QStringLiteral("color: #0F0F0F; text-shadow: 0px 0px 2px #FFFFFF, 0px 0px 2px #FFFFFF;")));
    // #FFFFFF is light, so it gets the dark #333333 halo.
    QVERIFY(pictures.contains(QStringLiteral("color: #FFFFFF; text-shadow: 0px 0px 2px #333333, 0px 0px 2px #333333;")));
    QVERIFY(colours.contains(QStringLiteral("color: #0F0F0F; text-shadow: 0px 0px 2px #FFFFFF")));
    // The grey #606060 that colour mode sets still counts as dark and gets the white halo.
    QVERIFY(colours.contains(QStringLiteral("color: #606060; text-shadow: 0px 0px 2px #FFFFFF")));
    type(w, QStringLiteral("编辑框_颜色4"), QStringLiteral("not a colour"));
    // Text that is not a colour is written as typed and gets the dark halo, like light text.
    QVERIFY(f.generate(w, QStringLiteral("按钮_生成代码")).contains(QStringLiteral("color: not a colour; text-shadow: 0px 0px 2px #333333")));
    // Each mode has a popup for every item of the bar and its menus.
    QCOMPARE(colours.count(QStringLiteral("data-widget-type=\"Popup\"")), 31);
    QCOMPARE(pictures.count(QStringLiteral("data-widget-type=\"Popup\"")), 31);
}

void TestNavigation::dropDownBadInput()
{
    // Whatever the fields hold goes into the code as it stands, and the fields keep it.
    Fixture f;
    QWidget *w = f.open(QStringLiteral("按钮26"));
    // A 100 KiB address is checked below to reach the url() untruncated and to remain in its field
    // afterwards.
    const QString huge = QStringLiteral("http://img.example/") + QString(100 * 1024, u'a');
    const QString astral = QStringLiteral("#\U0001F3A8");
    type(w, QStringLiteral("编辑框_网址8"), huge);
    type(w, QStringLiteral("编辑框_颜色2"), astral);
    // An empty address still yields a background rule with an empty url(), not a missing rule.
    type(w, QStringLiteral("编辑框_网址1"), QString());
    const QString pictures = f.generate(w, QStringLiteral("按钮_生成代码"));
    QVERIFY(pictures.contains(QStringLiteral("url(") + huge + u')'));
    QVERIFY(pictures.contains(QStringLiteral("color: ") + astral));
    QVERIFY(pictures.contains(QStringLiteral("background: url() repeat-x")));
    click(w, QStringLiteral("单选框_颜色背景"));
    // The colour template takes this text verbatim as the background, just as the picture template
    // takes addresses.
    type(w, QStringLiteral("编辑框_背景颜色5"), QStringLiteral("不是颜色"));
    const QString colours = f.generate(w, QStringLiteral("按钮_生成代码"));
    QVERIFY(colours.contains(QStringLiteral("background: 不是颜色")));
    QCOMPARE(text(w, QStringLiteral("编辑框_网址8")), huge);
    // Generation still reports success after all this input, with the usual message text.
    QCOMPARE(f.services.messages.last().message.text, generatedMessageText());
}

// Creates the application object the windows need and runs every private slot in declaration
// order.
QTEST_MAIN(TestNavigation)
#include "tst_navigation.moc"

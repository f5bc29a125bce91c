// The picture swaps: "3图/9图/正反/变色/换图特效" (nine or three cells with
// prices), "三格单排换图效果" (one row, ten groups) and "6图不规则鼠标移至换图"
// (six uneven cells). Their own rules through the real windows opened from the
// catalogue; the template check runs their code.
#include "gen/AddressSlots.h"
#include "app/MainWindow.h"
#include "platform/FakeServices.h"
#include "support/CatalogueFixture.h"
#include "support/Driving.h"
#include "support/Inputs.h"
#include "ui/ColourPicker.h"
#include "ui/PictureBox.h"

#include <QComboBox>
#include <QRadioButton>
#include <QRegularExpression>
#include <QtTest>

using namespace driving;

namespace {

using Fixture = CatalogueFixture;

// The trigger classes a code's popups name, in document order.
QStringList popupTriggers(const QString &code)
{
    // The pattern is compiled once because it is static. It captures the class name after the
    // leading dot in each 'trigger':'.name' pair, so "'trigger':'.ab01'" gives "ab01". A code with
    // no popups gives an empty list, and matches come back in the order they appear in the code.
    static const QRegularExpression trigger(QStringLiteral("'trigger':'\\.([^']+)'"));
    QStringList found;
    for (const QRegularExpressionMatch &m : trigger.globalMatch(code))
        found << m.captured(1);
    return found;
}

// Turns a UTF-8 pattern with one %1 into a field name, padding the number to two digits with
// zeros. For example, cell("编辑框_链接%1", 5) gives "编辑框_链接05". A three-digit number would keep all of
// its digits.
QString cell(const char *pattern, int n) { return QString::fromUtf8(pattern).arg(n, 2, 10, QLatin1Char('0')); }

// Group radios use the same two-digit padding: group 7 is "单选框07" and group 10 is "单选框10".
QString threeCellRadio(int group) { return QStringLiteral("单选框%1").arg(group, 2, 10, QLatin1Char('0')); }

} // namespace

// Every slot builds its own Fixture, so no window, typed text, fake HTTP body or queued answer
// carries over from one test to the next.
class TestPictures : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void swapsOpenInTheNineLayout();
    void swapsLayoutSwitchKeepsHiddenRows();
    void swapsVariantsNeverShareATrigger();
    void swapsInputsGoInAsTyped();
    void swapsCheckShowsFrameOnFocusAndKeepsCaption();
    void swapsClearKeepsColourAndLayout();
    void threeCellOpensWithShopLinks();
    void threeCellGroupsNeverShareATrigger();
    void threeCellInputsGoInAsTyped();
    void threeCellArrowCopiesEvenEmptyAddresses();
    void threeCellCheckPaintsEqualFieldsAndResets();
    void threeCellClearKeepsSizeAndGroup();
    void sixGeneratesEveryCell();
    void sixCheckPaintsEqualFieldsAndResets();
    void sixClear();
};

// The shop address is changed on the main window before the window opens. The link fields can only
// show that address if they were filled from it when the window opened.
void TestPictures::swapsOpenInTheNineLayout()
{
    Fixture f;
    setText(&f.main, "编辑框_网店地址", "http://changed.taobao.com/");
    QWidget *window = f.open("按钮21");
    QCOMPARE(window->windowTitle(), QStringLiteral("3图/9图/正反/变色/换图特效") + f.main.titleSuffix());
    QCOMPARE(window->findChild<QComboBox *>(QStringLiteral("组合框1"))->currentIndex(), 0);
    // All nine link fields take the shop address, not just the ones a smaller layout would show.
    for (int n = 1; n <= 9; ++n)
        QCOMPARE(text(window, cell("编辑框_链接%1", n)), QStringLiteral("http://changed.taobao.com/"));
    // 336 is the group box height for combo index 0. The layout test checks 134 for index 1.
    QCOMPARE(child(window, "分组框1")->height(), 336);
    QVERIFY(child(window, "透明标签12")->isVisible());
    QVERIFY(child(window, "透明标签16")->isHidden());
    QVERIFY(window->findChild<QRadioButton *>(QStringLiteral("单选框1组"))->isChecked());
    QCOMPARE(child(window, "按钮_检查图片")->toolTip(),
             QStringLiteral("亲！您先点一下图片地址再来点我才能看到图片哦！"));
    QCOMPARE(text(window, "标签_当前图片"), QStringLiteral("请选择要查看的图片地址"));
    // The services are fakes that record what they are asked to open, so the click adds one entry
    // instead of starting a browser.
    click(window, "超级按钮1");
    QCOMPARE(f.services.opened.size(), 1); // the sample shop page
}

// Text goes into row 5 and row 9 before the switch to index 1. When index 0 comes back, the test
// can show that fields hidden in between kept their values.
void TestPictures::swapsLayoutSwitchKeepsHiddenRows()
{
    Fixture f;
    QWidget *window = f.open("按钮21");
    auto *count = window->findChild<QComboBox *>(QStringLiteral("组合框1"));
    type(window, "编辑框_价格05", "55.5");
    type(window, "编辑框_图片B09", "http://img.example/b9.jpg");
    count->setCurrentIndex(1);
    QCOMPARE(child(window, "分组框1")->height(), 134);
    QVERIFY(child(window, "透明标签12")->isHidden());
    QVERIFY(child(window, "透明标签16")->isVisible());
    for (int n = 1; n <= 3; ++n)
        QVERIFY(child(window, QStringLiteral("单选框%1组").arg(n))->isHidden());
    // Visibility is checked row by row: only picture-A rows 1 to 3 stay visible in the smaller
    // layout.
    for (int n = 1; n <= 9; ++n)
        QCOMPARE(child(window, cell("编辑框_图片A%1", n))->isVisible(), n <= 3);
    QVERIFY(child(window, "序号004")->isHidden());

    // Going back to index 0 restores the 336 height, the hidden rows and the group radios.
    count->setCurrentIndex(0);
    QCOMPARE(child(window, "分组框1")->height(), 336);
    QVERIFY(child(window, "编辑框_价格05")->isVisible());
    QCOMPARE(text(window, "编辑框_价格05"), QStringLiteral("55.5"));
    QCOMPARE(text(window, "编辑框_图片B09"), QStringLiteral("http://img.example/b9.jpg"));
    QVERIFY(child(window, "单选框2组")->isVisible());
}

void TestPictures::swapsVariantsNeverShareATrigger()
{
    // Nine cells in each of three groups and the one row: every cell a class of
    // its own, named by its anchor, its trigger and its alignment node.
    Fixture f;
    QWidget *window = f.open("按钮21");
    auto *count = window->findChild<QComboBox *>(QStringLiteral("组合框1"));
    // seen holds every class met in earlier passes too, so a class repeated across two variants
    // fails just as one repeated within a variant would.
    QSet<QString> seen;
    for (int variant = 1; variant <= 4; ++variant) {
        // The fourth pass picks the one-row layout through the combo, not a radio, because the
        // group radios are hidden there. Group 3, clicked last, is still the checked radio.
        if (variant == 4)
            count->setCurrentIndex(1);
        else
            click(window, QStringLiteral("单选框%1组").arg(variant));
        const QString code = f.generate(window);
        const QStringList triggers = popupTriggers(code);
        // The one-row code has three cells and each group variant has nine.
        QCOMPARE(triggers.size(), variant == 4 ? 3 : 9);
        for (const QString &cls : triggers) {
            QVERIFY2(!seen.contains(cls), qPrintable(cls));
            seen.insert(cls);
            // One class attribute and two dotted, quoted selectors per class. One of the two
            // selectors is the trigger popupTriggers matched, so a stray extra use anywhere in the
            // code changes these counts.
            QCOMPARE(code.count(QStringLiteral("class=\"%1\"").arg(cls)), 1);
            QCOMPARE(code.count(QStringLiteral("'.%1'").arg(cls)), 2);
        }
        if (variant == 4)
            QCOMPARE(triggers, (QStringList{"zfm01lpmd01", "zfm01lpmd02", "zfm01lpmd03"}));
    }
}

void TestPictures::swapsInputsGoInAsTyped()
{
    // Price and sales go between their fixed texts as typed; the one-row code has
    // no place for rows 4 to 9; the picked colour is the block's background.
    Fixture f;
    QWidget *window = f.open("按钮21");
    type(window, "编辑框_价格02", "100");
    type(window, "编辑框_销量02", "3千");
    type(window, "编辑框_图片A04", "http://img.example/row4.jpg");
    // Group 3 is picked after the fields are filled, so the output shows that typed values survive
    // a group change.
    click(window, "单选框3组");
    // The lowest byte comes out first in the field: 0x00336699 gives the bytes 0x99, 0x66 and
    // 0x33, which read as "#996633".
    qobject_cast<ColourPicker *>(child(window, "颜色选择器1"))->pick(0x00336699);
    QCOMPARE(text(window, "编辑框_颜色"), QStringLiteral("#996633"));
    QString code = f.generate(window);
    QVERIFY(code.contains(QStringLiteral(" RMB:100</span>")));
    QVERIFY(code.contains(QStringLiteral("已售: <strong> 3千 </strong> 件")));
    QVERIFY(code.contains(QStringLiteral("background-color:#996633;")));
    QVERIFY(code.contains(QStringLiteral("url(http://img.example/row4.jpg)")));

    window->findChild<QComboBox *>(QStringLiteral("组合框1"))->setCurrentIndex(1);
    code = f.generate(window);
    // After the switch, the same window's code starts and ends with the skin box wrappers and uses
    // CRLF line ends.
    QVERIFY(code.startsWith(QStringLiteral("<div class=\"skin-box-bd clear-fix\">\r\n")));
    QVERIFY(code.endsWith(QStringLiteral("</div>\r\n<p><s class=\"skin-box-bt\"></s></p>\r\n")));
    QVERIFY(code.contains(QStringLiteral(" RMB:100</span>")));
    // Row 4's picture, typed while nine rows were shown, is left out of the one-row code.
    QVERIFY(!code.contains(QStringLiteral("row4.jpg")));
    QCOMPARE(code.count(QStringLiteral("<li ")), 3);
    // Three items, but only two carry the 10px right margin, so one item has none.
    QCOMPARE(code.count(QStringLiteral("margin-right:10px;")), 2);
}

// Both fields hold one address whose fake body is a 14 by 6 blue PNG, so the picture box's size
// shows the picture really loaded. The test then moves focus to the colour field to close the
// check again.
void TestPictures::swapsCheckShowsFrameOnFocusAndKeepsCaption()
{
    Fixture f;
    QWidget *window = f.open("按钮21");
    const QString address = QStringLiteral("http://img.example/same.png");
    f.services.httpBodies.insert(address, pngBytes({14, 6}, Qt::blue));
    setText(window, "编辑框_图片A02", address);
    setText(window, "编辑框_图片B07", address);
    // Focusing a picture field names it in the caption and copies its address to the picture box's
    // address field.
    focus(window, "编辑框_图片B07");
    QCOMPARE(text(window, "标签_当前图片"), QStringLiteral("当前图片：图片B 序号007"));
    QCOMPARE(text(window, "编辑框_图片框地址"), address);
    focus(window, "按钮_检查图片");
    QVERIFY(child(window, "外形框1")->isVisible());
    click(window, "按钮_检查图片");
    QVERIFY(isGreen(window, "编辑框_图片A02"));
    QVERIFY(isGreen(window, "编辑框_图片B07"));
    // A07 is empty, so the check leaves it unpainted even though B07 on the same row matches.
    QVERIFY(!isGreen(window, "编辑框_图片A07"));
    QCOMPARE(window->findChild<PictureBox *>(QStringLiteral("图片框1"))->pixmap().size(), QSize(14, 6));

    focus(window, "编辑框_颜色");
    // Leaving the check hides the frame, turns the painted fields white again and empties the
    // address field, but the caption still names B07.
    QVERIFY(child(window, "外形框1")->isHidden());
    QCOMPARE(controlBackground(child(window, "编辑框_图片A02")), kWhite);
    QCOMPARE(controlBackground(child(window, "编辑框_图片B07")), kWhite);
    QVERIFY(text(window, "编辑框_图片框地址").isEmpty());
    QCOMPARE(text(window, "标签_当前图片"), QStringLiteral("当前图片：图片B 序号007"));
}

void TestPictures::swapsClearKeepsColourAndLayout()
{
    Fixture f;
    QWidget *window = f.open("按钮21");
    window->findChild<QComboBox *>(QStringLiteral("组合框1"))->setCurrentIndex(1);
    // The clear only goes ahead because Yes is queued on the fake services before the click. The
    // layout is switched first so that rows 4 to 9 are hidden while they are cleared.
    f.services.queueAnswer(Yes);
    click(window, "按钮_清除数据");
    QCOMPARE(f.services.messages.last().message.text,
             QStringLiteral("清除数据：清除〖图片A〗〖图片B〗〖商品链接〗〖价格〗〖销量〗中所有内容。"));
    // Hidden rows are emptied too.
    for (const char *pattern : {"编辑框_图片A%1", "编辑框_图片B%1", "编辑框_链接%1", "编辑框_价格%1", "编辑框_销量%1"})
        for (int n = 1; n <= 9; ++n)
            QVERIFY(text(window, cell(pattern, n)).isEmpty());
    // The colour keeps its opening value "#FFBE7D", and the combo stays at index 1.
    QCOMPARE(text(window, "编辑框_颜色"), QStringLiteral("#FFBE7D"));
    QCOMPARE(window->findChild<QComboBox *>(QStringLiteral("组合框1"))->currentIndex(), 1);
}

void TestPictures::threeCellOpensWithShopLinks()
{
    Fixture f;
    setText(&f.main, "编辑框_网店地址", "http://changed.taobao.com/");
    // 按钮17 opens the three-cell window. Its three link fields take the changed shop address, group
    // 1 starts checked and the check frame starts hidden.
    QWidget *window = f.open("按钮17");
    QCOMPARE(window->windowTitle(), QStringLiteral("三格单排换图效果") + f.main.titleSuffix());
    for (int n = 1; n <= 3; ++n)
        QCOMPARE(text(window, QStringLiteral("编辑框_链接地址%1").arg(n)),
                 QStringLiteral("http://changed.taobao.com/"));
    QVERIFY(window->findChild<QRadioButton *>(threeCellRadio(1))->isChecked());
    QCOMPARE(child(window, "透明标签31")->toolTip(),
             QStringLiteral("把图片地址（鼠标未移至）复制到图片地址（鼠标移至）"));
    QVERIFY(child(window, "外形框1")->isHidden());
}

void TestPictures::threeCellGroupsNeverShareATrigger()
{
    // Each group's three cells have classes of their own, each named three times
    // in its cell (anchor, trigger, alignment node), and no class is used by two
    // groups.
    Fixture f;
    QWidget *window = f.open("按钮17");
    QSet<QString> seen;
    // Each of the ten groups is selected through its own radio, and the code is generated again
    // each time.
    for (int group = 1; group <= 10; ++group) {
        click(window, threeCellRadio(group));
        const QString code = f.generate(window);
        const QStringList triggers = popupTriggers(code);
        QCOMPARE(triggers.size(), 3);
        for (const QString &cls : triggers) {
            QVERIFY2(!seen.contains(cls), qPrintable(cls));
            seen.insert(cls);
            QCOMPARE(code.count(QStringLiteral("class=\"%1\"").arg(cls)), 1);
            QCOMPARE(code.count(QStringLiteral("'.%1'").arg(cls)), 2);
        }
        // Group 9's list ends with "zfm01lpmb2033", after the two longer names, although it would
        // sort first. This confirms the list keeps the order of the code and is not sorted.
        if (group == 5)
            QCOMPARE(triggers, (QStringList{"zfm01lpmb2019", "zfm01lpmb2020", "zfm01lpmb2021"}));
        if (group == 9)
            QCOMPARE(triggers, (QStringList{"zfm01lpmb20331", "zfm01lpmb20332", "zfm01lpmb2033"}));
    }
}

void TestPictures::threeCellInputsGoInAsTyped()
{
    // The height goes into the three anchors and the three popup pictures; the
    // width field has no place in the code (the cells are 310 px wide).
    Fixture f;
    QWidget *window = f.open("按钮17");
    // "2x7" is not a number, yet it goes in unchanged, so the height is not validated.
    type(window, "编辑框大图尺寸高", "2x7");
    type(window, "编辑框_未图片地址2", "http://img.example/a 2.jpg");
    // A character outside the Basic Multilingual Plane is held as a surrogate pair in QString and
    // still comes out unchanged in the lazyload attribute. Only the blank in the other address is
    // encoded.
    type(window, "编辑框_至图片地址2", "http://img.example/𝒷.jpg");
    type(window, "编辑框_链接地址2", "http://shop.example/?a=1&b=2");
    click(window, threeCellRadio(7));
    const QString code = f.generate(window);
    QCOMPARE(code.count(QStringLiteral("height: 2x7px")), 6);
    // The blank would end the unquoted url(…): it goes in encoded.
    QVERIFY(code.contains(QStringLiteral("background: url(http://img.example/a%202.jpg) no-repeat center center")));
    QVERIFY(code.contains(QStringLiteral("data-ks-lazyload=\"http://img.example/𝒷.jpg\"")));
    // The ampersand in the link is written as typed, not as an entity.
    QVERIFY(code.contains(QStringLiteral("<a href=\"http://shop.example/?a=1&b=2\" target=\"_blank\">")));
    QCOMPARE(code.count(QStringLiteral("width: 310px")),
             12); // each cell, its heading, anchor and picture
    QVERIFY(
        code.startsWith(QStringLiteral("<div class=\"skin-box tb-module\">\r\n\t<s class=\"skin-box-tp\"></s>\r\n")));
    // Generating the code leaves the field text as typed.
    QCOMPARE(text(window, "编辑框大图尺寸高"), QStringLiteral("2x7"));
}

// The arrow label copies each of the three not-hovered addresses into its hovered field, including
// the empty second one, so the second target ends empty.
void TestPictures::threeCellArrowCopiesEvenEmptyAddresses()
{
    Fixture f;
    QWidget *window = f.open("按钮17");
    setText(window, "编辑框_未图片地址1", "http://img.example/one.jpg");
    setText(window, "编辑框_未图片地址2", "");
    setText(window, "编辑框_未图片地址3", "http://img.example/three.jpg");
    // The message count is taken only after the window is open, so any messages shown while
    // opening are not counted against the click.
    const int messages = f.services.messages.size();
    click(window, "透明标签31");
    QCOMPARE(text(window, "编辑框_至图片地址1"), QStringLiteral("http://img.example/one.jpg"));
    QCOMPARE(text(window, "编辑框_至图片地址2"), QString());
    QCOMPARE(text(window, "编辑框_至图片地址3"), QStringLiteral("http://img.example/three.jpg"));
    QCOMPARE(f.services.messages.size(), messages); // no question
}

void TestPictures::threeCellCheckPaintsEqualFieldsAndResets()
{
    Fixture f;
    QWidget *window = f.open("按钮17");
    const QString address = QStringLiteral("http://img.example/same.png");
    f.services.httpBodies.insert(address, pngBytes({14, 6}, Qt::blue));
    setText(window, "编辑框_未图片地址1", address);
    setText(window, "编辑框_至图片地址3", address);
    focus(window, "编辑框_至图片地址3");
    // Focus on the third hovered field puts its kind and the number 03 in the hint field.
    QCOMPARE(text(window, "编辑框_当前图片提示"), QStringLiteral("当前图片：图片地址（移至） 编号03"));
    click(window, "按钮_检查图片");
    // Here the click itself brings up the frame. Every field holding the shared address turns
    // green, while the first hovered field stays unpainted.
    QVERIFY(child(window, "外形框1")->isVisible());
    QVERIFY(isGreen(window, "编辑框_未图片地址1"));
    QVERIFY(isGreen(window, "编辑框_至图片地址3"));
    QVERIFY(!isGreen(window, "编辑框_至图片地址1"));
    QCOMPARE(text(window, "标签_当前图片"), QStringLiteral("当前图片：图片地址（移至） 编号03"));
    QCOMPARE(window->findChild<PictureBox *>(QStringLiteral("图片框_检查图片"))->pixmap().size(), QSize(14, 6));
    QCOMPARE(text(window, "透明标签4"), QStringLiteral("如果不显示图片，请确认图片地址是否正确。"));

    click(window, "超级按钮1"); // the "×" takes the focus away
    QVERIFY(child(window, "外形框1")->isHidden());
    QCOMPARE(controlBackground(child(window, "编辑框_未图片地址1")), kWhite);
    QCOMPARE(controlBackground(child(window, "编辑框_至图片地址3")), kWhite);
    // When the frame closes, the address label is emptied, both fields turn white and the hint
    // returns to its prompt.
    QVERIFY(text(window, "透明标签_同步地址").isEmpty());
    QCOMPARE(text(window, "编辑框_当前图片提示"), QStringLiteral("请点击要检查的图片地址"));
}

void TestPictures::threeCellClearKeepsSizeAndGroup()
{
    Fixture f;
    QWidget *window = f.open("按钮17");
    type(window, "编辑框大图尺寸高", "222");
    click(window, threeCellRadio(4));
    // With No queued, the clear does nothing. The window opens with the first not-hovered address
    // already filled, so a non-empty field after the click proves nothing was removed.
    f.services.queueAnswer(No);
    click(window, "按钮_清除数据");
    QVERIFY(!text(window, "编辑框_未图片地址1").isEmpty());
    f.services.queueAnswer(Yes);
    click(window, "按钮_清除数据");
    QCOMPARE(f.services.messages.last().message.text,
             QStringLiteral("清除数据：清除〖图片地址〗〖链接地址〗中所有内容。"));
    QCOMPARE(f.services.messages.last().message.title, QStringLiteral("信息："));
    for (const char *pattern : {"编辑框_未图片地址%1", "编辑框_至图片地址%1", "编辑框_链接地址%1"})
        for (int n = 1; n <= 3; ++n)
            QVERIFY(text(window, QString::fromUtf8(pattern).arg(n)).isEmpty());
    // Only the address and link fields are emptied: the typed height 222, the fixed width 310 and
    // the checked group 4 all stay.
    QCOMPARE(text(window, "编辑框大图尺寸高"), QStringLiteral("222"));
    QCOMPARE(text(window, "编辑框大图尺寸4"), QStringLiteral("310"));
    QVERIFY(window->findChild<QRadioButton *>(threeCellRadio(4))->isChecked());
}

void TestPictures::sixGeneratesEveryCell()
{
    Fixture f;
    setText(&f.main, "编辑框_网店地址", "http://changed.taobao.com/");
    QWidget *window = f.open("按钮12");
    QCOMPARE(window->windowTitle(), QStringLiteral("6图不规则鼠标移至换图") + f.main.titleSuffix());
    // 按钮12's picture box already holds a picture when the window opens.
    QVERIFY(!window->findChild<PictureBox *>(QStringLiteral("图片框1"))->pixmap().isNull());
    for (int n = 1; n <= 6; ++n) {
        QCOMPARE(text(window, cell("编辑框_链接%1", n)), QStringLiteral("http://changed.taobao.com/"));
        type(window, cell("编辑框_图片A%1", n), QStringLiteral("http://img.example/a%1.jpg").arg(n));
        type(window, cell("编辑框_图片B%1", n), QStringLiteral("http://img.example/b%1.jpg").arg(n));
    }
    // Link 4 is emptied after being filled from the shop address, so that cell can be told apart
    // in the output.
    type(window, "编辑框_链接04", "");
    const QString code = f.generate(window);
    const QStringList triggers = popupTriggers(code);
    QCOMPARE(triggers.size(), 6);
    // Turning the six triggers into a set keeps six members, so no two cells share one.
    QCOMPARE(QSet<QString>(triggers.begin(), triggers.end()).size(), 6);
    // Each cell's first picture, second picture and link lie in its own list
    // item.
    const QStringList items = code.split(QStringLiteral("<li "));
    QCOMPARE(items.size(), 7);
    for (int n = 1; n <= 6; ++n) {
        const QString &item = items[n];
        QVERIFY(item.contains(QStringLiteral("url(http://img.example/a%1.jpg)").arg(n)));
        QVERIFY(item.contains(QStringLiteral("data-ks-lazyload=\"http://img.example/b%1.jpg\"").arg(n)));
        QVERIFY(item.contains(QStringLiteral("class=\"%1\"").arg(triggers[n - 1])));
        // A filled link appears twice in its item. The emptied link 4 leaves no href with the shop
        // address in item 4.
        QCOMPARE(item.count(QStringLiteral("href=\"http://changed.taobao.com/\"")), n == 4 ? 0 : 2);
    }
}

void TestPictures::sixCheckPaintsEqualFieldsAndResets()
{
    Fixture f;
    QWidget *window = f.open("按钮12");
    const QString address = QStringLiteral("http://img.example/same.png");
    f.services.httpBodies.insert(address, pngBytes({14, 6}, Qt::blue));
    setText(window, "编辑框_图片B01", address);
    setText(window, "编辑框_图片A06", address);
    // Focusing A06 names that kind of field and the number 006 in the caption.
    focus(window, "编辑框_图片A06");
    QCOMPARE(text(window, "标签_当前图片"), QStringLiteral("当前图片：鼠标未至图片 序号006"));
    click(window, "按钮_检查图片");
    QVERIFY(child(window, "外形框1")->isVisible());
    QVERIFY(isGreen(window, "编辑框_图片B01"));
    QVERIFY(isGreen(window, "编辑框_图片A06"));
    QCOMPARE(window->findChild<PictureBox *>(QStringLiteral("图片框_检查图片"))->pixmap().size(), QSize(14, 6));
    QCOMPARE(text(window, "透明标签_图片提示"), QStringLiteral("如果不显示图片，请检查图片地址。"));

    // Moving focus to a link field closes the check. Unlike the nine-cell window, the caption goes
    // back to its prompt instead of keeping the last field's name.
    focus(window, "编辑框_链接01");
    QVERIFY(child(window, "外形框1")->isHidden());
    QCOMPARE(controlBackground(child(window, "编辑框_图片B01")), kWhite);
    QVERIFY(text(window, "透明标签_同步地址").isEmpty());
    QCOMPARE(text(window, "标签_当前图片"), QStringLiteral("请点击要检查的图片地址"));
}

void TestPictures::sixClear()
{
    Fixture f;
    QWidget *window = f.open("按钮12");
    // With Yes queued, all eighteen fields (picture A, picture B and link for six cells) must end
    // empty.
    f.services.queueAnswer(Yes);
    click(window, "按钮_清除数据");
    QCOMPARE(f.services.messages.last().message.text,
             QStringLiteral("清除数据：清除〖鼠标未至图片〗〖鼠标至图片〗〖链接地址〗中所有内容。"));
    for (const char *pattern : {"编辑框_图片A%1", "编辑框_图片B%1", "编辑框_链接%1"})
        for (int n = 1; n <= 6; ++n)
            QVERIFY(text(window, cell(pattern, n)).isEmpty());
}

// QTEST_MAIN supplies main, creates the application object and runs the private slots in the order
// they are declared.
QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"

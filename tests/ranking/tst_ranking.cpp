// The rules of the product ranking and the static product grids, driven through real windows
// opened from the catalogue.
#include "gen/AddressSlots.h"
#include "support/CatalogueFixture.h"
#include "support/Driving.h"
#include "app/MainWindow.h"
#include "gen/ColourText.h"
#include "gen/Constants.h"
#include "platform/FakeServices.h"
#include "ui/ColourPicker.h"
#include "ui/PictureBox.h"
#include "ui/TabControl.h"

#include <QComboBox>
#include <QRadioButton>
#include <QtTest>

using namespace driving;

namespace {

// Builds an entry field's object name: the two-string arg fills %1 and %2, then arg(n) fills %3,
// so rankingField("销量", "价格", 10) gives "编辑框_销量_价格10". The number follows the kind with no
// separator, so entry 1's name is a prefix of entry 10's.
QString rankingField(const QString &list, const QString &kind, int n) { return QStringLiteral("编辑框_%1_%2%3").arg(list, kind).arg(n); }
// Names the group box that holds one entry, e.g. rankingBox("收藏", 8) gives "分组框_收藏8"; the tests
// read visibility from these boxes, not from the fields.
QString rankingBox(const QString &list, int n) { return QStringLiteral("分组框_%1%2").arg(list).arg(n); }
// The five fields of every entry, in the order listFields and the tenth-entry test walk them.
const QStringList kKinds{QStringLiteral("图片地址"), QStringLiteral("链接地址"), QStringLiteral("宝贝名字"),
                         QStringLiteral("价格"), QStringLiteral("销量")};

// Every entry field of a list, by name.
QStringList listFields(const QString &list)
{
    // Collects 5 kinds × 10 entries = 50 names, kind by kind: all ten picture fields first, then
    // the ten links, and so on.
    QStringList names;
    for (const QString &kind : kKinds)
        for (int n = 1; n <= 10; ++n)
            names << rankingField(list, kind, n);
    return names;
}

using Fixture = CatalogueFixture;

} // namespace

// Every test builds its own Fixture, so windows, queued answers and recorded messages never carry
// from one test into the next.
class TestRanking : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void rankingStartsWithShopLinksAndFollowsThePage();
    void fiveEntriesHideTheLastFiveOfBothLists();
    // QtTest calls each _data slot first and then runs the test of the same name once per row it
    // adds.
    void clearCurrentListEmptiesOnlyThatList_data();
    void clearCurrentListEmptiesOnlyThatList();
    void clearAllEmptiesHiddenEntriesButKeepsSettings();
    void colourPickerWritesDigitsWithoutHash();
    void tenthEntryIsNotTheFirstEntryFollowedByZero();
    void fiveEntriesLeaveTheLastFiveOut();
    void awkwardTextsReachTheCode();

    void gridModeSwitchKeepsProductFour();
    void gridCodeHoldsTheProductsOfItsMode_data();
    void gridCodeHoldsTheProductsOfItsMode();
    void gridPreviewFollowsThePictureField();
    void gridPreviewLeftDuringAFetchFollowsIt();
    void gridClearEmptiesProductsNotSettings_data();
    void gridClearEmptiesProductsNotSettings();
};

void TestRanking::rankingStartsWithShopLinksAndFollowsThePage()
{
    Fixture f;
    QWidget *w = f.open(QStringLiteral("按钮62"));
    // The second catalogue button must hand back the very same window pointer rather than open a
    // second window.
    QCOMPARE(w, f.main.openFromCatalogue(QStringLiteral("按钮63"))); // one window behind both buttons
    QVERIFY(w->windowTitle().startsWith(QStringLiteral("宝贝排行榜（可修改）")));
    QVERIFY(child(w, QStringLiteral("按钮_预览效果"))->isEnabled()); // it has a demonstration
    // All 20 link fields of both lists start at constants::kMakerShop, as does the more-products
    // link below.
    for (const QString &list : {QStringLiteral("销量"), QStringLiteral("收藏")})
        for (int n = 1; n <= 10; ++n)
            QCOMPARE(text(w, rankingField(list, QStringLiteral("链接地址"), n)), constants::kMakerShop);
    QCOMPARE(text(w, QStringLiteral("编辑框_更多宝贝链接")), constants::kMakerShop);
    // Spot checks of start values near both ends of the lists: entry 10's price in the sales list
    // and entry 3's sales figure in the favourites list.
    QCOMPARE(text(w, rankingField(QStringLiteral("销量"), QStringLiteral("价格"), 10)), QStringLiteral("810"));
    QCOMPARE(text(w, rankingField(QStringLiteral("收藏"), QStringLiteral("销量"), 3)), QStringLiteral("997"));

    auto *tabs = qobject_cast<TabControl *>(child(w, QStringLiteral("选择夹1")));
    // The label follows the current tab: index 0 is the sales list, index 1 the favourites list.
    // Switching back to 0 shows it follows in both directions.
    QCOMPARE(text(w, QStringLiteral("透明标签108")), QStringLiteral("当前编辑：销量排行榜"));
    tabs->setCurrentIndex(1);
    QCOMPARE(text(w, QStringLiteral("透明标签108")), QStringLiteral("当前编辑：收藏排行榜"));
    QVERIFY(child(w, rankingBox(QStringLiteral("收藏"), 1))->isVisible());
    tabs->setCurrentIndex(0);
    QCOMPARE(text(w, QStringLiteral("透明标签108")), QStringLiteral("当前编辑：销量排行榜"));
}

void TestRanking::fiveEntriesHideTheLastFiveOfBothLists()
{
    Fixture f;
    QWidget *w = f.open(QStringLiteral("按钮62"));
    // Text typed into entry 8 before the switch must survive hiding and showing again, which shows
    // the switch hides the boxes without clearing them.
    type(w, rankingField(QStringLiteral("收藏"), QStringLiteral("宝贝名字"), 8), QStringLiteral("第八款"));
    click(w, QStringLiteral("单选框_5个宝贝"));
    for (const QString &list : {QStringLiteral("销量"), QStringLiteral("收藏")})
        for (int n = 1; n <= 10; ++n)
            QCOMPARE(child(w, rankingBox(list, n))->isHidden(), n > 5);
    click(w, QStringLiteral("单选框_10个宝贝"));
    QVERIFY(!child(w, rankingBox(QStringLiteral("收藏"), 8))->isHidden());
    QCOMPARE(text(w, rankingField(QStringLiteral("收藏"), QStringLiteral("宝贝名字"), 8)), QStringLiteral("第八款"));
}

void TestRanking::clearCurrentListEmptiesOnlyThatList_data()
{
    // page is the tab index (0 sales, 1 favourites); answer is what the fake message box returns,
    // held as the int of Yes or No.
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("answer");
    QTest::newRow("sales, yes") << 0 << int(Yes);
    QTest::newRow("favourites, yes") << 1 << int(Yes);
    QTest::newRow("favourites, no") << 1 << int(No);
}

void TestRanking::clearCurrentListEmptiesOnlyThatList()
{
    QFETCH(int, page);
    QFETCH(int, answer);
    Fixture f;
    QWidget *w = f.open(QStringLiteral("按钮62"));
    // The tab selected here decides which list the button clears; current and other are derived
    // from the same index.
    qobject_cast<TabControl *>(child(w, QStringLiteral("选择夹1")))->setCurrentIndex(page);
    const QString current = page == 1 ? QStringLiteral("收藏") : QStringLiteral("销量");
    const QString other = page == 1 ? QStringLiteral("销量") : QStringLiteral("收藏");
    // Snapshots all 100 fields, so the other list can always be compared, and the current list too
    // after a No.
    QHash<QString, QString> before;
    for (const QString &name : listFields(current) + listFields(other))
        before[name] = text(w, name);
    // The answer is queued before the click so the question raised by the click can take it;
    // exactly one message must be recorded.
    f.services.queueAnswer(answer);
    click(w, QStringLiteral("按钮_当前数据"));
    QCOMPARE(f.services.messages.size(), 1);
    QCOMPARE(f.services.messages[0].message.text, page == 1 ? QStringLiteral("清除数据：清除收藏排行设置内容？")
                                                             : QStringLiteral("清除数据：清除销量排行设置内容？"));
    QCOMPARE(f.services.messages[0].message.buttons, MessageButtons::YesNo);
    // Yes empties all 50 fields of the current list; No leaves each field exactly as it was.
    for (const QString &name : listFields(current))
        QCOMPARE(text(w, name), answer == Yes ? QString() : before[name]);
    for (const QString &name : listFields(other))
        QCOMPARE(text(w, name), before[name]);
}

void TestRanking::clearAllEmptiesHiddenEntriesButKeepsSettings()
{
    Fixture f;
    QWidget *w = f.open(QStringLiteral("按钮62"));
    // Five entries are selected first, so entries 6–10 are hidden when the clear runs; the loop
    // below still expects those hidden fields to be empty.
    click(w, QStringLiteral("单选框_5个宝贝"));
    f.services.queueAnswer(Yes);
    click(w, QStringLiteral("按钮_清除数据"));
    QCOMPARE(f.services.messages.at(0).message.text, QStringLiteral("清除数据：清除所有数据？"));
    // QVERIFY2 prints the field's name on failure, naming the first field that kept text.
    for (const QString &name : listFields(QStringLiteral("销量")) + listFields(QStringLiteral("收藏")))
        QVERIFY2(text(w, name).isEmpty(), qPrintable(name));
    // Settings outside the entry fields survive the clear: the highlight colour, the more-products
    // link and the checked five-entries button.
    QCOMPARE(text(w, QStringLiteral("编辑框_突出文字色")), QStringLiteral("008000"));
    QCOMPARE(text(w, QStringLiteral("编辑框_更多宝贝链接")), constants::kMakerShop);
    QVERIFY(qobject_cast<QRadioButton *>(child(w, QStringLiteral("单选框_5个宝贝")))->isChecked());
}

void TestRanking::colourPickerWritesDigitsWithoutHash()
{
    Fixture f;
    QWidget *w = f.open(QStringLiteral("按钮62"));
    // Picking red 0, green 128, blue 0 writes two hex digits per channel, 00, 80 and 00, because
    // 128 is 0x80. The result is "008000", with no "#".
    qobject_cast<ColourPicker *>(child(w, QStringLiteral("颜色选择器_销量背景色")))->pick(colour::value(0, 128, 0));
    QCOMPARE(text(w, QStringLiteral("编辑框_销量背景色")), QStringLiteral("008000"));
    // The code puts the "#" in front.
    QVERIFY(f.generate(w).contains(QStringLiteral("background: #008000")));
}

void TestRanking::tenthEntryIsNotTheFirstEntryFollowedByZero()
{
    // Entry 1 and entry 10 of each list hold different texts in every field; a word for entry 1
    // that began the word for entry 10 would leave entry 1's text followed by "0" in the code.
    Fixture f;
    QWidget *w = f.open(QStringLiteral("按钮62"));
    for (const QString &list : {QStringLiteral("销量"), QStringLiteral("收藏")}) {
        for (const QString &kind : kKinds) {
            // Entry 1's texts begin with 甲 and entry 10's with 癸, followed by list and kind. This
            // makes each of the 20 texts unique, so a text found in the code belongs to exactly
            // one field.
            type(w, rankingField(list, kind, 1), QStringLiteral("甲%1%2").arg(list, kind));
            type(w, rankingField(list, kind, 10), QStringLiteral("癸%1%2").arg(list, kind));
        }
    }
    const QString code = f.generate(w);
    for (const QString &list : {QStringLiteral("销量"), QStringLiteral("收藏")}) {
        for (const QString &kind : kKinds) {
            const QString first = QStringLiteral("甲%1%2").arg(list, kind), tenth = QStringLiteral("癸%1%2").arg(list, kind);
            QVERIFY2(code.contains(tenth), qPrintable(tenth));
            // Entry 1's text followed directly by "0" is what a substitution of entry 1's word
            // inside entry 10's word would leave behind.
            QVERIFY2(!code.contains(first + QLatin1Char('0')), qPrintable(first));
            QVERIFY2(code.contains(first), qPrintable(first));
        }
    }
    // Ten entries with their rank in each list, the pictures waiting for their panel.
    QCOMPARE(code.count(QStringLiteral("data-ks-lazyload=")), 20);
    // Rank 10 must be written out as its own number.
    QVERIFY(code.contains(QStringLiteral(">10</span>")));
}

void TestRanking::fiveEntriesLeaveTheLastFiveOut()
{
    Fixture f;
    QWidget *w = f.open(QStringLiteral("按钮62"));
    // Entry 5 of the sales list is the last one kept with five entries; entry 6 of the favourites
    // list is the first one dropped.
    type(w, rankingField(QStringLiteral("销量"), QStringLiteral("宝贝名字"), 5), QStringLiteral("第五款"));
    type(w, rankingField(QStringLiteral("收藏"), QStringLiteral("宝贝名字"), 6), QStringLiteral("第六款"));
    click(w, QStringLiteral("单选框_5个宝贝"));
    const QString code = f.generate(w);
    QVERIFY(code.contains(QStringLiteral("第五款")));
    QVERIFY(!code.contains(QStringLiteral("第六款")));
    // Five entries in each of two lists give 10 lazy-loaded pictures, half of the 20 the ten-entry
    // code holds. One Tabs widget still carries both lists.
    QCOMPARE(code.count(QStringLiteral("data-ks-lazyload=")), 10);
    QCOMPARE(code.count(QStringLiteral("data-widget-type=\"Tabs\"")), 1);
}

void TestRanking::awkwardTextsReachTheCode()
{
    // Long, multi-line, non-BMP texts and letters in number fields go in as typed.
    Fixture f;
    QWidget *w = f.open(QStringLiteral("按钮62"));
    // 100 × 1024 = 102400 copies of one character, typed into a single name field.
    const QString longTitle = QString(100 * 1024, QChar(u'长'));
    // U+1F525 lies outside the BMP, so the QString holds it as a surrogate pair; finding it in the
    // code shows both halves arrive together.
    const QString astral = QStringLiteral("限量\U0001F525款");
    const QString lines = QStringLiteral("http://a.example/x\r\ny");
    type(w, rankingField(QStringLiteral("销量"), QStringLiteral("宝贝名字"), 2), longTitle);
    type(w, rankingField(QStringLiteral("收藏"), QStringLiteral("宝贝名字"), 10), astral);
    // The field keeps the CR LF as set, while the code carries it percent-encoded as %0D%0A.
    setText(w, rankingField(QStringLiteral("销量"), QStringLiteral("链接地址"), 3), lines);
    // Letters in a price field are not rejected: they show in the code after the currency sign, as
    // "￥abc".
    type(w, rankingField(QStringLiteral("销量"), QStringLiteral("价格"), 4), QStringLiteral("abc"));
    const QString code = f.generate(w);
    QVERIFY(code.contains(longTitle));
    QVERIFY(code.contains(astral));
    QCOMPARE(text(w, rankingField(QStringLiteral("销量"), QStringLiteral("链接地址"), 3)), lines);
    QVERIFY(code.contains(QStringLiteral("http://a.example/x%0D%0Ay"))); // inside its href
    QVERIFY(code.contains(QStringLiteral("￥abc")));
    QCOMPARE(text(w, rankingField(QStringLiteral("销量"), QStringLiteral("宝贝名字"), 2)), longTitle);
}

void TestRanking::gridModeSwitchKeepsProductFour()
{
    Fixture f;
    QWidget *w = f.open(QStringLiteral("按钮51"));
    QCOMPARE(w, f.main.openFromCatalogue(QStringLiteral("按钮53")));
    QVERIFY(w->windowTitle().startsWith(QStringLiteral("三/四格格子模板（静态）")));
    QVERIFY(child(w, QStringLiteral("按钮_预览效果"))->isEnabled());
    // The grid window opens in mode index 0, "四个四图".
    QCOMPARE(text(w, QStringLiteral("组合框1")), QStringLiteral("四个四图"));
    QCOMPARE(text(w, QStringLiteral("编辑框_链接3")), constants::kMakerShop);
    type(w, QStringLiteral("编辑框_标题4"), QStringLiteral("第四款"));
    auto *mode = qobject_cast<QComboBox *>(child(w, QStringLiteral("组合框1")));
    // Index 1 is the three-cell mode: product group 4 and picture 4 hide, picture 3 shows, and
    // every size label reads 310*310. Back at index 0, picture 3 hides again, 4 shows, the labels
    // read 220*220, and title 4 keeps its typed text.
    mode->setCurrentIndex(1);
    QVERIFY(child(w, QStringLiteral("分组框_宝贝分组4"))->isHidden());
    QVERIFY(child(w, QStringLiteral("图片框4"))->isHidden());
    QVERIFY(!child(w, QStringLiteral("图片框3"))->isHidden());
    for (int k = 1; k <= 4; ++k)
        QCOMPARE(text(w, QStringLiteral("透明标签_图片大小%1").arg(k)), QStringLiteral("图片大小(310*310px)"));
    mode->setCurrentIndex(0);
    QVERIFY(!child(w, QStringLiteral("分组框_宝贝分组4"))->isHidden());
    QVERIFY(!child(w, QStringLiteral("图片框4"))->isHidden());
    QVERIFY(child(w, QStringLiteral("图片框3"))->isHidden());
    QCOMPARE(text(w, QStringLiteral("编辑框_标题4")), QStringLiteral("第四款"));
    for (int k = 1; k <= 4; ++k)
        QCOMPARE(text(w, QStringLiteral("透明标签_图片大小%1").arg(k)), QStringLiteral("图片大小(220*220px)"));
}

void TestRanking::gridCodeHoldsTheProductsOfItsMode_data()
{
    // mode is the combo index, cells the number of products the code must hold, and side the
    // picture width written for each cell.
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("cells");
    QTest::addColumn<int>("side");
    QTest::newRow("四个四图") << 0 << 4 << 220;
    QTest::newRow("三格三图") << 1 << 3 << 310;
}

void TestRanking::gridCodeHoldsTheProductsOfItsMode()
{
    QFETCH(int, mode);
    QFETCH(int, cells);
    QFETCH(int, side);
    Fixture f;
    QWidget *w = f.open(QStringLiteral("按钮51"));
    qobject_cast<QComboBox *>(child(w, QStringLiteral("组合框1")))->setCurrentIndex(mode);
    for (int k = 1; k <= 4; ++k) {
        // All four products are filled in both modes, so the three-cell row proves that product 4
        // is left out of the code rather than simply empty.
        type(w, QStringLiteral("编辑框_图片地址%1").arg(k), QStringLiteral("http://img.example/p%1.jpg").arg(k));
        type(w, QStringLiteral("编辑框_价格%1").arg(k), QStringLiteral("%19.90").arg(k));
    }
    type(w, QStringLiteral("编辑框_标题1"), QStringLiteral("头款"));
    // These colour fields take the "#" as typed, unlike the ranking's colour field. The code must
    // hold the text colour once per cell and the background colour as bgcolor.
    type(w, QStringLiteral("编辑框_文字颜色"), QStringLiteral("#ABCDEF"));
    type(w, QStringLiteral("编辑框_模板背景色"), QStringLiteral("#FEDCBA"));
    const QString code = f.generate(w);
    for (int k = 1; k <= 4; ++k) {
        // k <= cells is true for all four in the four-cell mode and false only for product 4 in
        // the three-cell mode.
        QCOMPARE(code.contains(QStringLiteral("src=\"http://img.example/p%1.jpg\"").arg(k)), k <= cells);
        QCOMPARE(code.contains(QStringLiteral("</span>%19.90</td>").arg(k)), k <= cells);
    }
    // The mode's picture width, 220 or 310, appears exactly once per cell.
    QCOMPARE(code.count(QStringLiteral("width=\"%1\" src=").arg(side)), cells);
    // The title colour has a word of its own, filled apart from the first title.
    QCOMPARE(code.count(QStringLiteral("color: #ABCDEF")), cells);
    QCOMPARE(code.count(QStringLiteral(">头款</td>")), 1);
    QVERIFY(code.contains(QStringLiteral("bgcolor=\"#FEDCBA\"")));
    // The static grid writes its pictures without lazy loading, unlike the ranking code.
    QVERIFY(!code.contains(QStringLiteral("data-ks-lazyload")));
}

void TestRanking::gridPreviewFollowsThePictureField()
{
    Fixture f;
    QWidget *w = f.open(QStringLiteral("按钮51"));
    const QString good = QStringLiteral("http://img.example/good.png");
    // httpBodies maps an address to the bytes the fake services serve: good is a 20×10 blue PNG,
    // and page.htm serves HTML. gone.png has no entry.
    f.services.httpBodies[good] = pngBytes({20, 10}, Qt::blue);
    f.services.httpBodies[QStringLiteral("http://img.example/page.htm")] = "<html>not a picture</html>";
    auto *box = qobject_cast<PictureBox *>(child(w, QStringLiteral("图片框_图片预览2")));
    QVERIFY(!box->hasPicture());

    // The focus, type, focus-away order matters: the fetch happens only when the picture field is
    // left.
    focus(w, QStringLiteral("编辑框_图片地址2"));
    type(w, QStringLiteral("编辑框_图片地址2"), good);
    QVERIFY(!box->hasPicture()); // only leaving the field fetches
    focus(w, QStringLiteral("编辑框_标题2"));
    QVERIFY(box->hasPicture());
    // requested records each address asked for, in order.
    QCOMPARE(f.services.requested.last(), good);

    // Bytes that are no picture, and an address that answers nothing, leave the box empty.
    for (const QString &bad : {QStringLiteral("http://img.example/page.htm"), QStringLiteral("http://img.example/gone.png")}) {
        // Each round first restores the good picture, so an empty box afterwards comes from the
        // bad address and not from an earlier round.
        focus(w, QStringLiteral("编辑框_图片地址2"));
        type(w, QStringLiteral("编辑框_图片地址2"), good);
        focus(w, QStringLiteral("编辑框_标题2"));
        QVERIFY(box->hasPicture());
        focus(w, QStringLiteral("编辑框_图片地址2"));
        type(w, QStringLiteral("编辑框_图片地址2"), bad);
        focus(w, QStringLiteral("编辑框_标题2"));
        QVERIFY2(!box->hasPicture(), qPrintable(bad));
    }
    // Failed fetches raise no message box, and preview 1 is never touched by edits to field 2.
    QVERIFY(f.services.messages.isEmpty());
    QVERIFY(!qobject_cast<PictureBox *>(child(w, QStringLiteral("图片框_图片预览1")))->hasPicture());
}

void TestRanking::gridPreviewLeftDuringAFetchFollowsIt()
{
    // A fetch keeps the window responsive: the user may leave another picture field before the
    // first picture has arrived. That field's picture is fetched next, not dropped.
    Fixture f;
    QWidget *w = f.open(QStringLiteral("按钮51"));
    // The flag makes the nested edit happen only once, inside the first fetch of 1.png; the later
    // fetch of 2.png just returns bytes.
    bool leftDuringFetch = false;
    // The fake http handler is called for every request; from inside the first request it leaves
    // picture field 2 with a new address.
    f.services.http = [&](const QString &address) {
        if (address.endsWith(QLatin1String("/1.png")) && !leftDuringFetch) {
            leftDuringFetch = true;
            focus(w, QStringLiteral("编辑框_图片地址2"));
            type(w, QStringLiteral("编辑框_图片地址2"), QStringLiteral("http://img.example/2.png"));
            focus(w, QStringLiteral("编辑框_标题2"));
        }
        return pngBytes({20, 10}, Qt::blue);
    };
    focus(w, QStringLiteral("编辑框_图片地址1"));
    type(w, QStringLiteral("编辑框_图片地址1"), QStringLiteral("http://img.example/1.png"));
    focus(w, QStringLiteral("编辑框_标题1"));
    QVERIFY(leftDuringFetch);
    QVERIFY(qobject_cast<PictureBox *>(child(w, QStringLiteral("图片框_图片预览1")))->hasPicture());
    QVERIFY(qobject_cast<PictureBox *>(child(w, QStringLiteral("图片框_图片预览2")))->hasPicture());
    // Exactly two requests, 1.png and then 2.png: the field left during the fetch is neither
    // dropped nor fetched twice.
    QCOMPARE(f.services.requested, (QStringList{QStringLiteral("http://img.example/1.png"), QStringLiteral("http://img.example/2.png")}));
}

void TestRanking::gridClearEmptiesProductsNotSettings_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("yes") << int(Yes);
    QTest::newRow("no") << int(No);
}

void TestRanking::gridClearEmptiesProductsNotSettings()
{
    QFETCH(int, answer);
    Fixture f;
    QWidget *w = f.open(QStringLiteral("按钮51"));
    // The three-cell mode is chosen first, so finding "三格三图" after the clear shows the clear keeps
    // the mode.
    qobject_cast<QComboBox *>(child(w, QStringLiteral("组合框1")))->setCurrentIndex(1);
    const QString before = text(w, QStringLiteral("编辑框_标题4"));
    f.services.queueAnswer(answer);
    click(w, QStringLiteral("按钮_清除数据"));
    QCOMPARE(f.services.messages.size(), 1);
    QCOMPARE(f.services.messages[0].message.buttons, MessageButtons::YesNo);
    // All 16 product fields are checked, including product 4's hidden ones. Yes must empty every
    // one; No must leave every one non-empty, which relies on all of them starting filled.
    for (const char *kind : {"图片地址", "链接", "标题", "价格"})
        for (int k = 1; k <= 4; ++k) {
            const QString name = QStringLiteral("编辑框_%1%2").arg(QString::fromUtf8(kind)).arg(k);
            QCOMPARE(text(w, name).isEmpty(), answer == Yes);
        }
    // With No, title 4 also keeps its exact text, not just some text.
    if (answer == No)
        QCOMPARE(text(w, QStringLiteral("编辑框_标题4")), before);
    QCOMPARE(text(w, QStringLiteral("组合框1")), QStringLiteral("三格三图"));
    // Both colour fields keep their start values whichever answer was given.
    QCOMPARE(text(w, QStringLiteral("编辑框_模板背景色")), QStringLiteral("#F4F1E2"));
    QCOMPARE(text(w, QStringLiteral("编辑框_文字颜色")), QStringLiteral("#9D814F"));
}

// QTEST_MAIN creates the application object and runs every private slot. The moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestRanking)
#include "tst_ranking.moc"

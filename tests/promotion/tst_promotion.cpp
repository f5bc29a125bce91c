// The promotion carousel "商品展示轮播（活动促销）" (two styles) and the four products that switch
// pictures, "4图商品自动切换轮播": their own rules through the real windows, as a user drives them.
#include "gen/AddressSlots.h"
#include "app/MainWindow.h"
#include "platform/FakeServices.h"
#include "support/CatalogueFixture.h"
#include "support/Driving.h"
#include "ui/ColourPicker.h"
#include "ui/EffectKit.h"
#include "ui/PictureBox.h"

#include <QComboBox>
#include <QtTest>

using namespace driving;

namespace {

// Catalogue button names that each test passes to the fixture to open its window.
// opensWithItsDesign also reaches the four-picture window through a second button and expects the
// same window back.
const QString kPromotion = QStringLiteral("按钮43");
const QString kFourSwitch = QStringLiteral("按钮48");
// kPlaceOrder[place - 1] gives the field number shown at that place. For example, kPlaceOrder[2]
// is 4, so the third group from the left holds the fields numbered 4, and the fourth group holds
// those numbered 3.
constexpr int kPlaceOrder[] = {1, 2, 4, 3}; // field numbers from left to right

using Fixture = CatalogueFixture;

// findChild returns nullptr when no PictureBox carries that object name, and every caller
// dereferences the result, so the names passed here must match the window's boxes exactly.
PictureBox *box(QWidget *window, const QString &name) { return window->findChild<PictureBox *>(name); }

} // namespace

// Every slot builds its own Fixture, so nothing carries over between slots or data rows. Each
// _data slot fills the table that QtTest runs its matching slot against, one row at a time.
class TestPromotion : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void opensWithItsDesign_data();
    void opensWithItsDesign();
    void styleResetsTheCardTitleColour();
    void promotionCode_data();
    void promotionCode();
    void fourSwitchCodeFollowsTheCaptions();
    void clearDataAsksFirst_data();
    void clearDataAsksFirst();
    void leavingAPictureFieldShowsItsPicture();
    void previewShowsItsDemonstration_data();
    void previewShowsItsDemonstration();
    void badInputStillGenerates_data();
    void badInputStillGenerates();
};

// The four-picture row lists two catalogue buttons, and both are expected to lead to one and the
// same window.
void TestPromotion::opensWithItsDesign_data()
{
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QString>("title");
    QTest::newRow("活动促销") << QStringList{kPromotion} << QStringLiteral("商品展示轮播（活动促销）");
    QTest::newRow("4图") << QStringList{kFourSwitch, QStringLiteral("按钮55")} << QStringLiteral("4图商品自动切换轮播");
}

// The window opens through the first button. Opening again through every listed button must hand
// back the same pointer rather than a second window. The test then checks the defaults, using the
// branch that matches the window.
void TestPromotion::opensWithItsDesign()
{
    QFETCH(QStringList, buttons);
    QFETCH(QString, title);
    Fixture f;
    QWidget *window = f.main.openFromCatalogue(buttons[0]);
    QVERIFY(window);
    // The expected title is the row's title with the main window's suffix appended.
    QCOMPARE(window->windowTitle(), title + f.main.titleSuffix());
    // The loop includes buttons[0] again, so reopening through the very button that created the
    // window must also reuse it.
    for (const QString &again : buttons)
        QCOMPARE(f.main.openFromCatalogue(again), window);
    QVERIFY(child(window, "按钮_预览效果")->isEnabled());
    QVERIFY(!window->findChild<QWidget *>("按钮_检查图片"));

    // The promotion branch returns early, so the place-by-place checks below run only for the
    // four-picture row.
    if (buttons[0] == kPromotion) {
        for (int n = 1; n <= 3; ++n) {
            QCOMPARE(text(window, QStringLiteral("编辑框_链接地址%1").arg(n)), f.main.shopAddress());
            QCOMPARE(text(window, QStringLiteral("编辑框_标题%1").arg(n)), QStringLiteral("标题%1").arg(n));
            // The defaults count up by product: for n = 2 the original price is 322 and the
            // current price is 222.
            QCOMPARE(text(window, QStringLiteral("编辑框_原价%1").arg(n)), QString::number(320 + n));
            QCOMPARE(text(window, QStringLiteral("编辑框_现价%1").arg(n)), QString::number(220 + n));
            QVERIFY(text(window, QStringLiteral("编辑框_图片地址%1").arg(n)).startsWith(QStringLiteral("http://img.alicdn.com/")));
            for (int m = 1; m <= 3; ++m)
                QCOMPARE(text(window, QStringLiteral("编辑框_宝贝%1理由%2").arg(n).arg(m)), QStringLiteral("宝贝%1理由%2").arg(n).arg(m));
        }
        QCOMPARE(text(window, "编辑框_背景颜色"), QStringLiteral("#FFFFFF"));
        QCOMPARE(text(window, "编辑框_小图标题颜色"), QStringLiteral("#606060"));
        // The picker holds 0x00BBGGRR. All three channels of #606060 are equal, so here the
        // channel order does not change the number.
        QCOMPARE(window->findChild<ColourPicker *>("颜色选择器_小图标题颜色")->colourValue(), 0x00606060u);
        auto *style = window->findChild<QComboBox *>("组合框_风格");
        QCOMPARE(style->currentIndex(), 0);
        QCOMPARE(style->count(), 2);
        QCOMPARE(style->itemText(1), QStringLiteral("风格二"));
        QVERIFY(child(window, "图片框1")->isVisible());
        QVERIFY(!child(window, "图片框2")->isVisible());
        // Both picture frames share one rectangle, and the style only decides which of them is
        // visible.
        QCOMPARE(child(window, "图片框1")->geometry(), child(window, "图片框2")->geometry());
        return;
    }
    // Captions by place: the group of the fields numbered 4 is the third from the left.
    for (int place = 1; place <= 4; ++place) {
        // For place 3, k is 4: the group 分组框_宝贝分组4 must carry the caption 宝贝3属性 and must sit to
        // the right of group 2, which kPlaceOrder[1] names.
        const int k = kPlaceOrder[place - 1];
        const QString group = QStringLiteral("分组框_宝贝分组%1").arg(k);
        QCOMPARE(text(window, group), QStringLiteral("宝贝%1属性").arg(place));
        if (place > 1) {
            const QString before = QStringLiteral("分组框_宝贝分组%1").arg(kPlaceOrder[place - 2]);
            QVERIFY(child(window, before)->x() < child(window, group)->x());
        }
        // The defaults follow the place, not the field number. Place 3 uses the fields numbered 4,
        // and those hold 10字内3, 213.00 and 本周新品已售出293件.
        QCOMPARE(text(window, QStringLiteral("编辑框_标题%1").arg(k)), QStringLiteral("10字内%1").arg(place));
        QCOMPARE(text(window, QStringLiteral("编辑框_价格%1").arg(k)), QStringLiteral("21%1.00").arg(place));
        QCOMPARE(text(window, QStringLiteral("编辑框_描述%1").arg(k)), QStringLiteral("本周新品已售出29%1件").arg(place));
        QCOMPARE(text(window, QStringLiteral("编辑框_链接%1").arg(k)), f.main.shopAddress());
        // No switch picture is fetched when the window opens, so every A and B box starts empty.
        QVERIFY(!box(window, QStringLiteral("图片框__切换图A%1").arg(k))->hasPicture());
        QVERIFY(!box(window, QStringLiteral("图片框__切换图B%1").arg(k))->hasPicture());
    }
    QCOMPARE(text(window, "编辑框_模板背景色"), QStringLiteral("#FFFFFF"));
    QCOMPARE(text(window, "编辑框_文字颜色"), QStringLiteral("#FFFFFF"));
    QCOMPARE(text(window, "编辑框_标题背景颜色"), QStringLiteral("#FF47A6"));
    QCOMPARE(text(window, "编辑框_描述背景颜色"), QStringLiteral("#FF47A6"));
}

// Choosing a style replaces the card-title colour in the text field and in the picker together,
// while the other fields keep what the user set.
void TestPromotion::styleResetsTheCardTitleColour()
{
    Fixture f;
    QWidget *window = f.open(kPromotion);
    auto *picker = window->findChild<ColourPicker *>("颜色选择器_小图标题颜色");
    auto *style = window->findChild<QComboBox *>("组合框_风格");
    picker->pick(0x00FF8000); // 0x00BBGGRR
    // Read as BBGGRR, 0x00FF8000 gives RR = 00, GG = 80 and BB = FF, so the field shows #0080FF.
    QCOMPARE(text(window, "编辑框_小图标题颜色"), QStringLiteral("#0080FF"));

    style->setCurrentIndex(1);
    QCOMPARE(text(window, "编辑框_小图标题颜色"), QStringLiteral("#FF0000"));
    // Style two puts #FF0000 in the field, and the picker holds 0x000000FF because red occupies
    // the lowest byte.
    QCOMPARE(picker->colourValue(), 0x000000FFu);
    QVERIFY(child(window, "图片框2")->isVisible());
    QVERIFY(!child(window, "图片框1")->isVisible());

    // A colour picked and a background typed before switching back let the test tell a reset of
    // the card-title colour apart from a reset of the whole form.
    picker->pick(0x00123456);
    type(window, "编辑框_背景颜色", "#EEEEEE");
    style->setCurrentIndex(0);
    QCOMPARE(text(window, "编辑框_小图标题颜色"), QStringLiteral("#606060"));
    QCOMPARE(picker->colourValue(), 0x00606060u);
    QVERIFY(child(window, "图片框1")->isVisible());
    QVERIFY(!child(window, "图片框2")->isVisible());
    QCOMPARE(text(window, "编辑框_背景颜色"), QStringLiteral("#EEEEEE")); // only the card titles' colour
}

void TestPromotion::promotionCode_data()
{
    // The style column is 1-based and becomes a combo index after subtracting one. absent is a
    // word that only the other style's heading contains.
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("absent");
    QTest::newRow("风格一") << 1 << QStringLiteral("<strong>推荐理由:</strong>") << QStringLiteral("促销活动");
    QTest::newRow("风格二") << 2 << QStringLiteral("<strong>促销活动</strong>") << QStringLiteral("推荐理由");
}

void TestPromotion::promotionCode()
{
    QFETCH(int, style);
    QFETCH(QString, heading);
    QFETCH(QString, absent);
    Fixture f;
    QWidget *window = f.open(kPromotion);
    window->findChild<QComboBox *>("组合框_风格")->setCurrentIndex(style - 1);
    for (int n = 1; n <= 3; ++n) {
        // Each of the three products gets its own picture, link and prices, so every count below
        // can be traced to a single product.
        type(window, QStringLiteral("编辑框_图片地址%1").arg(n), QStringLiteral("http://img.example/p%1.jpg").arg(n));
        type(window, QStringLiteral("编辑框_链接地址%1").arg(n), QStringLiteral("http://item.example/%1").arg(n));
        type(window, QStringLiteral("编辑框_原价%1").arg(n), QStringLiteral("59%1").arg(n));
        type(window, QStringLiteral("编辑框_现价%1").arg(n), QStringLiteral("29%1").arg(n));
    }
    // Texts that hold other fields' words reach the code as typed.
    type(window, "编辑框_标题2", "小图标题颜色任选");
    type(window, "编辑框_宝贝3理由1", "原价199元，现价1折");
    type(window, "编辑框_宝贝3理由2", "多种背景颜色可选");
    type(window, "编辑框_背景颜色", "#FAFAF0");
    // 0x00336699 read as BBGGRR is #996633, the colour counted three times further down.
    window->findChild<ColourPicker *>("颜色选择器_小图标题颜色")->pick(0x00336699);
    const QString code = f.generate(window);
    QCOMPARE(f.services.messages.size(), 1);
    // Generation shows exactly one message, and its text must be the shared generated-message
    // text.
    QCOMPARE(f.services.messages[0].message.text, generatedMessageText());
    // The heading appears once per product, which makes three.
    QCOMPARE(code.count(heading), 3);
    QVERIFY(!code.contains(absent));
    QVERIFY(code.contains(QStringLiteral("<td bgcolor=\"#FAFAF0\">")));
    QVERIFY(code.contains(QStringLiteral("data-widget-type=\"Carousel\"")));
    QVERIFY(code.contains(QStringLiteral("'triggerType':'mouse'")));
    QCOMPARE(code.count(QStringLiteral("color: #996633")), 3); // the three card titles
    for (int n = 1; n <= 3; ++n) {
        // Each picture address appears twice, once in its slide and once in its card.
        QCOMPARE(code.count(QStringLiteral("src=\"http://img.example/p%1.jpg\"").arg(n)), 2); // slide and card
        QCOMPARE(code.count(QStringLiteral("href=\"http://item.example/%1\"").arg(n)), 1);
        // The original price is wrapped in <s> with its label, while the current price is matched
        // up to the '<' that follows it, so 291 cannot also match a longer number.
        QCOMPARE(code.count(QStringLiteral("<s>原价:￥59%1</s>").arg(n)), 1);
        QCOMPARE(code.count(QStringLiteral("￥29%1<").arg(n)), 1);
    }
    QCOMPARE(code.count(QStringLiteral(">小图标题颜色任选<")), 2); // title block and card
    QCOMPARE(code.count(QStringLiteral(">原价199元，现价1折<")), 1);
    QCOMPARE(code.count(QStringLiteral(">多种背景颜色可选<")), 1);
    // A reason left at its default reaches the code unchanged, next to the ones that were typed.
    QCOMPARE(code.count(QStringLiteral(">宝贝1理由2<")), 1);
    const QStringList digits{QStringLiteral("①"), QStringLiteral("②"), QStringLiteral("③")};
    for (const QString &digit : digits)
        QCOMPARE(code.count(u'>' + digit + u'<'), 3);
}

void TestPromotion::fourSwitchCodeFollowsTheCaptions()
{
    Fixture f;
    QWidget *window = f.open(kFourSwitch);
    for (int k = 1; k <= 4; ++k) {
        type(window, QStringLiteral("编辑框_标题%1").arg(k), QStringLiteral("字段%1的标题").arg(k));
        type(window, QStringLiteral("编辑框_切换图A%1").arg(k), QStringLiteral("http://img.example/a%1.jpg").arg(k));
        type(window, QStringLiteral("编辑框_切换图B%1").arg(k), QStringLiteral("http://img.example/b%1.jpg").arg(k));
        type(window, QStringLiteral("编辑框_链接%1").arg(k), QStringLiteral("http://item.example/%1").arg(k));
        // Prices are k × 100 followed by ".90": field 3 gets "300.90", which is matched later
        // after the ￥ span.
        type(window, QStringLiteral("编辑框_价格%1").arg(k), QStringLiteral("%1.90").arg(k * 100));
        type(window, QStringLiteral("编辑框_描述%1").arg(k), QStringLiteral("字段%1的描述").arg(k));
    }
    window->findChild<ColourPicker *>("颜色选择器_模板背景色")->pick(0x00F0F0F0);
    window->findChild<ColourPicker *>("颜色选择器_文字颜色")->pick(0x00000000);
    // 0x00663399 read as BBGGRR is #993366, and 0x00332211 is #112233.
    window->findChild<ColourPicker *>("颜色选择器_标题背景颜色")->pick(0x00663399);
    window->findChild<ColourPicker *>("颜色选择器_描述背景颜色")->pick(0x00332211);
    const QString code = f.generate(window);
    QCOMPARE(f.services.messages.size(), 1);
    QVERIFY(code.contains(QStringLiteral("data-width=\"b950\"")));
    QCOMPARE(code.count(QStringLiteral("data-widget-type=\"Slide\"")), 4);
    QCOMPARE(code.count(QStringLiteral("'autoplay':true")), 4);
    QVERIFY(code.contains(QStringLiteral("background: #F0F0F0")));
    // There are four products, each with a price tag and a title bar in this colour, which gives
    // 8.
    QCOMPARE(code.count(QStringLiteral("background: #993366")), 8); // price tag and title bar
    QCOMPARE(code.count(QStringLiteral("background: #112233")), 4);
    // Black text appears 12 times, three for each of the four products.
    QCOMPARE(code.count(QStringLiteral("color: #000000")), 12);
    // Left to right (document order): the fields numbered 1, 2, 4, 3, each product whole.
    int last = -1;
    for (int k : kPlaceOrder) {
        const QStringList parts{QStringLiteral("src=\"http://img.example/a%1.jpg\"").arg(k),
                                QStringLiteral("data-ks-lazyload=\"http://img.example/b%1.jpg\"").arg(k),
                                QStringLiteral("<span style=\"font-size: 13px\">￥</span>%1.90<").arg(k * 100),
                                QStringLiteral(">字段%1的标题<").arg(k), QStringLiteral(">字段%1的描述<").arg(k)};
        // Every part must occur exactly once and after the previous one. This fixes both the order
        // of products (1, 2, 4, 3) and the order inside each product: front picture, lazy picture,
        // price, title, description.
        for (const QString &part : parts) {
            QCOMPARE(code.count(part), 1);
            const int at = code.indexOf(part);
            QVERIFY2(at > last, qPrintable(part));
            last = at;
        }
        // Each product's link appears three times in the code.
        QCOMPARE(code.count(QStringLiteral("href=\"http://item.example/%1\"").arg(k)), 3);
    }
}

void TestPromotion::clearDataAsksFirst_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("cleared");
    QTest::addColumn<QStringList>("kept");
    // Each promotion product has 5 fields plus 3 reasons, and 3 × 8 gives 24. Each four-picture
    // product has 6 fields, and 4 × 6 also gives 24. The test body checks that total.
    QStringList promotion;
    for (int n = 1; n <= 3; ++n) {
        for (const char *field : {"编辑框_图片地址%1", "编辑框_链接地址%1", "编辑框_标题%1", "编辑框_原价%1", "编辑框_现价%1"})
            promotion << QString::fromUtf8(field).arg(n);
        for (int m = 1; m <= 3; ++m)
            promotion << QStringLiteral("编辑框_宝贝%1理由%2").arg(n).arg(m);
    }
    QStringList four;
    for (int k = 1; k <= 4; ++k)
        for (const char *field : {"编辑框_标题%1", "编辑框_描述%1", "编辑框_价格%1", "编辑框_切换图A%1", "编辑框_切换图B%1", "编辑框_链接%1"})
            four << QString::fromUtf8(field).arg(k);
    // The two windows ask with different dialog titles. The kept lists hold only colour fields,
    // which clearing must leave alone.
    QTest::newRow("活动促销") << kPromotion << QStringLiteral("信息：") << promotion
                          << QStringList{"编辑框_背景颜色", "编辑框_小图标题颜色"};
    QTest::newRow("4图") << kFourSwitch << QStringLiteral("提示") << four
                        << QStringList{"编辑框_模板背景色", "编辑框_文字颜色", "编辑框_标题背景颜色", "编辑框_描述背景颜色"};
}

void TestPromotion::clearDataAsksFirst()
{
    QFETCH(QString, button);
    QFETCH(QString, title);
    QFETCH(QStringList, cleared);
    QFETCH(QStringList, kept);
    Fixture f;
    // Any address answers with a 40×40 PNG, so every picture field that is left can fill its box.
    f.services.http = [](const QString &) { return pngBytes({40, 40}, Qt::darkCyan); };
    QWidget *window = f.open(button);
    QCOMPARE(cleared.size(), 24);
    // Style two is set before clearing, so the final check shows that clearing keeps the chosen
    // style.
    if (button == kPromotion)
        window->findChild<QComboBox *>("组合框_风格")->setCurrentIndex(1);
    for (const QString &name : std::as_const(kept))
        type(window, name, "#ABCDEF");
    const QList<PictureBox *> boxes = window->findChildren<PictureBox *>(QRegularExpression(QStringLiteral("^图片框__切换图")));
    // Only the four-picture window has switch boxes: A and B for each of four products, which
    // makes 8.
    QCOMPARE(boxes.size(), button == kPromotion ? 0 : 8);
    for (PictureBox *b : boxes) {
        // Leaving each picture field fills its box.
        focus(window, b->objectName().replace(QStringLiteral("图片框__"), QStringLiteral("编辑框_")));
        focus(window, "编辑框_链接1");
    }
    for (PictureBox *b : boxes)
        QVERIFY2(b->hasPicture(), qPrintable(b->objectName()));

    // Answering No must leave every field and every picture exactly as it was.
    f.services.queueAnswer(No);
    click(window, "按钮_清除数据");
    for (const QString &name : std::as_const(cleared))
        QVERIFY2(!text(window, name).isEmpty(), qPrintable(name));
    for (PictureBox *b : boxes)
        QVERIFY(b->hasPicture());

    f.services.queueAnswer(Yes);
    click(window, "按钮_清除数据");
    // Both clicks asked first, so two messages with the same question and the same window title
    // are recorded.
    QCOMPARE(f.services.messages.size(), 2);
    for (const FakeServices::ShownMessage &shown : f.services.messages) {
        QCOMPARE(shown.message.text, QStringLiteral("是否要清除所有内容？"));
        QCOMPARE(shown.message.title, title);
    }
    for (const QString &name : std::as_const(cleared))
        QVERIFY2(text(window, name).isEmpty(), qPrintable(name));
    for (PictureBox *b : boxes)
        QVERIFY2(!b->hasPicture(), qPrintable(b->objectName()));
    for (const QString &name : std::as_const(kept))
        QCOMPARE(text(window, name), QStringLiteral("#ABCDEF"));
    // Clearing does not touch the style combo: style two stays selected.
    if (button == kPromotion)
        QCOMPARE(window->findChild<QComboBox *>("组合框_风格")->currentIndex(), 1);
}

void TestPromotion::leavingAPictureFieldShowsItsPicture()
{
    Fixture f;
    f.services.httpBodies.insert(QStringLiteral("http://img.example/a.png"), pngBytes({40, 40}, Qt::red));
    f.services.httpBodies.insert(QStringLiteral("http://img.example/not-a-picture"), QByteArray("<html>404</html>"));
    QWidget *window = f.open(kFourSwitch);
    PictureBox *a3 = box(window, "图片框__切换图A3");
    PictureBox *b3 = box(window, "图片框__切换图B3");

    type(window, "编辑框_切换图A3", "http://img.example/a.png");
    QVERIFY(!a3->hasPicture()); // typing alone fetches nothing
    // Focus enters the field and then moves to B3, and that departure starts the fetch. B3 has
    // only gained focus, so it stays empty.
    focus(window, "编辑框_切换图A3");
    focus(window, "编辑框_切换图B3");
    QVERIFY(a3->hasPicture());
    QVERIFY(!b3->hasPicture());
    // The last request recorded must be the address that was typed.
    QCOMPARE(f.services.requested.last(), QStringLiteral("http://img.example/a.png"));

    // No picture behind the address, a failed fetch or an empty field: the box is empty.
    for (const QString &address : {QStringLiteral("http://img.example/not-a-picture"), QStringLiteral("http://unreachable.example/x.jpg"),
                                   QString()}) {
        // Each round first loads a picture, so the check that follows proves the box was emptied,
        // not that it was never filled.
        type(window, "编辑框_切换图A3", "http://img.example/a.png");
        focus(window, "编辑框_切换图A3");
        focus(window, "编辑框_标题3");
        QVERIFY(a3->hasPicture());
        type(window, "编辑框_切换图A3", address);
        focus(window, "编辑框_切换图A3");
        focus(window, "编辑框_标题3");
        QVERIFY2(!a3->hasPicture(), qPrintable(address));
    }

    // The address changes while its picture is on its way: the box shows the address the field
    // holds in the end, not the one it held when the fetch began.
    f.services.httpBodies.insert(QStringLiteral("http://img.example/b.png"), pngBytes({40, 40}, Qt::green));
    QLineEdit *field = window->findChild<QLineEdit *>("编辑框_切换图B1");
    // The hook captures f and field by reference and still answers from httpBodies. It only adds
    // the side effect of emptying B1 while that fetch is in progress.
    f.services.http = [&](const QString &address) {
        if (address == QLatin1String("http://img.example/b.png"))
            field->setText(QString()); // the user empties the field meanwhile
        return f.services.httpBodies.value(address);
    };
    // The fetch really happens, as the last request shows. Even so, the box must stay empty
    // because the field is empty by the time the answer arrives.
    type(window, "编辑框_切换图B1", "http://img.example/b.png");
    focus(window, "编辑框_切换图B1");
    focus(window, "编辑框_标题1");
    QVERIFY(!box(window, "图片框__切换图B1")->hasPicture());
    QCOMPARE(f.services.requested.last(), QStringLiteral("http://img.example/b.png"));
}

void TestPromotion::previewShowsItsDemonstration_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("file");
    // Each window previews through its own demonstration page, matched by the end of the last
    // requested address.
    QTest::newRow("活动促销") << kPromotion << "/xiaoguoyanshi/42.asp";
    QTest::newRow("4图") << kFourSwitch << "/xiaoguoyanshi/46.asp";
}

void TestPromotion::previewShowsItsDemonstration()
{
    QFETCH(QString, button);
    QFETCH(QString, file);
    Fixture f;
    QString shown;
    // Only addresses ending in .asp return the demonstration snippet, and every other request
    // returns empty bytes.
    f.services.http = [](const QString &address) {
        return address.endsWith(QLatin1String(".asp")) ? QByteArray("<div class=\"demo\">showcase</div>") : QByteArray();
    };
    // The file at the opened path is read into shown. A path that cannot be opened leaves shown
    // empty, so the check below then fails.
    f.services.onOpen = [&shown](const QString &path) {
        QFile page(path);
        if (page.open(QIODevice::ReadOnly))
            shown = QString::fromLatin1(page.readAll());
    };
    QWidget *window = f.open(button);
    click(window, "按钮_预览效果");
    QVERIFY(!f.services.requested.isEmpty());
    QVERIFY2(f.services.requested.last().endsWith(file), qPrintable(f.services.requested.last()));
    QCOMPARE(f.services.opened.size(), 1);
    QVERIFY(shown.contains(QStringLiteral("<div class=\"demo\">showcase</div>")));
    // Previewing must leave the code box empty, which means it does not generate code.
    QVERIFY(text(window, "编辑框_代码").isEmpty());
}

void TestPromotion::badInputStillGenerates_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    // 100 × 1024 copies of one character make 102,400 UTF-16 units.
    const QString huge = QString(100 * 1024, u'促');
    // The dress and U+20000 each take a surrogate pair, so this string is 6 QChar units long for 4
    // characters.
    const QString outsideBmp = QStringLiteral("衣\U0001F457裙\U00020000");
    QTest::newRow("活动促销 100 KB reason") << kPromotion << "编辑框_宝贝2理由3" << huge;
    QTest::newRow("活动促销 letters as price") << kPromotion << "编辑框_现价1" << "二百二";
    QTest::newRow("活动促销 outside the BMP") << kPromotion << "编辑框_标题3" << outsideBmp;
    QTest::newRow("活动促销 line break in a link") << kPromotion << "编辑框_链接地址2" << "http://a.example/\r\nb";
    QTest::newRow("活动促销 empty colour") << kPromotion << "编辑框_小图标题颜色" << "";
    QTest::newRow("4图 100 KB description") << kFourSwitch << "编辑框_描述4" << huge;
    QTest::newRow("4图 outside the BMP") << kFourSwitch << "编辑框_标题3" << outsideBmp;
    QTest::newRow("4图 line break in a picture") << kFourSwitch << "编辑框_切换图B2" << "http://img.example/b.jpg\r\n";
    QTest::newRow("4图 empty price") << kFourSwitch << "编辑框_价格1" << "";
}

void TestPromotion::badInputStillGenerates()
{
    QFETCH(QString, button);
    QFETCH(QString, field);
    QFETCH(QString, value);
    Fixture f;
    QWidget *window = f.open(button);
    // Every line edit is recorded as name=value before typing, so the test can check that only the
    // edited field changed.
    QStringList before;
    for (QLineEdit *edit : window->findChildren<QLineEdit *>())
        before << edit->objectName() + u'=' + edit->text();
    type(window, field, value);
    focus(window, field);
    // Moving focus to the generate button runs the field's leave handling before the code is
    // produced.
    focus(window, "按钮_生成代码");
    // The value is read back from the field rather than taken from the row, so the check uses
    // whatever the window now holds.
    const QString typed = text(window, field);
    const QString code = f.generate(window);
    QVERIFY(!code.isEmpty());
    // An address goes in with blanks around it dropped and what would end its slot encoded.
    const QString tag = QString::fromLatin1(QTest::currentDataTag());
    // The row tag decides the rule: tags that contain "link" or "picture" expect the encoded
    // address, and all others expect the typed text verbatim.
    const bool address = tag.contains(QLatin1String("link")) || tag.contains(QLatin1String("picture"));
    QVERIFY(code.contains(address ? addressSlots::encoded(typed) : typed));
    QCOMPARE(f.services.messages.size(), 1);
    for (const QString &entry : std::as_const(before)) {
        // section() takes the text before the first '=', so values that contain '=' still give the
        // right name. The code box is skipped because generation fills it.
        const QString name = entry.section(u'=', 0, 0);
        if (name != field && name != QLatin1String("编辑框_代码"))
            QCOMPARE(name + u'=' + text(window, name), entry);
    }
}

QTEST_MAIN(TestPromotion)
#include "tst_promotion.moc"

// The four showcase variants: creation defaults, the picture check's captions and frame, the
// clear questions, and the code each variant generates.
#include "support/CatalogueFixture.h"
#include "support/Driving.h"
#include "support/Inputs.h"
#include "app/MainWindow.h"
#include "platform/FakeServices.h"

#include <QComboBox>
#include <QtTest>

using namespace driving;

namespace {

// Written into the main window before every open. Every link-field check compares against it, so a
// window that picks up any other default fails opensWithTitleAndShopLinks.
const QString kShop = QStringLiteral("http://shop.example/");

// Every window opens with this shop address in the main window, where new windows read it.
struct Fixture : CatalogueFixture
{
    // Callers holding a Fixture get this open instead of the base one. The address must be set
    // before the base open runs, because the link fields are compared with kShop right after
    // creation.
    QWidget *open(const QString &button)
    {
        setText(&main, QStringLiteral("编辑框_网店地址"), kShop);
        return CatalogueFixture::open(button);
    }
};

// Fills the single %1 of pattern with 1 … count. For example, family("编辑框_标题%1", 3) gives 编辑框_标题1,
// 编辑框_标题2, 编辑框_标题3. A count below 1 gives an empty list.
QStringList family(const QString &pattern, int count)
{
    QStringList names;
    for (int n = 1; n <= count; ++n)
        names << pattern.arg(n);
    return names;
}

} // namespace

// Each slot with a _data partner runs once per row, and every row builds a fresh Fixture, so
// windows and answers queued in one row never reach the next.
class TestShowcaseVariants : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void opensWithTitleAndShopLinks_data();
    void opensWithTitleAndShopLinks();
    void previewFetchesItsDemonstration_data();
    void previewFetchesItsDemonstration();
    void checkShowsTheFocusedCaption_data();
    void checkShowsTheFocusedCaption();
    void clearEmptiesItsFieldsOnYesOnly_data();
    void clearEmptiesItsFieldsOnYesOnly();
    void leftRightModes_data();
    void leftRightModes();
    void typedTextHoldingALaterWordIsReplaced();
    void fiveGroupsPairsFollowTheirTitles();
    void rightNineGridGenerate();
    void badInputStillGivesCode();
    void threeFacesModes_data();
    void threeFacesModes();
};

// Each row has a catalogue button, the title before the main window's suffix, the link fields that
// must start with kShop, and an optional drop-down. The two basic-layout rows use other buttons
// but expect the same titles as their full forms.
void TestShowcaseVariants::opensWithTitleAndShopLinks_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("links");
    QTest::addColumn<QString>("combo"); // a drop-down set to item 0 at creation, or empty
    QTest::newRow("左右窗口") << "按钮9" << "商品展示轮播（左右窗口）" << family(QStringLiteral("编辑框_商品链接%1"), 8)
                          << "组合框1";
    QTest::newRow("五组对比") << "按钮8" << "商品展示轮播（五组对比）"
                          << family(QStringLiteral("编辑框_左链接%1"), 5) + family(QStringLiteral("编辑框_右链接%1"), 5) << "";
    QTest::newRow("五组对比, basic layout") << "按钮39" << "商品展示轮播（五组对比）" << family(QStringLiteral("编辑框_右链接%1"), 5)
                                        << "";
    QTest::newRow("右9格子") << "按钮7" << "商品展示轮播（右9格子）" << family(QStringLiteral("编辑框_链接地址%1"), 9) << "";
    QTest::newRow("右9格子, basic layout") << "按钮38" << "商品展示轮播（右9格子）" << family(QStringLiteral("编辑框_链接地址%1"), 9)
                                       << "";
    // Four faces of three links each, 12 names in all.
    QStringList faces;
    for (int n = 1; n <= 4; ++n)
        faces += family(QStringLiteral("编辑框%1链接地址").arg(n) + "%1", 3);
    QTest::newRow("三面样式") << "按钮6" << "商品展示轮播（三面样式）" << faces << "组合框1";
}

void TestShowcaseVariants::opensWithTitleAndShopLinks()
{
    QFETCH(QString, button);
    QFETCH(QString, title);
    QFETCH(QStringList, links);
    QFETCH(QString, combo);
    Fixture f;
    // The button is checked before the open, so a disabled catalogue entry fails here with a clear
    // cause.
    QVERIFY(child(&f.main, button)->isEnabled());
    QWidget *window = f.open(button);
    // The expected title is the row's title followed by whatever titleSuffix returns, so the
    // suffix itself is never hard-coded.
    QCOMPARE(window->windowTitle(), title + f.main.titleSuffix());
    for (const QString &link : links)
        QCOMPARE(text(window, link), kShop);
    // The check frame must start hidden; only a picture check shows it.
    QVERIFY(child(window, "外形框1")->isHidden());
    if (!combo.isEmpty())
        QCOMPARE(qobject_cast<QComboBox *>(child(window, combo))->currentIndex(), 0);
    QCOMPARE(f.main.openFromCatalogue(button), window); // a second click brings the same window
}

// Each variant asks for its own demonstration page, and only the tail of the requested address is
// compared.
void TestShowcaseVariants::previewFetchesItsDemonstration_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("file");
    QTest::newRow("左右窗口") << "按钮9" << "/xiaoguoyanshi/33.asp";
    QTest::newRow("五组对比") << "按钮8" << "/xiaoguoyanshi/34.asp";
    QTest::newRow("右9格子") << "按钮7" << "/xiaoguoyanshi/35.asp";
    QTest::newRow("三面样式") << "按钮6" << "/xiaoguoyanshi/36.asp";
}

void TestShowcaseVariants::previewFetchesItsDemonstration()
{
    QFETCH(QString, button);
    QFETCH(QString, file);
    Fixture f;
    // Answers only .asp addresses with a snippet. Any other fetch gets an empty body, so a wrong
    // kind of request cannot pass as a preview.
    f.services.http = [](const QString &address) {
        return address.endsWith(QLatin1String(".asp")) ? QByteArray("<div class=\"demo\">showcase</div>") : QByteArray();
    };
    QWidget *window = f.open(button);
    click(window, "按钮_预览效果");
    // Exactly one fetch and one opened page per click. The preview must also leave the code box
    // empty.
    QCOMPARE(f.services.requested.size(), 1);
    QVERIFY2(f.services.requested[0].endsWith(file), qPrintable(f.services.requested[0]));
    QCOMPARE(f.services.opened.size(), 1);
    QVERIFY(text(window, "编辑框_代码").isEmpty());
}

// field is the one focused and checked. caption is what the caption box shows after focus and the
// caption label after the check. hint is the text of the hint label.
void TestShowcaseVariants::checkShowsTheFocusedCaption_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("twin"); // another watched field given the same address
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<int>("frameLeft"); // -1: the frame stays where it is
    QTest::newRow("左右窗口") << "按钮9" << "编辑框_图片地址7" << "编辑框_图片地址2" << "当前图片：图片地址 序号07"
                          << "如果不显示图片，请确认图片地址是否正确。" << -1;
    // The frame moves to the half that does not hold the field, before the caption is taken.
    QTest::newRow("五组对比, left") << "按钮8" << "编辑框_左图片3" << "编辑框_右图片5" << "当前图片：图片地址（左）序号03"
                                << "如果不显示图片，请确认图片地址是否正确。" << 282;
    // Mirror of the left row: a right-half field moves the frame to x 0, and a left-half field
    // moves it to 282.
    QTest::newRow("五组对比, right") << "按钮8" << "编辑框_右图片1" << "编辑框_左图片1" << "当前图片：图片地址（右）序号01"
                                 << "如果不显示图片，请确认图片地址是否正确。" << 0;
    QTest::newRow("右9格子") << "按钮7" << "编辑框_图片地址9" << "编辑框_图片地址1" << "当前图片：图片地址 编号09"
                          << "如果不显示图片，请确认图片地址是否正确。" << -1;
    // This variant's hint uses ASCII comma and full stop, unlike the full-width marks of the
    // others, and is compared exactly as written.
    QTest::newRow("三面样式") << "按钮6" << "编辑框3大图地址2" << "编辑框1大图地址1" << "当前图片：第3格 大图地址 编号02"
                          << "如果不显示图片,请确认图片地址是否正确." << -1;
}

// Order: fill both fields, focus, check the holder and caption, check the picture, then reset.
// Every step relies on the state the previous one left.
void TestShowcaseVariants::checkShowsTheFocusedCaption()
{
    QFETCH(QString, button);
    QFETCH(QString, field);
    QFETCH(QString, twin);
    QFETCH(QString, caption);
    QFETCH(QString, hint);
    QFETCH(int, frameLeft);
    Fixture f;
    QWidget *window = f.open(button);
    const QString address = QStringLiteral("http://img.example/checked.png");
    // The same address goes into two watched fields, so the check must paint both green while
    // fetching once.
    setText(window, field, address);
    setText(window, twin, address);
    focus(window, field);
    QCOMPARE(text(window, "透明标签_同步地址"), address);
    QCOMPARE(text(window, "编辑框_当前图片提示"), caption);
    QWidget *frame = child(window, "外形框1");
    // Rows with -1 skip the position check.
    if (frameLeft >= 0)
        QCOMPARE(frame->x(), frameLeft);

    click(window, "按钮_检查图片");
    QVERIFY(frame->isVisible());
    QCOMPARE(text(window, "标签_当前图片"), caption);
    QCOMPARE(text(window, "透明标签_图片提示"), hint);
    QCOMPARE(controlBackground(child(window, field)), kGreen);
    QCOMPARE(controlBackground(child(window, twin)), kGreen);
    // One request even though two fields hold the address.
    QCOMPARE(f.services.requested, QStringList{address});

    // 超级按钮1 is the reset: the frame hides, the green goes, and the caption box returns to its
    // prompt.
    click(window, "超级按钮1");
    QVERIFY(frame->isHidden());
    QVERIFY(controlBackground(child(window, field)) != kGreen);
    QCOMPARE(text(window, "编辑框_当前图片提示"), QStringLiteral("请点击要检查的图片地址"));
}

// cleared lists the fields a Yes must empty, and kept lists those it must leave. title is the
// question box's title, which differs between variants.
void TestShowcaseVariants::clearEmptiesItsFieldsOnYesOnly_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("clearButton");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("cleared");
    QTest::addColumn<QStringList>("kept");
    QTest::newRow("左右窗口") << "按钮9" << "按钮_清除数据" << "清除数据：清除〖图片地址〗〖宝贝标题〗〖商品链接〗〖价格〗中所有内容。"
                          << "信息："
                          << family("编辑框_图片地址%1", 8) + family("编辑框_标题%1", 8) + family("编辑框_商品链接%1", 8) +
                                 family("编辑框_价格%1", 8)
                          << QStringList{"编辑框_文字加背景颜色", "编辑框_背景颜色"};
    QTest::newRow("五组对比") << "按钮8" << "按钮_清除数据"
                          << "清除数据：清除〖图片地址左〗〖链接地址左〗〖标题〗〖图片地址右〗〖链接地址右〗中所有内容。" << "信息："
                          << family("编辑框_左图片%1", 5) + family("编辑框_左链接%1", 5) + family("编辑框_标题%1", 5) +
                                 family("编辑框_右图片%1", 5) + family("编辑框_右链接%1", 5)
                          << QStringList{"编辑框_主题图1", "编辑框_主题图2", "编辑框_文字颜色", "编辑框_背景颜色"};
    // This variant titles its question box 提示, with no colon, where the others use 信息：.
    QTest::newRow("右9格子") << "按钮7" << "按钮_清除数据" << "清除数据：清除〖图片地址〗〖链接地址〗〖标题〗〖价格〗中所有内容。" << "提示"
                          << family("编辑框_图片地址%1", 9) + family("编辑框_链接地址%1", 9) + family("编辑框_标题%1", 9) +
                                 family("编辑框_价格%1", 9)
                          << QStringList{"编辑框_边框大小", "编辑框_背景色", "编辑框_边框色"};
    // The thumbnails and the sizes stay.
    QStringList bigAndLinks, kept{"编辑框_模板高", "编辑框大图尺寸宽", "编辑框大图尺寸高", "编辑框小图尺寸宽", "编辑框小图尺寸高",
                                  "编辑框_边框颜色", "编辑框_小图背景"};
    // Big pictures join the cleared list and thumbnails the kept one. Links are appended after
    // every big picture; order does not matter, since only membership is checked.
    for (int n = 1; n <= 4; ++n) {
        bigAndLinks += family(QStringLiteral("编辑框%1大图地址").arg(n) + "%1", 3);
        kept += family(QStringLiteral("编辑框%1小图地址").arg(n) + "%1", 3);
    }
    for (int n = 1; n <= 4; ++n)
        bigAndLinks += family(QStringLiteral("编辑框%1链接地址").arg(n) + "%1", 3);
    QTest::newRow("三面样式") << "按钮6" << "按钮_清除数据" << "清除数据：清除〖大图地址〗〖链接地址〗中所有内容。" << "信息："
                          << bigAndLinks << kept;
}

// Each field gets its own text, "内容 " plus its name, so a wrong clear or a swapped value shows up
// as a mismatch.
void TestShowcaseVariants::clearEmptiesItsFieldsOnYesOnly()
{
    QFETCH(QString, button);
    QFETCH(QString, clearButton);
    QFETCH(QString, question);
    QFETCH(QString, title);
    QFETCH(QStringList, cleared);
    QFETCH(QStringList, kept);
    Fixture f;
    QWidget *window = f.open(button);
    for (const QString &name : cleared + kept)
        setText(window, name, QStringLiteral("内容 ") + name);

    // The No answer is queued before the click that asks. The question's text and title are
    // checked, and no cleared field may change.
    f.services.queueAnswer(No);
    click(window, clearButton);
    QCOMPARE(f.services.messages.last().message.text, question);
    QCOMPARE(f.services.messages.last().message.title, title);
    for (const QString &name : cleared)
        QCOMPARE(text(window, name), QStringLiteral("内容 ") + name);

    // The Yes pass empties only the cleared list.
    f.services.queueAnswer(Yes);
    click(window, clearButton);
    for (const QString &name : cleared)
        QVERIFY2(text(window, name).isEmpty(), qPrintable(name));
    for (const QString &name : kept)
        QCOMPARE(text(window, name), QStringLiteral("内容 ") + name);
}

// Mode is the index set in 组合框1. config must appear once in each of the two carousels. Row 0 has
// no space after the colon and row 1 has one; both are compared exactly.
void TestShowcaseVariants::leftRightModes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("config");
    QTest::newRow("上下") << 0 << "'effect':'scrolly'";
    QTest::newRow("渐变") << 1 << "'effect': 'fade'";
}

void TestShowcaseVariants::leftRightModes()
{
    // Each product's picture, link, title and price reach its own slide and thumbnail, in the
    // box that shows products 1 … 4 or 5 … 8.
    QFETCH(int, mode);
    QFETCH(QString, config);
    Fixture f;
    QWidget *window = f.open("按钮9");
    // The mode is chosen before the fields are filled, and generate reads all of them together.
    qobject_cast<QComboBox *>(child(window, "组合框1"))->setCurrentIndex(mode);
    for (int n = 1; n <= 8; ++n) {
        setText(window, QStringLiteral("编辑框_图片地址%1").arg(n), QStringLiteral("http://img/p%1.jpg").arg(n));
        setText(window, QStringLiteral("编辑框_商品链接%1").arg(n), QStringLiteral("http://item/%1").arg(n));
        // Prices are n + 10, so product 1 gives 11.50 and product 8 gives 18.50. These can never
        // be confused with a product number.
        setText(window, QStringLiteral("编辑框_价格%1").arg(n), QStringLiteral("%1.50").arg(n + 10));
    }
    setText(window, "编辑框_文字加背景颜色", "#123456");
    setText(window, "编辑框_背景颜色", "#FEDCBA");
    const QString code = f.generate(window);
    QCOMPARE(code.count(config), 2);
    QCOMPARE(code.count(QStringLiteral("data-widget-type=\"Carousel\"")), 2);
    // The search for the second carousel marker starts one past the first match, so rightBox is
    // where the right-hand box begins. Any picture found after it belongs to products 5 … 8.
    const qsizetype rightBox = code.indexOf(QStringLiteral("data-widget-type=\"Carousel\""), code.indexOf(QStringLiteral("data-widget-type=\"Carousel\"")) + 1);
    for (int n = 1; n <= 8; ++n) {
        const QString picture = QStringLiteral("data-ks-lazyload=\"http://img/p%1.jpg\"").arg(n);
        QCOMPARE(code.count(picture), 2); // slide and thumbnail
        QCOMPARE(code.indexOf(picture) > rightBox, n > 4);
        // The up-down mode writes each product link three times and the fade mode twice.
        QCOMPARE(code.count(QStringLiteral("href=\"http://item/%1\"").arg(n)), mode == 0 ? 3 : 2);
        // Titles are never typed here, so this checks that the window's default title n装修代码生成
        // reaches the code.
        QVERIFY(code.contains(QStringLiteral(">%1装修代码生成<").arg(n)));
        QVERIFY(code.contains(QStringLiteral(">%1.50<").arg(n + 10)));
    }
    QVERIFY(code.contains(QStringLiteral("#123456")) && code.contains(QStringLiteral("#FEDCBA")));
    // No field word may remain in the output, which shows every placeholder was replaced.
    QVERIFY(!code.contains(QStringLiteral("颜色")) && !code.contains(QStringLiteral("商品链接")));
    // Every tag the code opens it closes: pasted into the shop editor it leaves the page alone.
    QCOMPARE(code.count(QRegularExpression(QStringLiteral("<div\\b"), QRegularExpression::CaseInsensitiveOption)),
             code.count(QRegularExpression(QStringLiteral("</div>"), QRegularExpression::CaseInsensitiveOption)));
}

void TestShowcaseVariants::typedTextHoldingALaterWordIsReplaced()
{
    // A value goes in as typed, and the later steps see it: a title holding the word of a price
    // takes that price, one holding the word of an earlier step keeps it.
    Fixture f;
    QWidget *window = f.open("按钮9");
    // 特惠价格3 comes out as 特惠99.00, because the price-3 replacement runs over the text after the
    // title is placed.
    setText(window, "编辑框_标题1", "特惠价格3");
    // 背景颜色 names an earlier step, so it stays as typed.
    setText(window, "编辑框_标题2", "好评背景颜色");
    setText(window, "编辑框_价格3", "99.00");
    const QString code = f.generate(window);
    QVERIFY(code.contains(QStringLiteral(">特惠99.00<")));
    QVERIFY(code.contains(QStringLiteral(">好评背景颜色<")));
}

void TestShowcaseVariants::fiveGroupsPairsFollowTheirTitles()
{
    // Title n is the trigger of pair n: the n-th tab panel holds pair n's two pictures and links,
    // the n-th title in the list is its title. Pair 1 shows at once; the others load when shown.
    Fixture f;
    QWidget *window = f.open("按钮8");
    for (int n = 1; n <= 5; ++n) {
        setText(window, QStringLiteral("编辑框_左图片%1").arg(n), QStringLiteral("http://img/l%1.jpg").arg(n));
        setText(window, QStringLiteral("编辑框_右图片%1").arg(n), QStringLiteral("http://img/r%1.jpg").arg(n));
        setText(window, QStringLiteral("编辑框_左链接%1").arg(n), QStringLiteral("http://item/l%1").arg(n));
        setText(window, QStringLiteral("编辑框_右链接%1").arg(n), QStringLiteral("http://item/r%1").arg(n));
        setText(window, QStringLiteral("编辑框_标题%1").arg(n), QStringLiteral("第%1组标题").arg(n));
    }
    setText(window, "编辑框_主题图1", "http://img/theme-1.jpg");
    setText(window, "编辑框_主题图2", "http://img/theme-2.jpg");
    setText(window, "编辑框_文字颜色", "#AB00CD");
    setText(window, "编辑框_背景颜色", "#FFFFEE");
    const QString code = f.generate(window);
    // One tab widget switched by the mouse holds all five pairs.
    QCOMPARE(code.count(QStringLiteral("data-widget-type=\"Tabs\"")), 1);
    QVERIFY(code.contains(QStringLiteral("'triggerType':'mouse'")));
    // last holds the previous pair's right picture, so each pair must lie after the one before it.
    qsizetype last = 0;
    for (int n = 1; n <= 5; ++n) {
        // Pair 1 uses src so it shows at once, and the rest use the lazy attribute.
        const QString attribute = n == 1 ? QStringLiteral("src") : QStringLiteral("data-ks-lazyload");
        const qsizetype left = code.indexOf(QStringLiteral("%1=\"http://img/l%2.jpg\"").arg(attribute).arg(n));
        const qsizetype right = code.indexOf(QStringLiteral("%1=\"http://img/r%2.jpg\"").arg(attribute).arg(n));
        QVERIFY2(left > last && right > left, qPrintable(QString::number(n)));
        // Each link comes before its picture, so the picture sits inside the link.
        QVERIFY(code.indexOf(QStringLiteral("href=\"http://item/l%1\"").arg(n)) < left);
        QVERIFY(code.indexOf(QStringLiteral("href=\"http://item/r%1\"").arg(n)) < right);
        last = right;
    }
    // The title list sits after all five panels, between the two theme pictures, in order 1 … 5.
    qsizetype title = code.indexOf(QStringLiteral("src=\"http://img/theme-1.jpg\""));
    QVERIFY(title > last);
    for (int n = 1; n <= 5; ++n) {
        const qsizetype next = code.indexOf(QStringLiteral(">第%1组标题</li>").arg(n));
        QVERIFY(next > title);
        title = next;
    }
    QVERIFY(code.indexOf(QStringLiteral("src=\"http://img/theme-2.jpg\"")) > title);
    // The text colour appears once per title.
    QCOMPARE(code.count(QStringLiteral("color: #AB00CD")), 5);
    // The box, the middle column and the five covers over the titles (the current one lifted).
    QCOMPARE(code.count(QStringLiteral("background-color: #FFFFEE")), 7);
    // Only the first title's cover carries the hidden class with this exact style.
    QCOMPARE(code.count(QStringLiteral("<li class=\"hidden\" style=\"position: absolute; left: 0px; top: 0px; width: 130px; height: 31px; "
                                       "background-color: #FFFFEE; opacity: 0.6")),
             1);
}

void TestShowcaseVariants::rightNineGridGenerate()
{
    Fixture f;
    // The nine-grid window generates through 按钮_生成代码1 rather than the default button.
    QWidget *window = f.open("按钮7");
    for (int n = 1; n <= 9; ++n) {
        setText(window, QStringLiteral("编辑框_图片地址%1").arg(n), QStringLiteral("http://img/g%1.jpg").arg(n));
        setText(window, QStringLiteral("编辑框_链接地址%1").arg(n), QStringLiteral("http://item/g%1").arg(n));
        setText(window, QStringLiteral("编辑框_标题%1").arg(n), QStringLiteral("格子%1").arg(n));
        // Prices are n × 11, so product 9 gives 99.00.
        setText(window, QStringLiteral("编辑框_价格%1").arg(n), QStringLiteral("%1.00").arg(n * 11));
    }
    setText(window, "编辑框_边框大小", "5");
    setText(window, "编辑框_边框色", "#112233");
    const QString code = f.generate(window, QStringLiteral("按钮_生成代码1"));
    // The typed width and colour combine as colour, width plus px, then solid, and this appears
    // four times.
    QCOMPARE(code.count(QStringLiteral("#112233 5px solid")), 4);
    for (int n = 1; n <= 9; ++n) {
        QCOMPARE(code.count(QStringLiteral("data-ks-lazyload=\"http://img/g%1.jpg\"").arg(n)), 2); // slide and thumbnail
        QCOMPARE(code.count(QStringLiteral("href=\"http://item/g%1\"").arg(n)), 3); // slide, thumbnail and its cover
        QVERIFY(code.contains(QStringLiteral(">格子%1</font>").arg(n)));
        QVERIFY(code.contains(QStringLiteral("<b>%1.00 </b>").arg(n * 11)));
    }
    // The covers are the triggers; the first product starts on show, its cover lifted.
    QVERIFY(code.contains(QStringLiteral("'navCls': 'lst-trigger', 'activeTriggerCls': 'hidden'")));
    // Exactly one lifted cover, for product 1.
    QCOMPARE(code.count(QStringLiteral("<li class=\"hidden\"")), 1);
    // The ninth thumbnail shows its picture without waiting for the lazy loader.
    QCOMPARE(code.count(QStringLiteral("src=\"http://img/g9.jpg\"")), 1);
    // No field word is left behind in the output.
    QVERIFY(!code.contains(QStringLiteral("标题")) && !code.contains(QStringLiteral("边框")));
}

void TestShowcaseVariants::badInputStillGivesCode()
{
    // Nothing is validated: letters in the border width, a 100 KB title, a pasted line break and
    // characters outside the BMP all go into the code as typed, and no other field changes.
    Fixture f;
    QWidget *window = f.open("按钮7");
    // 100 × 1024 = 102400 copies of one character.
    const QString longTitle = QString(100 * 1024, QChar(u'宝'));
    const QString pasted = QStringLiteral("第一行\r\n第二行😀");
    setText(window, "编辑框_边框大小", "abc");
    setText(window, "编辑框_标题1", longTitle);
    setText(window, "编辑框_标题2", pasted);
    // An emptied price still gives its tag: the value followed by a space, so an empty value gives
    // "<b> </b>".
    setText(window, "编辑框_价格3", "");
    const QString code = f.generate(window, QStringLiteral("按钮_生成代码1"));
    // The border colour keeps its default, #ECECEC, and "abc" takes the place of the number before
    // px.
    QVERIFY(code.contains(QStringLiteral("#ECECEC abcpx solid")));
    QVERIFY(code.contains(QStringLiteral(">") + longTitle + QStringLiteral("</font>")));
    QVERIFY(code.contains(QStringLiteral(">") + pasted + QStringLiteral("</font>")));
    QVERIFY(code.contains(QStringLiteral("<b> </b>")));
    QCOMPARE(text(window, "编辑框_标题1"), longTitle);
    // Price 4 is untouched and keeps its default, 128.00.
    QCOMPARE(text(window, "编辑框_价格4"), QStringLiteral("128.00"));
}

void TestShowcaseVariants::threeFacesModes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("bigPicture"); // the style of every big picture
    QTest::addColumn<QString>("thumbnail");  // the style of every thumbnail
    // The stored left-right code fixes the big width at 230 and the thumbnail height at 40; the
    // fade code takes both from the width fields.
    QTest::newRow("左右") << 0 << "style=\"width: 230px; height: 351px\"" << "style=\"width: 64px; height: 40px\" width=\"64\" height=\"40\"";
    // For the fade mode, the typed 228 becomes the big width, and 39 and 64 reach the thumbnail
    // style. The left-right mode keeps 230 and 40 whatever is typed.
    QTest::newRow("渐变") << 1 << "style=\"display: block; width: 228px; height: 351px\"" << "style=\"display: block; margin: 0px auto; width: 64px; height: 39px\"";
}

void TestShowcaseVariants::threeFacesModes()
{
    QFETCH(int, mode);
    QFETCH(QString, bigPicture);
    QFETCH(QString, thumbnail);
    Fixture f;
    QWidget *window = f.open("按钮6");
    // The mode is set before the fields are filled.
    qobject_cast<QComboBox *>(child(window, "组合框1"))->setCurrentIndex(mode);
    for (int n = 1; n <= 4; ++n)
        for (int m = 1; m <= 3; ++m) {
            setText(window, QStringLiteral("编辑框%1大图地址%2").arg(n).arg(m), QStringLiteral("http://img/b%1%2.jpg").arg(n).arg(m));
            setText(window, QStringLiteral("编辑框%1小图地址%2").arg(n).arg(m), QStringLiteral("http://img/s%1%2.jpg").arg(n).arg(m));
            setText(window, QStringLiteral("编辑框%1链接地址%2").arg(n).arg(m), QStringLiteral("http://item/%1%2").arg(n).arg(m));
        }
    // Template height 444 must appear as height: 444px.
    setText(window, "编辑框_模板高", "444");
    setText(window, "编辑框大图尺寸宽", "228");
    setText(window, "编辑框大图尺寸高", "351");
    setText(window, "编辑框小图尺寸宽", "39");
    setText(window, "编辑框小图尺寸高", "64");
    const QString code = f.generate(window);
    // One Slide per column. Each style appears 12 times: 4 columns × 3 slides.
    QCOMPARE(code.count(QStringLiteral("data-widget-type=\"Slide\"")), 4);
    QCOMPARE(code.count(bigPicture), 12);
    QCOMPARE(code.count(thumbnail), 12);
    QVERIFY(code.contains(QStringLiteral("height: 444px")));
    // Column n holds its own three slides, each linked, each with its thumbnail after it.
    qsizetype column = 0;
    for (int n = 1; n <= 4; ++n) {
        // The search from column + 1 finds the next column's Slide. Its pictures must lie after
        // that start, each thumbnail after its own big picture.
        const qsizetype start = code.indexOf(QStringLiteral("data-widget-type=\"Slide\""), column + 1);
        QVERIFY(start > column);
        for (int m = 1; m <= 3; ++m) {
            const qsizetype big = code.indexOf(QStringLiteral("data-ks-lazyload=\"http://img/b%1%2.jpg\"").arg(n).arg(m));
            QVERIFY(big > start);
            QVERIFY(code.indexOf(QStringLiteral("<a href=\"http://item/%1%2\"").arg(n).arg(m)) > start);
            QVERIFY(code.indexOf(QStringLiteral("data-ks-lazyload=\"http://img/s%1%2.jpg\"").arg(n).arg(m)) > big);
        }
        column = start;
    }
}

QTEST_MAIN(TestShowcaseVariants)
#include "tst_showcase_variants.moc"

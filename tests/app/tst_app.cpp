/*
 * Drives the designer application end to end with Qt Test. Most slots build a MainWindow over
 * FakeServices, which records opened links, clipboard text and message boxes and replays queued
 * answers. They then work widgets by object name through the driving helpers and check geometry,
 * texts and generated code. The template slots instead load HTML templates and check them by
 * counting placeholder words, or by stripping the shop-only markup back to the stored file. Every
 * slot creates its own services and windows, so no state passes between tests.
 */
#include "app/Catalogue.h"
#include "gen/Constants.h"
#include "app/MainWindow.h"
#include "app/IniFile.h"
#include "app/ServiceAddresses.h"
#include "effects/fullscreen/FullscreenCarouselEditor.h"
#include "effects/fullscreen/PosterCarouselWindow.h"
#include "gen/Templates.h"
#include "effects/fullscreen/TwinCarouselWindow.h"
#include "platform/FakeServices.h"
#include "support/CatalogueFixture.h"
#include "support/Driving.h"
#include "ui/CodeBox.h"
#include "ui/EffectKit.h"
#include "ui/TabControl.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QtTest>

using namespace driving;

namespace {

// Every placeholder word of the full-screen carousel templates.
QStringList carouselWords()
{
    // Twelve fixed words plus three per row for rows 1 to 6, 30 in all.
    // flagshipGeneratesEveryCount requires every one to be gone from the generated code, which
    // shows that each placeholder was substituted.
    QStringList words{"模板居中调节", "箭头1", "箭头2", "箭头间隔", "大图尺寸1", "大图尺寸2", "模板占位",
                      "小图宽", "小图高", "距顶", "边框", "biankuangse"};
    // Template row numbers are unpadded (大图地址3), unlike the two-digit widget names that numbered
    // and familyNames build.
    for (int n = 1; n <= 6; ++n)
        words << QStringLiteral("大图地址%1").arg(n) << QStringLiteral("小图地址%1").arg(n)
              << QStringLiteral("链接地址%1").arg(n);
    return words;
}


} // namespace

// Qt Test runs each private slot as a test. A slot named foo_data supplies rows, and foo then runs
// once per row, reading the row with QFETCH.
class TestApp : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void startSequence();
    void pageLayouts();
    void everyTextStaysVisible_data();
    void everyTextStaysVisible();
    void catalogueOpensEachWindowOnce();
    void linksOpenThroughTheShell();
    void demotionCheckNeedsAnAddress();
    void templatesHaveTheirCounts_data();
    void templatesHaveTheirCounts();
    // Reuses the template rows, so this test also covers flagship and twin at N = 2 to 6, ten
    // rows.
    void shopVariantsOnlyAddWhatTheShopNeeds_data() { templatesHaveTheirCounts_data(); }
    void shopVariantsOnlyAddWhatTheShopNeeds();
    void flagshipGeneratesEveryCount_data();
    void flagshipGeneratesEveryCount();
    void hiddenArrowsUseTheTransparentPicture();
    void sizeCoupling_data();
    void sizeCoupling();
    void centringSteps();
    void arrowMaterialAsksFirst();
    void flagshipClearData();
    void twinCentresFromItsPreset();
    void posterCouplesAndGenerates();
    void closingMainWindowClosesEveryWindow();
};

// Checks the window as constructed and not yet shown: its position and size, default texts,
// prefilled link fields, which fields are hidden, tab captions and pinned button rectangles.
void TestApp::startSequence()
{
    // FakeServices is declared before the window, so it is destroyed after it and outlives every
    // call the window makes into it.
    FakeServices services;
    MainWindow main(services, Branding::makers());
    QCOMPARE(main.geometry(), QRect(50, 50, 833, 638));
    QVERIFY(main.windowTitle().contains(MainWindow::kDesignTitle));
    // The count combo starts at "4". flagshipGeneratesEveryCount hides a row exactly when its
    // number exceeds the count, which fits row five's address field being hidden below.
    QCOMPARE(text(&main, "组合框1"), QStringLiteral("4"));
    QCOMPARE(main.findChild<QWidget *>("透明标签31")->toolTip(), QStringLiteral("把大图地址复制到小图地址"));
    // Each link field named by the family helper starts out holding the shop address.
    for (const QString &link : familyNames("编辑框_链接%1", 6, 2))
        QCOMPARE(text(&main, link), main.shopAddress());
    QVERIFY(main.findChild<QWidget *>("编辑框_大图地址05")->isHidden());
    // Row five's number label stays visible while its field is hidden, so label visibility is not
    // tied to the row count.
    QVERIFY(!main.findChild<QWidget *>("透明标签23")->isHidden());
    auto *tabs = main.findChild<TabControl *>("高级选择夹1");
    QCOMPARE(tabs->currentIndex(), 0);
    QCOMPARE(tabs->caption(1), QStringLiteral("  专业版  "));
    QCOMPARE(tabs->caption(2), QStringLiteral("  基础版  "));
    QCOMPARE(main.findChild<QWidget *>("按钮_生成代码")->geometry(), QRect(703, 454, 80, 29));
    QCOMPARE(main.findChild<QWidget *>("按钮30")->geometry(), QRect(594, 37, 185, 32));
    QCOMPARE(main.findChild<QWidget *>("按钮59")->geometry(), QRect(401, 244, 185, 32));
}

// show() is needed so that focus and visibility are real. Switching tabs resizes both the window
// and the tab control, to 636 wide on page 2 and 829 on page 1.
void TestApp::pageLayouts()
{
    FakeServices services;
    MainWindow main(services, Branding::makers());
    main.show();
    auto *tabs = main.findChild<TabControl *>("高级选择夹1");
    tabs->setCurrentIndex(2);
    QCOMPARE(main.width(), 636);
    QCOMPARE(tabs->width(), 599);
    // A negative x places this frame partly left of the narrow window's edge.
    QCOMPARE(main.findChild<QWidget *>("外形框1")->x(), -188);
    QCOMPARE(main.findChild<QWidget *>("编辑框_网店地址")->x(), 460);
    QVERIFY(!main.findChild<QWidget *>("透明标签2")->isHidden());
    // Opening the basic page puts the keyboard focus in the shop address field.
    QCOMPARE(main.focusWidget(), main.findChild<QWidget *>("编辑框_网店地址"));
    tabs->setCurrentIndex(1);
    QCOMPARE(main.width(), 829);
    QCOMPARE(tabs->width(), 791);
    QCOMPARE(main.findChild<QWidget *>("超级按钮_降权查询")->x(), 630);
    QVERIFY(!main.findChild<QWidget *>("透明标签2")->isHidden());
    // Each number of the flagship's rows sits one pixel below its row's fields, also in the sixth
    // row, which lies one pixel below the even step.
    for (const auto &[number, field] : {std::pair{"透明标签19", "编辑框_大图地址01"}, std::pair{"透明标签23", "编辑框_大图地址05"},
                                        std::pair{"透明标签24", "编辑框_大图地址06"}})
        QCOMPARE(main.findChild<QWidget *>(QString::fromUtf8(number))->y(),
                 main.findChild<QWidget *>(QString::fromUtf8(field))->y() + 1);
}

// One row per tab page. Page 2 is the narrow layout, where crowding is most likely.
void TestApp::everyTextStaysVisible_data()
{
    QTest::addColumn<int>("page");
    QTest::newRow("flagship") << 0;
    QTest::newRow("professional") << 1;
    QTest::newRow("basic, narrow") << 2;
}

void TestApp::everyTextStaysVisible()
{
    QFETCH(int, page);
    FakeServices services;
    MainWindow main(services, Branding::makers());
    main.show();
    auto *tabs = main.findChild<TabControl *>("高级选择夹1");
    tabs->setCurrentIndex(page == 0 ? 1 : 0); // a change, so the page's layout is applied
    // Selecting the wanted page after a different one means a layout change always takes place,
    // even for page 0, which is already current at start.
    tabs->setCurrentIndex(page);
    // The hint beside the tab headers and the bottom row: every text shown whole, inside the
    // window, side by side without covering one another.
    const QStringList footer{"透明标签_终身用户", "透明标签2", "透明标签4", "编辑框_网店地址"};
    // Rectangles of the footer controls already checked. Each new footer control is tested against
    // all earlier ones, so no pair overlaps. 透明标签1 is checked for fit but never added.
    QList<QRect> row;
    for (const QString &name : QStringList{"透明标签1"} + footer) {
        auto *control = main.findChild<QWidget *>(name);
        QVERIFY2(control->isVisible(), qPrintable(name));
        // mapTo gives the control's position in window coordinates, because the control may sit
        // inside the tab page. The size carries over unchanged.
        const QRect place(control->mapTo(&main, QPoint(0, 0)), control->size());
        QVERIFY2(main.rect().contains(place), qPrintable(name));
        // Only QLabel controls get the text-width check. The shop address line edit is checked for
        // position and overlap only.
        if (auto *label = qobject_cast<QLabel *>(control))
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(), qPrintable(name));
        if (footer.contains(name)) {
            for (const QRect &other : std::as_const(row))
                QVERIFY2(!other.intersects(place), qPrintable(name));
            row << place;
        }
    }
    // No browser of the past is recommended.
    QVERIFY(!main.findChild<QLabel *>("透明标签1")->text().contains(QStringLiteral("IE")));
}

void TestApp::catalogueOpensEachWindowOnce()
{
    FakeServices services;
    MainWindow main(services, Branding::makers());
    // The catalogue has 64 entries. A button is enabled exactly when the registry can build its
    // window.
    QCOMPARE(catalogue().size(), 64);
    for (const CatalogueEntry &entry : catalogue())
        QCOMPARE(main.findChild<QWidget *>(entry.button)->isEnabled(), main.registry().has(entry.window));

    // Catalogue windows are top-level, with no parent widget. The title is the fixed caption
    // followed by titleSuffix().
    QWidget *twin = main.openFromCatalogue("超级按钮1");
    QVERIFY(twin);
    QVERIFY(!twin->parentWidget());
    QCOMPARE(twin->windowTitle(), QStringLiteral("全屏轮播（带缩略图/箭头）") + main.titleSuffix());
    QCOMPARE(text(twin, "组合框_模板居中调节"), QStringLiteral("默认居中"));
    // The basic-layout button brings the same window back and selects the basic preset again.
    QCOMPARE(main.openFromCatalogue("超级按钮2"), twin);
    QCOMPARE(text(twin, "组合框_模板居中调节"), QStringLiteral("基础版居中"));
    // Resetting the combo to index 0 and reopening through 超级按钮2 selects the basic preset again,
    // so the preset is reapplied on every open, not only the first.
    twin->findChild<QComboBox *>("组合框_模板居中调节")->setCurrentIndex(0);
    QCOMPARE(main.openFromCatalogue("超级按钮2"), twin);
    QCOMPARE(text(twin, "组合框_模板居中调节"), QStringLiteral("基础版居中"));

    // 按钮2 and 按钮31 both lead to the same poster window.
    QWidget *poster = main.openFromCatalogue("按钮2");
    QVERIFY(poster && poster != twin);
    QCOMPARE(main.openFromCatalogue("按钮31"), poster);
    // QList equality depends on order, so this also checks that the registry lists windows in the
    // order they were opened.
    QCOMPARE(main.registry().openWindows(), (QList<QWidget *>{twin, poster}));

    // A closed window comes back with its design texts.
    type(poster, "编辑框_图片地址1", "changed");
    poster->close();
    // Flushing deferred deletions lets any deleteLater triggered by the close take effect before
    // the window is reopened.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QWidget *again = main.openFromCatalogue("按钮2");
    // The reopened window shows kSampleImage1 again, not the typed "changed".
    QCOMPARE(text(again, "编辑框_图片地址1"), constants::kSampleImage1);
}

void TestApp::linksOpenThroughTheShell()
{
    FakeServices services;
    const ServiceAddresses addresses = testServiceAddresses();
    MainWindow main(services, Branding::makers(), addresses);
    // The typed address becomes the target of the home button.
    type(&main, "编辑框_网店地址", "http://new.example/");
    click(&main, "超级按钮_主页");
    click(&main, "超级按钮_客服");
    QVERIFY(child(&main, "超级按钮_降权查询")->isEnabled());
    QVERIFY(child(&main, "超级按钮_降权查询")->toolTip().isEmpty());
    click(&main, "超级按钮_降权查询");
    // Links are recorded in click order: the typed shop address, the branding's serviceLink, then
    // the configured demotion-check address.
    QCOMPARE(services.opened, (QStringList{"http://new.example/", Branding::makers().serviceLink, addresses.demotionCheck}));
    QCOMPARE(text(&main, "编辑框_链接01"), constants::kMakerShop); // filled before the change
}

void TestApp::demotionCheckNeedsAnAddress()
{
    // Without a page named in the branding file the button is off and says how to name one.
    FakeServices services;
    // The ini text starts with a UTF-8 byte order mark and uses CRLF line ends. Its 降权查询 entry has
    // nothing after the equals sign, so no address results.
    MainWindow main(services, Branding::makers(), ServiceAddresses::from(IniFile::parse("\xEF\xBB\xBF[服务]\r\n降权查询：=\r\n")));
    QWidget *button = child(&main, "超级按钮_降权查询");
    QVERIFY(!button->isEnabled());
    QCOMPARE(button->toolTip(), MainWindow::demotionCheckMissingText());
    QVERIFY(button->toolTip().contains(QStringLiteral("降权查询：=")));
    QVERIFY(button->toolTip().contains(QStringLiteral("vardomel.ini")));
    click(&main, "超级按钮_降权查询");
    // A click on the disabled button opens nothing and shows no message.
    QVERIFY(services.opened.isEmpty());
    QVERIFY(services.messages.isEmpty());
}

// Rows are named like "flagship-2" through "twin-6".
void TestApp::templatesHaveTheirCounts_data()
{
    QTest::addColumn<QString>("variant");
    QTest::addColumn<int>("n");
    for (const char *variant : {"flagship", "twin"})
        for (int n = 2; n <= 6; ++n)
            QTest::addRow("%s-%d", variant, n) << QString::fromLatin1(variant) << n;
}

void TestApp::templatesHaveTheirCounts()
{
    QFETCH(QString, variant);
    QFETCH(int, n);
    // For example, variant twin with n = 3 loads fullscreen-carousel/twin/3.html.
    const QString code = templates::load(QStringLiteral("fullscreen-carousel/%1/%2.html").arg(variant).arg(n));
    // For n = 3 the expected counts are 18 of 大图尺寸1, 11 of 大图尺寸2 and 6 "<li".
    QCOMPARE(code.count(QStringLiteral("大图尺寸1")), 12 + 2 * n);
    QCOMPARE(code.count(QStringLiteral("大图尺寸2")), 5 + 2 * n);
    QCOMPARE(code.count(QStringLiteral("<li")), 2 * n);
    // Equal counts mean every line feed belongs to a CRLF pair, so the file has no bare LF lines.
    QCOMPARE(code.count(QStringLiteral("\r\n")), code.count(u'\n'));
    // The highest row's address appears once and the next row's not at all, so the template holds
    // exactly n rows.
    QCOMPARE(code.count(QStringLiteral("大图地址%1").arg(n)), 1);
    QCOMPARE(code.count(QStringLiteral("大图地址%1").arg(n + 1)), 0);
    const int transparent = code.count(constants::kSpaceball);
    // A twin template with n = 3 holds 8 occurrences of kSpaceball; flagship templates hold none.
    QCOMPARE(transparent, variant == QLatin1String("twin") ? 2 + 2 * n : 0);
}

void TestApp::shopVariantsOnlyAddWhatTheShopNeeds()
{
    // The variant the windows generate is the stored template with what a shop page needs, and
    // nothing else: in each picture's panel a hidden copy of the thumbnail strip in which only
    // that picture's place is drawn (a frame around its thumbnail); over each thumbnail a dimming
    // cover that the carousel takes as its trigger and hides (the shop's "hidden" class) while its
    // picture shows, the first one hidden from the start; the centring box reaching left of the
    // column's middle instead of right, so the page grows no wider than the window; and one
    // trigger in the outer tabs' hidden list, so the library makes up no list of its own.
    // Taking each of these away gives the stored template, byte for byte.
    QFETCH(QString, variant);
    QFETCH(int, n);
    // The marker file sits beside the stored template and carries the shop additions.
    const QString stored = templates::load(QStringLiteral("fullscreen-carousel/%1/%2.html").arg(variant).arg(n));
    const QString marked = templates::load(QStringLiteral("fullscreen-carousel/%1/%2-marker.html").arg(variant).arg(n));
    QVERIFY(!stored.isEmpty());
    QCOMPARE(marked.count(QStringLiteral("\r\n")), marked.count(u'\n'));
    // unmarked starts as the marker text. Each step below replaces one kind of addition with its
    // stored form, and the result must equal the stored file.
    QString unmarked = marked;
    // Puts the given text back where the mended one stands; how many times it stood there.
    const auto undo = [&unmarked](const QString &mended, const QString &given) {
        const qsizetype times = unmarked.count(mended);
        unmarked.replace(mended, given);
        return times;
    };

    // Group 1 is the panel's one-line anchor, since [^\n] cannot cross a line. Group 2 is the
    // hidden strip's lines, matched lazily up to the first tab-indented closing </div>. Being
    // static, the pattern is compiled once.
    static const QRegularExpression copy(QStringLiteral(
        "<span style=\"display: block; position: relative; width: 大图尺寸1px; height: 大图尺寸2px\">(<a [^\\n]*</a>)"
        "\\r\\n\\t+<div style=\"position: absolute; left: 50%; margin-left: -箭头间隔px; top: 距顶px; width: 大图尺寸1px; "
        "height: 45px; visibility: hidden\">\\r\\n((?:.*\\r\\n)*?)\\t+</div>\\r\\n\\t+</span>"));
    int panel = 0;
    // Matching runs over the untouched marked text, while the replacements go into unmarked by
    // literal text.
    for (const QRegularExpressionMatch &m : copy.globalMatch(marked)) {
        ++panel;
        // The copy holds one place per thumbnail; only this panel's own is drawn.
        const QString places = m.captured(2);
        QCOMPARE(places.count(QStringLiteral("<li style=\"line-height: 45px; margin: 0px 5px; display: inline; cursor: pointer\">")), n);
        QCOMPARE(places.count(QStringLiteral("visibility: visible")), 1);
        const QStringList items = places.split(QStringLiteral("<li"));
        // Splitting on "<li" leaves the text before the first place at index 0, so the visible
        // place's index equals the 1-based panel number. In panel 2, items[2] holds "visibility:
        // visible".
        QCOMPARE(items.indexOf(items.filter(QStringLiteral("visibility: visible")).value(0)), panel);
        // The stored form keeps only a bare span around the anchor.
        unmarked.replace(m.captured(0), QStringLiteral("<span>") + m.captured(1) + QStringLiteral("</span>"));
    }
    QCOMPARE(panel, n);

    // Groups: 1 the img attributes before the style, 2 the thumbnail digit, 3 the bottom and left
    // borders, 4 the top and right borders, 5 " hidden", present only on the first cover.
    static const QRegularExpression thumbnail(QStringLiteral(
        "<span style=\"display: inline-block; position: relative; margin: 5px 0px; vertical-align: middle\">"
        "<img (border=\"0\" data-ks-lazyload=\"小图地址(\\d)\" [^>]*) style=\"display: block; "
        "(border-bottom: biankuangse 边框px solid; border-left: biankuangse 边框px solid;) "
        "(border-top: biankuangse 边框px solid; border-right: biankuangse 边框px solid)\" />"
        "<span class=\"qihui_fsc_thumb( hidden)?\" style=\"position: absolute; left: 0px; top: 0px; width: 100%; "
        "height: 100%; background: #000000; opacity: 0.35; cursor: pointer\"></span></span>"));
    int thumbs = 0;
    for (const QRegularExpressionMatch &m : thumbnail.globalMatch(marked)) {
        ++thumbs;
        QCOMPARE(m.captured(2).toInt(), thumbs);
        // Only the first thumbnail's cover carries the hidden class.
        QCOMPARE(m.capturedLength(5) > 0, thumbs == 1);
        // In the stored form the outer span loses its style, and margin and vertical-align move
        // into the img style, between the two border groups.
        unmarked.replace(m.captured(0), QStringLiteral("<span><img %1 style=\"%2 margin: 5px 0px; vertical-align: middle; %3\" /></span>")
                                            .arg(m.captured(1), m.captured(3), m.captured(4)));
    }
    QCOMPARE(thumbs, n);

    // Each of the n picture panels loses its class.
    QCOMPARE(undo(QStringLiteral("<li class=\"qihui_fsc_picture\" style="), QStringLiteral("<li style=")), qsizetype(n));
    // The switchable options lose the panel, trigger and active-trigger entries, and this happens
    // exactly once.
    QCOMPARE(undo(QStringLiteral("'navCls':'fsc-thumbs','panelCls':'qihui_fsc_picture','triggerCls':'qihui_fsc_thumb','activeTriggerCls':'hidden',"),
                  QStringLiteral("'navCls':'fsc-thumbs',")),
             qsizetype(1));
    // The centring box returns from right: 50% to left: 50%.
    QCOMPARE(undo(QStringLiteral("top: auto; border-right: medium none; padding-top: 0px; left: auto; right: 50%\">"),
                  QStringLiteral("top: auto; border-right: medium none; padding-top: 0px; left: 50%\">")),
             qsizetype(1));
    // The column's margin-left is dropped.
    QCOMPARE(undo(QStringLiteral("left: 模板居中调节%; margin-left: 大图尺寸1px\">"), QStringLiteral("left: 模板居中调节%\">")), qsizetype(1));
    // The hidden nav list loses its single empty item.
    QCOMPARE(undo(QStringLiteral("<ul class=\"ks-switchable-nav\" style=\"display: none\"><li></li></ul>"),
                  QStringLiteral("<ul class=\"ks-switchable-nav\" style=\"display: none\"></ul>")),
             qsizetype(1));
    // Any difference left in the marker file beyond these additions fails this byte-for-byte
    // comparison.
    QCOMPARE(unmarked, stored);
}

void TestApp::flagshipGeneratesEveryCount_data()
{
    QTest::addColumn<int>("index");
    // Row labels name the picture count, which is the combo index plus 2.
    for (int i = 0; i < 5; ++i)
        QTest::addRow("N=%d", i + 2) << i;
}

void TestApp::flagshipGeneratesEveryCount()
{
    QFETCH(int, index);
    FakeServices services;
    MainWindow main(services, Branding::makers());
    main.findChild<QComboBox *>("组合框1")->setCurrentIndex(index);
    const int n = index + 2;
    // All six rows are filled, hidden ones too. The code must hold only n addresses, which shows
    // that hidden rows are skipped.
    for (int row = 1; row <= 6; ++row) {
        QCOMPARE(main.findChild<QWidget *>(numbered("编辑框_大图地址%1", row, 2))->isHidden(), row > n);
        type(&main, numbered("编辑框_大图地址%1", row, 2), QStringLiteral("http://img/big%1.jpg").arg(row));
        type(&main, numbered("编辑框_小图地址%1", row, 2), QStringLiteral("http://img/small%1.jpg").arg(row));
    }
    // Generation writes the code to the services' clipboard and to the flagship's code box.
    click(&main, "按钮_生成代码");
    const QString code = services.clipboard;
    for (const QString &word : carouselWords())
        QVERIFY2(!code.contains(word), qPrintable(word));
    QCOMPARE(code.count(QStringLiteral("http://img/big")), n);
    QCOMPARE(code.count(QStringLiteral("http://img/small")), n);
    QVERIFY(!code.contains(QStringLiteral("big%1.jpg").arg(n + 1)));
    // These are the default width class, centring, offset and border colour.
    QVERIFY(code.contains(QStringLiteral("class=\"ux1920\"")));
    QVERIFY(code.contains(QStringLiteral("left: -50%")));
    QVERIFY(code.contains(QStringLiteral("left: -960px")));
    QVERIFY(code.contains(QStringLiteral("#33CCFF 2px solid")));
    QCOMPARE(code, main.flagship().codeBox()->text());
    // Generation shows exactly one message, titled 成功生成.
    QCOMPARE(services.messages.size(), 1);
    QCOMPARE(services.messages[0].message.title, QStringLiteral("成功生成"));
}

void TestApp::hiddenArrowsUseTheTransparentPicture()
{
    FakeServices services;
    MainWindow main(services, Branding::makers());
    // Radio 1 disables the arrow fields. The generated code then lazy-loads kSpaceball twice,
    // holds no sample arrow and keeps the default offset.
    click(&main, "单选框1");
    QVERIFY(!main.findChild<QWidget *>("编辑框_箭头1")->isEnabled());
    QVERIFY(!main.findChild<QWidget *>("编辑框箭头间隔")->isEnabled());
    click(&main, "按钮_生成代码");
    QCOMPARE(services.clipboard.count(QStringLiteral("data-ks-lazyload=\"") + constants::kSpaceball), 2);
    QVERIFY(!services.clipboard.contains(constants::kSampleArrowLeft));
    QVERIFY(services.clipboard.contains(QStringLiteral("left: -960px")));
    // Radio 2 enables the field again, and it holds kSampleArrowLeft.
    click(&main, "单选框2");
    QVERIFY(main.findChild<QWidget *>("编辑框_箭头1")->isEnabled());
    QCOMPARE(text(&main, "编辑框_箭头1"), constants::kSampleArrowLeft);
}

void TestApp::sizeCoupling_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("thumbHeight");
    QTest::addColumn<QString>("top");
    QTest::addColumn<QString>("module");
    // The rows fit these rules: thumb height is the image text minus its last character, top is
    // image − thumb − 8, and module is image − 10. For 600 that gives 60, 532 and 590. Non-numeric
    // text counts as 0, giving −8 and −10.
    QTest::newRow("image 600") << "编辑框大图尺寸2" << "600" << "60" << "532" << "590";
    QTest::newRow("image 500") << "编辑框大图尺寸2" << "500" << "50" << "442" << "490";
    QTest::newRow("image abc") << "编辑框大图尺寸2" << "abc" << "ab" << "-8" << "-10";
    // Thumb rows keep the default image height of 500. Top is 500 − 48 − 8 = 444. "60px" is read
    // by its leading digits, giving 432, and module stays 490.
    QTest::newRow("thumb 48") << "编辑框小图尺寸2" << "48" << "48" << "444" << "490";
    QTest::newRow("thumb 60px") << "编辑框小图尺寸2" << "60px" << "60px" << "432" << "490";
}

void TestApp::sizeCoupling()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, thumbHeight);
    QFETCH(QString, top);
    QFETCH(QString, module);
    FakeServices services;
    MainWindow main(services, Branding::makers());
    type(&main, field, typed);
    QCOMPARE(text(&main, "编辑框小图尺寸2"), thumbHeight);
    QCOMPARE(text(&main, "编辑框距顶"), top);
    QCOMPARE(text(&main, "编辑框模板占位"), module);
}

void TestApp::centringSteps()
{
    FakeServices services;
    MainWindow main(services, Branding::makers());
    // Each click on 箭头家一 lowers the value by one, from 50 to 47, and the code then uses left:
    // -47%.
    for (int i = 0; i < 3; ++i)
        click(&main, "透明标签_箭头家一");
    QCOMPARE(text(&main, "编辑框_居中数值"), QStringLiteral("47"));
    click(&main, "按钮_生成代码");
    QVERIFY(services.clipboard.contains(QStringLiteral("left: -47%")));
    click(&main, "透明标签_箭头减去一");
    QCOMPARE(text(&main, "编辑框_居中数值"), QStringLiteral("48"));
    // Presets overwrite the value: index 1 gives 55 and index 0 gives 50.
    main.findChild<QComboBox *>("组合框_模板居中调节")->setCurrentIndex(1);
    QCOMPARE(text(&main, "编辑框_居中数值"), QStringLiteral("55"));
    main.findChild<QComboBox *>("组合框_模板居中调节")->setCurrentIndex(0);
    QCOMPARE(text(&main, "编辑框_居中数值"), QStringLiteral("50"));
    // Non-numeric text counts as 0, so one step down gives -1.
    type(&main, "编辑框_居中数值", "x");
    click(&main, "透明标签_箭头家一");
    QCOMPARE(text(&main, "编辑框_居中数值"), QStringLiteral("-1"));
}

void TestApp::arrowMaterialAsksFirst()
{
    // The arrow sets the program installs (here: those of the source tree).
    const QString materials = QStringLiteral(QIHUI_SOURCE_DIR "/materials");
    FakeServices services;
    MainWindow main(services, Branding::makers(), ServiceAddresses::builtIn(materials));
    // Each queued answer is given to the next message box.
    services.queueAnswer(Cancel);
    click(&main, "超级按钮_箭头素材下载");
    QVERIFY(services.opened.isEmpty());
    services.queueAnswer(Ok);
    click(&main, "超级按钮_箭头素材下载");
    QCOMPARE(services.opened, QStringList{materials + QStringLiteral("/arrows")});
    // messages[0] is the box that was cancelled; it records the title, the OK/Cancel buttons and
    // the text.
    QCOMPARE(services.messages[0].message.title, QStringLiteral("下载箭头素材"));
    QCOMPARE(services.messages[0].message.buttons, MessageButtons::OkCancel);
    QVERIFY(services.messages[0].message.text.startsWith(QStringLiteral("箭头素材随软件安装在本机：")));
}

void TestApp::flagshipClearData()
{
    FakeServices services;
    MainWindow main(services, Branding::makers());
    // Row six is hidden at the default count, yet clearing still covers it once confirmed.
    type(&main, "编辑框_小图地址06", "hidden row");
    services.queueAnswer(No);
    click(&main, "按钮_清除数据");
    QCOMPARE(text(&main, "编辑框_小图地址06"), QStringLiteral("hidden row"));
    services.queueAnswer(Yes);
    click(&main, "按钮_清除数据");
    // Every field in clearedFields is emptied, while the border colour keeps its default #33CCFF.
    for (const QString &field : FullscreenCarouselEditor::clearedFields())
        QVERIFY2(text(&main, field).isEmpty(), qPrintable(field));
    QCOMPARE(text(&main, "编辑框边框色"), QStringLiteral("#33CCFF"));
    QCOMPARE(services.messages[0].message.text, QStringLiteral("清除数据：清除〖大图地址〗〖小图地址〗〖链接地址〗中所有内容。"));
    QCOMPARE(services.messages[0].message.title, QStringLiteral("信息："));
}

void TestApp::twinCentresFromItsPreset()
{
    FakeServices services;
    MainWindow main(services, Branding::makers());
    QWidget *twin = main.openFromCatalogue("超级按钮2");
    // The twin window has no centring value field. Its generated code takes left: -55% from the
    // basic preset.
    QCOMPARE(twin->size(), QSize(745, 626));
    QVERIFY(twin->findChild<QWidget *>("编辑框大图尺寸1")->isEnabled());
    QVERIFY(!twin->findChild<QWidget *>("编辑框_居中数值"));
    type(twin, "编辑框大图尺寸1", "1440");
    click(twin, "按钮_生成代码");
    QVERIFY(services.clipboard.contains(QStringLiteral("left: -55%")));
    QVERIFY(services.clipboard.contains(QStringLiteral("class=\"ux1440\"")));
    // With the default count of 4 the twin code holds 2 + 2 × 4 = 10 kSpaceball sources, matching
    // templatesHaveTheirCounts.
    QCOMPARE(services.clipboard.count(QStringLiteral("src=\"") + constants::kSpaceball), 2 + 2 * 4);
    QCOMPARE(text(twin, "编辑框_链接01"), main.shopAddress());
}

void TestApp::posterCouplesAndGenerates()
{
    FakeServices services;
    MainWindow main(services, Branding::makers());
    QWidget *poster = main.openFromCatalogue("按钮2");
    QCOMPARE(poster->size(), QSize(745, 668));
    QCOMPARE(text(poster, "编辑框_图片链接6"), main.shopAddress());
    type(poster, "编辑框大图尺寸1", "1441");
    QCOMPARE(text(poster, "编辑框居中调节"), QStringLiteral("246")); // 245.5 rounds away from zero
    type(poster, "编辑框大图尺寸2", "600");
    // Module height here is 600 − 40 = 560.
    QCOMPARE(text(poster, "编辑框模板占位"), QStringLiteral("560"));
    // Unlike the flagship, the poster's radio 1 leaves the arrow field enabled, with a #ECECEC
    // background.
    click(poster, "单选框1");
    QCOMPARE(controlBackground(poster->findChild<QWidget *>("编辑框_箭头1")), QColor(0xEC, 0xEC, 0xEC));
    QVERIFY(poster->findChild<QWidget *>("编辑框_箭头1")->isEnabled());

    // Index 4 shows the sixth row.
    poster->findChild<QComboBox *>("组合框1")->setCurrentIndex(4);
    QVERIFY(!poster->findChild<QWidget *>("编辑框_图片链接6")->isHidden());
    type(poster, "编辑框_图片地址6", "http://img/six.jpg");
    // The typed address is shown in the preview label.
    QCOMPARE(text(poster, "透明标签_图片框地址"), QStringLiteral("http://img/six.jpg"));
    // 按钮4 generates the code, and 按钮3 clears the fields after a Yes.
    click(poster, "按钮4");
    const QString code = services.clipboard;
    QVERIFY(code.contains(QStringLiteral("http://img/six.jpg")));
    QVERIFY(code.contains(QStringLiteral("-246px")));
    QVERIFY(code.contains(QStringLiteral("'fade'")));
    QVERIFY(!code.contains(constants::kSampleArrowLeft));
    for (const char *word : {"图片地址", "链接地址", "箭头1", "箭头2", "轮换效果", "大图尺寸", "模板占位", "居中调节"})
        QVERIFY2(!code.contains(word), qPrintable(word));

    services.queueAnswer(Yes);
    click(poster, "按钮3");
    QVERIFY(text(poster, "编辑框_图片地址1").isEmpty());
    QVERIFY(text(poster, "编辑框_图片链接6").isEmpty());
    // last() is used because boxes shown earlier are already recorded before the clear prompt.
    QCOMPARE(services.messages.last().message.text, QStringLiteral("清除数据：清除〖图片地址〗〖链接地址〗中所有内容。"));
}

// Closing the main window closes every window the registry opened.
void TestApp::closingMainWindowClosesEveryWindow()
{
    FakeServices services;
    MainWindow main(services, Branding::makers());
    main.show();
    QPointer<QWidget> twin = main.openFromCatalogue("超级按钮1");
    QPointer<QWidget> poster = main.openFromCatalogue("按钮2");
    main.close();
    // QPointer becomes null once its widget is deleted, so the deferred deletions must be flushed
    // first.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(twin.isNull());
    QVERIFY(poster.isNull());
}

// QTEST_MAIN creates the application object and runs every slot. The moc include is needed because
// the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestApp)
#include "tst_app.moc"

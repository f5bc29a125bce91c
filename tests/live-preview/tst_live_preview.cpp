// The live preview: the code of the window being edited, shown as it is typed in a shop-like page
// with the bundled widget library, its status line, the shop style sheet that lays it out offline,
// and the local example that stands in for a demonstration the server does not give.
// One main window and one live preview serve every test, so the web engine starts once.
#include "app/Branding.h"
#include "app/MainWindow.h"
#include "effects/EffectWindow.h"
#include "platform/FakeServices.h"
#include "platform/SamplePictures.h"
#include "preview/DemonstrationPreview.h"
#include "preview/LivePreviewWindow.h"
#include "preview/ShopPreview.h"
#include "support/Driving.h"

#include <QComboBox>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QtTest>

#include <memory>

using namespace driving;

namespace {

// An effect window whose template is broken on purpose: its one widget's options do not parse.
class BrokenWindow : public EffectWindow
{
public:
    BrokenWindow(Services &services, const WindowHost *host)
        : EffectWindow(services, host,
                       {WindowId::ArrowCarousel, QStringLiteral("图片轮播（方向箭头）"), {}, QSize(300, 80),
                        {{ControlRow::Kind::Edit, "编辑框_标题", {10, 10, 200, 24}, "第一屏"}},
                        {},
                        {},
                        {}})
    {
    }
    QString templatePath() const override { return QStringLiteral("live-preview-test/broken.html"); }
    SubstitutionList substitutions() const override { return {kit().fromControl("标题", "编辑框_标题")}; }
};

// An effect window with a text, a link, a size and a colour field, whose template shows a picture
// that is not there.
class FieldsWindow : public EffectWindow
{
public:
    FieldsWindow(Services &services, const WindowHost *host)
        : EffectWindow(services, host,
                       {WindowId::SeamlessContent, QStringLiteral("自定义内容区无缝对接"), {}, QSize(300, 140),
                        {{ControlRow::Kind::Edit, "编辑框_标题", {10, 10, 200, 24}, "第一屏"},
                         {ControlRow::Kind::Edit, "编辑框_链接", {10, 40, 200, 24}, "http://shop.example/"},
                         {ControlRow::Kind::Edit, "编辑框_宽度", {10, 70, 60, 24}, "950"},
                         {ControlRow::Kind::Edit, "编辑框_颜色", {10, 100, 60, 24}, "#FF0000"}},
                        {},
                        {},
                        {}})
    {
    }
    QString templatePath() const override { return QStringLiteral("live-preview-test/fields.html"); }
    SubstitutionList substitutions() const override
    {
        return {kit().fromControl("标题字", "编辑框_标题"), kit().fromControl("链接址", "编辑框_链接"),
                kit().fromControl("宽度值", "编辑框_宽度"), kit().fromControl("颜色值", "编辑框_颜色")};
    }
    void reset()
    {
        setText(this, QStringLiteral("编辑框_标题"), QStringLiteral("第一屏"));
        setText(this, QStringLiteral("编辑框_链接"), QStringLiteral("http://shop.example/"));
        setText(this, QStringLiteral("编辑框_宽度"), QStringLiteral("950"));
        setText(this, QStringLiteral("编辑框_颜色"), QStringLiteral("#FF0000"));
    }
};

LivePreviewWindow::Status statusOf(int widgets, qint64 codeBytes)
{
    LivePreviewWindow::Status status;
    status.widgets = widgets;
    status.codeBytes = codeBytes;
    return status;
}

} // namespace

class TestLivePreview : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void typingIntoTheFlagshipUpdatesStatusAndPage();
    void flagshipSitsInItsColumnWithItsNavigationOverThePictures();
    void scrollPositionSurvivesAnUpdate();
    void updatesTakeDownTheWidgetsTheyReplace();
    void codeGoesInInPlaceUnlessItMustNot_data();
    void codeGoesInInPlaceUnlessItMustNot();
    void brokenTemplateShowsItsError();
    void previewPageCarriesTheShopSheetBeforeTheMarketplaces();
    void emptyDemonstrationGivesTheLocalExample_data();
    void emptyDemonstrationGivesTheLocalExample();
    void designCodeLeavesTheInputsAlone();
    void statusLineNamesEveryFault();
    void checkNamesWhatTheShopTakesOut_data();
    void checkNamesWhatTheShopTakesOut();
    void previewFollowsTheWindowEditedLast_data();
    void previewFollowsTheWindowEditedLast();
    void previewOpensBesideItsWindow_data();
    void previewOpensBesideItsWindow();

private:
    QJsonValue evaluate(const QString &expression);
    bool waitForUpdate(int timeoutMs = 20000);
    // The one fields window, shown with its design texts and followed by the live preview.
    FieldsWindow *followFieldsWindow();

    FakeServices m_services;
    std::unique_ptr<MainWindow> m_main;
    std::unique_ptr<FieldsWindow> m_fields;
    LivePreviewWindow *m_live = nullptr;
};

void TestLivePreview::initTestCase()
{
    // The pictures the program ships for the sample addresses (a test has no data folder).
    samplePictures::setDirectory(QStringLiteral(QIHUI_SOURCE_DIR "/samples"));
    m_main = std::make_unique<MainWindow>(m_services, Branding::makers());
    m_main->show();
    click(m_main.get(), QStringLiteral("超级按钮_实时预览"));
    m_live = m_main->livePreview();
    QVERIFY(m_live);
    QCOMPARE(m_live->windowTitle(), QStringLiteral("实时预览 — 全屏轮播"));
    m_live->setNetworkBlocked(true); // offline: the sample pictures come from the shipped files
    QVERIFY(m_live->isVisible());
    QCOMPARE(m_live->following(), m_main->form().widget(QStringLiteral("高级选择夹1.页0")));
    QVERIFY(waitForUpdate());
}

void TestLivePreview::cleanupTestCase()
{
    m_fields.reset();
    m_main.reset();
}

QJsonValue TestLivePreview::evaluate(const QString &expression)
{
    auto result = std::make_shared<QJsonValue>(QJsonValue::Undefined);
    auto answered = std::make_shared<bool>(false);
    m_live->view()->page()->runJavaScript(QStringLiteral("JSON.stringify(%1)").arg(expression),
                                          [result, answered](const QVariant &v) {
                                              *result = QJsonDocument::fromJson(QByteArray("[") + v.toString().toUtf8() + "]")
                                                            .array()
                                                            .at(0);
                                              *answered = true;
                                          });
    QDeadlineTimer deadline(10000);
    while (!*answered && !deadline.hasExpired())
        QTest::qWait(5);
    return *result;
}

bool TestLivePreview::waitForUpdate(int timeoutMs)
{
    QSignalSpy updated(m_live, &LivePreviewWindow::updated);
    return updated.wait(timeoutMs) && m_live->status().ready;
}

FieldsWindow *TestLivePreview::followFieldsWindow()
{
    if (!m_fields)
        m_fields = std::make_unique<FieldsWindow>(m_services, m_main.get());
    m_fields->show();
    m_fields->reset();
    m_main->openLivePreview(*m_fields);
    return m_fields.get();
}

void TestLivePreview::typingIntoTheFlagshipUpdatesStatusAndPage()
{
    // The status line describes the page shown: the flagship's four widgets, no error, the size
    // of exactly the code "生成代码" gives.
    const auto expected = [this](const QString &code) {
        const QByteArray bytes = QStringEncoder("GB18030").encode(code);
        return LivePreviewWindow::statusText(statusOf(4, bytes.size()));
    };
    auto *status = m_live->findChild<QLabel *>(QStringLiteral("标签_预览状态"));
    QVERIFY(status);
    QVERIFY2(status->text() == expected(m_main->flagshipCode()), qPrintable(status->toolTip()));
    QVERIFY2(status->text().startsWith(QStringLiteral("特效 4 个正常 · 代码 ")), qPrintable(status->text()));
    // All is well: green, and nothing to change before pasting.
    QVERIFY(status->styleSheet().contains(QStringLiteral("#107c10")));
    QVERIFY(m_live->findChild<QWidget *>(QStringLiteral("列表_粘贴前检查"))->isHidden());

    // Typing: one update after the keys settle, not one per key, with the typed address in the page.
    QSignalSpy updated(m_live, &LivePreviewWindow::updated);
    QLineEdit *link = m_main->findChild<QLineEdit *>(QStringLiteral("编辑框_链接01"));
    link->clear();
    QTest::keyClicks(link, QStringLiteral("http://shop.example/typed"));
    QVERIFY(updated.wait(5000));
    QTest::qWait(LivePreviewWindow::kSettleMs + 100);
    QCOMPARE(updated.size(), 1);
    QVERIFY(evaluate(QStringLiteral("!!document.querySelector('a[href=\"http://shop.example/typed\"]')")).toBool());
    QCOMPARE(status->text(), expected(m_main->flagshipCode()));
    // Generating in the preview leaves the clipboard, the messages and the code box alone.
    QVERIFY(m_services.clipboard.isEmpty());
    QVERIFY(m_services.messages.isEmpty());
    QVERIFY(text(m_main.get(), QStringLiteral("编辑框_代码")).isEmpty());

    // A changed choice counts as well: five pictures give one panel less.
    m_main->findChild<QComboBox *>(QStringLiteral("组合框1"))->setCurrentIndex(3);
    QVERIFY(waitForUpdate());
    QCOMPARE(evaluate(QStringLiteral("document.querySelectorAll('.fsc-panels > li').length")).toInt(), 5);
}

void TestLivePreview::flagshipSitsInItsColumnWithItsNavigationOverThePictures()
{
    // Offline: only the program's own sheet lays the page out. The carousel's module lies inside
    // the centred 950 column, the full-width pictures span the page, and the thumbnail strip lies
    // over the pictures (not under them, as it would without the positioned parts).
    const QJsonObject g = evaluate(QStringLiteral(
                                       "(function () { function r(s, up) { var e = document.querySelector(s); if (up) e = e.parentNode; var b = e.getBoundingClientRect();"
                                       " return {l: b.left, r: b.right, t: b.top, b: b.bottom}; }"
                                       " return {page: document.documentElement.clientWidth, column: r('#bd .main-wrap'),"
                                       " tabs: r('.J_TWidget[data-widget-type=Tabs]'), pictures: r('.fsc-panels', 1),"
                                       " thumbs: r('.fsc-thumbs')}; })()"))
                              .toObject();
    const auto box = [&](const char *name) { return g.value(QLatin1String(name)).toObject(); };
    const auto at = [](const QJsonObject &o, const char *side) { return o.value(QLatin1String(side)).toDouble(); };
    const double page = g.value(QStringLiteral("page")).toDouble();
    QVERIFY(qAbs(page - m_live->pageWidth()) <= 1);
    // (Edges are fractions of a pixel off where the view scales the page.)
    QVERIFY(qAbs(at(box("column"), "r") - at(box("column"), "l") - 950) <= 1);
    QVERIFY(qAbs(at(box("column"), "l") - (page - 950) / 2) <= 1);
    QVERIFY(at(box("tabs"), "l") >= at(box("column"), "l") && at(box("tabs"), "r") <= at(box("column"), "r"));
    QVERIFY(qAbs(at(box("pictures"), "r") - at(box("pictures"), "l") - 1920) <= 1);
    QVERIFY(at(box("thumbs"), "t") >= at(box("pictures"), "t"));
    QVERIFY2(at(box("thumbs"), "b") <= at(box("pictures"), "b"), qPrintable(QJsonDocument(g).toJson()));
}

void TestLivePreview::scrollPositionSurvivesAnUpdate()
{
    // A small view, so that the page can scroll.
    const QSize size = m_live->size();
    m_live->findChild<QComboBox *>(QStringLiteral("组合框_预览宽度"))->setCurrentIndex(2); // 1280
    m_live->resize(500, 130);
    QTRY_VERIFY(qAbs(evaluate(QStringLiteral("window.innerWidth")).toDouble() - 1280) <= 1);
    // A scaled page scrolls by whole pixels of the screen: a few of the page's own.
    const double slack = 1 / m_live->view()->zoomFactor() + 0.5;
    QTRY_VERIFY(qAbs(evaluate(QStringLiteral("(window.scrollTo(0, 150), window.scrollY)")).toDouble() - 150) <= slack);
    const double before = evaluate(QStringLiteral("window.scrollY")).toDouble();
    setText(m_main.get(), QStringLiteral("编辑框大图尺寸2"), QStringLiteral("620"));
    QVERIFY(waitForUpdate());
    QVERIFY(evaluate(QStringLiteral("document.body.innerHTML.indexOf('height=\"620\"') >= 0")).toBool());
    QVERIFY2(qAbs(evaluate(QStringLiteral("window.scrollY")).toDouble() - before) <= slack, qPrintable(QString::number(evaluate(QStringLiteral("window.scrollY")).toDouble()) + QStringLiteral(" ") + QString::number(before)));
    m_live->resize(size);
    m_live->findChild<QComboBox *>(QStringLiteral("组合框_预览宽度"))->setCurrentIndex(0);
}

void TestLivePreview::updatesTakeDownTheWidgetsTheyReplace()
{
    // The page stays (no reload); each update makes the flagship's widgets anew and takes down
    // the ones it replaces, whose timers would otherwise go on acting on markup that is gone.
    QVERIFY(evaluate(QStringLiteral("(window.__samePage = true, window.__oldCarousel = __widgetRuntime.instances[1], true)")).toBool());
    for (int i = 0; i < 3; ++i) {
        setText(m_main.get(), QStringLiteral("编辑框_链接01"), QStringLiteral("http://shop.example/again-%1").arg(i));
        m_live->refresh();
        QVERIFY(waitForUpdate());
    }
    QVERIFY(evaluate(QStringLiteral("window.__samePage === true")).toBool());
    QVERIFY(evaluate(QStringLiteral("!!document.querySelector('a[href=\"http://shop.example/again-2\"]')")).toBool());
    QCOMPARE(evaluate(QStringLiteral("__widgetRuntime.instances.length")).toInt(), 4);
    QCOMPARE(evaluate(QStringLiteral("document.querySelectorAll('.J_TWidget[data-widget-type]').length")).toInt(), 4);
    QVERIFY(evaluate(QStringLiteral("window.__oldCarousel.container === null && window.__oldCarousel !== __widgetRuntime.instances[1]")).toBool());
    // The new carousel switches.
    QVERIFY(evaluate(QStringLiteral("(__widgetRuntime.instances[1].switchTo(2), true)")).toBool());
    QTRY_COMPARE(evaluate(QStringLiteral("__widgetRuntime.instances[1].activeIndex")).toInt(), 2);
    QVERIFY2(m_live->status().errors.isEmpty(), qPrintable(m_live->status().errors.join(u'\n')));
}

void TestLivePreview::codeGoesInInPlaceUnlessItMustNot_data()
{
    // The title typed first, then the title typed next: whether the page took the second code in
    // place, and how the status line begins then (its figures are those of a whole page).
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("inPlace");
    QTest::addColumn<QString>("status");
    const QString plain = QStringLiteral("第一屏");
    QTest::newRow("text") << plain << "第二屏" << true << "没有特效 · 图片 1 张打不开 · 代码";
    QTest::newRow("a handler goes in in place and runs")
        << plain << "<img src=\"qihui-none.png\" onerror=\"alert(1)\">" << true
        << "没有特效 · 脚本出错 1 处 · 图片 2 张打不开 · 粘贴前要改 1 处 · 代码";
    QTest::newRow("after a handler: a whole page") << "<b onclick=\"x()\">买</b>" << "第二屏" << false
                                                   << "没有特效 · 图片 1 张打不开 · 代码";
    QTest::newRow("after a script address: a whole page") << "<a href=\"javascript:go()\">去</a>" << "第二屏" << false
                                                           << "没有特效 · 图片 1 张打不开 · 代码";
    QTest::newRow("a script: a whole page") << plain << "<script>document.title = '换了'</script>" << false
                                            << "没有特效 · 图片 1 张打不开 · 粘贴前要改 1 处 · 代码";
    QTest::newRow("closing the module: a whole page") << plain << "</span></div></div>" << false
                                                      << "没有特效 · 图片 1 张打不开 · 粘贴前要改 1 处 · 代码";
    // What that code moved out of the module would stay on a page that took the next code in place.
    QTest::newRow("after closing the module: a whole page") << "</span></div></div>" << "第二屏" << false
                                                            << "没有特效 · 图片 1 张打不开 · 代码";
}

void TestLivePreview::codeGoesInInPlaceUnlessItMustNot()
{
    QFETCH(QString, before);
    QFETCH(QString, typed);
    QFETCH(bool, inPlace);
    QFETCH(QString, status);

    FieldsWindow *window = followFieldsWindow();
    setText(window, QStringLiteral("编辑框_标题"), before);
    m_live->refresh();
    QVERIFY(waitForUpdate());
    QVERIFY(evaluate(QStringLiteral("(window.__samePage = true)")).toBool());
    setText(window, QStringLiteral("编辑框_标题"), typed);
    m_live->refresh();
    QVERIFY(waitForUpdate());
    QCOMPARE(evaluate(QStringLiteral("window.__samePage === true")).toBool(), inPlace);
    auto *line = m_live->findChild<QLabel *>(QStringLiteral("标签_预览状态"));
    QTRY_VERIFY2(line->text().startsWith(status), qPrintable(line->text()));
    if (typed.contains(QStringLiteral("document.title")))
        QCOMPARE(evaluate(QStringLiteral("document.title")).toString(), QStringLiteral("换了"));
}

void TestLivePreview::brokenTemplateShowsItsError()
{
    // F5 in an effect window points the preview at that window.
    BrokenWindow broken(m_services, m_main.get());
    broken.show();
    broken.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&broken));
    QSignalSpy updated(m_live, &LivePreviewWindow::updated);
    QTest::keyClick(&broken, Qt::Key_F5);
    QCOMPARE(m_live->following(), &broken);
    QVERIFY(updated.wait(20000));
    auto *status = m_live->findChild<QLabel *>(QStringLiteral("标签_预览状态"));
    QVERIFY2(status->text().startsWith(QStringLiteral("没有特效 · 脚本出错 1 处 · ")), qPrintable(status->text()));
    QVERIFY2(status->toolTip().contains(QStringLiteral("config does not parse")), qPrintable(status->toolTip()));
    QCOMPARE(m_live->windowTitle(), QStringLiteral("实时预览 — 图片轮播（方向箭头）"));

    // Back on the flagship: F5 there follows the flagship page again, free of errors.
    m_main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_main.get()));
    QTest::keyClick(m_main.get(), Qt::Key_F5);
    QVERIFY(waitForUpdate());
    QVERIFY2(status->text().startsWith(QStringLiteral("特效 4 个正常 · 代码 ")), qPrintable(status->text()));
    QVERIFY(status->toolTip().isEmpty());
}

void TestLivePreview::previewPageCarriesTheShopSheetBeforeTheMarketplaces()
{
    // The shop page of "预览效果" carries the program's sheet, ahead of the marketplace's own
    // sheets, which have the last word when they arrive.
    const QString page = QStringDecoder("GB18030").decode(shopPreview::pageBytes());
    const qsizetype ours = page.indexOf(QStringLiteral(".footer-more-trigger { position: absolute"));
    QVERIFY(ours > 0);
    QVERIFY(ours < page.indexOf(QStringLiteral("<link rel=\"stylesheet\"")));
    QVERIFY(!page.contains(shopPreview::kStyleWord));
    QCOMPARE(page.count(shopPreview::kWord), 1);
}

void TestLivePreview::emptyDemonstrationGivesTheLocalExample_data()
{
    QTest::addColumn<QString>("fetched");
    QTest::addColumn<bool>("local");
    QTest::newRow("nothing") << QString() << true;
    QTest::newRow("blank lines") << QStringLiteral(" \r\n\t") << true;
    QTest::newRow("a demonstration") << QStringLiteral("<div>演示</div>") << false;
}

void TestLivePreview::emptyDemonstrationGivesTheLocalExample()
{
    QFETCH(QString, fetched);
    QFETCH(bool, local);
    const QString code = demonstrationOrLocalExample(fetched, [] { return QStringLiteral("<div>本地</div>"); });
    if (local)
        QCOMPARE(code, localExampleNote() + QStringLiteral("\r\n<div>本地</div>"));
    else
        QCOMPARE(code, fetched);
    QCOMPARE(demonstrationOrLocalExample(fetched, {}), fetched);
}

void TestLivePreview::designCodeLeavesTheInputsAlone()
{
    // The local example is the window's effect for its design inputs, whatever the owner typed;
    // what the owner typed stays, and nothing that follows the inputs notices.
    QWidget *window = m_main->openFromCatalogue(QStringLiteral("按钮4")); // the arrow carousel, 8 pictures
    auto *effect = qobject_cast<EffectWindow *>(window);
    QVERIFY(effect);
    const QString design = effect->code();
    setText(window, QStringLiteral("编辑框_图片地址1"), QStringLiteral("http://typed.example/1.jpg"));
    effect->findChild<QComboBox *>(QStringLiteral("组合框1"))->setCurrentIndex(0);
    const QString typed = effect->code();
    QVERIFY(typed.contains(QStringLiteral("http://typed.example/1.jpg")));

    QSignalSpy changed(effect->findChild<QLineEdit *>(QStringLiteral("编辑框_图片地址1")), &QLineEdit::textChanged);
    QCOMPARE(effect->designCode(), design);
    QCOMPARE(effect->code(), typed);
    QCOMPARE(changed.size(), 0);
    effect->close();
}

void TestLivePreview::statusLineNamesEveryFault()
{
    // A picture that is not there, an alert and an event handler typed into a text field: each is
    // in the status line, in words, and the line is red.
    FieldsWindow window(m_services, m_main.get());
    window.show();
    m_main->openLivePreview(window);
    QVERIFY(waitForUpdate());
    setText(&window, QStringLiteral("编辑框_标题"), QStringLiteral("<b onclick=\"buy()\">买</b><script>alert('来')</script>"));
    m_live->refresh();
    QVERIFY(waitForUpdate());
    auto *status = m_live->findChild<QLabel *>(QStringLiteral("标签_预览状态"));
    const QByteArray bytes = QStringEncoder("GB18030").encode(window.code());
    QCOMPARE(status->text(), QStringLiteral("没有特效 · 脚本出错 1 处 · 图片 1 张打不开 · 粘贴前要改 2 处 · 代码 %1 KB")
                                 .arg(QString::number(double(bytes.size()) / 1024.0, 'f', 1)));
    QVERIFY(status->styleSheet().contains(QStringLiteral("#c00000")));
    // On hover: the error's own text first, then what to change, with the field it came from.
    const QStringList details = status->toolTip().split(u'\n');
    QVERIFY2(details.value(0).startsWith(QStringLiteral("脚本错误：")) && details.value(0).contains(QStringLiteral("alert(\"来\")")),
             qPrintable(status->toolTip()));
    QCOMPARE(details.size(), 3);
    const QString findings = details[1] + details[2];
    QVERIFY2(findings.contains(QStringLiteral("<script>")) && findings.contains(QStringLiteral("onclick")), qPrintable(findings));
    QVERIFY(details[1].endsWith(QStringLiteral("（来自 编辑框_标题）")) && details[2].endsWith(QStringLiteral("（来自 编辑框_标题）")));
    auto *panel = m_live->findChild<QListWidget *>(QStringLiteral("列表_粘贴前检查"));
    QVERIFY(panel->isVisible());
    QCOMPARE(panel->count(), 2);
    // The check reads the code and leaves it as it is: the typed markup is in the page.
    QVERIFY(evaluate(QStringLiteral("!!document.querySelector('.qihui-fields b[onclick]')")).toBool());
    window.close();
}

void TestLivePreview::checkNamesWhatTheShopTakesOut_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("expected"); // "kind field", in the order of the findings

    const QString title = QStringLiteral("编辑框_标题");
    QTest::newRow("nothing to change") << title << "第一屏" << QStringList{};
    QTest::newRow("markup that stays") << title << "<b>新品</b><br><img src=\"qihui-a.png\" width=\"50%\">" << QStringList{};
    QTest::newRow("script") << title << "<SCRIPT>alert(1)</SCRIPT>" << QStringList{"script 编辑框_标题"};
    QTest::newRow("event handler") << title << "<span onmouseover=\"x()\">看</span>" << QStringList{"handler 编辑框_标题"};
    QTest::newRow("javascript link") << title << "<a href=\" java\tscript:go()\">去</a>" << QStringList{"address 编辑框_标题"};
    QTest::newRow("data picture") << title << "<img src=\"data:image/png;base64,AAAA\">" << QStringList{"address 编辑框_标题"};
    QTest::newRow("embedded page") << title << "<iframe src=\"http://a.example/\"></iframe>" << QStringList{"frame 编辑框_标题"};
    QTest::newRow("form") << title << "<form><input></form>" << QStringList{"frame 编辑框_标题"};
    QTest::newRow("div left open") << title << "<div class=\"box\">" << QStringList{"unclosed "};
    QTest::newRow("comment left open") << title << "<!-- 备注" << QStringList{"unclosed "};
    QTest::newRow("text area left open") << title << "<textarea>" << QStringList{"unclosed "};
    QTest::newRow("closes the module") << title << "</div></div>" << QStringList{"stray-close "};
    QTest::newRow("list left open is closed by the module") << title << "<ul><li>一" << QStringList{};
    QTest::newRow("letters for a width") << "编辑框_宽度" << "abc" << QStringList{"size-field 编辑框_宽度", "css 编辑框_宽度"};
    QTest::newRow("full-width width is mended") << "编辑框_宽度" << "９５０" << QStringList{};
    QTest::newRow("no colour") << "编辑框_颜色" << "大红" << QStringList{"css 编辑框_颜色"};
    QTest::newRow("refused link is written as #") << "编辑框_链接" << "javascript:alert(1)" << QStringList{};
}

void TestLivePreview::checkNamesWhatTheShopTakesOut()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QStringList, expected);

    FieldsWindow *window = followFieldsWindow();
    setText(window, field, typed);
    m_live->refresh();
    QVERIFY(waitForUpdate());
    QStringList found;
    for (const pasteCheck::Finding &finding : m_live->status().findings)
        found << finding.kind + u' ' + finding.field;
    QCOMPARE(found, expected);
}

void TestLivePreview::previewFollowsTheWindowEditedLast_data()
{
    // Steps: "open A" (the arrow carousel) or "open B" (the accordion) from the catalogue,
    // "activate X", "type X" (a change to X's inputs), "close X"; X is A, B or main (the
    // flagship). Then the top bar opens the preview.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("followed");
    QTest::newRow("only the flagship") << QStringList{} << "main";
    QTest::newRow("the top bar keeps the effect window") << QStringList{"open A", "activate main"} << "A";
    QTest::newRow("typing in the flagship takes it over") << QStringList{"open A", "activate main", "type main"} << "main";
    QTest::newRow("activated last") << QStringList{"open A", "open B", "activate A", "activate main"} << "A";
    QTest::newRow("typed last") << QStringList{"open A", "open B", "type A"} << "A";
    QTest::newRow("a closed window gives way") << QStringList{"open A", "open B", "close B"} << "A";
    QTest::newRow("back to the flagship when all are closed") << QStringList{"open A", "close A"} << "main";
}

void TestLivePreview::previewFollowsTheWindowEditedLast()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, followed);

    m_live->close();
    if (m_fields)
        m_fields->hide();
    // Each row starts on the flagship.
    static int typed = 0;
    setText(m_main.get(), QStringLiteral("编辑框_链接02"), QStringLiteral("http://shop.example/%1").arg(++typed));
    QHash<QString, QPointer<QWidget>> windows{{QStringLiteral("main"), m_main.get()}};
    const QHash<QString, QString> buttons{{QStringLiteral("A"), QStringLiteral("按钮4")}, {QStringLiteral("B"), QStringLiteral("按钮5")}};
    const QHash<QString, QString> fields{{QStringLiteral("main"), QStringLiteral("编辑框_链接02")},
                                         {QStringLiteral("A"), QStringLiteral("编辑框_链接地址1")}};
    for (const QString &step : steps) {
        const QString action = step.section(u' ', 0, 0);
        const QString name = step.section(u' ', 1);
        if (action == QLatin1String("open")) {
            // (The desktop brings a window forward as it opens; the test's screen needs a hand.)
            windows[name] = m_main->openFromCatalogue(buttons[name]);
            QVERIFY(windows[name]);
            windows[name]->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(windows[name]));
        } else if (action == QLatin1String("activate")) {
            windows[name]->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(windows[name]));
        } else if (action == QLatin1String("type")) {
            setText(windows[name], fields[name], QStringLiteral("http://shop.example/typed-%1").arg(++typed));
        } else if (action == QLatin1String("close")) {
            windows[name]->close();
            QTRY_VERIFY(!windows[name]);
        }
    }
    QCOMPARE(m_main->editedWindow(), windows[followed].data());
    // The top bar: pressing it brings the main window forward, which changes nothing.
    m_main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_main.get()));
    click(m_main.get(), QStringLiteral("超级按钮_实时预览"));
    QVERIFY(m_live->isVisible());
    auto *effect = qobject_cast<EffectWindow *>(windows[followed].data());
    QCOMPARE(m_live->following(), effect ? static_cast<QWidget *>(effect) : m_main->form().widget(QStringLiteral("高级选择夹1.页0")));
    QCOMPARE(m_live->windowTitle(), QStringLiteral("实时预览 — ") + (effect ? effect->designTitle() : QStringLiteral("全屏轮播")));
    // Until the new page is described, the status line says nothing of the page before.
    auto *status = m_live->findChild<QLabel *>(QStringLiteral("标签_预览状态"));
    if (!m_live->status().ready)
        QVERIFY(status->text().isEmpty());
    QVERIFY(waitForUpdate());
    QVERIFY(!status->text().isEmpty());
    for (const QString &key : {QStringLiteral("A"), QStringLiteral("B")})
        if (windows.value(key))
            windows[key]->close();
}

void TestLivePreview::previewOpensBesideItsWindow_data()
{
    QTest::addColumn<QRect>("followed");
    QTest::addColumn<QPoint>("place");
    // A 1000 × 700 preview on a 1920 × 1050 screen.
    QTest::newRow("right of it") << QRect(50, 50, 833, 638) << QPoint(891, 50);
    QTest::newRow("left of it") << QRect(1100, 100, 700, 500) << QPoint(92, 100);
    QTest::newRow("no room: the roomier side's edge") << QRect(400, 100, 900, 500) << QPoint(920, 100);
    QTest::newRow("kept on the screen below") << QRect(20, 600, 600, 400) << QPoint(628, 350);
}

void TestLivePreview::previewOpensBesideItsWindow()
{
    QFETCH(QRect, followed);
    QFETCH(QPoint, place);
    const QRect screen(0, 0, 1920, 1050);
    const QPoint at = LivePreviewWindow::besidePlace(followed, QSize(1000, 700), screen);
    QCOMPARE(at, place);
    const QRect preview(at, QSize(1000, 700));
    QVERIFY(screen.contains(preview));
    if (followed.left() >= 1000 + 8 || screen.right() - followed.right() >= 1000 + 8)
        QVERIFY(!preview.intersects(followed));
}

QTEST_MAIN(TestLivePreview)
#include "tst_live_preview.moc"

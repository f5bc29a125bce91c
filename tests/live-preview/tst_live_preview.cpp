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
                       {WindowId::ArrowCarousel, QSize(300, 80),
                        {{Control::Kind::Edit, "编辑框_标题", {10, 10, 200, 24}, "第一屏"}},
                        {},
                        {},
                        QStringLiteral("按钮_生成代码"),
                        false})
    {
    }
    QString templatePath() const override { return QStringLiteral("live-preview-test/broken.html"); }
    SubstitutionList substitutions() const override { return {inputs().fromControl("标题", "编辑框_标题")}; }
};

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
    void brokenTemplateShowsItsError();
    void previewPageCarriesTheShopSheetBeforeTheMarketplaces();
    void emptyDemonstrationGivesTheLocalExample_data();
    void emptyDemonstrationGivesTheLocalExample();
    void designCodeLeavesTheInputsAlone();

private:
    QJsonValue evaluate(const QString &expression);
    bool waitForUpdate(int timeoutMs = 20000);

    FakeServices m_services;
    std::unique_ptr<MainWindow> m_main;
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
    QCOMPARE(m_live->windowTitle(), QStringLiteral("实时预览"));
    m_live->setNetworkBlocked(true); // offline: the sample pictures come from the shipped files
    QVERIFY(m_live->isVisible());
    QCOMPARE(m_live->following(), m_main->named().widget(QStringLiteral("高级选择夹1.页0")));
    QVERIFY(waitForUpdate());
}

void TestLivePreview::cleanupTestCase() { m_main.reset(); }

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

void TestLivePreview::typingIntoTheFlagshipUpdatesStatusAndPage()
{
    // The status line describes the page shown: the flagship's four widgets, no error, the size
    // of exactly the code "生成代码" gives.
    const auto expected = [this](const QString &code) {
        const QByteArray bytes = QStringEncoder("GB18030").encode(code);
        return LivePreviewWindow::statusText(4, 0, 0, bytes.size());
    };
    auto *status = m_live->findChild<QLabel *>(QStringLiteral("标签_预览状态"));
    QVERIFY(status);
    QCOMPARE(status->text(), expected(m_main->flagshipCode()));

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
    QVERIFY2(status->text().startsWith(QStringLiteral("控件 0 · 错误 1 · ")), qPrintable(status->text()));
    QVERIFY2(status->toolTip().contains(QStringLiteral("config does not parse")), qPrintable(status->toolTip()));

    // Back on the flagship: F5 there follows the flagship page again, free of errors.
    m_main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_main.get()));
    QTest::keyClick(m_main.get(), Qt::Key_F5);
    QVERIFY(waitForUpdate());
    QVERIFY2(status->text().startsWith(QStringLiteral("控件 4 · 错误 0 · ")), qPrintable(status->text()));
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

QTEST_MAIN(TestLivePreview)
#include "tst_live_preview.moc"

// The template check: code generated through the real windows runs with the bundled widget
// library and the bootstrap in an offscreen browser, and must bring up exactly the widgets its
// template declares, without errors, with lazy pictures that load when their panel is shown.
// Then the geometry pass measures the same code on a shop-like page (Geometry.h). Every window's
// rows are declared in rows/*.cpp; this file runs them, and holds the checks of the harness itself.
#include "app/Branding.h"
#include "app/MainWindow.h"
#include "effects/EffectWindow.h"
#include "platform/FakeServices.h"
#include "platform/SamplePictures.h"
#include "preview/WidgetRuntime.h"
#include "Geometry.h"
#include "TemplateCheck.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The declared row called `name` (rows/*.cpp), or null.
const CheckRow *declaredRow(const QString &name)
{
    for (const CheckRow &row : checkRows())
        if (row.name == name)
            return &row;
    return nullptr;
}

// What a row's window generated, with what the row declared and typed.
struct Generated
{
    TemplateCase c;
    QString code;
    QStringList typed;
};

} // namespace

class TestRuntime : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void windowRows_data();
    void windowRows();
    void brokenConfigNamesWindowAndVariant();
    void scriptErrorFailsTheCheck();
    void libraryLoadsFromAWrittenCopy();
    void lastPictureWaitsForItsPanel_data();
    void lastPictureWaitsForItsPanel();
    void markedHeadDoesNotPickTheStartTab_data();
    void markedHeadDoesNotPickTheStartTab();
    void currentMarkerMustMove_data();
    void currentMarkerMustMove();
    void customerCannotUseIt_data();
    void customerCannotUseIt();
    void customerCannotReadIt_data();
    void customerCannotReadIt();
    void lazyPictureInViewIsStillLoading_data();
    void lazyPictureInViewIsStillLoading();

private:
    // Opens the window of the declared row `name` (for a row without a catalogue button, the main
    // window's own page), types the row's inputs and generates. The test fails when a control the
    // row names is missing, when nothing is generated, when the code lacks a typed input or when
    // it keeps a word of its template.
    void generate(const QString &name, Generated &out);
    // The geometry pass of a row whose template check passed; a known fault of the row is
    // reported as an expected failure.
    void verifyGeometry(const QString &row, const TemplateCase &c, const QString &code, const QStringList &typed);

    QTemporaryDir m_dir;
    Pictures m_pictures;
    std::unique_ptr<WidgetRuntime> m_runtime;
    std::unique_ptr<GeometryPass> m_geometry;
    qint64 m_geometryMs = 0;
};

void TestRuntime::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const QDir dir(m_dir.path());
    for (int i = 0; i < kPictureCount; ++i) {
        // Distinct bytes as well as distinct names, so no two fields share a picture.
        const QColor colour = QColor::fromHsv(i * 359 / kPictureCount, 255, 255);
        QString url;
        QVERIFY(writePicture(dir, QStringLiteral("banner-%1.png").arg(i + 1), png(kBannerWidth, 12, colour), &url));
        m_pictures.banners << url;
        m_pictures.thumbs << QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png(12, 4, colour).toBase64());
    }
    QVERIFY(writePicture(dir, QStringLiteral("arrow-left.png"), png(8, 8, Qt::black), &m_pictures.arrowLeft));
    QVERIFY(writePicture(dir, QStringLiteral("arrow-right.png"), png(8, 8, Qt::white), &m_pictures.arrowRight));
    // The previews show the shipped sample pictures for the sample addresses a window starts with.
    samplePictures::setDirectory(QStringLiteral(QIHUI_SOURCE_DIR "/samples"));
    m_runtime = std::make_unique<WidgetRuntime>();
    m_geometry = std::make_unique<GeometryPass>(*m_runtime, m_pictures);
    QVERIFY2(m_geometry->ready(), "the geometry pass has no picture server or no measuring script");
    qInfo().noquote() << "pictures of the effects go to" << GeometryPass::pictureFolder();
}

void TestRuntime::cleanupTestCase()
{
    qInfo().noquote() << "the geometry pass took" << m_geometryMs << "ms of the run";
    m_geometry.reset();
    m_runtime.reset();
}

void TestRuntime::verifyGeometry(const QString &row, const TemplateCase &c, const QString &code, const QStringList &typed)
{
    QElapsedTimer clock;
    clock.start();
    const GeometryRun run = m_geometry->check(row, c, code, typed);
    m_geometryMs += clock.elapsed();
    QVERIFY2(run.error.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(c.window, run.error)));
    const KnownFault known = knownFault(row);
    QStringList expected, unexpected;
    for (const QString &fault : run.faults)
        (fault.size() > 2 && fault.startsWith(u'(') && known.checks.contains(fault.at(1)) ? expected : unexpected) << fault;
    QVERIFY2(unexpected.isEmpty(),
             qPrintable(QStringLiteral("%1, variant N=%2 (%3) on the shop page: %4")
                            .arg(c.window)
                            .arg(c.n)
                            .arg(c.templatePath, unexpected.join(QStringLiteral(" | ")))));
    if (!QString(known.checks).remove(u't').isEmpty()) {
        QEXPECT_FAIL("", qPrintable(QStringLiteral("known geometry fault (KnownFaults.cpp): ") + known.seen), Continue);
        QVERIFY2(expected.isEmpty(), qPrintable(expected.join(QStringLiteral(" | "))));
    }
}

void TestRuntime::generate(const QString &name, Generated &out)
{
    // Through the real window: open it from the catalogue, type the row's inputs, generate. The
    // code holds every typed input and none of the template's words.
    const CheckRow *r = declaredRow(name);
    QVERIFY2(r, qPrintable(QStringLiteral("no declared row ") + name));
    FakeServices services;
    MainWindow main(services, Branding::makers());
    QWidget *w = r->opener.isEmpty() ? &main : main.openFromCatalogue(r->opener);
    QVERIFY2(w, qPrintable(QStringLiteral("no window behind ") + r->opener));
    RowFiller filler(w, m_pictures);
    out.c = r->fill(filler);
    QVERIFY2(filler.missing().isEmpty(), qPrintable(QStringLiteral("missing: ") + filler.missing().join(QStringLiteral(", "))));
    auto *button = w->findChild<QPushButton *>(r->generateButton);
    QVERIFY2(button, qPrintable(r->generateButton));
    services.clipboard.clear();
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, 4));
    out.code = services.clipboard;
    out.typed = filler.typed();
    QVERIFY2(!out.code.isEmpty(), "nothing was generated");
    for (const QString &typed : filler.typed())
        QVERIFY2(out.code.contains(typed), qPrintable(QStringLiteral("the code lacks the typed input \"%1\"").arg(typed.left(120))));
    if (auto *effect = qobject_cast<EffectWindow *>(w)) {
        const SubstitutionList steps = effect->substitutions();
        for (const SubstitutionStep &step : steps) {
            bool inValue = false;
            for (const SubstitutionStep &other : steps)
                inValue = inValue || other.value().contains(step.word);
            QVERIFY2(inValue || !out.code.contains(step.word), qPrintable(QStringLiteral("the word \"%1\" is left").arg(step.word)));
        }
    }
    main.registry().closeAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // before their host goes
}

void TestRuntime::windowRows_data()
{
    QTest::addColumn<QString>("row");
    for (const CheckRow &row : checkRows())
        QTest::newRow(qPrintable(row.name)) << row.name;
}

void TestRuntime::windowRows()
{
    // The row's code runs as declared, then stands the geometry pass.
    QFETCH(QString, row);
    Generated g;
    generate(row, g);
    if (QTest::currentTestFailed())
        return;
    const QString failure = checkTemplate(*m_runtime, g.c, g.code);
    if (knownFault(row).checks.contains(u't')) {
        // The row's own declarations fail on the shop's overlay sheet; its template is being mended.
        QEXPECT_FAIL("", qPrintable(QStringLiteral("known fault, template being mended: ") + knownFault(row).seen), Continue);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    } else {
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
    verifyGeometry(row, g.c, g.code, g.typed);
}

void TestRuntime::brokenConfigNamesWindowAndVariant()
{
    Generated g;
    generate(QStringLiteral("flagship N=4"), g);
    if (QTest::currentTestFailed())
        return;
    QString code = g.code;
    // The carousel's config loses the quote that closes its first key.
    const QString intact = QStringLiteral("{'contentCls':'fsc-panels'");
    QCOMPARE(code.count(intact), 1);
    code.replace(intact, QStringLiteral("{'contentCls:'fsc-panels'"));

    const QString failure = checkTemplate(*m_runtime, g.c, code);
    qInfo().noquote() << "the check reports:" << failure;
    QVERIFY2(failure.startsWith(QStringLiteral("flagship page of the main window, variant N=4 "
                                               "(fullscreen-carousel/flagship/4-marker.html): the bootstrap recorded errors: ")),
             qPrintable(failure));
    QVERIFY2(failure.contains(QStringLiteral("(Carousel): config does not parse")), qPrintable(failure));
}

void TestRuntime::scriptErrorFailsTheCheck()
{
    // A script that throws while the page starts is caught from the console, even when every
    // widget comes up.
    Generated g;
    generate(QStringLiteral("poster N=2"), g);
    if (QTest::currentTestFailed())
        return;
    const QString code = g.code + QStringLiteral("<script>undefinedShopHelper();</script>");
    const QString failure = checkTemplate(*m_runtime, g.c, code);
    QVERIFY2(failure.contains(QStringLiteral("variant N=2 (fullscreen-carousel/poster/2.html): script errors on the "
                                             "console: ")),
             qPrintable(failure));
    QVERIFY2(failure.contains(QStringLiteral("undefinedShopHelper is not defined")), qPrintable(failure));
}

void TestRuntime::libraryLoadsFromAWrittenCopy()
{
    // A page opened outside the program finds the library in a folder: every file is written,
    // a second extraction leaves them alone, and a damaged file is put right.
    QTemporaryDir dir;
    QString error;
    const QString tags = WidgetRuntime::extract(dir.path(), &error);
    QVERIFY2(!tags.isEmpty(), qPrintable(error));
    const QStringList files = WidgetRuntime::libraryFiles();
    QCOMPARE(files.first(), QStringLiteral("build/kissy-min.js"));
    QVERIFY(files.contains(QStringLiteral("build/switchable-min.js")));
    for (const QString &file : files) {
        const QString path = dir.filePath(QStringLiteral("kissy/") + file);
        QVERIFY2(QFileInfo(path).size() > 0, qPrintable(path));
        QVERIFY2(tags.contains(QUrl::fromLocalFile(path).toString()), qPrintable(file));
    }
    const QString boot = dir.filePath(QStringLiteral("runtime/widget-bootstrap.js"));
    QVERIFY(tags.trimmed().endsWith(QStringLiteral("<script src=\"%1\"></script>").arg(QUrl::fromLocalFile(boot).toString())));

    const QDateTime written = QFileInfo(boot).lastModified();
    QFile damaged(dir.filePath(QStringLiteral("kissy/build/switchable-min.js")));
    QVERIFY(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    damaged.write("broken");
    damaged.close();
    QTest::qWait(20);
    QCOMPARE(WidgetRuntime::extract(dir.path(), &error), tags);
    QCOMPARE(QFileInfo(boot).lastModified(), written);
    QVERIFY(QFileInfo(damaged.fileName()).size() > 1000);

    // The page itself from the same folder, as a file.
    Generated g;
    generate(QStringLiteral("flagship N=3"), g);
    if (QTest::currentTestFailed())
        return;
    const QString &code = g.code;
    const RuntimeResult result =
        m_runtime->run(code, tags, QUrl::fromLocalFile(dir.filePath(QStringLiteral("preview.html"))));
    QVERIFY2(result.ok(), qPrintable(result.summary()));
    QCOMPARE(result.typeList(), QStringLiteral("Tabs,Carousel,Popup,Popup"));

    // The per-user copy is the same library, and comes back when its folder was cleaned.
    QStandardPaths::setTestModeEnabled(true);
    const QString installDir = WidgetRuntime::installDirectory();
    QVERIFY(installDir.endsWith(QStringLiteral("/runtime")));
    const QString installed = WidgetRuntime::installedScriptTags();
    QVERIFY(!installed.isEmpty());
    QVERIFY(installed.contains(QUrl::fromLocalFile(installDir).toString() + QStringLiteral("/kissy/build/kissy-min.js")));
    const QString seed = installDir + QStringLiteral("/kissy/build/kissy-min.js");
    QVERIFY(QFile::remove(seed));
    QCOMPARE(WidgetRuntime::installedScriptTags(), installed);
    QVERIFY(QFileInfo(seed).size() > 1000);
    QVERIFY(QDir(installDir).removeRecursively());
}

void TestRuntime::lastPictureWaitsForItsPanel_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<int>("carousel");
    QTest::newRow("flagship") << QStringLiteral("flagship N=5") << 1;
    QTest::newRow("poster") << QStringLiteral("poster N=5") << 0;
}

void TestRuntime::lastPictureWaitsForItsPanel()
{
    // Lazy loading is real: the first banner loads at once, the last one keeps its address in
    // data-ks-lazyload and shows no picture until its panel is switched to.
    QFETCH(QString, row);
    QFETCH(int, carousel);
    Generated g;
    generate(row, g);
    if (QTest::currentTestFailed())
        return;
    const QString &code = g.code;
    const RuntimeResult result = m_runtime->run(code);
    QVERIFY2(result.ok(), qPrintable(result.summary()));
    QVERIFY(QTest::qWaitFor([&] { return m_runtime->panelPicture(carousel, 0).naturalWidth == kBannerWidth; }, 5000));
    const WidgetRuntime::Picture waiting = m_runtime->panelPicture(carousel, 4);
    QCOMPARE(waiting.lazy, m_pictures.banners[4]);
    QVERIFY(waiting.src != m_pictures.banners[4]);
    QVERIFY(waiting.naturalWidth != kBannerWidth); // at most a transparent placeholder

    QVERIFY(m_runtime->switchTo(carousel, 4));
    QVERIFY(QTest::qWaitFor([&] { return m_runtime->activeIndex(carousel) == 4; }, 3000));
    QVERIFY(QTest::qWaitFor([&] { return m_runtime->panelPicture(carousel, 4).naturalWidth == kBannerWidth; }, 5000));
    QVERIFY(m_runtime->panelPicture(carousel, 4).lazy.isEmpty());
    QVERIFY(!m_runtime->switchTo(result.widgets.size(), 0)); // no such widget
}

void TestRuntime::markedHeadDoesNotPickTheStartTab_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("marked"); // tab covers that carry "hidden" in the template, from 0
    QTest::newRow("grid-fade") << QStringLiteral("grid-fade N=5") << QStringLiteral("0");
    QTest::newRow("grid-slide") << QStringLiteral("grid-slide N=5") << QStringLiteral("0");
}

void TestRuntime::markedHeadDoesNotPickTheStartTab()
{
    // The library never reads the class that marks the current tab: a switchable whose config
    // names neither activeIndex nor switchTo starts on panel 0 and only moves the class on its
    // first switch. So the markup marks the first tab's cover "hidden" (the stored fade code
    // marked its third head, which the tabs never start on); page 1 shows and loads, page 3
    // stays hidden and lazy.
    QFETCH(QString, row);
    QFETCH(QString, marked);
    Generated g;
    generate(row, g);
    if (QTest::currentTestFailed())
        return;
    const QString &code = g.code;
    const RuntimeResult result = m_runtime->run(code);
    QVERIFY2(result.ok(), qPrintable(result.summary()));
    QCOMPARE(result.typeList(), QStringLiteral("Tabs"));
    const QString markedHeads = QStringLiteral(
        "(function () { var t = window.__widgetRuntime.instances[0].triggers, out = []; "
        "for (var i = 0; i < t.length; i++) if (/(^|\\s)hidden(\\s|$)/.test(t[i].className)) out.push(i); "
        "return out.join(','); })()");
    QCOMPARE(m_runtime->evaluate(markedHeads).toString(), marked); // as written: the library left it alone
    QCOMPARE(m_runtime->activeIndex(0), 0);

    const QString first = m_pictures.banners[0];  // group 1, picture 1
    const QString third = m_pictures.banners[16]; // group 3, picture 1
    QVERIFY2(QTest::qWaitFor([&] { return m_runtime->panelPicture(0, 0).naturalWidth == kBannerWidth; }, 5000),
             qPrintable(pictureText(m_runtime->panelPicture(0, 0))));
    QCOMPARE(m_runtime->panelPicture(0, 0).src, first);
    const WidgetRuntime::Picture hidden = m_runtime->panelPicture(0, 2);
    QCOMPARE(hidden.lazy, third);
    QVERIFY(hidden.naturalWidth != kBannerWidth);

    // The first switch puts the class on the cover of the tab it goes to and takes it from the
    // one it leaves, so the mark follows from the start.
    QVERIFY(m_runtime->switchTo(0, 1));
    QVERIFY(QTest::qWaitFor([&] { return m_runtime->activeIndex(0) == 1; }, 3000));
    QCOMPARE(m_runtime->evaluate(markedHeads).toString(), QStringLiteral("1"));
    QVERIFY(m_runtime->consoleErrors().isEmpty());
}

void TestRuntime::currentMarkerMustMove_data()
{
    // Two tabs over two panels. `panel`: each panel draws a red bar under a tab, at `bar` px from
    // the left in panel 2; `covers`: the heads lie under covers, the triggers, whose current one is
    // given the class `current`.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("variable");
    QTest::addColumn<bool>("moves");
    QTest::newRow("bar in the panel under the current tab") << QStringLiteral("panel") << QStringLiteral("95") << true;
    QTest::newRow("bar in the panel always under tab 1") << QStringLiteral("panel") << QStringLiteral("0") << false;
    QTest::newRow("cover of the current head lifted") << QStringLiteral("covers") << QStringLiteral("hidden") << true;
    QTest::newRow("covers that stay") << QStringLiteral("covers") << QStringLiteral("fixture_on") << false;
}

void TestRuntime::currentMarkerMustMove()
{
    // The measure of the current marker sees a marker drawn in the panel on show and a lifted
    // cover, and still fails a marker that stays where it was.
    QFETCH(QString, kind);
    QFETCH(QString, variable);
    QFETCH(bool, moves);
    const QString head = QStringLiteral("float: left; width: 95px; height: 30px; line-height: 30px; text-align: center");
    const QString panels = kind == QLatin1String("panel")
                               ? QStringLiteral("<div><div style=\"height: 2px; background: #E4E4E4\"><div style=\"width: 95px; height: 2px; "
                                                "background: #C40000\"></div></div><div style=\"height: 100px\">一</div></div>"
                                                "<div><div style=\"height: 2px; background: #E4E4E4\"><div style=\"width: 95px; height: 2px; "
                                                "margin-left: %1px; background: #C40000\"></div></div><div style=\"height: 100px\">二</div></div>")
                                     .arg(variable)
                               : QStringLiteral("<div style=\"height: 100px\">一</div><div style=\"height: 100px\">二</div>");
    const QString nav =
        kind == QLatin1String("panel")
            ? QStringLiteral("<ul class=\"fixture_nav\" style=\"height: 30px\"><li style=\"%1\">甲</li><li style=\"%1\">乙</li></ul>").arg(head)
            : QStringLiteral("<div style=\"position: relative; height: 30px\"><ul style=\"height: 30px\"><li style=\"%1\">甲</li>"
                             "<li style=\"%1\">乙</li></ul><ul class=\"fixture_nav\" style=\"position: absolute; left: 0px; top: 0px\">"
                             "<li class=\"%2\" style=\"position: absolute; left: 0px; top: 0px; width: 95px; height: 30px; "
                             "background: #FFFFFF; opacity: 0.6\"></li><li style=\"position: absolute; left: 95px; top: 0px; width: 95px; "
                             "height: 30px; background: #FFFFFF; opacity: 0.6\"></li></ul></div>")
                  .arg(head, variable == QLatin1String("hidden") ? variable : QString());
    const QString code = QStringLiteral("<div class=\"J_TWidget\" data-widget-type=\"Tabs\" data-widget-config=\"{'navCls':'fixture_nav',"
                                        "'contentCls':'fixture_body','activeTriggerCls':'%1'}\" style=\"width: 190px\">%2"
                                        "<div class=\"fixture_body\">%3</div></div>")
                             .arg(kind == QLatin1String("covers") ? variable : QStringLiteral("fixture_on"), nav, panels);
    TemplateCase c;
    c.window = QStringLiteral("two tabs");
    c.templatePath = QStringLiteral("fixture.html");
    c.types = QStringList{QStringLiteral("Tabs")};
    c.n = 2;
    c.column = 950;
    const GeometryRun run = m_geometry->check(QStringLiteral("marker-fixture"), c, code, {});
    QVERIFY2(run.error.isEmpty(), qPrintable(run.error));
    const QStringList stays = run.faults.filter(QStringLiteral("the current marker does not move"));
    QVERIFY2(stays.isEmpty() == moves, qPrintable(run.faults.join(QStringLiteral(" | "))));
    QCOMPARE(run.faults.size(), stays.size()); // nothing else is wrong with the fixture
}

void TestRuntime::customerCannotUseIt_data()
{
    // Two panels under two numbered tabs, or (`next`) a carousel without triggers turned by a next
    // button; `spoil` is what goes wrong for a customer, `fault` the start of what the pass says
    // then (empty: nothing is wrong).
    QTest::addColumn<bool>("next");
    QTest::addColumn<QString>("spoil");
    QTest::addColumn<QString>("fault");
    QTest::newRow("tabs as they should be") << false << QString() << QString();
    QTest::newRow("both panels on show") << false << QStringLiteral("panels") << QStringLiteral("(d) at rest panel 1");
    QTest::newRow("a layer over the tabs") << false << QStringLiteral("layer") << QStringLiteral("(g) the mouse cannot reach trigger 1");
    QTest::newRow("next button as it should be") << true << QString() << QString();
    QTest::newRow("a layer over the next button") << true << QStringLiteral("layer")
                                                  << QStringLiteral("(g) the mouse cannot reach the next button");
}

void TestRuntime::customerCannotUseIt()
{
    QFETCH(bool, next);
    QFETCH(QString, spoil);
    QFETCH(QString, fault);
    // The second panel waits hidden, as the templates write it.
    const QString panel = QStringLiteral("<div style=\"width: 300px; height: 100px; background: %1\">%2</div>");
    const QString panels = panel.arg(QStringLiteral("#8AB"), QStringLiteral("一")) +
                           panel.arg(QStringLiteral("#BA8; display: none"), QStringLiteral("二"));
    // A transparent layer still takes the mouse from what lies under it.
    const QString layer = spoil == QLatin1String("layer")
                              ? QStringLiteral("<div style=\"position: absolute; left: 0px; top: 0px; width: 300px; height: 30px\"></div>")
                              : QString();
    const QString head = QStringLiteral("float: left; width: 60px; height: 30px; line-height: 30px; text-align: center; background: #DDD");
    QString code;
    if (next) {
        code = QStringLiteral("<div class=\"J_TWidget\" data-widget-type=\"Carousel\" data-widget-config=\"{'contentCls':'fixture_body',"
                              "'hasTriggers':false,'prevBtnCls':'fixture_prev','nextBtnCls':'fixture_next','effect':'none'}\" "
                              "style=\"position: relative; width: 300px\"><div style=\"height: 30px\"><span class=\"fixture_prev\" "
                              "style=\"%1\">&lt;</span><span class=\"fixture_next\" style=\"%1\">&gt;</span></div>%2"
                              "<div style=\"width: 300px; height: 100px; overflow: hidden\"><div class=\"fixture_body\">%3</div></div></div>")
                   .arg(head, layer, panels);
    } else {
        // The current tab is red whichever it is, its number white.
        QString sheet = QStringLiteral(".fixture_nav .fixture_on { background: #C40000 !important; color: #FFFFFF !important; }");
        if (spoil == QLatin1String("panels"))
            sheet += QStringLiteral(" .fixture_body > div { display: block !important; }");
        code = QStringLiteral("<style>%1</style><div class=\"J_TWidget\" data-widget-type=\"Tabs\" data-widget-config=\"{'navCls':'fixture_nav',"
                              "'contentCls':'fixture_body','activeTriggerCls':'fixture_on'}\" style=\"position: relative; width: 300px\">"
                              "<ul class=\"fixture_nav\" style=\"height: 30px\"><li class=\"fixture_on\" style=\"%2\">1</li>"
                              "<li style=\"%2\">2</li></ul>%3<div class=\"fixture_body\">%4</div></div>")
                   .arg(sheet, head, layer, panels);
    }
    TemplateCase c;
    c.window = QStringLiteral("fixture");
    c.templatePath = QStringLiteral("fixture.html");
    c.n = 2;
    c.column = 950;
    c.onePanel = true;
    const GeometryRun run = m_geometry->check(QStringLiteral("use-fixture"), c, code, {});
    QVERIFY2(run.error.isEmpty(), qPrintable(run.error));
    const QString all = run.faults.join(QStringLiteral(" | "));
    if (fault.isEmpty())
        QVERIFY2(run.faults.isEmpty(), qPrintable(all));
    else
        QVERIFY2(!run.faults.filter(fault).isEmpty(), qPrintable(all));
}

void TestRuntime::customerCannotReadIt_data()
{
    // A line of text in a box: `text` its style, `ground` the box's; `fault` the start of what the
    // pass says (empty: nothing is wrong).
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("ground");
    QTest::addColumn<QString>("fault");
    QTest::newRow("dark on white") << QStringLiteral("color: #333333") << QStringLiteral("background: #FFFFFF") << QString();
    QTest::newRow("white on light pink") << QStringLiteral("color: #FFFFFF") << QStringLiteral("background: #FFA8FF")
                                         << QStringLiteral("(h) at rest 1 texts cannot be read");
    QTest::newRow("white on light pink, a dark halo")
        << QStringLiteral("color: #FFFFFF; text-shadow: 0px 0px 2px #333333, 0px 0px 2px #333333") << QStringLiteral("background: #FFA8FF")
        << QString();
    QTest::newRow("ivory on white, a halo as pale") << QStringLiteral("color: #FFFFF0; text-shadow: 0px 0px 2px #EEEEEE")
                                                   << QStringLiteral("background: #FFFFFF") << QStringLiteral("(h) at rest 1 texts");
    // A thin dark veil over the white page still leaves white text unreadable.
    QTest::newRow("white on a thin veil") << QStringLiteral("color: #FFFFFF") << QStringLiteral("background: rgba(0, 0, 0, 0.2)")
                                          << QStringLiteral("(h) at rest 1 texts");
    QTest::newRow("white over a picture") << QStringLiteral("color: #FFFFFF")
                                          << QStringLiteral("background: url(%1) no-repeat").arg(QStringLiteral("PICTURE")) << QString();
    QTest::newRow("an address written out") << QStringLiteral("color: #333333; ADDRESS") << QStringLiteral("background: #FFFFFF")
                                            << QStringLiteral("(i) at rest 1 texts show an address");
}

void TestRuntime::customerCannotReadIt()
{
    QFETCH(QString, text);
    QFETCH(QString, ground);
    QFETCH(QString, fault);
    const bool address = text.endsWith(QLatin1String("ADDRESS"));
    text.remove(QStringLiteral("; ADDRESS"));
    ground.replace(QStringLiteral("PICTURE"), m_pictures.banners[0]);
    const QString code = QStringLiteral("<div style=\"width: 300px; height: 40px; line-height: 40px; %1\"><span style=\"font-size: 14px; %2\">%3</span></div>")
                             .arg(ground, text, address ? QStringLiteral("http://shop.example/item-1") : QStringLiteral("新品上市"));
    TemplateCase c;
    c.window = QStringLiteral("text fixture");
    c.templatePath = QStringLiteral("fixture.html");
    c.column = 950;
    c.pictureSize = QSize(300, 40);
    const GeometryRun run = m_geometry->check(QStringLiteral("text-fixture"), c, code, {});
    QVERIFY2(run.error.isEmpty(), qPrintable(run.error));
    const QString all = run.faults.join(QStringLiteral(" | "));
    if (fault.isEmpty())
        QVERIFY2(run.faults.isEmpty(), qPrintable(all));
    else
        QVERIFY2(run.faults.size() == 1 && run.faults.first().startsWith(fault), qPrintable(all));
}

void TestRuntime::lazyPictureInViewIsStillLoading_data()
{
    // `box`: the style of the picture's box; `src`: its src, "lazy" for the placeholder the page's
    // lazy loader puts in and "address" for its own address; `waiting`: whether the picture still
    // keeps its address in data-ks-lazyload.
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("src");
    QTest::addColumn<bool>("waiting");
    QTest::addColumn<int>("loading");
    QTest::newRow("in view, src empty") << QString() << QString() << true << 1;
    QTest::newRow("in view, placeholder") << QString() << QStringLiteral("lazy") << true << 1;
    QTest::newRow("in view, address given") << QString() << QStringLiteral("address") << false << 0;
    QTest::newRow("one window below") << QStringLiteral("margin-top: 1000px") << QString() << true << 1;
    QTest::newRow("past the first view") << QStringLiteral("margin-top: 3000px") << QString() << true << 0;
    QTest::newRow("in a hidden panel") << QStringLiteral("display: none") << QString() << true << 0;
    QTest::newRow("clipped away") << QStringLiteral("height: 0px; overflow: hidden") << QString() << true << 0;
}

void TestRuntime::lazyPictureInViewIsStillLoading()
{
    // The geometry pass waits for the pictures in view: a lazy picture whose src is still empty or
    // the loader's placeholder counts as complete, yet shows nothing until the loader gives it its
    // address, so it must count as loading; one the loader does not reach without the visitor
    // scrolling or switching must not hold the wait up.
    QFETCH(QString, box);
    QFETCH(QString, src);
    QFETCH(bool, waiting);
    QFETCH(int, loading);
    const QString placeholder = QStringLiteral("data:image/gif;base64,R0lGODlhAQABAIAAAAAAAP///yH5BAEAAAAALAAAAAABAAEAAAIBRAA7");
    QImage picture(4, 2, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    const QString address = QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
    const RuntimeResult result = m_runtime->run(
        QStringLiteral("<div id=\"qihui-geometry-effect\"><div style=\"%1\"><img id=\"fixture\" width=\"100\" height=\"50\" />"
                       "</div></div>")
            .arg(box));
    QVERIFY2(result.ok(), qPrintable(result.summary()));
    QFile script(QStringLiteral(":/geometry/geometry.js"));
    QVERIFY(script.open(QIODevice::ReadOnly));
    // A JavaScript string holding `text`.
    const auto quoted = [](const QString &text) {
        return QString::fromUtf8(QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
    };
    m_runtime->evaluate(QStringLiteral("(eval(%1), true)").arg(quoted(QString::fromUtf8(script.readAll()))));
    // Given its state only now, the picture is out of the page's loader's reach: it stays as set.
    const QString img = QStringLiteral("document.getElementById('fixture')");
    if (waiting)
        m_runtime->evaluate(QStringLiteral("%1.setAttribute('data-ks-lazyload', %2), true").arg(img, quoted(address)));
    const QString srcText = src == QLatin1String("lazy") ? placeholder : src == QLatin1String("address") ? address : QString();
    m_runtime->evaluate(QStringLiteral("%1.setAttribute('src', %2), true").arg(img, quoted(srcText)));
    QVERIFY(QTest::qWaitFor([&] { return m_runtime->evaluate(img + QStringLiteral(".complete")).toBool(); }, 3000));
    QCOMPARE(m_runtime->evaluate(QStringLiteral("__geometry.loading()")).toInt(), loading);
}

QTEST_MAIN(TestRuntime)
#include "tst_runtime.moc"

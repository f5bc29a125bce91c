// The template check: code generated through the real windows runs with the bundled widget
// library and the bootstrap in an offscreen browser, and must bring up exactly the widgets its
// template declares, without errors, with lazy pictures that load when their panel is shown.
// Then the geometry pass measures the same code on a shop-like page (Geometry.h).
#include "app/Branding.h"
#include "app/MainWindow.h"
#include "effects/EffectWindow.h"
#include "platform/FakeServices.h"
#include "platform/SamplePictures.h"
#include "preview/WidgetRuntime.h"
#include "Geometry.h"
#include "TemplateCheck.h"
#include "ui/ControlRow.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// rows/fullscreen-carousels.cpp: the flagship and the twin as a shop page shows them.
QString fullscreenCarouselOnAShopPage(WidgetRuntime &runtime, int n, const QString &code);

namespace {

// The catalogue button that opens a window; the flagship is the main window's own page.
QString catalogueButton(const QString &window)
{
    static const QHash<QString, QString> buttons{
        {QStringLiteral("twin"), QStringLiteral("超级按钮1")},
        {QStringLiteral("poster"), QStringLiteral("按钮2")},
        {QStringLiteral("square-dots"), QStringLiteral("按钮14")},
        {QStringLiteral("round-dots"), QStringLiteral("按钮15")},
        {QStringLiteral("arrows"), QStringLiteral("按钮4")},
        {QStringLiteral("hot8"), QStringLiteral("按钮11")},
        {QStringLiteral("grid-slide"), QStringLiteral("按钮10")},
        {QStringLiteral("grid-fade"), QStringLiteral("按钮10")},
    };
    return buttons.value(window);
}

// The arrow carousel: no triggers, every picture at the 850 x 460 its field promises, the arrows
// at their own size, and the last picture loads when its panel is reached. (On the shop page the
// geometry pass presses its next button.)
QString arrowCarouselOnShopPage(WidgetRuntime &runtime, int n, const QString &last)
{
    if (const QString origin = navigationOrigin(runtime, 0); origin != QLatin1String("none"))
        return QStringLiteral("the carousel has triggers; they came from: ") + origin;
    const QString sizes = runtime
                              .evaluate(QStringLiteral(
                                  "(function () { var out = [], all = document.querySelectorAll('.content img'); "
                                  "for (var i = 0; i < all.length; i++) { var r = all[i].getBoundingClientRect(); "
                                  "if (r.width !== 850 || r.height !== 460) out.push('picture ' + (i + 1) + ' is ' + r.width + ' x ' + r.height); } "
                                  "var arrows = document.querySelectorAll('.prev img, .next img'); "
                                  "for (i = 0; i < arrows.length; i++) { var a = arrows[i], s = a.getBoundingClientRect(); "
                                  "if (!a.complete || s.width !== a.naturalWidth || s.height !== a.naturalHeight) "
                                  "out.push('an arrow of ' + a.naturalWidth + ' x ' + a.naturalHeight + ' shows at ' + s.width + ' x ' + s.height); } "
                                  "return out.join('; '); })()"))
                              .toString();
    if (!sizes.isEmpty())
        return sizes;
    if (!runtime.switchTo(0, n - 1))
        return QStringLiteral("the carousel cannot be switched");
    WidgetRuntime::Picture shown;
    if (!QTest::qWaitFor(
            [&] {
                shown = runtime.panelPicture(0, n - 1);
                return shown.src == last && shown.complete && shown.naturalWidth == kBannerWidth;
            },
            5000))
        return QStringLiteral("after switching to panel %1 its picture is not the typed address loaded: %2").arg(n).arg(pictureText(shown));
    return {};
}

// `code`: what the window generated, which a row may run again on a page of its own.
TemplateCase templateCase(const QString &window, int n, const Pictures &pictures, const QString &code = {})
{
    TemplateCase c;
    c.n = n;
    c.templatePath = QStringLiteral("fullscreen-carousel/%1/%2.html").arg(window).arg(n);
    c.lastPicture = pictures.banners.at(n - 1);
    if (window == QLatin1String("square-dots") || window == QLatin1String("round-dots")) {
        const bool square = window == QLatin1String("square-dots");
        c.window = square ? QStringLiteral("window 图片轮播（方点导航）") : QStringLiteral("window 图片轮播（圆点导航）");
        c.templatePath = QStringLiteral("picture-carousel/%1.html").arg(window);
        c.types = QStringList{QStringLiteral("Slide")};
        c.navigated = 0;
    } else if (window == QLatin1String("arrows")) {
        c.window = QStringLiteral("window 图片轮播（方向箭头）");
        c.templatePath = QStringLiteral("picture-carousel/arrows/%1-mended.html").arg(n);
        c.pictureSize = QSize(850, 460); // the size the picture fields promise
        c.types = QStringList{QStringLiteral("Carousel")}; // the outer J_TWidget box names no widget
        // The arrows are its only navigation: the mended code asks for no triggers (hasTriggers
        // false), so the library makes up no list of numbers, and no switchable is checked
        // through triggers (navigated stays -1, libraryNavigation false); alsoCheck switches.
        // The right arrow is the previous button, the left one the next button.
        c.fixedPictures = {{QStringLiteral(".prev img"), pictures.arrowRight},
                           {QStringLiteral(".next img"), pictures.arrowLeft}};
        c.onePanel = true;
        c.alsoCheck = [n, last = c.lastPicture](WidgetRuntime &runtime, const RuntimeResult &) -> QString {
            return arrowCarouselOnShopPage(runtime, n, last);
        };
    } else if (window == QLatin1String("hot8")) {
        c.window = QStringLiteral("window 商品展示轮播（8款热销）");
        c.templatePath = QStringLiteral("showcase/hot8-shop.html");
        c.types = QStringList{QStringLiteral("Carousel")};
        c.navigated = 0;
        // The thumbnails are the triggers, outside the panels: the eighth shows product 8 at once.
        c.fixedPictures = {{QStringLiteral(".qihui_hot8_thumbs li:nth-child(8) img"), pictures.banners.at(7)}};
        // The previous and next buttons can be seen (a sign that stands out from the bar) and
        // pressing one moves the carousel on.
        c.alsoCheck = [](WidgetRuntime &runtime, const RuntimeResult &) -> QString {
            const QJsonArray buttons = runtime
                                           .evaluate(QStringLiteral(
                                               "Array.prototype.map.call(document.querySelectorAll('.prev, .next'), function (b) { "
                                               "var r = b.getBoundingClientRect(), s = getComputedStyle(b); "
                                               "return {text: b.textContent, width: r.width, height: r.height, colour: s.color, "
                                               "background: s.backgroundColor}; })"))
                                           .toArray();
            if (buttons.size() != 2)
                return QStringLiteral("%1 previous and next buttons, expected 2").arg(buttons.size());
            for (const QJsonValue &v : buttons) {
                const QJsonObject b = v.toObject();
                const QString sign = b.value(QStringLiteral("text")).toString().trimmed();
                if ((sign != QLatin1String("<") && sign != QLatin1String(">")) || b.value(QStringLiteral("width")).toDouble() != 26 ||
                    b.value(QStringLiteral("height")).toDouble() != 110 ||
                    geometry::contrast(b.value(QStringLiteral("colour")).toString(), b.value(QStringLiteral("background")).toString()) < 3 ||
                    b.value(QStringLiteral("background")).toString() == QLatin1String("rgba(0, 0, 0, 0)"))
                    return QStringLiteral("a previous or next button cannot be seen: %1")
                        .arg(QString::fromUtf8(QJsonDocument(buttons).toJson(QJsonDocument::Compact)));
            }
            // From product 4 the next button shows product 5 and the previous one product 4 again.
            if (!runtime.switchTo(0, 3) || !QTest::qWaitFor([&] { return runtime.activeIndex(0) == 3; }, 3000))
                return QStringLiteral("the carousel does not show product 4");
            for (const auto &[button, expected] : {std::pair{"next", 4}, std::pair{"prev", 3}}) {
                // The library answers the button's mouse-down.
                runtime.evaluate(QStringLiteral("(function () { var ev = document.createEvent('MouseEvents'); "
                                                "ev.initMouseEvent('mousedown', true, true, window, 0, 0, 0, 0, 0, false, false, false, false, 0, null); "
                                                "document.querySelector('.%1').dispatchEvent(ev); return 1; })()")
                                     .arg(QLatin1String(button)));
                if (!QTest::qWaitFor([&] { return runtime.activeIndex(0) == expected; }, 3000))
                    return QStringLiteral("pressing the %1 button does not show product %2").arg(QLatin1String(button)).arg(expected + 1);
            }
            return QString();
        };
        c.pictureSize = QSize(310, 310); // square product pictures
    } else if (window.startsWith(QLatin1String("grid-"))) {
        const bool fade = window == QLatin1String("grid-fade");
        c.window = fade ? QStringLiteral("window 商品展示轮播（分页格子）, 选择框2 ticked")
                        : QStringLiteral("window 商品展示轮播（分页格子）, 选择框2 not ticked");
        c.templatePath = fade ? QStringLiteral("showcase/grid-pages-fade-mended.html") : QStringLiteral("showcase/grid-pages-slide.html");
        c.types = QStringList{QStringLiteral("Tabs")};
        c.navigated = 0;
        // Page n shows pictures 1 … 8 of group n.
        c.lastPanelPictures = pictures.banners.mid((n - 1) * 8, 8);
        c.lastPicture = c.lastPanelPictures.first();
        // The tab heads lie under covers; the cover of the tab on show is lifted.
        c.onePanel = true;
        c.pictureSize = QSize(220, 220); // square product pictures
    } else if (window == QLatin1String("poster")) {
        c.window = QStringLiteral("poster window 全屏轮播（带缩略图/箭头） (全屏海报轮播（带箭头）)");
        c.types = QStringList{QStringLiteral("Carousel")};
        c.navigated = 0;
    } else {
        c.window = window == QLatin1String("flagship") ? QStringLiteral("flagship page of the main window")
                                                       : QStringLiteral("twin window 全屏轮播（带缩略图/箭头）");
        c.templatePath = QStringLiteral("fullscreen-carousel/%1/%2-marker.html").arg(window).arg(n);
        c.types = QStringList{QStringLiteral("Tabs"), QStringLiteral("Carousel"), QStringLiteral("Popup"),
                              QStringLiteral("Popup")};
        c.thumbSize = QSize(186, 48); // the window's thumbnail size
        c.navigated = 1;
        c.alsoCheck = [n, code](WidgetRuntime &runtime, const RuntimeResult &) {
            return fullscreenCarouselOnAShopPage(runtime, n, code);
        };
    }
    return c;
}

} // namespace

class TestRuntime : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void templateCheck_data();
    void templateCheck();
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
    // Generates code for `window` ("flagship", "twin", "poster", "square-dots", "round-dots",
    // "arrows", "hot8", "grid-slide", "grid-fade") with `n` pictures (grid: pages) through the
    // window itself, typing the local pictures into its fields.
    QString generate(const QString &window, int n);
    // Types the pictures for `window` into `w` and returns the name of its generate button.
    QString fill(QWidget *w, const QString &window, int n);
    void setText(QWidget *window, const QString &name, const QString &text);
    // The geometry pass of a row whose template check passed; a known fault of the row is
    // reported as an expected failure.
    void verifyGeometry(const QString &row, const TemplateCase &c, const QString &code, const QStringList &typed);

    QTemporaryDir m_dir;
    Pictures m_pictures;
    std::unique_ptr<WidgetRuntime> m_runtime;
    std::unique_ptr<GeometryPass> m_geometry;
    qint64 m_geometryMs = 0;
    QStringList m_missing; // controls a generation looked for and did not find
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

void TestRuntime::setText(QWidget *window, const QString &name, const QString &text)
{
    auto *edit = window->findChild<QLineEdit *>(name);
    if (!edit) {
        m_missing << name;
        return;
    }
    edit->selectAll();
    edit->insert(text);
}

QString TestRuntime::generate(const QString &window, int n)
{
    FakeServices services;
    MainWindow main(services, Branding::makers());
    const QString opener = catalogueButton(window);
    QWidget *w = opener.isEmpty() ? &main : main.openFromCatalogue(opener);
    if (!w) {
        m_missing << window;
        return {};
    }
    auto *button = w->findChild<QPushButton *>(fill(w, window, n));
    if (!button) {
        m_missing << QStringLiteral("generate button");
        return {};
    }
    services.clipboard.clear();
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, 4));
    main.registry().closeAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // before their host goes
    return services.clipboard;
}

QString TestRuntime::fill(QWidget *w, const QString &window, int n)
{
    const auto choose = [&](const QString &name, int index) {
        if (auto *count = w->findChild<QComboBox *>(name))
            count->setCurrentIndex(index);
        else
            m_missing << name;
    };
    if (window == QLatin1String("square-dots") || window == QLatin1String("round-dots")) {
        for (int row = 1; row <= n; ++row)
            setText(w, numbered(QStringLiteral("编辑框_图片地址%1"), row, 1), m_pictures.banners[row - 1]);
        return QStringLiteral("按钮_生成代码");
    }
    if (window == QLatin1String("arrows")) {
        choose(QStringLiteral("组合框1"), n - 2);
        // Rows above N are filled too: the N-picture variant must not reach for them.
        for (int row = 1; row <= 8; ++row)
            setText(w, numbered(QStringLiteral("编辑框_图片地址%1"), row, 1), m_pictures.banners[row - 1]);
        setText(w, QStringLiteral("编辑框箭头1"), m_pictures.arrowLeft);
        setText(w, QStringLiteral("编辑框箭头2"), m_pictures.arrowRight);
        return QStringLiteral("按钮_生成代码");
    }
    if (window == QLatin1String("hot8")) {
        for (int row = 1; row <= 8; ++row)
            setText(w, numbered(QStringLiteral("编辑框_图片A%1"), row, 1), m_pictures.banners[row - 1]);
        return QStringLiteral("按钮_生成代码");
    }
    if (window.startsWith(QLatin1String("grid-"))) {
        for (int group = 1; group <= 5; ++group)
            for (int m = 1; m <= 8; ++m)
                setText(w, QStringLiteral("编辑框_%1组%2图").arg(group).arg(m), m_pictures.banners[(group - 1) * 8 + m - 1]);
        if (auto *fade = w->findChild<QCheckBox *>(QStringLiteral("选择框2")))
            fade->setChecked(window == QLatin1String("grid-fade"));
        else
            m_missing << QStringLiteral("选择框2");
        return QStringLiteral("按钮2");
    }

    // The full-screen carousels.
    const bool poster = window == QLatin1String("poster");
    choose(QStringLiteral("组合框1"), n - 2);
    for (int row = 1; row <= n; ++row) {
        if (poster) {
            setText(w, numbered(QStringLiteral("编辑框_图片地址%1"), row, 1), m_pictures.banners[row - 1]);
        } else {
            setText(w, numbered(QStringLiteral("编辑框_大图地址%1"), row, 2), m_pictures.banners[row - 1]);
            setText(w, numbered(QStringLiteral("编辑框_小图地址%1"), row, 2), m_pictures.thumbs[row - 1]);
        }
    }
    setText(w, QStringLiteral("编辑框_箭头1"), m_pictures.arrowLeft);
    setText(w, QStringLiteral("编辑框_箭头2"), m_pictures.arrowRight);
    return poster ? QStringLiteral("按钮4") : QStringLiteral("按钮_生成代码");
}

void TestRuntime::templateCheck_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("n");
    for (const char *window : {"flagship", "twin", "poster"})
        for (int n = 2; n <= 6; ++n)
            QTest::addRow("%s N=%d", window, n) << QString::fromLatin1(window) << n;
    for (int n = 2; n <= 8; ++n)
        QTest::addRow("arrows N=%d", n) << QStringLiteral("arrows") << n;
    QTest::newRow("hot8 N=8") << QStringLiteral("hot8") << 8;
    QTest::newRow("grid-slide N=5") << QStringLiteral("grid-slide") << 5;
    QTest::newRow("grid-fade N=5") << QStringLiteral("grid-fade") << 5;
}

void TestRuntime::templateCheck()
{
    QFETCH(QString, window);
    QFETCH(int, n);
    m_missing.clear();
    const QString code = generate(window, n);
    QVERIFY2(m_missing.isEmpty(), qPrintable(QStringLiteral("missing: ") + m_missing.join(QStringLiteral(", "))));
    const TemplateCase c = templateCase(window, n, m_pictures, code);
    QVERIFY2(code.contains(c.lastPicture), "the generated code lacks the typed picture address");
    const QString failure = checkTemplate(*m_runtime, c, code);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    verifyGeometry(QString::fromUtf8(QTest::currentDataTag()), c, code, {});
}

void TestRuntime::windowRows_data()
{
    QTest::addColumn<int>("row");
    for (int i = 0; i < checkRows().size(); ++i)
        QTest::newRow(qPrintable(checkRows()[i].name)) << i;
}

void TestRuntime::windowRows()
{
    // Through the real window: open it from the catalogue, type the row's inputs, generate. The
    // code holds every typed input and none of the template's words, and runs as declared.
    QFETCH(int, row);
    const CheckRow &r = checkRows()[row];
    FakeServices services;
    MainWindow main(services, Branding::makers());
    QWidget *w = main.openFromCatalogue(r.opener);
    QVERIFY2(w, qPrintable(QStringLiteral("no window behind ") + r.opener));
    RowFiller filler(w, m_pictures);
    const TemplateCase c = r.fill(filler);
    QVERIFY2(filler.missing().isEmpty(), qPrintable(QStringLiteral("missing: ") + filler.missing().join(QStringLiteral(", "))));
    auto *button = w->findChild<QPushButton *>(r.generateButton);
    QVERIFY2(button, qPrintable(r.generateButton));
    services.clipboard.clear();
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, 4));
    const QString code = services.clipboard;
    QVERIFY2(!code.isEmpty(), "nothing was generated");
    for (const QString &typed : filler.typed())
        QVERIFY2(code.contains(typed), qPrintable(QStringLiteral("the code lacks the typed input \"%1\"").arg(typed.left(120))));
    if (auto *effect = qobject_cast<EffectWindow *>(w)) {
        const SubstitutionList steps = effect->substitutions();
        for (const SubstitutionStep &step : steps) {
            bool inValue = false;
            for (const SubstitutionStep &other : steps)
                inValue = inValue || other.value().contains(step.word);
            QVERIFY2(inValue || !code.contains(step.word), qPrintable(QStringLiteral("the word \"%1\" is left").arg(step.word)));
        }
    }
    main.registry().closeAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QString failure = checkTemplate(*m_runtime, c, code);
    if (knownFault(r.name).checks.contains(u't')) {
        // The row's own declarations fail on the shop's overlay sheet; its template is being mended.
        QEXPECT_FAIL("", qPrintable(QStringLiteral("known fault, template being mended: ") + knownFault(r.name).seen), Continue);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    } else {
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
    verifyGeometry(r.name, c, code, filler.typed());
}

void TestRuntime::brokenConfigNamesWindowAndVariant()
{
    m_missing.clear();
    QString code = generate(QStringLiteral("flagship"), 4);
    QVERIFY(m_missing.isEmpty());
    // The carousel's config loses the quote that closes its first key.
    const QString intact = QStringLiteral("{'contentCls':'fsc-panels'");
    QCOMPARE(code.count(intact), 1);
    code.replace(intact, QStringLiteral("{'contentCls:'fsc-panels'"));

    const QString failure = checkTemplate(*m_runtime, templateCase(QStringLiteral("flagship"), 4, m_pictures), code);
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
    m_missing.clear();
    const QString code = generate(QStringLiteral("poster"), 2) +
                         QStringLiteral("<script>undefinedShopHelper();</script>");
    QVERIFY(m_missing.isEmpty());
    const QString failure = checkTemplate(*m_runtime, templateCase(QStringLiteral("poster"), 2, m_pictures), code);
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
    m_missing.clear();
    const QString code = generate(QStringLiteral("flagship"), 3);
    QVERIFY(m_missing.isEmpty());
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
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("carousel");
    QTest::newRow("flagship") << QStringLiteral("flagship") << 1;
    QTest::newRow("poster") << QStringLiteral("poster") << 0;
}

void TestRuntime::lastPictureWaitsForItsPanel()
{
    // Lazy loading is real: the first banner loads at once, the last one keeps its address in
    // data-ks-lazyload and shows no picture until its panel is switched to.
    QFETCH(QString, window);
    QFETCH(int, carousel);
    m_missing.clear();
    const QString code = generate(window, 5);
    QVERIFY(m_missing.isEmpty());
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
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("marked"); // tab covers that carry "hidden" in the template, from 0
    QTest::newRow("grid-fade") << QStringLiteral("grid-fade") << QStringLiteral("0");
    QTest::newRow("grid-slide") << QStringLiteral("grid-slide") << QStringLiteral("0");
}

void TestRuntime::markedHeadDoesNotPickTheStartTab()
{
    // The library never reads the class that marks the current tab: a switchable whose config
    // names neither activeIndex nor switchTo starts on panel 0 and only moves the class on its
    // first switch. So the markup marks the first tab's cover "hidden" (the stored fade code
    // marked its third head, which the tabs never start on); page 1 shows and loads, page 3
    // stays hidden and lazy.
    QFETCH(QString, window);
    QFETCH(QString, marked);
    m_missing.clear();
    const QString code = generate(window, 5);
    QVERIFY2(m_missing.isEmpty(), qPrintable(m_missing.join(QStringLiteral(", "))));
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

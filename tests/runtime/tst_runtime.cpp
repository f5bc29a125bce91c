// The template check: code generated through the real windows runs with the bundled widget
// library and the bootstrap in an offscreen browser, and must bring up exactly the widgets its
// template declares, without errors, with lazy pictures that load when their panel is shown.
#include "app/Branding.h"
#include "app/MainWindow.h"
#include "platform/FakeServices.h"
#include "preview/WidgetRuntime.h"
#include "ui/Control.h"

#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

constexpr int kBannerWidth = 48; // the banners' own width tells a loaded banner from a placeholder

QByteArray png(int width, int height, QColor colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Pictures a page can load without a network: banners and arrows are files, thumbnails are
// data: addresses, so both kinds of address a shop owner may type are exercised.
struct Pictures
{
    QStringList banners; // rows 1 … 6
    QStringList thumbs;
    QString arrowLeft;
    QString arrowRight;
};

bool writePicture(const QDir &dir, const QString &name, const QByteArray &bytes, QString *url)
{
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return false;
    *url = QUrl::fromLocalFile(file.fileName()).toString();
    return true;
}

// What a window's template declares, and how its variant is named in a failure.
struct TemplateCase
{
    QString window;       // the window as a person finds it
    QString templatePath; // the variant's template
    int n = 0;
    QStringList types;    // widgets in document order
    int navigated = -1;   // the switchable whose navigation has one trigger per picture
    QString lastPicture;  // the address typed for the last picture
};

TemplateCase templateCase(const QString &window, int n, const Pictures &pictures)
{
    TemplateCase c;
    c.n = n;
    c.templatePath = QStringLiteral("fullscreen-carousel/%1/%2.html").arg(window).arg(n);
    c.lastPicture = pictures.banners.at(n - 1);
    if (window == QLatin1String("poster")) {
        c.window = QStringLiteral("poster window 全屏轮播（带缩略图/箭头） (全屏海报轮播（带箭头）)");
        c.types = QStringList{QStringLiteral("Carousel")};
        c.navigated = 0;
    } else {
        c.window = window == QLatin1String("flagship") ? QStringLiteral("flagship page of the main window")
                                                       : QStringLiteral("twin window 全屏轮播（带缩略图/箭头）");
        c.types = QStringList{QStringLiteral("Tabs"), QStringLiteral("Carousel"), QStringLiteral("Popup"),
                              QStringLiteral("Popup")};
        c.navigated = 1;
    }
    return c;
}

bool isSwitchable(const QString &type)
{
    return type == QLatin1String("Slide") || type == QLatin1String("Carousel") || type == QLatin1String("Tabs") ||
           type == QLatin1String("Accordion");
}

QString pictureText(const WidgetRuntime::Picture &p)
{
    if (!p.found)
        return QStringLiteral("no picture in the panel");
    return QStringLiteral("src \"%1\", data-ks-lazyload \"%2\", complete %3, natural width %4")
        .arg(p.src.left(120), p.lazy.left(120))
        .arg(p.complete ? QStringLiteral("yes") : QStringLiteral("no"))
        .arg(p.naturalWidth);
}

// Runs `code` and checks it against what its template declares. Empty when it passes; otherwise
// one message that names the window and the variant and says what went wrong.
QString checkTemplate(WidgetRuntime &runtime, const TemplateCase &c, const QString &code)
{
    const QString name = QStringLiteral("%1, variant N=%2 (%3)").arg(c.window).arg(c.n).arg(c.templatePath);
    const auto failure = [&](const QString &what, const RuntimeResult &result) {
        return QStringLiteral("%1: %2 [%3]").arg(name, what, result.summary());
    };

    const RuntimeResult result = runtime.run(code);
    if (!result.loaded)
        return failure(QStringLiteral("the page did not load"), result);
    if (!result.done)
        return failure(QStringLiteral("the widget bootstrap did not finish"), result);
    if (!result.errors.isEmpty())
        return failure(QStringLiteral("the bootstrap recorded errors: ") + result.errors.join(QStringLiteral(" | ")),
                       result);
    if (!result.consoleErrors.isEmpty())
        return failure(QStringLiteral("script errors on the console: ") +
                           result.consoleErrors.join(QStringLiteral(" | ")),
                       result);
    if (result.typeList() != c.types.join(QLatin1Char(',')))
        return failure(QStringLiteral("expected the widgets %1, got %2")
                           .arg(c.types.join(QLatin1Char(',')), result.typeList()),
                       result);
    for (int i = 0; i < result.widgets.size(); ++i) {
        const RuntimeWidget &w = result.widgets[i];
        if (i == c.navigated && (w.panels != c.n || w.triggers != c.n))
            return failure(QStringLiteral("the %1 has %2 panels and %3 triggers, expected %4 of each")
                               .arg(w.type)
                               .arg(w.panels)
                               .arg(w.triggers)
                               .arg(c.n),
                           result);
        if (isSwitchable(w.type) && w.panels < 1)
            return failure(QStringLiteral("the %1 found no panels").arg(w.type), result);
        if (w.type == QLatin1String("Popup") && w.triggers != 1)
            return failure(QStringLiteral("Popup %1 has %2 triggers, expected its one trigger").arg(w.element).arg(w.triggers),
                           result);
    }

    if (c.navigated >= 0) {
        if (!runtime.switchTo(c.navigated, c.n - 1))
            return failure(QStringLiteral("the %1 cannot be switched").arg(c.types.at(c.navigated)), result);
        WidgetRuntime::Picture last;
        const bool loaded = QTest::qWaitFor(
            [&] {
                last = runtime.panelPicture(c.navigated, c.n - 1);
                return last.src == c.lastPicture && last.complete && last.naturalWidth == kBannerWidth;
            },
            5000);
        if (!loaded)
            return failure(QStringLiteral("after switching to panel %1 its picture is not the typed address "
                                          "\"%2\" loaded: %3")
                               .arg(c.n)
                               .arg(c.lastPicture, pictureText(last)),
                           result);
        if (!runtime.consoleErrors().isEmpty())
            return failure(QStringLiteral("script errors on the console after switching: ") +
                               runtime.consoleErrors().join(QStringLiteral(" | ")),
                           result);
    }
    return {};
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
    void brokenConfigNamesWindowAndVariant();
    void scriptErrorFailsTheCheck();
    void libraryLoadsFromAWrittenCopy();
    void lastPictureWaitsForItsPanel_data();
    void lastPictureWaitsForItsPanel();

private:
    // Generates code for `window` ("flagship", "twin", "poster") with `n` pictures through the
    // window itself, typing the local pictures into its fields.
    QString generate(const QString &window, int n);
    void setText(QWidget *window, const QString &name, const QString &text);

    QTemporaryDir m_dir;
    Pictures m_pictures;
    std::unique_ptr<WidgetRuntime> m_runtime;
    QStringList m_missing; // controls a generation looked for and did not find
};

void TestRuntime::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const QDir dir(m_dir.path());
    const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::cyan, Qt::magenta};
    for (int i = 0; i < 6; ++i) {
        QString url;
        QVERIFY(writePicture(dir, QStringLiteral("banner-%1.png").arg(i + 1), png(kBannerWidth, 12, colours[i]), &url));
        m_pictures.banners << url;
        m_pictures.thumbs << QStringLiteral("data:image/png;base64,") +
                                 QString::fromLatin1(png(12, 4, colours[i]).toBase64());
    }
    QVERIFY(writePicture(dir, QStringLiteral("arrow-left.png"), png(8, 8, Qt::black), &m_pictures.arrowLeft));
    QVERIFY(writePicture(dir, QStringLiteral("arrow-right.png"), png(8, 8, Qt::white), &m_pictures.arrowRight));
    m_runtime = std::make_unique<WidgetRuntime>();
}

void TestRuntime::cleanupTestCase()
{
    m_runtime.reset();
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
    QWidget *w = &main;
    if (window == QLatin1String("twin"))
        w = main.openFromCatalogue(QStringLiteral("超级按钮1"));
    else if (window == QLatin1String("poster"))
        w = main.openFromCatalogue(QStringLiteral("按钮2"));
    if (!w) {
        m_missing << window;
        return {};
    }
    const bool poster = window == QLatin1String("poster");

    auto *count = w->findChild<QComboBox *>(QStringLiteral("组合框1"));
    if (count)
        count->setCurrentIndex(n - 2);
    else
        m_missing << QStringLiteral("组合框1");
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

    auto *button = w->findChild<QPushButton *>(poster ? QStringLiteral("按钮4") : QStringLiteral("按钮_生成代码"));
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

void TestRuntime::templateCheck_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("n");
    for (const char *window : {"flagship", "twin", "poster"})
        for (int n = 2; n <= 6; ++n)
            QTest::addRow("%s N=%d", window, n) << QString::fromLatin1(window) << n;
}

void TestRuntime::templateCheck()
{
    QFETCH(QString, window);
    QFETCH(int, n);
    m_missing.clear();
    const QString code = generate(window, n);
    QVERIFY2(m_missing.isEmpty(), qPrintable(QStringLiteral("missing: ") + m_missing.join(QStringLiteral(", "))));
    QVERIFY2(code.contains(m_pictures.banners[n - 1]), "the generated code lacks the typed picture address");
    const QString failure = checkTemplate(*m_runtime, templateCase(window, n, m_pictures), code);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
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
                                               "(fullscreen-carousel/flagship/4.html): the bootstrap recorded errors: ")),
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

QTEST_MAIN(TestRuntime)
#include "tst_runtime.moc"

// The preview page without the marketplace: its seed never arrives, so the page loads the
// program's own copy of the widget library, and the flagship carousel still comes alive and slides.
#include "app/MainWindow.h"
#include "platform/FakeServices.h"
#include "preview/ShopPreview.h"
#include "preview/WidgetRuntime.h"
#include "support/Driving.h"

#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QWebEngineView>
#include <QtTest>

using namespace driving;

class TestOfflinePreview : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void pageCarriesTheLibraryFallback();
    void flagshipSlidesWithoutTheMarketplace();

private:
    QString picture(int number, QColor colour);
    QTemporaryDir m_dir;
};

void TestOfflinePreview::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true); // the library copy goes to a test data folder
    QVERIFY(m_dir.isValid());
    shopPreview::setRunDirectory(m_dir.path());
}

QString TestOfflinePreview::picture(int number, QColor colour)
{
    QImage image(48, 20, QImage::Format_RGB32);
    image.fill(colour);
    const QString path = m_dir.filePath(QStringLiteral("banner%1.png").arg(number));
    image.save(path);
    return QUrl::fromLocalFile(path).toString();
}

void TestOfflinePreview::pageCarriesTheLibraryFallback()
{
    const QString page = QStringDecoder("GB18030").decode(shopPreview::pageBytes());
    QCOMPARE(page.count(shopPreview::kWord), 1);
    QVERIFY(!page.contains(shopPreview::kLibraryWord));
    QVERIFY(page.contains(QStringLiteral("if (!window.KISSY)")));
    const QString installed = QUrl::fromLocalFile(WidgetRuntime::installDirectory()).toString(QUrl::FullyEncoded);
    QVERIFY(page.contains(installed + QStringLiteral("/kissy/build/kissy-min.js")));
    QVERIFY(page.contains(QStringLiteral("widget-bootstrap.js\"><\\/script>")));
    // The marketplace's own seed stays first: online nothing changes.
    QVERIFY(page.indexOf(QStringLiteral("seed-min.js")) < page.indexOf(QStringLiteral("if (!window.KISSY)")));
}

void TestOfflinePreview::flagshipSlidesWithoutTheMarketplace()
{
    FakeServices services;
    QByteArray shown;
    services.onOpen = [&shown](const QString &path) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            shown = file.readAll();
    };
    MainWindow main(services, Branding::makers());
    const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
    QStringList pictures;
    for (int row = 1; row <= 4; ++row) {
        pictures << picture(row, colours[row - 1]);
        type(&main, numbered("编辑框_大图地址%1", row, 2), pictures.last());
    }
    click(&main, "按钮_生成代码");
    click(&main, "按钮_预览效果");
    QVERIFY(!shown.isEmpty());

    // The page as the browser got it, opened from a file with every http(s) request refused.
    const QString kept = m_dir.filePath(QStringLiteral("kept.htm"));
    QFile file(kept);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(shown);
    file.close();
    WidgetRuntime runtime;
    QVERIFY(runtime.networkBlocked());
    runtime.view()->load(QUrl::fromLocalFile(kept));
    QVERIFY(runtime.waitFor(QStringLiteral("window.__widgetRuntime && window.__widgetRuntime.done === true"), 30000));

    const QJsonObject state = runtime.evaluate(QStringLiteral("window.__widgetRuntime")).toObject();
    QStringList types;
    for (const QJsonValue &widget : state.value(QStringLiteral("widgets")).toArray())
        types << widget.toObject().value(QStringLiteral("type")).toString();
    QCOMPARE(types, (QStringList{"Tabs", "Carousel", "Popup", "Popup"}));
    QVERIFY2(state.value(QStringLiteral("errors")).toArray().isEmpty(),
             qPrintable(QJsonDocument(state.value(QStringLiteral("errors")).toArray()).toJson()));
    QCOMPARE(state.value(QStringLiteral("widgets")).toArray().at(1).toObject().value(QStringLiteral("panels")).toInt(), 4);

    // It slides: the carousel moves to its last picture, which then loads its real address.
    QVERIFY(runtime.switchTo(1, 3));
    QVERIFY(runtime.waitFor(QStringLiteral("document.querySelectorAll('.fsc-panels img')[3].complete"), 10000));
    QCOMPARE(runtime.panelPicture(1, 3).src, pictures.last());
}

QTEST_MAIN(TestOfflinePreview)
#include "tst_offline_preview.moc"

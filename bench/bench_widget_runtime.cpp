// Widget start-up time: a flagship page generated through the main window (4 and 6 pictures, the
// pictures local files) is loaded with the bundled widget library and the bootstrap, and timed
// from the start of loading to the moment every widget has been created.
//
// Two figures per run:
//  - in the page: from the document's time origin (navigation start) to the bootstrap setting
//    `done`, stamped by a small script in the page itself; DOMContentLoaded is shown beside it,
//    so the split between reading the library and creating the widgets is visible;
//  - outside: from handing the page to the browser to the program seeing `done` (includes the
//    trip into the browser process and a 5 ms poll).
// The library is loaded once from the compiled-in resources and once from files written to a
// folder, the two ways pages use it. Prints the median, minimum and maximum of each.
#include "BenchSupport.h"
#include "app/Branding.h"
#include "app/MainWindow.h"
#include "platform/FakeServices.h"
#include "preview/WidgetRuntime.h"
#include "ui/ControlRow.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

namespace {

constexpr int kWarmUp = 2;
constexpr int kRuns = 20;

// Stamps the moment the bootstrap marks itself done; runs in the body, after the bootstrap's
// record exists and before DOMContentLoaded starts it.
const char *const kStamp =
    "<script>(function (r) { var done = false; Object.defineProperty(r, 'done', { enumerable: true, "
    "get: function () { return done; }, set: function (v) { done = v; if (v) { "
    "Object.defineProperty(r, 'doneAt', { value: performance.now() }); } } }); })(window.__widgetRuntime);"
    "</script>\n";

QString writePng(const QDir &dir, const QString &name, QColor colour)
{
    QImage image(64, 16, QImage::Format_RGB32);
    image.fill(colour);
    const QString path = dir.filePath(name);
    image.save(path, "PNG");
    return QUrl::fromLocalFile(path).toString();
}

QString generateFlagship(int n, const QDir &pictures)
{
    FakeServices services;
    MainWindow main(services, Branding::makers());
    main.findChild<QComboBox *>(QStringLiteral("组合框1"))->setCurrentIndex(n - 2);
    const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::cyan, Qt::magenta};
    for (int row = 1; row <= n; ++row) {
        const QString banner = writePng(pictures, QStringLiteral("banner-%1.png").arg(row), colours[row - 1]);
        for (const QString &field : {QStringLiteral("编辑框_大图地址%1"), QStringLiteral("编辑框_小图地址%1")}) {
            auto *edit = main.findChild<QLineEdit *>(numbered(field, row, 2));
            edit->selectAll();
            edit->insert(banner);
        }
    }
    main.findChild<QPushButton *>(QStringLiteral("按钮_生成代码"))->click();
    return services.clipboard;
}

bool measure(WidgetRuntime &runtime, const QString &label, const QString &code, const QString &tags, int expectedWidgets)
{
    std::vector<double> inPage;
    std::vector<double> contentLoaded;
    std::vector<double> outside;
    for (int i = 0; i < kWarmUp + kRuns; ++i) {
        const RuntimeResult result = runtime.run(code + QString::fromLatin1(kStamp), tags);
        if (!result.ok() || result.widgets.size() != expectedWidgets) {
            std::printf("%s: run %d failed: %s\n", qPrintable(label), i, qPrintable(result.summary()));
            return false;
        }
        const QJsonObject times =
            runtime
                .evaluate(QStringLiteral("{doneAt: window.__widgetRuntime.doneAt, contentLoaded: "
                                         "performance.getEntriesByType('navigation')[0].domContentLoadedEventStart}"))
                .toObject();
        if (i < kWarmUp)
            continue;
        inPage.push_back(times.value(QStringLiteral("doneAt")).toDouble());
        contentLoaded.push_back(times.value(QStringLiteral("contentLoaded")).toDouble());
        outside.push_back(double(result.elapsedMs));
    }
    const bench::Stats a = bench::stats(inPage);
    const bench::Stats b = bench::stats(contentLoaded);
    const bench::Stats c = bench::stats(outside);
    std::printf("%-34s widgets created %6.1f ms (min %6.1f, max %6.1f) | DOMContentLoaded %6.1f ms | "
                "seen by the program %6.1f ms (min %6.1f, max %6.1f)\n",
                qPrintable(label), a.median, a.min, a.max, b.median, c.median, c.min, c.max);
    std::fflush(stdout);
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    bench::preferHeadlessWebEngine();
    QApplication app(argc, argv);

    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    QString error;
    const QString fileTags = WidgetRuntime::extract(dir.filePath(QStringLiteral("library")), &error);
    if (fileTags.isEmpty()) {
        std::printf("cannot write the library: %s\n", qPrintable(error));
        return 1;
    }

    WidgetRuntime runtime;
    std::printf("%d runs each after %d warm-up runs, one browser page reused; medians\n", kRuns, kWarmUp);
    bool ok = true;
    for (int n : {4, 6}) {
        const QString code = generateFlagship(n, QDir(dir.path()));
        ok = measure(runtime, QStringLiteral("flagship N=%1, library from qrc:").arg(n), code, {}, 4) && ok;
        ok = measure(runtime, QStringLiteral("flagship N=%1, library from files").arg(n), code, fileTags, 4) && ok;
    }
    return ok ? 0 : 1;
}

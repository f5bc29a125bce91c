// The live preview's update time and the memory it costs.
//
// Update time: an input of the followed window changes and the view shows the new code with its
// widgets created (the status line updated). Measured for the flagship with 6 pictures and for the
// arrow carousel with 8, the pictures local files and the network refused:
//  - "update": from the change to the updated status line, the settle time
//    left out (the change is followed at once by the regeneration the settle timer would start);
//  - "with settle": the same, the settle timer left to fire, as the owner sees it while typing.
// Typing: 40 characters typed into a field of the followed window, one every 120 ms (a brisk
// owner), while a 1 ms timer on the UI thread notes how long the thread was away between two of
// its ticks: the longest such stall is what the typing could feel. The time from the last key to
// the updated view is printed as well.
// The load of the machine (/proc/loadavg) is printed before and after: the figures depend on it.
// Memory: the resident size of the program (its own process and the browser processes it started)
// before the live preview was opened and with it open and showing the flagship.
#include "BenchSupport.h"
#include "app/Branding.h"
#include "app/MainWindow.h"
#include "platform/FakeServices.h"
#include "preview/LivePreviewWindow.h"
#include "ui/ControlRow.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QEventLoop>
#include <QTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kWarmUp = 2;
constexpr int kRuns = 20;

QString writePng(const QDir &dir, const QString &name, QColor colour)
{
    QImage image(64, 16, QImage::Format_RGB32);
    image.fill(colour);
    const QString path = dir.filePath(name);
    image.save(path, "PNG");
    return QUrl::fromLocalFile(path).toString();
}

void setEdit(QWidget *window, const QString &name, const QString &text)
{
    auto *edit = window->findChild<QLineEdit *>(name);
    edit->selectAll();
    edit->insert(text);
}

// Resident kilobytes of a process, 0 when it is gone.
qint64 residentKb(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

// The program's own resident size and that of every process below it (the browser's helpers).
struct Memory
{
    qint64 ownKb = 0;
    qint64 totalKb = 0;
};

Memory memory()
{
    QHash<qint64, qint64> parentOf;
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!number || !stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = stat.readAll();
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        parentOf.insert(pid, fields.value(1).toLongLong());
    }
    const qint64 self = QCoreApplication::applicationPid();
    Memory m;
    m.ownKb = residentKb(self);
    for (auto it = parentOf.cbegin(); it != parentOf.cend(); ++it) {
        for (qint64 p = it.value(); p > 1; p = parentOf.value(p, 0)) {
            if (p == self) {
                m.totalKb += residentKb(it.key());
                break;
            }
        }
    }
    return m;
}

// Runs the event loop until the live preview reports an update; false on time-out.
bool waitForUpdate(LivePreviewWindow &live, int timeoutMs)
{
    QEventLoop loop;
    bool updated = false;
    const auto connection = QObject::connect(&live, &LivePreviewWindow::updated, &loop, [&] {
        updated = true;
        loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(connection);
    return updated;
}

void pause(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Changes the field `name` of `window` to a new address per run and times the update.
bool measure(LivePreviewWindow &live, QWidget *window, const QString &name, const QString &label, int widgets,
             bool settle)
{
    std::vector<double> times;
    for (int i = 0; i < kWarmUp + kRuns; ++i) {
        QElapsedTimer clock;
        clock.start();
        setEdit(window, name, QStringLiteral("http://shop.example/run-%1-%2").arg(settle).arg(i));
        if (!settle)
            live.refresh();
        if (!waitForUpdate(live, 20000) || !live.status().ready) {
            std::printf("%s: run %d did not update\n", qPrintable(label), i);
            return false;
        }
        const double ms = double(clock.nsecsElapsed()) / 1e6;
        if (live.status().widgets != widgets || !live.status().errors.isEmpty()) {
            std::printf("%s: run %d made %d widgets, errors: %s\n", qPrintable(label), i, live.status().widgets,
                        qPrintable(live.status().errors.join(QStringLiteral(" | "))));
            return false;
        }
        if (i >= kWarmUp)
            times.push_back(ms);
    }
    const bench::Stats t = bench::stats(times);
    std::printf("%-40s median %6.1f ms (min %6.1f, max %6.1f)\n", qPrintable(label), t.median, t.min, t.max);
    std::fflush(stdout);
    return true;
}

QString loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()).section(u' ', 0, 2) : QStringLiteral("?");
}

// Types 40 characters into `name` of `window`, one every `gapMs`, and reports the longest
// UI-thread stall and the time from the last key to the updated view.
bool typing(LivePreviewWindow &live, QWidget *window, const QString &name, const QString &label, int widgets)
{
    constexpr int kKeys = 40;
    constexpr int gapMs = 120;
    auto *edit = window->findChild<QLineEdit *>(name);
    edit->selectAll();
    edit->insert(QStringLiteral("http://shop.example/"));
    live.refresh();
    if (!waitForUpdate(live, 20000))
        return false;

    QElapsedTimer ticks;
    ticks.start();
    qint64 lastTick = 0;
    qint64 longest = 0;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(1);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = ticks.nsecsElapsed();
        longest = std::max(longest, now - lastTick);
        lastTick = now;
    });
    int typed = 0;
    QElapsedTimer sinceLastKey;
    bool updatedAfterLastKey = false;
    const auto connection = QObject::connect(&live, &LivePreviewWindow::updated, [&] {
        if (typed == kKeys && live.status().ready)
            updatedAfterLastKey = true;
    });
    QEventLoop loop;
    QTimer keys;
    keys.setTimerType(Qt::PreciseTimer);
    keys.setInterval(gapMs);
    QObject::connect(&keys, &QTimer::timeout, [&] {
        edit->insert(QString(QChar(u'a' + typed % 26)));
        if (++typed == kKeys) {
            keys.stop();
            sinceLastKey.start();
        }
    });
    QObject::connect(&live, &LivePreviewWindow::updated, &loop, [&] {
        if (updatedAfterLastKey)
            loop.quit();
    });
    QTimer::singleShot(kKeys * gapMs + 20000, &loop, &QEventLoop::quit);
    lastTick = ticks.nsecsElapsed();
    ticker.start();
    keys.start();
    loop.exec();
    ticker.stop();
    QObject::disconnect(connection);
    if (!updatedAfterLastKey || live.status().widgets != widgets) {
        std::printf("%s: no update after the last key\n", qPrintable(label));
        return false;
    }
    std::printf("%-40s longest UI-thread stall %5.1f ms; last key to updated view %6.1f ms\n", qPrintable(label),
                double(longest) / 1e6, double(sinceLastKey.nsecsElapsed()) / 1e6);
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

    FakeServices services;
    MainWindow main(services, Branding::makers());
    main.show();
    main.findChild<QComboBox *>(QStringLiteral("组合框1"))->setCurrentIndex(4); // 6 pictures
    const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::cyan, Qt::magenta};
    for (int row = 1; row <= 6; ++row) {
        const QString banner = writePng(dir.path(), QStringLiteral("banner-%1.png").arg(row), colours[row - 1]);
        setEdit(&main, numbered(QStringLiteral("编辑框_大图地址%1"), row, 2), banner);
        setEdit(&main, numbered(QStringLiteral("编辑框_小图地址%1"), row, 2), banner);
    }
    pause(500);
    const Memory without = memory();

    main.openLivePreview(&main);
    LivePreviewWindow &live = *main.livePreview();
    live.setNetworkBlocked(true);
    if (!waitForUpdate(live, 30000)) {
        std::printf("the live preview never showed the flagship\n");
        return 1;
    }
    std::printf("load average before: %s\n", qPrintable(loadAverage()));
    std::printf("%d runs each after %d warm-up runs; one live preview window reused; settle time %d ms\n", kRuns,
                kWarmUp, LivePreviewWindow::kSettleMs);
    bool ok = measure(live, &main, QStringLiteral("编辑框_链接01"), QStringLiteral("flagship, 6 pictures: update"), 4, false);
    ok = ok && measure(live, &main, QStringLiteral("编辑框_链接01"), QStringLiteral("flagship, 6 pictures: with settle"), 4, true);
    ok = ok && typing(live, &main, QStringLiteral("编辑框_链接01"), QStringLiteral("flagship, 6 pictures: typing 40 keys"), 4);
    pause(500);
    const Memory with = memory();

    QWidget *arrows = main.openFromCatalogue(QStringLiteral("按钮4")); // 8 pictures by design
    for (int row = 1; row <= 8; ++row)
        setEdit(arrows, QStringLiteral("编辑框_图片地址%1").arg(row),
                writePng(dir.path(), QStringLiteral("arrow-%1.png").arg(row), colours[row % 6]));
    main.openLivePreview(arrows);
    ok = ok && measure(live, arrows, QStringLiteral("编辑框_链接地址1"), QStringLiteral("arrow carousel, 8 pictures: update"), 1, false);
    ok = ok && measure(live, arrows, QStringLiteral("编辑框_链接地址1"), QStringLiteral("arrow carousel, 8 pictures: with settle"), 1, true);
    ok = ok && typing(live, arrows, QStringLiteral("编辑框_链接地址1"), QStringLiteral("arrow carousel, 8 pictures: typing 40 keys"), 1);
    std::printf("load average after: %s\n", qPrintable(loadAverage()));

    std::printf("resident memory without the live preview: %lld KB (program %lld KB + browser processes %lld KB)\n",
                without.ownKb + without.totalKb, without.ownKb, without.totalKb);
    std::printf("resident memory with the live preview:    %lld KB (program %lld KB + browser processes %lld KB)\n",
                with.ownKb + with.totalKb, with.ownKb, with.totalKb);
    std::printf("the live preview costs %lld KB\n", (with.ownKb + with.totalKb) - (without.ownKb + without.totalKb));
    return ok ? 0 : 1;
}

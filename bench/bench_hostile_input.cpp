// What hostile input costs: a tracking reply of 15 MiB (one huge string, and 620,000 records)
// through the parcel-tracking window, and scripts that are too large (a single 100 MiB line, an
// endless device) through the program. Prints the time and the peak memory each one adds; the
// targets are at most 1 s and 100 MB for the replies and at most 1 s for a refused script.
#include "platform/FakeServices.h"
#include "tools/ParcelTrackingWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <cstdio>
#include <functional>

namespace {

// The peak resident memory of this process so far, in MB.
double peakMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

// A query in the tracking window answered with `body`; every message box is answered at once.
void trackingReply(const char *what, const std::function<QByteArray()> &makeBody)
{
    FakeServices services;
    QByteArray body = makeBody();
    const double sizeMb = double(body.size()) / (1024 * 1024);
    services.http = [&body](const QString &) { return body; };
    ParcelTrackingWindow window(services, QStringLiteral("http://127.0.0.1:9/"), QStringLiteral("0123456789ABCDEF0123456789ABCDEF"));
    window.findChild<QLineEdit *>(QStringLiteral("快递单号"))->setText(QStringLiteral("123"));
    const double before = peakMb();
    QElapsedTimer clock;
    clock.start();
    window.findChild<QPushButton *>(QStringLiteral("按钮1"))->click();
    QApplication::processEvents();
    const qint64 ms = clock.elapsed();
    std::printf("%-44s %6.1f MiB reply: %6lld ms, peak memory +%6.1f MB\n", what, sizeMb, static_cast<long long>(ms),
                peakMb() - before);
}

// The program run on a script `path`: how long until it refuses it, and what it says.
void refusedScript(const char *what, const QString &path)
{
    QProcess program;
    QElapsedTimer clock;
    clock.start();
    program.start(QStringLiteral(QIHUI_EXECUTABLE), {QStringLiteral("--script"), path});
    program.waitForFinished(600000);
    const qint64 ms = clock.elapsed();
    const QString error = QString::fromUtf8(program.readAllStandardError()).trimmed().section(u'\n', -1);
    std::printf("%-44s exit %d after %6lld ms: %s\n", what, program.exitCode(), static_cast<long long>(ms),
                qPrintable(error.left(100)));
}

} // namespace

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const qsizetype size = 15 * 1024 * 1024;

    trackingReply("one 15 MiB string", [size]() -> QByteArray {
        QByteArray body = R"({"message":"ok","data":[{"time":"2013-10-22 10:31:00","context":")";
        body += QByteArray(size, 'x');
        return body + R"("}]})";
    });
    trackingReply("620,000 records", []() -> QByteArray {
        QByteArray body = R"({"message":"ok","data":[)";
        for (int i = 0; i < 620000; ++i)
            body += R"({"time":"t","context":"c"},)";
        body.chop(1);
        return body + "]}";
    });
    trackingReply("1 MiB of records (within the limit)", []() -> QByteArray {
        QByteArray body = R"({"message":"ok","data":[)";
        while (body.size() < 1000 * 1000)
            body += R"({"time":"2013-10-22 10:31:00","context":"arrived"},)";
        body.chop(1);
        return body + "]}";
    });

    QTemporaryDir dir;
    const QString line = dir.filePath(QStringLiteral("line.qhs"));
    {
        QFile file(line);
        file.open(QIODevice::WriteOnly);
        file.write("set 编辑框_网店地址 ");
        const QByteArray block(1024 * 1024, 'a');
        for (int i = 0; i < 100; ++i)
            file.write(block);
        file.write("\n");
    }
    refusedScript("a single 100 MiB set line", line);
    refusedScript("--script /dev/zero", QStringLiteral("/dev/zero"));
    const QString title = dir.filePath(QStringLiteral("title.qhs"));
    {
        QFile file(title);
        file.open(QIODevice::WriteOnly);
        file.write("title\n");
    }
    refusedScript("a one-line script that runs (the start-up alone)", title);
    return 0;
}

// Start-up cost, timed from outside as a whole process: `program` starts the tool headless until
// the main window is shown and opens the twin and the poster carousel windows; `bare` shows one
// plain window of the same size. Both print their resident memory at the end.
#include "app/Branding.h"
#include "app/MainWindow.h"
#include "platform/QtServices.h"

#include <QApplication>
#include <QFile>
#include <QWidget>

#include <cstdio>

namespace {

long residentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bool bare = app.arguments().value(1) == QLatin1String("bare");
    if (bare) {
        QWidget window;
        window.resize(833, 638);
        window.show();
        QApplication::processEvents();
        std::printf("bare window: %ld kB resident\n", residentKilobytes());
        return 0;
    }
    QtServices services;
    MainWindow main(services, Branding::makers());
    main.show();
    QApplication::processEvents();
    const long afterStart = residentKilobytes();
    main.openFromCatalogue(QStringLiteral("超级按钮1"));
    main.openFromCatalogue(QStringLiteral("按钮2"));
    QApplication::processEvents();
    std::printf("program: %ld kB resident after start-up, %ld kB with the two carousel windows open\n", afterStart,
                residentKilobytes());
    return 0;
}

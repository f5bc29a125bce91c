#include "Startup.h"

#include <QApplication>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

namespace startup {

namespace {

bool hasDisplay()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty())
        return true;
    return !qgetenv("DISPLAY").isEmpty() || !qgetenv("WAYLAND_DISPLAY").isEmpty();
}

} // namespace

int run(int argc, char *argv[])
{
    if (!hasDisplay()) {
        std::fputs("qihui: no display found (DISPLAY and WAYLAND_DISPLAY are empty).\n"
                   "Start it from a desktop session.\n",
                   stderr);
        return 1;
    }
    QApplication app(argc, argv);
    return app.exec();
}

} // namespace startup

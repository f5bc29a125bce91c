/*
 * Starts the program: checks for a display, then makes the application, the services, the branding
 * and the main window, and runs the event loop.
 */
#include "Startup.h"

#include "BrandingFile.h"
#include "MainWindow.h"
#include "platform/QtServices.h"

#include <QApplication>

#include <cstdio>

namespace startup {

namespace {

bool hasDisplay()
{
    // A platform named in QT_QPA_PLATFORM, such as offscreen, counts as a display even when
    // neither display variable is set.
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return true;
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

} // namespace

int run(int argc, char *argv[])
{
    if (!hasDisplay()) {
        std::fputs("qihui: no display found (DISPLAY and WAYLAND_DISPLAY are empty).\n"
                   "Start it from a desktop session, or run it on the offscreen platform:\n"
                   "  QT_QPA_PLATFORM=offscreen qihui\n",
                   stderr);
        // Returns 1 before any QApplication is made.
        return 1;
    }
    QApplication app(argc, argv);
    QtServices services;
    const Branding branding = loadBranding(brandingFileBesideProgram(), brandingWorkingCopy());
    MainWindow window(services, branding, loadServiceAddresses(brandingWorkingCopy()));
    window.show();
    return app.exec();
}

} // namespace startup

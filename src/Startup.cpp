#include "Startup.h"

#include "app/BrandingFile.h"
#include "app/MainWindow.h"
#include "automation/ScriptRunner.h"
#include "automation/ScriptServices.h"
#include "platform/QtServices.h"

#include <QApplication>

#include <cstdio>
#include <unistd.h>
#include <utility>

namespace startup {

namespace {

struct Options
{
    bool script = false;
    QString scriptFile; // "-" for standard input
    QString ini;        // in place of the branding file beside the program
    QString error;
};

// Our own two options, as "--script FILE" or "--script=FILE"; everything else is left to Qt
// (-platform, -style, …).
Options parseOptions(int argc, char *argv[])
{
    Options options;
    const std::pair<QLatin1String, QString *> known[] = {{QLatin1String("--script"), &options.scriptFile},
                                                         {QLatin1String("--ini"), &options.ini}};
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        for (const auto &[name, value] : known) {
            if (argument == name)
                *value = i + 1 < argc ? QString::fromLocal8Bit(argv[++i]) : QString();
            else if (argument.startsWith(QString(name) + u'='))
                *value = argument.mid(name.size() + 1);
            else
                continue;
            if (value->isEmpty()) {
                options.error = name + QLatin1String(" needs a file");
                return options;
            }
            break;
        }
    }
    options.script = !options.scriptFile.isEmpty();
    return options;
}

bool hasDisplay()
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return true;
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// A script runs headless wherever it is started: a build job has no display, and a desktop user
// should not see windows flash by. An embedded browser then renders without a GPU, and as root
// its sandbox cannot start.
void prepareHeadless()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
    if (geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // The engine's start-up report would bury the one line a failing script prints.
    if (qEnvironmentVariableIsEmpty("QT_LOGGING_RULES"))
        qputenv("QT_LOGGING_RULES", "qt.webenginecontext.info=false");
}

int runScript(const Options &options, const QString &brandingSource)
{
    ScriptServices services;
    const Branding branding = loadBranding(brandingSource, brandingWorkingCopy());
    MainWindow window(services, branding, loadServiceAddresses(brandingWorkingCopy()));
    window.show();
    automation::ScriptRunner runner(window, services);
    const int exitCode = runner.runFile(options.scriptFile);
    // The program ends as when its main window closes: every other window goes with it.
    window.close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return exitCode;
}

} // namespace

int run(int argc, char *argv[])
{
    const Options options = parseOptions(argc, argv);
    if (!options.error.isEmpty()) {
        std::fprintf(stderr, "qihui: %s\nusage: qihui [--script FILE|-] [--ini FILE]\n", qUtf8Printable(options.error));
        return 2;
    }
    if (options.script) {
        prepareHeadless();
    } else if (!hasDisplay()) {
        std::fputs("qihui: no display found (DISPLAY and WAYLAND_DISPLAY are empty).\n"
                   "Start it from a desktop session, run it on the offscreen platform:\n"
                   "  QT_QPA_PLATFORM=offscreen qihui\n"
                   "or run an automation script headless:\n"
                   "  qihui --script examples/flagship-six-pictures.qhs\n",
                   stderr);
        return 1;
    }
    // Embedded browsers share the application's graphics context; this must be set before it exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    const QString brandingSource = options.ini.isEmpty() ? brandingFileBesideProgram() : options.ini;
    if (options.script)
        return runScript(options, brandingSource);

    QtServices services;
    const Branding branding = loadBranding(brandingSource, brandingWorkingCopy());
    MainWindow window(services, branding, loadServiceAddresses(brandingWorkingCopy()));
    window.show();
    return app.exec();
}

} // namespace startup

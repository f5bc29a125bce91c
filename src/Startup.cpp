#include "Startup.h"

#include "app/BrandingFile.h"
#include "app/IniFile.h"
#include "app/ServiceAddresses.h"
#include "app/MainWindow.h"
#include "app/WindowMemory.h"
#include "automation/Script.h"
#include "automation/ScriptRunner.h"
#include "automation/ScriptServices.h"
#include "platform/Environment.h"
#include "platform/LocalRequestsOnly.h"
#include "platform/PageGuard.h"
#include "platform/PageScheme.h"
#include "platform/ProgramFiles.h"
#include "platform/QtServices.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QTimer>
#include <QWebEngineProfile>

#include <cstdio>

namespace startup {

namespace {

struct Options
{
    bool script = false;
    QString scriptFile; // "-" for standard input
    QString ini;        // in place of the branding file beside the program
    enum class Exit { No, Help, Version, Error } exit = Exit::No;
    QString text; // what --help, --version or an error prints
};

// Our options, and Qt's own ones (-platform, -style, …), which QApplication takes from the
// command line later: they are accepted here and left alone.
Options parseOptions(int argc, char *argv[])
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("绮绘工坊: shop decoration code for marketplace shop owners."));
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the version and exit."));
    const QCommandLineOption script(QStringLiteral("script"),
                                    QStringLiteral("Run the automation script FILE (- for standard input) headless."),
                                    QStringLiteral("FILE"));
    const QCommandLineOption ini(QStringLiteral("ini"),
                                 QStringLiteral("Read the branding from FILE instead of vardomel.ini beside the program."),
                                 QStringLiteral("FILE"));
    parser.addOptions({help, version, script, ini});
    for (const char *name : {"platform", "platformpluginpath", "platformtheme", "plugin", "qmljsdebugger", "qwindowgeometry",
                             "qwindowicon", "qwindowtitle", "style", "stylesheet", "session", "display", "geometry"}) {
        QCommandLineOption qtOption(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        qtOption.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(qtOption);
    }
    for (const char *name : {"reverse", "widgetcount", "nograb", "dograb", "sync"}) {
        QCommandLineOption qtSwitch(QString::fromLatin1(name));
        qtSwitch.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(qtSwitch);
    }

    QStringList arguments{QStringLiteral("qihui")}; // the program name the usage line shows
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    Options options;
    // Without an application object the usage line cannot know the program's name.
    const QString usage = parser.helpText().replace(QStringLiteral("<executable_name>"), QStringLiteral("qihui"));
    if (!parser.parse(arguments)) {
        options.exit = Options::Exit::Error;
        options.text = QStringLiteral("qihui: ") + parser.errorText() + u'\n' + usage;
        return options;
    }
    if (parser.isSet(help)) {
        options.exit = Options::Exit::Help;
        options.text = usage;
        return options;
    }
    if (parser.isSet(version)) {
        options.exit = Options::Exit::Version;
        options.text = QStringLiteral("qihui ") + QStringLiteral(QIHUI_VERSION) + u'\n';
        return options;
    }
    if (!parser.positionalArguments().isEmpty()) {
        options.exit = Options::Exit::Error;
        options.text = QStringLiteral("qihui: unexpected argument \"%1\"\n").arg(parser.positionalArguments().first()) +
                       usage;
        return options;
    }
    options.scriptFile = parser.value(script);
    options.ini = parser.value(ini);
    if ((parser.isSet(script) && options.scriptFile.isEmpty()) || (parser.isSet(ini) && options.ini.isEmpty())) {
        options.exit = Options::Exit::Error;
        options.text = QStringLiteral("qihui: --script and --ini need a file\n") + usage;
        return options;
    }
    options.script = !options.scriptFile.isEmpty();
    return options;
}

// A script runs headless wherever it is started: a build job has no display, and a desktop user
// should not see windows flash by. An embedded browser then renders without a GPU, and as root
// its sandbox cannot start.
void prepareHeadless()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
    if (environment::runsAsAdministrator() && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // The engine's start-up report would bury the one line a failing script prints.
    if (qEnvironmentVariableIsEmpty("QT_LOGGING_RULES"))
        qputenv("QT_LOGGING_RULES", "qt.webenginecontext.info=false");
}

// The example named in the hint without a display: the installed copy's, when there is one.
QString exampleScript()
{
    const QString relative = QStringLiteral("examples/flagship-six-pictures.qhs");
    const QString data = programFiles::dataDirectory();
    const QString installed = data + u'/' + relative;
    return !data.isEmpty() && QFileInfo::exists(installed) ? QDir::toNativeSeparators(installed) : relative;
}

// The window icon, and the desktop entry the desktop's panels and task lists match the windows
// with: the icon theme's copy, else the sizes beside the program's data (the build folder).
void setIdentity()
{
    QGuiApplication::setDesktopFileName(QStringLiteral("qihui"));
    QIcon fallback;
    const QString theme = programFiles::iconThemeDirectory();
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QString file = theme + QStringLiteral("/%1x%1/apps/qihui.png").arg(size);
        if (!theme.isEmpty() && QFileInfo::exists(file))
            fallback.addFile(file, QSize(size, size));
    }
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("qihui"), fallback));
}

// Whether the branding file given with --ini can be read; an empty text when it can (or none was
// given), else why not.
IniFile::Refusal iniRefusal(const Options &options)
{
    IniFile::Refusal refusal = IniFile::Refusal::None;
    if (!options.ini.isEmpty())
        IniFile::readBytes(options.ini, &refusal);
    return refusal;
}

int runScript(const Options &options, const QString &brandingSource, const QByteArray &script)
{
    ScriptServices services;
    // A branding file the script names but that cannot be read is said so; the run goes on with
    // the maker's branding.
    if (const IniFile::Refusal refusal = iniRefusal(options); refusal != IniFile::Refusal::None)
        std::fprintf(stderr, "qihui: --ini %s: %s; the default branding is used\n",
                     qUtf8Printable(automation::withoutControls(options.ini)),
                     qUtf8Printable(brandingRefusalText(refusal, false)));
    // A script's own branding file is read as it is: the user's working copy stays untouched.
    const QString read = options.ini.isEmpty() ? brandingWorkingCopy() : options.ini;
    if (options.ini.isEmpty())
        loadBranding(brandingSource, read);
    const IniFile ini = IniFile::read(read);
    // Nothing but this machine is reached from a script's browsers.
    blockOutsideRequests(QWebEngineProfile::defaultProfile());
    MainWindow window(services, brandingFrom(ini), ServiceAddresses::from(ini));
    // A script starts from the design inputs and writes no state of its own: windows are kept
    // across closing during the run only, and projects only when the script names them.
    window.memory().keepThisRun();
    window.show();
    automation::ScriptRunner runner(window, services);
    const int exitCode = runner.runBytes(options.scriptFile, script);
    // The program ends as when its main window closes: every other window goes with it.
    window.close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return exitCode;
}

} // namespace

int run(int argc, char *argv[])
{
    const QDateTime programStart = QDateTime::currentDateTime();
    const Options options = parseOptions(argc, argv);
    switch (options.exit) {
    case Options::Exit::No: break;
    case Options::Exit::Help:
    case Options::Exit::Version: std::fputs(qUtf8Printable(options.text), stdout); return 0;
    case Options::Exit::Error: std::fputs(qUtf8Printable(options.text), stderr); return 2;
    }
    // A script is read before anything starts: one that is refused costs no start-up.
    QByteArray script;
    if (options.script) {
        if (const int refused = automation::ScriptRunner::readScript(options.scriptFile, script))
            return refused;
        prepareHeadless();
    } else if (!environment::hasDisplay()) {
        std::fputs(qUtf8Printable(QStringLiteral("qihui: no display found (DISPLAY and WAYLAND_DISPLAY are empty).\n"
                                                 "Start it from a desktop session, run it on the offscreen platform:\n"
                                                 "  QT_QPA_PLATFORM=offscreen qihui\n"
                                                 "or run an automation script headless:\n"
                                                 "  qihui --script %1\n")
                                      .arg(exampleScript())),
                   stderr);
        return 1;
    }
    // Embedded browsers share the application's graphics context, and the program's pages come
    // from its own scheme: both must be known before the application object exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    pageScheme::registerScheme();
    QApplication app(argc, argv);
    // Private folders that earlier runs of ours left behind (a crash leaves its folder) go now.
    programFiles::removeStalePrivateFolders(programStart);
    setIdentity();
    const QString brandingSource = options.ini.isEmpty() ? brandingFileBesideProgram() : options.ini;
    if (options.script)
        return runScript(options, brandingSource, script);

    // The guard of the program's pages, in normal use as in script runs.
    pageGuard::protect(QWebEngineProfile::defaultProfile());
    QtServices services;
    // A branding file named with --ini that cannot be read brands nothing, not even through an
    // older working copy: the maker's branding is used and the user is told why.
    const IniFile::Refusal refusal = iniRefusal(options);
    const bool refused = refusal != IniFile::Refusal::None;
    const Branding branding = refused ? brandingFrom(IniFile()) : loadBranding(brandingSource, brandingWorkingCopy());
    MainWindow window(services, branding,
                      refused ? ServiceAddresses::from(IniFile()) : loadServiceAddresses(brandingWorkingCopy()));
    window.show();
    // Every window's inputs are kept in the user's state file; one that cannot be read is moved
    // aside and said so, and the windows start from their design inputs.
    QString stateProblem;
    window.memory().keepInFile(WindowMemory::defaultStateFile(), &stateProblem);
    if (!stateProblem.isEmpty())
        QTimer::singleShot(0, &window, [&services, &window, stateProblem] {
            services.message({stateProblem, defaultMessageTitle(), MessageButtons::Ok, MessageIcon::Warning}, &window);
        });
    if (refused)
        QTimer::singleShot(0, &window, [&services, &window, &options, refusal] {
            services.message({QStringLiteral("没有读取品牌文件“%1”：%2。软件使用默认的品牌信息。")
                                  .arg(options.ini, brandingRefusalText(refusal, true)),
                              defaultMessageTitle(), MessageButtons::Ok, MessageIcon::Warning},
                             &window);
        });
    return app.exec();
}

} // namespace startup

// Keeping every window's inputs: the cost of a project with the whole shop in it.
//
// Every window of the registry is open (the 43 effect windows keep inputs; the three tool windows
// do not), each with a changed text in every edit box, and the flagship page
// too. Measured:
//  - "save all": every open window's inputs taken by the generic walk and written to a project
//    file atomically (target: at most 20 ms);
//  - "restore project": that project opened, every window and the flagship taking its inputs, the
//    rules that follow inputs included (target: at most 300 ms; a new project comes between runs,
//    so each run changes every input);
//  - "start without project": a main window made and shown with no state file, against one that
//    keeps a state file that does not exist yet (start-up stays as it was: state is read once and
//    given to windows only as they open).
#include "BenchSupport.h"
#include "app/Branding.h"
#include "app/MainWindow.h"
#include "app/WindowMemory.h"
#include "platform/FakeServices.h"
#include "ui/InputState.h"
#include "ui/ControlForm.h"
#include "ui/WindowId.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

namespace {

constexpr int kWarmUp = 2;
constexpr int kRuns = 15;

void print(const char *what, const std::vector<double> &ms, double target)
{
    const bench::Stats s = bench::stats(ms);
    std::printf("%-24s median %8.2f ms  min %8.2f  max %8.2f%s\n", what, s.median, s.min, s.max,
                target > 0 ? qPrintable(QStringLiteral("  (target %1 ms: %2)").arg(target).arg(s.median <= target ? "met" : "MISSED"))
                           : "");
}

void changeTexts(QWidget *root)
{
    for (QWidget *control : inputState::inputs(root))
        if (qobject_cast<QLineEdit *>(control) || qobject_cast<QPlainTextEdit *>(control))
            setControlText(control, controlText(control) + QStringLiteral("·bench"));
}

} // namespace

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir dir;

    std::vector<double> start;
    std::vector<double> startKeeping;
    for (int run = 0; run < kWarmUp + kRuns; ++run) {
        for (bool keeping : {false, true}) {
            FakeServices services;
            QElapsedTimer timer;
            timer.start();
            MainWindow main(services, Branding::makers());
            if (keeping)
                main.memory().keepInFile(dir.filePath(QStringLiteral("none/state.json")));
            main.show();
            QApplication::processEvents();
            if (run >= kWarmUp)
                (keeping ? startKeeping : start).push_back(double(timer.nsecsElapsed()) / 1e6);
        }
    }

    FakeServices services;
    MainWindow main(services, Branding::makers());
    main.memory().keepThisRun();
    int windows = 0;
    for (WindowId id : allWindowIds()) {
        if (QWidget *window = main.registry().open(id)) {
            changeTexts(window);
            ++windows;
        }
    }
    changeTexts(main.findChild<QWidget *>(QStringLiteral("高级选择夹1.页0")));
    QApplication::processEvents();
    const QString project = dir.filePath(QStringLiteral("shop.qihui"));

    std::vector<double> save;
    for (int run = 0; run < kWarmUp + kRuns; ++run) {
        QElapsedTimer timer;
        timer.start();
        const QString failure = main.memory().saveProject(project);
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        if (!failure.isEmpty()) {
            std::fprintf(stderr, "%s\n", qUtf8Printable(failure));
            return 1;
        }
        if (run >= kWarmUp)
            save.push_back(ms);
    }

    std::vector<double> restore;
    for (int run = 0; run < kWarmUp + kRuns; ++run) {
        main.memory().newProject();
        QApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        const QString failure = main.memory().openProject(project);
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        if (!failure.isEmpty()) {
            std::fprintf(stderr, "%s\n", qUtf8Printable(failure));
            return 1;
        }
        if (run >= kWarmUp)
            restore.push_back(ms);
    }

    std::printf("%d windows open and the flagship, project file %lld bytes\n", windows,
                static_cast<long long>(QFileInfo(project).size()));
    print("save all", save, 20);
    print("restore project", restore, 300);
    print("start, no state file", start, 0);
    print("start, keeping state", startKeeping, 0);
    main.close();
    return 0;
}

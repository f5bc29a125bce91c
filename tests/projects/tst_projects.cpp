/*
 * Tests that a window's inputs survive closing and reopening, saving and opening a project, and a
 * state file kept between runs, and that damaged project and state files are refused without being
 * changed. Most tests build a Fixture, drive controls through the driving helpers, then compare
 * snapshots from inputState::capture, the generated code and the set of shown named controls.
 * FakeServices answers each question from a queue filled before the call that asks, and records
 * every message, which the tests read afterwards. damagedStateFileIsMovedAside reuses the rows of
 * damagedProjectIsLeftAlone_data, so both tests meet the same damaged contents.
 */
#include "app/MainWindow.h"
#include "app/ProjectFile.h"
#include "app/WindowMemory.h"
#include "effects/EffectWindow.h"
#include "platform/FakeServices.h"
#include "support/Driving.h"
#include "ui/ColourPicker.h"
#include "ui/EffectKit.h"
#include "ui/InputState.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace driving;

// Lets WindowId be stored in a QTest data column; addColumn<WindowId> needs the type known to the
// meta-type system.
Q_DECLARE_METATYPE(WindowId)

namespace {

// Every input of `root` set to something other than it held, the way a user would set it: the
// last item of each list, the last radio button of each group and every check box clicked, a
// colour picked, and every text changed.
void changeEveryInput(QWidget *root)
{
    // Taken once before any change, so every pass below visits the same controls even if a change
    // shows or hides some of them.
    const QList<QWidget *> inputs = inputState::inputs(root);
    for (QWidget *control : inputs)
        if (auto *combo = qobject_cast<QComboBox *>(control))
            combo->setCurrentIndex(combo->count() - 1);
    for (QWidget *control : inputs) {
        auto *button = qobject_cast<QAbstractButton *>(control);
        // Disabled buttons are skipped since click() does nothing on them. For radios A (checked),
        // B, C in list order: B is clicked, then C, which ends checked; had C been checked first,
        // clicking A unchecks it and C is clicked in its turn. Check boxes are clicked whatever
        // their state, so each flips.
        if (button && button->isCheckable() && button->isEnabled() && (!button->isChecked() || qobject_cast<QCheckBox *>(button)))
            button->click();
    }
    for (QWidget *control : inputs)
        if (auto *picker = qobject_cast<ColourPicker *>(control))
            picker->pick(0x336699);
    for (QWidget *control : inputs)
        if (qobject_cast<QLineEdit *>(control) || qobject_cast<QPlainTextEdit *>(control))
            setControlText(control, controlText(control) + QStringLiteral("·改"));
}

// Which named controls show: the rows a count shows, the parts a choice shows.
QStringList shownControls(QWidget *window)
{
    QStringList shown;
    // isHidden() reads the control's own hidden flag, so a control counts as shown even while its
    // window has not been shown.
    for (QWidget *control : window->findChildren<QWidget *>())
        if (!control->objectName().isEmpty() && !control->isHidden())
            shown << control->objectName();
    // Sorted so two snapshots compare equal whatever order findChildren returns.
    shown.sort();
    return shown;
}

// The names whose values differ, with both values: empty when the two are the same.
QString differences(const QJsonObject &actual, const QJsonObject &expected)
{
    QStringList found;
    // The union of both key sets, so a name present on one side only is reported as well.
    QStringList names = actual.keys() + expected.keys();
    names.removeDuplicates();
    for (const QString &name : names)
        if (actual.value(name) != expected.value(name))
            found << QStringLiteral("%1: %2 instead of %3")
                         .arg(name, QJsonDocument(QJsonArray{actual.value(name)}).toJson(QJsonDocument::Compact),
                              QJsonDocument(QJsonArray{expected.value(name)}).toJson(QJsonDocument::Compact));
    // Empty when nothing differs; the tests compare it with QString() so a failure prints every
    // differing name.
    return found.join(u'\n');
}

QByteArray projectBytes(const QJsonObject &document) { return QJsonDocument(document).toJson(); }

// Gives a test its own services and main window. services is declared first because main is built
// from it and members are constructed in declaration order.
struct Fixture
{
    FakeServices services;
    MainWindow main{services, Branding::makers()};
    // Unlike the tests that call keepInFile, the fixture gives the memory no file path.
    Fixture() { main.memory().keepThisRun(); }

    // Null when the registry's widget is not an EffectWindow; windowsComeBackAsLeft checks for
    // that.
    EffectWindow *open(WindowId id) { return qobject_cast<EffectWindow *>(main.registry().open(id)); }
    void close(QWidget *window)
    {
        window->close();
        // Running the pending deferred deletes now means a window that deletes itself on close is
        // gone before the next open, so that open must build a new one and take its inputs from
        // memory.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

} // namespace

class TestProjects : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void windowsComeBackAsLeft_data();
    void windowsComeBackAsLeft();
    void flagshipTravelsInAProject();
    void clearAndResetCanBeUndone();
    void damagedProjectIsLeftAlone_data();
    void damagedProjectIsLeftAlone();
    // Same rows as the project test, so a state file is tried with each damaged content.
    void damagedStateFileIsMovedAside_data() { damagedProjectIsLeftAlone_data(); }
    void damagedStateFileIsMovedAside();
    void newerProjectKeepsWhatItDoesNotKnow();
    void stateFileCarriesInputsToTheNextRun();
    void unsavedProjectIsAskedAboutOnClose();

private:
    // One folder for the whole run; each test writes its project files into it under its own
    // names.
    QTemporaryDir m_dir;
};

void TestProjects::initTestCase()
{
    // No test reaches the user's own folders.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
}

void TestProjects::windowsComeBackAsLeft_data()
{
    // A custom type, registered by the Q_DECLARE_METATYPE above.
    QTest::addColumn<WindowId>("id");
    // One window of each family, between them every kind of input: texts of one and several
    // lines, counts that show rows, radio groups with rules, check boxes and colour pickers.
    QTest::newRow("full-screen poster grid") << WindowId::PosterGrid;
    QTest::newRow("arrow carousel") << WindowId::ArrowCarousel;
    QTest::newRow("ranking") << WindowId::Ranking;
    QTest::newRow("grid pages") << WindowId::GridPages;
    QTest::newRow("drop-down navigation") << WindowId::DropDownNavigation;
    QTest::newRow("service bar") << WindowId::ServiceBar;
    QTest::newRow("hover colour six") << WindowId::HoverColourSix;
    QTest::newRow("scrolling text") << WindowId::ScrollingText;
}

void TestProjects::windowsComeBackAsLeft()
{
    QFETCH(WindowId, id);
    Fixture f;
    EffectWindow *window = f.open(id);
    QVERIFY(window);
    // The design inputs and code, taken before any change, which newProject must bring back later.
    const QJsonObject design = inputState::capture(window);
    const QString designCode = window->code();
    changeEveryInput(window);
    const QJsonObject changed = inputState::capture(window);
    const QString code = window->code();
    const QStringList shown = shownControls(window);
    // Without these two checks the round trips below would pass even if changeEveryInput changed
    // nothing.
    QVERIFY(changed != design);
    QVERIFY(code != designCode);
    // Noted here so the end of the test can show that no step below asked anything or copied to
    // the clipboard.
    const qsizetype messages = f.services.messages.size();
    f.services.clipboard.clear();

    // Closed and opened again: every input as it was left, the same code, the same rows shown,
    // and nothing asked or copied on the way.
    f.close(window);
    window = f.open(id);
    // Compared as a printed difference so a failure names each input that did not come back.
    QCOMPARE(differences(inputState::capture(window), changed), QString());
    QCOMPARE(window->code(), code);
    QCOMPARE(shownControls(window), shown);

    // Through a project: a new project brings the design back, opening the file the inputs.
    const QString file = m_dir.filePath(windowKey(id) + QStringLiteral(".qihui"));
    // An empty string means success; otherwise it carries the error text.
    QCOMPARE(f.main.memory().saveProject(file), QString());
    // Brings the design back into the window that is already open, not only into windows opened
    // later.
    f.main.memory().newProject();
    QCOMPARE(differences(inputState::capture(window), design), QString());
    QCOMPARE(window->code(), designCode);
    QCOMPARE(f.main.memory().openProject(file), QString());
    QCOMPARE(differences(inputState::capture(window), changed), QString());
    QCOMPARE(window->code(), code);
    QCOMPARE(shownControls(window), shown);
    // A window opened after the project takes its inputs as it opens.
    f.close(window);
    // Cleared before opening the file, so the inputs of the window opened next can come only from
    // the project.
    f.main.memory().newProject();
    QCOMPARE(f.main.memory().openProject(file), QString());
    window = f.open(id);
    QCOMPARE(window->code(), code);
    QCOMPARE(f.services.messages.size(), messages);
    QVERIFY(f.services.clipboard.isEmpty());
}

void TestProjects::flagshipTravelsInAProject()
{
    Fixture f;
    // The first page of the main window's tab set, whose inputs make the flagship code.
    QWidget *page = f.main.findChild<QWidget *>(QStringLiteral("高级选择夹1.页0"));
    const QString designCode = f.main.flagshipCode();
    changeEveryInput(page);
    // Set through the main window and checked apart from the page's inputs, through shopAddress().
    setText(&f.main, QStringLiteral("编辑框_网店地址"), QStringLiteral("http://shop.example.test/"));
    const QString code = f.main.flagshipCode();
    const QJsonObject changed = inputState::capture(page);
    QVERIFY(code != designCode);

    const QString file = m_dir.filePath(QStringLiteral("flagship.qihui"));
    QCOMPARE(f.main.memory().saveProject(file), QString());
    // The title starts with the project file's base name.
    QVERIFY(f.main.windowTitle().startsWith(QStringLiteral("flagship - ")));
    QVERIFY(f.main.windowTitle().contains(MainWindow::kDesignTitle));
    f.main.memory().newProject();
    QCOMPARE(f.main.flagshipCode(), designCode);
    QVERIFY(f.main.shopAddress() != QStringLiteral("http://shop.example.test/"));
    QCOMPARE(f.main.memory().openProject(file), QString());
    QCOMPARE(inputState::capture(page), changed);
    QCOMPARE(f.main.flagshipCode(), code);
    QCOMPARE(f.main.shopAddress(), QStringLiteral("http://shop.example.test/"));
    QVERIFY(f.main.windowTitle().startsWith(QStringLiteral("flagship - ")));
    // A change marks the title until the project is saved.
    setText(&f.main, QStringLiteral("编辑框_大图地址01"), QStringLiteral("http://img.example.test/1.jpg"));
    // A leading * marks changes not yet saved.
    QVERIFY(f.main.windowTitle().startsWith(QStringLiteral("*flagship - ")));
    QCOMPARE(f.main.memory().saveProject(file), QString());
    QVERIFY(f.main.windowTitle().startsWith(QStringLiteral("flagship - ")));
}

void TestProjects::clearAndResetCanBeUndone()
{
    Fixture f;
    EffectWindow *window = f.open(WindowId::ArrowCarousel);
    // The window is made active and waited for before any typing goes into it.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    const QStringList fields{QStringLiteral("编辑框_图片地址1"), QStringLiteral("编辑框_图片地址2"), QStringLiteral("编辑框_链接地址1")};
    for (const QString &field : fields)
        type(window, field, field + QStringLiteral("·mine"));
    QAction *undo = window->kit().undoAction();
    QVERIFY(window->actions().contains(undo)); // the window's context menu
    // Typing alone leaves the undo action off; only the clear below turns it on.
    QVERIFY(!undo->isEnabled());

    // Queued before the click, so the clear's question is answered Yes.
    f.services.queueAnswer(Yes);
    click(window, QStringLiteral("按钮_清除数据"));
    for (const QString &field : fields)
        QCOMPARE(text(window, field), QString());
    QVERIFY(undo->isEnabled());
    QVERIFY(child(window, QStringLiteral("按钮_清除数据"))->toolTip().contains(QStringLiteral("可撤销清除")));

    // Typed since the clear stays; the rest comes back with Ctrl+Z, even from an edit box that
    // has nothing of its own to undo.
    setText(window, fields[1], QStringLiteral("new"));
    focus(window, fields[0]);
    // Ctrl+Z is sent to a cleared edit box with nothing of its own to undo; the window's undo
    // still restores every cleared field.
    QTest::keyClick(child(window, fields[0]), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(text(window, fields[0]), fields[0] + QStringLiteral("·mine"));
    QCOMPARE(text(window, fields[1]), QStringLiteral("new"));
    QCOMPARE(text(window, fields[2]), fields[2] + QStringLiteral("·mine"));
    // One undo uses the clear up: the action turns off and the button drops its hint.
    QVERIFY(!undo->isEnabled());
    QVERIFY(!child(window, QStringLiteral("按钮_清除数据"))->toolTip().contains(QStringLiteral("可撤销清除")));

    // Back to the design inputs after a Yes, and undone.
    const QJsonObject before = inputState::capture(window);
    // No answers the reset question, so resetToDesign returns false and every input stays.
    f.services.queueAnswer(No);
    QVERIFY(!window->resetToDesign());
    QCOMPARE(inputState::capture(window), before);
    f.services.queueAnswer(Yes);
    QVERIFY(window->resetToDesign());
    // The last message recorded is the question the reset asked.
    QCOMPARE(f.services.messages.last().message.text, resetQuestion());
    QCOMPARE(inputState::capture(window), window->designInputs());
    // The reset is undone through the same action as the clear.
    undo->trigger();
    QCOMPARE(inputState::capture(window), before);

    // The flagship page's clear is undone the same way.
    f.main.show();
    f.services.queueAnswer(Yes);
    const QString flagshipBig = text(&f.main, QStringLiteral("编辑框_大图地址01"));
    // The main window has a button of the same name; looking it up under the main window reaches
    // the flagship page's clear.
    click(&f.main, QStringLiteral("按钮_清除数据"));
    QCOMPARE(text(&f.main, QStringLiteral("编辑框_大图地址01")), QString());
    f.main.flagship().undo();
    QCOMPARE(text(&f.main, QStringLiteral("编辑框_大图地址01")), flagshipBig);
}

void TestProjects::damagedProjectIsLeftAlone_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    // A valid project document; the rows below damage it or replace it.
    const QByteArray good = R"({"format": "qihui-project", "version": "1.0", "windows": {}})";
    // Cut at half its bytes, the JSON ends inside the document and cannot be parsed.
    QTest::newRow("truncated") << "file" << good.left(good.size() / 2) << "损坏";
    QTest::newRow("not JSON") << "file" << QByteArray("<html>not a project</html>") << "损坏";
    QTest::newRow("empty") << "file" << QByteArray() << "空";
    QTest::newRow("a list") << "file" << QByteArray("[1, 2]") << "格式";
    QTest::newRow("other format") << "file" << QByteArray(R"({"format": "other", "version": "1.0"})") << "不是绮绘工坊";
    QTest::newRow("newer major version") << "file" << QByteArray(R"({"format": "qihui-project", "version": "2.0"})") << "版本";
    QTest::newRow("version a number") << "file" << QByteArray(R"({"format": "qihui-project", "version": 1})") << "版本";
    QTest::newRow("windows not an object") << "file" << QByteArray(R"({"format": "qihui-project", "version": "1.0", "windows": 3})") << "损坏";
    // No bytes are given; makeDamaged grows the file to 100 MB instead.
    QTest::newRow("100 MB") << "large" << QByteArray() << "过大";
    QTest::newRow("a directory") << "directory" << QByteArray() << "文件夹";
#ifdef Q_OS_UNIX
    QTest::newRow("a FIFO") << "fifo" << QByteArray() << "普通文件";
    // The good bytes, so the permission is the only thing wrong with this file.
    QTest::newRow("no permission") << "unreadable" << good << "权限";
#endif
}

namespace {

// Makes the damaged file of a row at `path`; false (with a reason to skip) where it cannot be.
bool makeDamaged(const QString &kind, const QByteArray &bytes, const QString &path, QString *skip)
{
    // A folder at the project's path; the row's bytes are not used.
    if (kind == QLatin1String("directory"))
        return QDir().mkpath(path);
#ifdef Q_OS_UNIX
    if (kind == QLatin1String("fifo"))
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
#endif
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(bytes);
    if (kind == QLatin1String("large"))
        file.resize(100LL * 1024 * 1024); // sparse: no 100 MB written
    file.close();
#ifdef Q_OS_UNIX
    if (kind == QLatin1String("unreadable")) {
        ::chmod(QFile::encodeName(path).constData(), 0);
        // The superuser reads files regardless of their mode, so the refusal this row expects
        // could not happen and the row is skipped.
        if (::geteuid() == 0) {
            *skip = QStringLiteral("the administrator reads every file");
            return false;
        }
    }
#endif
    return true;
}

// What a file is now, to see that it was not changed: its kind and size, and its bytes when it
// is a readable regular file.
QString fingerprint(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("missing");
    // Kind and size as text, e.g. 0 1 10 for a ten-byte regular file, then its bytes in hex when
    // read.
    QString print = QStringLiteral("%1 %2 %3").arg(info.isDir()).arg(info.isFile()).arg(info.size());
    QFile file(path);
    // Only small regular files are read, so the 100 MB file is never read; a file that will not
    // open gives kind and size alone.
    if (info.isFile() && info.size() < 1024 && file.open(QIODevice::ReadOnly))
        print += QString::fromLatin1(file.readAll().toHex());
    return print;
}

} // namespace

void TestProjects::damagedProjectIsLeftAlone()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    // The data tag gives each row its own file name in the shared folder.
    const QString path = m_dir.filePath(QStringLiteral("damaged-%1.qihui").arg(QTest::currentDataTag()));
    QString skip;
    // A reason to skip means the row cannot be tested here; any other false fails the test.
    if (!makeDamaged(kind, bytes, path, &skip)) {
        if (!skip.isEmpty())
            QSKIP(qPrintable(skip));
        QFAIL("cannot make the damaged file");
    }
    const QString before = fingerprint(path);

    Fixture f;
    EffectWindow *window = f.open(WindowId::ArrowCarousel);
    // A typed value in an open window, so the checks below show the failed open left the windows
    // alone.
    type(window, QStringLiteral("编辑框_图片地址1"), QStringLiteral("kept"));
    QVERIFY(!f.main.openProject(path));
    // Said in Chinese with the reason; the file as it was; the windows as they were.
    QCOMPARE(f.services.messages.size(), 1);
    const QString message = f.services.messages.last().message.text;
    QVERIFY2(message.contains(QStringLiteral("无法打开项目")) && message.contains(reason), qPrintable(message));
    QCOMPARE(fingerprint(path), before);
    QCOMPARE(text(window, QStringLiteral("编辑框_图片地址1")), QStringLiteral("kept"));
    // A failed open does not make the damaged file the current project.
    QVERIFY(f.main.memory().projectPath().isEmpty());
}

void TestProjects::damagedStateFileIsMovedAside()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("state.json"));
    QString skip;
    // Rewrites the format name so the rows carry the state file's format; rows without that name
    // keep their bytes. The fetched array is a local copy, so changing it in place touches no
    // other row.
    if (!makeDamaged(kind, bytes.replace("qihui-project", "qihui-state"), path, &skip)) {
        if (!skip.isEmpty())
            QSKIP(qPrintable(skip));
        QFAIL("cannot make the damaged file");
    }
    const QString before = fingerprint(path);

    FakeServices services;
    MainWindow main(services, Branding::makers());
    const QString designCode = main.flagshipCode();
    QString problem;
    // The problem is reported through the out parameter, not as a return value.
    main.memory().keepInFile(path, &problem);
    QVERIFY2(problem.contains(QStringLiteral("窗口记忆文件")) && problem.contains(reason), qPrintable(problem));
    // Moved aside whole, named in the message; the program goes on with the design inputs and
    // writes a new state file where the damaged one was.
    const QStringList aside = QDir(folder.path()).entryList({QStringLiteral("state.json.damaged-*")},
                                                            QDir::AllEntries | QDir::System);
    QCOMPARE(aside.size(), 1);
    QVERIFY(problem.contains(aside.first()));
    // Moved aside whole: the same kind, size and bytes as before.
    QCOMPARE(fingerprint(folder.filePath(aside.first())), before);
    QCOMPARE(main.flagshipCode(), designCode);
    setText(&main, QStringLiteral("编辑框_大图地址01"), QStringLiteral("after"));
    // Written at once, so the new state file can be read on the next line.
    main.memory().flush();
    // Only the new file at the old path is checked; the moved one must stay as it was.
    QVERIFY(projectFile::read(path, projectFile::kStateFormat).ok());
    QCOMPARE(fingerprint(folder.filePath(aside.first())), before);
}

void TestProjects::newerProjectKeepsWhatItDoesNotKnow()
{
    // A file of a later 1.x program: an entry, a window and a control this program does not know.
    QJsonObject arrow{{QStringLiteral("编辑框_图片地址1"), QStringLiteral("http://img.example.test/a.jpg")},
                      {QStringLiteral("编辑框_将来的控件"), QStringLiteral("future value")}};
    const QJsonObject future{{QStringLiteral("编辑框_x"), 1}};
    // Version 1.7 shares the major number of 1.0, so it is opened, unlike the 2.0 row of the
    // damaged files.
    const QJsonObject newer{{QStringLiteral("format"), projectFile::kProjectFormat},
                            {QStringLiteral("version"), QStringLiteral("1.7")},
                            {QStringLiteral("themes"), QJsonArray{QStringLiteral("spring")}},
                            {QStringLiteral("windows"), QJsonObject{{QStringLiteral("ArrowCarousel"), arrow},
                                                                    {QStringLiteral("FutureWindow"), future}}}};
    const QString path = m_dir.filePath(QStringLiteral("newer.qihui"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(projectBytes(newer));
    file.close();

    Fixture f;
    QCOMPARE(f.main.memory().openProject(path), QString());
    EffectWindow *window = f.open(WindowId::ArrowCarousel);
    QCOMPARE(text(window, QStringLiteral("编辑框_图片地址1")), QStringLiteral("http://img.example.test/a.jpg"));
    // A value typed into the window after opening, which must be saved beside the entries this
    // program does not know.
    type(window, QStringLiteral("编辑框_图片地址2"), QStringLiteral("typed"));
    // Closed before saving, so the saved inputs come from the memory rather than from a live
    // window.
    f.close(window);
    const QString again = m_dir.filePath(QStringLiteral("newer-again.qihui"));
    QCOMPARE(f.main.memory().saveProject(again), QString());

    const projectFile::Read written = projectFile::read(again, projectFile::kProjectFormat);
    QVERIFY(written.ok());
    QCOMPARE(written.document.value(QStringLiteral("themes")), newer.value(QStringLiteral("themes")));
    const QJsonObject windows = written.document.value(QStringLiteral("windows")).toObject();
    QCOMPARE(windows.value(QStringLiteral("FutureWindow")).toObject(), future);
    const QJsonObject arrowAgain = windows.value(QStringLiteral("ArrowCarousel")).toObject();
    QCOMPARE(arrowAgain.value(QStringLiteral("编辑框_将来的控件")).toString(), QStringLiteral("future value"));
    QCOMPARE(arrowAgain.value(QStringLiteral("编辑框_图片地址2")).toString(), QStringLiteral("typed"));
}

void TestProjects::stateFileCarriesInputsToTheNextRun()
{
    QTemporaryDir folder;
    // The subfolder does not exist yet; the read below shows the state file is written into it
    // anyway.
    const QString state = folder.filePath(QStringLiteral("qihui/state.json"));
    QString code;
    {
        FakeServices services;
        MainWindow main(services, Branding::makers());
        main.memory().keepInFile(state);
        QVERIFY(!QFileInfo::exists(state)); // nothing written before anything changed
        EffectWindow *window = qobject_cast<EffectWindow *>(main.registry().open(WindowId::ArrowCarousel));
        window->findChild<QComboBox *>(QStringLiteral("组合框1"))->setCurrentIndex(0);
        type(window, QStringLiteral("编辑框_图片地址1"), QStringLiteral("http://img.example.test/kept.jpg"));
        setText(&main, QStringLiteral("编辑框_大图地址02"), QStringLiteral("http://img.example.test/big.jpg"));
        // The code of the first run, which the second run's window must produce again.
        code = window->code();
        // Written by itself shortly after the changes, with the window still open.
        QTRY_VERIFY(projectFile::read(state, projectFile::kStateFormat).document.value(QStringLiteral("windows"))
                        .toObject()
                        .contains(QStringLiteral("ArrowCarousel")));
        // Closed inside the block so the first run ends before the second reads the same file.
        main.close();
    }
    FakeServices services;
    MainWindow main(services, Branding::makers());
    main.memory().keepInFile(state);
    QCOMPARE(text(&main, QStringLiteral("编辑框_大图地址02")), QStringLiteral("http://img.example.test/big.jpg"));
    auto *window = qobject_cast<EffectWindow *>(main.registry().open(WindowId::ArrowCarousel));
    QCOMPARE(text(window, QStringLiteral("编辑框_图片地址1")), QStringLiteral("http://img.example.test/kept.jpg"));
    QCOMPARE(window->code(), code);
    // No message in the second run: the state file read cleanly.
    QVERIFY(services.messages.isEmpty());
}

void TestProjects::unsavedProjectIsAskedAboutOnClose()
{
    Fixture f;
    f.main.show();
    const QString file = m_dir.filePath(QStringLiteral("asked.qihui"));
    QCOMPARE(f.main.memory().saveProject(file), QString());
    setText(&f.main, QStringLiteral("编辑框_大图地址01"), QStringLiteral("unsaved"));
    QVERIFY(f.main.memory().isModified());

    // Cancel makes close() return false and keeps the window shown.
    f.services.queueAnswer(Cancel);
    QVERIFY(!f.main.close());
    QVERIFY(f.main.isVisible());
    const Message asked = f.services.messages.last().message;
    QCOMPARE(asked.buttons, MessageButtons::YesNoCancel);
    // Three buttons whose captions replace the standard Yes, No and Cancel.
    QCOMPARE(asked.captions, (QStringList{QStringLiteral("保存"), QStringLiteral("不保存"), QStringLiteral("取消")}));
    // The question names the project by its file's base name.
    QVERIFY(asked.text.contains(QStringLiteral("asked")));

    // 保存 writes the project, then the window closes.
    f.services.queueAnswer(Yes);
    // Yes stands for the first caption: the project is written, then close() returns true.
    QVERIFY(f.main.close());
    const projectFile::Read saved = projectFile::read(file, projectFile::kProjectFormat);
    // The flagship page's inputs are stored in the project's windows object under
    // WindowMemory::kFlagship.
    QCOMPARE(saved.document.value(QStringLiteral("windows")).toObject().value(WindowMemory::kFlagship).toObject()
                 .value(QStringLiteral("编辑框_大图地址01")).toString(),
             QStringLiteral("unsaved"));
}

QTEST_MAIN(TestProjects)
#include "tst_projects.moc"

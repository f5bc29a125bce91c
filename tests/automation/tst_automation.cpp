// Automation scripts run end to end: every test starts the real program with --script, the way a
// shop owner or a build job runs it, and reads what it prints, writes and exits with.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Built from a macro set at build time rather than from the working directory, because run starts
// the program inside the temporary folder, not the source tree.
const QString kSourceDir = QStringLiteral(QIHUI_SOURCE_DIR);
const QString kScripts = kSourceDir + QStringLiteral("/tests/automation/scripts/");

// One finished run of the program. A default Run (exitCode -1, no output) comes back when the
// program failed to start, ran past the time limit or crashed, so any check on the exit code fails
// for those cases.
struct Run
{
    int exitCode = -1;
    // One entry per printed line with a single trailing newline dropped, so out.size() counts
    // printed lines and a silent run gives an empty list.
    QStringList out; // stdout lines
    // Kept whole, not split; the tests search it with contains and startsWith.
    QString err;
};

// Placeholder words of the full-screen carousel templates; none may survive generation.
const QStringList kCarouselWords{"模板居中调节", "大图地址", "小图地址", "链接地址", "箭头1",
                                 "箭头2",       "箭头间隔", "大图尺寸", "模板占位", "小图宽",
                                 "小图高",       "距顶",     "biankuangse"};

// Reverses the escaping the program applies to keep a printed value on one line. Backslash
// followed by n, r or t becomes LF, CR or TAB; any other escaped character stands for itself, so a
// doubled backslash gives one backslash. Example: the printed text a\r\nb becomes a, CR, LF, b.
QString unescaped(const QString &value)
{
    QString out;
    for (qsizetype i = 0; i < value.size(); ++i) {
        // The bound check lets a lone backslash at the very end be copied as itself instead of
        // reading past the string.
        if (value[i] == u'\\' && i + 1 < value.size()) {
            // The pre-increment consumes the escaped character so the loop does not visit it
            // again.
            const QChar next = value[++i];
            out += next == u'n' ? QChar(u'\n') : next == u'r' ? QChar(u'\r') : next == u't' ? QChar(u'\t') : next;
        } else {
            out += value[i];
        }
    }
    return out;
}

// Returns what follows the prefix on the first line that starts with it; a later line with the
// same prefix is ignored. When no line matches, it returns a non-empty marker naming the prefix,
// so a comparison fails with a readable value and an empty printed value is not mistaken for a
// missing line.
QString valueOf(const QStringList &lines, const QString &prefix)
{
    for (const QString &line : lines)
        if (line.startsWith(prefix))
            return line.mid(prefix.size());
    return QStringLiteral("<no line %1>").arg(prefix);
}

} // namespace

// Each private slot is one test and each _data slot feeds rows to the test of the same name. Qt
// Test calls init before every test function and before every data row, so every row starts with a
// new, empty temporary folder.
class TestAutomation : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void flagshipGenerates_data();
    void flagshipGenerates();
    void twinCentringPreset();
    void clearDataAsksFirst();
    void controlsOfEveryKind();
    void shellAddressesAndFiles();
    void printedValuesStayOnTheirLine();
    void oversizedScriptsAreRefused_data();
    void oversizedScriptsAreRefused();
    void savedFilesReplaceLinks();
    void refusedIniIsReported_data();
    void refusedIniIsReported();
    void previewAndPictureCheck();
    void dialogsInTheCodeDoNotStopTheScript();
    void brandingFromGivenIni();
    void errorsNameFileAndLine_data();
    void errorsNameFileAndLine();
    void setFileGivesTheAddressOfAFileBesideTheScript();
    void examples_data();
    void examples();
    void commandLine_data();
    void commandLine();

private:
    // With the default empty input nothing is written and standard input is still closed, so a
    // script read from "-" sees end of input at once.
    Run run(const QStringList &arguments, const QByteArray &input = {});
    // A relative script path names a file in the temporary folder, because run starts the program
    // there.
    Run runScript(const QString &script) { return run({QStringLiteral("--script"), script}); }
    void keepWindowPictures();

    // Replaced in init; the old QTemporaryDir removes its folder when it is destroyed, so rows
    // never see each other's files.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestAutomation::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // A failure here skips the test instead of letting run use a folder that does not exist.
    QVERIFY(m_dir->isValid());
}

// Starts the program named by QIHUI_EXECUTABLE inside the temporary folder and passes input on
// standard input. It waits up to 120000 ms (two minutes) and then collects both streams. A crash
// still yields the output gathered so far, but with exit code -1.
Run TestAutomation::run(const QStringList &arguments, const QByteArray &input)
{
    QProcess process;
    // Files the scripts save or picture, such as main.png or out.html, land in the temporary
    // folder, where each test looks for them.
    process.setWorkingDirectory(m_dir->path());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The branding working copy lives in the configuration folder: keep each run's own.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir->filePath(QStringLiteral("config")));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(QIHUI_EXECUTABLE), arguments);
    if (!process.waitForStarted())
        return {};
    // Closing the write channel right after writing gives the program end of input; a script read
    // from standard input would otherwise wait for more lines.
    process.write(input);
    process.closeWriteChannel();
    // A timed-out program is killed so it does not outlive the test, and the default Run returned
    // makes the exit-code check fail.
    if (!process.waitForFinished(120000)) {
        process.kill();
        return {};
    }
    Run result;
    // Only a normal exit reports the program's code; a crash reports -1 so it cannot pass as 0 or
    // 2.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    QString out = QString::fromUtf8(process.readAllStandardOutput());
    // Without the chop, "a\nb\n" would split into three entries, the last one empty; with it the
    // result is {"a", "b"}.
    if (out.endsWith(u'\n'))
        out.chop(1);
    // Splitting an empty string would give one empty entry, so a silent run is mapped to an empty
    // list instead.
    result.out = out.isEmpty() ? QStringList() : out.split(u'\n');
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

// Two picture counts; the expected counts in flagshipGenerates are derived from n, so both rows
// share one set of checks.
void TestAutomation::flagshipGenerates_data()
{
    QTest::addColumn<int>("n");
    QTest::newRow("N=2") << 2;
    QTest::newRow("N=6") << 6;
}

// Builds a script that picks combo entry n-2 (entry 0 for N=2, entry 4 for N=6), fills n rows of
// picture, thumbnail and link fields, then generates. It checks the success box, the clipboard and
// the code field, and counts the list items in the generated code.
void TestAutomation::flagshipGenerates()
{
    QFETCH(int, n);
    // Typed from standard input, so "-" is exercised as well.
    QString script = QStringLiteral("choose 组合框1 %1\n").arg(n - 2);
    // The literal 0 before %1 gives field names ending in 01 to 06.
    for (int row = 1; row <= n; ++row)
        script += QStringLiteral("set 编辑框_大图地址0%1 http://img.example/big-%1.jpg\n"
                                 "set 编辑框_小图地址0%1 http://img.example/small-%1.jpg\n"
                                 "set 编辑框_链接0%1 http://shop.example/item?id=%1&from=script\n")
                      .arg(row);
    script += QStringLiteral("click 按钮_生成代码\nmessages\nclipboard\nprint 编辑框_代码\n");
    // The script goes through standard input; its bytes are sent as UTF-8, matching how run
    // decodes the output.
    const Run result = run({QStringLiteral("--script"), QStringLiteral("-")}, script.toUtf8());
    QVERIFY2(result.exitCode == 0, qPrintable(result.err));

    // A message line has bar-separated fields: title, text, buttons, and the answer given.
    QCOMPARE(result.out.value(0),
             QStringLiteral("message 成功生成|代码已生成，并复制至粘贴板，可直接粘贴到装修模块代码上使用。|OK|ok"));
    const QString clipboard = valueOf(result.out, QStringLiteral("clipboard="));
    // The code field and the clipboard must print the same escaped text.
    QCOMPARE(valueOf(result.out, QStringLiteral("编辑框_代码=")), clipboard);
    QVERIFY(!clipboard.contains(u'\n')); // every printed value is one line
    const QString code = unescaped(clipboard);
    // The generated code uses CRLF line ends, which only show up after unescaping.
    QVERIFY(code.contains(QStringLiteral("\r\n")));
    // A picture and a thumbnail per picture, in each picture's panel a place per thumbnail (the
    // frame around the current one), and the outer tabs' one trigger.
    QCOMPARE(code.count(QStringLiteral("<li")), 2 * n + n * n + 1);
    for (int row = 1; row <= n; ++row) {
        // Picture and thumbnail addresses must appear exactly once, so none is dropped or doubled.
        // The link is only checked for presence, since it may occur more than once.
        QCOMPARE(code.count(QStringLiteral("http://img.example/big-%1.jpg").arg(row)), 1);
        QCOMPARE(code.count(QStringLiteral("http://img.example/small-%1.jpg").arg(row)), 1);
        QVERIFY(code.contains(QStringLiteral("http://shop.example/item?id=%1&from=script").arg(row)));
    }
    for (const QString &word : kCarouselWords)
        QVERIFY2(!code.contains(word), qPrintable(word));
}

// Runs twin-centring.qhs and follows two windows. The check of the preset combo's state line
// requires its index to be 1 and takes any background colour. The two generated codes must differ
// in the left offset, -55% first and -50% second. The window and title lines must show the
// switches between windows in the stated order.
void TestAutomation::twinCentringPreset()
{
    const Run result = runScript(kScripts + QStringLiteral("twin-centring.qhs"));
    QVERIFY2(result.exitCode == 0, qPrintable(result.err));
    const QString twinTitle = valueOf(result.out, QStringLiteral("title="));
    QVERIFY2(twinTitle.startsWith(QStringLiteral("全屏轮播（带缩略图/箭头）")), qPrintable(twinTitle));
    const QRegularExpression presetState(
        QStringLiteral("^组合框_模板居中调节 visible=1 enabled=1 x=530 y=58 w=100 h=20 bg=#[0-9A-F]{6} index=1$"));
    // The pattern is anchored at both ends, so only a whole state line with exactly these geometry
    // values counts, and it must appear once.
    QCOMPARE(result.out.filter(presetState).size(), 1);
    const QStringList clipboards = result.out.filter(QRegularExpression(QStringLiteral("^clipboard=")));
    QCOMPARE(clipboards.size(), 2);
    QVERIFY(clipboards[0].contains(QStringLiteral("left: -55%")));
    QVERIFY(clipboards[1].contains(QStringLiteral("left: -50%")));
    // Two windows are open, the main window first; the twin was brought back, not opened twice.
    // After the twin closed, only the main window is left, and it is current again.
    const QStringList windows = result.out.filter(QRegularExpression(QStringLiteral("^window ")));
    // Three window listings: two before the twin closed and one after.
    QCOMPARE(windows.size(), 3);
    QVERIFY(windows[0].contains(QStringLiteral("绮绘工坊-【全屏轮播】")));
    QCOMPARE(windows[1], QStringLiteral("window ") + twinTitle);
    QCOMPARE(windows[2], windows[0]);
    // Generation in the twin leaves the twin current; closing it makes the main window current.
    const QStringList titles = result.out.filter(QRegularExpression(QStringLiteral("^title=")));
    QCOMPARE(titles, (QStringList{QStringLiteral("title=") + twinTitle, QStringLiteral("title=") + twinTitle,
                                  QStringLiteral("title=") + windows[0].mid(7)}));
    QCOMPARE(result.out.filter(QRegularExpression(QStringLiteral("^message 成功生成"))).size(), 2);
}

// The same question is printed twice and must match exactly; only the last field, the queued
// answer, differs: first no, then yes.
void TestAutomation::clearDataAsksFirst()
{
    const Run result = runScript(kScripts + QStringLiteral("clear-data.qhs"));
    QVERIFY2(result.exitCode == 0, qPrintable(result.err));
    const QString question =
        QStringLiteral("message 信息：|清除数据：清除〖大图地址〗〖小图地址〗〖链接地址〗中所有内容。|Yes,No|");
    // Nothing else may be printed, so the run after the "no" answer shows no other message.
    QCOMPARE(result.out, (QStringList{question + QStringLiteral("no"), question + QStringLiteral("yes")}));
}

// Compares every output line of controls.qhs in order. Each %1 in the expected text matches any
// background written as # followed by six upper-case hex digits.
void TestAutomation::controlsOfEveryKind()
{
    const Run result = runScript(kScripts + QStringLiteral("controls.qhs"));
    QVERIFY2(result.exitCode == 0, qPrintable(result.err));
    const QStringList expected{
        QStringLiteral("编辑框_图片浏览地址=http://img.alicdn.com/imgextra/i2/2850201314/sample-banner-02.jpg"),
        QStringLiteral("颜色选择器1 visible=1 enabled=1 x=490 y=58 w=22 h=20 bg=#FF0010"),
        QStringLiteral("单选框1 visible=1 enabled=1 x=72 y=161 w=60 h=18 bg=%1 checked=1"),
        QStringLiteral("编辑框_箭头1 visible=1 enabled=0 x=199 y=161 w=130 h=18 bg=%1"),
        QStringLiteral("编辑框_箭头1 visible=1 enabled=1 x=199 y=161 w=130 h=18 bg=%1"),
        QStringLiteral("编辑框_链接01=a\\tb\\\\c d  e"),
        QStringLiteral("编辑框_链接02="),
        QStringLiteral("编辑框_大图地址03 visible=0 enabled=1 x=38 y=71 w=240 h=20 bg=%1"),
        QStringLiteral("编辑框_大图地址02 visible=1 enabled=1 x=38 y=49 w=240 h=20 bg=%1"),
        QStringLiteral("组合框1=2"),
        QStringLiteral("高级选择夹1=→全屏轮播（带缩略图/箭头）←"),
    };
    // Counting first keeps the indexed loop within result.out.
    QCOMPARE(result.out.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        // Backgrounds come from the skin; only their form is fixed here.
        const QString pattern =
            QRegularExpression::escape(expected[i]).replace(QStringLiteral("%1"), QStringLiteral("#[0-9A-F]{6}"));
        QVERIFY2(
            QRegularExpression(QStringLiteral("^") + pattern + QStringLiteral("$")).match(result.out[i]).hasMatch(),
            qPrintable(result.out[i] + QStringLiteral("  vs  ") + expected[i]));
    }
}

// Writes a GB18030-encoded page into the working folder and runs shell.qhs. The first output line
// must open an http address. The second must be an information box that names page-source.htm and
// was answered OK. The window picture main.png must have the exact size checked.
void TestAutomation::shellAddressesAndFiles()
{
    QByteArray page = QStringEncoder("GB18030").encode(QStringLiteral("<html>店铺首页</html>\r\n"));
    {
        QFile source(m_dir->filePath(QStringLiteral("page-source.htm")));
        QVERIFY(source.open(QIODevice::WriteOnly));
        source.write(page);
    }
    const Run result = runScript(kScripts + QStringLiteral("shell.qhs"));
    QVERIFY2(result.exitCode == 0, qPrintable(result.err));
    QCOMPARE(result.out.size(), 2);
    QVERIFY(result.out[0].startsWith(QStringLiteral("opened http://"))); // the customer-service link
    // The file beside the script is refused as the desktop's guard refuses it: not read, not opened.
    QVERIFY2(result.out[1].startsWith(QStringLiteral("message 信息：|")) && result.out[1].contains(QStringLiteral("page-source.htm"))
                 && result.out[1].endsWith(QStringLiteral("|OK|ok")),
             qPrintable(result.out[1]));
    const QImage shot(m_dir->filePath(QStringLiteral("main.png")));
    // A null image has an empty size, so this also fails when main.png was not written or cannot
    // be read.
    QCOMPARE(shot.size(), QSize(833, 638));
}

// The script text holds \x escapes as plain characters: the C++ literal writes a backslash
// followed by x1B.
void TestAutomation::printedValuesStayOnTheirLine()
{
    // A control character from outside never reaches the terminal raw, and a bar inside a message
    // field cannot be taken for the bar between fields.
    {
        QFile file(m_dir->filePath(QStringLiteral("controls.qhs")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The expect line passes only if set turned the \x text into the real characters, while
        // print turns them back into \x text.
        file.write("set 编辑框_网店地址 a\\x1B]0;title\\x07b|c\n"
                   "print 编辑框_网店地址\n"
                   "expect 编辑框_网店地址 a\\x1B]0;title\\x07b|c\n"
                   "set 编辑框_网店地址 x|y\n"
                   "click 超级按钮_主页\n"
                   "messages\n");
    }
    // The script name is relative, so it resolves to the file just written in the working folder.
    const Run result = runScript(QStringLiteral("controls.qhs"));
    QVERIFY2(result.exitCode == 0, qPrintable(result.err));
    QCOMPARE(result.out.size(), 2);
    // In a plain print line the bar stays as it is; only the control characters are escaped.
    QCOMPARE(result.out[0], QStringLiteral("编辑框_网店地址=a\\x1B]0;title\\x07b|c"));
    // Three bars mean exactly four message fields. The bar in the value x|y appears as \x7C, so it
    // cannot split a field.
    QCOMPARE(result.out[1].count(u'|'), 3);
    QVERIFY2(result.out[1].contains(QStringLiteral("x\\x7Cy")), qPrintable(result.out[1]));
}

void TestAutomation::oversizedScriptsAreRefused_data()
{
    QTest::addColumn<QByteArray>("script"); // empty: /dev/zero
    QTest::addColumn<QString>("error");
    QTest::newRow("larger than a script may be") << QByteArray("# a comment\n").repeated(800000)
                                                 << "bad.qhs:0: the script is larger than 8388608 bytes";
    QTest::newRow("a line over 1 MiB") << QByteArray("title\nset 编辑框_网店地址 ") + QByteArray(2 << 20, 'a') + "\n"
                                       << "bad.qhs:2: the line is longer than 1048576 bytes";
    QTest::newRow("an endless device") << QByteArray() << "/dev/zero:0: the script is larger than";
}

void TestAutomation::oversizedScriptsAreRefused()
{
    QFETCH(QByteArray, script);
    QFETCH(QString, error);
    QString path = QStringLiteral("/dev/zero");
    if (!script.isEmpty()) {
        path = QStringLiteral("bad.qhs");
        QFile file(m_dir->filePath(path));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(script);
    }
    const Run result = runScript(path);
    QCOMPARE(result.exitCode, 2);
    // Only the first 300 characters are shown on failure, so a huge error text does not flood the
    // test log.
    QVERIFY2(result.err.contains(error), qPrintable(result.err.left(300)));
    QVERIFY(result.out.isEmpty()); // nothing of it ran
}

// out.html and shot.png are made symbolic links to victim.txt before the script saves to those
// names. Afterwards victim.txt must still hold its bytes, and both names must be regular files
// with the generated page and a readable picture.
void TestAutomation::savedFilesReplaceLinks()
{
    // A link placed where the script writes is replaced by the file; what it pointed to stays.
    const QString victim = m_dir->filePath(QStringLiteral("victim.txt"));
    {
        QFile file(victim);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("precious");
    }
    for (const char *name : {"out.html", "shot.png"})
        QVERIFY(QFile::link(victim, m_dir->filePath(QString::fromLatin1(name))));
    {
        QFile file(m_dir->filePath(QStringLiteral("save.qhs")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The script generates the code, prints the messages, saves the page to out.html and a
        // window picture to shot.png.
        file.write("click 按钮_生成代码\nmessages\nsave out.html\nshot shot.png\n");
    }
    const Run result = runScript(QStringLiteral("save.qhs"));
    QVERIFY2(result.exitCode == 0, qPrintable(result.err));
    QFile kept(victim);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("precious"));
    // QFileInfo does not follow the link here, so this fails if the program wrote through the old
    // link.
    QVERIFY(!QFileInfo(m_dir->filePath(QStringLiteral("out.html"))).isSymLink());
    QVERIFY(!QFileInfo(m_dir->filePath(QStringLiteral("shot.png"))).isSymLink());
    QFile saved(m_dir->filePath(QStringLiteral("out.html")));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QVERIFY(saved.readAll().contains("J_TWidget"));
    QVERIFY(!QImage(m_dir->filePath(QStringLiteral("shot.png"))).isNull());
}

// The names are relative to the working folder, where refusedIniIsReported prepares them.
void TestAutomation::refusedIniIsReported_data()
{
    QTest::addColumn<QString>("ini"); // in the test's folder
    QTest::addColumn<QString>("why");
    QTest::newRow("missing") << "none.ini" << "no such file";
    QTest::newRow("a folder") << "folder.ini" << "not a regular file";
    QTest::newRow("too large") << "large.ini" << "larger than 1 MiB, no branding file";
}

// Every row prepares all three cases, a folder named folder.ini and a large.ini of over 2 MiB (2
// << 20 semicolons after the header). Rows differ only in the name passed to --ini. A refused file
// is only a warning: the run exits 0, reports the reason on standard error and prints the title of
// the default branding.
void TestAutomation::refusedIniIsReported()
{
    QFETCH(QString, ini);
    QFETCH(QString, why);
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("folder.ini")));
    {
        QFile large(m_dir->filePath(QStringLiteral("large.ini")));
        QVERIFY(large.open(QIODevice::WriteOnly));
        // The header carries a valid section, so the refusal can only come from the size.
        large.write(QByteArray("[软件名]\r\n软件名：=苍隼软件\r\n") + QByteArray(2 << 20, ';'));
        QFile script(m_dir->filePath(QStringLiteral("title.qhs")));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("title\n");
    }
    const Run result = run({QStringLiteral("--script"), QStringLiteral("title.qhs"), QStringLiteral("--ini"), ini});
    QVERIFY2(result.exitCode == 0, qPrintable(result.err));
    QVERIFY2(result.err.contains(QStringLiteral("qihui: --ini %1: %2; the default branding is used").arg(ini, why)),
             qPrintable(result.err));
    // The maker's branding: its own title, no agent's name.
    QCOMPARE(result.out.size(), 1);
    // The name written in large.ini must not reach the title, while the default name must.
    QVERIFY2(!result.out[0].contains(QStringLiteral("苍隼软件")) && result.out[0].contains(QStringLiteral("栎禾软件")),
             qPrintable(result.out[0]));
}

// Checks preview-and-picture-check.qhs line by line. The preview's temporary file is gone after
// the run, but the copy kept in preview.htm holds the page. After that come the empty code field,
// the picture viewer as current window, the browse box address, and the colours of the address
// fields around the check.
void TestAutomation::previewAndPictureCheck()
{
    Run result = runScript(kScripts + QStringLiteral("preview-and-picture-check.qhs"));
    QVERIFY2(result.exitCode == 0, qPrintable(result.err));
    QCOMPARE(result.out.size(), 10);
    QVERIFY2(result.out[0].startsWith(QStringLiteral("opened /")) && result.out[0].endsWith(QStringLiteral("/cyl.htm")),
             qPrintable(result.out[0]));
    // mid(7) drops "opened " (seven characters), leaving the path of the preview file.
    QVERIFY(!QFile::exists(result.out[0].mid(7))); // the preview deleted its file …
    QFile kept(m_dir->filePath(QStringLiteral("preview.htm")));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    // The kept page is decoded as GB18030, unlike the UTF-8 code saved by save.
    const QString page = QStringDecoder("GB18030").decode(kept.readAll()); // … but its bytes were kept
    QVERIFY(page.contains(QStringLiteral("J_TWidget")));
    QVERIFY(!page.contains(QStringLiteral("特效代码")));
    QCOMPARE(result.out[1], QStringLiteral("编辑框_代码="));

    // The viewer opened and became current; the fields holding the checked address are green
    // until the check button loses the focus to another field.
    QCOMPARE(result.out[2], QStringLiteral("title=如果不显示图片，请确认图片地址是否正确."));
    QCOMPARE(result.out[3],
             QStringLiteral("超文本浏览框1=http://img.alicdn.com/imgextra/i2/2850201314/sample-banner-02.jpg"));
    // After removing the browse box line the indices shift by one. out[3] to out[6] are the
    // address fields that followed it, and out[8] is the last of the ten original lines.
    result.out.removeAt(3);
    QVERIFY(result.out[3].startsWith(QStringLiteral("编辑框_大图地址02 ")) &&
            result.out[3].endsWith(QStringLiteral(" bg=#00FF00")));
    QVERIFY(result.out[4].startsWith(QStringLiteral("编辑框_大图地址04 ")) &&
            result.out[4].endsWith(QStringLiteral(" bg=#00FF00")));
    // out[5] is the field that took the focus, which must not be green.
    QVERIFY(!result.out[5].endsWith(QStringLiteral(" bg=#00FF00")));
    QVERIFY(result.out[6].startsWith(QStringLiteral("编辑框_大图地址02 ")) &&
            result.out[6].endsWith(QStringLiteral(" bg=#FFFFFF")));
    QCOMPARE(result.out[8], QStringLiteral("window 如果不显示图片，请确认图片地址是否正确."));
}

// Runs dialogs.qhs. It must end with exit code 0, with the success box first and then the preview
// status label. That label must carry the fragment checked below, including the count 5.
void TestAutomation::dialogsInTheCodeDoNotStopTheScript()
{
    // A dialog nobody answers would keep the run waiting until the test gives up on it.
    const Run result = runScript(kScripts + QStringLiteral("dialogs.qhs"));
    QVERIFY2(result.exitCode == 0, qPrintable(result.err));
    QCOMPARE(result.out.value(0),
             QStringLiteral("message 成功生成|代码已生成，并复制至粘贴板，可直接粘贴到装修模块代码上使用。|OK|ok"));
    // On failure all output is shown, since the status line may be missing or come in another
    // position.
    QVERIFY2(result.out.value(1).startsWith(QStringLiteral("标签_预览状态=")) &&
                 result.out.value(1).contains(QStringLiteral(" · 脚本出错 5 处 · ")),
             qPrintable(result.out.join(u'\n')));
}

// Writes a branding file in GB18030 with CRLF line ends, passes it by absolute path with --ini,
// and expects two of its values in the title. Its shop address must fill both the shop field and
// the third link field.
void TestAutomation::brandingFromGivenIni()
{
    const QString ini = m_dir->filePath(QStringLiteral("agent.ini"));
    {
        QFile file(ini);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QStringEncoder("GB18030").encode(
            QStringLiteral("[软件名]\r\n软件名：=苍隼软件\r\n[绮绘坊-专业版]\r\n旺旺名：=vu\r\n"
                           "[网店地址]\r\n网店地址：=http://agent.example/\r\n")));
    }
    const QString script = m_dir->filePath(QStringLiteral("branding.qhs"));
    {
        QFile file(script);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("title\nprint 编辑框_网店地址\nprint 编辑框_链接03\n");
    }
    const Run result = run({QStringLiteral("--script"), script, QStringLiteral("--ini"), ini});
    QVERIFY2(result.exitCode == 0, qPrintable(result.err));
    QCOMPARE(result.out, (QStringList{QStringLiteral("title=〖苍隼软件〗绮绘工坊-【全屏轮播】（客服旺旺：vu）"),
                                      QStringLiteral("编辑框_网店地址=http://agent.example/"),
                                      QStringLiteral("编辑框_链接03=http://agent.example/")}));
    // The script's branding file is read where it lies: the user's working copy is not written.
    QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("config/qihui/vardomel.ini"))));
}

void TestAutomation::errorsNameFileAndLine_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("out"); // what the lines before the failure printed

    QTest::newRow("unknown control") << "title\n# a comment\n\nclick 按钮_不存在\ntitle\n"
                                     << 4 << "no control \"按钮_不存在\" in the window" << QStringList{"title="};
    QTest::newRow("unknown command") << "  clipboard\nfrobnicate 按钮_生成代码\n"
                                     << 2 << "unknown command \"frobnicate\"" << QStringList{"clipboard="};
    QTest::newRow("question without answer")
        << "click 按钮_清除数据\n"
        << 1 << "a question box with no answer queued: \"信息：\"" << QStringList{};
    QTest::newRow("answer that does not fit")
        << "answer yes\nclick 超级按钮_箭头素材下载\n"
        << 2 << "answer \"yes\" does not fit the box \"下载箭头素材\"" << QStringList{};
    QTest::newRow("unused answer") << "answer no\nanswer yes\nclick 按钮_清除数据\nclipboard\n"
                                   << 2 << "answer \"yes\" was never used" << QStringList{"clipboard="};
    QTest::newRow("failed expect") << "expect 编辑框边框 3\n"
                                   << 1 << "expected 编辑框边框=3, found 编辑框边框=2" << QStringList{};
    QTest::newRow("wrong kind") << "set 按钮_生成代码 x\n"
                                << 1 << "按钮_生成代码 is a button; set does not fit it" << QStringList{};
    QTest::newRow("hidden control") << "set 编辑框_大图地址06 x\n"
                                    << 1 << "编辑框_大图地址06 is not visible" << QStringList{};
    QTest::newRow("disabled control") << "set 编辑框大图尺寸1 1440\n"
                                      << 1 << "编辑框大图尺寸1 is disabled" << QStringList{};
    QTest::newRow("colour picker click") << "click 颜色选择器1\n"
                                         << 1 << "use color 颜色选择器1 R G B" << QStringList{};
    QTest::newRow("index out of range") << "choose 组合框1 5\n"
                                        << 1 << "组合框1 has 5 entries; 5 is out of range" << QStringList{};
    QTest::newRow("colour out of range") << "color 颜色选择器1 0 256 0\n" << 1 << "not \"256\"" << QStringList{};
    QTest::newRow("no such window") << "window 快递查询\n"
                                    << 1 << "no open window titled \"快递查询\"" << QStringList{};
    QTest::newRow("missing argument") << "choose 组合框1\n" << 1 << "usage: choose NAME INDEX" << QStringList{};
    QTest::newRow("setfile without the file")
        << "setfile 编辑框_大图地址01 pictures/none.jpg\n" << 1 << "no file \"pictures/none.jpg\"" << QStringList{};
    QTest::newRow("after the main window closed") << "close\ntitle\n" << 2 << "the program has ended" << QStringList{};
    QTest::newRow("a request outside this machine")
        << "click 超级按钮_快递查询\nset 快递单号 123\nclick 按钮1\n"
        << 3 << "a script run reaches only this machine: the request to \"http" << QStringList{};
    QTest::newRow("a project that cannot be opened")
        << "save empty.qihui\nproject open empty.qihui\n" << 2 << "无法打开项目" << QStringList{};
    QTest::newRow("a project action of no kind") << "project load x.qihui\n"
                                                 << 1 << "project takes open or save, not \"load\"" << QStringList{};
    QTest::newRow("a huge unknown command word is not echoed whole")
        << QString(100000, u'x') + QStringLiteral(" y\n") << 1 << "unknown command \"xxxxxxxxxx" << QStringList{};
}

// Writes the row's script and a branding working copy, then runs the script. It must exit with
// code 2 and give exactly one error line that starts with "bad.qhs:LINE: ", stays short and holds
// the expected message. What was printed before the failure must match the row's prefixes.
void TestAutomation::errorsNameFileAndLine()
{
    QFETCH(QString, script);
    QFETCH(int, line);
    QFETCH(QString, message);
    QFETCH(QStringList, out);
    {
        QFile file(m_dir->filePath(QStringLiteral("bad.qhs")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(script.toUtf8());
    }
    {
        // The branding working copy names a tracking service away from this machine, which a
        // script run must not reach.
        QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("config/qihui")));
        QFile ini(m_dir->filePath(QStringLiteral("config/qihui/vardomel.ini")));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        // The copy starts with a byte order mark and uses CRLF, and it is written for every row
        // though only the request row uses its address.
        ini.write(QStringLiteral("\uFEFF[服务]\r\n快递查询：=http://tracking.example.invalid/\r\n").toUtf8());
    }
    const Run result = runScript(QStringLiteral("bad.qhs"));
    QCOMPARE(result.exitCode, 2);
    // Other stderr lines, such as warnings, are ignored; only lines naming the script count.
    const QStringList errors = result.err.split(u'\n').filter(QRegularExpression(QStringLiteral("^bad\\.qhs:")));
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors[0].startsWith(QStringLiteral("bad.qhs:%1: ").arg(line)), qPrintable(errors[0]));
    QVERIFY2(errors[0].size() < 400, qPrintable(errors[0].left(400)));
    QVERIFY2(errors[0].contains(message), qPrintable(errors[0]));
    QCOMPARE(result.out.size(), out.size());
    for (int i = 0; i < out.size(); ++i)
        QVERIFY2(result.out[i].startsWith(out[i]), qPrintable(result.out[i]));
}

// The script lies in samples/ and names its picture relative to its own folder while the run
// starts one level up, so the file is found only if it resolves against the script's folder. The
// file holds no real picture data, and the run must still succeed. The address must be a
// percent-encoded file URL that round-trips to the same path and appears quoted in the generated
// code.
void TestAutomation::setFileGivesTheAddressOfAFileBesideTheScript()
{
    // The script lies in a folder of its own and is run from another; its picture's name has a
    // blank and Chinese in it, which must not break the address.
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("samples/pictures")));
    const QString picture = m_dir->filePath(QStringLiteral("samples/pictures/冬季 banner.jpg"));
    {
        QFile file(picture);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not really a picture");
        QFile script(m_dir->filePath(QStringLiteral("samples/local.qhs")));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("setfile 编辑框_大图地址01 pictures/冬季 banner.jpg\n"
                     "print 编辑框_大图地址01\n"
                     "click 按钮_生成代码\nmessages\nclipboard\n");
    }
    const Run result = runScript(QStringLiteral("samples/local.qhs"));
    QVERIFY2(result.exitCode == 0, qPrintable(result.err));
    const QString address = valueOf(result.out, QStringLiteral("编辑框_大图地址01="));
    // The comparison uses the canonical path, so a temporary folder reached through a symbolic
    // link still compares equal to the address printed.
    QCOMPARE(address, QString::fromLatin1(QUrl::fromLocalFile(QFileInfo(picture).canonicalFilePath()).toEncoded()));
    QVERIFY2(!address.contains(u' '), qPrintable(address));
    QCOMPARE(QUrl(address).toLocalFile(), QFileInfo(picture).canonicalFilePath());
    QVERIFY(valueOf(result.out, QStringLiteral("clipboard=")).contains(u'"' + address + u'"'));
}

// Three examples have known outputs. Every other .qhs file in examples/ gets a row with pictures
// set to -1, listed by name, so a new example is run without changing this test.
void TestAutomation::examples_data()
{
    QTest::addColumn<QString>("example");
    QTest::addColumn<QString>("savedFile"); // empty when the example prints its code
    QTest::addColumn<int>("pictures");
    QTest::newRow("flagship") << "flagship-six-pictures.qhs"
                              << "flagship-6.html" << 6;
    QTest::newRow("twin") << "twin-basic-preset.qhs"
                          << "" << 3;
    QTest::newRow("poster") << "poster-without-arrows.qhs"
                            << "poster-3.html" << 3;
    // Every other example drives its window to the clipboard and checks what it needs with its
    // own `expect` lines; it must run to its end.
    const QStringList known{"flagship-six-pictures.qhs", "twin-basic-preset.qhs", "poster-without-arrows.qhs"};
    for (const QString &file : QDir(kSourceDir + QStringLiteral("/examples")).entryList({"*.qhs"}, QDir::Files, QDir::Name))
        if (!known.contains(file))
            QTest::newRow(qPrintable(file)) << file << "" << -1;
}

// Runs one example, which must exit 0. Shop-tool examples stop after that. Examples without a
// known count must print a non-empty clipboard. For the three known ones, the code from the saved
// file or the clipboard is checked: its thumbnail places and other list items are counted and no
// placeholder word may remain.
void TestAutomation::examples()
{
    QFETCH(QString, example);
    QFETCH(QString, savedFile);
    QFETCH(int, pictures);
    // Catches a known row whose file was renamed or removed from examples/.
    QVERIFY(QDir(kSourceDir + QStringLiteral("/examples")).entryList({"*.qhs"}).contains(example));
    const Run result = runScript(kSourceDir + QStringLiteral("/examples/") + example);
    QVERIFY2(result.exitCode == 0, qPrintable(result.err));
    if (example == QLatin1String("catalogue-windows.qhs"))
        keepWindowPictures();
    QString code;
    // The shop tools put nothing on the clipboard, nor does the messenger window (the code is made
    // on the marketplace's page); their examples check themselves with `expect`.
    const QStringList noClipboard{"agent-join.qhs", "gift-downloads.qhs", "parcel-tracking.qhs", "messenger-status-code.qhs"};
    if (noClipboard.contains(example))
        return;
    if (pictures < 0) {
        const QString clipboard = valueOf(result.out, QStringLiteral("clipboard="));
        // valueOf returns a non-empty marker when the line is missing, so the filter check is what
        // catches an example that never prints its clipboard.
        QVERIFY2(!result.out.filter(QStringLiteral("clipboard=")).isEmpty(), "the example prints no clipboard");
        QVERIFY2(!clipboard.isEmpty(), "the example's clipboard is empty");
        return;
    }
    if (savedFile.isEmpty()) {
        code = unescaped(valueOf(result.out, QStringLiteral("clipboard=")));
    } else {
        QFile file(m_dir->filePath(savedFile));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Saved pages are read as UTF-8, unlike the GB18030 preview copy.
        code = QString::fromUtf8(file.readAll());
    }
    QVERIFY(code.contains(QStringLiteral("J_TWidget")));
    // The flagship and the twin frame the current thumbnail with a copy of the thumbnail strip in
    // each picture's panel, one place per picture, and their outer tabs have one trigger; the
    // poster carousel has no thumbnails and no outer tabs.
    const bool poster = example == QLatin1String("poster-without-arrows.qhs");
    // Worked counts: the flagship with 6 pictures gives 36 places and 13 other items; the twin
    // with 3 gives 9 places and 7 other items; the poster with 3 gives 0 places and 6 other items.
    const int places = code.count(QStringLiteral("<li style=\"line-height: 45px; margin: 0px 5px; display: inline; cursor: pointer\"><span><span "));
    QCOMPARE(places, poster ? 0 : pictures * pictures);
    QCOMPARE(code.count(QStringLiteral("<li")) - places, 2 * pictures + (poster ? 0 : 1));
    for (const QString &word : kCarouselWords + QStringList{"图片地址", "轮换效果", "居中调节"})
        QVERIFY2(!code.contains(word), qPrintable(word));
}

// The pictures of every window that catalogue-windows.qhs took stay in the build folder, with a
// contact sheet of all of them on one picture, for a reviewer to page through.
void TestAutomation::keepWindowPictures()
{
    // The pictures are sorted by name, which sets their order on the sheet.
    const QStringList shots = QDir(m_dir->path()).entryList({QStringLiteral("window-*.png")}, QDir::Files, QDir::Name);
    QVERIFY2(shots.size() >= 44, qPrintable(shots.join(u' ')));
    QDir kept(QStringLiteral(QIHUI_WINDOW_PICTURES));
    // mkpath(".") creates the target folder itself when it is missing; older PNGs are removed so
    // pictures from an earlier run do not linger.
    QVERIFY(kept.mkpath(QStringLiteral(".")));
    for (const QString &old : kept.entryList({QStringLiteral("*.png")}, QDir::Files))
        kept.remove(old);
    constexpr int columns = 8;
    const QSize cell(240, 200);
    // The pictures go in the script's order, row by row (this test runs without fonts).
    QImage sheet(columns * cell.width(), ((int(shots.size()) + columns - 1) / columns) * cell.height(),
                 QImage::Format_RGB32);
    sheet.fill(QColor(0xe9, 0xed, 0xf2));
    QPainter painter(&sheet);
    for (int i = 0; i < shots.size(); ++i) {
        const QImage shot(m_dir->filePath(shots[i]));
        QVERIFY2(!shot.isNull(), qPrintable(shots[i]));
        QVERIFY(QFile::copy(m_dir->filePath(shots[i]), kept.filePath(shots[i])));
        // Each picture is fitted into 232 by 192 pixels, the cell less a 4-pixel margin on every
        // side, keeping its proportions.
        const QImage small = shot.scaled(cell - QSize(8, 8), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        // Picture 9 lands in column 1 of row 1, at corner (240, 200).
        const QPoint corner((i % columns) * cell.width(), (i / columns) * cell.height());
        // The picture is centred across the cell and centred vertically inside the margin: a
        // 150-pixel-high picture sits 4 + (192 - 150) / 2 = 25 pixels below the cell top.
        painter.drawImage(corner + QPoint((cell.width() - small.width()) / 2, 4 + (cell.height() - 8 - small.height()) / 2), small);
    }
    // The painter must finish before the sheet is saved, or the drawing may not be complete.
    painter.end();
    QVERIFY(sheet.save(kept.filePath(QStringLiteral("contact-sheet.png"))));
}

// An empty expected stream means that stream must print nothing at all; a non-empty one is matched
// only at its start.
void TestAutomation::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out"); // the start of standard output
    QTest::addColumn<QString>("err"); // the start of standard error
    QTest::newRow("help") << QStringList{"--help"} << 0 << "Usage: qihui [options]" << "";
    QTest::newRow("version") << QStringList{"--version"} << 0 << "qihui 9.89" << "";
    QTest::newRow("unknown option") << QStringList{"--bogus"} << 2 << "" << "qihui: Unknown option 'bogus'.";
    QTest::newRow("script without its file") << QStringList{"--script"} << 2 << "" << "qihui: Missing value after '--script'.";
    QTest::newRow("stray argument") << QStringList{"file.qhs"} << 2 << "" << "qihui: unexpected argument \"file.qhs\"";
}

// Runs the program with the row's arguments and checks the exit code and the start of both
// streams. Error rows must also print the usage on standard error. The help row must list --ini
// among its options. arguments.first() is valid because each row passes exactly one argument.
void TestAutomation::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    const Run result = run(arguments);
    QCOMPARE(result.exitCode, exitCode);
    // Standard output is joined back into one text, so an expected start may span several lines.
    QVERIFY2(out.isEmpty() ? result.out.isEmpty() : result.out.join(u'\n').startsWith(out), qPrintable(result.out.join(u'\n')));
    QVERIFY2(err.isEmpty() ? result.err.isEmpty() : result.err.startsWith(err), qPrintable(result.err));
    if (exitCode != 0) // an error shows the usage too
        QVERIFY(result.err.contains(QStringLiteral("--script <FILE>")));
    else if (arguments.first() == QLatin1String("--help"))
        QVERIFY(result.out.join(u'\n').contains(QStringLiteral("--ini <FILE>")));
}

// The test process itself runs without a GUI application; windows and their pictures come from the
// program it starts.
QTEST_GUILESS_MAIN(TestAutomation)
#include "tst_automation.moc"

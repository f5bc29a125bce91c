// The install: `cmake --install` of this build into a temporary prefix, the same install that the
// Debian package is made of (CPack packs exactly what the install rules lay out). The tree must
// hold what the package promises, and the installed program must run from it and find its data
// and the agent's branding file there.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <memory>

namespace {

struct Run
{
    int exitCode = -1;
    QString out;
    QString err;
};

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace

class TestInstall : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void treeHoldsWhatThePackageShips();
    void materialsAreInstalledAsDrawn();
    void iconsHaveTheirSizes_data();
    void iconsHaveTheirSizes();
    void desktopEntryStartsTheProgram();
    void installedProgramGeneratesTheFlagship();
    void previewLoadsTheInstalledLibrary_data();
    void previewLoadsTheInstalledLibrary();
    void brandingBesideTheInstalledProgram();

private:
    QString installed(const QString &relative) const { return m_prefix.filePath(relative); }
    Run run(const QString &script);

    QTemporaryDir m_prefix;
    std::unique_ptr<QTemporaryDir> m_work; // the current folder and the user's folders of one test
};

void TestInstall::initTestCase()
{
    QVERIFY(m_prefix.isValid());
    QProcess install;
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(QStringLiteral(QIHUI_CMAKE),
                  {QStringLiteral("--install"), QStringLiteral(QIHUI_BUILD_DIR), QStringLiteral("--prefix"), m_prefix.path()});
    QVERIFY(install.waitForFinished(120000));
    QVERIFY2(install.exitStatus() == QProcess::NormalExit && install.exitCode() == 0, install.readAll().constData());
}

void TestInstall::init()
{
    m_work = std::make_unique<QTemporaryDir>();
    QVERIFY(m_work->isValid());
}

Run TestInstall::run(const QString &script)
{
    const QString scriptFile = m_work->filePath(QStringLiteral("script.qhs"));
    if (!writeAll(scriptFile, script.toUtf8()))
        return {};
    QProcess process;
    process.setWorkingDirectory(m_work->path());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The user's folders of this run only: the branding working copy and the per-user library.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_work->filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), m_work->filePath(QStringLiteral("data")));
    process.setProcessEnvironment(environment);
    process.start(installed(QStringLiteral("bin/qihui")), {QStringLiteral("--script"), scriptFile});
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    Run result;
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

void TestInstall::treeHoldsWhatThePackageShips()
{
    QStringList files;
    QDirIterator it(m_prefix.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(m_prefix.path()).relativeFilePath(it.next());

    QStringList expected{QStringLiteral("bin/qihui"), QStringLiteral("share/applications/qihui.desktop"),
                         QStringLiteral("share/icons/hicolor/scalable/apps/qihui.svg"),
                         QStringLiteral("share/icons/hicolor/48x48/apps/qihui.png"),
                         QStringLiteral("share/qihui/kissy/LICENSE"),
                         QStringLiteral("share/qihui/runtime/widget-bootstrap.js"),
                         QStringLiteral("share/qihui/examples/flagship-six-pictures.qhs"),
                         QStringLiteral("share/doc/qihui/README.md")};
    // The whole widget library the program compiles in, module by module.
    const QString modules = QString::fromUtf8(readAll(QStringLiteral(QIHUI_SOURCE_DIR "/third_party/kissy/modules.txt")));
    for (QString module : modules.split(u'\n')) {
        module = module.trimmed();
        if (!module.isEmpty() && !module.startsWith(u'#'))
            expected << QStringLiteral("share/qihui/kissy/") + module;
    }
    QVERIFY(expected.size() > 10);
    for (const QString &file : expected)
        QVERIFY2(files.contains(file), qPrintable(file + QStringLiteral(" is not installed")));
    QVERIFY(QFileInfo(installed(QStringLiteral("bin/qihui"))).isExecutable());

    // Nothing else in bin/ (no tests, no tools), and nothing outside bin/ and share/ (no static
    // libraries, headers or build files).
    for (const QString &file : files) {
        QVERIFY2(file == QStringLiteral("bin/qihui") || file.startsWith(QStringLiteral("share/")), qPrintable(file));
    }
    // Every example script the tests run is shipped.
    const QStringList examples = QDir(QStringLiteral(QIHUI_SOURCE_DIR "/examples")).entryList({QStringLiteral("*.qhs")});
    QVERIFY(!examples.isEmpty());
    for (const QString &example : examples)
        QVERIFY2(files.contains(QStringLiteral("share/qihui/examples/") + example), qPrintable(example));
    // So are the sample pictures beside them, which `setfile` finds from the script's folder.
    for (const QString &picture : QDir(QStringLiteral(QIHUI_SOURCE_DIR "/examples/pictures")).entryList({QStringLiteral("*.jpg")}))
        QVERIFY2(files.contains(QStringLiteral("share/qihui/examples/pictures/") + picture), qPrintable(picture));
    // And every sample picture of the windows' defaults, byte for byte.
    const QDir samples(QStringLiteral(QIHUI_SOURCE_DIR "/samples"));
    const QStringList pictures = samples.entryList(QDir::Files);
    QVERIFY(pictures.contains(QStringLiteral("sample-banner-01.jpg")));
    for (const QString &picture : pictures)
        QVERIFY2(readAll(installed(QStringLiteral("share/qihui/samples/") + picture)) == readAll(samples.filePath(picture)),
                 qPrintable(picture));
}

void TestInstall::materialsAreInstalledAsDrawn()
{
    // Every material of the source tree, byte for byte, and nothing else under materials/.
    const QDir source(QStringLiteral(QIHUI_SOURCE_DIR "/materials"));
    QStringList drawn;
    QDirIterator it(source.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        drawn << source.relativeFilePath(it.next());
    QStringList shipped;
    const QDir materials(installed(QStringLiteral("share/qihui/materials")));
    QDirIterator in(materials.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (in.hasNext())
        shipped << materials.relativeFilePath(in.next());
    drawn.sort();
    shipped.sort();
    QCOMPARE(shipped, drawn);
    for (const QString &file : std::as_const(drawn))
        QVERIFY2(readAll(materials.filePath(file)) == readAll(source.filePath(file)), qPrintable(file));

    // The pictures have the sizes the guide and the windows promise, and stay small.
    const QList<QPair<QString, QSize>> kinds{{QStringLiteral("arrows"), QSize(40, 64)},
                                             {QStringLiteral("avatars"), QSize(46, 46)},
                                             {QStringLiteral("backgrounds"), QSize(200, 200)}};
    for (const auto &[folder, size] : kinds) {
        const QFileInfoList pictures = QDir(materials.filePath(folder)).entryInfoList({QStringLiteral("*.png")});
        QVERIFY2(pictures.size() >= 6, qPrintable(folder));
        for (const QFileInfo &picture : pictures) {
            QCOMPARE(QImage(picture.filePath()).size(), size);
            QVERIFY2(picture.size() < 8 * 1024, qPrintable(picture.fileName()));
        }
    }
    // Arrows come in pairs, the right one the left one mirrored.
    const QImage left(materials.filePath(QStringLiteral("arrows/arrow-01-left.png")));
    const QImage right(materials.filePath(QStringLiteral("arrows/arrow-01-right.png")));
    QCOMPARE(right.convertToFormat(QImage::Format_ARGB32), left.mirrored(true, false).convertToFormat(QImage::Format_ARGB32));
    // The guide is a page of its own that shows the pictures beside it.
    const QString guide = QString::fromUtf8(readAll(materials.filePath(QStringLiteral("guide.html"))));
    QVERIFY(guide.contains(QStringLiteral("<meta charset=\"utf-8\">")));
    QVERIFY(guide.contains(QStringLiteral("src=\"arrows/arrow-01-left.png\"")));
    // It loads nothing from elsewhere: every picture it names lies beside it.
    QVERIFY(!guide.contains(QRegularExpression(QStringLiteral("(src|href)=\"[a-z]+:|url\\([a-z]+:"))));
}

void TestInstall::iconsHaveTheirSizes_data()
{
    QTest::addColumn<int>("size");
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        QTest::addRow("%dx%d", size, size) << size;
}

void TestInstall::iconsHaveTheirSizes()
{
    QFETCH(int, size);
    const QImage icon(installed(QStringLiteral("share/icons/hicolor/%1x%1/apps/qihui.png").arg(size)));
    QCOMPARE(icon.size(), QSize(size, size));
    QVERIFY(icon.hasAlphaChannel());
    // Drawn, not blank: the corners are clear and the middle is painted.
    QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(icon.pixel(size / 2, size / 2)), 255);
}

void TestInstall::desktopEntryStartsTheProgram()
{
    const QString entry = installed(QStringLiteral("share/applications/qihui.desktop"));
    QMap<QString, QString> keys;
    for (const QString &line : QString::fromUtf8(readAll(entry)).split(u'\n')) {
        const qsizetype equals = line.indexOf(u'=');
        if (equals > 0)
            keys.insert(line.left(equals), line.mid(equals + 1));
    }
    QCOMPARE(keys.value(QStringLiteral("Type")), QStringLiteral("Application"));
    QCOMPARE(keys.value(QStringLiteral("Name[zh_CN]")), QStringLiteral("绮绘工坊"));
    QCOMPARE(keys.value(QStringLiteral("Exec")), QStringLiteral("qihui"));
    QVERIFY(QFileInfo::exists(installed(QStringLiteral("bin/")) + keys.value(QStringLiteral("Exec"))));
    const QString icon = keys.value(QStringLiteral("Icon"));
    QVERIFY(QFileInfo::exists(installed(QStringLiteral("share/icons/hicolor/256x256/apps/%1.png").arg(icon))));
    const QStringList categories = keys.value(QStringLiteral("Categories")).split(u';', Qt::SkipEmptyParts);
    QVERIFY(categories.contains(QStringLiteral("Development")));
    QVERIFY(categories.contains(QStringLiteral("WebDevelopment")));

    const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    if (validator.isEmpty())
        QSKIP("desktop-file-validate is not installed (scripts/deps installs it)");
    QProcess validate;
    validate.setProcessChannelMode(QProcess::MergedChannels);
    validate.start(validator, {entry});
    QVERIFY(validate.waitForFinished(30000));
    QVERIFY2(validate.exitCode() == 0, validate.readAll().constData());
}

void TestInstall::installedProgramGeneratesTheFlagship()
{
    // The shipped example, run by the installed program from another folder.
    const QString example = QString::fromUtf8(readAll(installed(QStringLiteral("share/qihui/examples/flagship-six-pictures.qhs"))));
    QVERIFY(example.contains(QStringLiteral("save flagship-6.html")));
    const Run result = run(example);
    QVERIFY2(result.exitCode == 0, qPrintable(result.err));
    const QString code = QString::fromUtf8(readAll(m_work->filePath(QStringLiteral("flagship-6.html"))));
    QVERIFY(code.contains(QStringLiteral("J_TWidget")));
    QVERIFY(code.contains(QStringLiteral("sample-banner-01.jpg")));
    QVERIFY(!code.contains(QStringLiteral("大图地址")));
}

void TestInstall::previewLoadsTheInstalledLibrary_data()
{
    QTest::addColumn<bool>("damaged");
    QTest::newRow("installed copy") << false;
    // A library that is not the compiled-in one (damaged, or left by another version) is not
    // trusted: the page takes the per-user copy instead.
    QTest::newRow("damaged installed copy") << true;
}

void TestInstall::previewLoadsTheInstalledLibrary()
{
    QFETCH(bool, damaged);
    const QString seed = installed(QStringLiteral("share/qihui/kissy/build/kissy-min.js"));
    const QByteArray intact = readAll(seed);
    QVERIFY(intact.size() > 1000);
    if (damaged)
        QVERIFY(writeAll(seed, intact + "\n// changed\n"));

    const Run result = run(QStringLiteral("set 编辑框_大图地址01 http://img.alicdn.com/imgextra/i1/1/a.jpg\n"
                                          "click 按钮_生成代码\n"
                                          "messages\n"
                                          "click 按钮_预览效果\n"
                                          "page preview.htm\n"));
    if (damaged)
        QVERIFY(writeAll(seed, intact));
    QVERIFY2(result.exitCode == 0, qPrintable(result.err));
    const QString page = QStringDecoder("GB18030").decode(readAll(m_work->filePath(QStringLiteral("preview.htm"))));
    QVERIFY(page.contains(QStringLiteral("J_TWidget")));

    const QString shipped = QUrl::fromLocalFile(installed(QStringLiteral("share/qihui/kissy/build/kissy-min.js")))
                                .toString(QUrl::FullyEncoded);
    const QString perUser = m_work->filePath(QStringLiteral("data/qihui/runtime/kissy/build/kissy-min.js"));
    QCOMPARE(page.contains(shipped), !damaged);
    QCOMPARE(page.contains(QUrl::fromLocalFile(perUser).toString(QUrl::FullyEncoded)), damaged);
    // The installed copy needs nothing written to the user's folder.
    QCOMPARE(QFileInfo::exists(perUser), damaged);
    // The second picture kept its sample address, which the page shows from the installed sample;
    // the typed address stays as typed.
    QVERIFY(page.contains(QUrl::fromLocalFile(installed(QStringLiteral("share/qihui/samples/sample-banner-02.jpg")))
                              .toString(QUrl::FullyEncoded)));
    QVERIFY(!page.contains(QStringLiteral("http://img.alicdn.com/imgextra/i2/2850201314/sample-banner-02.jpg")));
    QVERIFY(page.contains(QStringLiteral("http://img.alicdn.com/imgextra/i1/1/a.jpg")));
}

void TestInstall::brandingBesideTheInstalledProgram()
{
    const QString ini = installed(QStringLiteral("bin/vardomel.ini"));
    QVERIFY(writeAll(ini, QStringEncoder("GBK").encode(QStringLiteral("[软件名]\r\n软件名：=苍隼软件\r\n"))));
    const Run result = run(QStringLiteral("print 标签_代理软件名字\n"));
    QFile::remove(ini);
    QVERIFY2(result.exitCode == 0, qPrintable(result.err));
    QCOMPARE(result.out, QStringLiteral("标签_代理软件名字=苍隼软件\n"));
    // Copied over the working copy in the user's configuration folder, as for the built program.
    QVERIFY(QFileInfo::exists(m_work->filePath(QStringLiteral("config/qihui/vardomel.ini"))));
}

QTEST_MAIN(TestInstall)
#include "tst_install.moc"

// What the program does with hostile or broken input from outside: replies that are too large or
// too deep, printed values with control characters, files it writes where a link was put, and
// the private folders a crashed run left behind.
#include "app/BrandingFile.h"
#include "automation/Script.h"
#include "platform/ProgramFiles.h"
#include "tools/TrackingReply.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

namespace {

// Returns the marker "<unreadable>" when the file cannot be opened, so a comparison against
// expected bytes fails visibly instead of matching an empty expectation.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Succeeds only if the file opened and every byte was written; a short write counts as failure.
bool write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Uses lstat, so a link reports its own mode and not its target's; the result keeps the permission
// and setuid, setgid and sticky bits, and a missing path gives mode_t(-1), which never equals an
// expected mode.
mode_t modeOf(const QString &path)
{
    struct stat info{};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : mode_t(-1);
}

// Sets a folder's modification time to `age` seconds ago.
bool age(const QString &path, int seconds)
{
    const time_t when = time(nullptr) - seconds;
    // utimes takes the access time first and the modification time second; both are set to the
    // same moment.
    const timeval times[2] = {{when, 0}, {when, 0}};
    return ::utimes(QFile::encodeName(path).constData(), times) == 0;
}

// For example, record(7) gives {"time":"t7","context":"c7"}; the contexts let a test tell which
// record was taken first.
QString record(int n) { return QStringLiteral("{\"time\":\"t%1\",\"context\":\"c%1\"}").arg(n); }

} // namespace

class TestSafety : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void trackingReplyLimits_data();
    void trackingReplyLimits();
    void printedValuesEscapeControls_data();
    void printedValuesEscapeControls();
    void filesReplaceLinks();
    void privateFilesArePrivate();
    void brandingCopyIsPrivate();
    void staleFoldersAreRemoved();
};

void TestSafety::trackingReplyLimits_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<qsizetype>("records");
    QStringList many;
    // 3000 records, with the expected count set to kMaxTrackingRecords, so the parser must stop at
    // its cap.
    for (int i = 0; i < 3000; ++i)
        many << record(i);
    const QString json = QStringLiteral("{\"data\":[") + many.join(u',') + QStringLiteral("]}");
    QTest::newRow("many records: the first ones are taken") << json << kMaxTrackingRecords;
    // The same records joined by spaces, with no JSON wrapper around them.
    QTest::newRow("many records, plain form") << many.join(u' ') << kMaxTrackingRecords;
    QString large = QStringLiteral("{\"data\":[") + record(1) + QStringLiteral("],\"pad\":\"");
    // The padding alone is already kMaxTrackingReplyChars long, so the prefix and the closing
    // characters push the whole reply over the limit.
    large += QString(kMaxTrackingReplyChars, u'x') + QStringLiteral("\"}");
    QTest::newRow("over the size limit: refused unread") << large << qsizetype(0);
    QString justFits = QStringLiteral("{\"data\":[") + record(1) + QStringLiteral("],\"pad\":\"");
    // The padding fills the reply to exactly kMaxTrackingReplyChars, where 2 is the closing quote
    // and brace: with a limit of 100 and a 45-character prefix, 53 x's give 45 + 53 + 2 = 100.
    justFits += QString(kMaxTrackingReplyChars - justFits.size() - 2, u'x') + QStringLiteral("\"}");
    QTest::newRow("at the size limit: read") << justFits << qsizetype(1);
    // One bracket more than kMaxTrackingReplyDepth on each side, yet the single record inside must
    // still be found.
    const QString deep = QString(kMaxTrackingReplyDepth + 1, u'[') + record(1) + QString(kMaxTrackingReplyDepth + 1, u']');
    QTest::newRow("too deep for the JSON reader: cut as the plain form") << deep << qsizetype(1);
    // 200000 unbalanced open brackets with no record in them are expected to yield zero records.
    QTest::newRow("deep brackets without records") << QString(200000, u'[') << qsizetype(0);
    const QString shallow = QString(8, u'[') + record(1) + QString(8, u']');
    QTest::newRow("ordinary nesting: read as JSON") << shallow << qsizetype(1);
}

void TestSafety::trackingReplyLimits()
{
    QFETCH(QString, reply);
    QFETCH(qsizetype, records);
    const QList<TrackingRecord> found = parseTrackingReply(reply);
    QCOMPARE(found.size(), records);
    // The size check must be a strict greater-than, so the at-limit row does not count as too
    // large.
    QCOMPARE(isTrackingReplyTooLarge(reply), reply.size() > kMaxTrackingReplyChars);
    // Only the 3000-record rows contain "c0"; the other rows hold only record(1), so this checks
    // that the earliest record comes first.
    if (records > 0)
        QCOMPARE(found.first().context, reply.contains(QLatin1String("c0")) ? QStringLiteral("c0") : QStringLiteral("c1"));
}

void TestSafety::printedValuesEscapeControls_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("printed");
    // The field form also escapes '|' as \x7C, as the "plain" row shows.
    QTest::addColumn<QString>("field"); // as a field of a message line
    QTest::newRow("plain") << QStringLiteral("店铺 a|b") << QStringLiteral("店铺 a|b") << QStringLiteral("店铺 a\\x7Cb");
    QTest::newRow("the four named escapes") << QStringLiteral("a\nb\rc\td\\e") << QStringLiteral("a\\nb\\rc\\td\\\\e")
                                            << QStringLiteral("a\\nb\\rc\\td\\\\e");
    // The explicit length of 13 keeps the embedded NUL, which a plain C string would end at.
    QTest::newRow("a terminal's escape, bell and NUL")
        << QString::fromUtf8("\x1B]0;owned\x07x\0y", 13) << QStringLiteral("\\x1B]0;owned\\x07x\\x00y")
        << QStringLiteral("\\x1B]0;owned\\x07x\\x00y");
    // DEL and the C1 range are printed as upper-case \xNN.
    QTest::newRow("DEL and C1 controls") << QStringLiteral("a\u007Fb\u009Bc\u0085") << QStringLiteral("a\\x7Fb\\x9Bc\\x85")
                                         << QStringLiteral("a\\x7Fb\\x9Bc\\x85");
    // Backslashes are doubled, so "\x7" inside a path does not read back as an escape.
    QTest::newRow("a Windows path keeps its backslashes") << QStringLiteral("C:\\xampp\\x7") << QStringLiteral("C:\\\\xampp\\\\x7")
                                                          << QStringLiteral("C:\\\\xampp\\\\x7");
}

void TestSafety::printedValuesEscapeControls()
{
    QFETCH(QString, value);
    QFETCH(QString, printed);
    QFETCH(QString, field);
    QCOMPARE(automation::escape(value), printed);
    QCOMPARE(automation::escapeField(value), field);
    // Both printed forms must read back to the original value.
    QCOMPARE(automation::unescape(printed), value);
    QCOMPARE(automation::unescape(field), value);
    // A script's TEXT keeps any other backslash: "\x41" is no escape the printer writes.
    QCOMPARE(automation::unescape(QStringLiteral("C:\\x41\\xfe")), QStringLiteral("C:\\x41\\xfe"));
    // After withoutControls, no character is below 0x20 or in the range 0x7F to 0x9F.
    for (const QChar c : automation::withoutControls(value))
        QVERIFY(c.unicode() >= 0x20 && (c.unicode() < 0x7F || c.unicode() > 0x9F));
}

void TestSafety::filesReplaceLinks()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString victim = dir.filePath(QStringLiteral("victim.txt"));
    const QString target = dir.filePath(QStringLiteral("out.html"));
    QVERIFY(write(victim, "precious"));
    // Before the call, target is a link to victim, so writing through the link would overwrite
    // "precious".
    QVERIFY(QFile::link(victim, target));

    QString error;
    QVERIFY2(programFiles::replaceFile(target, "generated", programFiles::Access::Ordinary, &error), qPrintable(error));
    QCOMPARE(contents(victim), QByteArray("precious")); // the link was not followed …
    QVERIFY(!QFileInfo(target).isSymLink());             // … but replaced
    QCOMPARE(contents(target), QByteArray("generated"));
    // A dangling link is replaced too, and nothing is made where it pointed.
    const QString dangling = dir.filePath(QStringLiteral("shot.png"));
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("nowhere/else.png")), dangling));
    QVERIFY(programFiles::replaceFile(dangling, "png"));
    QCOMPARE(contents(dangling), QByteArray("png"));
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("nowhere"))));
    // No partial files are left beside the target, and an impossible write says why.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 3);
    // The parent folder does not exist, so the call fails and fills error.
    QVERIFY(!programFiles::replaceFile(dir.filePath(QStringLiteral("missing/x.txt")), "x", programFiles::Access::Ordinary, &error));
    QVERIFY(!error.isEmpty());
    // The target is a directory, which cannot be replaced by a file.
    QVERIFY(!programFiles::replaceFile(dir.path(), "x", programFiles::Access::Ordinary, &error));
}

void TestSafety::privateFilesArePrivate()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A 022 umask makes 0644 the expected mode of an ordinary file; the old mask is restored
    // before the modes are compared.
    const mode_t mask = ::umask(022);
    const QString ordinary = dir.filePath(QStringLiteral("saved.html"));
    const QString secret = dir.filePath(QStringLiteral("secret.ini"));
    QVERIFY(write(secret, "old"));
    // secret already exists with mode 0644, so Private must narrow the mode of an existing file to
    // 0600.
    QVERIFY(QFile::setPermissions(secret, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::ReadGroup));
    QVERIFY(programFiles::replaceFile(ordinary, "a"));
    QVERIFY(programFiles::replaceFile(secret, "b", programFiles::Access::Private));
    ::umask(mask);
    QCOMPARE(modeOf(ordinary), mode_t(0644));
    QCOMPARE(modeOf(secret), mode_t(0600));
}

void TestSafety::brandingCopyIsPrivate()
{
    // The agent's file may be readable by everyone or by root only: the working copy is the
    // user's alone, and a link placed at its name is replaced.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString source = dir.filePath(QStringLiteral("vardomel.ini"));
    // Starts with a UTF-8 byte order mark and uses CRLF line ends; the only value checked later is
    // the contact "vu".
    QVERIFY(write(source, QByteArray("\xEF\xBB\xBF[绮绘坊-专业版]\r\n旺旺名：=vu\r\n")));
    QVERIFY(QFile::setPermissions(source, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::ReadGroup));
    const QString elsewhere = dir.filePath(QStringLiteral("elsewhere.txt"));
    QVERIFY(write(elsewhere, "keep"));
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("config/qihui"))));
    const QString copy = dir.filePath(QStringLiteral("config/qihui/vardomel.ini"));
    // The copy's path is taken in advance by a link to elsewhere.txt, which must survive
    // untouched.
    QVERIFY(QFile::link(elsewhere, copy));

    QCOMPARE(loadBranding(source, copy).contact, QStringLiteral("vu"));
    QCOMPARE(modeOf(copy), mode_t(0600));
    QVERIFY(!QFileInfo(copy).isSymLink());
    QCOMPARE(contents(elsewhere), QByteArray("keep"));
    QCOMPARE(contents(copy), contents(source));
}

void TestSafety::staleFoldersAreRemoved()
{
    QTemporaryDir parent;
    QVERIFY(parent.isValid());
    // Taken before any folder is made, so only qihui-Newer1 is made after the start.
    const QDateTime start = QDateTime::currentDateTime();
    const auto make = [&](const QString &name) {
        const QString path = parent.filePath(name);
        return QDir().mkpath(path) && write(path + QStringLiteral("/cyl.htm"), "page") ? path : QString();
    };

    // A lock left by a program that has ended: the process is gone.
    QProcess ended;
    // The shell prints its own pid and exits, giving the pid of a process that has ended.
    ended.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("echo $$")});
    QVERIFY(ended.waitForFinished());
    const QByteArray deadPid = ended.readAllStandardOutput().trimmed();
    QVERIFY(deadPid.toLongLong() > 0);
    const QString crashed = make(QStringLiteral("qihui-Crash1"));
    // Written in QLockFile's layout: pid, application name and host name, each on its own line.
    QVERIFY(write(crashed + QStringLiteral("/.qihui.lock"),
                  deadPid + "\nqihui\n" + QSysInfo::machineHostName().toUtf8() + "\n"));
    // A folder in use: its lock is held by a running program (this one).
    const QString inUse = make(QStringLiteral("qihui-InUse1"));
    QLockFile held(inUse + QStringLiteral("/.qihui.lock"));
    // A timeout of 0 takes the lock without waiting; the lock stays held while the QLockFile
    // object lives.
    QVERIFY(held.tryLock(0));
    // Folders of an older program, without a lock: an old one is stale, a recent one may be in use.
    const QString oldUnlocked = make(QStringLiteral("qihui-Older1"));
    const QString recentUnlocked = make(QStringLiteral("qihui-Recnt1"));
    // Not ours by name, or a link with our name.
    const QString other = make(QStringLiteral("other-Crash1"));
    // Seven characters after "qihui-" instead of six, like Crash1, InUse1 and Link01, so this name
    // must not match.
    const QString longer = make(QStringLiteral("qihui-Crash12"));
    const QString linkTarget = make(QStringLiteral("target"));
    // A link with a matching name points at a folder; the link must be kept, and the folder behind
    // it left alone.
    QVERIFY(QFile::link(linkTarget, parent.filePath(QStringLiteral("qihui-Link01"))));
    for (const QString &path : {crashed, inUse, oldUnlocked, other, longer, linkTarget})
        QVERIFY(age(path, 2 * programFiles::kUnlockedFolderAgeSeconds));
    // A quarter of the threshold, so this unlocked folder is still young enough to be kept.
    QVERIFY(age(recentUnlocked, programFiles::kUnlockedFolderAgeSeconds / 4));
    // Made after the program started: never stale.
    const QString newer = make(QStringLiteral("qihui-Newer1"));

    // Exactly two folders are removed: the one with a dead lock and the old unlocked one; every
    // other folder is kept for its lock, age, name, link or creation time.
    QCOMPARE(programFiles::removeStalePrivateFolders(start, parent.path()), 2);
    QVERIFY(!QFileInfo::exists(crashed));
    QVERIFY(!QFileInfo::exists(oldUnlocked));
    for (const QString &kept : {inUse, recentUnlocked, other, longer, linkTarget, newer})
        QVERIFY2(QFileInfo::exists(kept + QStringLiteral("/cyl.htm")), qPrintable(kept));
    // The link itself is kept and is still a link.
    QVERIFY(QFileInfo(parent.filePath(QStringLiteral("qihui-Link01"))).isSymLink());
}

// Runs without a GUI application; every test here works on files, processes and strings.
QTEST_GUILESS_MAIN(TestSafety)
#include "tst_safety.moc"

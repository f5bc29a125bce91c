#include "ProgramFiles.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <cstdio>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// The data root relative to the program's folder (../share, as GNU install directories lay it
// out), set by the build from the install directories.
const QString kShare = QStringLiteral("/" QIHUI_SHARE_FROM_BIN);

// The private folders' names: "qihui-" and the six characters QTemporaryDir puts in place of XXXXXX.
const QString kFolderPrefix = QStringLiteral("qihui-");
// Inside each private folder: held by the program that made the folder, for as long as it runs.
const QString kLockName = QStringLiteral(".qihui.lock");

QString existingDirectory(const QString &path)
{
    const QFileInfo info(path);
    return info.isDir() ? QDir::cleanPath(info.absoluteFilePath()) : QString();
}

bool ownedByUs(const QFileInfo &info)
{
#ifdef Q_OS_UNIX
    return info.ownerId() == ::getuid();
#else
    return info.isWritable();
#endif
}

} // namespace

QString programFiles::programDirectory() { return QCoreApplication::applicationDirPath(); }

QString programFiles::dataDirectory() { return existingDirectory(programDirectory() + kShare + QStringLiteral("/qihui")); }

QString programFiles::materialsDirectory()
{
    const QString data = dataDirectory();
    return data.isEmpty() ? QString() : existingDirectory(data + QStringLiteral("/materials"));
}

QString programFiles::iconThemeDirectory()
{
    return existingDirectory(programDirectory() + kShare + QStringLiteral("/icons/hicolor"));
}

QString programFiles::privateTemporaryDirectory()
{
    static QTemporaryDir directory(QDir::tempPath() + u'/' + kFolderPrefix + QStringLiteral("XXXXXX"));
    // Declared after the folder, so released before the folder is removed. The lock tells a later
    // start that this folder is still in use.
    static QLockFile lock(directory.isValid() ? directory.filePath(kLockName) : QString());
    static const bool locked = directory.isValid() && lock.tryLock(0);
    Q_UNUSED(locked);
    return directory.isValid() ? directory.path() : QString();
}

int programFiles::removeStalePrivateFolders(const QDateTime &programStart, const QString &parent)
{
    static const QRegularExpression name(QStringLiteral("^qihui-[A-Za-z0-9]{6}$"));
    const QString folder = parent.isEmpty() ? QDir::tempPath() : parent;
    int removed = 0;
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System);
    for (const QFileInfo &entry : entries) {
        // Only real folders of ours: a link with our name is left alone, as is anyone else's folder.
        if (!name.match(entry.fileName()).hasMatch() || entry.isSymLink() || !entry.isDir() || !ownedByUs(entry))
            continue;
        if (entry.lastModified() >= programStart)
            continue;
        const QString lockPath = entry.absoluteFilePath() + u'/' + kLockName;
        if (QFileInfo::exists(lockPath)) {
            // Held by a program that still runs: in use. A lock whose program has ended is stale,
            // and taking it succeeds.
            QLockFile lock(lockPath);
            lock.setStaleLockTime(0); // only an ended program makes a lock stale, never its age
            if (!lock.tryLock(0))
                continue;
            lock.unlock();
        } else if (entry.lastModified() > programStart.addSecs(-kUnlockedFolderAgeSeconds)) {
            // A folder without a lock comes from a program too old to write one, which may still
            // run: it is only taken when it is clearly old.
            continue;
        }
        if (QDir(entry.absoluteFilePath()).removeRecursively())
            ++removed;
    }
    return removed;
}

bool programFiles::replaceFile(const QString &path, const QByteArray &bytes, Access access, QString *error)
{
    const QFileInfo target(path);
    const auto failed = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    if (target.isDir() && !target.isSymLink())
        return failed(QStringLiteral("it is a folder"));
    QTemporaryFile file(target.absolutePath() + u'/' + u'.' + target.fileName() + QStringLiteral(".XXXXXX"));
    if (!file.open())
        return failed(file.errorString());
#ifdef Q_OS_UNIX
    // The new file is made private (0600); an ordinary file gets the mode a new file gets.
    mode_t mask = ::umask(0);
    ::umask(mask);
    const mode_t mode = access == Access::Private ? 0600 : (0666 & ~mask);
    if (::fchmod(file.handle(), mode) != 0)
        return failed(QStringLiteral("cannot set the file's permissions"));
#else
    Q_UNUSED(access);
#endif
    if (file.write(bytes) != bytes.size() || !file.flush())
        return failed(file.errorString());
#ifdef Q_OS_UNIX
    ::fsync(file.handle());
#endif
    file.close();
    // rename() replaces what is at the target, a symbolic link included, and never writes
    // through it.
#ifdef Q_OS_WIN
    QFile::remove(path);
#endif
    if (std::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(target.absoluteFilePath()).constData()) != 0)
        return failed(QStringLiteral("cannot put the file in place"));
    file.setAutoRemove(false);
    return true;
}

#include "ProgramFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// The data root relative to the program's folder (../share, as GNU install directories lay it
// out), set by the build from the install directories.
const QString kShare = QStringLiteral("/" QIHUI_SHARE_FROM_BIN);

QString existingDirectory(const QString &path)
{
    const QFileInfo info(path);
    return info.isDir() ? QDir::cleanPath(info.absoluteFilePath()) : QString();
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
    static QTemporaryDir directory(QDir::tempPath() + QStringLiteral("/qihui-XXXXXX"));
    return directory.isValid() ? directory.path() : QString();
}

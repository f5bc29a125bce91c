/*
 * Reads and writes the program's JSON files, a project or a window-memory file as `format` says.
 * read checks the path one step at a time and stops at the first problem, giving back a Read whose
 * error is a message for the user, or whose document is the parsed top-level object. write saves
 * an object through QSaveFile and gives an empty string on success or the reason it failed.
 * projectName gives the name shown for a project.
 */
#include "ProjectFile.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QSaveFile>

namespace projectFile {

namespace {

Read refused(const QString &why)
{
    Read result;
    result.error = why;
    return result;
}

// "1.0" -> major 1; -1 when the text is no MAJOR.MINOR.
int majorOf(const QString &version)
{
    // Examples: "1.0" gives 1; "2.5.1" has three parts and gives -1; "x.0" and "-1.0" give -1.
    const QStringList parts = version.split(u'.');
    if (parts.size() != 2)
        return -1;
    bool majorOk = false;
    bool minorOk = false;
    const int major = parts[0].toInt(&majorOk);
    parts[1].toInt(&minorOk);
    return majorOk && minorOk && major >= 0 ? major : -1;
}

} // namespace

Read read(const QString &path, const QString &format)
{
    const QFileInfo info(path);
    // A broken symlink does not exist but is a link, so it is not reported missing; it fails the
    // regular-file test below instead.
    if (!info.exists() && !info.isSymLink()) {
        Read result = refused(QStringLiteral("文件不存在"));
        result.missing = true;
        return result;
    }
    if (info.isDir())
        return refused(QStringLiteral("这是一个文件夹，不是文件"));
    // A pipe, socket or device is never opened: reading it could wait for ever.
    if (!info.isFile())
        return refused(QStringLiteral("这不是普通文件（可能是管道、设备或失效的链接）"));
    if (info.size() > kMaxBytes)
        return refused(QStringLiteral("文件过大（%1 MB，最多 %2 MB），不是本程序保存的文件")
                           .arg(info.size() / (1024 * 1024))
                           .arg(kMaxBytes / (1024 * 1024)));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refused(file.error() == QFileDevice::PermissionsError ? QStringLiteral("没有读取这个文件的权限")
                                                                      : QStringLiteral("无法打开文件（%1）").arg(file.errorString()));
    // Reading one byte past the limit catches a file that grew after the size check: kMaxBytes + 1
    // bytes read means too large.
    const QByteArray bytes = file.read(kMaxBytes + 1);
    if (bytes.size() > kMaxBytes)
        return refused(QStringLiteral("文件过大，不是本程序保存的文件"));
    QJsonParseError parse{};
    const QJsonDocument json = QJsonDocument::fromJson(bytes, &parse);
    // An empty or blank file is tested before the parse error, so it gets its own message rather
    // than a parse offset.
    if (bytes.trimmed().isEmpty())
        return refused(QStringLiteral("文件是空的（可能没有写完）"));
    if (parse.error != QJsonParseError::NoError)
        return refused(QStringLiteral("内容不完整或已损坏（第 %1 字节处：%2）").arg(parse.offset).arg(parse.errorString()));
    if (!json.isObject())
        return refused(QStringLiteral("内容不是本程序的文件格式"));
    const QJsonObject document = json.object();
    if (document.value(QStringLiteral("format")).toString() != format)
        return refused(format == kProjectFormat ? QStringLiteral("这不是绮绘工坊的项目文件")
                                                : QStringLiteral("这不是绮绘工坊的窗口记忆文件"));
    const QJsonValue version = document.value(QStringLiteral("version"));
    // Only the major number must match, so "1.7" passes when kVersion is "1.0"; a version that is
    // not a string reads as empty, gives -1, and is shown as "（缺失）".
    if (majorOf(version.toString()) != majorOf(kVersion))
        return refused(QStringLiteral("文件的格式版本 %1 本程序不能读取（本程序读取 %2.x 版）")
                           .arg(version.isString() ? version.toString() : QStringLiteral("（缺失）"))
                           .arg(majorOf(kVersion)));
    const QJsonValue windows = document.value(QStringLiteral("windows"));
    // A file without "windows" passes; only a "windows" that is present and not an object is
    // refused.
    if (!windows.isUndefined() && !windows.isObject())
        return refused(QStringLiteral("文件中的窗口内容已损坏"));
    Read result;
    result.document = document;
    return result;
}

QString write(const QString &path, const QJsonObject &document)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("无法写入（%1）").arg(file.errorString());
    const QByteArray bytes = QJsonDocument(document).toJson(QJsonDocument::Indented);
    // A short write cancels, so the file at `path` is left as it was.
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return QStringLiteral("写入失败（%1）").arg(file.errorString());
    }
    if (!file.commit())
        return QStringLiteral("写入失败（%1）").arg(file.errorString());
    return {};
}

// Drops only the last suffix: "shop.v2.proj" gives "shop.v2".
QString projectName(const QString &path) { return QFileInfo(path).completeBaseName(); }

} // namespace projectFile

#include "BrandingFile.h"

#include "IniFile.h"
#include "platform/ProgramFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

void copyOver(const QString &source, const QString &target)
{
    // Only what could be read as a branding file is copied.
    const std::optional<QByteArray> read = IniFile::readBytes(source);
    if (!read)
        return;
    const QByteArray &bytes = *read;
    if (!QDir().mkpath(QFileInfo(target).absolutePath()))
        return;
    // A new file renamed over the old copy: a failed write leaves the older copy whole, a link
    // placed at the copy's name is replaced rather than written through, and the copy is readable
    // by this user only, whatever the source's permissions were.
    programFiles::replaceFile(target, bytes, programFiles::Access::Private);
}

} // namespace

QString brandingFileBesideProgram()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/vardomel.ini");
}

QString brandingWorkingCopy()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/qihui/vardomel.ini");
}

Branding brandingFrom(const IniFile &ini)
{
    const Branding makers = Branding::makers();
    auto read = [&ini](const char *section, const char *key, const QString &fallback) {
        return ini.value(QString::fromUtf8(section), QString::fromUtf8(key)).value_or(fallback);
    };
    return {read("软件名", "软件名：", makers.softwareName), read("绮绘坊-专业版", "旺旺名：", makers.contact),
            read("网店地址", "网店地址：", makers.shopAddress), read("客服链接", "客服链接：", makers.serviceLink)};
}

Branding loadBranding(const QString &source, const QString &workingCopy)
{
    copyOver(source, workingCopy);
    return brandingFrom(IniFile::read(workingCopy));
}

ServiceAddresses loadServiceAddresses(const QString &workingCopy) { return ServiceAddresses::from(IniFile::read(workingCopy)); }

QString brandingRefusalText(IniFile::Refusal refusal, bool chinese)
{
    switch (refusal) {
    case IniFile::Refusal::None: return {};
    case IniFile::Refusal::Missing: return chinese ? QStringLiteral("文件不存在") : QStringLiteral("no such file");
    case IniFile::Refusal::NotAFile:
        return chinese ? QStringLiteral("不是普通文件") : QStringLiteral("not a regular file");
    case IniFile::Refusal::TooLarge:
        return chinese ? QStringLiteral("文件大于 1 MiB，不是品牌文件") : QStringLiteral("larger than 1 MiB, no branding file");
    case IniFile::Refusal::Unreadable:
        return chinese ? QStringLiteral("没有读取权限或无法打开") : QStringLiteral("cannot be read (no permission)");
    }
    return {};
}

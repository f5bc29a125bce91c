#include "BrandingFile.h"

#include "IniFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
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
    // Written through a save file so that a failed write leaves the older copy whole.
    QSaveFile out(target);
    if (out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size())
        out.commit();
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

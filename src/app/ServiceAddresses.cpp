/*
 * Builds the service addresses and material links. builtIn() sets the fixed values and finds the
 * installed materials; from() starts from builtIn() and replaces a field only when the "服务"
 * section gives that field a non-empty value.
 */
#include "ServiceAddresses.h"

#include "IniFile.h"
#include "ui/ServiceKeys.h"

#include <QDir>
#include <QFileInfo>

using namespace serviceKeys;

namespace {

// The installed material at `path` below the materials folder, or none when it is not there.
MaterialLink installed(const QString &materials, const QString &path)
{
    // An empty folder means nothing is installed, so every material link stays empty.
    if (materials.isEmpty())
        return {};
    const QString file = QDir(materials).filePath(path);
    // An existing entry gives its cleaned path and no password; a missing one gives an empty link.
    return QFileInfo::exists(file) ? MaterialLink{QDir::cleanPath(file), {}} : MaterialLink{};
}

} // namespace

ServiceAddresses ServiceAddresses::builtIn(const QString &materials)
{
    // The values are positional, in field order: four empty services, the status page, arrows,
    // avatars, then four gift rows of which only rows 2 and 4 can be installed, and no gift
    // password.
    ServiceAddresses addresses{{}, {}, {}, {},
                               QStringLiteral("http://www.taobao.com/wangwang/2010_fp/world.php"),
                               installed(materials, QStringLiteral("arrows")),
                               installed(materials, QStringLiteral("avatars")),
                               {MaterialLink{}, installed(materials, QStringLiteral("backgrounds")), MaterialLink{},
                                installed(materials, QStringLiteral("guide.html"))},
                               {}};
    return addresses;
}

ServiceAddresses ServiceAddresses::from(const IniFile &ini, const QString &materials)
{
    ServiceAddresses addresses = builtIn(materials);
    auto value = [&](const QString &key) { return ini.value(kSection, key).value_or(QString()); };
    auto take = [&](const QString &key, QString &target) {
        const QString given = value(key);
        if (!given.isEmpty())
            target = given;
    };
    take(kDemoServer, addresses.demoServer);
    take(kTracking, addresses.tracking);
    take(kTrackingAccess, addresses.trackingKey);
    take(kDemotionCheck, addresses.demotionCheck);
    take(kStatusPage, addresses.statusPage);
    // Demonstration paths start with "/", so a base written with a trailing slash would double it.
    while (addresses.demoServer.endsWith(u'/'))
        addresses.demoServer.chop(1);

    // A non-empty address replaces the whole link, together with its own password. That password
    // is read only when a password key is given, and avatars have none. An empty address keeps the
    // built-in link.
    auto material = [&](const QString &key, const QString &passwordKey, MaterialLink &target) {
        const QString address = value(key);
        if (!address.isEmpty())
            target = {address, passwordKey.isEmpty() ? QString() : value(passwordKey)};
    };
    material(materials::kArrowsKey, materials::kArrowsPasswordKey, addresses.arrows);
    material(materials::kAvatarsKey, QString(), addresses.avatars);
    // Row n, from 1 up to the four built-in rows, fills gifts[n - 1].
    for (int row = 1; row <= int(addresses.gifts.size()); ++row)
        material(materials::giftKey(row), materials::giftCodeKey(row), addresses.gifts[row - 1]);
    take(materials::kGiftPasswordKey, addresses.giftPassword);
    return addresses;
}

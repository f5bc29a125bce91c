#include "ServiceAddresses.h"

#include "IniFile.h"

ServiceAddresses ServiceAddresses::builtIn()
{
    return {QStringLiteral("http://xiaoguo.lihesoft.com"), QStringLiteral("http://kuaidi.lihesoft.com/"),
            QStringLiteral("7C3E9A15D04B86F2A1E5C9073BD48F6E"), QStringLiteral("http://www.taobao.com/wangwang/2010_fp/world.php")};
}

ServiceAddresses ServiceAddresses::from(const IniFile &ini)
{
    ServiceAddresses addresses = builtIn();
    const QString section = QStringLiteral("服务");
    auto take = [&](const QString &key, QString &target) {
        const std::optional<QString> value = ini.value(section, key);
        if (value && !value->isEmpty())
            target = *value;
    };
    take(QStringLiteral("演示服务器："), addresses.demoServer);
    take(QStringLiteral("快递查询："), addresses.tracking);
    take(QStringLiteral("快递查询密钥："), addresses.trackingKey);
    take(QStringLiteral("旺旺状态页："), addresses.statusPage);
    // Demonstration paths start with "/", so a base written with a trailing slash would double it.
    while (addresses.demoServer.endsWith(u'/'))
        addresses.demoServer.chop(1);
    return addresses;
}

#pragma once

#include <QString>

// The keys of the branding file's section "服务" that name the outside services (the materials'
// keys are in Materials.h), and the texts that say how to set a service that is not set.
namespace serviceKeys {

inline const QString kSection = QStringLiteral("服务");
inline const QString kDemoServer = QStringLiteral("演示服务器：");
inline const QString kTracking = QStringLiteral("快递查询：");
inline const QString kTrackingAccess = QStringLiteral("快递查询密钥：");
inline const QString kDemotionCheck = QStringLiteral("降权查询：");
inline const QString kStatusPage = QStringLiteral("旺旺状态页：");

// How to name a service: the line "key=what" to add to the section "服务" of vardomel.ini beside
// the program, and a second line when the service needs two.
inline QString howToSet(const QString &key, const QString &what, const QString &key2 = {}, const QString &what2 = {})
{
    const QString second = key2.isEmpty() ? QString() : QStringLiteral("和“%1=%2”").arg(key2, what2);
    return QStringLiteral("在软件目录的 vardomel.ini 中的 [服务] 一节写入“%1=%2”%3即可设置。").arg(key, what, second);
}

} // namespace serviceKeys

/*
 * Decides which addresses count as lying on this machine, and hands the rule that blocks all
 * others to the page guard, which stores it on the profile's interceptor. The guard calls
 * isLocalRequest() for each request it judges while that rule is on.
 */
#include "LocalRequestsOnly.h"

#include "PageGuard.h"

#include <QHostAddress>
#include <QUrl>
#include <QWebEngineProfile>

bool isLocalRequest(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    // These schemes name no network host, so nothing they load leaves the machine.
    if (scheme == QLatin1String("file") || scheme == QLatin1String("qrc") || scheme == QLatin1String("data")
        || scheme == QLatin1String("blob") || scheme == QLatin1String("about"))
        return true;
    // Any other scheme counts as leaving the machine.
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https") && scheme != QLatin1String("ws")
        && scheme != QLatin1String("wss"))
        return false;
    const QString host = url.host();
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    // A host that is not an IP literal gives a null address, so only "localhost", 127.x.x.x or ::1
    // pass; a name that merely resolves to loopback does not.
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

void blockOutsideRequests(QWebEngineProfile *profile)
{
    // The profile's one request interceptor is the guard of the program's pages: it takes the rule.
    pageGuard::setOutsideBlocked(profile, true);
}

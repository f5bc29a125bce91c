/*
 * Installs one request interceptor per profile, remembered in a dynamic property, that sorts every
 * request with judge() into allowed, refused and counted, or blocked without counting. A counted
 * refusal is charged to the watched QuietPage whose address matches the request's first-party URL.
 * The script from pageScript() adds a second barrier inside each page: it refuses the connection
 * APIs everywhere and, on the program's scheme, XHR, fetch and beacons to other hosts.
 * setOutsideBlocked() and watch() call protect() themselves, so a guard exists before either
 * touches it.
 */
#include "PageGuard.h"

#include "LocalRequestsOnly.h"
#include "PageScheme.h"
#include "QuietPage.h"

#include <QList>
#include <QPointer>
#include <QUrl>
#include <QVariant>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineUrlRequestInterceptor>

// Begins every console report the script makes; per the header, QuietPage counts the reports that
// carry it.
const QString pageGuard::kRefusedMark = QStringLiteral("qihui-refused: ");

namespace {

// The dynamic property on the profile that holds its guard; guardOf() reads it back, which keeps
// protect() from installing a second guard.
const char *const kGuardProperty = "qihuiPageGuard";

using Type = QWebEngineUrlRequestInfo::ResourceType;

// Runs first in every frame of a page, before the page's own scripts: the connections a page of
// ours never needs cannot be made from it, and each try is reported on the console with the mark
// (the console function is taken now, so the page cannot silence the report).
const char *const kScript = R"JS(
(function () {
    var report = console.error.bind(console);
    var mark = %1;
    function refuse(what) {
        report(mark + what + ' was refused: pages of this program open no connections of their own');
        return new DOMException(what + ' is not available on this page', 'SecurityError');
    }
    function block(name) {
        var refused = function () { throw refuse('new ' + name + '()'); };
        try {
            Object.defineProperty(window, name, { value: refused, writable: false, configurable: false });
        } catch (e) {}
    }
    ['WebSocket', 'RTCPeerConnection', 'webkitRTCPeerConnection', 'RTCDataChannel', 'EventSource'].forEach(block);
    if (location.protocol !== %2)
        return;
    // A page of ours may ask its own host only.
    function own(address) {
        try {
            var u = new URL(String(address), document.baseURI);
            return u.protocol === location.protocol && u.host === location.host;
        } catch (e) {
            return false;
        }
    }
    function shown(address) {
        var s = String(address);
        return s.length > 100 ? s.slice(0, 100) + '…' : s;
    }
    var open = XMLHttpRequest.prototype.open;
    Object.defineProperty(XMLHttpRequest.prototype, 'open', { writable: false, configurable: false,
        value: function (method, address) {
            if (!own(address))
                throw refuse('XMLHttpRequest of ' + shown(address));
            return open.apply(this, arguments);
        } });
    var fetch = window.fetch;
    Object.defineProperty(window, 'fetch', { writable: false, configurable: false,
        value: function (input) {
            var address = input && typeof input === 'object' && 'url' in input ? input.url : input;
            if (!own(address))
                return Promise.reject(refuse('fetch() of ' + shown(address)));
            return fetch.apply(window, arguments);
        } });
    if (navigator.sendBeacon) {
        var beacon = navigator.sendBeacon;
        Object.defineProperty(navigator, 'sendBeacon', { writable: false, configurable: false,
            value: function (address) {
                if (!own(address)) {
                    refuse('sendBeacon() to ' + shown(address));
                    return false;
                }
                return beacon.apply(navigator, arguments);
            } });
    }
})();
)JS";

// Quotes `text` as a single-quoted JavaScript literal for the script's slots. Backslashes are
// doubled before quotes are escaped, so the backslash added for a quote is not doubled again: it's
// becomes 'it\'s'.
QString jsString(const QString &text)
{
    QString quoted = text;
    quoted.replace(u'\\', QStringLiteral("\\\\"));
    quoted.replace(u'\'', QStringLiteral("\\'"));
    return u'\'' + quoted + u'\'';
}

// True only for http or https to localhost or a loopback literal; isLocalRequest() alone would
// also pass file, data and ws addresses.
bool isLoopback(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && isLocalRequest(url);
}

// The profile's interceptor: the engine hands it each request before making it, and it blocks
// whatever judge() does not allow.
class Guard : public QWebEngineUrlRequestInterceptor
{
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    // Set through setOutsideBlocked(); while false, requests may leave the machine.
    bool outsideBlocked = false;
    // Pages held by QPointer, so a destroyed page becomes null instead of dangling.
    QList<QPointer<QuietPage>> pages;

    void interceptRequest(QWebEngineUrlRequestInfo &info) override
    {
        // The first-party URL stands for the page that made the request, so refusals are matched
        // against the page's address.
        const pageGuard::Verdict verdict =
            pageGuard::judge(info.firstPartyUrl(), info.requestUrl(), info.resourceType(), outsideBlocked);
        if (verdict == pageGuard::Verdict::Allow)
            return;
        // Refuse and Offline both block; only Refuse is reported, so a picture kept offline during
        // a script run leaves the page's count alone.
        info.block(true);
        if (verdict == pageGuard::Verdict::Refuse)
            blame(info.firstPartyUrl(), pageGuard::refusalText(info.requestUrl(), info.resourceType()));
    }

private:
    // Counts the refusal with the page that shows `page`.
    void blame(const QUrl &page, const QString &text)
    {
        // Fragments are dropped on both sides, so page#part still matches the page.
        const QUrl shown = page.adjusted(QUrl::RemoveFragment);
        // Clears the entries of destroyed pages, since the loop below dereferences each one.
        pages.removeAll(nullptr);
        for (const QPointer<QuietPage> &p : std::as_const(pages)) {
            // The first page whose shown or requested address matches takes the refusal; when none
            // matches, it is counted nowhere.
            if (p->url().adjusted(QUrl::RemoveFragment) == shown || p->requestedUrl().adjusted(QUrl::RemoveFragment) == shown) {
                p->refuseRequest(text);
                return;
            }
        }
    }
};

// Null for a null profile, a profile with no such property, or an object that is not a Guard.
Guard *guardOf(QWebEngineProfile *profile)
{
    return profile ? dynamic_cast<Guard *>(profile->property(kGuardProperty).value<QObject *>()) : nullptr;
}

} // namespace

void pageGuard::protect(QWebEngineProfile *profile)
{
    // The property check makes repeated calls do nothing, so each profile gets one handler and one
    // guard; the guard is a child of the profile and is freed with it.
    if (!profile || guardOf(profile))
        return;
    pageScheme::serveOn(profile);
    auto *guard = new Guard(profile);
    // Stored before it becomes the interceptor, so every later guardOf() finds it.
    profile->setProperty(kGuardProperty, QVariant::fromValue<QObject *>(guard));
    profile->setUrlRequestInterceptor(guard);
}

void pageGuard::setOutsideBlocked(QWebEngineProfile *profile, bool blocked)
{
    // With a null profile neither call does anything.
    protect(profile);
    if (Guard *guard = guardOf(profile))
        guard->outsideBlocked = blocked;
}

void pageGuard::watch(QuietPage *page)
{
    // `page` is read without a null check. A page watched twice is listed twice; blame() stops at
    // the first match.
    protect(page->profile());
    if (Guard *guard = guardOf(page->profile()))
        guard->pages.append(page);
}

QWebEngineScript pageGuard::pageScript()
{
    QWebEngineScript script;
    script.setName(QStringLiteral("qihui-page-guard"));
    // Injection at document creation, in the main world, runs before the page's own scripts and
    // replaces the very objects those scripts use; subframes get it too.
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setRunsOnSubFrames(true);
    // %1 becomes the quoted mark, %2 the program's scheme with its colon, which the script
    // compares with location.protocol to keep the own-host rule to the program's pages.
    script.setSourceCode(QString::fromLatin1(kScript).arg(jsString(kRefusedMark),
                                                           jsString(QString::fromLatin1(pageScheme::kScheme) + u':')));
    return script;
}

pageGuard::Verdict pageGuard::judge(const QUrl &page, const QUrl &request, Type type, bool outsideBlocked)
{
    const QString scheme = request.scheme().toLower();
    const bool web = scheme == QLatin1String("http") || scheme == QLatin1String("https");
    // WebSockets are refused for every page, ours or not, before any other test.
    if (type == Type::ResourceTypeWebSocket || scheme == QLatin1String("ws") || scheme == QLatin1String("wss"))
        return Verdict::Refuse;
    // The program's scheme and this machine's addresses stay reachable for other pages even while
    // outside requests are blocked.
    if (!pageScheme::isOurs(page)) {
        // Another page's own loads; only the rule of script runs applies.
        return outsideBlocked && !isLocalRequest(request) && !pageScheme::isOurs(request) ? Verdict::Offline
                                                                                          : Verdict::Allow;
    }
    // Placed before the scheme test, so a frame is refused even when it is served from our own
    // scheme.
    if (type == Type::ResourceTypeSubFrame)
        return Verdict::Refuse;
    if (pageScheme::isOurs(request))
        return Verdict::Allow;
    if (type == Type::ResourceTypeMainFrame)
        return Verdict::Refuse; // away from the page
    if (scheme == QLatin1String("data") || scheme == QLatin1String("blob"))
        return Verdict::Allow; // nothing leaves the page
    // Favicons count as pictures here.
    if (web && (type == Type::ResourceTypeImage || type == Type::ResourceTypeFavicon))
        return outsideBlocked && !isLoopback(request) ? Verdict::Offline : Verdict::Allow;
    return Verdict::Refuse;
}

QString pageGuard::refusalText(const QUrl &request, Type type)
{
    QString kind;
    switch (type) {
    case Type::ResourceTypeMainFrame: kind = QStringLiteral("leaving the page for"); break;
    case Type::ResourceTypeSubFrame: kind = QStringLiteral("a frame of"); break;
    case Type::ResourceTypeXhr: kind = QStringLiteral("an XMLHttpRequest or fetch() of"); break;
    case Type::ResourceTypeWebSocket: kind = QStringLiteral("a WebSocket to"); break;
    case Type::ResourceTypeScript: kind = QStringLiteral("a script from"); break;
    case Type::ResourceTypeStylesheet: kind = QStringLiteral("a style sheet from"); break;
    default: kind = QStringLiteral("a request for"); break;
    }
    // User name and password are removed, and the address is cut to 100 characters plus an
    // ellipsis, as the script cuts its own reports.
    QString address = request.toString(QUrl::RemoveUserInfo);
    if (address.size() > 100)
        address = address.left(100) + QStringLiteral("…");
    return QStringLiteral("%1 %2 was refused: pages of this program load only their own parts and pictures")
        .arg(kind, address);
}

#include "HttpClient.h"

#include "SamplePictures.h"
#include "WebAddress.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHostAddress>
#include <QHostInfo>
#include <QPointer>
#include <QUrl>

#include <curl/curl.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

namespace {

// ---------------------------------------------------------------------------------------------
// One hop: a single GET with libcurl, run on the request's own thread

bool isRedirect(long status) { return status == 301 || status == 302 || status == 303 || status == 307 || status == 308; }

// Whether the hop may be reached at `ip` (the address curl connected to), the host named in the
// address counted too: an address literal or localhost is judged by itself.
bool reachesInternal(const QUrl &url, const QString &ip)
{
    const QString host = url.host();
    if (webAddress::isThisMachine(host))
        return true;
    const QHostAddress literal(host);
    if (!literal.isNull())
        return webAddress::isInternal(literal);
    return webAddress::isInternal(QHostAddress(ip));
}

// The same judgement for a request that goes through a proxy, where the address curl connects
// to is the proxy's: the host is resolved here. A host whose addresses include one inside the
// user's network counts as inside; so does a bare intranet name ("nas", "intranet"), unresolved.
bool nameReachesInternal(const QUrl &url)
{
    const QString host = url.host();
    if (webAddress::isThisMachine(host) || webAddress::isBareName(host))
        return true;
    const QHostAddress literal(host);
    if (!literal.isNull())
        return webAddress::isInternal(literal);
    const QHostInfo found = QHostInfo::fromName(host);
    for (const QHostAddress &address : found.addresses())
        if (webAddress::isInternal(address))
            return true;
    return false;
}

QByteArray environmentValue(const char *lower, const char *upper = nullptr)
{
    QByteArray value = qgetenv(lower);
    if (value.isEmpty() && upper)
        value = qgetenv(upper);
    return value.trimmed();
}

// Whether `host` is listed in a no_proxy value: "*", a host name or domain (with or without a
// leading dot, matching the name and every name under it), an address or a network in CIDR form.
bool listedIn(const QByteArray &noProxy, const QString &host)
{
    const QHostAddress address(host);
    for (const QByteArray &raw : noProxy.split(',')) {
        QString entry = QString::fromLatin1(raw.trimmed());
        if (entry == QLatin1String("*"))
            return true;
        if (entry.isEmpty())
            continue;
        if (!address.isNull()) {
            const bool v4 = address.protocol() == QAbstractSocket::IPv4Protocol;
            if (!entry.contains(u'/'))
                entry += v4 ? QStringLiteral("/32") : QStringLiteral("/128");
            const auto network = QHostAddress::parseSubnet(entry);
            if (!network.first.isNull() && address.isInSubnet(network))
                return true;
            continue;
        }
        if (entry.startsWith(u'.'))
            entry.remove(0, 1);
        if (host.compare(entry, Qt::CaseInsensitive) == 0
            || host.endsWith(u'.' + entry, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

} // namespace

QByteArray HttpClient::proxyFor(const QUrl &url)
{
    // As curl reads the environment: "http_proxy" only in lower case (a CGI program's
    // HTTP_PROXY comes from a request header), "https_proxy" in either case, then "all_proxy".
    const bool https = url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
    QByteArray proxy = https ? environmentValue("https_proxy", "HTTPS_PROXY") : environmentValue("http_proxy");
    if (proxy.isEmpty())
        proxy = environmentValue("all_proxy", "ALL_PROXY");
    if (proxy.isEmpty() || listedIn(environmentValue("no_proxy", "NO_PROXY"), url.host()))
        return {};
    return proxy;
}

namespace {

class Hop
{
public:
    Hop(const QByteArray &url, const HttpClient::Limits &limits, const std::atomic<bool> &cancelled,
        QDeadlineTimer deadline, std::optional<bool> originInternal, QByteArray proxy)
        : m_url(url), m_limits(limits), m_cancelled(cancelled), m_deadline(deadline), m_originInternal(originInternal),
          m_proxy(std::move(proxy))
    {
    }

    struct Outcome
    {
        bool ok = false;
        HttpFailure failure = HttpFailure::Broken; // when not ok
        long status = 0;
        bool internal = false; // this hop was reached inside the user's network
        QByteArray body;
        QByteArray contentType;
        QUrl redirect; // set when the response sends the request elsewhere
    };

    Outcome run()
    {
        CURL *curl = curl_easy_init();
        if (!curl)
            return {};
        curl_slist *headers = nullptr;
        for (const char *header : {"Accept-Language: zh-cn",
                                   // The body as it is: its size is what the limit counts.
                                   "Accept-Encoding: identity",
                                   // Always from the server, also through caches on the way.
                                   "Cache-Control: no-cache", "Pragma: no-cache", "Connection: close"})
            headers = curl_slist_append(headers, header);

        curl_easy_setopt(curl, CURLOPT_URL, m_url.constData());
        curl_easy_setopt(curl, CURLOPT_PATH_AS_IS, 1L);
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(curl, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_1));
        curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(curl, CURLOPT_USERAGENT, "Mozilla/5.0");
        curl_easy_setopt(curl, CURLOPT_REFERER, m_url.constData());
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L); // followed by the caller, under its rules
        // The proxy chosen by the caller, or none: never one curl finds on its own, so that the
        // caller knows whether the connected address is the server's.
        curl_easy_setopt(curl, CURLOPT_PROXY, m_proxy.constData());
        curl_easy_setopt(curl, CURLOPT_NOPROXY, "");
        curl_easy_setopt(curl, CURLOPT_FORBID_REUSE, 1L);
        curl_easy_setopt(curl, CURLOPT_FRESH_CONNECT, 1L);
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, long(m_limits.timeoutMs));
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, long(qMax<qint64>(1, m_deadline.remainingTime())));
        curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(m_limits.maxBodyBytes));
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_blob trusted{const_cast<char *>(m_limits.trustedCertificates.constData()),
                          size_t(m_limits.trustedCertificates.size()), CURL_BLOB_NOCOPY};
        if (!m_limits.trustedCertificates.isEmpty())
            curl_easy_setopt(curl, CURLOPT_CAINFO_BLOB, &trusted);
        curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &Hop::onHeader);
        curl_easy_setopt(curl, CURLOPT_HEADERDATA, this);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Hop::onBody);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &Hop::onProgress);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
        curl_easy_setopt(curl, CURLOPT_PREREQFUNCTION, &Hop::onConnected);
        curl_easy_setopt(curl, CURLOPT_PREREQDATA, this);

        m_sinceProgress.start();
        const CURLcode code = curl_easy_perform(curl);
        curl_easy_cleanup(curl);
        curl_slist_free_all(headers);

        Outcome outcome;
        outcome.internal = m_internal;
        outcome.status = m_status;
        if (m_stalled) {
            outcome.failure = HttpFailure::TimedOut;
            return outcome;
        }
        if (m_failed || m_cancelled)
            return outcome;
        if (!m_redirect.isEmpty()) {
            // Left on purpose at the end of the redirect's head: its body is of no use.
            outcome.ok = true;
            outcome.redirect = m_redirect;
            return outcome;
        }
        if (code != CURLE_OK) {
            outcome.failure = failureOf(code);
            return outcome;
        }
        outcome.ok = true;
        outcome.body = std::move(m_body);
        outcome.contentType = m_contentType;
        return outcome;
    }

private:
    // Each response head line by line; interim responses (1xx) come first and are skipped.
    static size_t onHeader(char *data, size_t size, size_t count, void *self)
    {
        auto *hop = static_cast<Hop *>(self);
        const size_t length = size * count;
        hop->m_sinceProgress.restart();
        return hop->header(QByteArray(data, qsizetype(length)).trimmed()) ? length : 0;
    }

    bool header(const QByteArray &line)
    {
        if (line.startsWith("HTTP/")) {
            m_status = line.mid(line.indexOf(' ') + 1, 3).toLong();
            m_contentType.clear();
            m_location.clear();
            m_codings.clear();
            return true;
        }
        if (!line.isEmpty()) {
            const qsizetype colon = line.indexOf(':');
            const QByteArray name = line.left(colon).trimmed().toLower();
            const QByteArray value = line.mid(colon + 1).trimmed();
            if (name == "content-type")
                m_contentType = value;
            else if (name == "location")
                m_location = value;
            else if (name == "transfer-encoding")
                m_codings += value.toLower().split(',');
            return true;
        }
        // The end of a head.
        if (m_status < 200)
            return true;
        // Only chunked coding is spoken here: any other (gzip, a misspelt name) would hand over
        // bytes that are not the body.
        for (const QByteArray &coding : std::as_const(m_codings))
            if (coding.trimmed() != "chunked")
                return fail();
        if (isRedirect(m_status) && !m_location.isEmpty()) {
            m_redirect = QUrl(QString::fromLatin1(m_url)).resolved(QUrl::fromEncoded(m_location, QUrl::TolerantMode));
            if (m_redirect.isEmpty())
                return fail();
            return false; // stop here
        }
        return true;
    }

    bool fail()
    {
        m_failed = true;
        return false;
    }

    static size_t onBody(char *data, size_t size, size_t count, void *self)
    {
        auto *hop = static_cast<Hop *>(self);
        const size_t length = size * count;
        hop->m_sinceProgress.restart();
        if (hop->m_body.size() + qint64(length) > hop->m_limits.maxBodyBytes)
            return hop->fail(), 0;
        hop->m_body.append(data, qsizetype(length));
        return length;
    }

    // Called often while the transfer runs, also while nothing arrives (about once a second): the
    // stall time-out and the cancellation are checked here. Progress is what reaches the header
    // and body callbacks, which see every piece as it arrives.
    static int onProgress(void *self, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
    {
        auto *hop = static_cast<Hop *>(self);
        if (hop->m_sinceProgress.hasExpired(hop->m_limits.timeoutMs))
            hop->m_stalled = true;
        return hop->m_cancelled || hop->m_stalled ? 1 : 0;
    }

    static HttpFailure failureOf(CURLcode code)
    {
        switch (code) {
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_CONNECT:
            return HttpFailure::Unreachable;
        case CURLE_OPERATION_TIMEDOUT:
            return HttpFailure::TimedOut;
        default:
            return HttpFailure::Broken;
        }
    }

    // The connection stands and the request is about to go: a redirect from the internet must not
    // have led into the user's network.
    static int onConnected(void *self, char *ip, char *, int, int)
    {
        auto *hop = static_cast<Hop *>(self);
        const QString connected = QString::fromLatin1(ip);
        // Behind a proxy the connected address is the proxy's: the caller judged the host by its
        // name before this hop started.
        if (hop->m_proxy.isEmpty()) {
            hop->m_internal = reachesInternal(QUrl(QString::fromLatin1(hop->m_url)), connected);
            if (hop->m_originInternal && !*hop->m_originInternal && hop->m_internal)
                return hop->fail(), CURL_PREREQFUNC_ABORT;
        }
        // A script run reaches this machine only, whatever a name resolved to.
        if (hop->m_limits.thisMachineOnly && !QHostAddress(connected).isLoopback()) {
            bool mapped = false;
            const QHostAddress v4(QHostAddress(connected).toIPv4Address(&mapped));
            if (!mapped || !v4.isLoopback())
                return hop->fail(), CURL_PREREQFUNC_ABORT;
        }
        hop->m_sinceProgress.restart();
        return CURL_PREREQFUNC_OK;
    }

    const QByteArray m_url;
    const HttpClient::Limits &m_limits;
    const std::atomic<bool> &m_cancelled;
    const QDeadlineTimer m_deadline;
    const std::optional<bool> m_originInternal; // unset on the first hop
    const QByteArray m_proxy;                    // empty: connected directly

    QElapsedTimer m_sinceProgress;
    bool m_failed = false;
    bool m_stalled = false; // nothing arrived for the time-out
    bool m_internal = false;
    long m_status = 0;
    QByteArray m_contentType;
    QByteArray m_location;
    QList<QByteArray> m_codings;
    QUrl m_redirect;
    QByteArray m_body;
};

// The whole request: the hops of its redirects under one deadline.
HttpReply transfer(const QString &address, const HttpClient::Limits &limits, const std::atomic<bool> &cancelled)
{
    const QDeadlineTimer deadline(limits.totalMs);
    std::optional<QByteArray> url = webAddress::requestForm(address);
    if (!url)
        return HttpReply::failed(HttpFailure::BadAddress);
    std::optional<bool> originInternal;
    for (int redirects = 0; url && !cancelled && !deadline.hasExpired(); ++redirects) {
        const QUrl hopUrl(QString::fromLatin1(*url));
        if (limits.thisMachineOnly && !webAddress::isThisMachine(hopUrl.host()))
            return HttpReply::failed(HttpFailure::BadAddress);
        const QByteArray proxy = limits.thisMachineOnly ? QByteArray() : HttpClient::proxyFor(hopUrl);
        // Behind a proxy the target of a redirect from the internet is judged by its name here,
        // before anything is sent: the proxy would reach the user's network on our behalf.
        if (originInternal && !*originInternal && !proxy.isEmpty() && nameReachesInternal(hopUrl))
            return HttpReply::failed(HttpFailure::Broken);
        Hop::Outcome outcome = Hop(*url, limits, cancelled, deadline, originInternal, proxy).run();
        if (!outcome.ok)
            return HttpReply::failed(outcome.failure);
        if (outcome.redirect.isEmpty())
            return HttpReply::answered(std::move(outcome.body), std::move(outcome.contentType), int(outcome.status));
        if (!originInternal)
            originInternal = proxy.isEmpty() ? outcome.internal : nameReachesInternal(hopUrl);
        // The target's own network is judged when its connection stands (or by its name behind a
        // proxy); here only what its address says.
        const bool targetInternal = reachesInternal(outcome.redirect, {})
                                    || (!*originInternal && webAddress::isBareName(outcome.redirect.host()));
        if (redirects == limits.maxRedirects
            || !webAddress::redirectAllowed(hopUrl, *originInternal, outcome.redirect, targetInternal))
            return HttpReply::failed(HttpFailure::Broken);
        url = webAddress::requestForm(outcome.redirect.toString(QUrl::FullyEncoded));
        if (!url)
            return HttpReply::failed(HttpFailure::Broken);
    }
    // The whole request's time ran out (or it was cancelled, and nobody reads this).
    return HttpReply::failed(HttpFailure::TimedOut);
}

// ---------------------------------------------------------------------------------------------
// Handing the reply back to the caller's thread

struct Shared
{
    std::atomic<bool> cancelled{false};
    std::mutex mutex;
    QObject *receiver = nullptr; // guarded by `mutex`; gone when the caller's context is
};

class Receiver : public QObject
{
public:
    Receiver(std::shared_ptr<Shared> shared, std::function<void(const HttpReply &)> done, QObject *context)
        : QObject(context), m_shared(std::move(shared)), m_done(std::move(done))
    {
    }

    ~Receiver() override
    {
        m_shared->cancelled = true;
        const std::lock_guard lock(m_shared->mutex);
        m_shared->receiver = nullptr;
    }

    void deliver(const HttpReply &reply)
    {
        // `done` may destroy the context and with it this object: nothing of `this` is used after.
        const auto done = std::move(m_done);
        deleteLater();
        done(reply);
    }

private:
    std::shared_ptr<Shared> m_shared;
    std::function<void(const HttpReply &)> m_done;
};

void initialiseCurl()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

} // namespace

void HttpClient::get(const QString &address, QObject *context, std::function<void(const HttpReply &)> done) const
{
    auto shared = std::make_shared<Shared>();
    auto *receiver = new Receiver(shared, std::move(done), context);
    shared->receiver = receiver;
    // A sample address of the windows' defaults is answered with the picture the program ships,
    // as the previews show it: the picture checks work offline, and the image host is not asked
    // for a picture that is not there. Later, like any reply.
    const QString sample = samplePictures::localFileFor(QUrl(address, QUrl::StrictMode));
    if (!sample.isEmpty()) {
        const QByteArray bytes = samplePictures::bytesFor(address);
        const HttpReply reply{!bytes.isEmpty(), bytes, samplePictures::contentTypeFor(sample)};
        QMetaObject::invokeMethod(receiver, [receiver, reply] { receiver->deliver(reply); }, Qt::QueuedConnection);
        return;
    }
    initialiseCurl();
    // Detached: a cancelled request ends at its next progress call, within about a second, and
    // touches nothing but what it shares with its receiver.
    std::thread([shared, address, limits = m_limits] {
        const HttpReply reply = transfer(address, limits, shared->cancelled);
        const std::lock_guard lock(shared->mutex);
        if (auto *receiver = static_cast<Receiver *>(shared->receiver))
            QMetaObject::invokeMethod(receiver, [receiver, reply] { receiver->deliver(reply); }, Qt::QueuedConnection);
    }).detach();
}

HttpReply HttpClient::getNow(const QString &address) const
{
    QEventLoop loop;
    QObject context;
    HttpReply result;
    bool ended = false;
    get(address, &context, [&](const HttpReply &reply) {
        result = reply;
        ended = true;
        loop.quit();
    });
    if (!ended)
        loop.exec(); // also ends when the application quits: the result stays a failure then
    return ended ? result : HttpReply::failed(HttpFailure::Broken);
}

QString HttpClient::failureText(const HttpReply &reply, const QString &who)
{
    switch (reply.usable() ? HttpFailure::None : (reply.failure == HttpFailure::None ? HttpFailure::Broken : reply.failure)) {
    case HttpFailure::None: return {};
    case HttpFailure::BadAddress: return QStringLiteral("%1的地址不是以 http:// 或 https:// 开头的网址。").arg(who);
    case HttpFailure::Unreachable: return QStringLiteral("无法连接%1，请检查网络连接后再试。").arg(who);
    case HttpFailure::TimedOut: return QStringLiteral("%1没有及时回复（连接超时），请稍后再试。").arg(who);
    case HttpFailure::ServerError: return QStringLiteral("%1出错（HTTP 状态 %2），请稍后再试。").arg(who).arg(reply.status);
    case HttpFailure::Broken: return QStringLiteral("与%1的连接中断，回复不完整或无法读取，请稍后再试。").arg(who);
    }
    return {};
}

QString HttpClient::getText(const QString &address) const { return textOf(getNow(address)); }

QByteArray HttpClient::getBytes(const QString &address) const
{
    const HttpReply reply = getNow(address);
    return reply.ok ? reply.body : QByteArray();
}

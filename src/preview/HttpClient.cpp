/*
 * Performs blocking HTTP GETs through a private network manager. get() builds each request with no
 * cache, HTTP/1.1 and manual redirects, and runs a local event loop until the reply finishes, is
 * aborted for size, or the timer fires. It follows 3xx targets itself, up to the redirect limit.
 * getText and getBytes wrap get() and turn a failed reply into an empty result; decodeBody turns
 * bytes into text, GB18030 by default, cut at the first zero.
 */
#include "HttpClient.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTimer>
#include <QUrl>

namespace {

QNetworkRequest requestFor(const QUrl &url, int timeoutMs)
{
    QNetworkRequest request(url);
    // Every response comes from the network and none is stored; redirects are left to get(), so
    // each hop is checked for its scheme and counted.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setRawHeader("Accept-Language", "zh-cn");
    request.setRawHeader("Referer", url.toEncoded());
    // The transfer is aborted when no data moves for timeoutMs.
    request.setTransferTimeout(timeoutMs);
    return request;
}

bool isWebScheme(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

QByteArray charsetOf(const QByteArray &contentType)
{
    // For example "text/html; Charset=\"UTF-8\"" gives "utf-8"; with no charset parameter the
    // result is empty.
    static const QRegularExpression charset(QStringLiteral("charset\\s*=\\s*\"?([A-Za-z0-9_.:-]+)"),
                                            QRegularExpression::CaseInsensitiveOption);
    const auto match = charset.match(QString::fromLatin1(contentType));
    return match.hasMatch() ? match.captured(1).toLower().toLatin1() : QByteArray();
}

} // namespace

HttpClient::HttpClient() : HttpClient(Limits{}) {}

HttpClient::HttpClient(Limits limits) : m_limits(limits), m_manager(new QNetworkAccessManager) {}

HttpClient::~HttpClient() { delete m_manager; }

HttpClient::Reply HttpClient::get(const QString &address)
{
    QUrl url = QUrl::fromEncoded(address.toUtf8(), QUrl::TolerantMode);
    // The loop makes the first request plus at most maxRedirects redirected ones: with 5, a sixth
    // redirect leaves the loop and gives the empty reply.
    for (int hop = 0; hop <= m_limits.maxRedirects; ++hop) {
        // Every hop, redirect targets included, must be http or https.
        if (!url.isValid() || !isWebScheme(url))
            return {};
        // The QPointer becomes null if the reply is deleted, which the timer's lambda checks
        // before aborting.
        QPointer<QNetworkReply> reply = m_manager->get(requestFor(url, m_limits.timeoutMs));
        QEventLoop loop;
        bool tooLarge = false;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        QObject::connect(reply, &QNetworkReply::downloadProgress, &loop, [&](qint64 received, qint64) {
            // tooLarge makes the abort happen once and later makes the whole result empty.
            if (received > m_limits.maxBodyBytes && !tooLarge) {
                tooLarge = true;
                reply->abort();
            }
        });
        // A server that never answers the connection still ends within the time-out.
        QTimer::singleShot(m_limits.timeoutMs * 3, &loop, [&] { if (reply) reply->abort(); });
        if (!reply->isFinished())
            loop.exec();

        Reply result;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QUrl target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
        // HTTP 4xx and 5xx errors with a real status still deliver their body, so an error page
        // counts as content.
        const bool httpError = reply->error() >= QNetworkReply::ContentAccessDenied
                               && reply->error() <= QNetworkReply::UnknownServerError && status > 0;
        if (!tooLarge && (reply->error() == QNetworkReply::NoError || httpError)) {
            result.body = reply->readAll();
            result.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
            // A body over the limit that the progress check did not catch is still refused.
            result.ok = result.body.size() <= m_limits.maxBodyBytes;
            if (!result.ok)
                result.body.clear();
        }
        reply->deleteLater();
        if (status >= 300 && status < 400 && target.isValid()) {
            url = url.resolved(target);
            continue;
        }
        return result;
    }
    return {};
}

QString HttpClient::decodeBody(const QByteArray &body, const QByteArray &contentType)
{
    const qsizetype zero = body.indexOf('\0');
    const QByteArray bytes = zero >= 0 ? body.left(zero) : body;
    const QByteArray charset = charsetOf(contentType);
    // No charset, or any GB name, decodes as GB18030; a charset Qt cannot decode falls back to it
    // too.
    const bool chinese = charset.isEmpty() || charset == "gbk" || charset == "gb2312" || charset == "gb18030";
    QStringDecoder decoder(chinese ? "GB18030" : charset.constData());
    if (!decoder.isValid())
        decoder = QStringDecoder("GB18030");
    QString text = decoder.decode(bytes);
    // A decoder may still turn a byte sequence into U+0000; the text ends there as well.
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    if (nul >= 0)
        text.truncate(nul);
    return text;
}

QString HttpClient::getText(const QString &address)
{
    const Reply reply = get(address);
    // A failure gives an empty string, the same as an empty body.
    return reply.ok ? decodeBody(reply.body, reply.contentType) : QString();
}

QByteArray HttpClient::getBytes(const QString &address)
{
    const Reply reply = get(address);
    return reply.ok ? reply.body : QByteArray();
}

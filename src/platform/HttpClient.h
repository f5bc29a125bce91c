#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QObject;
class QUrl;

// Why a GET brought back no answer the caller can use.
enum class HttpFailure {
    None,
    BadAddress,  // not a plain http or https address
    Unreachable, // no connection: the host is unknown, refuses, or there is no network
    TimedOut,    // connecting or waiting for the next piece of the answer took too long
    ServerError, // the server answered with a status of 400 or more (its page is still the body)
    Broken,      // the exchange broke off or could not be read: a cut body, a TLS error, a body too
                 // large, a reply that is not HTTP, too many or forbidden redirects
};

// What a GET brought back: the body and its Content-Type, or `ok` false when no complete answer
// arrived. `failure` names the cause; a server's error page is a complete answer (`ok`, its
// status and ServerError).
struct HttpReply
{
    bool ok = false;
    QByteArray body;
    QByteArray contentType;
    int status = 0; // the final HTTP status, 0 when no answer arrived
    HttpFailure failure = HttpFailure::None; // set whenever `ok` is false

    static HttpReply failed(HttpFailure why) { return {false, {}, {}, 0, why}; }
    // A complete answer; a status of 400 or more counts as the server's failure.
    static HttpReply answered(QByteArray body, QByteArray contentType = {}, int status = 200)
    {
        return {true, std::move(body), std::move(contentType), status,
                status >= 400 ? HttpFailure::ServerError : HttpFailure::None};
    }
    // The answer the caller asked for: complete and not an error page.
    bool usable() const { return ok && failure == HttpFailure::None; }
};

// The program's HTTP: GET an address and take its body as text or as bytes.
//
// Each request is one HTTP/1.1 exchange per hop, made by libcurl on a thread of its own, so the
// user interface never waits inside the network. The address's path and query go out exactly as
// written; only what a request line cannot carry (spaces, control characters, non-ASCII) is
// percent-encoded, as UTF-8. The request has no body, no cache on either side,
// "Accept-Language: zh-cn" and a Referer equal to the address. Proxies are taken from the
// environment, as curl reads them (see proxyFor()).
//
// Redirects are followed here, at most `maxRedirects` of them, only to http or https, never from
// https down to http, and never from a host on the internet into the user's own network
// (loopback, private, link-local and the other addresses of webAddress::isInternal()). Without a
// proxy the address the connection reached is judged; behind a proxy, which connects for us,
// each redirect target's host is resolved here and judged by its addresses before the request
// goes out, and a bare intranet name ("nas") counts as inside the user's network.
//
// Every failure (no connection, refused, a time-out, a TLS error, a body cut off before its end,
// an over-long body, a transfer coding other than chunked, too many or forbidden redirects, a
// reply that is not HTTP, an address that is not plain http(s)) gives an empty result, and the
// reply's `failure` says which kind it was; a server's error page is a complete body and is
// delivered, with its status.
class HttpClient
{
public:
    struct Limits
    {
        // Connecting, and every wait for the next piece of the response, may each take this long;
        // a body that keeps arriving is only stopped by `totalMs`.
        int timeoutMs = 18000;
        qint64 maxBodyBytes = 16 * 1024 * 1024; // a larger body is a failure, not exhausted memory
        int maxRedirects = 5;
        int totalMs = 60000; // the whole request, every hop included
        // PEM certificates to trust instead of the system's store; empty: the system's store.
        QByteArray trustedCertificates;
        // Only this machine is reached: every hop's host must be localhost or a loopback address
        // and its connection must reach a loopback address; no proxy is used. Anything else fails.
        bool thisMachineOnly = false;
    };

    HttpClient() = default;
    explicit HttpClient(Limits limits) : m_limits(std::move(limits)) {}

    // Starts a GET and returns at once. `done` is called once, on the thread of `context`, when
    // the request has ended; when `context` is destroyed first, the request is cancelled and
    // `done` is never called. A null `context` means "until the reply": the caller's thread must
    // run an event loop.
    void get(const QString &address, QObject *context, std::function<void(const HttpReply &)> done) const;

    // The same, for callers that must have the result before they go on: the caller waits in a
    // local event loop (the windows stay painted). Empty when the application quits meanwhile.
    HttpReply getNow(const QString &address) const;
    // The body decoded by decodeBody(), or empty on any failure.
    QString getText(const QString &address) const;
    // The body's bytes exactly as received, or empty on any failure.
    QByteArray getBytes(const QString &address) const;

    // The text of a body: GBK (decoded as its superset GB18030) unless the Content-Type names
    // another charset or the body starts with a Unicode byte-order mark; cut at the first zero.
    static QString decodeBody(const QByteArray &body, const QByteArray &contentType);
    static QString textOf(const HttpReply &reply) { return reply.ok ? decodeBody(reply.body, reply.contentType) : QString(); }

    // The proxy a request for `url` goes through, read from the environment as curl reads it
    // ("http_proxy" in lower case only, "https_proxy"/"HTTPS_PROXY", then "all_proxy"/"ALL_PROXY",
    // unless the host is listed in "no_proxy"/"NO_PROXY"); empty: a direct connection.
    static QByteArray proxyFor(const QUrl &url);

    // What the user reads about a reply that is not usable, naming its cause; `who` names the other
    // side ("查询服务", "演示服务器", "图片服务器"). Empty for a usable reply.
    static QString failureText(const HttpReply &reply, const QString &who);

private:
    Limits m_limits;
};

#pragma once

#include <QByteArray>
#include <QString>

// The program's two HTTP operations: GET an address and take its body as text or as bytes.
//
// Each request is one HTTP/1.1 exchange on its own connection (TLS for https). The address's path
// and query go out exactly as written; only what a request line cannot carry (spaces, control
// characters, non-ASCII) is percent-encoded, as UTF-8. The request has no body, no cache on either
// side, "Accept-Language: zh-cn" and a Referer equal to the address. Redirects are followed here,
// at most `maxRedirects` of them and only to http or https.
//
// Every failure (no connection, refused, a time-out, a TLS error, a body cut off before its end,
// an over-long body, too many redirects, a reply that is not HTTP) gives an empty result; a
// server's error page is a complete body and is delivered.
//
// The caller is blocked until the body has been read, inside a nested event loop: the windows stay
// painted and keep receiving input, so a handler that starts a request guards itself against a
// second click and against its window being closed meanwhile (see ui/BusyGuard.h). Calls may nest
// (another window's request started during this one).
class HttpClient
{
public:
    struct Limits
    {
        // Connecting, sending the request, and every wait for the next piece of the response may
        // each take this long; a body that keeps arriving is never cut off by it.
        int timeoutMs = 18000;
        qint64 maxBodyBytes = 16 * 1024 * 1024; // a larger body is a failure, not exhausted memory
        int maxRedirects = 5;
    };

    HttpClient() = default;
    explicit HttpClient(Limits limits) : m_limits(limits) {}

    // The body decoded by decodeBody(), or empty on any failure.
    QString getText(const QString &address) const;
    // The body's bytes exactly as received, or empty on any failure.
    QByteArray getBytes(const QString &address) const;

    // The text of a body: GBK (decoded as its superset GB18030) unless the Content-Type names
    // another charset or the body starts with a Unicode byte-order mark; cut at the first zero.
    static QString decodeBody(const QByteArray &body, const QByteArray &contentType);

private:
    struct Reply
    {
        bool ok = false;
        QByteArray body;
        QByteArray contentType;
    };
    Reply get(const QString &address) const;

    Limits m_limits;
};

#pragma once

#include <QByteArray>
#include <QString>

class QNetworkAccessManager;

// The program's two HTTP operations: GET an address and take its body as text or as bytes. Every
// failure (no connection, time-out, refused, TLS error, an over-long body) gives an empty result;
// a server's error page is still a body and is delivered. The caller is blocked until the body has
// been read, while the event loop keeps the windows painted.
class HttpClient
{
public:
    struct Limits
    {
        int timeoutMs = 18000;                   // connect, send and each pause while receiving
        qint64 maxBodyBytes = 16 * 1024 * 1024;  // a larger body is a failure, not exhausted memory
        int maxRedirects = 5;
    };

    HttpClient();
    explicit HttpClient(Limits limits);
    ~HttpClient();

    // Decoded as GBK (GB18030), or the charset the response names, and cut at the first zero.
    QString getText(const QString &address);
    QByteArray getBytes(const QString &address);

    // The body and its Content-Type, or nullopt-like empty body with ok=false on failure.
    struct Reply
    {
        bool ok = false;
        QByteArray body;
        QByteArray contentType;
    };
    Reply get(const QString &address);

    // Decoding rule of getText, exposed for the fuzzers and tests.
    static QString decodeBody(const QByteArray &body, const QByteArray &contentType);

private:
    Limits m_limits;
    QNetworkAccessManager *m_manager = nullptr;
};

#include "HttpClient.h"

#include <QEventLoop>
#include <QSslSocket>
#include <QStringDecoder>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <memory>
#include <optional>

namespace {

// A response head larger than this is not a web server talking.
constexpr qsizetype maxHeadBytes = 64 * 1024;

// ---------------------------------------------------------------------------------------------
// The request

struct Request
{
    QUrl url;
    bool tls = false;
    QByteArray bytes; // as it goes on the wire
};

// Text for a request line or header: what the line cannot carry (spaces, control characters and
// everything beyond ASCII) is percent-encoded as UTF-8; every other character stays as written.
QByteArray wireText(const QString &text)
{
    static const char hex[] = "0123456789ABCDEF";
    QByteArray wire;
    for (const char c : text.toUtf8()) {
        const auto byte = uchar(c);
        if (byte <= 0x20 || byte >= 0x7F)
            wire.append('%').append(hex[byte >> 4]).append(hex[byte & 15]);
        else
            wire.append(c);
    }
    return wire;
}

std::optional<Request> requestFor(const QString &address)
{
    const QUrl url(address, QUrl::TolerantMode);
    const QString scheme = url.scheme().toLower();
    const qsizetype authority = address.indexOf(QLatin1String("://"));
    if (!url.isValid() || url.host().isEmpty() || authority < 0
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return std::nullopt;

    // Path and query exactly as the address writes them; the fragment is never sent.
    qsizetype start = authority + 3;
    while (start < address.size() && address[start] != u'/' && address[start] != u'?' && address[start] != u'#')
        ++start;
    QString target = address.mid(start);
    target.truncate(target.indexOf(u'#') < 0 ? target.size() : target.indexOf(u'#'));
    if (!target.startsWith(u'/'))
        target.prepend(u'/');

    const QByteArray path = wireText(target);
    const QByteArray host = url.adjusted(QUrl::RemoveUserInfo).authority(QUrl::FullyEncoded).toLatin1();
    Request request{url, scheme == QLatin1String("https"), {}};
    request.bytes = "GET " + path + " HTTP/1.1\r\n"
                    "Host: " + host + "\r\n"
                    "User-Agent: Mozilla/5.0\r\n"
                    "Accept: */*\r\n"
                    "Accept-Language: zh-cn\r\n"
                    // The body as it is: its size is what the limit counts.
                    "Accept-Encoding: identity\r\n"
                    "Referer: " + scheme.toLatin1() + "://" + host + path + "\r\n"
                    // Always from the server, also through caches on the way.
                    "Cache-Control: no-cache\r\n"
                    "Pragma: no-cache\r\n"
                    "Connection: close\r\n"
                    "\r\n";
    return request;
}

// ---------------------------------------------------------------------------------------------
// The response

// Reads one HTTP/1.x response from the bytes of a connection: interim responses are skipped, then
// the status line and headers, then the body, framed by chunked coding, by Content-Length, or by
// the end of the connection. A body that ends any other way is broken.
class ResponseReader
{
public:
    explicit ResponseReader(qint64 maxBody) : m_maxBody(maxBody) {}

    void feed(const QByteArray &bytes)
    {
        m_buffer += bytes;
        parse();
    }

    // The server closed the connection: complete only for a body that runs to the close.
    void closed()
    {
        if (m_stage == Stage::ToClose)
            m_stage = Stage::Done;
        else if (m_stage != Stage::Done)
            m_stage = Stage::Failed;
    }

    bool failed() const { return m_stage == Stage::Failed; }
    bool done() const { return m_stage == Stage::Done; }
    bool hasHead() const { return m_status > 0; }
    int status() const { return m_status; }
    QByteArray takeBody() { return std::move(m_body); }

    // The value of a header of the final response; `name` in lower case.
    QByteArray header(const QByteArray &name) const
    {
        const QList<QByteArray> all = values(name);
        return all.isEmpty() ? QByteArray() : all.first();
    }

private:
    enum class Stage { StatusLine, Headers, Fixed, ChunkSize, ChunkData, ChunkEnd, Trailers, ToClose, Done, Failed };

    QList<QByteArray> values(const QByteArray &name) const
    {
        QList<QByteArray> found;
        for (const auto &[key, value] : m_headers)
            if (key == name)
                found.append(value);
        return found;
    }

    void fail() { m_stage = Stage::Failed; }

    // One line without its CR LF, or false while it is incomplete.
    bool readLine(QByteArray &line)
    {
        const qsizetype newline = m_buffer.indexOf('\n');
        if (newline < 0) {
            if (m_buffer.size() > maxHeadBytes)
                fail();
            return false;
        }
        m_headBytes += newline + 1;
        if (m_headBytes > maxHeadBytes) {
            fail();
            return false;
        }
        line = m_buffer.left(newline);
        if (line.endsWith('\r'))
            line.chop(1);
        m_buffer.remove(0, newline + 1);
        return true;
    }

    bool append(const QByteArray &bytes)
    {
        if (m_body.size() + bytes.size() > m_maxBody) {
            fail();
            return false;
        }
        m_body += bytes;
        return true;
    }

    // Moves up to `m_remaining` buffered bytes into the body; true when the part is complete.
    bool takePart()
    {
        const qsizetype count = qsizetype(qMin<qint64>(m_remaining, m_buffer.size()));
        if (!append(m_buffer.left(count)))
            return false;
        m_buffer.remove(0, count);
        m_remaining -= count;
        return m_remaining == 0;
    }

    bool readStatusLine(const QByteArray &line)
    {
        // "HTTP/1.1 200 OK"; the reason phrase may be missing.
        if (!line.startsWith("HTTP/1.") || line.size() < 12 || line[8] != ' ' || (line.size() > 12 && line[12] != ' '))
            return false;
        bool number = false;
        m_pendingStatus = line.mid(9, 3).toInt(&number);
        m_headers.clear();
        return number && m_pendingStatus >= 100;
    }

    bool readHeaderLine(const QByteArray &line)
    {
        if ((line.startsWith(' ') || line.startsWith('\t')) && !m_headers.isEmpty()) {
            m_headers.last().second += ' ' + line.trimmed(); // an old-style continuation line
            return true;
        }
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            return false;
        m_headers.append({line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed()});
        return true;
    }

    // The head is complete: decide how the body is framed.
    bool startBody()
    {
        if (m_pendingStatus < 200) {
            if (m_pendingStatus == 101) // a protocol switch nobody asked for
                return false;
            m_stage = Stage::StatusLine; // an interim response: the real one follows
            return true;
        }
        m_status = m_pendingStatus;
        if (m_status == 204 || m_status == 304) {
            m_stage = Stage::Done;
            return true;
        }
        const QList<QByteArray> codings = values("transfer-encoding");
        if (!codings.isEmpty()) {
            m_stage = codings.last().trimmed().toLower().endsWith("chunked") ? Stage::ChunkSize : Stage::ToClose;
            return true;
        }
        QList<QByteArray> lengths;
        for (const QByteArray &value : values("content-length"))
            lengths += value.split(',');
        if (lengths.isEmpty()) {
            m_stage = Stage::ToClose;
            return true;
        }
        bool number = false;
        m_remaining = lengths.first().trimmed().toLongLong(&number);
        for (const QByteArray &length : std::as_const(lengths))
            if (length.trimmed().toLongLong() != m_remaining)
                return false; // contradicting lengths: the body's end is unknown
        if (!number || m_remaining < 0 || m_remaining > m_maxBody)
            return false;
        m_stage = m_remaining == 0 ? Stage::Done : Stage::Fixed;
        return true;
    }

    bool readChunkSize(const QByteArray &line)
    {
        const qsizetype extension = line.indexOf(';');
        const QByteArray digits = (extension < 0 ? line : line.left(extension)).trimmed();
        bool number = false;
        m_remaining = digits.toLongLong(&number, 16);
        if (digits.isEmpty() || !number || m_remaining < 0 || m_body.size() + m_remaining > m_maxBody)
            return false;
        m_stage = m_remaining == 0 ? Stage::Trailers : Stage::ChunkData;
        return true;
    }

    void parse()
    {
        QByteArray line;
        for (;;) {
            switch (m_stage) {
            case Stage::StatusLine:
                if (!readLine(line))
                    return;
                if (!readStatusLine(line))
                    return fail();
                m_stage = Stage::Headers;
                break;
            case Stage::Headers:
                if (!readLine(line))
                    return;
                if (!(line.isEmpty() ? startBody() : readHeaderLine(line)))
                    return fail();
                break;
            case Stage::Fixed:
                if (!takePart())
                    return;
                m_stage = Stage::Done;
                break;
            case Stage::ChunkSize:
                if (!readLine(line))
                    return;
                if (!readChunkSize(line))
                    return fail();
                break;
            case Stage::ChunkData:
                if (!takePart())
                    return;
                m_stage = Stage::ChunkEnd;
                break;
            case Stage::ChunkEnd:
                if (!readLine(line))
                    return;
                if (!line.isEmpty())
                    return fail();
                m_stage = Stage::ChunkSize;
                break;
            case Stage::Trailers:
                if (!readLine(line))
                    return;
                if (line.isEmpty())
                    m_stage = Stage::Done;
                break;
            case Stage::ToClose:
                if (append(m_buffer))
                    m_buffer.clear();
                return;
            case Stage::Done:
            case Stage::Failed:
                return;
            }
        }
    }

    qint64 m_maxBody;
    Stage m_stage = Stage::StatusLine;
    QByteArray m_buffer;
    qsizetype m_headBytes = 0;
    int m_pendingStatus = 0;
    int m_status = 0;
    QList<std::pair<QByteArray, QByteArray>> m_headers;
    qint64 m_remaining = 0;
    QByteArray m_body;
};

// ---------------------------------------------------------------------------------------------
// One exchange

bool isRedirect(int status) { return status == 301 || status == 302 || status == 303 || status == 307 || status == 308; }

struct Outcome
{
    bool ok = false;
    QByteArray body;
    QByteArray contentType;
    QUrl redirect; // set when the response sends the request elsewhere
};

Outcome exchange(const Request &request, const HttpClient::Limits &limits)
{
    std::unique_ptr<QTcpSocket> socket;
    QSslSocket *tls = nullptr;
    if (request.tls) {
        if (!QSslSocket::supportsSsl())
            return {};
        auto tlsSocket = std::make_unique<QSslSocket>();
        tls = tlsSocket.get();
        socket = std::move(tlsSocket);
    } else {
        socket = std::make_unique<QTcpSocket>();
    }

    QEventLoop loop;
    // Bounds each phase: connecting (name lookup included), the TLS handshake, sending, and every
    // wait for the next piece of the response. It restarts whenever a phase makes progress.
    QTimer idle;
    idle.setSingleShot(true);
    idle.setInterval(limits.timeoutMs);
    ResponseReader reader(limits.maxBodyBytes);
    Outcome outcome;
    bool over = false;

    const auto end = [&](bool ok) {
        if (over)
            return;
        over = true;
        outcome.ok = ok;
        idle.stop();
        loop.quit();
    };
    const auto advance = [&] {
        if (reader.failed())
            return end(false);
        if (reader.hasHead() && isRedirect(reader.status())) {
            const QByteArray location = reader.header("location");
            if (!location.isEmpty()) {
                // Leave at once: the rest of a redirect's response is of no use.
                outcome.redirect = request.url.resolved(QUrl::fromEncoded(location, QUrl::TolerantMode));
                return end(true);
            }
        }
        if (reader.done())
            end(true);
    };
    const auto restart = [&] {
        if (!over)
            idle.start();
    };
    const auto send = [&] {
        restart();
        socket->write(request.bytes);
    };

    QObject::connect(&idle, &QTimer::timeout, &loop, [&] { end(false); });
    if (tls) {
        QObject::connect(tls, &QAbstractSocket::connected, &loop, restart); // the handshake begins
        QObject::connect(tls, &QSslSocket::encrypted, &loop, send);
    } else {
        QObject::connect(socket.get(), &QAbstractSocket::connected, &loop, send);
    }
    QObject::connect(socket.get(), &QIODevice::bytesWritten, &loop, restart);
    QObject::connect(socket.get(), &QIODevice::readyRead, &loop, [&] {
        if (over)
            return;
        restart();
        reader.feed(socket->readAll());
        advance();
    });
    QObject::connect(socket.get(), &QAbstractSocket::disconnected, &loop, [&] {
        if (over)
            return;
        reader.feed(socket->readAll());
        reader.closed();
        advance();
    });
    // A close by the server arrives as an error and then as `disconnected`, which judges the body.
    QObject::connect(socket.get(), &QAbstractSocket::errorOccurred, &loop, [&](QAbstractSocket::SocketError error) {
        if (error != QAbstractSocket::RemoteHostClosedError)
            end(false);
    });

    idle.start();
    const QString host = request.url.host(QUrl::FullyEncoded);
    const auto port = quint16(request.url.port(request.tls ? 443 : 80));
    if (tls)
        tls->connectToHostEncrypted(host, port);
    else
        socket->connectToHost(host, port);
    if (!over)
        loop.exec();
    // The loop also ends when the application quits during the request; the outcome is still a
    // failure then.
    over = true;
    idle.stop();
    QObject::disconnect(socket.get(), nullptr, &loop, nullptr);
    socket->abort();
    if (!outcome.ok)
        return {};
    if (outcome.redirect.isEmpty()) {
        outcome.body = reader.takeBody();
        outcome.contentType = reader.header("content-type");
    }
    return outcome;
}

// ---------------------------------------------------------------------------------------------
// Decoding

// The charset parameter of a Content-Type value, lower-case and unquoted; empty when there is none.
QByteArray charsetOf(const QByteArray &contentType)
{
    const QList<QByteArray> parts = contentType.split(';');
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QByteArray part = parts.at(i).trimmed();
        const qsizetype equals = part.indexOf('=');
        if (equals < 0 || part.left(equals).trimmed().toLower() != "charset")
            continue;
        QByteArray value = part.mid(equals + 1).trimmed();
        if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
            value = value.mid(1, value.size() - 2).trimmed();
        return value.toLower();
    }
    return {};
}

// Every name a server uses for simplified-Chinese text; GB18030 decodes all of them.
bool isChineseCharset(const QByteArray &charset)
{
    static const QList<QByteArray> names{"gbk",      "gb2312",   "gb_2312", "gb_2312-80", "gb18030",
                                         "x-gbk",    "cp936",    "ms936",   "windows-936", "euc-cn",
                                         "x-euc-cn", "csgb2312", "chinese", "iso-ir-58",   "csiso58gb231280"};
    return names.contains(charset);
}

QStringDecoder decoderFor(const QByteArray &body, const QByteArray &contentType)
{
    if (const auto marked = QStringConverter::encodingForData(body))
        return QStringDecoder(*marked); // a byte-order mark outranks every label, as in browsers
    const QByteArray charset = charsetOf(contentType);
    if (!charset.isEmpty() && !isChineseCharset(charset)) {
        QStringDecoder named(charset.constData());
        if (named.isValid())
            return named;
    }
    return QStringDecoder("GB18030");
}

} // namespace

QString HttpClient::getText(const QString &address) const
{
    const Reply reply = get(address);
    return reply.ok ? decodeBody(reply.body, reply.contentType) : QString();
}

QByteArray HttpClient::getBytes(const QString &address) const
{
    const Reply reply = get(address);
    return reply.ok ? reply.body : QByteArray();
}

QString HttpClient::decodeBody(const QByteArray &body, const QByteArray &contentType)
{
    QStringDecoder decoder = decoderFor(body, contentType);
    const QByteArray name = QByteArray(decoder.name()).toLower();
    // In GBK, UTF-8 and every other byte-oriented charset a zero byte is the character zero and
    // ends the text; in UTF-16 and UTF-32 zero bytes belong to ordinary characters.
    const bool wide = name.startsWith("utf-16") || name.startsWith("utf-32");
    const qsizetype zero = wide ? -1 : body.indexOf('\0');
    QString text = decoder.decode(zero >= 0 ? body.left(zero) : body);
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    if (nul >= 0)
        text.truncate(nul);
    return text;
}

HttpClient::Reply HttpClient::get(const QString &address) const
{
    // A copy: a window's handler may end this client's owner while the request runs.
    const Limits limits = m_limits;
    // Blanks around an address (a pasted or configured one) are not part of it.
    QString current = address.trimmed();
    for (int redirects = 0;; ++redirects) {
        const std::optional<Request> request = requestFor(current);
        if (!request)
            return {};
        const Outcome outcome = exchange(*request, limits);
        if (!outcome.ok)
            return {};
        if (outcome.redirect.isEmpty())
            return {true, outcome.body, outcome.contentType};
        if (redirects == limits.maxRedirects)
            return {};
        current = outcome.redirect.toString(QUrl::FullyEncoded);
    }
}

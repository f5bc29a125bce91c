/*
 * Checks web addresses before the program fetches them. requestForm() splits an address by hand
 * and rebuilds the text for the request line, and isPlain() adds a check for blanks inside the
 * address. isInternal(), isThisMachine() and isBareName() judge where a host points.
 * redirectAllowed() combines the scheme rules with internal flags that the caller works out, so
 * nothing in this code looks up a name.
 */
#include "WebAddress.h"

#include <QHostAddress>
#include <QUrl>

namespace webAddress {

namespace {

bool isWebScheme(const QString &scheme)
{
    return scheme.compare(QLatin1String("http"), Qt::CaseInsensitive) == 0
           || scheme.compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
}

// Text for a request line: what the line cannot carry (spaces, control characters and everything
// beyond ASCII) is percent-encoded as UTF-8; every other character stays as written.
QByteArray wireText(const QString &text)
{
    static const char hex[] = "0123456789ABCDEF";
    QByteArray wire;
    for (const char c : text.toUtf8()) {
        const auto byte = uchar(c);
        // Bytes up to 0x20 (space included) and from 0x7F up are escaped, so 'é' (UTF-8 C3 A9)
        // becomes %C3%A9 and a space becomes %20. Existing percent signs stay as written, so "%20"
        // is not escaped twice.
        if (byte <= 0x20 || byte >= 0x7F)
            wire.append('%').append(hex[byte >> 4]).append(hex[byte & 15]);
        else
            wire.append(c);
    }
    return wire;
}

// The parts of an address as written: scheme, authority (between "://" and the next / ? or #)
// and the rest.
struct Written
{
    QString scheme;
    QString authority;
    QString target;
};

std::optional<Written> split(const QString &address)
{
    const qsizetype colon = address.indexOf(QLatin1String("://"));
    // A missing "://" (index -1) or one at the very start (index 0, so no scheme) gives nothing.
    if (colon <= 0)
        return std::nullopt;
    qsizetype end = colon + 3;
    while (end < address.size() && address[end] != u'/' && address[end] != u'?' && address[end] != u'#')
        ++end;
    return Written{address.left(colon), address.mid(colon + 3, end - colon - 3), address.mid(end)};
}

} // namespace

bool isPlain(const QString &address)
{
    // Blanks and control characters inside the trimmed text are refused here, whereas
    // requestForm() alone would percent-encode them.
    const QString trimmed = address.trimmed();
    for (const QChar c : trimmed)
        if (c.isSpace() || c.category() == QChar::Other_Control)
            return false;
    return requestForm(trimmed).has_value();
}

std::optional<QByteArray> requestForm(const QString &address)
{
    const QString trimmed = address.trimmed();
    const std::optional<Written> written = split(trimmed);
    // The @ check runs on the text as written, before QUrl could read part of the authority as a
    // user name.
    if (!written || !isWebScheme(written->scheme) || trimmed.contains(u'\\') || written->authority.contains(u'@'))
        return std::nullopt;
    // Only the scheme and authority go through QUrl, so the path and query are never re-encoded by
    // it.
    const QUrl url(trimmed.left(written->scheme.size() + 3 + written->authority.size()), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty())
        return std::nullopt;

    QString target = written->target;
    // Everything from the first # on is dropped. A target that began with ? gets a leading slash,
    // so "?q" goes out as "/?q".
    target.truncate(target.indexOf(u'#') < 0 ? target.size() : target.indexOf(u'#'));
    if (!target.startsWith(u'/'))
        target.prepend(u'/');
    return url.scheme().toLatin1() + "://" + url.authority(QUrl::FullyEncoded).toLatin1() + wireText(target);
}

bool isInternal(const QHostAddress &address)
{
    // A null address counts as not internal.
    if (address.isNull())
        return false;
    bool mapped = false;
    const QHostAddress v4(address.toIPv4Address(&mapped));
    // An IPv4-mapped IPv6 address (::ffff:a.b.c.d) is judged by the IPv4 address it carries.
    if (mapped && address.protocol() == QAbstractSocket::IPv6Protocol)
        return isInternal(v4);
    if (address.protocol() == QAbstractSocket::IPv6Protocol) {
        // IPv6 forms that carry an IPv4 address reach that address: NAT64 (64:ff9b::/96) and
        // 6to4 (2002::/16) are judged by the address inside them.
        const Q_IPV6ADDR bytes = address.toIPv6Address();
        const auto embedded = [&bytes](int at) {
            return QHostAddress(quint32(bytes[at]) << 24 | quint32(bytes[at + 1]) << 16 | quint32(bytes[at + 2]) << 8
                                | quint32(bytes[at + 3]));
        };
        if (address.isInSubnet(QHostAddress::parseSubnet(QStringLiteral("64:ff9b::/96"))))
            return isInternal(embedded(12));
        if (address.isInSubnet(QHostAddress::parseSubnet(QStringLiteral("2002::/16"))))
            return isInternal(embedded(2));
    }
    // The subnet list is parsed once, on the first call that gets this far.
    static const QList<QPair<QHostAddress, int>> networks{
        QHostAddress::parseSubnet(QStringLiteral("0.0.0.0/8")),
        QHostAddress::parseSubnet(QStringLiteral("10.0.0.0/8")),
        QHostAddress::parseSubnet(QStringLiteral("100.64.0.0/10")), // carrier-grade NAT, a private range too
        QHostAddress::parseSubnet(QStringLiteral("127.0.0.0/8")),
        QHostAddress::parseSubnet(QStringLiteral("169.254.0.0/16")),
        QHostAddress::parseSubnet(QStringLiteral("172.16.0.0/12")),
        QHostAddress::parseSubnet(QStringLiteral("192.0.0.0/24")),  // protocol assignments
        QHostAddress::parseSubnet(QStringLiteral("192.168.0.0/16")),
        QHostAddress::parseSubnet(QStringLiteral("198.18.0.0/15")), // benchmarking networks
        QHostAddress::parseSubnet(QStringLiteral("224.0.0.0/4")),   // multicast
        QHostAddress::parseSubnet(QStringLiteral("240.0.0.0/4")),   // reserved, and the broadcast 255.255.255.255
        QHostAddress::parseSubnet(QStringLiteral("::/128")),
        QHostAddress::parseSubnet(QStringLiteral("::1/128")),
        QHostAddress::parseSubnet(QStringLiteral("64:ff9b:1::/48")), // NAT64 for local use
        QHostAddress::parseSubnet(QStringLiteral("fc00::/7")),
        QHostAddress::parseSubnet(QStringLiteral("fe80::/10")),
        QHostAddress::parseSubnet(QStringLiteral("fec0::/10")), // the old site-local range
        QHostAddress::parseSubnet(QStringLiteral("ff00::/8")),  // multicast
    };
    for (const auto &network : networks)
        if (address.isInSubnet(network))
            return true;
    return false;
}

bool isThisMachine(const QString &host)
{
    // The match ignores case, so "LOCALHOST" and "app.localhost" both count.
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0
        || host.endsWith(QLatin1String(".localhost"), Qt::CaseInsensitive))
        return true;
    QString bare = host;
    // A bracketed IPv6 literal as written in an address, "[::1]", is unwrapped before parsing.
    if (bare.startsWith(u'[') && bare.endsWith(u']'))
        bare = bare.mid(1, bare.size() - 2);
    const QHostAddress literal(bare);
    // A name that is not an address literal counts as elsewhere, even if it would resolve to this
    // machine.
    if (literal.isNull())
        return false;
    bool mapped = false;
    const QHostAddress v4(literal.toIPv4Address(&mapped));
    return literal.isLoopback() || (mapped && v4.isLoopback());
}

bool isBareName(const QString &host)
{
    QString bare = host;
    // Trailing dots are dropped first, so "nas." counts as bare while "nas.local" does not.
    while (bare.endsWith(u'.'))
        bare.chop(1);
    // Any text containing a colon, or any text QHostAddress parses as an address, is not a name.
    return !bare.isEmpty() && !bare.contains(u'.') && !bare.contains(u':') && QHostAddress(bare).isNull();
}

bool redirectAllowed(const QUrl &from, bool fromInternal, const QUrl &to, bool toInternal)
{
    if (!isWebScheme(to.scheme()))
        return false;
    // An https address may not redirect to plain http, but http to https is allowed.
    if (from.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0
        && to.scheme().compare(QLatin1String("http"), Qt::CaseInsensitive) == 0)
        return false;
    // Only a step from a public address into an internal one is refused. Internal to internal,
    // internal to public and public to public all pass.
    return fromInternal || !toInternal;
}

} // namespace webAddress

// The rules for web addresses: the request form of an address, the internal-address test and the
// redirect rule.
//
// Input: the first byte chooses the text mode (see FuzzSupport.h); the rest is an address. Its
// first 16 bytes also make an IPv4 and an IPv6 address.
//
// Properties:
// - an address in request form is http:// or https://, a host, then a path starting with "/",
//   with nothing a request line cannot carry (no byte at or below a blank, none from DEL up), no
//   fragment, no backslash and no user name; taking the request form of it again changes nothing;
// - a plain address always has a request form;
// - an IPv4 address is judged alike on its own, mapped into IPv6 (::ffff:a.b.c.d) and inside
//   NAT64 (64:ff9b::a.b.c.d); loopback, private and link-local addresses are always internal;
// - a name of this machine is internal when it is an address;
// - a redirect is never allowed from https down to http, nor from outside into the user's network.

#include "FuzzSupport.h"
#include "platform/WebAddress.h"

#include <QHostAddress>
#include <QUrl>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const fuzz::Parts parts = fuzz::partsOf(data, size);
    const QString address = parts.texts.value(0);

    if (const std::optional<QByteArray> form = webAddress::requestForm(address)) {
        FUZZ_CHECK(form->startsWith("http://") || form->startsWith("https://"), QString::fromLatin1(*form));
        const qsizetype hostStart = form->indexOf("://") + 3;
        const qsizetype pathStart = form->indexOf('/', hostStart);
        FUZZ_CHECK(pathStart > hostStart, QString::fromLatin1(*form));
        FUZZ_CHECK(!form->mid(hostStart, pathStart - hostStart).contains('@'), QString::fromLatin1(*form));
        for (const char c : *form)
            FUZZ_CHECK(uchar(c) > 0x20 && uchar(c) < 0x7F && c != '#' && c != '\\', QString::fromLatin1(*form));
        const std::optional<QByteArray> again = webAddress::requestForm(QString::fromLatin1(*form));
        FUZZ_CHECK(again && *again == *form, QString::fromLatin1(*form) + u"\n" + QString::fromLatin1(again.value_or("-")));
    }
    if (webAddress::isPlain(address))
        FUZZ_CHECK(webAddress::requestForm(address).has_value(), fuzz::units(address));

    if (size >= 17) {
        const quint32 v4 = quint32(data[1]) << 24 | quint32(data[2]) << 16 | quint32(data[3]) << 8 | data[4];
        const QHostAddress plain(v4);
        Q_IPV6ADDR mapped{};
        Q_IPV6ADDR nat64{};
        mapped.c[10] = mapped.c[11] = 0xFF;
        nat64.c[0] = 0x00, nat64.c[1] = 0x64, nat64.c[2] = 0xFF, nat64.c[3] = 0x9B;
        for (int i = 0; i < 4; ++i)
            mapped.c[12 + i] = nat64.c[12 + i] = data[1 + i];
        const bool internal = webAddress::isInternal(plain);
        FUZZ_CHECK(webAddress::isInternal(QHostAddress(mapped)) == internal, plain.toString());
        FUZZ_CHECK(webAddress::isInternal(QHostAddress(nat64)) == internal, plain.toString());
        const bool privateUse = (v4 >> 24) == 10 || (v4 >> 20) == 0xAC1 || (v4 >> 16) == 0xC0A8;
        if (plain.isLoopback() || privateUse || plain.isLinkLocal() || plain.isMulticast() || plain.isBroadcast())
            FUZZ_CHECK(internal, plain.toString());
        Q_IPV6ADDR six;
        for (int i = 0; i < 16; ++i)
            six.c[i] = data[1 + i];
        const QHostAddress v6(six);
        if (v6.isLoopback() || v6.isLinkLocal() || v6.isMulticast() || v6.isUniqueLocalUnicast())
            FUZZ_CHECK(webAddress::isInternal(v6), v6.toString());
        if (webAddress::isThisMachine(v6.toString()))
            FUZZ_CHECK(webAddress::isInternal(v6), v6.toString());
    }

    const QUrl from(address);
    const QUrl to(parts.texts.value(1));
    for (const bool fromInternal : {false, true}) {
        for (const bool toInternal : {false, true}) {
            if (!webAddress::redirectAllowed(from, fromInternal, to, toInternal))
                continue;
            FUZZ_CHECK(fromInternal || !toInternal);
            FUZZ_CHECK(!(from.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0
                         && to.scheme().compare(QLatin1String("http"), Qt::CaseInsensitive) == 0));
        }
    }
    return 0;
}

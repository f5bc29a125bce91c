#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class QHostAddress;
class QUrl;

// Rules for the web addresses the program fetches or shows, shared by the HTTP client and the
// windows that check pictures.
namespace webAddress {

// An address a browser and this program read alike: http or https, a host, no user name or
// password, no backslash (browsers read it as a slash, URL parsers as part of a user name, so the
// two would fetch from different hosts) and no blank inside it. Blanks around it do not count.
bool isPlain(const QString &address);

// The address as it goes to the server: the scheme, the host (in its ASCII form) and port, then
// the path and query exactly as written, with only what a request line cannot carry (spaces,
// control characters, non-ASCII) percent-encoded as UTF-8; the fragment stays home. Blanks around
// the address are dropped. Nothing for an address that is not http or https, has no host, carries
// a user name or a backslash.
std::optional<QByteArray> requestForm(const QString &address);

// True for addresses of the user's own network and for addresses no public host has: loopback,
// private (RFC 1918, carrier-grade NAT, unique local, the old site-local), link-local, "this
// network", protocol assignments (192.0.0.0/24), benchmarking (198.18.0.0/15), multicast,
// reserved and broadcast, local-use NAT64 (64:ff9b:1::/48), and IPv6 forms that carry an IPv4
// address (mapped, NAT64 64:ff9b::/96, 6to4) when that address is one of these.
bool isInternal(const QHostAddress &address);

// True for a host name or address that names this machine: "localhost" (and names under it) or a
// loopback address (also in brackets, also mapped into IPv6). Nothing is looked up.
bool isThisMachine(const QString &host);

// True for a host name without a dot ("intranet", "nas"): a name only a local network resolves.
bool isBareName(const QString &host);

// Whether a redirect from `from` (reached at an internal address or not) may be followed to
// `to` (reached at an internal address or not): http and https only, never from https down to
// http, never from the internet into the user's network.
bool redirectAllowed(const QUrl &from, bool fromInternal, const QUrl &to, bool toInternal);

} // namespace webAddress

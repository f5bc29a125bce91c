/*
 * Builds the marketplace messenger's status code for an ID (a chat link around an online-status
 * icon, with the ID percent-encoded in both addresses) and checks markup against an ID. isCodeFor
 * only looks for a "touid=" or "uid=" value naming the ID. hasCodeShape parses the whole markup
 * with one pattern and splits both tags' attributes through attributes(). It then allows a fixed
 * set of names and values and checks both addresses with isMessengerAddress, which compares query
 * values through decodesTo. The patterns are function-local statics, compiled once.
 */
#include "StatusCode.h"

#include <QHash>
#include <QRegularExpression>
#include <QUrl>

#include <optional>

namespace statuscode {

namespace {

// The ID's UTF-8 bytes, with every byte outside the unreserved set percent-encoded: "a b" becomes
// "a%20b".
QString encoded(const QString &id) { return QString::fromLatin1(QUrl::toPercentEncoding(id)); }

// Whether a query value, as a page writes it, decodes to `id`; a page may write "+" for a blank,
// as forms do.
bool decodesTo(const QString &value, const QString &id)
{
    // The plain decoding comes first so that an ID holding "+" still matches "+"; "a+b" then also
    // matches the ID "a b".
    return QUrl::fromPercentEncoding(value.toUtf8()) == id
           || QUrl::fromPercentEncoding(QString(value).replace(u'+', u' ').toUtf8()) == id;
}

// The attributes of a tag as name → value (names in lower case), from `text` made only of
// name="value" or name='value' pairs separated by blanks; nothing when anything else is there or
// a name repeats. "&amp;" in a value stands for "&".
std::optional<QHash<QString, QString>> attributes(const QString &text)
{
    // \G pins each match to where the last one ended, so pairs must follow one another, each after
    // at least one blank; a value may hold no quote of its own kind, no "<", ">" or backtick.
    static const QRegularExpression pair(
        QStringLiteral(R"re(\G\s+([A-Za-z]+)\s*=\s*(?:"([^"<>`]*)"|'([^'<>`]*)'))re"));
    QHash<QString, QString> found;
    qsizetype at = 0;
    for (auto match = pair.match(text); match.hasMatch(); match = pair.match(text, at)) {
        const QString name = match.captured(1).toLower();
        if (found.contains(name))
            return std::nullopt;
        // Group 2 having started means a double-quoted value, even an empty one; otherwise the
        // single-quoted group 3 holds it.
        const QString value = match.capturedStart(2) >= 0 ? match.captured(2) : match.captured(3);
        found.insert(name, QString(value).replace(QLatin1String("&amp;"), QLatin1String("&")));
        at = match.capturedEnd(0);
    }
    // Text the pattern stopped at, such as " onload" after the last pair, makes the whole tag
    // unreadable.
    if (!text.mid(at).trimmed().isEmpty())
        return std::nullopt;
    return found;
}

// Whether `address` is a plain http(s) address on one of `hosts`, at one of `paths`, whose query
// names `id` under `key`, and holds nothing a browser would read otherwise.
bool isMessengerAddress(const QString &address, const QStringList &hosts, const QStringList &paths,
                        const QString &key, const QString &id)
{
    // Requires a path and a query, and no fragment, blank, backslash, quote or angle bracket
    // anywhere.
    static const QRegularExpression plain(QStringLiteral(R"(^https?://[A-Za-z0-9.]+/[A-Za-z0-9_./]*\?[^\s\\#<>"'`]*$)"),
                                          QRegularExpression::CaseInsensitiveOption);
    if (!plain.match(address).hasMatch())
        return false;
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || !url.userInfo().isEmpty() || url.port() != -1
        || !hosts.contains(url.host(), Qt::CaseInsensitive) || !paths.contains(url.path()))
        return false;
    // The query is read from the address as written, not from the parsed URL, so its values are
    // decoded only by decodesTo.
    const QString query = address.mid(address.indexOf(u'?') + 1);
    for (const QString &item : query.split(u'&')) {
        const qsizetype equals = item.indexOf(u'=');
        // The first item named `key` decides; later duplicates are not looked at, and an item with
        // an empty name never matches.
        if (equals > 0 && item.left(equals) == key)
            return decodesTo(item.mid(equals + 1), id);
    }
    return false;
}

} // namespace

// Built by concatenation: the encoded ID holds "%" signs that a later QString::arg() would take
// for its own markers ("%01" for a control character).
QString chatLink(const QString &id, int style)
{
    return QStringLiteral("http://www.taobao.com/webww/ww.php?ver=3&touid=") + encoded(id) + QStringLiteral("&siteid=cntaobao&status=")
           + QString::number(style) + QStringLiteral("&charset=utf-8");
}

QString code(const QString &id, int style)
{
    return QStringLiteral("<a target=\"_blank\" href=\"") + chatLink(id, style)
           + QStringLiteral("\"><img border=\"0\" src=\"http://amos.alicdn.com/online.aw?v=2&uid=") + encoded(id)
           + QStringLiteral("&site=cntaobao&s=") + QString::number(style)
           + QStringLiteral("&charset=utf-8\" alt=\"点击这里给我发消息\" title=\"点击这里给我发消息\" /></a>");
}

bool isCodeFor(const QString &code, const QString &id)
{
    // The ";" lets "&amp;uid=" count too; a value stops at "&", a quote, an angle bracket or a
    // blank, and any one value naming the ID is enough.
    static const QRegularExpression uid(QStringLiteral("[?&;](?:to)?uid=([^&\"'<>\\s]*)"));
    for (auto match = uid.globalMatch(code); match.hasNext();) {
        if (decodesTo(match.next().captured(1), id))
            return true;
    }
    return false;
}

bool hasCodeShape(const QString &code, const QString &id)
{
    // An empty ID would otherwise match an empty query value.
    if (id.isEmpty())
        return false;
    static const QRegularExpression shape(
        QStringLiteral(R"(^\s*<a(\s[^<>]*)>\s*<img(\s[^<>]*?)\s*/?>\s*</a>\s*$)"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = shape.match(code);
    if (!match.hasMatch())
        return false;
    const std::optional<QHash<QString, QString>> link = attributes(match.captured(1));
    const std::optional<QHash<QString, QString>> picture = attributes(match.captured(2));
    if (!link || !picture)
        return false;
    // Only "href", and "target" when exactly "_blank", may appear on the link.
    for (auto it = link->cbegin(); it != link->cend(); ++it)
        if (it.key() != QLatin1String("href") && !(it.key() == QLatin1String("target") && it.value() == QLatin1String("_blank")))
            return false;
    static const QRegularExpression number(QStringLiteral("^[0-9]{1,3}$"));
    static const QRegularExpression words(QStringLiteral(R"(^[^&=:/\\(){};]*$)"));
    for (auto it = picture->cbegin(); it != picture->cend(); ++it) {
        const QString &name = it.key();
        const bool fits = name == QLatin1String("src")
                          || (name == QLatin1String("border") && number.match(it.value()).hasMatch())
                          || ((name == QLatin1String("alt") || name == QLatin1String("title"))
                              && words.match(it.value()).hasMatch());
        if (!fits)
            return false;
    }
    static const QStringList chatHosts{QStringLiteral("www.taobao.com"), QStringLiteral("amos.alicdn.com"),
                                       QStringLiteral("amos.im.alisoft.com")};
    static const QStringList chatPaths{QStringLiteral("/webww/ww.php"), QStringLiteral("/msg.aw")};
    static const QStringList iconHosts{QStringLiteral("amos.alicdn.com"), QStringLiteral("amos.im.alisoft.com")};
    static const QStringList iconPaths{QStringLiteral("/online.aw"), QStringLiteral("/realonline.aw")};
    return link->contains(QStringLiteral("href")) && picture->contains(QStringLiteral("src"))
           && isMessengerAddress(link->value(QStringLiteral("href")), chatHosts, chatPaths, QStringLiteral("touid"), id)
           && isMessengerAddress(picture->value(QStringLiteral("src")), iconHosts, iconPaths, QStringLiteral("uid"), id);
}

QString extractLink(const QString &text, const QString &start, const QString &end)
{
    const qsizetype at = end.isEmpty() ? -1 : text.indexOf(end);
    if (at < 0)
        return {};
    // A surrogate pair at the start of `end` keeps both its units. With end "<x>" in "ab<x>", at
    // is 2 and the result is "ab<"; with `start` "a" it becomes "b<".
    const qsizetype first = end.size() > 1 && end.at(0).isHighSurrogate() && end.at(1).isLowSurrogate() ? 2 : 1;
    QString kept = text.left(at + first);
    if (!start.isEmpty())
        kept.remove(start);
    return kept;
}

} // namespace statuscode

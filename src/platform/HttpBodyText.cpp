// The text of an HTTP body: its charset as the Content-Type or a byte-order mark tells, GBK
// otherwise, cut at the first zero.
#include "HttpClient.h"

#include <QList>
#include <QStringDecoder>

namespace {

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

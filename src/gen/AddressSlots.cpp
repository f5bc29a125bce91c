#include "AddressSlots.h"

namespace addressSlots {

namespace {

QString percentEncoded(const QString &value, bool css)
{
    static const char hex[] = "0123456789ABCDEF";
    const QString trimmed = value.trimmed();
    QString out;
    out.reserve(trimmed.size());
    for (const QChar c : trimmed) {
        bool ends = c == u'"' || c == u'\'' || c == u'<' || c == u'>' || c == u'`' || c.isSpace();
        if (css)
            ends = ends || c == u'(' || c == u')' || c == u'\\';
        if (!ends) {
            out.append(c);
            continue;
        }
        for (const char byte : QString(c).toUtf8())
            out.append(u'%').append(QChar::fromLatin1(hex[uchar(byte) >> 4])).append(QChar::fromLatin1(hex[uchar(byte) & 15]));
    }
    return out;
}

// The character a reference at `at` (just after "&") stands for, with its length in `length`;
// a null character when none starts there. Numeric references and the few named ones that can
// make up or split a scheme.
QChar referenceAt(QStringView text, qsizetype at, qsizetype *length)
{
    static const struct
    {
        const char16_t *name;
        char16_t c;
    } named[] = {{u"colon;", u':'}, {u"Tab;", u'\t'}, {u"NewLine;", u'\n'}};
    for (const auto &entry : named) {
        const QStringView name(entry.name);
        if (text.mid(at).startsWith(name)) {
            *length = name.size();
            return QChar(entry.c);
        }
    }
    if (at >= text.size() || text[at] != u'#')
        return {};
    qsizetype i = at + 1;
    const bool hexDigits = i < text.size() && (text[i] == u'x' || text[i] == u'X');
    if (hexDigits)
        ++i;
    const qsizetype digitsFrom = i;
    uint code = 0;
    while (i < text.size()) {
        const char16_t u = text[i].unicode();
        int digit = -1;
        if (u >= u'0' && u <= u'9')
            digit = u - u'0';
        else if (hexDigits && u >= u'a' && u <= u'f')
            digit = u - u'a' + 10;
        else if (hexDigits && u >= u'A' && u <= u'F')
            digit = u - u'A' + 10;
        if (digit < 0)
            break;
        code = qMin<uint>(code * (hexDigits ? 16 : 10) + uint(digit), 0x110000);
        ++i;
    }
    if (i == digitsFrom)
        return {};
    if (i < text.size() && text[i] == u';')
        ++i;
    *length = i - at;
    return code < 0x10000 ? QChar(char16_t(code)) : QChar(u'\uFFFD');
}

} // namespace

QString encoded(const QString &value) { return percentEncoded(value, false); }

QString encodedForCss(const QString &value) { return percentEncoded(value, true); }

QString schemeOf(const QString &value)
{
    // Only the beginning matters: read up to the first character that ends a scheme.
    QString read;
    for (qsizetype i = 0; i < value.size() && read.size() < 64; ++i) {
        QChar c = value[i];
        if (c == u'&') {
            qsizetype length = 0;
            const QChar decoded = referenceAt(value, i + 1, &length);
            if (!decoded.isNull()) {
                c = decoded;
                i += length;
            }
        }
        if (c == u'\t' || c == u'\n' || c == u'\r')
            continue; // a browser drops these anywhere in an address
        if (read.isEmpty() && c.unicode() <= 0x20)
            continue; // and blanks and control characters before it
        read.append(c);
        if (c == u':' || c == u'/' || c == u'?' || c == u'#')
            break;
    }
    const qsizetype colon = read.indexOf(u':');
    if (colon <= 0 || !(read[0].unicode() < 0x80 && read[0].isLetter()))
        return {};
    for (qsizetype i = 1; i < colon; ++i) {
        const QChar c = read[i];
        if (!(c.unicode() < 0x80 && (c.isLetterOrNumber() || c == u'+' || c == u'-' || c == u'.')))
            return {};
    }
    return read.left(colon).toLower();
}

} // namespace addressSlots

#include "AddressSlots.h"

#include <QStringList>

namespace addressSlots {

namespace {

// Attributes whose value is an address.
bool isAddressAttribute(QStringView name)
{
    static const QStringList names{QStringLiteral("href"),        QStringLiteral("src"),
                                   QStringLiteral("data-ks-lazyload"), QStringLiteral("data-src"),
                                   QStringLiteral("data-original"), QStringLiteral("lowsrc"),
                                   QStringLiteral("background"),  QStringLiteral("action"),
                                   QStringLiteral("poster"),      QStringLiteral("data-href"),
                                   QStringLiteral("data-url")};
    for (const QString &known : names)
        if (name.compare(known, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool isNameChar(QChar c) { return c.isLetterOrNumber() || c == u'-' || c == u'_' || c == u':'; }

// The attribute name that ends just before `end` (blanks before it skipped).
QStringView nameBefore(QStringView text, qsizetype end)
{
    while (end > 0 && text[end - 1].isSpace())
        --end;
    qsizetype start = end;
    while (start > 0 && isNameChar(text[start - 1]))
        --start;
    return text.mid(start, end - start);
}

// Whether the text ending at `open` (just after an opening "(") reads "url(".
bool isUrlCall(QStringView text, qsizetype open)
{
    qsizetype end = open;
    while (end > 0 && text[end - 1].isSpace())
        --end;
    return end >= 3 && text.mid(end - 3, 3).compare(u"url", Qt::CaseInsensitive) == 0;
}

// Whether the position `at` lies inside an address slot: in the quoted value of an address
// attribute, or inside url(…), quoted or not. The stored templates quote every attribute value.
bool isAddressSlot(QStringView text, qsizetype at)
{
    for (qsizetype i = at - 1; i >= 0; --i) {
        const QChar c = text[i];
        if (c == u'"' || c == u'\'') {
            // The opening quote of a value: `name="` or `url("`.
            qsizetype before = i;
            while (before > 0 && text[before - 1].isSpace())
                --before;
            if (before > 0 && text[before - 1] == u'=')
                return isAddressAttribute(nameBefore(text, before - 1));
            if (before > 0 && text[before - 1] == u'(')
                return isUrlCall(text, before - 1);
            return false;
        }
        if (c == u'(')
            return isUrlCall(text, i);
        if (c == u'<' || c == u'>' || c == u')' || c == u'\n')
            return false;
    }
    return false;
}

} // namespace

QString encoded(const QString &value)
{
    static const char hex[] = "0123456789ABCDEF";
    const QString trimmed = value.trimmed();
    QString out;
    out.reserve(trimmed.size());
    for (const QChar c : trimmed) {
        const bool ends = c == u'"' || c == u'\'' || c == u'<' || c == u'>' || c == u'`' || c.isSpace();
        if (!ends) {
            out.append(c);
            continue;
        }
        for (const char byte : QString(c).toUtf8())
            out.append(u'%').append(QChar::fromLatin1(hex[uchar(byte) >> 4])).append(QChar::fromLatin1(hex[uchar(byte) & 15]));
    }
    return out;
}

bool inAddressSlot(const QString &text, const QString &word)
{
    if (word.isEmpty())
        return false;
    for (qsizetype at = text.indexOf(word); at >= 0; at = text.indexOf(word, at + word.size()))
        if (isAddressSlot(text, at))
            return true;
    return false;
}

SubstitutionList guarded(const QString &text, SubstitutionList steps)
{
    for (SubstitutionStep &step : steps) {
        if (!step.value || !inAddressSlot(text, step.word))
            continue;
        step.value = [value = std::move(step.value)] { return encoded(value()); };
    }
    return steps;
}

QString fill(const QString &text, const SubstitutionList &steps) { return applySubstitutions(text, guarded(text, steps)); }

} // namespace addressSlots

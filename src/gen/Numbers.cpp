#include "Numbers.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace numbers {

namespace {

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }
bool isBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\u3000'; }

// Length of the decimal number at the start of `s` (after the caller skipped blanks), 0 if none.
qsizetype numberLength(QStringView s)
{
    qsizetype i = 0;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-'))
        ++i;
    qsizetype digits = 0;
    while (i < s.size() && isDigit(s[i])) { ++i; ++digits; }
    if (i < s.size() && s[i] == u'.') {
        qsizetype j = i + 1, fraction = 0;
        while (j < s.size() && isDigit(s[j])) { ++j; ++fraction; }
        if (digits + fraction > 0) { i = j; digits += fraction; }
    }
    if (digits == 0)
        return 0;
    if (i < s.size() && (s[i] == u'e' || s[i] == u'E')) {
        qsizetype j = i + 1;
        if (j < s.size() && (s[j] == u'+' || s[j] == u'-'))
            ++j;
        qsizetype exponentDigits = 0;
        while (j < s.size() && isDigit(s[j])) { ++j; ++exponentDigits; }
        if (exponentDigits > 0)
            i = j;
    }
    return i;
}

} // namespace

double leading(QStringView text)
{
    qsizetype start = 0;
    while (start < text.size() && isBlank(text[start]))
        ++start;
    const QStringView rest = text.mid(start);
    const qsizetype length = numberLength(rest);
    if (length == 0)
        return 0;
    // The characters are all ASCII here, so Latin-1 is exact; strtod needs a terminated copy.
    const std::string ascii = rest.left(length).toLatin1().toStdString();
    const double value = std::strtod(ascii.c_str(), nullptr);
    return std::isfinite(value) ? value : 0;
}

QString text(double value)
{
    if (!std::isfinite(value) || value == 0)
        return QStringLiteral("0");
    QString s = QString::number(value, 'f', 10);
    if (s.contains(u'.')) {
        while (s.endsWith(u'0'))
            s.chop(1);
        if (s.endsWith(u'.'))
            s.chop(1);
    }
    return s == QLatin1String("-0") ? QStringLiteral("0") : s;
}

double truncated(double value) { return std::trunc(value); }

double whole(double value) { return std::round(value); }

SizeText sizeText(const QString &text, bool signedAllowed)
{
    // Compatibility folding turns full-width digits, letters, signs and the ideographic space
    // into their plain forms and leaves everything else as it is.
    QString plain = text.normalized(QString::NormalizationForm_KC).trimmed();
    if (plain.isEmpty())
        return {SizeText::Kind::Empty, text};
    if (plain.endsWith(QLatin1String("px"), Qt::CaseInsensitive))
        plain = plain.chopped(2).trimmed();
    // A plain decimal: an optional sign, digits, an optional fraction; nothing else.
    qsizetype i = 0;
    const bool minus = plain.startsWith(u'-');
    if (minus || plain.startsWith(u'+'))
        ++i;
    qsizetype digits = 0, points = 0;
    for (; i < plain.size(); ++i) {
        if (isDigit(plain[i]))
            ++digits;
        else if (plain[i] == u'.' && points == 0)
            ++points;
        else
            return {SizeText::Kind::NotANumber, text};
    }
    if (digits == 0 || plain.endsWith(u'.'))
        return {SizeText::Kind::NotANumber, text};
    if (plain.startsWith(u'+'))
        plain.remove(0, 1);
    if (minus && !signedAllowed && leading(plain) != 0)
        return {SizeText::Kind::Negative, plain};
    return {SizeText::Kind::Number, plain};
}

} // namespace numbers

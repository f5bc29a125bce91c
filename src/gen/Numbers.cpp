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

} // namespace numbers

#include "ReplaceAll.h"

namespace {

// A match starting on the low half of a surrogate pair would split a character.
bool splitsCharacter(const QString &text, qsizetype at)
{
    return at > 0 && text.at(at).isLowSurrogate() && text.at(at - 1).isHighSurrogate();
}

qsizetype nextMatch(const QString &text, const QString &word, qsizetype from)
{
    qsizetype at = text.indexOf(word, from, Qt::CaseSensitive);
    while (at >= 0 && splitsCharacter(text, at))
        at = text.indexOf(word, at + 1, Qt::CaseSensitive);
    return at;
}

} // namespace

QString replaceAll(const QString &text, const QString &word, const QString &replacement)
{
    if (text.isEmpty() || word.isEmpty())
        return text;
    qsizetype at = nextMatch(text, word, 0);
    if (at < 0)
        return text; // shares the data, no copy

    QString result;
    result.reserve(text.size() + qMax<qsizetype>(0, replacement.size() - word.size()) * 8);
    qsizetype copiedUpTo = 0;
    while (at >= 0) {
        result.append(QStringView(text).mid(copiedUpTo, at - copiedUpTo));
        result.append(replacement);
        copiedUpTo = at + word.size();
        at = nextMatch(text, word, copiedUpTo);
    }
    result.append(QStringView(text).mid(copiedUpTo));
    return result;
}

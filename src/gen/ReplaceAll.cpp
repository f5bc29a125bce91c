#include "ReplaceAll.h"

namespace {

bool betweenHalves(const QString &text, qsizetype at)
{
    return at > 0 && at < text.size() && text.at(at - 1).isHighSurrogate() && text.at(at).isLowSurrogate();
}

// A match that starts or ends between the two halves of a surrogate pair would split a character:
// a word may begin with a lone low half or end with a lone high half.
bool splitsCharacter(const QString &text, qsizetype at, qsizetype length)
{
    return betweenHalves(text, at) || betweenHalves(text, at + length);
}

} // namespace

qsizetype findWord(const QString &text, const QString &word, qsizetype from)
{
    qsizetype at = text.indexOf(word, from, Qt::CaseSensitive);
    while (at >= 0 && splitsCharacter(text, at, word.size()))
        at = text.indexOf(word, at + 1, Qt::CaseSensitive);
    return at;
}

QString replaceAll(const QString &text, const QString &word, const QString &replacement)
{
    if (text.isEmpty() || word.isEmpty())
        return text;
    qsizetype at = findWord(text, word, 0);
    if (at < 0)
        return text; // shares the data, no copy

    QString result;
    result.reserve(text.size() + qMax<qsizetype>(0, replacement.size() - word.size()) * 8);
    qsizetype copiedUpTo = 0;
    while (at >= 0) {
        result.append(QStringView(text).mid(copiedUpTo, at - copiedUpTo));
        result.append(replacement);
        copiedUpTo = at + word.size();
        at = findWord(text, word, copiedUpTo);
    }
    result.append(QStringView(text).mid(copiedUpTo));
    return result;
}

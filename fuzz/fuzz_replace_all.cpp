// Replace-all over arbitrary text, word and replacement (templates, and texts pasted into fields).
//
// Input: a mode byte, then text, word and replacement separated by 0xFF bytes (see
// FuzzSupport.h).
//
// Properties:
// - an empty text or word, a word that does not occur, or a replacement equal to the word leave
//   the text unchanged;
// - replacing through a marker character that occurs in neither text nor word gives the same
//   result, and replacing the marker back by the word gives the text again (inserted text is
//   never scanned, every match is where the marker stands);
// - after replacing by the marker, the word no longer occurs starting and ending at character
//   boundaries;
// - a match never starts or ends between the two halves of a surrogate pair: no pair of the text
//   has one half replaced and the other kept.

#include "FuzzSupport.h"
#include "gen/ReplaceAll.h"

#include <optional>
#include <vector>

namespace {

using fuzz::units;

// A character of the Private Use Area that occurs in none of the texts.
std::optional<QChar> markerFor(const QString &a, const QString &b)
{
    for (char16_t c = 0xF000; c < 0xF100; ++c) {
        if (!a.contains(QChar(c)) && !b.contains(QChar(c)))
            return QChar(c);
    }
    return std::nullopt;
}

bool betweenHalves(const QString &text, qsizetype at)
{
    return at > 0 && at < text.size() && text.at(at - 1).isHighSurrogate() && text.at(at).isLowSurrogate();
}

// Whether `word` occurs in `text` starting and ending at character boundaries.
bool occursAtBoundaries(const QString &text, const QString &word)
{
    for (qsizetype at = text.indexOf(word); at >= 0; at = text.indexOf(word, at + 1)) {
        if (!betweenHalves(text, at) && !betweenHalves(text, at + word.size()))
            return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const fuzz::Parts parts = fuzz::partsOf(data, size);
    const QString text = parts.texts.value(0);
    const QString word = parts.texts.value(1);
    const QString replacement = parts.texts.value(2);
    const QString detail = units(text) + u"| " + units(word) + u"| " + units(replacement);

    const QString result = replaceAll(text, word, replacement);
    if (text.isEmpty() || word.isEmpty() || !text.contains(word) || replacement == word)
        FUZZ_CHECK(result == text, detail);
    if (word.isEmpty())
        return 0;

    const std::optional<QChar> marker = markerFor(text, word);
    if (!marker)
        return 0;
    const QString marked = replaceAll(text, word, QString(*marker));
    FUZZ_CHECK(replaceAll(marked, QString(*marker), word) == text, detail);
    FUZZ_CHECK(replaceAll(marked, QString(*marker), replacement) == result, detail);
    FUZZ_CHECK(!occursAtBoundaries(marked, word), detail);

    // Walk the text beside the marked text: each marker stands for one match. No surrogate pair
    // of the text may have one half in a match and the other outside it.
    std::vector<int> matchOf(size_t(text.size()), -1); // per code unit: its match, -1 outside
    qsizetype i = 0;
    int matches = 0;
    for (QChar c : marked) {
        if (c == *marker) {
            FUZZ_CHECK(i <= text.size() && QStringView(text).sliced(i).startsWith(word), detail);
            for (qsizetype k = 0; k < word.size(); ++k)
                matchOf[size_t(i + k)] = matches;
            i += word.size();
            ++matches;
        } else {
            FUZZ_CHECK(i < text.size() && text.at(i) == c, detail);
            ++i;
        }
    }
    FUZZ_CHECK(i == text.size(), detail);
    for (qsizetype k = 1; k < text.size(); ++k) {
        if (text.at(k - 1).isHighSurrogate() && text.at(k).isLowSurrogate())
            FUZZ_CHECK(matchOf[size_t(k - 1)] == matchOf[size_t(k)], u"pair split at " + QString::number(k) + u": " + detail);
    }
    return 0;
}

// A substitution list applied to arbitrary template text, words and values.
//
// Input: a mode byte, then the text and pairs of word and value, separated by 0xFF bytes (see
// FuzzSupport.h).
//
// Properties:
// - the result is always that of the plain rule, replace-all of each step's word by its value,
//   one step after the other, whether the prepared template assembles it or the steps run one by
//   one; this holds on the first call, on a later call that reuses the prepared template with
//   other values, and for text the string does not own;
// - each value is read exactly once per call, in step order.

#include "FuzzSupport.h"
#include "gen/ReplaceAll.h"
#include "gen/Substitution.h"

#include <cstring>
#include <memory>
#include <optional>

namespace {

using fuzz::units;

constexpr qsizetype kMaxSteps = 64;

// Each step may multiply the text's length (a one-character word whose long value holds the
// next step's word, and so on): the rule allows it, and such inputs only measure the memory of
// the machine. They are skipped when the plain rule would pass this length.
constexpr qsizetype kMaxLength = 1 << 16;

std::optional<QString> stepByStep(QString text, const QStringList &words, const QStringList &values)
{
    for (qsizetype k = 0; k < words.size(); ++k) {
        const qsizetype growth = values.at(k).size() - words.at(k).size();
        if (!words.at(k).isEmpty() && growth > 0 && text.size() + text.count(words.at(k)) * growth > kMaxLength)
            return std::nullopt;
        text = replaceAll(text, words.at(k), values.at(k));
    }
    return text;
}

QString describe(const QString &text, const QStringList &words, const QStringList &values)
{
    QString out = u"text: " + units(text);
    for (qsizetype k = 0; k < words.size(); ++k)
        out += u"\nstep " + QString::number(k) + u": " + units(words.at(k)) + u"-> " + units(values.at(k));
    return out;
}

void check(const QString &text, const QStringList &words, const QStringList &values)
{
    const std::optional<QString> expected = stepByStep(text, words, values);
    if (!expected)
        return;
    QList<qsizetype> reads;
    SubstitutionList steps;
    for (qsizetype k = 0; k < words.size(); ++k)
        steps.append({words.at(k), [&reads, &values, k] {
                          reads.append(k);
                          return values.at(k);
                      }});
    const QString result = applySubstitutions(text, steps);
    FUZZ_CHECK(result == *expected, describe(text, words, values) + u"\ngot:      " + units(result) + u"\nexpected: " + units(*expected));
    FUZZ_CHECK(reads.size() == words.size(), describe(text, words, values));
    for (qsizetype k = 0; k < reads.size(); ++k)
        FUZZ_CHECK(reads.at(k) == k, describe(text, words, values));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const fuzz::Parts parts = fuzz::partsOf(data, size);
    if (parts.texts.isEmpty())
        return 0;
    const QString text = parts.texts.first();
    QStringList words, values;
    for (qsizetype i = 1; i + 1 < parts.texts.size() && words.size() < kMaxSteps; i += 2) {
        words.append(parts.texts.at(i));
        values.append(parts.texts.at(i + 1));
    }

    // Prepares the template (or finds it prepared by an earlier input) and applies it.
    check(text, words, values);
    // The same template and words with other values: the prepared template is reused.
    QStringList others = values;
    if (!others.isEmpty())
        others.append(others.takeFirst());
    check(text, words, others);
    QStringList reversed(values.rbegin(), values.rend());
    check(text, words, reversed);

    // Text the string does not own, in a block of exactly its size.
    const qsizetype n = text.size();
    std::unique_ptr<QChar[]> exact(new QChar[size_t(n)]);
    if (n > 0)
        std::memcpy(static_cast<void *>(exact.get()), text.constData(), size_t(n) * sizeof(QChar));
    check(QString::fromRawData(exact.get(), n), words, values);
    return 0;
}

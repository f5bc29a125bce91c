#include "CompiledTemplate.h"

#include "ReplaceAll.h"

#include <algorithm>
#include <cstring>

namespace {

bool holdsMarker(QStringView text, char16_t first, qsizetype count)
{
    for (QChar c : text) {
        if (c.unicode() >= first && qsizetype(c.unicode() - first) < count)
            return true;
    }
    return false;
}

} // namespace

void CompiledTemplate::addToFilter(CharFilter &filter, QChar c)
{
    const quint32 slot = (quint32(c.unicode()) * 2654435761u) >> 22; // 0 … 1023
    filter[slot >> 6] |= quint64(1) << (slot & 63);
}

bool CompiledTemplate::inFilter(const CharFilter &filter, QChar c)
{
    const quint32 slot = (quint32(c.unicode()) * 2654435761u) >> 22;
    return filter[slot >> 6] & (quint64(1) << (slot & 63));
}

std::shared_ptr<const CompiledTemplate> CompiledTemplate::compile(const QString &text, const QStringList &words)
{
    const qsizetype steps = words.size();
    if (steps > kMaxSteps || holdsMarker(text, kFirstMarker, steps))
        return {};
    for (const QString &word : words) {
        if (holdsMarker(word, kFirstMarker, steps)
            || (!word.isEmpty() && (word.front().isLowSurrogate() || word.back().isHighSurrogate())))
            return {};
    }

    std::shared_ptr<CompiledTemplate> plan(new CompiledTemplate);
    // The plan keeps its own reference to the text; text that it does not own is copied.
    plan->m_text = text.data_ptr().isMutable() ? text : QString(text.constData(), text.size());
    plan->m_words = words;

    QString skeleton = plan->m_text;
    for (qsizetype k = 0; k < steps; ++k)
        skeleton = replaceAll(skeleton, words.at(k), QString(QChar(char16_t(kFirstMarker + k))));
    plan->m_skeleton = skeleton;

    plan->m_markers.assign(size_t(steps), 0);
    qsizetype spanStart = 0;
    for (qsizetype at = 0; at <= skeleton.size(); ++at) {
        const bool end = at == skeleton.size();
        const char16_t c = end ? 0 : skeleton.at(at).unicode();
        if (!end && !(c >= kFirstMarker && qsizetype(c - kFirstMarker) < steps))
            continue;
        if (at > spanStart) {
            plan->m_pieces.push_back({spanStart, at - spanStart, -1});
            plan->m_literalLength += at - spanStart;
        }
        if (!end) {
            const int step = int(c - kFirstMarker);
            plan->m_pieces.push_back({at, 0, step});
            ++plan->m_markers[size_t(step)];
        }
        spanStart = at + 1;
    }

    for (qsizetype k = 0; k < steps; ++k) {
        const QString &word = words.at(k);
        if (word.isEmpty())
            continue;
        auto known = std::find_if(plan->m_laterWords.begin(), plan->m_laterWords.end(),
                                  [&](const LaterWord &later) { return later.text == word; });
        if (known != plan->m_laterWords.end()) {
            known->lastStep = int(k);
            continue;
        }
        plan->m_laterWords.push_back({word, int(k)});
        addToFilter(plan->m_firstChars, word.front());
        for (qsizetype i = 1; i < word.size(); ++i)
            addToFilter(plan->m_innerChars, word.at(i));
    }
    std::stable_sort(plan->m_laterWords.begin(), plan->m_laterWords.end(),
                     [](const LaterWord &a, const LaterWord &b) { return a.lastStep > b.lastStep; });

    plan->m_emptyIsUnsafe.assign(size_t(steps), false);
    for (qsizetype i = 0; i < qsizetype(plan->m_pieces.size()); ++i) {
        const int step = plan->m_pieces[size_t(i)].step;
        if (step >= 0 && !plan->m_emptyIsUnsafe[size_t(step)] && plan->emptyValueJoinsWord(i, step))
            plan->m_emptyIsUnsafe[size_t(step)] = true;
    }
    return plan;
}

// Whether removing the marker of piece `at` could let a later word match across the place where
// it stood. The literal spans beside the marker are known; beyond a neighbouring marker the text
// is not, so a word that would reach past it counts as matching.
bool CompiledTemplate::emptyValueJoinsWord(qsizetype at, int step) const
{
    QStringView left, right;
    bool leftOpen = false, rightOpen = false; // another marker lies beyond the span
    if (at > 0) {
        const Piece &before = m_pieces[size_t(at - 1)];
        if (before.step < 0) {
            left = QStringView(m_skeleton).mid(before.from, before.length);
            leftOpen = at - 1 > 0;
        } else {
            leftOpen = true;
        }
    }
    if (at + 1 < qsizetype(m_pieces.size())) {
        const Piece &after = m_pieces[size_t(at + 1)];
        if (after.step < 0) {
            right = QStringView(m_skeleton).mid(after.from, after.length);
            rightOpen = at + 2 < qsizetype(m_pieces.size());
        } else {
            rightOpen = true;
        }
    }
    for (const LaterWord &later : m_laterWords) {
        if (later.lastStep <= step)
            break;
        const QStringView word(later.text);
        for (qsizetype split = 1; split < word.size(); ++split) {
            const QStringView head = word.first(split), tail = word.sliced(split);
            const bool headFits = head.size() <= left.size() ? left.endsWith(head) : leftOpen && head.endsWith(left);
            const bool tailFits = tail.size() <= right.size() ? right.startsWith(tail)
                                                              : rightOpen && tail.startsWith(right);
            if (headFits && tailFits)
                return true;
        }
    }
    return false;
}

// Whether no word of a step after `step` can match any text that includes a character of
// `value`, whatever surrounds it.
bool CompiledTemplate::valueIsSafe(int step, QStringView value) const
{
    const QChar *v = value.data();
    const qsizetype n = value.size();
    // Matches beginning inside the value, ending inside it or beyond.
    for (qsizetype s = 0; s < n; ++s) {
        if (!inFilter(m_firstChars, v[s]))
            continue;
        for (const LaterWord &later : m_laterWords) {
            if (later.lastStep <= step)
                break;
            if (later.text.front() != v[s])
                continue;
            const qsizetype overlap = std::min(later.text.size(), n - s);
            if (std::memcmp(v + s, later.text.constData(), size_t(overlap) * sizeof(QChar)) == 0)
                return false;
        }
    }
    // Matches beginning before the value and covering its first character.
    if (!inFilter(m_innerChars, v[0]))
        return true;
    for (const LaterWord &later : m_laterWords) {
        if (later.lastStep <= step)
            break;
        const QChar *w = later.text.constData();
        const qsizetype length = later.text.size();
        for (qsizetype t = 1; t < length; ++t) {
            if (w[t] != v[0])
                continue;
            const qsizetype overlap = std::min(length - t, n);
            if (std::memcmp(w + t, v, size_t(overlap) * sizeof(QChar)) == 0)
                return false;
        }
    }
    return true;
}

std::optional<QString> CompiledTemplate::apply(const QList<QString> &values) const
{
    if (values.size() != m_words.size())
        return std::nullopt;
    qsizetype total = m_literalLength;
    bool anyMarker = false;
    for (qsizetype k = 0; k < values.size(); ++k) {
        const qsizetype markers = m_markers[size_t(k)];
        if (markers == 0)
            continue;
        anyMarker = true;
        const QString &value = values.at(k);
        if (value.isEmpty() ? m_emptyIsUnsafe[size_t(k)] : !valueIsSafe(int(k), value))
            return std::nullopt;
        total += markers * value.size();
    }
    if (!anyMarker)
        return m_text;

    QString result(total, Qt::Uninitialized);
    QChar *out = result.data();
    const QChar *skeleton = m_skeleton.constData();
    for (const Piece &piece : m_pieces) {
        if (piece.step < 0) {
            std::memcpy(out, skeleton + piece.from, size_t(piece.length) * sizeof(QChar));
            out += piece.length;
        } else {
            const QString &value = values.at(piece.step);
            if (!value.isEmpty())
                std::memcpy(out, value.constData(), size_t(value.size()) * sizeof(QChar));
            out += value.size();
        }
    }
    return result;
}

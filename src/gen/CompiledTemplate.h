#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>
#include <vector>

// A template prepared for one ordered list of placeholder words.
//
// Running the replace-all steps over the template with every step's value being a marker
// character of its own gives a skeleton: literal spans and step markers. Whenever no value can
// take part in a match of a later step (nothing of it inside a later word, no later word across
// its start or end, and for an empty value no later word formed by the texts it joins), the
// generated text is exactly the skeleton with each marker replaced by its step's value, which is
// built in one pass. Otherwise `apply` declines and the caller runs the steps one by one.
class CompiledTemplate
{
public:
    // Nothing when the text cannot be prepared for these words: too many steps, a marker
    // character in the text or in a word, or a word beginning with the second half of a surrogate
    // pair or ending with the first half (such a word's matches depend on the character before or
    // after it).
    static std::shared_ptr<const CompiledTemplate> compile(const QString &text, const QStringList &words);

    // The text after all steps, given each step's value in step order; nothing when some value
    // could meet a later step's word.
    std::optional<QString> apply(const QList<QString> &values) const;

    const QString &text() const { return m_text; }
    const QStringList &words() const { return m_words; }

    // Each step's marker in the skeleton. Markers come from the Private Use Area.
    static constexpr char16_t kFirstMarker = 0xE000;
    static constexpr qsizetype kMaxSteps = 0xF8FF - 0xE000 + 1;

private:
    struct Piece
    {
        qsizetype from;   // literal span: start in the skeleton
        qsizetype length; // literal span: length; zero for a marker
        int step;         // marker: its step; -1 for a literal span
    };
    struct LaterWord
    {
        QString text;
        int lastStep; // the last step that replaces this word
    };
    using CharFilter = std::array<quint64, 16>;

    CompiledTemplate() = default;
    bool valueIsSafe(int step, QStringView value) const;
    bool emptyValueJoinsWord(qsizetype piece, int step) const;
    static void addToFilter(CharFilter &filter, QChar c);
    static bool inFilter(const CharFilter &filter, QChar c);

    QString m_text;
    QStringList m_words;
    QString m_skeleton;
    std::vector<Piece> m_pieces;
    qsizetype m_literalLength = 0;
    std::vector<qsizetype> m_markers;     // per step: how many markers it left
    std::vector<bool> m_emptyIsUnsafe;    // per step: an empty value could join a later word
    std::vector<LaterWord> m_laterWords;  // distinct non-empty words, latest step first
    CharFilter m_firstChars{};            // first characters of the words
    CharFilter m_innerChars{};            // characters after the first of the words
};

#pragma once

#include <QString>

// The substitution primitive behind every generation, the preview page and the demonstration
// fetch: every occurrence of `word` in `text` becomes `replacement`, scanning from the start.
// Matching is exact and case-sensitive and only at character boundaries (never inside a
// surrogate pair); inserted text is not scanned again. An empty text or word leaves the text as
// it is; an empty replacement removes the word.
QString replaceAll(const QString &text, const QString &word, const QString &replacement);

// Where the next occurrence of `word` in `text` at or after `from` starts, by the same rule;
// -1 when there is none. `word` must not be empty.
qsizetype findWord(const QString &text, const QString &word, qsizetype from);

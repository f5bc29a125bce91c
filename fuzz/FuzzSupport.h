#pragma once

// Shared by the fuzz targets: reading an input as several texts, and failing a property so that
// libFuzzer keeps the input.

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace fuzz {

// A failed property aborts: libFuzzer then reports a crash and saves the input.
[[noreturn]] inline void fail(const char *property, const QString &detail = {})
{
    std::fprintf(stderr, "\n*** property failed: %s\n", property);
    if (!detail.isEmpty())
        std::fprintf(stderr, "%s\n", detail.toUtf8().constData());
    std::fflush(stderr);
    std::abort();
}

#define FUZZ_CHECK(condition, ...)                                                                                     \
    do {                                                                                                               \
        if (!(condition))                                                                                              \
            ::fuzz::fail(#condition __VA_OPT__(, ) __VA_ARGS__);                                                       \
    } while (0)

// The code units of a text as hex, for messages about texts that may hold lone surrogates.
inline QString units(const QString &text, qsizetype max = 200)
{
    QString out;
    for (qsizetype i = 0; i < text.size() && i < max; ++i)
        out += QString::number(text.at(i).unicode(), 16).rightJustified(4, u'0') + u' ';
    if (text.size() > max)
        out += QStringLiteral("…");
    return out;
}

// How the parts of a multi-text input become texts; the first byte of the input chooses (its
// value modulo 3), so a seed written by hand starts with '0' and holds UTF-8.
enum class TextMode { Utf8, Utf16, Alphabet };

// A small alphabet of characters that meet often: ASCII letters, a CJK character, both halves of
// a surrogate pair (alone or together) and the Private Use Area characters the prepared templates
// use as markers. Random bytes over this alphabet make overlapping words, split surrogate pairs
// and marker clashes likely.
inline QChar alphabetChar(uint8_t byte)
{
    static constexpr char16_t kAlphabet[16] = {u'a',   u'b',   u'c',   u'1',    u'<',    u' ',    u'"',    u'\u4E2D',
                                               u'\u5BBD', 0xD83D, 0xDE00, 0xDC00, 0xE000, 0xE001, 0xE002, u'\u3000'};
    return QChar(kAlphabet[byte % 16]);
}

inline QString textOf(QByteArrayView bytes, TextMode mode)
{
    switch (mode) {
    case TextMode::Utf8:
        return QString::fromUtf8(bytes);
    case TextMode::Utf16: {
        QString text(bytes.size() / 2, Qt::Uninitialized);
        for (qsizetype i = 0; i < text.size(); ++i)
            text[i] = QChar(char16_t(uint8_t(bytes[2 * i]) | uint8_t(bytes[2 * i + 1]) << 8));
        return text;
    }
    case TextMode::Alphabet: {
        QString text(bytes.size(), Qt::Uninitialized);
        for (qsizetype i = 0; i < text.size(); ++i)
            text[i] = alphabetChar(uint8_t(bytes[i]));
        return text;
    }
    }
    return {};
}

// The input after its mode byte, split at every 0xFF byte (a byte that never occurs in UTF-8).
struct Parts
{
    TextMode mode = TextMode::Utf8;
    QList<QString> texts;
};

inline Parts partsOf(const uint8_t *data, size_t size)
{
    Parts parts;
    if (size == 0)
        return parts;
    parts.mode = TextMode(data[0] % 3);
    const QByteArrayView rest(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    qsizetype start = 0;
    for (qsizetype i = 0; i <= rest.size(); ++i) {
        if (i == rest.size() || uint8_t(rest[i]) == 0xFF) {
            parts.texts.append(textOf(rest.sliced(start, i - start), parts.mode));
            start = i + 1;
        }
    }
    return parts;
}

} // namespace fuzz

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// A read-only Windows-style ini file. Agents write the branding file with Notepad in the system's
// ANSI code page, with Chinese section and key names, which Qt's settings class cannot read; this
// reader follows the Windows profile reader instead:
// - the bytes are GBK (decoded as GB18030), or UTF-8 or UTF-16 (either byte order) when they
//   start with that byte-order mark; invalid bytes decode to replacement characters;
// - lines end in CRLF or LF; blank lines and lines starting with ";" or "#" are skipped;
// - "[name]" opens a section (the name runs to the last "]"); "key = value" lines belong to the
//   section above them; lines before the first section and lines without "=" are ignored;
// - blanks (space, tab) around section names, keys and values are dropped; a value wrapped in a
//   matching pair of double or single quotes loses the quotes, so a quoted value keeps its blanks;
// - names match exactly after trimming, except that ASCII letters match regardless of case;
// - when a section or a key appears twice, the first one counts;
// - a value is cut to at most 10,239 bytes of its GBK encoding, never inside a character.
class IniFile
{
public:
    static constexpr int kMaxValueBytes = 10239;
    // A larger file is no branding file: it is not read at all.
    static constexpr qint64 kMaxFileBytes = 1024 * 1024;

    static IniFile parse(const QByteArray &bytes);
    // The file at `path`; a file that cannot be read, is not a regular file or is larger than
    // kMaxFileBytes is an empty ini file.
    static IniFile read(const QString &path);
    // Why a file is not read: it does not exist, is no regular file (a folder, a pipe, a device),
    // is larger than kMaxFileBytes, or cannot be opened (no right to read it).
    enum class Refusal { None, Missing, NotAFile, TooLarge, Unreadable };
    // The bytes of such a file, or nothing, with the reason in `refusal`.
    static std::optional<QByteArray> readBytes(const QString &path, Refusal *refusal = nullptr);

    // The value of `key` in `section`, or nothing when the section or the key is missing.
    std::optional<QString> value(const QString &section, const QString &key) const;

private:
    struct Entry
    {
        QString key;
        QString value;
    };
    struct Section
    {
        QString name;
        QList<Entry> entries;
    };

    QList<Section> m_sections;
};

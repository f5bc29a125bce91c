#include "IniFile.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>

namespace {

bool isBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\v' || c == u'\f'; }

QStringView trimmed(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

// The Windows reader compares names without regard to case; our names are Chinese, so only ASCII
// letters are folded (a full Unicode fold would also join full-width letters, which Windows keeps
// apart in the ANSI names it is given).
bool sameName(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        char16_t x = a[i].unicode();
        char16_t y = b[i].unicode();
        if (x >= u'A' && x <= u'Z')
            x += u'a' - u'A';
        if (y >= u'A' && y <= u'Z')
            y += u'a' - u'A';
        if (x != y)
            return false;
    }
    return true;
}

QString decode(const QByteArray &bytes)
{
    static const QByteArray bom("\xEF\xBB\xBF");
    if (bytes.startsWith(bom))
        return QString::fromUtf8(bytes.sliced(bom.size()));
    // Notepad's "Unicode" and "Unicode big endian", each with its byte-order mark.
    if (bytes.startsWith("\xFF\xFE"))
        return QStringDecoder(QStringConverter::Utf16LE).decode(bytes.sliced(2));
    if (bytes.startsWith("\xFE\xFF"))
        return QStringDecoder(QStringConverter::Utf16BE).decode(bytes.sliced(2));
    return QStringDecoder("GB18030").decode(bytes);
}

qsizetype gbkLength(QStringView text)
{
    QStringEncoder encoder("GB18030");
    return QByteArray(encoder.encode(text)).size();
}

// Windows hands the value to a buffer of 10,240 bytes in the ANSI code page; we keep whole
// characters only, so a double-byte character is never split.
QString cutToLimit(QStringView value)
{
    if (gbkLength(value) <= IniFile::kMaxValueBytes)
        return value.toString();
    QStringEncoder encoder("GB18030");
    qsizetype bytes = 0;
    qsizetype kept = 0;
    while (kept < value.size()) {
        const qsizetype width = value[kept].isHighSurrogate() && kept + 1 < value.size() && value[kept + 1].isLowSurrogate() ? 2 : 1;
        const qsizetype size = QByteArray(encoder.encode(value.sliced(kept, width))).size();
        if (bytes + size > IniFile::kMaxValueBytes)
            break;
        bytes += size;
        kept += width;
    }
    return value.first(kept).toString();
}

QString unquoted(QStringView value)
{
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front())
        return value.sliced(1, value.size() - 2).toString();
    return value.toString();
}

} // namespace

IniFile IniFile::parse(const QByteArray &bytes)
{
    IniFile ini;
    const QString text = decode(bytes);
    Section *current = nullptr;
    for (QStringView rawLine : QStringView(text).split(u'\n')) {
        const QStringView line = trimmed(rawLine);
        if (line.isEmpty() || line.front() == u';' || line.front() == u'#')
            continue;
        if (line.front() == u'[') {
            const qsizetype close = line.lastIndexOf(u']');
            if (close > 0) {
                ini.m_sections.append({trimmed(line.sliced(1, close - 1)).toString(), {}});
                current = &ini.m_sections.last();
                continue;
            }
        }
        const qsizetype equals = line.indexOf(u'=');
        if (!current || equals < 0)
            continue;
        current->entries.append({trimmed(line.first(equals)).toString(), unquoted(trimmed(line.sliced(equals + 1)))});
    }
    return ini;
}

std::optional<QByteArray> IniFile::readBytes(const QString &path, Refusal *refusal)
{
    const auto refused = [refusal](Refusal why) -> std::optional<QByteArray> {
        if (refusal)
            *refusal = why;
        return std::nullopt;
    };
    if (refusal)
        *refusal = Refusal::None;
    // Only a regular file: a pipe or a device would never end (or never start).
    const QFileInfo info(path);
    if (!info.exists())
        return refused(Refusal::Missing);
    if (!info.isFile())
        return refused(Refusal::NotAFile);
    if (info.size() > kMaxFileBytes)
        return refused(Refusal::TooLarge);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refused(Refusal::Unreadable);
    const QByteArray bytes = file.read(kMaxFileBytes + 1);
    if (bytes.size() > kMaxFileBytes) // grew since it was looked at
        return refused(Refusal::TooLarge);
    return bytes;
}

IniFile IniFile::read(const QString &path)
{
    const std::optional<QByteArray> bytes = readBytes(path);
    return bytes ? parse(*bytes) : IniFile();
}

std::optional<QString> IniFile::value(const QString &section, const QString &key) const
{
    for (const Section &candidate : m_sections) {
        if (!sameName(candidate.name, section))
            continue;
        // Only the first section of a name is searched: a repeated section, like a repeated key,
        // does not override what came first.
        for (const Entry &entry : candidate.entries) {
            if (sameName(entry.key, key))
                return cutToLimit(entry.value);
        }
        return std::nullopt;
    }
    return std::nullopt;
}

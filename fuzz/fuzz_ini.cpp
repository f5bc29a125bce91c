// The ini reader, over the bytes of a whole branding file in any encoding.
//
// Input: the file's bytes.
//
// Properties:
// - every key of the first section of a name is found, first key of a name first, and its value
//   is the text after "=" (blanks dropped, one pair of matching quotes taken off), cut to at most
//   IniFile::kMaxValueBytes bytes of GBK and only where the next whole character would not fit;
// - names match with ASCII letters in any case;
// - a file read with CRLF line ends reads the same as with LF (byte-oriented files);
// - whatever bytes a byte-oriented file holds, a section added after its last line is found.

#include "FuzzSupport.h"
#include "app/IniFile.h"

#include <QSet>
#include <QStringDecoder>
#include <QStringEncoder>

#include <optional>

namespace {

using fuzz::units;

bool isBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\v' || c == u'\f'; }

QStringView trimmed(QStringView text)
{
    while (!text.isEmpty() && isBlank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    return text;
}

QString folded(QStringView name)
{
    QString out = name.toString();
    for (QChar &c : out) {
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    }
    return out;
}

QString upper(QStringView name)
{
    QString out = name.toString();
    for (QChar &c : out) {
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - (u'a' - u'A'));
    }
    return out;
}

qsizetype gbkBytes(QStringView text) { return QByteArray(QStringEncoder("GB18030").encode(text)).size(); }

struct Expected
{
    QString section;
    QString key;
    QString value; // before the cut
};

// The keys the file gives to the first section of each name, read line by line as an agent
// reads the file in a text editor.
QList<Expected> keysOf(const QByteArray &bytes)
{
    const QString text = bytes.startsWith("\xEF\xBB\xBF") ? QString::fromUtf8(bytes.sliced(3))
                         : bytes.startsWith("\xFF\xFE")   ? QStringDecoder(QStringConverter::Utf16LE).decode(bytes.sliced(2))
                         : bytes.startsWith("\xFE\xFF")   ? QStringDecoder(QStringConverter::Utf16BE).decode(bytes.sliced(2))
                                                          : QStringDecoder("GB18030").decode(bytes);
    QList<Expected> keys;
    QSet<QString> sections, keysOfSection;
    std::optional<QString> section;
    bool counts = false; // the current section is the first of its name
    for (QStringView raw : QStringView(text).split(u'\n')) {
        const QStringView line = trimmed(raw);
        if (line.isEmpty() || line.front() == u';' || line.front() == u'#')
            continue;
        if (line.front() == u'[' && line.lastIndexOf(u']') > 0) {
            section = trimmed(line.sliced(1, line.lastIndexOf(u']') - 1)).toString();
            counts = !sections.contains(folded(*section));
            sections.insert(folded(*section));
            keysOfSection.clear();
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (!section || !counts || equals < 0)
            continue;
        const QString key = trimmed(line.first(equals)).toString();
        if (keysOfSection.contains(folded(key)))
            continue;
        keysOfSection.insert(folded(key));
        QStringView value = trimmed(line.sliced(equals + 1));
        if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front())
            value = value.sliced(1, value.size() - 2);
        keys.append({*section, key, value.toString()});
        if (keys.size() == 200)
            break;
    }
    return keys;
}

void checkValue(const Expected &expected, const std::optional<QString> &found)
{
    const QString where = expected.section + u" / " + expected.key;
    FUZZ_CHECK(found.has_value(), where);
    const QString &value = *found;
    FUZZ_CHECK(expected.value.startsWith(value), where + u": " + units(value) + u" from " + units(expected.value));
    FUZZ_CHECK(gbkBytes(value) <= IniFile::kMaxValueBytes, where);
    if (value.size() < expected.value.size()) {
        const QChar next = expected.value.at(value.size());
        FUZZ_CHECK(!next.isLowSurrogate() || value.isEmpty() || !value.back().isHighSurrogate(), where);
        const qsizetype width = next.isHighSurrogate() && value.size() + 1 < expected.value.size() ? 2 : 1;
        FUZZ_CHECK(gbkBytes(QStringView(expected.value).first(value.size() + width)) > IniFile::kMaxValueBytes, where);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const IniFile ini = IniFile::parse(bytes);

    // Line ends and an appended section are bytes of a byte-oriented file; a UTF-16 file (marked)
    // spells them in two bytes each, so those two properties are about the others.
    const bool wide = bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
    QByteArray crlf = bytes;
    crlf.replace("\n", "\r\n");
    const IniFile crlfIni = IniFile::parse(crlf);

    for (const Expected &expected : keysOf(bytes)) {
        const std::optional<QString> found = ini.value(expected.section, expected.key);
        checkValue(expected, found);
        FUZZ_CHECK(ini.value(upper(expected.section), upper(expected.key)) == found, expected.section + u" / " + expected.key);
        if (!wide)
            FUZZ_CHECK(crlfIni.value(expected.section, expected.key) == found, expected.section + u" / " + expected.key);
    }

    // A name the file cannot already hold: the input holds no ASCII "~" then.
    if (!wide && !bytes.contains('~')) {
        const IniFile appended = IniFile::parse(bytes + "\r\n[~added~]\r\nkey = value\r\n");
        FUZZ_CHECK(appended.value(QStringLiteral("~added~"), QStringLiteral("key")) == QStringLiteral("value"));
    }
    return 0;
}

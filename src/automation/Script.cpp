/*
 * Turns script text into commands and converts values between the forms the script language reads
 * and prints. commandLines keeps the lines that carry commands, each with its 1-based file line
 * number. parseLine splits one line by the argument counts in the syntax table, and the runner
 * unescapes TEXT arguments itself. escape, escapeField and withoutControls write values and error
 * text so that nothing printed spans lines or carries control characters. unescape reads back
 * exactly the \xHH forms the printer writes.
 */
#include "Script.h"

#include <QHash>

namespace automation {

namespace {

// The argument counts a command word accepts; usage is the text shown when the count is too low or
// the first argument is empty.
struct Syntax
{
    int minArgs;
    int maxArgs;
    const char *usage;
};

const QHash<QString, Syntax> &syntaxes()
{
    // Built once, on first use. Keys are the exact command words and are matched case-sensitively.
    static const QHash<QString, Syntax> table{
        {QStringLiteral("window"), {1, 1, "window TITLE"}},
        {QStringLiteral("click"), {1, 1, "click NAME"}},
        {QStringLiteral("focus"), {1, 1, "focus NAME"}},
        {QStringLiteral("set"), {1, 2, "set NAME [TEXT]"}},
        {QStringLiteral("setfile"), {2, 2, "setfile NAME FILE"}},
        {QStringLiteral("choose"), {2, 2, "choose NAME INDEX"}},
        {QStringLiteral("color"), {4, 4, "color NAME R G B"}},
        {QStringLiteral("answer"), {1, 1, "answer WORD"}},
        {QStringLiteral("print"), {1, 1, "print NAME"}},
        {QStringLiteral("state"), {1, 1, "state NAME"}},
        {QStringLiteral("title"), {0, 0, "title"}},
        {QStringLiteral("windows"), {0, 0, "windows"}},
        {QStringLiteral("clipboard"), {0, 0, "clipboard"}},
        {QStringLiteral("save"), {1, 1, "save FILE"}},
        {QStringLiteral("messages"), {0, 0, "messages"}},
        {QStringLiteral("opened"), {0, 0, "opened"}},
        {QStringLiteral("page"), {1, 1, "page FILE"}},
        {QStringLiteral("expect"), {1, 2, "expect NAME TEXT"}},
        {QStringLiteral("shot"), {1, 1, "shot FILE"}},
        {QStringLiteral("wait"), {1, 1, "wait MS"}},
        {QStringLiteral("close"), {0, 0, "close"}},
        {QStringLiteral("project"), {2, 2, "project open|save FILE"}},
    };
    return table;
}

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

} // namespace

QList<ScriptLine> commandLines(const QString &script)
{
    QList<ScriptLine> lines;
    // Numbers come from the split index, so blank and comment lines still count and an error
    // points at the right line of the file.
    const QStringList all = script.split(u'\n');
    for (int i = 0; i < all.size(); ++i) {
        QString text = all[i];
        if (text.endsWith(u'\r'))
            text.chop(1);
        if (i == 0 && text.startsWith(QChar(0xFEFF))) // a byte-order mark some editors write
            text.remove(0, 1);
        // Indentation is allowed; it never changes a command.
        qsizetype start = 0;
        while (start < text.size() && isBlank(text[start]))
            ++start;
        // A line of only blanks, or one whose first non-blank is #, carries no command; a # later
        // in the line is part of the command.
        if (start == text.size() || text[start] == u'#')
            continue;
        // Trailing blanks are kept, since they may belong to the last TEXT argument.
        lines.append({i + 1, text.mid(start)});
    }
    return lines;
}

Command parseLine(const ScriptLine &line)
{
    Command command;
    command.line = line.number;
    // Only a space ends the command word; a tab right after the word becomes part of it, and the
    // word is then unknown.
    const qsizetype blank = line.text.indexOf(u' ');
    command.word = blank < 0 ? line.text : line.text.left(blank);
    const auto syntax = syntaxes().constFind(command.word);
    if (syntax == syntaxes().cend())
        throw ScriptError{line.number, QStringLiteral("unknown command \"%1\"").arg(shortened(command.word))};

    QString rest = blank < 0 ? QString() : line.text.mid(blank + 1);
    // hasRest tells "set" (no argument at all) from "set " (one empty argument). Both end in the
    // usage error, the second through the test for an empty first argument.
    const bool hasRest = blank >= 0;
    if (syntax->maxArgs == 0) {
        if (!rest.trimmed().isEmpty())
            throw ScriptError{line.number, QStringLiteral("%1 takes no arguments").arg(command.word)};
        return command;
    }
    // For "set name hello world" (max 2), one split gives name and "hello world"; for "color c 1 2
    // 3" (max 4), three splits give c, 1, 2 and 3. "set name " gives the TEXT "", which sets an
    // empty text. Two spaces in a row make an empty argument, not one separator.
    if (hasRest) {
        // Single blanks separate the arguments; the last one keeps the rest of the line.
        while (command.args.size() < syntax->maxArgs - 1) {
            const qsizetype next = rest.indexOf(u' ');
            if (next < 0)
                break;
            command.args.append(rest.left(next));
            rest = rest.mid(next + 1);
        }
        // The last argument always takes what is left, so a one-argument command such as window
        // keeps the blanks in a title.
        command.args.append(rest);
    }
    // An empty first argument is never accepted, but later ones may be empty. More than maxArgs
    // arguments cannot occur, because the last argument takes the rest of the line.
    if (command.args.size() < syntax->minArgs || (command.args.size() >= 1 && command.args[0].isEmpty()))
        throw ScriptError{line.number, QStringLiteral("usage: %1").arg(QString::fromLatin1(syntax->usage))};
    return command;
}

namespace {

// Whether the printer writes `c` as \xHH: the C0 controls other than the three named ones, DEL
// and the C1 controls, all of which a terminal may act on.
bool isHexEscaped(char16_t c)
{
    return (c < 0x20 && c != u'\n' && c != u'\r' && c != u'\t') || (c >= 0x7F && c <= 0x9F);
}

int hexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    // -1 marks a character that is not a hex digit; callers test for it before using the value.
    return -1;
}

// Writes only the low 8 bits as two upper-case digits; both callers pass only control characters
// up to U+009F, which fit.
void appendHex(QString &out, char16_t c)
{
    static const char hex[] = "0123456789ABCDEF";
    out += QLatin1String("\\x");
    out += QLatin1Char(hex[(c >> 4) & 15]);
    out += QLatin1Char(hex[c & 15]);
}

} // namespace

QString unescape(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A backslash as the last character has nothing to escape and is kept.
        if (c == u'\\' && i + 1 < text.size()) {
            const QChar next = text[i + 1];
            const QChar replaced = next == u'n'    ? QChar(u'\n')
                                   : next == u'r'  ? QChar(u'\r')
                                   : next == u't'  ? QChar(u'\t')
                                   : next == u'\\' ? QChar(u'\\')
                                                   : QChar();
            if (!replaced.isNull()) {
                out += replaced;
                ++i;
                continue;
            }
            // \xHH only for what the printer writes so: the controls and the bar of message lines.
            if (next == u'x' && i + 3 < text.size() && hexValue(text[i + 2]) >= 0 && hexValue(text[i + 3]) >= 0) {
                const auto value = char16_t(hexValue(text[i + 2]) * 16 + hexValue(text[i + 3]));
                if (isHexEscaped(value) || value == u'|') {
                    out += QChar(value);
                    i += 3;
                    continue;
                }
            }
        }
        // A backslash that starts none of these escapes is copied, as is every other character.
        out += c;
    }
    return out;
}

QString escape(const QString &value)
{
    QString out;
    out.reserve(value.size());
    // The backslash is doubled so that unescape(escape(s)) gives s back: the two characters
    // backslash and n print as "\\n" and read back as backslash and n.
    for (const QChar c : value) {
        switch (c.unicode()) {
        case u'\\': out += QLatin1String("\\\\"); break;
        case u'\n': out += QLatin1String("\\n"); break;
        case u'\r': out += QLatin1String("\\r"); break;
        case u'\t': out += QLatin1String("\\t"); break;
        default:
            if (isHexEscaped(c.unicode()))
                appendHex(out, c.unicode());
            else
                out += c;
        }
    }
    return out;
}

QString escapeField(const QString &value)
{
    QString out = escape(value);
    // This runs after escape, which never writes a bar itself, so only bars of the value are
    // replaced. A value holding the text "\x7C" was already written as "\\x7C" and stays distinct.
    out.replace(u'|', QLatin1String("\\x7C"));
    return out;
}

QString withoutControls(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        // Unlike escape, line feed, CR and tab also become \xHH here, and backslashes are not
        // doubled, so a Windows path in an error reads as typed.
        if (isHexEscaped(c.unicode()) || c == u'\n' || c == u'\r' || c == u'\t')
            appendHex(out, c.unicode());
        else
            out += c;
    }
    return out;
}

QString shortened(const QString &text, qsizetype max)
{
    // The input is cut before it is escaped, so the limit counts input characters and the escaped
    // part can be longer. A 100-character input with max 80 gives its first 80 characters escaped,
    // then "… (100 characters)".
    QString out = escape(text.size() > max ? text.left(max) : text);
    if (text.size() > max)
        out += QStringLiteral("… (%1 characters)").arg(text.size());
    return out;
}

int parseCount(const QString &text, int maxDigits)
{
    // The digit limit keeps the result within int: nine digits reach at most 999999999. Leading
    // zeros are accepted ("007" is 7); a sign, a blank or empty text gives -1.
    if (text.isEmpty() || text.size() > maxDigits)
        return -1;
    int value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

} // namespace automation

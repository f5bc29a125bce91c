// The script parser: a whole script file, as UTF-8 text.
//
// Input: the script's bytes.
//
// Properties:
// - the command lines are in file order, none blank, indented or a comment, and none holds a
//   line break;
// - each either parses into its command word with the line's number, or fails with the line's
//   number and a message; it never crashes;
// - escape() keeps every printed value on one line and lets no control character through (C0,
//   DEL, C1), escapeField() no "|" either, and unescape() gives back what either escaped;
// - an error message quotes an input at most 80 characters long.

#include "FuzzSupport.h"
#include "automation/Script.h"

using namespace automation;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString script = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    int last = 0;
    for (const ScriptLine &line : commandLines(script)) {
        FUZZ_CHECK(line.number > last, QString::number(line.number));
        last = line.number;
        // Indentation (spaces and tabs) is dropped; what is left is a command, never a comment.
        FUZZ_CHECK(!line.text.isEmpty() && line.text[0] != u'#' && line.text[0] != u' ' && line.text[0] != u'\t',
                   fuzz::units(line.text));
        FUZZ_CHECK(!line.text.contains(u'\n'), fuzz::units(line.text));
        try {
            const Command command = parseLine(line);
            FUZZ_CHECK(command.line == line.number && !command.word.isEmpty(), fuzz::units(line.text));
        } catch (const ScriptError &error) {
            FUZZ_CHECK(error.line == line.number && !error.message.isEmpty(), fuzz::units(line.text));
        }
    }
    const QString escaped = escape(script);
    FUZZ_CHECK(!escaped.contains(u'\n') && !escaped.contains(u'\r'), fuzz::units(escaped));
    FUZZ_CHECK(unescape(escaped) == script, fuzz::units(script));
    for (const QChar c : escaped)
        FUZZ_CHECK(c.unicode() >= 0x20 && (c.unicode() < 0x7F || c.unicode() > 0x9F), fuzz::units(escaped));
    const QString field = escapeField(script);
    FUZZ_CHECK(!field.contains(u'|') && unescape(field) == script, fuzz::units(script));
    for (const QChar c : withoutControls(script))
        FUZZ_CHECK(c.unicode() >= 0x20 && (c.unicode() < 0x7F || c.unicode() > 0x9F), fuzz::units(script));
    try {
        parseLine({1, script.left(4096)});
    } catch (const ScriptError &error) {
        FUZZ_CHECK(error.message.size() < 400, fuzz::units(error.message));
    }
    return 0;
}

#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace automation {

// A failure of a script line: the runner reports it as FILE:LINE: message and exits with 2.
struct ScriptError
{
    int line = 0;
    QString message;
};

// One command line of a script: the command word and its arguments, split by the command's own
// argument count (the last argument keeps the rest of the line as it is).
struct Command
{
    int line = 0;
    QString word;
    QStringList args;
};

// The lines of a script that carry commands, in order. Blank lines and lines starting with "#"
// are left out. A line ending in CR (a script saved with CRLF) loses the CR.
struct ScriptLine
{
    int number = 0;
    QString text;
};
QList<ScriptLine> commandLines(const QString &script);

// Splits one line into its command word and arguments. Throws ScriptError for an unknown command
// or a wrong number of arguments. TEXT arguments keep their escapes; see unescape().
Command parseLine(const ScriptLine &line);

// The escapes of TEXT arguments: \n, \r, \t and \\, and \xHH for the characters the printer
// writes so (the controls, and "|" in message lines). Any other backslash stays as it is, so a
// Windows path loses nothing.
QString unescape(const QString &text);
// The inverse for printed values, so that every printed value stays on one line and no control
// character reaches the terminal: \n, \r, \t and \\ by name, every other control character
// (C0, DEL, C1) as \xHH.
QString escape(const QString &value);
// escape() for a field of a line whose fields are separated by "|": the bar is written \x7C.
QString escapeField(const QString &value);
// A text for an error line: every control character written as \xHH, backslashes left alone.
QString withoutControls(const QString &text);
// An input quoted in an error message: escaped, and cut to `max` characters with its length.
QString shortened(const QString &text, qsizetype max = 80);

// Reads a decimal number of at most `maxDigits` digits, no sign; nullopt-like -1 when it is not one.
int parseCount(const QString &text, int maxDigits = 9);

} // namespace automation

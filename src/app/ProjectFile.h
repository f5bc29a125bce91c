#pragma once

#include <QJsonObject>
#include <QString>

// The files that keep a shop's inputs: a project (".qihui", chosen by the owner) and the state
// file of the user's data folder, which keeps every window's last inputs between runs. Both are
// one JSON object in UTF-8:
//
//     { "format": "qihui-project", "version": "1.0", "shopAddress": "…",
//       "windows": { "flagship": { "编辑框_大图地址01": "…", "组合框1": 2, … }, "ArrowCarousel": { … } } }
//
// "version" is MAJOR.MINOR: a file of another major version cannot be read; a file of a newer
// minor version can, and whatever it holds that this program does not know (entries, windows,
// controls) is kept and written back unchanged.
namespace projectFile {

inline const QString kProjectFormat = QStringLiteral("qihui-project");
inline const QString kStateFormat = QStringLiteral("qihui-state");
inline const QString kVersion = QStringLiteral("1.0");
inline const QString kSuffix = QStringLiteral("qihui");
// A larger file is no file of ours (the largest shop's inputs take well under a megabyte).
constexpr qint64 kMaxBytes = 16 * 1024 * 1024;

struct Read
{
    QJsonObject document; // empty unless ok
    QString error;        // why it cannot be read, in Chinese; empty when it can
    bool missing = false; // there is no file at all
    bool ok() const { return error.isEmpty(); }
};

// Reads a file of `format`. A directory, a pipe or device, a file larger than kMaxBytes, one
// that cannot be opened, one that is not a JSON object (truncated, empty, other text), of another
// format or of another major version gives a reason and no document; the file is not changed.
Read read(const QString &path, const QString &format);

// Writes `document` to `path` atomically: a new file beside it renamed over it once complete,
// so the old file stays whole until then. Returns an empty text, or why it failed (Chinese).
QString write(const QString &path, const QJsonObject &document);

// The file name without folder and suffix: the project's name in the window title.
QString projectName(const QString &path);

} // namespace projectFile

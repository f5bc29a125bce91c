#pragma once

#include <QByteArray>
#include <QString>

class QDateTime;

// Where the program's own files are. An installed copy keeps its data in share/qihui beside the
// folder of its binary (<prefix>/bin/qihui and <prefix>/share/qihui, on Linux and Windows alike);
// the build folder stages the same data in the same place relative to the program it builds, so
// a built and an installed program find their files by one rule.
namespace programFiles {

// The folder the running program lies in.
QString programDirectory();

// The program's data folder, or empty when the program runs without one (a test executable, a
// binary copied somewhere on its own): callers then use the copies compiled into the program.
QString dataDirectory();

// The hicolor icon theme folder that holds the program's icon beside its data folder (installed:
// <prefix>/share/icons/hicolor), or empty.
QString iconThemeDirectory();

// The materials the program installs for shop owners (arrow pictures, avatars, backgrounds, the
// decoration guide): share/qihui/materials, or empty when there is none.
QString materialsDirectory();

// A folder only this user can enter (mode 0700) under the system's temporary folder, named
// "qihui-" and six letters or digits, made on first need and removed with its files when the
// program ends; empty when it cannot be made. The running program holds a lock file in it.
// The program's preview pages live there, and it is the one place of local files the program
// hands to the desktop.
QString privateTemporaryDirectory();

// A folder without a lock file is taken as stale only when it is this much older than the program.
inline constexpr int kUnlockedFolderAgeSeconds = 3600;

// Removes the private folders that earlier runs left behind (a crash, a kill): folders in
// `parent` (empty: the system's temporary folder) with the private folders' name, owned by this
// user, real folders (not links), last changed before `programStart`, and not in use: their lock
// file is not held by a running program (or, with no lock file, they are older by
// kUnlockedFolderAgeSeconds). Returns how many were removed.
int removeStalePrivateFolders(const QDateTime &programStart, const QString &parent = {});

enum class Access { Ordinary, Private };

// Writes `bytes` to a new file beside `path` and renames it over `path`: a reader never sees half
// a file, a failed write leaves the old file whole, and a symbolic link at `path` is replaced by
// the new file, never followed. An ordinary file gets the permissions a new file gets (the umask
// applies); a private one is readable by this user only (0600). False, with the reason in `error`,
// when the file cannot be written.
bool replaceFile(const QString &path, const QByteArray &bytes, Access access = Access::Ordinary, QString *error = nullptr);

} // namespace programFiles

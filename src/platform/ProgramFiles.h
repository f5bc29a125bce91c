#pragma once

#include <QString>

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

// A folder only this user can enter (mode 0700) under the system's temporary folder, made on
// first need and removed with its files when the program ends; empty when it cannot be made.
// The program's preview pages live there, and it is the one place of local files the program
// hands to the desktop.
QString privateTemporaryDirectory();

} // namespace programFiles

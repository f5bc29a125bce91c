#pragma once

#include <QString>

// The program's one skin: a style sheet compiled in, one font and the standard dialogs in the
// program's language, attached to the whole application so every window shares them.
namespace skin {

// Attaches the skin; the first call does the work, later calls change nothing.
void apply();

// The program's font family: the first of the CJK families it prefers that the system has
// (scripts/deps installs WenQuanYi Micro Hei), so Latin and Chinese text look the same in
// every window.
QString fontFamily();

} // namespace skin

#pragma once

#include <QSize>

class QWidget;

namespace bar {
// The size of every window's generate button, whatever the size of the rest of its bar.
inline constexpr QSize kGenerateSize(80, 32);
} // namespace bar

// Marks a button of a window's button bar with its role ("preview", "check", "clear",
// "generate"), so the skin gives every window's button of that role one look, whatever the
// button is named in its window. The generate button also takes the one size of every window's
// generate button, unless its window is laid out pixel for pixel (`BarPlace::KeepPlace`): the
// main window's pages keep the places they were designed with.
enum class BarPlace { Unified, KeepPlace };
void markBarRole(QWidget *button, const char *role, BarPlace place = BarPlace::Unified);

#pragma once

class QWidget;

// Marks a button of a window's button bar with its role ("preview", "check", "clear",
// "generate"), so the skin gives every window's button of that role one look, whatever the
// button is named in its window.
void markBarRole(QWidget *button, const char *role);

#pragma once

// What the system the program runs on offers it, asked before the application object exists.
namespace environment {

// True when the process has administrator rights (root on Linux), where Chromium's sandbox of the
// embedded browsers refuses to start.
bool runsAsAdministrator();

// True when windows can be shown: a platform was chosen explicitly, or on Linux and other X11
// and Wayland systems a display server is named; Windows and macOS always have their desktop.
bool hasDisplay();

} // namespace environment

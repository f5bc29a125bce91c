#pragma once

#include "ui/WindowId.h"

#include <QString>

// The finished demonstration of each effect on the demonstration server, by window.
struct Demonstration
{
    WindowId window;
    QString file;      // "02.asp", "310.asp", …
    bool swapsAddress; // the maker's shop address becomes the agent's
};

// nullptr when the window has no demonstration.
const Demonstration *demonstrationFor(WindowId window);

// The path of a demonstration on the server.
QString demonstrationPath(const Demonstration &demonstration);

// The fetched code as it is previewed: under an agent's branding (any contact other than the
// maker's) every occurrence of the maker's shop address becomes the current shop address, where
// it stands whole: an address that only starts with it (another page on the same host) stays.
QString swapShopAddress(const QString &code, const Demonstration &demonstration, const QString &contact,
                        const QString &shopAddress);

#pragma once

// An effect on a shop page: the shop's own style sheet, a module above and a module below the
// effect's module in the 950 px column. Rows whose effect has a current-item marker (dots,
// squares, dashes, covers over thumbnails or tab heads) check with it that the effect stays in
// its column and off its neighbours, and that the marker follows a switch a visitor makes.

#include "../TemplateCheck.h"

#include <QString>

namespace shopPage {

// Code that goes before the effect's code (TemplateCase::neighbour): the style sheet our preview
// pages load in place of the marketplace's (its resets, its "hidden" class), and the module
// above.
QString above();

struct Expect
{
    QString name;           // names the pictures taken: <name>-rest.png and <name>-switched.png
    int widget = 0;         // the switchable a visitor switches, by creation order
    bool fullWidth = false; // a full-width effect: centred on the column, cropped by the window
    // The effect shows no current-item marker (only previous and next buttons): it must then have
    // no triggers at all, and pressing the mouse on its next button switches.
    bool markerless = false;
};

// Adds the module below, then checks the page at rest and after a visitor's switch: every visible
// part of the effect lies in its column (the window for full-width effects) and between the two
// modules, the page is no wider than the window, and the switched-to panel is the only one on
// show, its trigger the only one that looks current. Writes a picture of both states. Empty when
// all holds; otherwise what went wrong.
QString check(WidgetRuntime &runtime, const Expect &expect);

} // namespace shopPage
